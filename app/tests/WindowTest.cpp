// The main frame's placement in the registry, dragging its border, its fixed splitter and the
// splash window.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/SplashWindow.h"
#include "platform/tests/support/ModalResponder.h"
#include "app/tests/ShellFixture.h"
#include "res/resource.h"

// Puts the splash's static state back so that Show can open it again after the one at start-up. It
// closes nothing, so call it only while no splash is open.
struct SplashTestAccess {
    static void Rearm() {
        CSplashWindow::s_nShown = 0;
        CSplashWindow::s_bOver = FALSE;
        CSplashWindow::s_bEnabled = TRUE;
    }
};

namespace {

// The sizes run from small to large, so the frame is left at the large size, which other tests
// here also return to when they finish.
TEST(PlacementRoundTripTest, EachSizeComesBackAsSaved) {
    for (UINT id : {ID_SCREEN_SMALL, ID_SCREEN_MEDIUM, ID_SCREEN_LARGE}) {
        Frame().SendMessage(WM_COMMAND, id, 0);
        const int mode = Frame().GetSizeMode();
        CRect saved;
        Frame().GetWindowRect(&saved);
        ASSERT_TRUE(Frame().SaveWindowPlacement());
        // Move the window and clear the mode after saving. Without this the frame would already
        // have the saved values, and a restore that did nothing would pass.
        Frame().MoveWindow(30, 40, 700, 500, TRUE);
        Frame().SetSizeMode(-1);
        ASSERT_TRUE(Frame().RestoreWindowPlacement());
        CRect restored;
        Frame().GetWindowRect(&restored);
        EXPECT_EQ(restored, saved) << "size command " << id;
        EXPECT_EQ(Frame().GetSizeMode(), mode);
        EXPECT_TRUE(Frame().IsWindowVisible());
    }
}

// Writes a placement into the registry as a former run would have left it, restores it and
// gives back the window's rectangle.
CRect RestoreStoredPlacement(int showCmd, const CRect& stored) {
    CWinApp* app = AfxGetApp();
    const char* section = "IDS_REG_WINDOW_SETTINGS";
    app->WriteProfileInt(section, "IDS_REG_SHOW", showCmd);
    // The key names are used as literal text, and QuitThroughTheQuestion in ShellMain.cpp reads
    // the same ones, so a renamed key must change in both places.
    app->WriteProfileInt(section, "IDS_REG_LEFT", stored.left);
    app->WriteProfileInt(section, "IDS_REG_RIGHT", stored.right);
    app->WriteProfileInt(section, "IDS_REG_TOP", stored.top);
    app->WriteProfileInt(section, "IDS_REG_BOTTOM", stored.bottom);
    // A mode of -1 makes sure that a later GetSizeMode shows what the restore chose, not what an
    // earlier test left.
    Frame().SetSizeMode(-1);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a CRect.
    EXPECT_TRUE(Frame().RestoreWindowPlacement());
    CRect rc;
    Frame().GetWindowRect(&rc);
    return rc;
}

TEST(PlacementRoundTripTest, HiddenOrOffScreenStoredPlacementStillShowsTheWindow) {
    // The rectangle is a regular 640x480, so only the hidden state and the position need
    // correcting.
    const CRect rc = RestoreStoredPlacement(SW_HIDE, CRect(5000, 3000, 5640, 3480));
    EXPECT_TRUE(Frame().IsWindowVisible());
    EXPECT_GE(rc.left, 0);
    EXPECT_GE(rc.top, 0);
    EXPECT_LE(rc.right, ::GetSystemMetrics(SM_CXSCREEN));
    EXPECT_LE(rc.bottom, ::GetSystemMetrics(SM_CYSCREEN));
    Frame().SendMessage(WM_COMMAND, ID_SCREEN_LARGE, 0);
}

TEST(PlacementRoundTripTest, TinyStoredPlacementComesBackAtTheSmallestSize) {
    const CRect rc = RestoreStoredPlacement(SW_SHOWNORMAL, CRect(40, 30, 40 + 330, 30 + 250));
    // The stored top-left corner stays and only the size grows: 330x250 at (40, 30) ends at right
    // 680 and bottom 510.
    EXPECT_EQ(rc, CRect(40, 30, 40 + 640, 30 + 480));
    EXPECT_EQ(Frame().GetSizeMode(), SIZE_SMALL);
    Frame().SendMessage(WM_COMMAND, ID_SCREEN_LARGE, 0);
}

TEST(SplitterTest, ColumnsTakeAQuarterAndThreeQuarters) {
    Frame().SendMessage(WM_COMMAND, ID_SCREEN_MEDIUM, 0);
    // Let the layout that follows the size command finish before the panes are measured.
    PumpWaiting();
    CRect panel, board, client;
    QdpApp()->GetStatsView()->GetWindowRect(&panel);
    QdpApp()->GetView()->GetWindowRect(&board);
    Frame().GetClientRect(&client);
    // The panes get the ideal quarter and three quarters less the splitter's frames and bar
    // (2 pixels of frame on each side of a pane, 3 of bar): 11 pixels in all.
    EXPECT_NEAR(panel.Width(), client.Width() / 4, 8);
    EXPECT_NEAR(board.Width(), client.Width() * 3 / 4, 12);
    // The split bar does not move under the mouse.
    CWnd* splitter = QdpApp()->GetView()->GetParent();
    CPoint bar(panel.right - client.left + 2, client.Height() / 2);
    // Press, move by 100 pixels and release make one whole drag, sent straight to the splitter,
    // which is the board view's parent.
    splitter->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(bar.x, bar.y));
    splitter->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(bar.x + 100, bar.y));
    splitter->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(bar.x + 100, bar.y));
    PumpWaiting();
    CRect after;
    QdpApp()->GetStatsView()->GetWindowRect(&after);
    EXPECT_EQ(after.Width(), panel.Width());
    Frame().SendMessage(WM_COMMAND, ID_SCREEN_LARGE, 0);
}

// --- dragging the border through the system's own sizing loop --------------------------------

// A drag fed to the loop from a timer, whose tick comes only once the input queue is empty: each
// tick moves the pointer one step, as a hand does, and after the last step the drag ends with
// the button's release or with Esc. Should the end not reach the loop, a release ends it later.
struct ScriptedDrag {
    CPoint grab;
    CSize step;
    int steps;
    bool escape;
    int ticks = 0;
    bool stuck = false;
};
ScriptedDrag* s_drag = nullptr;

void CALLBACK NextDragStep(HWND hwnd, UINT, UINT_PTR, DWORD) {
    ScriptedDrag& drag = *s_drag;
    const int tick = ++drag.ticks;
    if (tick <= drag.steps) {
        ::SetCursorPos(drag.grab.x + drag.step.cx * tick, drag.grab.y + drag.step.cy * tick);
    } else if (tick == drag.steps + 1 && drag.escape) {
        INPUT keys[2]{};
        keys[0].type = keys[1].type = INPUT_KEYBOARD;
        keys[0].ki.wVk = keys[1].ki.wVk = VK_ESCAPE;
        keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
        ::SendInput(2, keys, sizeof(INPUT));
    } else if (tick == drag.steps + 1 || tick == drag.steps + 100) {
        drag.stuck = tick != drag.steps + 1;
        ::PostMessage(hwnd, WM_LBUTTONUP, 0, 0);
    }
}

struct DragCase {
    const char* name;
    UINT sizeCommand;  // the size the window starts at, at (0, 0)
    CSize step;        // of the pointer on the right border, 10 times
    bool escape;
    CSize size;  // afterwards
    int mode;
};

void PrintTo(const DragCase& c, std::ostream* out) { *out << c.name; }

std::string Placed(const CRect& r) {
    return std::to_string(r.Width()) + "x" + std::to_string(r.Height()) + " at " +
           std::to_string(r.left) + "," + std::to_string(r.top);
}

class BorderDragTest : public testing::TestWithParam<DragCase> {};

TEST_P(BorderDragTest, TheWindowTakesTheSizeThePointerReached) {
    const DragCase& c = GetParam();
    Frame().SendMessage(WM_COMMAND, c.sizeCommand, 0);
    PumpWaiting();
    CRect start;
    Frame().GetWindowRect(&start);
    ScriptedDrag drag{CPoint(start.right - 2, start.top + start.Height() / 2), c.step, 10,
                      c.escape};
    s_drag = &drag;
    POINT pointer{};
    ::GetCursorPos(&pointer);
    ::SetCursorPos(drag.grab.x, drag.grab.y);
    PumpWaiting();
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 10, NextDragStep);
    ASSERT_NE(timer, 0u);
    Frame().SendMessage(WM_SYSCOMMAND, SC_SIZE | WMSZ_RIGHT, MAKELPARAM(drag.grab.x, drag.grab.y));
    ::KillTimer(nullptr, timer);
    s_drag = nullptr;
    ::SetCursorPos(pointer.x, pointer.y);
    EXPECT_FALSE(drag.stuck) << "the drag's end did not reach the sizing loop";
    CRect after;
    Frame().GetWindowRect(&after);
    EXPECT_EQ(Placed(after), Placed(CRect(start.TopLeft(), c.size)));
    EXPECT_EQ(Frame().GetSizeMode(), c.mode);
    Frame().SendMessage(WM_COMMAND, ID_SCREEN_LARGE, 0);
}

INSTANTIATE_TEST_SUITE_P(Drags, BorderDragTest,
                         testing::Values(DragCase{"SlowlyOut", ID_SCREEN_SMALL, CSize(10, 0), false,
                                                  CSize(800, 600), SIZE_MEDIUM},
                                         DragCase{"SlowlyIn", ID_SCREEN_MEDIUM, CSize(-10, 0),
                                                  false, CSize(640, 480), SIZE_SMALL},
                                         DragCase{"EscapeGivesBackTheSizeItBeganWith",
                                                  ID_SCREEN_MEDIUM, CSize(-10, 0), true,
                                                  CSize(800, 600), SIZE_MEDIUM}),
                         [](const testing::TestParamInfo<DragCase>& c) { return c.param.name; });

// Opens no splash itself. It checks the times and states that main recorded before the tests ran,
// so its place in the test order does not matter.
TEST(SplashTest, StartUpShowsTheFrameWhenTheSplashEndsByTime) {
    EXPECT_TRUE(StartUp().frameHiddenWhileSplash);
    // Its 3 s and the start-up around it (3.2 to 3.4 s here, under load too); a wait for the
    // window manager that a test display lacks would make it 5.2 s.
    EXPECT_GE(StartUp().splashMilliseconds, 2900u);
    EXPECT_LT(StartUp().splashMilliseconds, 4000u);
    EXPECT_TRUE(StartUp().frameShownAfterSplash);
}

// One input message and whether it must end the splash. The name labels failures and also becomes
// part of the test's name.
struct InputCase {
    const char* name;
    UINT message;
    bool closes;
};

// GoogleTest accepts only letters, digits and underscores in these names, and each must be unique
// within the suite.
std::string InputName(const ::testing::TestParamInfo<InputCase>& input) { return input.param.name; }

class SplashInputTest : public ::testing::TestWithParam<InputCase> {};

TEST_P(SplashInputTest, KeyAndButtonPressesCloseItAndAreConsumed) {
    const InputCase& c = GetParam();
    EnterGameOver();  // a board click now would ask to start a new game
    // Taken before the input and compared afterwards, to show whether a press also got through to
    // the game.
    const int position = Game().GetMoveList()->GetPosition();
    // Hide the frame first, so that its being visible later can only come from the end of the
    // splash.
    Frame().ShowWindow(SW_HIDE);
    SplashTestAccess::Rearm();
    CSplashWindow::Show(&Frame());
    ASSERT_TRUE(CSplashWindow::IsOpen());

    // If a click does get through, the responder answers the question with No, so the test fails
    // on Seen() and does not hang in a modal box.
    ModalResponder responder;
    responder.Answer(IDNO);
    CWnd* target = QdpApp()->GetView();
    // Key presses carry Page Up, and non-client messages carry a hit-test code, as Windows would
    // send them; the other messages get 0.
    const WPARAM wParam = c.message == WM_KEYDOWN || c.message == WM_SYSKEYDOWN ? VK_PRIOR
                          : c.message >= WM_NCMOUSEMOVE && c.message <= WM_NCMBUTTONDBLCLK
                              ? HTCLIENT
                              : 0;
    // Posted, not sent: a sent message goes straight to the window procedure and bypasses the
    // message loop, where a filter can catch it. The target is the board view, so the splash has
    // to react to input meant for another window.
    target->PostMessage(c.message, wParam, MAKELPARAM(20, 20));
    PumpWaiting();
    EXPECT_EQ(CSplashWindow::IsOpen(), !c.closes) << c.name;
    if (c.closes) {
        EXPECT_TRUE(Frame().IsWindowVisible()) << c.name;
        EXPECT_TRUE(responder.Seen().empty()) << c.name << " reached the board";
        EXPECT_EQ(Game().GetMoveList()->GetPosition(), position) << c.name << " reached the game";
    }
    // The inputs that must not close the splash leave it open; a key press handed directly to the
    // filter ends it before the next case.
    if (CSplashWindow::IsOpen()) {
        MSG close{};
        close.message = WM_KEYDOWN;
        CSplashWindow::FilterAppMessage(&close);
    }
    Frame().ShowWindow(SW_SHOW);
}

// Presses close the splash, while releases, moves and characters do not, so the tail of an input
// begun before it opened leaves it up.
INSTANTIATE_TEST_SUITE_P(Inputs, SplashInputTest,
                         ::testing::Values(InputCase{"WM_KEYDOWN", WM_KEYDOWN, true},
                                           InputCase{"WM_SYSKEYDOWN", WM_SYSKEYDOWN, true},
                                           InputCase{"WM_LBUTTONDOWN", WM_LBUTTONDOWN, true},
                                           InputCase{"WM_RBUTTONDOWN", WM_RBUTTONDOWN, true},
                                           InputCase{"WM_MBUTTONDOWN", WM_MBUTTONDOWN, true},
                                           InputCase{"WM_NCLBUTTONDOWN", WM_NCLBUTTONDOWN, true},
                                           InputCase{"WM_NCRBUTTONDOWN", WM_NCRBUTTONDOWN, true},
                                           InputCase{"WM_NCMBUTTONDOWN", WM_NCMBUTTONDOWN, true},
                                           InputCase{"WM_LBUTTONUP", WM_LBUTTONUP, false},
                                           InputCase{"WM_MOUSEMOVE", WM_MOUSEMOVE, false},
                                           InputCase{"WM_CHAR", WM_CHAR, false},
                                           InputCase{"WM_KEYUP", WM_KEYUP, false}),
                         InputName);

TEST(SplashTest, SecondShowWhileOpenDoesNothing) {
    SplashTestAccess::Rearm();
    CSplashWindow::Show(&Frame());
    ASSERT_TRUE(CSplashWindow::IsOpen());
    CSplashWindow::Show(&Frame());  // must not make a second window
    MSG press{};
    press.message = WM_LBUTTONDOWN;
    // One press must be enough to close everything that the two Show calls opened. The filter
    // returns TRUE for a message it consumes; with no splash open, the same press must pass
    // through.
    EXPECT_TRUE(CSplashWindow::FilterAppMessage(&press));
    EXPECT_FALSE(CSplashWindow::IsOpen());
    EXPECT_FALSE(CSplashWindow::FilterAppMessage(&press));
}

}  // namespace
