/*
 * Paints each picture and writes it straight to its file, one after another. The directory must
 * already exist: a writer that cannot write its file throws, which ends the run and leaves the
 * earlier files in place.
 */
#include "tools/artgen/ArtSet.h"

#include "tools/artgen/AppIcon.h"
#include "tools/artgen/BitmapFile.h"
#include "tools/artgen/BoardArt.h"
#include "tools/artgen/Pictures.h"
#include "tools/artgen/Tiles.h"
#include "tools/artgen/Toolbar.h"

namespace art {

void writeArtSet(const std::string& directory) {
    const std::string dir = directory + "/";
    writeIndexedBitmap(dir + "BoardFront.bmp", paintFrontArt());
    writeIndexedBitmap(dir + "BoardBack.bmp", paintBackArt());
    // Sixteen sizes, 111, 105 and so on down to 21, with the size in the file name.
    for (int n = 111; n >= 21; n -= 6)
        writeIndexedBitmap(dir + "Counter" + std::to_string(n) + ".bmp", paintCounterSprite(n));
    writeIndexedBitmap(dir + "Background.bmp", paintBackgroundTile());
    writeIndexedBitmap(dir + "Pane.bmp", paintPaneTile());
    writeIndexedBitmap(dir + "WhiteTurn.bmp", paintTurnPicture(true));
    writeIndexedBitmap(dir + "BlackTurn.bmp", paintTurnPicture(false));
    writeIndexedBitmap(dir + "Computer.bmp", paintComputerPicture());
    writeIndexedBitmap(dir + "Human.bmp", paintHumanPicture());
    writeIndexedBitmap(dir + "Remote.bmp", paintRemotePicture());
    writeIndexedBitmap(dir + "Banner.bmp", paintBanner());
    writeIndexedBitmap(dir + "Splash.bmp", paintSplash());
    // Stored at 4 bits a pixel, so an index above 15 in the strip makes the writer throw.
    writeSixteenColorBitmap(dir + "Toolbar.bmp", paintToolbarStrip(), standardColors());
    writeAppIcon(dir + "Quadrop.ico");
}

}  // namespace art
