// Benchmark: plays 50 short games in the real application and prints, after each, the
// process's GDI objects, windows and heap use, to show that nothing grows from game to game.
// Between games it goes idle as the application's message loop does, so that what the idle
// time frees (the framework's temporary objects) does not count as growth.
// Run under Wine: app_bench_games.exe (it reads no arguments: the application takes them as a
// file to open).
#include <windows.h>

#include <cstdio>

#include "app/SplashWindow.h"
#include "app/bench/ProcessUsage.h"
#include "platform/tests/support/ModalResponder.h"
#include "app/tests/ShellFixture.h"

CQdpApp theApp;

CMainFrame& Frame() { return *QdpMainFrame(); }
CQdpDoc& Doc() { return *QdpApp()->GetDocument(); }
CQdpGame& Game() { return Doc().m_game; }

namespace {

bool MessageWaiting() {
    MSG msg;
    return ::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE) != 0;
}

// What the application's loop does once its queue is empty: the idle passes in turn until one
// says there is no more to do, starting again after any message that arrives meanwhile.
void GoIdle() {
    for (int round = 0; round < 100; ++round) {
        PumpWaiting();
        LONG count = 0;
        while (!MessageWaiting() && theApp.OnIdle(count)) ++count;
        if (!MessageWaiting()) return;
    }
}

void PrintGrowth(int from, const ProcessUsage& first, int to, const ProcessUsage& last) {
    std::printf("growth from game %d to game %d: gdi %+ld", from, to, last.gdi - first.gdi);
    for (int type = 1; type <= OBJ_COLORSPACE; ++type) {
        const long change = last.gdiByType[type] - first.gdiByType[type];
        if (change != 0) std::printf(" (%s %+ld)", GdiTypeName(type), change);
    }
    std::printf(
        ", windows %+ld, heap %+ld bytes in %+ld blocks, committed %+ld KB\n",
        last.windows - first.windows,
        static_cast<long>(last.heapBytes) - static_cast<long>(first.heapBytes),
        last.heapBlocks - first.heapBlocks,
        (static_cast<long>(last.committedBytes) - static_cast<long>(first.committedBytes)) / 1024);
}

}  // namespace

int main() {
    if (!AfxWinInit(::GetModuleHandle(nullptr), nullptr, const_cast<char*>(""), SW_HIDE)) return 2;
    if (!theApp.InitInstance()) return 3;
    PumpUntil([] { return !CSplashWindow::IsOpen(); }, 10000);
    constexpr int kGames = 50;
    // After the first game and after the second, which starts from what the first one kept.
    ProcessUsage afterFirst, afterSecond;
    for (int game = 1; game <= kGames; ++game) {
        {
            ModalResponder responder;
            responder.Answer(IDOK);  // the game-over message
            StartTwoHumanGame();
            // Black wins upwards in column 0 in seven moves.
            for (int column : {0, 1, 0, 1, 0, 1, 0}) PlayColumn(column);
            PumpUntil([&] { return responder.AllAnswered(); }, 5000);
        }
        GoIdle();
        const ProcessUsage now = MeasureProcessUsage();
        if (game == 1) afterFirst = now;
        if (game == 2) afterSecond = now;
        std::printf(
            "game %2d: over=%d gdi=%ld windows=%ld heap=%lu bytes in %ld blocks, "
            "committed=%lu KB\n",
            game, Game().m_bGameOver ? 1 : 0, now.gdi, now.windows,
            static_cast<unsigned long>(now.heapBytes), now.heapBlocks,
            static_cast<unsigned long>(now.committedBytes / 1024));
        if (game == kGames) {
            PrintGrowth(1, afterFirst, kGames, now);
            PrintGrowth(2, afterSecond, kGames, now);
        }
        std::fflush(stdout);
    }
    Doc().SetModifiedFlag(FALSE);
    ::DestroyWindow(Frame().m_hWnd);
    return 0;
}
