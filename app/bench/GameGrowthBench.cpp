// Benchmark: plays 50 short games in the real application and prints, after each, the process's
// GDI and user objects and its memory, to show that nothing grows from game to game.
#include <windows.h>
#include <psapi.h>

#include <cstdio>

#include "app/SplashWindow.h"
#include "app/tests/ModalResponder.h"
#include "app/tests/ShellFixture.h"

CQdpApp theApp;

CMainFrame& Frame() { return *QdpMainFrame(); }
CQdpDoc& Doc() { return *QdpApp()->GetDocument(); }
CQdpGame& Game() { return Doc().m_game; }

namespace {
struct Usage {
    DWORD gdi;
    DWORD user;
    SIZE_T privateBytes;
};

Usage Measure() {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    ::GetProcessMemoryInfo(::GetCurrentProcess(),
                           reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
    // Wine reports no private usage; the page-file usage stands for the committed memory.
    return {::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS),
            ::GetGuiResources(::GetCurrentProcess(), GR_USEROBJECTS),
            counters.PrivateUsage != 0 ? counters.PrivateUsage : counters.PagefileUsage};
}
}  // namespace

int main() {
    if (!AfxWinInit(::GetModuleHandle(nullptr), nullptr, const_cast<char*>(""), SW_HIDE)) return 2;
    if (!theApp.InitInstance()) return 3;
    PumpUntil([] { return !CSplashWindow::IsOpen(); }, 10000);
    constexpr int kGames = 50;
    Usage first{};
    for (int game = 1; game <= kGames; ++game) {
        ModalResponder responder;
        responder.Answer(IDOK);  // the game-over message
        StartTwoHumanGame();
        // Black wins upwards in column 0 in seven moves.
        for (int column : {0, 1, 0, 1, 0, 1, 0}) PlayColumn(column);
        PumpUntil([&] { return responder.AllAnswered(); }, 5000);
        PumpFor(100);
        const Usage now = Measure();
        if (game == 1) first = now;
        std::fflush(stdout);
        std::printf("game %2d: over=%d gdi=%lu user=%lu private=%lu KB\n", game,
                    Game().m_bGameOver ? 1 : 0, now.gdi, now.user,
                    static_cast<unsigned long>(now.privateBytes / 1024));
        if (game == kGames) {
            std::printf(
                "growth from game 1 to game %d: gdi %+ld, user %+ld, private %+ld KB\n", kGames,
                static_cast<long>(now.gdi) - static_cast<long>(first.gdi),
                static_cast<long>(now.user) - static_cast<long>(first.user),
                (static_cast<long>(now.privateBytes) - static_cast<long>(first.privateBytes)) /
                    1024);
        }
    }
    Doc().SetModifiedFlag(FALSE);
    ::DestroyWindow(Frame().m_hWnd);
    return 0;
}
