// The board picture: graphics start-up, the layout choice, the layered frame and its copy to
// the view, the falling counter and the flashing winning line.
#include "game/QdpGame.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Rules.h"
#include "game/DropPath.h"
#include "game/GameFlags.h"
#include "game/GameHost.h"
#include "game/LayoutChoice.h"
#include "graphics/GdiRoutines.h"
#include "graphics/GraphicsHost.h"
#include "res/resource.h"

using namespace game_flags;

namespace {

// Step and source size of the background tiling: RenderBackground copies a 100 by 100 square of
// the loaded bitmap at each step.
constexpr int TILE_SIZE = 100;
constexpr DWORD DROP_FRAME_MS = 33;
constexpr DWORD FLASH_PHASE_MS = 500;
// Each flash is one phase with the bar and one without, so three take 3 x 2 x 500 ms = 3 seconds.
constexpr int FLASH_COUNT = 3;

// The one game object whose palette the graphics classes realise.
const CQdpGame* s_pPaletteOwner = nullptr;

RECT Square(int x, int y, int width, int height) { return RECT{x, y, x + width, y + height}; }

}  // namespace

HBITMAP CQdpGame::FrameBitmap() const { return static_cast<HBITMAP>(m_frame.GetSafeHandle()); }

void CQdpGame::InitGraphics() {
    EngineStart();
    // Set before the host is installed: the palette callback captures nothing and reaches the game
    // only through this pointer, giving null once it is cleared.
    s_pPaletteOwner = this;
    GraphicsHost host;
    host.gamePalette = [] { return s_pPaletteOwner ? s_pPaletteOwner->GetPalette() : nullptr; };
    host.boardViewWindow = [] { return GameHost().GetBoardWindow(); };
    GraphicsSetHost(host);
    // Called from the board view's creation: a missing picture is reported here rather than
    // raised through the window procedure; the board then stays blank.
    try {
        // Both loads share one try, so a failure here also skips the board art, while the sprites
        // below are still loaded.
        LoadBackground();
        m_boardArt.LoadArt();
    } catch (CException* e) {
        e->ReportError(MB_OK);
        // An MFC exception caught by pointer belongs to the handler, which has to release it with
        // Delete.
        e->Delete();
    }
    m_sprites.LoadAll();
}

void CQdpGame::ReleaseGraphicsHost() {
    // Only the game that installed the host last may clear it; another game's release leaves the
    // current owner's callbacks in place.
    if (s_pPaletteOwner != this) return;
    s_pPaletteOwner = nullptr;
    GraphicsSetHost(GraphicsHost{});
}

void CQdpGame::LoadBackground() {
    m_hBackgroundTile.reset(
        static_cast<HBITMAP>(::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDB_BACKGROUND),
                                          IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!m_hBackgroundTile) AfxThrowResourceException();
    RGBQUAD colors[256] = {};
    {
        HWND view = GameHost().GetBoardWindow();
        HDC viewDC = ::GetDC(view);
        CMemoryDCScope memory(viewDC);
        ::ReleaseDC(view, viewDC);
        // The colour table is read through the DC, so the bitmap must be selected first;
        // LR_CREATEDIBSECTION above keeps it a DIB section, which has such a table.
        memory.Select(m_hBackgroundTile.get());
        ReadColorTable(memory.Handle(), colors);
    }
    m_hPalette.reset(MakePaletteFromColorTable(m_pLogPalette.get(), colors, 0, 255));
    m_palette.CreatePalette(m_pLogPalette->Get());
    m_frame.CopyColorTable(m_hBackgroundTile.get());
    m_background.CopyColorTable(m_hBackgroundTile.get());
}

void CQdpGame::OnViewSize(int width, int height) {
    if (width == m_nViewWidth && height == m_nViewHeight) return;
    s_bViewSized = TRUE;
    m_nViewWidth = width;
    m_nViewHeight = height;
    const int layout = ChooseLayout(m_layouts, width, height);
    if (layout != m_nLayout) {
        m_nLayout = layout;
        m_boardArt.SetLayout(layout);
        m_sprites.SetLayout(layout);
    }
    // Recomputed even when the layout stays, as the centre moves with every size. The origin must
    // be set before RenderBackground, which draws the board's back at it.
    const BoardOrigin origin = CenteredOrigin(m_layouts[m_nLayout], width, height);
    m_boardArt.SetOrigin(origin.x, origin.y);
    RenderBackground();
    RedrawBoard();
}

void CQdpGame::RenderBackground() {
    if (!s_bViewSized || m_nViewWidth == 0 || m_nViewHeight == 0) return;
    CBoardViewDC dc;
    const CSize size(m_nViewWidth, m_nViewHeight);
    m_frame.SetSize(size);
    m_frame.CopyColorTable(m_hBackgroundTile.get());
    const RECT tile = Square(0, 0, TILE_SIZE, TILE_SIZE);
    // Tiles may hang over the right and bottom edges: a view 250 wide gets them at x = 0, 100 and
    // 200, the last one cut off by the frame.
    for (int x = 0; x < m_nViewWidth; x += TILE_SIZE)
        for (int y = 0; y < m_nViewHeight; y += TILE_SIZE)
            BlitBitmapToBitmap(dc.Handle(), FrameBitmap(), x, y, m_hBackgroundTile.get(), &tile,
                               SRCCOPY);
    m_boardArt.DrawBack(m_frame, 0, 0, 0, 0, -1, -1);
    m_background.SetSize(size);
    m_background.CopyColorTable(m_hBackgroundTile.get());
    const RECT all = Square(0, 0, m_nViewWidth, m_nViewHeight);
    // Keeps the picture before any counter is drawn, the source from which RedrawAll and
    // RestoreSquare wipe counters. The frame itself is left without counters, so a RedrawBoard has
    // to follow.
    m_background.StretchCopy(m_frame, &all, &all);
}

// Composes the layers from back to front in the frame only; the front goes last so that it covers
// the counters' edges. The view changes when Paint copies the frame.
void CQdpGame::RedrawAll() {
    const RECT all = Square(0, 0, m_nViewWidth, m_nViewHeight);
    m_frame.StretchCopy(m_background, &all, &all);
    m_boardArt.DrawBack(m_frame, 0, 0, 0, 0, -1, -1);
    DrawCounters(m_frame);
    m_boardArt.DrawFront(m_frame, 0, 0, 0, 0, -1, -1);
}

void CQdpGame::RedrawBoard() {
    if (s_bNoPaint || !s_bViewSized) return;
    RedrawAll();
    Paint();
}

void CQdpGame::DrawCounters(CDibCanvas& canvas) {
    const int position = m_moveList.GetPosition();
    for (int column = 0; column < BOARD_COLUMNS; ++column) {
        for (int row = 0; row < BOARD_ROWS; ++row) {
            // Cells count along the rows: row 2, column 3 is 2 x 7 + 3 = 17.
            const int cell = row * BOARD_COLUMNS + column;
            const int face = m_cells[cell];
            if (face == CELL_EMPTY) continue;
            const int x = m_boardArt.ColumnToX(column, COORD_VIEW);
            const int y = m_boardArt.RowToY(row, COORD_VIEW);
            m_sprites.DrawCounter(canvas, x, y, face, 0);
            const int number = m_moveNumbers[cell];
            if (m_nMoveNumberMode == MOVENUM_ALL ||
                (m_nMoveNumberMode == MOVENUM_LAST && number == position))
                m_sprites.DrawNumber(canvas, x, y, number, face);
        }
    }
}

void CQdpGame::CopyFrameToView(HDC dc, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return;
    const RECT source = Square(x, y, width, height);
    BlitBitmapRect(dc, x, y, FrameBitmap(), &source, SRCCOPY);
}

void CQdpGame::Paint() {
    CBoardViewDC dc;
    CopyFrameToView(dc.Handle(), 0, 0, m_nViewWidth, m_nViewHeight);
    // A paint while the winning line flashes shows the bar as the flash does.
    if (m_winningBar) DrawWinningBar(dc.Handle());
}

void CQdpGame::DrawWinningBar(HDC dc) const {
    const GdiObjectPtr<HPEN> pen(::CreatePen(PS_SOLID, 1, PALETTERGB(0, 255, 0)));
    const GdiObjectPtr<HBRUSH> brush(::CreateSolidBrush(PALETTERGB(0, 255, 0)));
    // The old objects are kept to be selected back before returning, because the new pen and brush
    // are deleted on return and must not be in use by the DC then.
    const HGDIOBJ oldPen = ::SelectObject(dc, pen.get());
    const HGDIOBJ oldBrush = ::SelectObject(dc, brush.get());
    ::Polygon(dc, m_winningBar->data(), static_cast<int>(m_winningBar->size()));
    ::SelectObject(dc, oldBrush);
    ::SelectObject(dc, oldPen);
}

// The square a counter left, back to the background with the column's front strip over it.
void CQdpGame::RestoreSquare(int column, int x, int y, int originY) {
    const int n = m_layouts[m_nLayout].nCellSize;
    const RECT square = Square(x, y, n, n);
    m_frame.StretchCopy(m_background, &square, &square);
    // Subtracting originY turns the view height into the height within the board art, where the
    // strip is taken from.
    m_boardArt.DrawFrontColumn(m_frame, column, y - originY, x, y);
}

void CQdpGame::DrawFallingSquare(int column, int x, int y, int face, int originY) {
    m_sprites.DrawCounter(m_frame, x, y, face, 0);
    m_boardArt.DrawFrontColumn(m_frame, column, y - originY, x, y);
}

// Draws the fall in the frame and copies just the changed parts to the view. The cells are not
// touched: the landed counter stays in the frame until the next RedrawAll, which draws from
// m_cells.
void CQdpGame::AnimateDrop(int row, int column, int face) {
    CGameHost& host = GameHost();
    const int n = m_layouts[m_nLayout].nCellSize;
    const int x = m_boardArt.ColumnToX(column, COORD_VIEW);
    const int target = m_boardArt.RowToY(row, COORD_VIEW);
    const int originY = target - m_boardArt.RowToY(row, COORD_ART);
    CBoardViewDC dc;
    host.PlayStone();
    int previous = 0;
    for (const int y : DropFrameHeights(target)) {
        // Heights can repeat at the start, since the step after frame 1 is trunc(0.7) = 0; then
        // there is nothing to wipe.
        if (y != previous) {
            RestoreSquare(column, x, previous, originY);
            // Only the strip the counter has uncovered is copied, as the new square covers the
            // rest: with n = 60, a fall from 36 to 61 copies 25 rows. Longer steps are capped at
            // the whole square.
            CopyFrameToView(dc.Handle(), x, previous, n, std::min(y - previous, n));
        }
        DrawFallingSquare(column, x, y, face, originY);
        CopyFrameToView(dc.Handle(), x, y, n, n);
        host.Wait(DROP_FRAME_MS);
        previous = y;
    }
    // The loop's heights all lie short of the target, so the last one still has to be wiped. For a
    // target of 0 nothing was drawn elsewhere and this is skipped.
    if (previous != target) {
        RestoreSquare(column, x, previous, originY);
        CopyFrameToView(dc.Handle(), x, previous, n, std::min(target - previous, n));
    }
    DrawFallingSquare(column, x, target, face, originY);
    CopyFrameToView(dc.Handle(), x, target, n, n);
    host.PlayStone();
}

void CQdpGame::FlashWinningLine() {
    CellIndex line[5];
    EngineGetWinLine(line);
    const int n = m_layouts[m_nLayout].nCellSize;
    auto centre = [&](CellIndex cell) {
        return POINT{m_boardArt.ColumnToX(cell % BOARD_COLUMNS, COORD_VIEW) + n / 2,
                     m_boardArt.RowToY(cell / BOARD_COLUMNS, COORD_VIEW) + n / 2};
    };
    const POINT p0 = centre(line[0]);
    const POINT p3 = centre(line[3]);
    // Half the bar's thickness: a cell of 60 gives 6, a bar about 12 pixels wide.
    const int h = n / 10;
    // The y difference is reversed because view heights grow downwards, making theta the usual
    // anticlockwise angle.
    const double theta =
        std::atan2(static_cast<double>(p0.y - p3.y), static_cast<double>(p3.x - p0.x));
    // The offset is at right angles to the line. With h = 6, a horizontal line gives (0, 6), and
    // one rising to the right at 45 degrees gives (4, 4) after truncation.
    const int dx = static_cast<int>(h * std::sin(theta));
    const int dy = static_cast<int>(h * std::cos(theta));
    // The corners run round the bar, both at one end and then both at the other; swapping a pair
    // would make the polygon cross itself.
    const std::array<POINT, 4> bar = {POINT{p0.x + dx, p0.y + dy}, POINT{p0.x - dx, p0.y - dy},
                                      POINT{p3.x - dx, p3.y - dy}, POINT{p3.x + dx, p3.y + dy}};
    CGameHost& host = GameHost();
    for (int i = 0; i < FLASH_COUNT; ++i) {
        // The bar goes straight onto the view, over the frame; the view's own paint draws it
        // again for as long as it shows.
        m_winningBar = bar;
        {
            CBoardViewDC dc;
            DrawWinningBar(dc.Handle());
        }
        host.Wait(FLASH_PHASE_MS);
        // Cleared before the redraw, because Paint draws the bar whenever it is set. The bar was
        // never in the frame, so copying the frame removes it.
        m_winningBar.reset();
        RedrawBoard();
        host.Wait(FLASH_PHASE_MS);
    }
}
