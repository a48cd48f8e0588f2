// The host's waiting dialog: while it is up the main window, every top-level menu item and the
// toolbar are out of reach and New, Load, Hint and Disconnect are disabled; every way out gives
// all of it back, and each leaves the session as it should.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/tests/MenuState.h"
#include "app/tests/NetGameFixture.h"
#include "net/NetDialogIds.h"
#include "platform/tests/support/ModalResponder.h"
#include "res/resource.h"

namespace {

HWND WaitWindow() { return Doc().m_pSession->m_waitDlg.GetSafeHwnd(); }

BOOL CALLBACK FindToolBar(HWND hwnd, LPARAM found) {
    char cls[32] = {};
    ::GetClassNameA(hwnd, cls, sizeof cls);
    if (std::string(cls) != TOOLBARCLASSNAMEA) return TRUE;
    *reinterpret_cast<HWND*>(found) = hwnd;
    return FALSE;
}

// What the waiting dialog takes away from the rest of the program.
struct Reach {
    bool mainWindow = false;
    int menusEnabled = 0;  // top-level items
    bool toolBar = false;
    bool waitingFlag = false;
    bool newLoadHintDisconnect = false;  // any of them

    bool operator==(const Reach&) const = default;
};

void PrintTo(const Reach& r, std::ostream* out) {
    *out << "main " << r.mainWindow << ", menus " << r.menusEnabled << ", toolbar " << r.toolBar
         << ", waiting " << r.waitingFlag << ", commands " << r.newLoadHintDisconnect;
}

Reach Observe() {
    Reach r;
    r.mainWindow = Frame().IsWindowEnabled() != FALSE;
    CMenu* menu = Frame().GetMenu();
    for (UINT i = 0; i < menu->GetMenuItemCount(); ++i)
        if ((menu->GetMenuState(i, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)) == 0)
            ++r.menusEnabled;
    HWND toolBar = nullptr;
    ::EnumChildWindows(Frame().m_hWnd, FindToolBar, reinterpret_cast<LPARAM>(&toolBar));
    r.toolBar = toolBar != nullptr && ::IsWindowEnabled(toolBar);
    r.waitingFlag = Doc().m_pSession->m_bWaiting != FALSE;
    for (UINT id : {ID_FILE_NEW, ID_FILE_OPEN, ID_HINT, ID_DISCONNECT})
        r.newLoadHintDisconnect = r.newLoadHintDisconnect || MenuItemEnabled(id);
    return r;
}

constexpr int kMenus = 6;  // File, Game, Network, Options, View, Help
const Reach kFree{true, kMenus, true, false, true};
const Reach kBlocked{false, 0, false, true, false};

void PressEscape() {
    const HWND button = ::GetDlgItem(WaitWindow(), IDC_WAIT_ABORT);
    ::SetFocus(button);
    ::PostMessage(button, WM_KEYDOWN, VK_ESCAPE, 1);
    ::PostMessage(button, WM_KEYUP, VK_ESCAPE, 0xC0000001);
    PumpUntil([] { return WaitWindow() == nullptr; }, 2000);
}

class WaitingHost : public NetGameTest {
protected:
    void SetUp() override {
        NetGameTest::SetUp();
        // Whatever their state was before, every item is greyed and given back.
        Frame().GetMenu()->EnableMenuItem(kMenus - 1, MF_BYPOSITION | MF_GRAYED);
        ShowWaiting();
        PumpFor(50);
    }
};

TEST_F(WaitingHost, BlocksTheProgramBehindItsText) {
    ASSERT_NE(WaitWindow(), nullptr);
    char text[128] = {};
    ::GetDlgItemTextA(WaitWindow(), IDC_WAIT_TEXT, text, sizeof text);
    EXPECT_STREQ(text, "Waiting for opponent to join.");
    EXPECT_EQ(Observe(), kBlocked);
    EXPECT_FALSE(MenuItemEnabled(ID_NEW_NETWORK_GAME));
}

class WaysOut;

struct WayOut {
    const char* name;
    void (*leave)(WaysOut&);
    bool connected;  // the link is still open
    bool remote;     // White is still the remote player
    bool gameOn;     // a game is in progress
    bool peerReady;  // the host takes its own board clicks
};

void PrintTo(const WayOut& c, std::ostream* out) { *out << c.name; }

class WaysOut : public WaitingHost, public testing::WithParamInterface<WayOut> {
public:
    void Join() { JoinPeer(); }
};

TEST_P(WaysOut, GiveEverythingBack) {
    const WayOut& way = GetParam();
    ASSERT_EQ(Observe(), kBlocked);
    way.leave(*this);
    EXPECT_EQ(WaitWindow(), nullptr);
    EXPECT_EQ(Observe(), kFree);
    EXPECT_EQ(Session().GetLink() != nullptr, way.connected);
    EXPECT_EQ(Game().GetPlayerType(SIDE_WHITE), way.remote ? PLAYER_REMOTE : PLAYER_COMPUTER);
    EXPECT_EQ(Game().m_bGameStarted != FALSE, way.gameOn);
    EXPECT_EQ(Doc().m_bPeerReady != 0, way.peerReady);
}

INSTANTIATE_TEST_SUITE_P(
    Waiting, WaysOut,
    testing::Values(WayOut{"OpponentJoins", [](WaysOut& host) { host.Join(); }, true, true, true,
                           true},
                    WayOut{"AbortConnection",
                           [](WaysOut&) {
                               ::SendMessage(::GetDlgItem(WaitWindow(), IDC_WAIT_ABORT), BM_CLICK,
                                             0, 0);
                           },
                           false, false, false, false},
                    // The host stays in its session, still not ready for board clicks.
                    WayOut{"Escape", [](WaysOut&) { PressEscape(); }, true, true, true, false}),
    [](const testing::TestParamInfo<WayOut>& w) { return w.param.name; });

TEST_F(WaitingHost, AfterEscapeTheBoardIgnoresClicksUntilTheOpponentArrives) {
    PressEscape();
    EXPECT_FALSE(PlayColumn(3));
    JoinPeer();
    EXPECT_TRUE(Game().m_bGameStarted);
    EXPECT_TRUE(MenuItemEnabled(ID_NEW_NETWORK_GAME));
    EXPECT_TRUE(PlayColumn(3));
}

TEST_F(WaitingHost, AfterEscapeDisconnectEndsTheSession) {
    PressEscape();
    ASSERT_TRUE(MenuItemEnabled(ID_DISCONNECT));
    DisconnectAndExpectTheSessionEnded();
    EXPECT_FALSE(MenuItemEnabled(ID_DISCONNECT));
}

}  // namespace
