// The chat window in a network game: each change of the local pane reaches the peer as the one
// replacement that turns the text sent before into the new one, a long text under the sending
// dialog; what the peer sends stays inside the remote pane; the window keeps its minimum size,
// opens out of the main window's menu bar and toolbar, and its menu item is checked while it is
// open.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/tests/MenuState.h"
#include "app/tests/NetGameFixture.h"
#include "net/NetDialogIds.h"
#include "platform/tests/support/ModalResponder.h"
#include "res/resource.h"

namespace {

// One NETMSG_TEXT as the peer received it.
struct Sent {
    char ch;
    // `length` counts the characters of the whole text and `index` is this character's place in
    // it; `start` and `replaced` name the range of the old text and are the same in every message
    // of one text.
    std::uint32_t length, index, start, replaced;

    bool operator==(const Sent&) const = default;
};

// Found by the test library through the argument's type, so a failed comparison shows the fields
// by name order rather than raw bytes. A character 0 is printed as '0' to keep a null out of the
// output.
void PrintTo(const Sent& s, std::ostream* out) {
    *out << "{'" << (s.ch ? s.ch : '0') << "' " << s.length << " " << s.index << " " << s.start
         << " " << s.replaced << "}";
}

// The messages of one text: one per character, or one with character 0 for an empty text.
std::vector<Sent> TextOf(const std::string& text, std::uint32_t start, std::uint32_t replaced) {
    // An empty text still needs a message to carry its range, so the length is 1 although no
    // character comes: removing the last of "abcd" is {0, 1, 0, 3, 1}.
    if (text.empty()) return {{0, 1, 0, start, replaced}};
    std::vector<Sent> sent;
    const auto n = static_cast<std::uint32_t>(text.size());
    for (std::uint32_t i = 0; i < n; ++i) sent.push_back({text[i], n, i, start, replaced});
    return sent;
}

// Neighbouring letters differ, so a character lost, doubled or swapped with the next one changes
// the text. Letters(28) ends in "zab".
std::string Letters(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += static_cast<char>('a' + i % 26);
    return text;
}

// The sending dialogs shown while it lives: their progress range and position when they went,
// and whether the main window was disabled while they were up.
class SendingDialogs {
public:
    // The -1 values stand until the bar has been read, so they cannot be mistaken for a range
    // starting at 0.
    struct Shown {
        int low = -1, high = -1, position = -1;
        bool mainDisabled = false;
    };

    // A hook procedure gets no pointer of its own, so it finds the object through s_this; only one
    // object may live at a time. The hook covers this thread alone.
    SendingDialogs() {
        s_this = this;
        m_hook = ::SetWindowsHookExA(WH_CBT, OnCbt, nullptr, ::GetCurrentThreadId());
    }
    ~SendingDialogs() {
        ::UnhookWindowsHookEx(m_hook);
        s_this = nullptr;
    }
    // A copy would remove the same hook a second time and clear s_this under the object still in
    // use.
    SendingDialogs(const SendingDialogs&) = delete;
    SendingDialogs& operator=(const SendingDialogs&) = delete;

    std::vector<Shown> shown;

private:
    // Works in two steps because a window has no children yet when its creation is announced. The
    // main window's state is therefore noted for every new window, and only at destruction, while
    // the progress bar can still be asked, is it known which one was a sending dialog.
    static LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam) {
        const auto hwnd = reinterpret_cast<HWND>(wParam);
        if (s_this != nullptr && code == HCBT_CREATEWND) {
            s_this->m_mainDisabledAt[hwnd] = !Frame().IsWindowEnabled();
        } else if (s_this != nullptr && code == HCBT_DESTROYWND) {
            // Windows without a progress bar among their direct children are passed over.
            if (const HWND bar = ::GetDlgItem(hwnd, IDC_SENDING_PROGRESS)) {
                Shown s;
                // PBM_GETRANGE answers the low limit for TRUE and the high limit for FALSE.
                s.low = static_cast<int>(::SendMessage(bar, PBM_GETRANGE, TRUE, 0));
                s.high = static_cast<int>(::SendMessage(bar, PBM_GETRANGE, FALSE, 0));
                s.position = static_cast<int>(::SendMessage(bar, PBM_GETPOS, 0, 0));
                s.mainDisabled = s_this->m_mainDisabledAt[hwnd];
                s_this->shown.push_back(s);
            }
        }
        // The next hook's answer must be handed back: a non-zero one of our own would forbid the
        // window's creation or destruction.
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static SendingDialogs* s_this;
    HHOOK m_hook = nullptr;
    std::map<HWND, bool> m_mainDisabledAt;
};

SendingDialogs* SendingDialogs::s_this = nullptr;

// The handles are looked up at each call and not kept, because closing and reopening the chat
// window gives new ones.
HWND ChatWindow() { return Doc().m_pSession->m_chatDlg.GetSafeHwnd(); }
HWND LocalPane() { return ::GetDlgItem(ChatWindow(), IDC_CHAT_LOCAL); }
HWND RemotePane() { return ::GetDlgItem(ChatWindow(), IDC_CHAT_REMOTE); }

// The buffer has one place more than the text for the terminating null, and is then cut to the
// number of characters really copied: "abc" takes 4 places and ends with 3.
std::string PaneText(HWND pane) {
    std::string text(static_cast<size_t>(::GetWindowTextLengthA(pane)) + 1, '\0');
    text.resize(
        static_cast<size_t>(::GetWindowTextA(pane, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Equal ends only place the caret; 0 and -1 select the whole text.
void Select(int from, int to) { ::SendMessage(LocalPane(), EM_SETSEL, from, to); }
// Sent, not posted, so the pane has dealt with the character when the call returns.
void Type(char ch) { ::SendMessage(LocalPane(), WM_CHAR, static_cast<WPARAM>(ch), 1); }
void Paste(const std::string& text) {
    ::SendMessageA(LocalPane(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}
// The same command opens the window when it is closed and closes it when it is open.
void ToggleChat() { Frame().SendMessage(WM_COMMAND, ID_MESSAGE_WINDOW, 0); }

// The game with its opponent and the chat window open, the local pane holding `start` as the
// peer knows it, the caret at its end.
class Chat : public NetGameTest {
protected:
    void OpenWith(const std::string& start) {
        JoinPeer();
        ToggleChat();
        ASSERT_NE(ChatWindow(), nullptr);
        // Through a text of its own, so that the start is a change whatever was sent before.
        Select(0, -1);
        Paste("#");
        Select(0, -1);
        // With an empty `start` this deletes the "#", which leaves the pane empty and is still a
        // change.
        Paste(start);
        ASSERT_EQ(PaneText(LocalPane()), start);
        // The tests list only the messages of their own edits, so those of the two pastes above
        // must be out of the way first.
        Arrived();
        ForgetArrived();
    }
};

std::vector<Sent> ArrivedTextsOf(const std::vector<NetTextMsg>& messages) {
    std::vector<Sent> sent;
    for (const NetTextMsg& m : messages)
        sent.push_back(
            {static_cast<char>(m.chChar), m.dwLength, m.dwIndex, m.dwSelStart, m.dwReplaceLen});
    return sent;
}

// `edit` is a plain function pointer, so the lambdas given for it cannot capture and reach the
// pane through the helpers above. An empty `sent` means that the edit must send nothing.
struct ChatCase {
    const char* name;
    std::string start;
    void (*edit)();
    std::vector<Sent> sent;
    bool sendingDialog;
};

void PrintTo(const ChatCase& c, std::ostream* out) { *out << c.name; }

class ChatChanges : public Chat, public testing::WithParamInterface<ChatCase> {};

TEST_P(ChatChanges, ReachThePeerAsOneReplacement) {
    const ChatCase& c = GetParam();
    OpenWith(c.start);
    // Created after OpenWith, so that a dialog shown while the start text went out would not be
    // counted.
    SendingDialogs dialogs;
    c.edit();
    EXPECT_EQ(ArrivedTextsOf(ArrivedTexts(c.sent.size())), c.sent);
    // Must stop the test on failure, as shown[0] is read next.
    ASSERT_EQ(dialogs.shown.size(), c.sendingDialog ? 1u : 0u);
    if (c.sendingDialog) {
        // The bar counts one step for each character: a paste of 60 has the range 0 to 60 and must
        // stand at 60 when the dialog goes.
        const auto n = static_cast<int>(c.sent.size());
        EXPECT_EQ(dialogs.shown[0].low, 0);
        EXPECT_EQ(dialogs.shown[0].high, n);
        EXPECT_EQ(dialogs.shown[0].position, n);
        EXPECT_TRUE(dialogs.shown[0].mainDisabled);
    }
    EXPECT_TRUE(Frame().IsWindowEnabled());
    // The player goes on typing where the text went.
    EXPECT_EQ(::GetActiveWindow(), ChatWindow());
    EXPECT_EQ(::GetFocus(), LocalPane());
}

// The start position counts in the text the peer already holds. The pastes of 50 and 60 characters
// lie on either side of the length at which the sending dialog appears.
INSTANTIATE_TEST_SUITE_P(
    Edits, ChatChanges,
    testing::Values(
        ChatCase{"TypingAtTheEnd", "abc",
                 [] {
                     Select(3, 3);
                     Type('d');
                 },
                 TextOf("d", 3, 0), false},
        ChatCase{"TypingInTheMiddle", "abc",
                 [] {
                     // The caret stands between 'a' and 'b', so the peer is to make "axbc" by
                     // putting one character in at 1 and removing none.
                     Select(1, 1);
                     Type('x');
                 },
                 TextOf("x", 1, 0), false},
        ChatCase{"BackspaceAtTheEnd", "abcd",
                 [] {
                     // Backspace takes away the 'd' at position 3, which is an empty text
                     // replacing one character.
                     Select(4, 4);
                     Type('\b');
                 },
                 TextOf("", 3, 1), false},
        ChatCase{"PasteOf60", "", [] { Paste(Letters(60)); }, TextOf(Letters(60), 0, 0), true},
        ChatCase{"PasteOf50", "", [] { Paste(Letters(50)); }, TextOf(Letters(50), 0, 0), false},
        ChatCase{"TwoOvertypedByOne", "abcde",
                 [] {
                     // "bc" gives way to 'x', which makes "axde": one message replacing two
                     // characters from position 1.
                     Select(1, 3);
                     Type('x');
                 },
                 TextOf("x", 1, 2), false},
        ChatCase{"OneOvertypedByOne", "abc",
                 [] {
                     // The text keeps its length here, so the change shows only in the characters
                     // themselves.
                     Select(1, 2);
                     Type('x');
                 },
                 TextOf("x", 1, 1), false},
        ChatCase{"OneOvertypedByTheSameLetter",
                 "abc",
                 [] {
                     // 'b' over 'b' leaves "abc" as it was, so there is nothing to tell the peer.
                     Select(1, 2);
                     Type('b');
                 },
                 {},
                 false},
        // The new window's pane starts empty: its first change replaces all the peer has.
        ChatCase{"ReopenedWindow", "abc",
                 [] {
                     // The first toggle closes the window and the second opens a new one. The peer
                     // still holds "abc", hence the 3 characters replaced from position 0.
                     ToggleChat();
                     ToggleChat();
                     Type('x');
                 },
                 TextOf("x", 0, 3), false}),
    [](const testing::TestParamInfo<ChatCase>& c) { return c.param.name; });

TEST(ChatSending, ARefusedLongTextLeavesTheMainWindowEnabled) {
    // The refusal depends on there being no link, so this is checked before anything is sent.
    ASSERT_EQ(Doc().m_pSession->GetLink(), nullptr);
    SendingDialogs dialogs;
    EXPECT_FALSE(Doc().m_pSession->SendText(Letters(60).c_str(), 0, 0));
    // The dialog does come up for 60 characters although sending fails, so the failing path also
    // has to give the main window back.
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(Frame().IsWindowEnabled());
}

// What this thread did while a text went out under the sending dialog, as seen by hooks: the
// dialog is `dialog` once another thread has found it, and "while sending" is while it exists.
class WhileSending {
public:
    // Two hooks are needed: one sees messages sent to a window, such as the probe, the other those
    // taken from the queue, such as the posted character. Painting can come either way.
    WhileSending() {
        s_this = this;
        m_sent = ::SetWindowsHookExA(WH_CALLWNDPROC, OnSent, nullptr, ::GetCurrentThreadId());
        m_taken = ::SetWindowsHookExA(WH_GETMESSAGE, OnTaken, nullptr, ::GetCurrentThreadId());
    }
    ~WhileSending() {
        ::UnhookWindowsHookEx(m_taken);
        ::UnhookWindowsHookEx(m_sent);
        s_this = nullptr;
    }
    WhileSending(const WhileSending&) = delete;
    WhileSending& operator=(const WhileSending&) = delete;

    // A registered message has a number that no ordinary window message uses, so seeing it can
    // only mean the probe.
    static const UINT s_probe;  // sent to the main window from another thread

    // Atomic because the other thread writes it while the hooks read it. The members below are
    // filled by the hooks, which run on the test's own thread.
    std::atomic<HWND> dialog{nullptr};
    bool probeAnswered = false;
    bool charTaken = false;
    std::set<HWND> painted;
    std::set<int> barPositionsPainted;

private:
    // The handle stays in `dialog` after the window is gone, so IsWindow is what ends the sending
    // period.
    bool Sending() const { return dialog != nullptr && ::IsWindow(dialog); }

    // Whatever comes before the dialog is found or after it has gone is ignored, so an answer
    // given too late does not count.
    void Note(HWND hwnd, UINT message) {
        if (!Sending()) return;
        if (message == s_probe) probeAnswered = true;
        if (message == WM_CHAR) charTaken = true;
        if (message != WM_PAINT) return;
        painted.insert(hwnd);
        // The position is sampled at each painting of the bar; two different values prove that it
        // moved visibly. The PBM_GETPOS sent from here is not among the messages noted, so it
        // leads to no further sampling.
        if (::GetDlgCtrlID(hwnd) == IDC_SENDING_PROGRESS)
            barPositionsPainted.insert(static_cast<int>(::SendMessage(hwnd, PBM_GETPOS, 0, 0)));
    }

    static LRESULT CALLBACK OnSent(int code, WPARAM wParam, LPARAM lParam) {
        const auto* m = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && s_this != nullptr) s_this->Note(m->hwnd, m->message);
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static LRESULT CALLBACK OnTaken(int code, WPARAM wParam, LPARAM lParam) {
        const auto* m = reinterpret_cast<const MSG*>(lParam);
        // A message may be looked at and left in the queue; only one removed counts as taken.
        if (code == HC_ACTION && wParam == PM_REMOVE && s_this != nullptr)
            s_this->Note(m->hwnd, m->message);
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static WhileSending* s_this;
    HHOOK m_sent = nullptr;
    HHOOK m_taken = nullptr;
};

WhileSending* WhileSending::s_this = nullptr;
const UINT WhileSending::s_probe = ::RegisterWindowMessageA("QdpChatTestProbe");

// FALSE ends the enumeration at the first match; TRUE goes on to the next window.
BOOL CALLBACK NoteSendingDialog(HWND hwnd, LPARAM found) {
    if (::GetDlgItem(hwnd, IDC_SENDING_PROGRESS) == nullptr) return TRUE;
    *reinterpret_cast<HWND*>(found) = hwnd;
    return FALSE;
}

// The sending dialog among the thread's windows: the one with the progress bar.
HWND FindSendingDialog(DWORD thread) {
    HWND found = nullptr;
    ::EnumThreadWindows(thread, NoteSendingDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

// While a long text goes out another thread asks the main window, sets text into the local pane,
// uncovers the board and types into the pane: the answer and the painting come at once, the text
// set follows the long one, and the typing waits until the text has gone.
TEST_F(Chat, ALongTextLeavesTheWindowsAnsweringAndDrawnButTakesNoInput) {
    OpenWith("");
    constexpr int n = 2000;
    WhileSending seen;
    // Taken here because the same call inside the lambda would give the other thread's id.
    const DWORD ui = ::GetCurrentThreadId();
    // The window handles are fetched beforehand, so the other thread works with plain handles and
    // touches no MFC object.
    const HWND main = Frame().GetSafeHwnd();
    const HWND pane = LocalPane();
    const HWND board = QdpApp()->GetView()->GetSafeHwnd();
    std::atomic<bool> done{false};
    std::thread other([&] {
        const DWORD start = ::GetTickCount();
        // Gives up after 5 seconds, so that a dialog that never appears fails the test instead of
        // hanging it.
        while (seen.dialog == nullptr && ::GetTickCount() - start < 5000) {
            seen.dialog = FindSendingDialog(ui);
            ::Sleep(1);
        }
        DWORD_PTR result = 0;
        // The order matters: each send waits for its answer or its time limit, so "y" has been
        // offered to the pane before 'x' is posted. Without a dialog nothing is asked.
        if (seen.dialog != nullptr) {
            ::SendMessageTimeoutA(main, WhileSending::s_probe, 0, 0, SMTO_NORMAL, 5000, &result);
            ::SendMessageTimeoutA(pane, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("y"),
                                  SMTO_NORMAL, 5000, &result);
            ::InvalidateRect(board, nullptr, FALSE);
            ::PostMessageA(pane, WM_CHAR, 'x', 1);
        }
        // Set on both paths, since the pumping below waits for it.
        done = true;
    });
    // The other thread must already be running, because it looks for the dialog that this paste
    // brings up.
    Paste(Letters(n));
    // Messages are pumped before the join because the other thread's sends are answered by this
    // thread; joining at once could leave it waiting for its time limits.
    const bool otherDone = PumpUntil([&] { return done.load(); }, 15000);
    // Joined before the first ASSERT: leaving the test with a thread still joinable would end the
    // whole program.
    other.join();
    ASSERT_TRUE(otherDone) << "the other thread did not finish";
    ASSERT_NE(seen.dialog.load(), nullptr) << "no sending dialog was found";
    PumpWaiting();  // the typed character

    EXPECT_TRUE(seen.probeAnswered) << "the main window did not answer while the text went out";
    EXPECT_TRUE(seen.painted.count(board)) << "the board was not painted while the text went out";
    EXPECT_GT(seen.barPositionsPainted.size(), 1u) << "the progress bar did not move";
    EXPECT_FALSE(seen.charTaken) << "a typed character was taken in the middle of the text";
    // The long text fills positions 0 to 1999, so "y" follows at 2000 and "x" at 2001, each a text
    // of length 1 that replaces nothing.
    std::vector<Sent> expected = TextOf(Letters(n), 0, 0);
    for (const Sent& s : TextOf("y", n, 0)) expected.push_back(s);
    for (const Sent& s : TextOf("x", n + 1, 0)) expected.push_back(s);
    EXPECT_EQ(ArrivedTextsOf(ArrivedTexts(expected.size())), expected);
    EXPECT_EQ(PaneText(LocalPane()), Letters(n) + "yx");
}

// --- what the peer sends -------------------------------------------------------------------

// Each character of the peer's text as the receiver takes it.
void Receive(const std::string& text, std::uint32_t start, std::uint32_t replaced) {
    for (const Sent& s : TextOf(text, start, replaced)) {
        NetTextMsg m;
        m.chChar = static_cast<std::uint8_t>(s.ch);
        m.dwLength = s.length;
        m.dwIndex = s.index;
        m.dwSelStart = s.start;
        m.dwReplaceLen = s.replaced;
        // Handed straight to the session's callback, without a link in between; 1 is the answer
        // expected for each message.
        ASSERT_EQ(CNSession::OnReceive(&m, sizeof m), 1);
    }
}

struct RangeCase {
    const char* name;
    // Unsigned, so 0xFFFFFFFF is the largest value a message can carry and not -1.
    std::uint32_t start, replaced;
    std::string text;
    std::string pane;  // afterwards, from "abcdef"
};

void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }

class ReceivedText : public Chat, public testing::WithParamInterface<RangeCase> {};

TEST_P(ReceivedText, StaysInsideTheRemotePane) {
    const RangeCase& c = GetParam();
    // The pane gets 6 characters and room for 10, which the expected texts below are reckoned
    // from.
    OpenWith("");
    ::SetWindowTextA(RemotePane(), "abcdef");
    ::SendMessage(RemotePane(), EM_SETLIMITTEXT, 10, 0);
    Receive(c.text, c.start, c.replaced);
    EXPECT_EQ(PaneText(RemotePane()), c.pane);
}

// A start past the end counts as the end, so 40 appends after "abcdef", and a length too great
// reaches only to the end. What does not fit is cut: removing "abcd" leaves "ef" and room for 8,
// so "01234567" goes in.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ReceivedText,
    testing::Values(RangeCase{"Inside", 1, 2, "XY", "aXYdef"},
                    RangeCase{"StartBeyondTheEnd", 40, 2, "x", "abcdefx"},
                    RangeCase{"LengthBeyondTheEnd", 3, 0xFFFFFFFF, "x", "abcx"},
                    RangeCase{"RemovalBeyondTheEnd", 100, 5, "", "abcdef"},
                    RangeCase{"LargestStartAndLength", 0xFFFFFFFF, 0xFFFFFFFF, "", "abcdef"},
                    RangeCase{"TextLongerThanThePaneHolds", 6, 0, "0123456789", "abcdef0123"},
                    RangeCase{"LongTextReplacingARange", 0, 4, "0123456789", "01234567ef"}),
    [](const testing::TestParamInfo<RangeCase>& c) { return c.param.name; });

// --- size and layout -------------------------------------------------------------------------

CRect ChildRect(HWND parent, int id) {
    // The rectangle comes in screen coordinates and is mapped, as two points, to the parent's
    // client area, where the layout is reckoned.
    CRect r;
    ::GetWindowRect(::GetDlgItem(parent, id), &r);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

TEST_F(Chat, CannotBeMadeSmallerThan200By200AndSharesItsHeightBetweenThePanes) {
    OpenWith("");
    MINMAXINFO info{};
    ::SendMessage(ChatWindow(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 200);
    EXPECT_EQ(info.ptMinTrackSize.y, 200);
    // One size below the minimum, which must come out as 200 by 200, and one above it, which must
    // be kept.
    for (const SIZE asked : {SIZE{100, 100}, SIZE{420, 360}}) {
        ::SetWindowPos(ChatWindow(), nullptr, 0, 0, asked.cx, asked.cy,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        CRect window;
        ::GetWindowRect(ChatWindow(), &window);
        EXPECT_EQ(window.Width(), std::max<int>(asked.cx, 200));
        EXPECT_EQ(window.Height(), std::max<int>(asked.cy, 200));

        CRect client;
        ::GetClientRect(ChatWindow(), &client);
        const CRect local = ChildRect(ChatWindow(), IDC_CHAT_LOCAL);
        const CRect remote = ChildRect(ChatWindow(), IDC_CHAT_REMOTE);
        const CRect label = ChildRect(ChatWindow(), IDC_CHAT_REMOTE_LABEL);
        const CRect close = ChildRect(ChatWindow(), IDCANCEL);
        // 120 pixels of the client height are kept for what is not a pane, and the panes halve the
        // rest: a height of 320 gives 100 each.
        const int paneHeight = (client.Height() - 120) / 2;
        EXPECT_EQ(local.Height(), paneHeight);
        EXPECT_EQ(remote.Height(), paneHeight);
        EXPECT_EQ(local.Width(), client.Width() - 2 * local.left);
        // The margin above the local pane is used again as the gap between the panes.
        EXPECT_EQ(remote.top, 2 * local.top + paneHeight);
        // The label stands in the middle of that gap.
        EXPECT_EQ(label.top, local.top + paneHeight + (local.top - label.Height()) / 2);
        // Each half is rounded by itself; halving the difference instead could be one pixel off
        // when a width is odd.
        EXPECT_EQ(close.left, client.Width() / 2 - close.Width() / 2);
        EXPECT_EQ(close.top,
                  remote.bottom + (client.Height() - remote.bottom) / 2 - close.Height() / 2);
    }
}

// --- where it opens, and its menu item -------------------------------------------------------

CRect WindowRect(HWND window) {
    CRect r;
    ::GetWindowRect(window, &r);
    return r;
}

// Rectangles that only touch at an edge have an empty intersection and do not overlap.
bool Overlap(const CRect& a, const CRect& b) {
    CRect common;
    return common.IntersectRect(&a, &b) != FALSE;
}

class ChatPlace : public Chat, public testing::WithParamInterface<UINT> {};

TEST_P(ChatPlace, OpensInsideTheWorkAreaClearOfTheMenuBarAndTheToolbar) {
    // The main window takes its size before the chat window opens, since the opening place is what
    // is tested.
    Frame().SendMessage(WM_COMMAND, GetParam(), 0);
    PumpWaiting();
    OpenWith("");
    const CRect chat = WindowRect(ChatWindow());
    MENUBARINFO menu{};
    // GetMenuBarInfo fails unless the structure's size is filled in. The bar comes in screen
    // coordinates, like the other rectangles here.
    menu.cbSize = sizeof menu;
    ASSERT_TRUE(::GetMenuBarInfo(Frame().m_hWnd, OBJID_MENU, 0, &menu));
    CControlBar* toolbar = Frame().GetControlBar(AFX_IDW_TOOLBAR);
    ASSERT_NE(toolbar, nullptr);
    const CRect toolbarRect = WindowRect(toolbar->m_hWnd);
    CRect work;
    ASSERT_TRUE(::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0));
    const CRect frame = WindowRect(Frame().m_hWnd);
    const auto where = testing::Message()
                       << "chat " << chat.left << "," << chat.top << " " << chat.Width() << "x"
                       << chat.Height() << ", main window " << frame.Width() << "x"
                       << frame.Height();

    EXPECT_FALSE(Overlap(chat, menu.rcBar)) << where;
    EXPECT_FALSE(Overlap(chat, toolbarRect)) << where;
    // The part inside the work area equals the whole window only if nothing sticks out.
    EXPECT_EQ(chat & work, chat) << where;
    // The template's size: its 200 by 160 dialog units and the frame around them.
    CRect client(0, 0, 200, 160);
    ::MapDialogRect(ChatWindow(), &client);
    // Adding the frame moves the left and top edges below 0, so only width and height are
    // compared.
    CRect templateSize = client;
    ::AdjustWindowRectEx(&templateSize,
                         static_cast<DWORD>(::GetWindowLong(ChatWindow(), GWL_STYLE)), FALSE,
                         static_cast<DWORD>(::GetWindowLong(ChatWindow(), GWL_EXSTYLE)));
    EXPECT_EQ(chat.Width(), templateSize.Width()) << where;
    EXPECT_EQ(chat.Height(), templateSize.Height()) << where;
    // Leaves the main window large whichever size the case began with.
    Frame().SendMessage(WM_COMMAND, ID_SCREEN_LARGE, 0);
}

INSTANTIATE_TEST_SUITE_P(MainWindowSizes, ChatPlace,
                         testing::Values(ID_SCREEN_SMALL, ID_SCREEN_LARGE),
                         [](const testing::TestParamInfo<UINT>& c) {
                             return c.param == ID_SCREEN_SMALL ? "At640x480" : "At1024x768";
                         });

TEST_F(Chat, MessageWindowItemIsCheckedWhileTheWindowIsOpen) {
    JoinPeer();
    // Starts as true, so the false expected below must have been written by the call.
    bool checked = true;
    EXPECT_TRUE(MenuItemEnabled(ID_MESSAGE_WINDOW, &checked));
    EXPECT_FALSE(checked);
    ToggleChat();
    ASSERT_NE(ChatWindow(), nullptr);
    EXPECT_TRUE(MenuItemEnabled(ID_MESSAGE_WINDOW, &checked));
    EXPECT_TRUE(checked);
    ::SendMessage(ChatWindow(), WM_COMMAND, IDCANCEL, 0);  // Close
    // Closed here by its own button and not by the menu command; the item must lose its check mark
    // this way too.
    ASSERT_EQ(ChatWindow(), nullptr);
    EXPECT_TRUE(MenuItemEnabled(ID_MESSAGE_WINDOW, &checked));
    EXPECT_FALSE(checked);
}

}  // namespace
