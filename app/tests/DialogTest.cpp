// The About box, the New Game dialog's two-computers rule and the Game Settings dialog.
#include <gtest/gtest.h>

#include "app/AboutDlg.h"
#include "app/DialogIds.h"
#include "platform/tests/support/ModalResponder.h"
#include "app/tests/ShellFixture.h"
#include "res/resource.h"

namespace {

// Gives CB_ERR, which is -1, when nothing is selected, so an empty combo box fails a comparison
// with any index.
int ComboSelection(HWND dialog, int id) {
    return static_cast<int>(::SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0));
}

// CB_SETCURSEL changes the selection without notifying the dialog. The CBN_SELCHANGE a user's
// choice would cause is sent by hand, or the two-computers rule would not run.
void ChooseInCombo(HWND dialog, int id, int index) {
    ::SendDlgItemMessageA(dialog, id, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

bool LevelsEnabled(HWND dialog) {
    bool all = true;
    bool none = true;
    // Relies on the four level buttons having consecutive ids.
    for (int id = IDC_NEWGAME_LEVEL1; id <= IDC_NEWGAME_LEVEL4; ++id) {
        const bool enabled = ::IsWindowEnabled(::GetDlgItem(dialog, id)) != FALSE;
        all = all && enabled;
        none = none && !enabled;
    }
    EXPECT_TRUE(all || none) << "the level buttons are enabled together";
    // A mixed state fails the check above and is returned as false.
    return all;
}

TEST(AboutBoxTest, ShowsTheVersionFromTheVersionBlock) {
    ModalResponder responder;
    responder.Answer(IDOK);
    Frame().SendMessage(WM_COMMAND, ID_APP_ABOUT, 0);
    // Fatal, because the lines below read the first entry.
    ASSERT_EQ(responder.Seen().size(), 1u);
    EXPECT_EQ(responder.Seen()[0].caption, "About Mindcrafters Quadrop");
    EXPECT_NE(responder.Seen()[0].text.find("Mindcrafters Quadrop v1.0 (1.0.0.6)"),
              std::string::npos)
        << responder.Seen()[0].text;
    EXPECT_FALSE(QdpApp()->m_bModalUI);
}

TEST(AboutBoxTest, ModuleWithoutVersionReadsNotFound) {
    EXPECT_EQ(std::string(ReadModuleVersionText("no-such-module.dll")), "not found");
    EXPECT_EQ(ProductText("Mindcrafters Quadrop v1.0 (%s)\nline two", "not found"),
              "Mindcrafters Quadrop v1.0 (not found)\nline two");
    // Only the %s is replaced. The text is not treated as a printf format, where "% s" and "%d"
    // would ask for arguments of their own.
    EXPECT_EQ(ProductText("100% sure (%s) %d", "1.0.0.6"), "100% sure (1.0.0.6) %d");
}

struct StartCase {
    const char* name;
    int black, white, level;  // stored
    // The shown values are positions in the dialog, 0 for Human and 1 for Computer in the combo
    // boxes and 0 to 3 for the level, not player type constants.
    int shownBlack, shownWhite, checkedLevel;
};

std::string StartName(const ::testing::TestParamInfo<StartCase>& start) { return start.param.name; }

class NewGameOpenTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(NewGameOpenTest, AlwaysShowsASelectionAndNeverTwoComputers) {
    const StartCase& c = GetParam();
    EnterNoGame();
    Game().SetPlayerType(0, c.black);
    Game().SetPlayerType(1, c.white);
    Game().SetLevel(c.level);
    // Starts at -1, so a dialog with no level checked fails instead of passing as level 0.
    int black = -1, white = -1, checked = -1;
    ModalResponder responder;
    // Runs while NewGame() is still inside the modal dialog; the values are kept in the locals
    // because the controls are gone once it returns.
    responder.Answer([&](HWND dialog) {
        black = ComboSelection(dialog, IDC_NEWGAME_BLACK);
        white = ComboSelection(dialog, IDC_NEWGAME_WHITE);
        for (int k = 0; k < 4; ++k) {
            if (::IsDlgButtonChecked(dialog, IDC_NEWGAME_LEVEL1 + k)) checked = k;
        }
        return IDCANCEL;
    });
    Doc().NewGame();
    EXPECT_EQ(black, c.shownBlack) << c.name;
    EXPECT_EQ(white, c.shownWhite) << c.name;
    EXPECT_EQ(checked, c.checkedLevel) << c.name;
    // Cancel changed nothing.
    EXPECT_EQ(Game().GetPlayerType(0), c.black) << c.name;
    EXPECT_EQ(Game().GetLevel(), c.level) << c.name;
    // EnterNoGame() leaves the game over, and Cancel must not start one.
    EXPECT_TRUE(Game().m_bGameOver);
}

// Two stored computers open as Human against Computer, so Black is the side that gives way. Levels
// 7 and -1 both fall back to button 1, while a valid 3 is kept. Player types 9 and 0 are both
// shown as Human.
INSTANTIATE_TEST_SUITE_P(
    Stored, NewGameOpenTest,
    ::testing::Values(StartCase{"human_computer", PLAYER_HUMAN, PLAYER_COMPUTER, 2, 0, 1, 2},
                      StartCase{"two_computers", PLAYER_COMPUTER, PLAYER_COMPUTER, 3, 0, 1, 3},
                      StartCase{"level_out_of_range", PLAYER_HUMAN, PLAYER_COMPUTER, 7, 0, 1, 1},
                      StartCase{"negative_level", PLAYER_HUMAN, PLAYER_COMPUTER, -1, 0, 1, 1},
                      StartCase{"unknown_player_types", 9, 0, 0, 0, 0, 0}),
    StartName);

TEST(NewGameDialogTest, ChoosingTheSecondComputerTurnsTheOtherSideHuman) {
    EnterNoGame();
    Game().SetPlayerType(0, PLAYER_HUMAN);
    Game().SetPlayerType(1, PLAYER_COMPUTER);
    ModalResponder responder;
    // The selections go from Human and Computer to Computer and Human, back again, then to two
    // humans. The levels are enabled at the start because White is a computer, and greyed once
    // neither side is.
    responder.Answer([](HWND dialog) {
        EXPECT_TRUE(LevelsEnabled(dialog));
        ChooseInCombo(dialog, IDC_NEWGAME_BLACK, 1);  // Black: Computer
        EXPECT_EQ(ComboSelection(dialog, IDC_NEWGAME_WHITE), 0) << "White back to Human";
        ChooseInCombo(dialog, IDC_NEWGAME_WHITE, 1);  // White: Computer
        EXPECT_EQ(ComboSelection(dialog, IDC_NEWGAME_BLACK), 0) << "Black back to Human";
        ChooseInCombo(dialog, IDC_NEWGAME_WHITE, 0);  // both Human
        EXPECT_FALSE(LevelsEnabled(dialog));
        ::CheckRadioButton(dialog, IDC_NEWGAME_LEVEL1, IDC_NEWGAME_LEVEL4, IDC_NEWGAME_LEVEL3);
        return IDOK;
    });
    Doc().NewGame();
    // The first turn arrives through the message loop after NewGame() has returned, so messages
    // are pumped until the human may move, for up to three seconds.
    PumpUntil(HumanMayMove, 3000);  // the new game's first turn
    EXPECT_EQ(Game().GetPlayerType(0), PLAYER_HUMAN);
    EXPECT_EQ(Game().GetPlayerType(1), PLAYER_HUMAN);
    // LEVEL3 is the third button, and levels count from 0.
    EXPECT_EQ(Game().GetLevel(), 2) << "the checked level is stored although greyed";
    EXPECT_FALSE(Game().m_bGameOver) << "OK starts the game";
}

TEST(GameSettingsDialogTest, OpensOnTheCurrentModeAndStoresOnlyOnOk) {
    // A known mode that differs from both buttons checked below, so a stored change is visible in
    // either case.
    Game().SetMoveNumberMode(MOVENUM_ALL);
    int checked = -1;
    ModalResponder responder;
    // Answers are used in the order they were queued: this one for the first dialog, the next for
    // the second.
    responder.Answer([&](HWND dialog) {
        for (int k = 0; k < 3; ++k) {
            // The button's distance from IDC_MOVENUM_NONE is compared with the mode itself below,
            // so the ids have to keep the order of the modes.
            if (::IsDlgButtonChecked(dialog, IDC_MOVENUM_NONE + k)) checked = k;
        }
        ::CheckRadioButton(dialog, IDC_MOVENUM_NONE, IDC_MOVENUM_LAST, IDC_MOVENUM_NONE);
        return IDCANCEL;
    });
    responder.Answer([](HWND dialog) {
        ::CheckRadioButton(dialog, IDC_MOVENUM_NONE, IDC_MOVENUM_LAST, IDC_MOVENUM_LAST);
        return IDOK;
    });
    Frame().SendMessage(WM_COMMAND, ID_GAME_SETTINGS, 0);
    EXPECT_EQ(checked, MOVENUM_ALL);
    EXPECT_EQ(Game().GetMoveNumberMode(), MOVENUM_ALL) << "Cancel keeps the mode";
    Frame().SendMessage(WM_COMMAND, ID_GAME_SETTINGS, 0);
    EXPECT_EQ(Game().GetMoveNumberMode(), MOVENUM_LAST);
    EXPECT_FALSE(QdpApp()->m_bModalUI);
}

}  // namespace
