// The composed board picture, pixel by pixel, against a picture built here from the artwork
// bitmaps themselves: background tiles, the back art, the counters and the front art in that
// order, at the native layout where the art is not scaled; and the move numbers by mode.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "game/GameFlags.h"
#include "game/tests/GameFixture.h"
#include "graphics/tests/ArtTestSupport.h"
#include "res/resource.h"

namespace {

// A view that takes layout 0 (cell 111, the art at its own size), with the board's origin at
// (6, 14): the back art, drawn 18 pixels higher, then starts above the view's top.
constexpr int kWidth = 900, kHeight = 860;
constexpr int kCell = 111, kHalf = 55, kBackLift = kCell / 6;
constexpr int kOriginX = (kWidth - 8 * kCell) / 2, kOriginY = (kHeight - 832) / 2;
constexpr int kArtWidth = 888, kArtHeight = 832;
constexpr int kTile = 100;

struct Cell {
    int column, row;
    bool operator<(const Cell& o) const {
        return column != o.column ? column < o.column : row < o.row;
    }
};

// What each layer alone puts at a view pixel; 0 is transparent.
class ArtLayers {
public:
    ArtLayers()
        : m_tile(Load(IDB_BACKGROUND)),
          m_back(Load(IDB_BOARD_BACK)),
          m_front(Load(IDB_BOARD_FRONT)),
          m_sprite(Load(IDB_COUNTERS_111)) {}

    BYTE Tile(int x, int y) const { return m_tile.At(x % kTile, y % kTile); }
    BYTE Back(int x, int y) const { return ArtAt(m_back, x - kOriginX, y - kOriginY + kBackLift); }
    BYTE Front(int x, int y) const { return ArtAt(m_front, x - kOriginX, y - kOriginY); }
    // The counter of the given face at a cell whose square holds the pixel, else 0.
    BYTE Counter(const Cell& cell, int face, int x, int y) const {
        const int left = kOriginX + kHalf + kCell * cell.column;
        const int top = kOriginY + kHalf + kCell * cell.row;
        if (x < left || x >= left + kCell || y < top || y >= top + kCell) return 0;
        return m_sprite.At(x - left, face * kCell + y - top);
    }

    // The picture the layers make for the counters given (cell to face).
    DibIndexes Compose(const std::vector<std::pair<Cell, int>>& counters) const {
        DibIndexes picture(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                BYTE index = Tile(x, y);
                if (const BYTE back = Back(x, y)) index = back;
                for (const auto& [cell, face] : counters)
                    if (const BYTE counter = Counter(cell, face, x, y)) index = counter;
                if (const BYTE front = Front(x, y)) index = front;
                picture.Set(x, y, index);
            }
        }
        return picture;
    }

private:
    static DibIndexes Load(UINT id) {
        CDibBitmap bitmap;
        bitmap.LoadBitmap(id);
        return DibIndexes(static_cast<HBITMAP>(bitmap.GetSafeHandle()));
    }
    // The native art is the top-left 888 x 832 of the bitmap.
    static BYTE ArtAt(const DibIndexes& art, int x, int y) {
        return x >= 0 && y >= 0 && x < kArtWidth && y < kArtHeight ? art.At(x, y) : 0;
    }
    DibIndexes m_tile, m_back, m_front, m_sprite;
};

// The pixels where two pictures differ, by the cell square of layout 0 that holds them
// (column or row -1 outside the grid).
std::map<Cell, std::vector<POINT>> Differences(const DibIndexes& a, const DibIndexes& b) {
    std::map<Cell, std::vector<POINT>> found;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (a.At(x, y) == b.At(x, y)) continue;
            const int gx = x - kOriginX - kHalf, gy = y - kOriginY - kHalf;
            const Cell cell{gx >= 0 && gx < 7 * kCell ? gx / kCell : -1,
                            gy >= 0 && gy < 6 * kCell ? gy / kCell : -1};
            found[cell].push_back(POINT{x - kOriginX - kHalf - kCell * cell.column,
                                        y - kOriginY - kHalf - kCell * cell.row});
        }
    }
    return found;
}

bool SamePoints(const std::vector<POINT>& a, const std::vector<POINT>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
    return true;
}

class BoardPictureTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        game->OnViewSize(kWidth, kHeight);
        ASSERT_EQ(game->m_nLayout, 0);
    }
    DibIndexes Frame() const {
        return DibIndexes(static_cast<HBITMAP>(game->m_frame.GetSafeHandle()));
    }
    std::vector<std::pair<Cell, int>> Counters() const {
        std::vector<std::pair<Cell, int>> counters;
        for (int cell = 0; cell < BOARD_CELLS; ++cell)
            if (game->m_cells[cell] != CELL_EMPTY)
                counters.push_back(
                    {Cell{cell % BOARD_COLUMNS, cell / BOARD_COLUMNS}, game->m_cells[cell]});
        return counters;
    }
    // Draws the board again in a mode and gives the number pixels: where the frame differs
    // from the layers' picture of the same counters.
    std::map<Cell, std::vector<POINT>> NumbersIn(int mode) {
        game->SetMoveNumberMode(mode);
        game->RedrawBoard();
        return Differences(Frame(), art.Compose(Counters()));
    }
    Cell CellOfMove(int number) const {
        for (int cell = 0; cell < BOARD_CELLS; ++cell)
            if (game->m_cells[cell] != CELL_EMPTY && game->m_moveNumbers[cell] == number)
                return Cell{cell % BOARD_COLUMNS, cell / BOARD_COLUMNS};
        return Cell{-1, -1};
    }
    ArtLayers art;
};

TEST_F(BoardPictureTest, EmptyBoardIsTilesWithTheBackAndFrontArtAtTheOrigin) {
    const DibIndexes frame = Frame();
    const DibIndexes expected = art.Compose({});
    EXPECT_TRUE(Differences(frame, expected).empty());
    // What the comparison stood on: tiles in the corners, the back art where the front has a
    // hole, and the front panel.
    EXPECT_EQ(frame.At(kWidth - 1, kHeight - 1), art.Tile(kWidth - 1, kHeight - 1));
    int backShown = 0, frontShown = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            backShown += art.Front(x, y) == 0 && art.Back(x, y) != 0;
            frontShown += art.Front(x, y) != 0;
        }
    EXPECT_GT(backShown, 10000);
    EXPECT_GT(frontShown, 100000);
}

TEST_F(BoardPictureTest, CountersLieAtTheirCellsBetweenTheBackAndTheFront) {
    NewGame(PLAYER_HUMAN, PLAYER_HUMAN);
    game->SetMoveNumberMode(MOVENUM_NONE);
    Play({0, 6, 6, 3});
    const std::vector<std::pair<Cell, int>> counters = Counters();
    // Black at the foot of column 0, white at the foot of 6, black on it, white at 3.
    const std::map<Cell, int> expectedFaces = {
        {Cell{0, 5}, 0}, {Cell{6, 5}, 1}, {Cell{6, 4}, 0}, {Cell{3, 5}, 1}};
    ASSERT_EQ(counters.size(), expectedFaces.size());
    for (const auto& [cell, face] : counters) {
        ASSERT_TRUE(expectedFaces.count(cell)) << cell.column << "," << cell.row;
        EXPECT_EQ(face, expectedFaces.at(cell)) << cell.column << "," << cell.row;
    }
    const DibIndexes frame = Frame();
    EXPECT_TRUE(Differences(frame, art.Compose(counters)).empty());

    // The order shows directly at the white counter at the foot of column 6: where the front
    // panel is drawn it covers the counter, and in the front's hole the counter covers the
    // back art.
    const Cell white{6, 5};
    int frontOverCounter = 0, counterOverBack = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const BYTE counter = art.Counter(white, 1, x, y);
            const BYTE front = art.Front(x, y), back = art.Back(x, y);
            if (counter == 0) continue;
            if (front != 0 && front != counter) {
                EXPECT_EQ(frame.At(x, y), front) << x << "," << y;
                ++frontOverCounter;
            } else if (front == 0 && back != 0 && back != counter) {
                EXPECT_EQ(frame.At(x, y), counter) << x << "," << y;
                ++counterOverBack;
            }
        }
    EXPECT_GT(frontOverCounter, 100);
    EXPECT_GT(counterOverBack, 100);
}

TEST_F(BoardPictureTest, MoveNumbersFollowTheMode) {
    NewGame(PLAYER_HUMAN, PLAYER_HUMAN);
    Play({2, 3, 3, 4});
    ASSERT_EQ(Position(), 4);

    EXPECT_TRUE(NumbersIn(MOVENUM_NONE).empty());

    const auto all = NumbersIn(MOVENUM_ALL);
    ASSERT_EQ(all.size(), 4u) << "a number on each counter and nothing elsewhere";
    const RGBQUAD* colours = game->m_frame.GetColors();
    for (int number = 1; number <= 4; ++number) {
        const Cell cell = CellOfMove(number);
        ASSERT_TRUE(all.count(cell)) << "move " << number;
        // White figures on the dark counters of side 0, black ones on the light of side 1.
        const int face = game->m_cells[cell.row * BOARD_COLUMNS + cell.column];
        const BYTE ink = face == 0 ? 255 : 0;
        const DibIndexes frame = Frame();
        for (const POINT& p : all.at(cell)) {
            const RGBQUAD c = colours[frame.At(kOriginX + kHalf + kCell * cell.column + p.x,
                                               kOriginY + kHalf + kCell * cell.row + p.y)];
            EXPECT_TRUE(c.rgbRed == ink && c.rgbGreen == ink && c.rgbBlue == ink)
                << "move " << number;
        }
    }
    // Different figures, different pixels: the numbers are not one picture repeated.
    EXPECT_FALSE(SamePoints(all.at(CellOfMove(1)), all.at(CellOfMove(4))));

    const auto last = NumbersIn(MOVENUM_LAST);
    ASSERT_EQ(last.size(), 1u);
    ASSERT_TRUE(last.count(CellOfMove(4)));
    EXPECT_TRUE(SamePoints(last.at(CellOfMove(4)), all.at(CellOfMove(4))));
}

TEST_F(BoardPictureTest, AfterTwoTakeBacksTheLastNumberIsOnTheLastCounterLeft) {
    NewGame(PLAYER_HUMAN, PLAYER_HUMAN);
    Play({2, 3, 3, 4});
    const auto all = NumbersIn(MOVENUM_ALL);
    const Cell second = CellOfMove(2);
    game->TakeBack();
    game->TakeBack();
    ASSERT_EQ(Position(), 2);
    ASSERT_EQ(Counters().size(), 2u);
    const auto last = NumbersIn(MOVENUM_LAST);
    ASSERT_EQ(last.size(), 1u);
    ASSERT_TRUE(last.count(second));
    EXPECT_TRUE(SamePoints(last.at(second), all.at(second))) << "the figure 2";
}

}  // namespace
