// Times the board view's drawing as the player gets it, on the real artwork, in a window the
// size of the board view: the full redraw after a move (the layered picture with the last
// move's number, the default, and its copy to the window), the copy alone (a repaint), and one
// frame of the drop animation with its copies. Each figure is the minimum, median and maximum
// over the repetitions.
// Run under Wine: graphics_bench.exe [repetitions [view-width view-height cell-size]]
// The default view, 748 x 653 with cells of 87 pixels, is the board view of the game's
// 1024 x 768 window.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "graphics/BoardArt.h"
#include "graphics/CounterSprites.h"
#include "graphics/GdiRoutines.h"
#include "graphics/GraphicsHost.h"
#include "graphics/bench/RunTimes.h"

namespace {

HWND s_view = nullptr;
HPALETTE s_palette = nullptr;

// A plain window in place of the board view, shown so that copies to it reach the display.
HWND CreateViewWindow(int width, int height) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "QdpBenchView";
    ::RegisterClassA(&windowClass);
    HWND window =
        ::CreateWindowExA(0, windowClass.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, width,
                          height, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (window == nullptr) return nullptr;
    ::ValidateRect(window, nullptr);
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&msg);
    return window;
}

int LayoutOfCellSize(const BoardLayout (&table)[BOARD_LAYOUT_COUNT], int cellSize) {
    for (int i = 0; i < BOARD_LAYOUT_COUNT; ++i)
        if (table[i].nCellSize == cellSize) return i;
    return -1;
}

void Print(const char* what, const RunTimes& times) {
    std::printf("%-52s min %7.4f  median %7.4f  max %7.4f ms\n", what, times.minimum, times.median,
                times.maximum);
}

int Run(int repetitions, int viewWidth, int viewHeight, int cellSize) {
    BoardLayout table[BOARD_LAYOUT_COUNT];
    BuildLayoutTable(table);
    const int layout = LayoutOfCellSize(table, cellSize);
    if (layout < 0 || !table[layout].bHasSprite || viewWidth <= table[layout].nMinWidth ||
        viewHeight <= table[layout].nMinHeight) {
        std::fprintf(stderr, "graphics_bench: no board of cell size %d in a %d x %d view\n",
                     cellSize, viewWidth, viewHeight);
        return 2;
    }
    s_view = CreateViewWindow(viewWidth, viewHeight);
    if (s_view == nullptr) {
        std::fprintf(stderr, "graphics_bench: no window\n");
        return 1;
    }

    CBoardArt art;
    CCounterSprites sprites;
    art.SetLayoutTable(table);
    sprites.SetLayoutTable(table);
    art.LoadArt();
    sprites.LoadAll();
    art.SetLayout(layout);
    sprites.SetLayout(layout);
    art.SetOrigin((viewWidth - table[layout].nBoardWidth) / 2,
                  (viewHeight - table[layout].nBoardHeight) / 2);
    const int n = table[layout].nCellSize;

    // The game's two view-sized surfaces: the background (tiles with the back art in it)
    // and the frame that is shown.
    CDibCanvas background, frame;
    for (CDibCanvas* canvas : {&background, &frame}) {
        canvas->CopyColorTable(art.GetFront());
        canvas->SetSize(CSize(viewWidth, viewHeight));
    }
    background.Fill(120);
    art.DrawBack(background, 0, 0, 0, 0, -1, -1);
    const RECT whole{0, 0, viewWidth, viewHeight};

    // The drawing goes through the view's context with the frame's palette, as the game's does.
    frame.CreatePalette();
    s_palette = static_cast<HPALETTE>(frame.GetPalette()->GetSafeHandle());
    GraphicsHost host;
    host.gamePalette = [] { return s_palette; };
    host.boardViewWindow = [] { return s_view; };
    GraphicsSetHost(host);

    // A full board: every cell holds a counter; the last move, numbered 42, is the top of
    // column 3.
    auto drawPicture = [&] {
        frame.StretchCopy(background, &whole, &whole);
        art.DrawBack(frame, 0, 0, 0, 0, -1, -1);
        for (int column = 0; column < 7; ++column)
            for (int row = 0; row < 6; ++row)
                sprites.DrawCounter(frame, art.ColumnToX(column, COORD_VIEW),
                                    art.RowToY(row, COORD_VIEW), (row + column) % 2, 0);
        sprites.DrawNumber(frame, art.ColumnToX(3, COORD_VIEW), art.RowToY(0, COORD_VIEW), 42, 1);
        art.DrawFront(frame, 0, 0, 0, 0, -1, -1);
    };
    const HBITMAP frameBitmap = static_cast<HBITMAP>(frame.GetSafeHandle());
    auto copyToView = [&](HDC dc, int x, int y, int width, int height) {
        const RECT source{x, y, x + width, y + height};
        BlitBitmapRect(dc, x, y, frameBitmap, &source, SRCCOPY);
    };
    auto paint = [&] {
        const CBoardViewDC dc;
        copyToView(dc.Handle(), 0, 0, viewWidth, viewHeight);
    };

    // One falling frame in column 3, mid-way down the drop's path (it falls 70 pixels here):
    // restore the square the counter left with the column's front strip over it, draw the
    // counter and the strip over it, and copy the strip left behind and the new square.
    const int x = art.ColumnToX(3, COORD_VIEW);
    const int oy = art.RowToY(0, COORD_VIEW) - art.RowToY(0, COORD_ART);
    const int previous = 195, y = 265;
    auto drawFallingFrame = [&] {
        const RECT square{x, previous, x + n, previous + n};
        frame.StretchCopy(background, &square, &square);
        art.DrawFrontColumn(frame, 3, previous - oy, x, previous);
        sprites.DrawCounter(frame, x, y, 1, 0);
        art.DrawFrontColumn(frame, 3, y - oy, x, y);
    };
    std::printf("board view %d x %d, cell size %d, %d repetitions (drop frames %d)\n", viewWidth,
                viewHeight, n, repetitions, repetitions * 20);
    Print("board picture, with the last move's number", TimeRuns(repetitions, drawPicture));
    Print("copy of the frame to the window (a repaint)", TimeRuns(repetitions, paint));
    Print("full redraw: the picture and its copy", TimeRuns(repetitions, [&] {
              drawPicture();
              paint();
          }));
    Print("drop-animation frame, drawing only", TimeRuns(repetitions * 20, drawFallingFrame));
    // The animation holds one context of the view for the whole drop.
    const CBoardViewDC dropDC;
    Print("drop-animation frame with its copies", TimeRuns(repetitions * 20, [&] {
              drawFallingFrame();
              copyToView(dropDC.Handle(), x, previous, n, std::min(y - previous, n));
              copyToView(dropDC.Handle(), x, y, n, n);
          }));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::atoi(argv[1]) : 200;
    const bool sized = argc > 4;
    const int width = sized ? std::atoi(argv[2]) : 748;
    const int height = sized ? std::atoi(argv[3]) : 653;
    const int cellSize = sized ? std::atoi(argv[4]) : 87;
    if (repetitions < 1) {
        std::fprintf(stderr, "usage: graphics_bench [repetitions [width height cell-size]]\n");
        return 2;
    }
    try {
        return Run(repetitions, width, height, cellSize);
    } catch (CException* e) {
        char text[256] = {};
        e->GetErrorMessage(text, sizeof text);
        std::fprintf(stderr, "graphics_bench: %s\n", text);
        e->Delete();
        return 1;
    }
}
