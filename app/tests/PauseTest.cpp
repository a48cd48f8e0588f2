// The game's pauses in the real program: each lasts its whole time whatever input arrives, and
// leaves the turn timer, posted and sent commands and the player's clicks for afterwards.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/tests/support/ModalResponder.h"
#include "app/tests/PointerMover.h"
#include "app/tests/ShellFixture.h"
#include "game/GameFlags.h"
#include "game/GameHost.h"
#include "res/resource.h"

namespace {

TEST(PauseTest, LastsItsWholeTimeWhileThePointerMovesOverTheWindow) {
    CRect board;
    QdpApp()->GetView()->GetWindowRect(&board);
    for (DWORD asked : {33u, 500u, 1000u}) {
        PointerMover mover(board);
        const auto start = std::chrono::steady_clock::now();
        GameHost().Wait(asked);
        const auto lasted = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - start)
                                .count();
        const int moves = mover.Stop();
        std::printf("[ pause    ] %lu ms asked, %lld ms lasted, %d pointer moves\n",
                    static_cast<unsigned long>(asked), static_cast<long long>(lasted), moves);
        EXPECT_GE(lasted, static_cast<long long>(asked)) << "a pause of " << asked << " ms";
        PumpWaiting();  // the moves that waited in the queue
    }
}

// A click of the left button at a point of the board view, as the mouse makes it.
void ClickOnBoard(int x, int y) {
    POINT at{x, y};
    ::ClientToScreen(QdpApp()->GetView()->m_hWnd, &at);
    INPUT clicks[3] = {};
    for (INPUT& input : clicks) {
        input.type = INPUT_MOUSE;
        input.mi.dx = MulDiv(at.x, 65535, ::GetSystemMetrics(SM_CXSCREEN) - 1);
        input.mi.dy = MulDiv(at.y, 65535, ::GetSystemMetrics(SM_CYSCREEN) - 1);
    }
    clicks[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    clicks[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    ::SendInput(3, clicks, sizeof(INPUT));
}

TEST(PauseTest, LeavesTheTurnTimerCommandsAndAClickUntilItHasEnded) {
    EnterHumanToMove();
    CQdpGame& game = Game();
    const int n = game.m_layouts[game.m_nLayout].nCellSize;
    const int x = game.m_boardArt.ColumnToX(2, COORD_VIEW) + n / 2;
    const int y = game.m_boardArt.RowToY(3, COORD_VIEW);

    // A move, and the turn that the timer's next tick passes.
    QdpApp()->GetView()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    QdpApp()->GetView()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    ASSERT_TRUE(game_flags::s_bTurnPending);
    GameHost().Wait(300);
    EXPECT_TRUE(game_flags::s_bTurnPending) << "the turn timer ran in the pause";
    EXPECT_EQ(game.GetCurrentPlayer(), SIDE_BLACK);
    EXPECT_TRUE(PumpUntil([] { return !game_flags::s_bTurnPending; }, 2000));
    EXPECT_EQ(game.GetCurrentPlayer(), SIDE_WHITE);

    // A command posted to the main window.
    ASSERT_EQ(game.GetMoveList()->GetPosition(), 3);
    Frame().PostMessage(WM_COMMAND, ID_TAKE_BACK, 0);
    GameHost().Wait(300);
    EXPECT_EQ(game.GetMoveList()->GetPosition(), 3) << "a posted command ran in the pause";
    EXPECT_TRUE(PumpUntil([&] { return game.GetMoveList()->GetPosition() == 2; }, 2000));

    // A command that another thread sends, and waits for.
    std::thread sender([] { Frame().SendMessage(WM_COMMAND, ID_REPLAY, 0); });
    GameHost().Wait(300);
    EXPECT_EQ(game.GetMoveList()->GetPosition(), 2) << "a sent command ran in the pause";
    EXPECT_TRUE(PumpUntil([&] { return game.GetMoveList()->GetPosition() == 3; }, 2000));
    sender.join();

    // A click of the mouse on the board.
    PumpUntil(HumanMayMove, 2000);
    const int position = game.GetMoveList()->GetPosition();
    ClickOnBoard(x, y);
    GameHost().Wait(300);
    EXPECT_EQ(game.GetMoveList()->GetPosition(), position) << "a click was handled in the pause";
    EXPECT_TRUE(PumpUntil([&] { return game.GetMoveList()->GetPosition() == position + 1; }, 2000))
        << "the click was lost";
    PumpUntil(HumanMayMove, 2000);
}

}  // namespace
