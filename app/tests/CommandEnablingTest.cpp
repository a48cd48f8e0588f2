// Which commands are available in each state of the game, read from the menu the way the
// frame shows it and tried through the accelerator table.
#include <gtest/gtest.h>

#include "platform/tests/support/ModalResponder.h"
#include "app/tests/MenuState.h"
#include "app/tests/ShellFixture.h"
#include "game/GameFlags.h"
#include "net/NSession.h"
#include "res/resource.h"

namespace {

enum Expect : char { ON = '+', OFF = '-' };

struct CommandRow {
    const char* name;
    UINT id;
    // kTable's initialisers fill these four columns by position, so a new state's column goes in
    // here and in the same place in each row.
    Expect noGame, humanToMove, computerToMove, gameOver;
};

// Order matters for one row: the Save key test reads kTable[2], so Save has to stay third.
const CommandRow kTable[] = {
    {"New", ID_FILE_NEW, ON, ON, ON, ON},
    {"Load", ID_FILE_OPEN, ON, ON, OFF, ON},
    {"Save", ID_FILE_SAVE, OFF, ON, OFF, ON},
    {"Save As", ID_FILE_SAVE_AS, OFF, ON, OFF, ON},
    {"Go to Start", ID_GO_TO_START, OFF, ON, OFF, ON},
    {"Take Back", ID_TAKE_BACK, OFF, ON, OFF, ON},
    {"Replay", ID_REPLAY, OFF, OFF, OFF, OFF},
    {"Go to End", ID_GO_TO_END, OFF, OFF, OFF, OFF},
    {"Hint", ID_HINT, OFF, ON, OFF, OFF},
    {"Move Now", ID_MOVE_NOW, OFF, OFF, OFF, OFF},
    {"Game Settings", ID_GAME_SETTINGS, ON, ON, ON, ON},
    {"Sound Settings", ID_SOUND_SETTINGS, ON, ON, ON, ON},
    {"Connect", ID_CONNECT, ON, ON, ON, ON},
    // Network play needs a network game.
    {"New Network Game", ID_NEW_NETWORK_GAME, OFF, OFF, OFF, OFF},
    {"Disconnect", ID_DISCONNECT, OFF, OFF, OFF, OFF},
    {"Message Window", ID_MESSAGE_WINDOW, OFF, OFF, OFF, OFF},
};

struct State {
    const char* name;
    void (*enter)();
    // A pointer to member picks the table column for this state: for "game over", row.*column
    // reads row.gameOver, which is OFF in the Hint row.
    Expect CommandRow::*column;
};

const State kStates[] = {
    {"no game", EnterNoGame, &CommandRow::noGame},
    {"human to move", EnterHumanToMove, &CommandRow::humanToMove},
    {"computer to move", EnterComputerToMove, &CommandRow::computerToMove},
    {"game over", EnterGameOver, &CommandRow::gameOver},
};

class CommandEnablingTest : public ::testing::TestWithParam<State> {};

// Runs once for each entry of kStates. The check is an EXPECT, so one wrong command does not hide
// the rows after it, and the message names both command and state.
TEST_P(CommandEnablingTest, MenuShowsTheTable) {
    const State& state = GetParam();
    state.enter();
    for (const CommandRow& row : kTable) {
        EXPECT_EQ(MenuItemEnabled(row.id), row.*state.column == ON)
            << row.name << " in " << state.name;
    }
}

// Test names may not contain spaces, so "computer to move" becomes "computer_to_move".
std::string StateName(const ::testing::TestParamInfo<State>& state) {
    std::string name = state.param.name;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(States, CommandEnablingTest, ::testing::ValuesIn(kStates), StateName);

// Presses a key combination on the board view as the user would, through the accelerators.
void PressKey(UINT vk, bool control) {
    CQdpView* view = QdpApp()->GetView();
    view->SetFocus();
    if (control) {
        // Accelerators with Ctrl look at the thread's key state, which a posted WM_KEYDOWN does
        // not change. The current table is read first so that the other keys keep their state.
        BYTE keys[256] = {};
        ::GetKeyboardState(keys);
        // The high bit of an entry marks the key as down.
        keys[VK_CONTROL] = 0x80;
        ::SetKeyboardState(keys);
    }
    // Posted, not sent: accelerators are translated in the message loop, and a sent message would
    // go straight to the window procedure. The pump has to run before Ctrl is released below.
    view->PostMessage(WM_KEYDOWN, vk, 1);
    PumpWaiting();
    if (control) {
        BYTE keys[256] = {};
        ::GetKeyboardState(keys);
        // Without the release, Ctrl would still count as held in the key presses and tests that
        // follow.
        keys[VK_CONTROL] = 0;
        ::SetKeyboardState(keys);
    }
}

// The position runs 2, 1, 2, 0, 2. Replay and Go to End are OFF in the table because
// EnterHumanToMove stands at the end of the move list; here each follows a step back, which gives
// it something to do.
TEST(AcceleratorTest, TakeBackAndReplayKeysFollowTheTable) {
    EnterHumanToMove();
    ASSERT_EQ(Game().GetMoveList()->GetPosition(), 2);
    PressKey(VK_PRIOR, false);  // Take Back
    EXPECT_EQ(Game().GetMoveList()->GetPosition(), 1);
    PressKey(VK_NEXT, false);  // Replay
    EXPECT_EQ(Game().GetMoveList()->GetPosition(), 2);
    PressKey(VK_HOME, false);  // Go to Start
    EXPECT_EQ(Game().GetMoveList()->GetPosition(), 0);
    PressKey(VK_END, false);  // Go to End
    EXPECT_EQ(Game().GetMoveList()->GetPosition(), 2);

    EnterComputerToMove();
    PressKey(VK_PRIOR, false);
    EXPECT_EQ(Game().GetMoveList()->GetPosition(), 2) << "Take Back while the computer is to move";
}

TEST(AcceleratorTest, SaveKeyOpensTheDialogOnlyWhenSaveIsAllowed) {
    for (const State& state : kStates) {
        state.enter();
        // A new responder for each state, so Seen() counts just the dialogs of that state.
        ModalResponder responder;
        responder.Answer(IDCANCEL);
        PressKey('S', true);  // an allowed Save's dialog is modal: answered before this returns
        // With the human to move the Save row is ON and one dialog is expected; with the computer
        // to move it is OFF and the key must open none.
        const bool expected = (kTable[2].*state.column) == ON;
        EXPECT_EQ(responder.Seen().size(), expected ? 1u : 0u) << state.name;
    }
}

TEST(AcceleratorTest, MoveNowIsOnlyAvailableWhileTheSearchYields) {
    EnterComputerToMove();
    // The flag is raised by hand in place of a running search, so the command can be tried without
    // timing.
    QdpApp()->m_bSearching = TRUE;
    EXPECT_TRUE(MenuItemEnabled(ID_MOVE_NOW));
    PressKey('M', true);
    EXPECT_TRUE(QdpApp()->m_bMoveNow);
    // Both flags belong to the application object and outlive this test, so they are lowered here;
    // the last check then shows the command going away with the search.
    QdpApp()->m_bSearching = FALSE;
    QdpApp()->m_bMoveNow = FALSE;
    EXPECT_FALSE(MenuItemEnabled(ID_MOVE_NOW));
}

TEST(ConnectTest, IsUnavailableWhileTheComputerSearchesATurnIsPendingOrTheHostWaits) {
    EnterHumanToMove();
    // Must hold before the list below is built, since its last entry takes an address inside the
    // session.
    ASSERT_NE(Doc().m_pSession, nullptr);
    const struct {
        const char* name;
        BOOL* flag;
    } busy[] = {{"searching", &QdpApp()->m_bSearching},
                {"turn pending", &game_flags::s_bTurnPending},
                {"waiting for the opponent", &Doc().m_pSession->m_bWaiting}};
    // One flag is raised at a time, which shows that each alone blocks Connect and that lowering
    // it is enough to bring the command back.
    for (const auto& state : busy) {
        *state.flag = TRUE;
        EXPECT_FALSE(MenuItemEnabled(ID_CONNECT)) << state.name;
        *state.flag = FALSE;
        EXPECT_TRUE(MenuItemEnabled(ID_CONNECT)) << state.name;
    }
}

TEST(ScreenSizeTest, ItemsFollowTheSizeModeAndTheScreen) {
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    const struct {
        UINT id;
        int mode;
        int width;
        int height;
    } sizes[] = {{ID_SCREEN_SMALL, SIZE_SMALL, 640, 480},
                 {ID_SCREEN_MEDIUM, SIZE_MEDIUM, 800, 600},
                 {ID_SCREEN_LARGE, SIZE_LARGE, 1024, 768}};
    for (const auto& size : sizes) {
        bool checked = false;
        // On a screen 800 wide, Small and Medium must be enabled and Large greyed; the loop then
        // skips Large, as choosing it would prove nothing.
        EXPECT_EQ(MenuItemEnabled(size.id, &checked), screenWidth >= size.width);
        if (screenWidth < size.width) continue;
        Frame().SendMessage(WM_COMMAND, size.id, 0);
        CRect rc;
        Frame().GetWindowRect(&rc);
        // GetWindowRect measures the whole window with its borders and caption, so 640 by 480 is
        // the outer size, not the board's.
        EXPECT_EQ(rc.Width(), size.width);
        EXPECT_EQ(rc.Height(), size.height);
        EXPECT_EQ(Frame().GetSizeMode(), size.mode);
        // Asked again because the check mark read before the command tells nothing about the new
        // mode.
        MenuItemEnabled(size.id, &checked);
        EXPECT_TRUE(checked);
    }
}

}  // namespace
