// The connection wizard through the framework's wizard sheet, driven page by page from a
// thread timer inside the sheet's own loop, against hosts in this process on 127.0.0.1: other
// copies' sessions, and a made-up host whose answer to a join is full.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/tests/ShellFixture.h"
#include "net/NSession.h"
#include "net/NetDialogIds.h"
#include "net/tests/SessionPeers.h"
#include "platform/netplay/SessionDirectory.h"
#include "platform/netplay/tests/FakeHost.h"
#include "platform/netplay/tests/TransportTestSupport.h"
#include "platform/tests/support/ModalResponder.h"

namespace {

constexpr int ID_BACK = 0x3023;  // the wizard sheet's own buttons
constexpr int ID_NEXT = 0x3024;
constexpr int ID_FINISH = 0x3025;

// Gives an empty string for a window without text, and cuts longer text at 255 characters.
std::string Text(HWND window) {
    char buffer[256] = {};
    ::GetWindowTextA(window, buffer, sizeof buffer);
    return buffer;
}

// What a page shows: its list rows and the sheet's buttons that can be pressed.
struct PageView {
    int page = 0;  // the template: 210, 211 or 212
    std::vector<std::string> rows;
    std::string buttons;  // "Back Next Finish", each only when visible and enabled
};

class WizardDriver {
public:
    // One step per page reached: the view is noted, then the step acts on the page and presses
    // a button (PSBTN_...). A message box that comes up is noted and closed with OK.
    using Step = std::function<int(HWND page, CNSession& session)>;

    // What each wait of the driver may take: the page for the next step, a message box's
    // closing, the wizard's closing after the last step. A wait that runs out fails the test,
    // naming what it waited for, and cancels the wizard.
    static constexpr DWORD WAIT_LIMIT = 10000;

    void Then(Step step) { m_steps.push_back(std::move(step)); }
    // Runs the wizard with the steps; every step must have been taken.
    BOOL Run();

    std::vector<PageView> views;
    std::vector<std::string> messages;

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
        if (s_active) s_active->Poll();
    }
    static BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
        char cls[16] = {};
        ::GetClassNameA(window, cls, sizeof cls);
        if (::IsWindowVisible(window) && std::string(cls) == "#32770") {
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
        }
        return TRUE;
    }
    void Poll();
    void TakeStep(HWND sheet);
    // What the driver waits for now, once it has acted on what it saw.
    std::string Awaited(HWND box) const;
    // The clock starts again whenever the awaited thing changes.
    void Await(const std::string& what);
    bool TimeIsUp() const { return ::GetTickCount() - m_since > WAIT_LIMIT; }
    static std::string StaticText(HWND box) {
        std::string text;
        for (HWND child = ::GetWindow(box, GW_CHILD); child;
             child = ::GetWindow(child, GW_HWNDNEXT)) {
            char cls[16] = {};
            ::GetClassNameA(child, cls, sizeof cls);
            if (_stricmp(cls, "Static") == 0 && !Text(child).empty()) text += Text(child);
        }
        return text;
    }
    static PageView View(HWND sheet, HWND page) {
        PageView view;
        for (int id : {IDD_NET_SERVICE_LIST, IDD_NET_OPEN, IDD_NET_PLAYER_LIST}) {
            const int control = id == IDD_NET_SERVICE_LIST ? IDC_WIZARD_SERVICES
                                : id == IDD_NET_OPEN       ? IDC_WIZARD_CREATE
                                                           : IDC_WIZARD_SESSIONS;
            if (::GetDlgItem(page, control)) view.page = id;
        }
        const HWND list = ::GetDlgItem(
            page, view.page == IDD_NET_SERVICE_LIST ? IDC_WIZARD_SERVICES : IDC_WIZARD_SESSIONS);
        const int rows = list ? static_cast<int>(::SendMessageA(list, LB_GETCOUNT, 0, 0)) : 0;
        for (int i = 0; i < rows; ++i) {
            char row[256] = {};
            ::SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(row));
            view.rows.push_back(row);
        }
        for (auto [id, name] :
             {std::pair{ID_BACK, "Back"}, {ID_NEXT, "Next"}, {ID_FINISH, "Finish"}}) {
            const HWND button = ::GetDlgItem(sheet, id);
            if (button && ::IsWindowVisible(button) && ::IsWindowEnabled(button))
                view.buttons += view.buttons.empty() ? name : std::string(" ") + name;
        }
        return view;
    }

    static WizardDriver* s_active;
    std::vector<Step> m_steps;
    size_t m_next = 0;
    bool m_busy = false;
    HWND m_box = nullptr;     // the message box last noted
    std::string m_lastPress;  // the button of the last step and its page
    std::string m_awaited;
    DWORD m_since = 0;
    bool m_cancelling = false;  // a wait ran out: the wizard is being closed
};
WizardDriver* WizardDriver::s_active = nullptr;

BOOL WizardDriver::Run() {
    s_active = this;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 60, OnTimer);
    Await(Awaited(nullptr));
    const BOOL finished = Doc().OnNetworkGame();
    ::KillTimer(nullptr, timer);
    s_active = nullptr;
    EXPECT_EQ(m_next, m_steps.size()) << "steps taken";
    EXPECT_FALSE(QdpApp()->m_bModalUI);
    return finished;
}

void WizardDriver::Poll() {
    if (m_busy) return;  // a step's press is still running this loop
    m_busy = true;
    HWND dialog = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dialog));
    const HWND box = dialog != nullptr && Text(dialog) != "Network Game" ? dialog : nullptr;
    const HWND sheet = box == nullptr ? dialog : nullptr;
    if (m_cancelling) {
        if (box) ::PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
        if (sheet) PropSheet_PressButton(sheet, PSBTN_CANCEL);
    } else if (box) {
        if (box != m_box) messages.push_back(StaticText(box));
        m_box = box;
        ::PostMessageA(box, WM_COMMAND, IDOK, 0);
    } else if (sheet && m_next < m_steps.size()) {
        TakeStep(sheet);
    }
    if (!m_cancelling) Await(Awaited(box));
    if (TimeIsUp() && !m_cancelling) {
        ADD_FAILURE() << "the wizard driver waited " << WAIT_LIMIT / 1000 << " s for " << m_awaited
                      << "; cancelling the wizard";
        m_cancelling = true;
        Await("the wizard to close on Cancel after waiting for " + m_awaited);
    } else if (TimeIsUp()) {
        // Nothing more can be done from inside the wizard's loop: end the run rather than
        // leave it to CTest's time-out.
        std::printf("the wizard driver waited %lu s for %s\n", WAIT_LIMIT / 1000,
                    m_awaited.c_str());
        std::fflush(stdout);
        ::ExitProcess(1);
    }
    m_busy = false;
}

void WizardDriver::TakeStep(HWND sheet) {
    const HWND page = PropSheet_GetCurrentPageHwnd(sheet);
    views.push_back(View(sheet, page));
    const int button = m_steps[m_next++](page, *Doc().m_pSession);
    static const char* const names[] = {"Back", "Next", "Finish", "OK", "Apply", "Cancel"};
    m_lastPress = std::string(button >= 0 && button <= PSBTN_CANCEL ? names[button] : "a button") +
                  " on page " + std::to_string(views.back().page);
    PropSheet_PressButton(sheet, button);
}

std::string WizardDriver::Awaited(HWND box) const {
    if (box) return "the message box \"" + messages.back() + "\" to close";
    if (m_next < m_steps.size()) return "the wizard's page for step " + std::to_string(m_next + 1);
    return "the wizard to close after its last step, " + m_lastPress;
}

void WizardDriver::Await(const std::string& what) {
    if (what == m_awaited) return;
    m_awaited = what;
    m_since = ::GetTickCount();
}

// Page 2's choices.
WizardDriver::Step Create(int colour, const char* name) {
    // The name is captured as a pointer and used when the step runs, so it has to outlive the
    // driver's run; string literals do. Colour is the combo box index, and 1 makes the host White.
    return [colour, name](HWND page, CNSession&) {
        ::SendDlgItemMessageA(page, IDC_WIZARD_COLOUR, CB_SETCURSEL, static_cast<WPARAM>(colour),
                              0);
        ::SetDlgItemTextA(page, IDC_WIZARD_NAME, name);
        return PSBTN_NEXT;
    };
}
WizardDriver::Step Join() {
    return [](HWND page, CNSession&) {
        ::CheckRadioButton(page, IDC_WIZARD_CREATE, IDC_WIZARD_JOIN, IDC_WIZARD_JOIN);
        return PSBTN_NEXT;
    };
}
WizardDriver::Step Press(int button) {
    return [button](HWND, CNSession&) { return button; };
}

// The user fields of a session's description: the host's players, its rule words, the Tengen
// and 100 Stones rules and the cancelling of an illegal move.
struct HostSetUp {
    DWORD user1;
    DWORD user2 = 0;
    DWORD user3 = 0;
    DWORD user4 = 0;
};

// Another copy's session on 127.0.0.1: its host named after the colour it plays, and an
// opponent already in it when asked for.
struct OtherCopy {
    // The links live as long as this object, so a test keeps it in scope until the wizard has
    // returned.
    std::unique_ptr<CDirectPlayLink> host = std::make_unique<CDirectPlayLink>();
    std::unique_ptr<CDirectPlayLink> opponent;
    PlayerRecord opponentPlayer;

    OtherCopy(const char* name, HostSetUp setUp, bool full = false) {
        EXPECT_TRUE(host->Create() && host->EnumConnections(DPCONNECTION_DIRECTPLAY) &&
                    host->InitializeConnection(0));
        SessionRecord desc;
        desc.SetName(name);
        desc.guidApplication = APPLICATION_GUID;
        desc.dwMaxPlayers = 3;
        desc.dwUser1 = setUp.user1;
        desc.dwUser2 = setUp.user2;
        desc.dwUser3 = setUp.user3;
        desc.dwUser4 = setUp.user4;
        EXPECT_TRUE(host->CreateSession(&desc));
        PlayerRecord player;
        player.SetShortName(LOWORD(setUp.user1) == PLAYER_HUMAN ? "Black" : "White");
        EXPECT_TRUE(host->CreatePlayer(&player, nullptr, 0));
        if (!full) return;
        opponent = std::make_unique<CDirectPlayLink>();
        EXPECT_TRUE(JoinGame(*opponent, opponentPlayer, "Black"));
    }
};

class ConnectionWizard : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(Doc().m_pSession, nullptr);
        m_port = UseFreePort();
        AnswerHostPrompt(m_port);
        EnterNoGame();
    }
    void TearDown() override {
        Session().CloseWaitDialog();
        Session().Close();
        Session().ClearFlags(0);
        EnterNoGame();
        Game().SetPlayerType(SIDE_BLACK, PLAYER_HUMAN);
        Game().SetPlayerType(SIDE_WHITE, PLAYER_COMPUTER);
    }
    static CNSession& Session() { return *Doc().m_pSession; }
    WORD m_port = 0;
};

struct PageCase {
    const char* name;
    const char* other;  // the other copy's session: none, alone, with its opponent, or bad
    // One view for each page reached, including the last one, where Cancel is pressed.
    std::vector<PageView> expected;
};

const PageView kProviders{IDD_NET_SERVICE_LIST, {"TCP/IP"}, "Next"};
const PageView kRole{IDD_NET_OPEN, {}, "Back Next"};

// ConnectionWizard already derives from Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class WizardPages : public ConnectionWizard, public ::testing::WithParamInterface<PageCase> {};

TEST_P(WizardPages, ShowTheRowsAndButtonsOfEachState) {
    const PageCase& c = GetParam();
    std::unique_ptr<OtherCopy> other;
    const std::string kind = c.other;
    if (kind != "none")  // a bad set-up has two human sides
        other = std::make_unique<OtherCopy>(
            "Evening", HostSetUp{kind == "bad" ? 0x00010001u : 0x00030001u}, kind == "full");
    WizardDriver driver;
    driver.Then(Press(PSBTN_NEXT));
    driver.Then(std::string(c.name) == "host" ? Create(0, "Mine") : Join());
    driver.Then(Press(PSBTN_CANCEL));
    EXPECT_FALSE(driver.Run());
    ASSERT_EQ(driver.views.size(), c.expected.size());
    for (size_t i = 0; i < c.expected.size(); ++i) {
        EXPECT_EQ(driver.views[i].page, c.expected[i].page) << "page " << i;
        EXPECT_EQ(driver.views[i].rows, c.expected[i].rows) << "page " << i;
        EXPECT_EQ(driver.views[i].buttons, c.expected[i].buttons) << "page " << i;
    }
    EXPECT_TRUE(driver.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    States, WizardPages,
    ::testing::Values(
        PageCase{"host",
                 "none",
                 {kProviders, kRole, {IDD_NET_PLAYER_LIST, {"Create Session"}, "Back Finish"}}},
        PageCase{"joinerWithoutSessions",
                 "none",
                 {kProviders, kRole, {IDD_NET_PLAYER_LIST, {"No Session"}, "Back"}}},
        PageCase{"joinerWithASessionWhoseHostWaits",
                 "alone",
                 {kProviders, kRole, {IDD_NET_PLAYER_LIST, {"Evening -- Black"}, "Back Finish"}}},
        // A session that has its two players is not listed, and nothing can be finished.
        PageCase{"joinerWithOnlyAFullSession",
                 "full",
                 {kProviders, kRole, {IDD_NET_PLAYER_LIST, {"No Session"}, "Back"}}},
        // A description from the network whose set-up cannot be played is not listed.
        PageCase{"joinerWithOnlyASessionThatCannotBePlayed",
                 "bad",
                 {kProviders, kRole, {IDD_NET_PLAYER_LIST, {"No Session"}, "Back"}}}),
    [](const ::testing::TestParamInfo<PageCase>& page) { return page.param.name; });

TEST_F(ConnectionWizard, AHostAsWhiteWaitsWithItsSetUpInTheSessionAndAJoinerPlaysBlack) {
    Game().SetRuleFlags(SIDE_BLACK, 0x0005);
    Game().SetRuleFlags(SIDE_WHITE, 0x0002);
    Game().SetTengenRule(TRUE);
    Game().SetHundredStonesRule(FALSE);
    Game().SetCancelIllegal(TRUE);
    WizardDriver driver;
    driver.Then(Press(PSBTN_NEXT));
    driver.Then(Create(1, "Table"));
    driver.Then(Press(PSBTN_FINISH));
    ASSERT_TRUE(driver.Run());
    EXPECT_TRUE(driver.messages.empty());
    EXPECT_TRUE(Session().GetFlags() & SESSION_HOST);
    EXPECT_EQ(Game().GetPlayerType(SIDE_BLACK), PLAYER_REMOTE);
    EXPECT_EQ(Game().GetPlayerType(SIDE_WHITE), PLAYER_HUMAN);
    EXPECT_EQ(Game().m_strSessionName, "Table");
    EXPECT_EQ(Doc().m_bPeerReady, 0);
    ASSERT_TRUE(Session().m_bWaiting) << "the waiting dialog is up";
    CString waiting;
    Session().m_waitDlg.GetDlgItemText(IDC_WAIT_TEXT, waiting);
    EXPECT_EQ(waiting, "Waiting for opponent to join.");

    // What a joining copy finds: the set-up in the user fields, and the host named "White".
    CDirectPlayLink joiner;
    ASSERT_TRUE(joiner.Create() && joiner.EnumConnections(DPCONNECTION_DIRECTPLAY) &&
                joiner.InitializeConnection(0));
    SessionRecord filter;
    filter.guidApplication = APPLICATION_GUID;
    ASSERT_TRUE(joiner.EnumSessions(&filter, DPENUMSESSIONS_ALL));
    ASSERT_EQ(joiner.GetSessionCount(), 1);
    const SessionRecord& found = *joiner.GetSession(0);
    EXPECT_EQ(found.GetName(), "Table");
    EXPECT_EQ(found.GetMaxPlayers(), 3u);
    EXPECT_EQ(found.GetUser1(), 0x00010003u);
    EXPECT_EQ(found.GetUser2(), 0x00050002u);
    EXPECT_EQ(found.GetUser3(), 0x00000001u);
    EXPECT_EQ(found.GetUser4(), 1u);
    ASSERT_TRUE(joiner.EnumPlayers(joiner.GetSession(0), DPENUMPLAYERS_SESSION));
    ASSERT_EQ(joiner.GetPlayerCount(), 1);
    EXPECT_STREQ(joiner.GetPlayerName(0)->lpszShortNameA, "White");
}

struct JoinCase {
    const char* name;
    HostSetUp setUp;  // of a host that plays White
    WORD blackRules, whiteRules;
    BOOL tengen, hundredStones, cancelIllegal;
};

class JoinedGame : public ConnectionWizard, public ::testing::WithParamInterface<JoinCase> {};

// The joiner's game has the host's rules, each switch 0 or 1 whatever the description held,
// and is saved and loaded back like any other.
TEST_P(JoinedGame, PlaysBlackAgainstAWhiteHostWithItsRulesAndLoadsBackOnceSaved) {
    const JoinCase& c = GetParam();
    OtherCopy other("Table", c.setUp);
    Game().SetRuleFlags(SIDE_BLACK, static_cast<WORD>(~c.blackRules));
    Game().SetRuleFlags(SIDE_WHITE, static_cast<WORD>(~c.whiteRules));
    Game().SetTengenRule(!c.tengen);
    Game().SetHundredStonesRule(!c.hundredStones);
    Game().SetCancelIllegal(!c.cancelIllegal);
    WizardDriver driver;
    driver.Then(Press(PSBTN_NEXT));
    driver.Then(Join());
    driver.Then(Press(PSBTN_FINISH));
    ASSERT_TRUE(driver.Run());
    EXPECT_EQ(driver.views.back().rows, std::vector<std::string>{"Table -- White"});
    EXPECT_FALSE(Session().GetFlags() & SESSION_HOST);
    EXPECT_EQ(Game().GetPlayerType(SIDE_BLACK), PLAYER_HUMAN);
    EXPECT_EQ(Game().GetPlayerType(SIDE_WHITE), PLAYER_REMOTE);
    EXPECT_EQ(Session().m_localPlayer.GetShortName(), "Black");
    EXPECT_EQ(Session().GetRemoteName(), "White");
    EXPECT_NE(Doc().m_bPeerReady, 0);
    EXPECT_TRUE(Game().IsHumanToMove());
    const auto expectRules = [&c](const char* when) {
        EXPECT_EQ(Game().GetRuleFlags(SIDE_BLACK), c.blackRules) << when;
        EXPECT_EQ(Game().GetRuleFlags(SIDE_WHITE), c.whiteRules) << when;
        EXPECT_EQ(Game().GetTengenRule(), c.tengen) << when;
        EXPECT_EQ(Game().GetHundredStonesRule(), c.hundredStones) << when;
        EXPECT_EQ(Game().GetCancelIllegal(), c.cancelIllegal) << when;
    };
    expectRules("joined");

    char folder[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, folder);
    const std::string path = std::string(folder) + "joined.mquadrop";
    ASSERT_TRUE(Doc().SaveGame(path.c_str(), FALSE));
    ModalResponder responder;
    responder.Answer(IDOK);  // the refusal of the file, should it come
    EXPECT_TRUE(Doc().OnOpenDocument(path.c_str()));
    for (const SeenDialog& seen : responder.Seen()) ADD_FAILURE() << seen.text;
    expectRules("loaded");
}

INSTANTIATE_TEST_SUITE_P(
    Descriptions, JoinedGame,
    ::testing::Values(
        JoinCase{"asAHostSendsThem", {0x00010003, 0x00050002, 0x00000001, 1}, 5, 2, 1, 0, 1},
        JoinCase{"allOff", {0x00010003, 0x0000FFFF, 0, 0}, 0, 0xFFFF, 0, 0, 0},
        // Switches that no copy sends count as on, as a new-game message's do.
        JoinCase{"switchesNoHostSends",
                 {0x00010003, 0xFFFF0000, MAKELONG(9, 7), 0xDEADBEEF},
                 0xFFFF,
                 0,
                 1,
                 1,
                 1}),
    [](const ::testing::TestParamInfo<JoinCase>& row) { return row.param.name; });

TEST_F(ConnectionWizard, BackFromTheSecondPageMakesANewLinkAndListsTheProvidersAgain) {
    OtherCopy other("Table", {0x00030001});
    WizardDriver driver;
    driver.Then(Press(PSBTN_NEXT));
    driver.Then([](HWND, CNSession& session) {
        // Sessions found through this link stay with it.
        SessionRecord filter;
        filter.guidApplication = APPLICATION_GUID;
        session.GetLink()->EnumSessions(&filter, DPENUMSESSIONS_ALL);
        EXPECT_EQ(session.GetLink()->GetSessionCount(), 1);
        return PSBTN_BACK;
    });
    driver.Then([](HWND, CNSession& session) {
        EXPECT_EQ(session.GetLink()->GetSessionCount(), 0) << "page 1 kept the old link";
        return PSBTN_CANCEL;
    });
    EXPECT_FALSE(driver.Run());
    ASSERT_EQ(driver.views.size(), 3u);
    EXPECT_EQ(driver.views[2].page, IDD_NET_SERVICE_LIST);
    EXPECT_EQ(driver.views[2].rows, kProviders.rows);
    EXPECT_EQ(driver.views[2].buttons, "Next");
}

TEST_F(ConnectionWizard, CancelPutsBackThePlayersOfBeforeAndClosesTheLink) {
    Game().SetPlayerType(SIDE_BLACK, PLAYER_COMPUTER);
    Game().SetPlayerType(SIDE_WHITE, PLAYER_HUMAN);
    WizardDriver driver;
    driver.Then(Press(PSBTN_NEXT));
    driver.Then(Create(1, "Table"));
    driver.Then(Press(PSBTN_CANCEL));
    EXPECT_FALSE(driver.Run());
    EXPECT_EQ(Game().GetPlayerType(SIDE_BLACK), PLAYER_COMPUTER);
    EXPECT_EQ(Game().GetPlayerType(SIDE_WHITE), PLAYER_HUMAN);
    EXPECT_EQ(Session().GetLink(), nullptr);
}

// A made-up host that describes a session whose host waits alone, but whose answer to a join
// refuses it as full, or lets the joiner in with as many players as a session holds, so that
// it cannot add its own.
enum class JoinAnswer { kRefused, kFull };

FakeHostAnswers CrowdedHost(JoinAnswer answer) {
    FakeHostAnswers answers;
    answers.described = FakeSession(APPLICATION_GUID);
    netplay::SessionInfo& session = answers.described.session;
    session.maxPlayers = 3;
    session.user[0] = 0x00030001;
    session.name = std::string("Crowded");
    answers.joined = FakeSession(APPLICATION_GUID, netplay::kMaxPlayers);
    answers.joined.session = session;
    if (answer == JoinAnswer::kRefused) answers.refusal = netplay::kRefuseFull;
    return answers;
}

struct FailedFinishCase {
    const char* name;
    bool host;
    JoinAnswer answer;  // to the joiner
};

class FailedFinish : public ConnectionWizard,
                     public ::testing::WithParamInterface<FailedFinishCase> {};

// The host whose session cannot be made (another copy holds the port), the joiner that is
// refused and the joiner that cannot add its player are all told, and none starts a game.
TEST_P(FailedFinish, SaysNetworkErrorAndStaysOnTheLastPageWithoutANewGame) {
    const FailedFinishCase& c = GetParam();
    std::optional<TestCopy> squatter;
    std::optional<FakeHost> fakeHost;
    if (c.host) {
        squatter.emplace();
        ASSERT_EQ(squatter->Host(), DP_OK);
    } else {
        fakeHost.emplace(m_port, CrowdedHost(c.answer));
        ASSERT_TRUE(fakeHost->Listening());
    }
    EnterHumanToMove();
    WizardDriver driver;
    driver.Then(Press(PSBTN_NEXT));
    driver.Then(c.host ? Create(0, "Table") : Join());
    driver.Then(Press(PSBTN_FINISH));
    driver.Then(Press(PSBTN_CANCEL));
    EXPECT_FALSE(driver.Run());
    EXPECT_EQ(driver.messages, std::vector<std::string>{"Network Error."});
    ASSERT_EQ(driver.views.size(), 4u);
    EXPECT_EQ(driver.views[2].rows,
              std::vector<std::string>{c.host ? "Create Session" : "Crowded -- Black"});
    EXPECT_EQ(driver.views[3].page, IDD_NET_PLAYER_LIST);
    EXPECT_EQ(driver.views[3].buttons, "Back Finish");
    EXPECT_EQ(Game().GetMoveList()->GetCount(), 2) << "no new game";
    EXPECT_EQ(Game().GetPlayerType(SIDE_BLACK), PLAYER_HUMAN);
    EXPECT_EQ(Game().GetPlayerType(SIDE_WHITE), PLAYER_HUMAN);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, FailedFinish,
    ::testing::Values(FailedFinishCase{"aHostWhoseSessionCannotBeMade", true, {}},
                      FailedFinishCase{"aJoinerThatIsRefused", false, JoinAnswer::kRefused},
                      FailedFinishCase{"aJoinerWhoseHostsAnswerIsFull", false, JoinAnswer::kFull}),
    [](const ::testing::TestParamInfo<FailedFinishCase>& row) { return row.param.name; });

}  // namespace
