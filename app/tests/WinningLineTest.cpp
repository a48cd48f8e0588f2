// The flashing bar over the winning four, as the screen shows it while the game holds the
// thread: three flashes of about half a second, then the game-over message, whether the
// pointer rests or moves over the board meanwhile, and when the board is repainted meanwhile.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "platform/tests/support/ModalResponder.h"
#include "app/tests/PointerMover.h"
#include "app/tests/ScreenPixels.h"
#include "app/tests/ShellFixture.h"
#include "res/resource.h"

namespace {

struct Sample {
    DWORD time;
    bool barShown;
};

// The colour the bar's PALETTERGB(0, 255, 0) becomes on the board view.
COLORREF BarColour(HWND view) {
    HDC dc = ::GetDC(view);
    const HPALETTE old = ::SelectPalette(dc, Game().GetPalette(), FALSE);
    ::RealizePalette(dc);
    const COLORREF colour = ::GetNearestColor(dc, PALETTERGB(0, 255, 0)) & 0xFFFFFF;
    ::SelectPalette(dc, old, TRUE);
    ::ReleaseDC(view, dc);
    return colour;
}

struct FlashCase {
    const char* name;
    bool pointerMoving;  // over the board, from another thread
    bool repainting;     // the board view invalidated every tenth of a second
};

std::string FlashName(const ::testing::TestParamInfo<FlashCase>& flash) { return flash.param.name; }

class WinningLineTest : public ::testing::TestWithParam<FlashCase> {};

TEST_P(WinningLineTest, FlashesThreeTimesOnTheScreenBeforeTheGameOverMessage) {
    Frame().SendMessage(WM_COMMAND, ID_SCREEN_LARGE, 0);
    StartTwoHumanGame();
    for (int column : {0, 1, 0, 1, 0, 1}) ASSERT_TRUE(PlayColumn(column));
    PumpFor(200);
    const HWND view = QdpApp()->GetView()->m_hWnd;
    const COLORREF bar = BarColour(view);
    auto barPixels = [bar](const ScreenPixels& shot) {
        return shot.Count([bar](COLORREF c) { return c == bar; });
    };
    const int before = barPixels(ScreenPixels(view));
    // The bar over four counters is far larger than this at any cell size.
    const int shownWhenMore = before + 200;

    std::atomic<bool> stop{false};
    std::vector<Sample> samples;
    const bool repainting = GetParam().repainting;
    std::thread watcher([&] {
        const DWORD start = ::GetTickCount();
        for (int i = 0; !stop && ::GetTickCount() - start < 10000; ++i) {
            const bool shown = barPixels(ScreenPixels(view)) > shownWhenMore;
            samples.push_back(Sample{::GetTickCount(), shown});
            if (repainting && i % 5 == 0) ::InvalidateRect(view, nullptr, FALSE);
            ::Sleep(20);
        }
    });
    DWORD messageAt = 0;
    ModalResponder responder;
    responder.Answer([&messageAt](HWND) {
        messageAt = ::GetTickCount();
        return IDOK;
    });
    std::unique_ptr<PointerMover> mover;
    if (GetParam().pointerMoving) {
        CRect board;
        QdpApp()->GetView()->GetWindowRect(&board);
        mover = std::make_unique<PointerMover>(board);
    }
    const bool played = PlayColumn(0);  // Black's fourth in column A wins
    stop = true;
    watcher.join();
    mover.reset();
    ASSERT_TRUE(played);
    ASSERT_TRUE(Game().m_bGameOver);
    ASSERT_EQ(responder.Seen().size(), 1u);
    EXPECT_NE(responder.Seen()[0].text.find("Game Over. Winner is Black"), std::string::npos);

    // The flashes: runs of samples that show the bar, each timed to the first sample without it.
    std::vector<DWORD> lengths;
    DWORD lastOff = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (!samples[i].barShown || (i > 0 && samples[i - 1].barShown)) continue;
        size_t end = i;
        while (end < samples.size() && samples[end].barShown) ++end;
        if (end == samples.size()) break;
        lengths.push_back(samples[end].time - samples[i].time);
        lastOff = samples[end].time;
    }
    std::printf("[ flash    ] %zu samples, %zu flashes:", samples.size(), lengths.size());
    for (DWORD length : lengths) std::printf(" %lu ms", static_cast<unsigned long>(length));
    std::printf("\n");
    ASSERT_EQ(lengths.size(), 3u);
    for (DWORD length : lengths) {
        EXPECT_GE(length, 350u);
        EXPECT_LE(length, 1000u);
    }
    EXPECT_GE(messageAt, lastOff) << "the message came before the bar went off";
}

INSTANTIATE_TEST_SUITE_P(Flash, WinningLineTest,
                         ::testing::Values(FlashCase{"PointerResting", false, false},
                                           FlashCase{"PointerMoving", true, false},
                                           FlashCase{"BoardRepainted", false, true}),
                         FlashName);

}  // namespace
