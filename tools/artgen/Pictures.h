// The shell's pictures: the side panel's banner and player pictures, and the splash.
#pragma once
#include "tools/artgen/Canvas.h"

namespace art {

inline constexpr int kPictureSize = 144;

IndexedImage paintTurnPicture(bool whiteCounter);  // 130 (white), 131 (black)
IndexedImage paintComputerPicture();               // 133
IndexedImage paintHumanPicture();                  // 135
IndexedImage paintRemotePicture();                 // 137
IndexedImage paintBanner();                        // 154, 288 x 125
IndexedImage paintSplash();                        // 136, 640 x 480

}  // namespace art
