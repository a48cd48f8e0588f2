// Times composing the board picture at the largest layout (the layers of a redraw, without
// the copy to the screen) and one frame of the drop animation, on the real artwork.
// Run under Wine: graphics_bench.exe [repetitions]
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "graphics/BoardArt.h"
#include "graphics/CounterSprites.h"

namespace {

// A board view just large enough for layout 0 (cell size 111).
constexpr int kViewWidth = 900, kViewHeight = 840;

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) /
           static_cast<double>(frequency.QuadPart);
}

template <class Work>
double MillisecondsPerRun(int repetitions, Work work) {
    work();  // warm the caches and the lazily mapped pages
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    for (int i = 0; i < repetitions; ++i) work();
    QueryPerformanceCounter(&end);
    return 1000.0 * Seconds(start, end) / repetitions;
}

}  // namespace

int main(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::atoi(argv[1]) : 200;
    try {
        BoardLayout table[BOARD_LAYOUT_COUNT];
        BuildLayoutTable(table);
        CBoardArt art;
        CCounterSprites sprites;
        art.SetLayoutTable(table);
        sprites.SetLayoutTable(table);
        art.LoadArt();
        sprites.LoadAll();
        art.SetLayout(0);
        sprites.SetLayout(0);
        art.SetOrigin((kViewWidth - table[0].nBoardWidth) / 2,
                      (kViewHeight - table[0].nBoardHeight) / 2);
        const int n = table[0].nCellSize;

        // The game's two view-sized surfaces: the background (tiles with the back art in it)
        // and the frame that is shown.
        CDibCanvas background, frame;
        for (CDibCanvas* canvas : {&background, &frame}) {
            canvas->CopyColorTable(art.GetFront());
            canvas->SetSize(CSize(kViewWidth, kViewHeight));
        }
        background.Fill(120);
        art.DrawBack(background, 0, 0, 0, 0, -1, -1);
        const RECT whole{0, 0, kViewWidth, kViewHeight};

        // A full board: every cell holds a counter.
        const double compose = MillisecondsPerRun(repetitions, [&] {
            frame.StretchCopy(background, &whole, &whole);
            art.DrawBack(frame, 0, 0, 0, 0, -1, -1);
            for (int column = 0; column < 7; ++column)
                for (int row = 0; row < 6; ++row)
                    sprites.DrawCounter(frame, art.ColumnToX(column, COORD_VIEW),
                                        art.RowToY(row, COORD_VIEW), (row + column) % 2, 0);
            art.DrawFront(frame, 0, 0, 0, 0, -1, -1);
        });

        // One falling frame in column 3, mid-way down: restore the square the counter left,
        // put the column's front strip back over it, draw the counter and the strip over it.
        const int x = art.ColumnToX(3, COORD_VIEW);
        const int oy = art.RowToY(0, COORD_VIEW) - art.RowToY(0, COORD_ART);
        const int previous = 300, y = 400;
        const double frameTime = MillisecondsPerRun(repetitions * 20, [&] {
            const RECT square{x, previous, x + n, previous + n};
            frame.StretchCopy(background, &square, &square);
            art.DrawFrontColumn(frame, 3, previous - oy, x, previous);
            sprites.DrawCounter(frame, x, y, 1, 0);
            art.DrawFrontColumn(frame, 3, y - oy, x, y);
        });

        std::printf("full board picture at cell size %d (%d x %d view): %.3f ms\n", n, kViewWidth,
                    kViewHeight, compose);
        std::printf("one drop-animation frame: %.4f ms\n", frameTime);
        return 0;
    } catch (CException* e) {
        char text[256] = {};
        e->GetErrorMessage(text, sizeof text);
        std::fprintf(stderr, "graphics_bench: %s\n", text);
        e->Delete();
        return 1;
    }
}
