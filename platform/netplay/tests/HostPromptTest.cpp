// The host-address prompt: the real dialog offers "localhost" the first time and the address
// chosen last after that, keeps what OK takes in the program's profile (but not an empty
// answer), and a test's own answer replaces the dialog; the ports an address may name.
#include "platform/framework/Framework.h"
#include "platform/netplay/HostPrompt.h"
#include "platform/netplay/Socket.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <functional>
#include <string>

namespace {

// Deleting the key in the constructor gives each test a profile without a stored address, whatever
// an earlier test or run left there.
class PromptApp : public CWinApp {
public:
    PromptApp() : CWinApp("Prompt Test") {
        AfxWinInit(GetModuleHandleA(nullptr), nullptr, const_cast<LPSTR>(""), SW_HIDE);
        SetRegistryKey("QdpNetplayTests");
        SHDeleteKeyA(HKEY_CURRENT_USER, "Software\\QdpNetplayTests");
    }
};

std::string TextOf(HWND window) {
    char text[256] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// What the dialog showed, and what to do with it.
struct SeenPrompt {
    std::string caption;
    std::string label;
    std::string offered;
};

SeenPrompt g_seen;
std::function<void(HWND)> g_answer;

// Appends the text of each static control to one string, so the label a test compares is exact
// only while the dialog's other static controls have no text.
BOOL CALLBACK AddStaticText(HWND window, LPARAM texts) {
    char name[16] = "";
    GetClassNameA(window, name, sizeof name);
    if (lstrcmpiA(name, "Static") == 0) *reinterpret_cast<std::string*>(texts) += TextOf(window);
    return TRUE;
}

// "#32770" is the window class of standard Windows dialogs. Returning FALSE ends the enumeration
// at the first visible one.
BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
    char name[16] = "";
    GetClassNameA(window, name, sizeof name);
    if (std::string(name) != "#32770" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// Runs from the dialog's own message loop, while AskHostAddress is still waiting. If the dialog is
// not visible yet, the timer is left running and the next tick looks again; once it is found, the
// timer is killed first so that the prompt is answered just once.
void CALLBACK AnswerPrompt(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dialog));
    if (!dialog || !g_answer) return;
    KillTimer(nullptr, timer);
    g_seen.caption = TextOf(dialog);
    EnumChildWindows(dialog, AddStaticText, reinterpret_cast<LPARAM>(&g_seen.label));
    g_seen.offered = TextOf(GetDlgItem(dialog, 1000));
    g_answer(dialog);
    g_answer = nullptr;
}

BOOL AskThroughTheDialog(CString& address, std::function<void(HWND)> answer) {
    g_seen = {};
    g_answer = std::move(answer);
    // The timer has to be set before the call below, which does not return until the dialog
    // closes. Having no window, it reaches AnswerPrompt through this thread's message queue.
    SetTimer(nullptr, 0, 50, AnswerPrompt);
    return netplay::AskHostAddress(address);
}

void Press(HWND dialog, int button) {
    // Posted, not sent, so that the dialog handles the button only after AnswerPrompt has
    // returned.
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

TEST(HostPrompt, TheDialogOffersTheLastAddressAndKeepsTheOneChosen) {
    PromptApp app;
    CString address;
    ASSERT_TRUE(AskThroughTheDialog(address, [](HWND dialog) {
        // The blanks around the address are part of the test: both the result and the profile are
        // expected without them.
        SetDlgItemTextA(dialog, 1000, " 127.0.0.1:2350 ");
        Press(dialog, IDOK);
    }));
    EXPECT_EQ(g_seen.caption, "Network Game");
    EXPECT_EQ(g_seen.label, "Host address:");
    EXPECT_EQ(g_seen.offered, "localhost");
    EXPECT_EQ(address, "127.0.0.1:2350");
    EXPECT_EQ(app.GetProfileString("Network", "Host Address"), "127.0.0.1:2350");

    // A cancelled dialog must return false and leave the profile alone: it offers the address
    // stored by the OK above, and "elsewhere" is not kept.
    EXPECT_FALSE(AskThroughTheDialog(address, [](HWND dialog) {
        SetDlgItemTextA(dialog, 1000, "elsewhere");
        Press(dialog, IDCANCEL);
    }));
    EXPECT_EQ(g_seen.offered, "127.0.0.1:2350");
    EXPECT_EQ(app.GetProfileString("Network", "Host Address"), "127.0.0.1:2350");
}

TEST(HostPrompt, ATestsAnswerReplacesTheDialog) {
    PromptApp app;
    app.WriteProfileString("Network", "Host Address", "gamehost:2400");
    std::string offered;
    // The replacement gets the stored address in the same string that it overwrites with its
    // answer, just as the dialog's edit field starts with it.
    netplay::SetHostPrompt([&offered](CString& address) {
        offered = address.str();
        address = "127.0.0.1";
        return TRUE;
    });
    CString address;
    EXPECT_TRUE(netplay::AskHostAddress(address));
    EXPECT_EQ(offered, "gamehost:2400");
    EXPECT_EQ(address, "127.0.0.1");
    EXPECT_EQ(app.GetProfileString("Network", "Host Address"), "127.0.0.1");
    // The prompt holds a reference to the local string above, so it must be removed before the
    // test returns.
    netplay::SetHostPrompt(nullptr);
}

TEST(HostPrompt, AnEmptyOrBlankAnswerKeepsTheStoredAddress) {
    PromptApp app;
    app.WriteProfileString("Network", "Host Address", "gamehost:2400");
    for (const char* answer : {"", "   "}) {
        // Returns TRUE as OK would, so it is the blank text alone that must keep the stored
        // address from being overwritten.
        netplay::SetHostPrompt([answer](CString& address) {
            address = answer;
            return TRUE;
        });
        CString address;
        netplay::AskHostAddress(address);
        EXPECT_EQ(app.GetProfileString("Network", "Host Address").str(), "gamehost:2400")
            << "after the answer \"" << answer << "\"";
    }
    netplay::SetHostPrompt(nullptr);
}

// The rows past the limit catch a port cut to 16 bits: 65536 would become 0 and 70000 would become
// 4464, a port that looks valid.
TEST(HostPrompt, AnAddressNamesAPortUpTo65535) {
    WSADATA data;
    ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &data), 0);
    const struct {
        const char* address;
        int port;  // 0: refused
    } rows[] = {
        {"127.0.0.1:65535", 65535},
        {"127.0.0.1:65536", 0},
        {"127.0.0.1:70000", 0},
    };
    for (const auto& row : rows) {
        const std::optional<sockaddr_in> found = netplay::ResolveHostAddress(row.address);
        // A refused address counts as port 0, which lets one comparison cover both outcomes;
        // sin_port is in network byte order, hence ntohs.
        EXPECT_EQ(found ? ntohs(found->sin_port) : 0, row.port) << row.address;
    }
    WSACleanup();
}

}  // namespace
