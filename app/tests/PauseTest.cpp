// The game's pauses in the real program: each lasts its whole time whatever input arrives.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "platform/tests/support/ModalResponder.h"
#include "app/tests/PointerMover.h"
#include "app/tests/ShellFixture.h"
#include "game/GameHost.h"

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

}  // namespace
