// The dialogs of network play and the Network menu in the real application: the rules
// editor's overline rule, Session Lost's level, Game Details' creator text, New Network Game's
// colours and message, Disconnect, and when each network command is available.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/tests/MenuState.h"
#include "app/tests/NetGameFixture.h"
#include "net/NetDialogIds.h"
#include "net/NetGameDialogs.h"
#include "platform/tests/support/ModalResponder.h"
#include "res/resource.h"

namespace {

// A box in the indeterminate state counts as unchecked, and so does an id the dialog does not
// have.
bool Checked(HWND dialog, int id) { return ::IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
// An id missing from the dialog gives a null window, which reads as disabled. A greyed box and an
// absent one therefore look the same here.
bool Enabled(HWND dialog, int id) { return ::IsWindowEnabled(::GetDlgItem(dialog, id)) != FALSE; }
// The message is sent, not posted, so the box has toggled and the dialog's own click handler has
// run by the time this returns. Callers rely on that when they read other boxes straight
// afterwards.
void Click(HWND dialog, int id) { ::SendMessage(::GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

// The zeroed buffer makes a missing or empty control come back as "". Text beyond 127 characters
// is cut.
std::string ItemText(HWND dialog, int id) {
    char text[128] = {};
    ::GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

// --- the rules editor ----------------------------------------------------------------------

struct RulesCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // The bits as the cases here use them: 1 allows the overline, 2 is the 33 box, 4 the 44 box
    // and 8 "overline wins". So 9 is an overline that is allowed and wins.
    WORD red, yellow;         // the words it opens with
    // Each click toggles, so naming the same box twice unchecks and then rechecks it.
    std::vector<int> clicks;  // boxes clicked, in order
    // "Overline wins" of each side afterwards: checked, enabled.
    bool redWins, redWinsOpen, yellowWins, yellowWinsOpen;
    WORD okRed, okYellow;  // the words OK gives back
};

// googletest finds this by argument type and prints the name in a failure. Without it the report
// would show the struct's raw bytes.
void PrintTo(const RulesCase& c, std::ostream* out) { *out << c.name; }

class RulesEditor : public testing::TestWithParam<RulesCase> {};

// The boxes exist only while DoModal runs, so their state is copied into locals inside the answer
// and compared after the dialog has closed. The clicks come first because the table describes the
// boxes after them.
TEST_P(RulesEditor, KeepsOverlineWinsToSidesThatAllowTheOverline) {
    const RulesCase& c = GetParam();
    CRulesDlg dlg;
    dlg.m_wRedRuleFlags = c.red;
    dlg.m_wYellowRuleFlags = c.yellow;
    ModalResponder responder;
    bool redWins = false, redWinsOpen = false, yellowWins = false, yellowWinsOpen = false;
    responder.Answer([&](HWND d) {
        for (int id : c.clicks) Click(d, id);
        redWins = Checked(d, IDC_RULE_RED_OVERLINE_WINS);
        redWinsOpen = Enabled(d, IDC_RULE_RED_OVERLINE_WINS);
        yellowWins = Checked(d, IDC_RULE_YELLOW_OVERLINE_WINS);
        yellowWinsOpen = Enabled(d, IDC_RULE_YELLOW_OVERLINE_WINS);
        return IDOK;
    });
    // OK must be the result before the two words are compared, since they are the values the
    // dialog writes back on OK into the same members it opened with.
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(redWins, c.redWins);
    EXPECT_EQ(redWinsOpen, c.redWinsOpen);
    EXPECT_EQ(yellowWins, c.yellowWins);
    EXPECT_EQ(yellowWinsOpen, c.yellowWinsOpen);
    EXPECT_EQ(dlg.m_wRedRuleFlags, c.okRed);
    EXPECT_EQ(dlg.m_wYellowRuleFlags, c.okYellow);
}

// Bit 8 cannot outlive bit 1. Opening with 8 alone gives back 0, and unchecking the overline turns
// 9 into 0. Checking it again gives 1, not 9, because "overline wins" is opened again but not
// restored. The last case covers the other bits: 7 less the 33 box is 5, and 6 less both 44 and 33
// is 0.
INSTANTIATE_TEST_SUITE_P(
    Words, RulesEditor,
    testing::Values(
        RulesCase{"OverlineAllowedLeavesWinsOpen", 9, 1, {}, true, true, false, true, 9, 1},
        RulesCase{"WinsWithoutOverlineOpensUncheckedAndGreyed",
                  8,
                  8,
                  {},
                  false,
                  false,
                  false,
                  false,
                  0,
                  0},
        RulesCase{"UncheckingRedOverlineUnchecksAndGreysItsWins",
                  9,
                  9,
                  {IDC_RULE_RED_OVERLINE},
                  false,
                  false,
                  true,
                  true,
                  0,
                  9},
        RulesCase{"CheckingRedOverlineAgainOpensWinsUnchecked",
                  9,
                  9,
                  {IDC_RULE_RED_OVERLINE, IDC_RULE_RED_OVERLINE},
                  false,
                  true,
                  true,
                  true,
                  1,
                  9},
        RulesCase{"UncheckingYellowOverlineUnchecksAndGreysItsWins",
                  9,
                  9,
                  {IDC_RULE_YELLOW_OVERLINE},
                  true,
                  true,
                  false,
                  false,
                  9,
                  0},
        RulesCase{"EveryOtherBoxGivesBackItsBit",
                  7,
                  6,
                  {IDC_RULE_RED_33, IDC_RULE_YELLOW_44, IDC_RULE_YELLOW_33},
                  false,
                  true,
                  false,
                  false,
                  5,
                  0}),
    [](const testing::TestParamInfo<RulesCase>& c) { return c.param.name; });

// Two flags are flipped and the third is left alone. The opening checks prove that the members
// reach the boxes, the final ones that the boxes reach the members, including a TRUE nobody
// touched.
TEST(RulesEditorFlags, TheThreeBoxesGiveBackTheFlags) {
    CRulesDlg dlg;
    dlg.m_bHundredStonesRule = FALSE;
    dlg.m_bTengenRule = TRUE;
    dlg.m_bCancelIllegal = TRUE;
    ModalResponder responder;
    responder.Answer([](HWND d) {
        EXPECT_FALSE(Checked(d, IDC_RULE_HUNDRED_STONES));
        EXPECT_TRUE(Checked(d, IDC_RULE_TENGEN));
        EXPECT_TRUE(Checked(d, IDC_RULE_CANCEL_ILLEGAL));
        Click(d, IDC_RULE_HUNDRED_STONES);
        Click(d, IDC_RULE_TENGEN);
        return IDOK;
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(dlg.m_bHundredStonesRule);
    EXPECT_FALSE(dlg.m_bTengenRule);
    EXPECT_TRUE(dlg.m_bCancelIllegal);
}

// --- Session Lost ---------------------------------------------------------------------------

struct LostCase {
    const char* name;
    // Counted from 0, while the radio ids count from 1: level 0 opens on IDC_LOST_LEVEL1 and level
    // 3 on IDC_LOST_LEVEL4.
    int level;   // before
    int click;   // a radio clicked, or 0
    int button;  // how the dialog ends
    // The radio for the level before the dialog, read ahead of the case's own click.
    int checkedAtOpen;
    int levelAfter;
};

void PrintTo(const LostCase& c, std::ostream* out) { *out << c.name; }

class SessionLost : public testing::TestWithParam<LostCase> {
protected:
    // The game object is shared by every test in the program, so the level a case left behind is
    // put back to a fixed value for whatever runs next.
    void TearDown() override { Game().SetLevel(1); }
};

// The answer must be queued before ShowSessionLostDialog, which does not return until the dialog
// is closed. Inside it the order matters: the checked radio is read first, then the case's click
// may move it.
TEST_P(SessionLost, OpensOnTheLevelAndOnlyOkChangesIt) {
    const LostCase& c = GetParam();
    Game().SetLevel(c.level);
    ModalResponder responder;
    // Stays 0, which matches no expected radio, if the dialog opens with none checked.
    int checked = 0;
    bool modal = false;
    responder.Answer([&](HWND d) {
        // Walks the radios by counting up, so the four level ids must stay consecutive in the
        // resource header.
        for (int id = IDC_LOST_LEVEL1; id <= IDC_LOST_LEVEL4; ++id)
            if (Checked(d, id)) checked = id;
        // Sampled while the dialog is up and checked after it closes, together with the flag's
        // value by then: it has to be set for the dialog's lifetime and cleared again at its end.
        modal = QdpApp()->m_bModalUI != FALSE;
        if (c.click != 0) Click(d, c.click);
        return c.button;
    });
    ShowSessionLostDialog();
    ASSERT_EQ(responder.Seen().size(), 1u);
    EXPECT_EQ(responder.Seen()[0].caption, "Session Lost");
    EXPECT_EQ(responder.Seen()[0].text, "The computer will resume play.");
    EXPECT_EQ(checked, c.checkedAtOpen);
    EXPECT_EQ(Game().GetLevel(), c.levelAfter);
    EXPECT_TRUE(modal);
    EXPECT_FALSE(QdpApp()->m_bModalUI);
}

// Each case that clicks picks a radio other than the opening one, so a wrong result shows. With
// level 1 and radio 4 clicked, Escape must leave 1, where OK would have given 3.
INSTANTIATE_TEST_SUITE_P(Levels, SessionLost,
                         testing::Values(LostCase{"Level1", 0, 0, IDOK, IDC_LOST_LEVEL1, 0},
                                         LostCase{"Level4", 3, 0, IDOK, IDC_LOST_LEVEL4, 3},
                                         LostCase{"OkWithRadio3SetsLevel2", 0, IDC_LOST_LEVEL3,
                                                  IDOK, IDC_LOST_LEVEL1, 2},
                                         LostCase{"EscapeLeavesTheLevel", 1, IDC_LOST_LEVEL4,
                                                  IDCANCEL, IDC_LOST_LEVEL2, 1}),
                         [](const testing::TestParamInfo<LostCase>& c) { return c.param.name; });

// --- Game Details ---------------------------------------------------------------------------

// The checked boxes of a shown dialog, and whether every box is read-only.
struct DetailsSeen {
    std::string creator;
    std::set<int> checked;
    // Starts true and is and-ed with each control, so a single enabled one turns it false for
    // good.
    bool allDisabled = true;
};

// Must be called from inside a responder's answer, while the dialog's controls still exist.
DetailsSeen ReadDetails(HWND d) {
    DetailsSeen seen;
    seen.creator = ItemText(d, IDC_DETAILS_CREATOR);
    for (int id : {IDC_RULE_RED_33, IDC_RULE_RED_44, IDC_RULE_RED_OVERLINE,
                   IDC_RULE_RED_OVERLINE_WINS, IDC_RULE_YELLOW_33, IDC_RULE_YELLOW_44,
                   IDC_RULE_YELLOW_OVERLINE, IDC_RULE_YELLOW_OVERLINE_WINS, IDC_RULE_HUNDRED_STONES,
                   IDC_RULE_TENGEN, IDC_RULE_CANCEL_ILLEGAL}) {
        if (Checked(d, id)) seen.checked.insert(id);
        seen.allDisabled = seen.allDisabled && !Enabled(d, id);
    }
    // The creator field has to be read-only too, in the sense of disabled, not just the boxes.
    seen.allDisabled = seen.allDisabled && !Enabled(d, IDC_DETAILS_CREATOR);
    return seen;
}

// The red word 2 | 8 has "overline wins" without the overline itself, a pair the rules editor
// would drop. This dialog is expected to show the words bit for bit, so both boxes appear checked.
// The tengen flag is not set here, and its box must stay unchecked.
TEST(GameDetails, ShowTheCreatorsColourAndEveryRuleReadOnly) {
    CGameDetailsDlg dlg;
    dlg.m_strCreator = "White";
    dlg.m_wRedRuleFlags = 2 | 8;
    dlg.m_wYellowRuleFlags = 1 | 4;
    dlg.m_bHundredStonesRule = TRUE;
    dlg.m_bCancelIllegal = TRUE;
    DetailsSeen seen;
    ModalResponder responder;
    responder.Answer([&](HWND d) {
        seen = ReadDetails(d);
        return IDOK;
    });
    dlg.DoModal();
    ASSERT_EQ(responder.Seen().size(), 1u);
    EXPECT_EQ(responder.Seen()[0].caption, "Game Details");
    EXPECT_EQ(seen.creator, "White");
    EXPECT_EQ(seen.checked, (std::set<int>{IDC_RULE_RED_33, IDC_RULE_RED_OVERLINE_WINS,
                                           IDC_RULE_YELLOW_OVERLINE, IDC_RULE_YELLOW_44,
                                           IDC_RULE_HUNDRED_STONES, IDC_RULE_CANCEL_ILLEGAL}));
    EXPECT_TRUE(seen.allDisabled);
}

// --- New Network Game -----------------------------------------------------------------------

// The network game with its opponent there: the host plays Black, the rules are known.
class HostedGame : public NetGameTest {
protected:
    // Runs in a fixed order: the peer joins, the rules are set, a move is made, and only then are
    // the peer's records forgotten. What a test finds afterwards was therefore sent by its own
    // actions. If the move fails, the assertion ends the set-up and googletest skips the test
    // body.
    void SetUp() override {
        NetGameTest::SetUp();
        JoinPeer();
        // The values differ between the sides and among the three flags, so that a swapped or
        // dropped field in a message would be noticed.
        Game().SetRuleFlags(SIDE_BLACK, 9);
        Game().SetRuleFlags(SIDE_WHITE, 3);
        Game().SetHundredStonesRule(FALSE);
        Game().SetTengenRule(TRUE);
        Game().SetCancelIllegal(FALSE);
        ASSERT_TRUE(PlayColumn(3));  // one move, so that a new game shows
        ForgetArrived();
    }

    // The NETMSG_NEWGAME records that reached the peer.
    std::vector<NetNewGameMsg> NewGamesArrived() {
        // Records of another length are skipped before the type is looked at, and the rest are
        // copied into a real struct because the received bytes have no guaranteed alignment. A
        // new-game record of the wrong size thus shows up as a missing one.
        std::vector<NetNewGameMsg> games;
        for (const auto& bytes : Arrived()) {
            NetNewGameMsg m;
            if (bytes.size() != sizeof m) continue;
            std::memcpy(&m, bytes.data(), sizeof m);
            if (m.dwType == NETMSG_NEWGAME) games.push_back(m);
        }
        return games;
    }
};

struct ColourCase {
    const char* name;
    // Is handed the combo box, not the dialog. An empty function keeps the selection the dialog
    // opened with.
    std::function<void(HWND)> choose;
    int black, white;  // the player types afterwards
    // The colour field expected in the message: 0 when this copy's human has Black, 1 when he has
    // White.
    std::uint32_t colour;
};

void PrintTo(const ColourCase& c, std::ostream* out) { *out << c.name; }

class NewNetworkGame : public HostedGame, public testing::WithParamInterface<ColourCase> {};

TEST_P(NewNetworkGame, SetsThePlayersStartsTheGameAndTellsThePeer) {
    const ColourCase& c = GetParam();
    ModalResponder responder;
    std::vector<std::string> entries;
    // No selection is reported as -1, so -2 can only mean that the answer never ran.
    int selected = -2;
    responder.Answer([&](HWND d) {
        const HWND combo = ::GetDlgItem(d, IDC_NEWNET_COLOUR);
        for (int i = 0; i < ::SendMessage(combo, CB_GETCOUNT, 0, 0); ++i) {
            char text[32] = {};
            ::SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            entries.push_back(text);
        }
        selected = static_cast<int>(::SendMessage(combo, CB_GETCURSEL, 0, 0));
        // Comes after the entries and the opening selection are recorded, since it may change both
        // the selection and the text.
        c.choose(combo);
        return IDOK;
    });
    ASSERT_TRUE(MenuItemEnabled(ID_NEW_NETWORK_GAME));
    // Returns only when the dialog has been answered and the command is finished, so the game can
    // be checked at once.
    Frame().SendMessage(WM_COMMAND, ID_NEW_NETWORK_GAME, 0);
    ASSERT_EQ(responder.Seen().size(), 1u);
    EXPECT_EQ(responder.Seen()[0].caption, "New Network Game");
    EXPECT_EQ(entries, (std::vector<std::string>{"Black", "White"}));
    EXPECT_EQ(selected, 0);

    EXPECT_EQ(Game().GetPlayerType(SIDE_BLACK), c.black);
    EXPECT_EQ(Game().GetPlayerType(SIDE_WHITE), c.white);
    EXPECT_TRUE(Game().m_bGameStarted);
    // The fixture had made one move, so 0 shows that a fresh game replaced it.
    EXPECT_EQ(Game().GetMoveList()->GetCount(), 0);
    // The peer had the settings before the game: this copy takes its own clicks at once.
    EXPECT_EQ(Doc().m_bPeerReady, 1);
    const auto games = NewGamesArrived();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].dwColour, c.colour);
    EXPECT_EQ(games[0].wRedRuleFlags, 9);
    EXPECT_EQ(games[0].wYellowRuleFlags, 3);
    EXPECT_EQ(games[0].dwHundredStonesRule, 0u);
    EXPECT_EQ(games[0].dwTengenRule, 1u);
    EXPECT_EQ(games[0].dwCancelIllegal, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, NewNetworkGame,
    testing::Values(ColourCase{"Black", [](HWND) {}, PLAYER_HUMAN, PLAYER_REMOTE, 0},
                    ColourCase{"White",
                               [](HWND combo) { ::SendMessage(combo, CB_SETCURSEL, 1, 0); },
                               PLAYER_REMOTE, PLAYER_HUMAN, 1},
                    // A typed text that is no entry leaves no selection: White.
                    ColourCase{"TypedText",
                               [](HWND combo) {
                                   ::SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
                                   ::SetWindowTextA(combo, "Red");
                               },
                               PLAYER_REMOTE, PLAYER_HUMAN, 1}),
    [](const testing::TestParamInfo<ColourCase>& c) { return c.param.name; });

// White is chosen before cancelling, so a choice stored too early would show as a changed player
// type. The one move from the set-up must still be on the board.
TEST_F(HostedGame, CancelledNewNetworkGameChangesNothing) {
    ModalResponder responder;
    // The argument is the dialog itself, despite its name, which is why the combo box is looked up
    // inside it.
    responder.Answer([](HWND combo) {
        ::SendMessage(::GetDlgItem(combo, IDC_NEWNET_COLOUR), CB_SETCURSEL, 1, 0);
        return IDCANCEL;
    });
    Frame().SendMessage(WM_COMMAND, ID_NEW_NETWORK_GAME, 0);
    EXPECT_EQ(Game().GetPlayerType(SIDE_BLACK), PLAYER_HUMAN);
    EXPECT_EQ(Game().GetMoveList()->GetCount(), 1);
    EXPECT_TRUE(NewGamesArrived().empty());
}

// The hidden Rules button's editor: its OK carries the rules into the game and the message,
// its Cancel leaves them.
TEST_F(HostedGame, TheRulesEditorChangesTheRulesOnlyOnOk) {
    // Both boxes start checked and are clicked once. With OK, White's word 3 loses the overline
    // bit and becomes 2, and tengen goes from 1 to 0. With Cancel they stay 3 and 1.
    const struct {
        int rulesButton;
        WORD yellow;
        std::uint32_t tengen;
    } cases[] = {{IDOK, 2, 0}, {IDCANCEL, 3, 1}};
    for (const auto& c : cases) {
        // The first case leaves changed rules and a delivered message, so each round starts by
        // clearing the one and setting the other again.
        ForgetArrived();
        Game().SetRuleFlags(SIDE_WHITE, 3);
        Game().SetTengenRule(TRUE);
        ModalResponder responder;
        responder.Answer([](HWND d) {
            // The editor runs inside this answer, and the next answer is its.
            ::SendMessage(d, WM_COMMAND, MAKEWPARAM(IDC_NEWNET_RULES, BN_CLICKED),
                          reinterpret_cast<LPARAM>(::GetDlgItem(d, IDC_NEWNET_RULES)));
            // The outer dialog ends with OK in both cases, so a new-game message is sent either
            // way and can be checked for the old rules as well as the new.
            return IDOK;
        });
        // Has to be queued before the command is sent: the editor opens while the first answer is
        // still running, and nothing could be added by then.
        responder.Answer([&](HWND rules) {
            Click(rules, IDC_RULE_TENGEN);
            Click(rules, IDC_RULE_YELLOW_OVERLINE);
            return c.rulesButton;
        });
        Frame().SendMessage(WM_COMMAND, ID_NEW_NETWORK_GAME, 0);
        // The entries follow the order in which the dialogs opened, so the editor is second
        // although it closes first.
        ASSERT_EQ(responder.Seen().size(), 2u);
        EXPECT_EQ(responder.Seen()[1].caption, "Rules");
        EXPECT_EQ(Game().GetRuleFlags(SIDE_WHITE), c.yellow);
        EXPECT_EQ(Game().GetTengenRule() ? 1u : 0u, c.tengen);
        const auto games = NewGamesArrived();
        ASSERT_EQ(games.size(), 1u);
        EXPECT_EQ(games[0].wYellowRuleFlags, c.yellow);
        EXPECT_EQ(games[0].dwTengenRule, c.tengen);
    }
}

// The rules question of a new game from the peer, then its Game Details: no creator.
TEST_F(HostedGame, GameDetailsOfAReceivedNewGameShowNoCreator) {
    // Compared with the fixture's rules only the yellow word differs, 1 in place of 3. That one
    // change is enough to bring up the question.
    NetNewGameMsg m;
    m.dwColour = 1;
    m.wRedRuleFlags = 9;
    m.wYellowRuleFlags = 1;
    m.dwTengenRule = 1;
    DetailsSeen seen;
    ModalResponder responder;
    responder.Answer(IDYES);
    responder.Answer([&](HWND d) {
        seen = ReadDetails(d);
        return IDOK;
    });
    // Hands the bytes straight to the receiver, with no wait for the link. Both dialogs run inside
    // this call, so their answers are already queued.
    EXPECT_EQ(CNSession::OnReceive(&m, sizeof m), 1);
    ASSERT_EQ(responder.Seen().size(), 2u);
    EXPECT_EQ(responder.Seen()[0].text,
              "The remote player changed the rules. Do you want to view the new rules?");
    EXPECT_EQ(responder.Seen()[1].caption, "Game Details");
    // An empty creator alone would also fit a dialog that was never read. The count of two dialogs
    // and the set of checked boxes below rule that out.
    EXPECT_EQ(seen.creator, "");
    EXPECT_EQ(seen.checked, (std::set<int>{IDC_RULE_RED_OVERLINE, IDC_RULE_RED_OVERLINE_WINS,
                                           IDC_RULE_YELLOW_OVERLINE, IDC_RULE_TENGEN}));
}

// --- Disconnect -----------------------------------------------------------------------------

TEST_F(HostedGame, DisconnectAsksThenEndsTheSessionAndThePeerSeesItLost) {
    {
        // The inner block ends this responder's life before the second, successful disconnect.
        // After No, both the link and White's remote player must be untouched.
        ModalResponder responder;
        responder.Answer(IDNO);
        Frame().SendMessage(WM_COMMAND, ID_DISCONNECT, 0);
        EXPECT_NE(Session().GetLink(), nullptr);
        EXPECT_EQ(Game().GetPlayerType(SIDE_WHITE), PLAYER_REMOTE);
    }
    DisconnectAndExpectTheSessionEnded();
    EXPECT_TRUE(PeerSawTheSessionEnd());
}

// The same command opens the chat window and, sent again, closes it.
TEST_F(HostedGame, MessageWindowOpensAndClosesTheChat) {
    ASSERT_TRUE(MenuItemEnabled(ID_MESSAGE_WINDOW));
    Frame().SendMessage(WM_COMMAND, ID_MESSAGE_WINDOW, 0);
    EXPECT_TRUE(Session().m_chatDlg.IsOpen());
    Frame().SendMessage(WM_COMMAND, ID_MESSAGE_WINDOW, 0);
    EXPECT_FALSE(Session().m_chatDlg.IsOpen());
}

// --- when the network commands are available ------------------------------------------------

struct NetState {
    const char* name;
    // A plain function pointer, so the table's lambdas cannot capture anything. It takes the base
    // fixture because NetworkCommands is defined only further down.
    void (*enter)(NetGameTest&);
    bool newNetworkGame, disconnect, messageWindow;
};

void PrintTo(const NetState& c, std::ostream* out) { *out << c.name; }

class NetworkCommands : public NetGameTest, public testing::WithParamInterface<NetState> {
public:
    // Public forwarders: the table's lambdas stand outside the fixture and reach its set-up steps
    // through these two.
    void Wait() { ShowWaiting(); }
    void Join() { JoinPeer(); }
};

TEST_P(NetworkCommands, FollowTheSessionsState) {
    const NetState& s = GetParam();
    s.enter(*this);
    EXPECT_EQ(MenuItemEnabled(ID_NEW_NETWORK_GAME), s.newNetworkGame);
    EXPECT_EQ(MenuItemEnabled(ID_DISCONNECT), s.disconnect);
    EXPECT_EQ(MenuItemEnabled(ID_MESSAGE_WINDOW), s.messageWindow);
}

// The cast is unchecked. It holds because the only caller of enter passes a NetworkCommands as
// itself; any other fixture passed here would be undefined behaviour.
NetworkCommands& As(NetGameTest& t) { return static_cast<NetworkCommands&>(t); }

// The message window is available in all four states. Disconnect is missing only while the waiting
// dialog is up, and New Network Game needs both the host's role and an opponent.
INSTANTIATE_TEST_SUITE_P(
    States, NetworkCommands,
    testing::Values(NetState{"HostWaiting", [](NetGameTest& host) { As(host).Wait(); }, false,
                             false, true},
                    NetState{"HostWithItsOpponent", [](NetGameTest& host) { As(host).Join(); },
                             true, true, true},
                    // Esc closed the waiting dialog: no opponent yet, but a way out of the session.
                    NetState{"HostAfterEscape",
                             [](NetGameTest& host) {
                                 // The waiting dialog must be open first, or there would be no
                                 // window for the cancel command to reach.
                                 As(host).Wait();
                                 ::SendMessage(Doc().m_pSession->m_waitDlg.GetSafeHwnd(),
                                               WM_COMMAND, IDCANCEL, 0);
                             },
                             false, true, true},
                    // The joiner's copy never starts the next game.
                    NetState{"Joiner",
                             [](NetGameTest& host) {
                                 // Same start as the host with its opponent, so the loss of New
                                 // Network Game comes from the session flags alone.
                                 As(host).Join();
                                 Doc().m_pSession->ClearFlags(~SESSION_HOST);
                             },
                             false, true, true}),
    [](const testing::TestParamInfo<NetState>& s) { return s.param.name; });

}  // namespace
