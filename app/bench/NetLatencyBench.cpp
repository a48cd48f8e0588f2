// Benchmark: two copies of the real application in two processes, connected over 127.0.0.1.
// Measures, while both message loops are idle:
// - the time from CNSession::SendMove on one copy to CNSession::OnReceive on the other;
// - the time for a 60-character chat text to arrive whole;
// - the time for 3,000 characters pasted into the sender's chat window to arrive whole, and
//   the longest the sender's main window left a sent message unanswered meanwhile (a second
//   thread of the sender keeps asking it);
// - how many game messages a second the receiver's message loop takes from a burst that
//   arrives faster than it takes them.
// Both copies stamp the same system-wide clock into a shared block.
//
// The program starts as the sender; it starts itself again as the receiver (QDP_BENCH_ROLE),
// which hosts the session and plays both sides as remote players so that every move the
// sender makes is one it expects.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "app/SplashWindow.h"
#include "platform/tests/support/ModalResponder.h"
#include "app/tests/ShellFixture.h"
#include "net/NSession.h"
#include "net/NetDialogIds.h"
#include "net/NetMessages.h"
#include "net/tests/SessionPeers.h"
#include "platform/netplay/tests/TransportTestSupport.h"

CQdpApp theApp;

namespace {

constexpr int kMoves = 15;              // three columns filled from the bottom: no four in a row
constexpr DWORD kMoveSpacingMs = 2000;  // the receiver's 1 s pause and the fall are over by then
constexpr DWORD kTextLimitMs = 60000;   // for each text to arrive whole
constexpr DWORD kRunLimitMs = 240000;

// The texts in the order sent: typed through the session, pasted into the chat window, and a
// burst of one message per character sent as fast as the link takes them.
enum TextKind { kSentText, kPastedText, kBurst, kTexts };
constexpr int kTextLengths[kTexts] = {60, 3000, 2000};

// One text as the receiver's link handed it over.
struct Arrival {
    LONG length;    // as its first message says
    LONG received;  // messages so far
    LONG whole;     // 0 not yet, 1 every character once and in order, -1 not so
    LONGLONG first;
    LONGLONG last;
};

struct Shared {
    LONG receiverReady;
    LONG senderDone;
    LONG movesReceived;
    LONG receiverMoves;  // the moves the receiver's game holds
    LONG textsStarted;
    LONGLONG moveSent[kMoves];
    LONGLONG moveReceived[kMoves];
    LONGLONG textSent[kTexts];
    Arrival texts[kTexts];
};

Shared* g_shared = nullptr;
CNSession* g_session = nullptr;
int g_nextMove = 0;
int g_nextText = 0;
LONGLONG g_textGone[kTexts] = {};  // when the sender's call returned
DWORD g_start = 0;

// The sender's main window as another thread finds it: the longest a sent message waited.
struct Probe {
    std::atomic<bool> stop{false};
    double longestMs = 0;
    int answered = 0;
    std::thread thread;
} g_probe;

LONGLONG Now() {
    LARGE_INTEGER t;
    ::QueryPerformanceCounter(&t);
    return t.QuadPart;
}

double Milliseconds(LONGLONG ticks) {
    LARGE_INTEGER f;
    ::QueryPerformanceFrequency(&f);
    return 1000.0 * static_cast<double>(ticks) / static_cast<double>(f.QuadPart);
}

// Move k of the sender: columns A, B and C filled from the bottom, sides alternating.
WORD MoveCell(int k) { return static_cast<WORD>((5 - k % 6) * 7 + k / 6); }

std::string Letters(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += static_cast<char>('a' + i % 26);
    return text;
}

Shared* MapShared(const std::string& name, bool create) {
    HANDLE mapping = create ? ::CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                                   sizeof(Shared), name.c_str())
                            : ::OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, name.c_str());
    if (mapping == nullptr) return nullptr;
    return static_cast<Shared*>(::MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0));
}

bool StartApplication() {
    if (!AfxWinInit(::GetModuleHandle(nullptr), nullptr, const_cast<char*>(""), SW_HIDE))
        return false;
    if (!theApp.InitInstance()) return false;
    PumpUntil([] { return !CSplashWindow::IsOpen(); }, 10000);
    g_session = Doc().m_pSession.get();
    return g_session != nullptr;
}

void NoteTextChar(const NetTextMsg& m, LONGLONG now) {
    if (m.dwIndex == 0 && g_shared->textsStarted < kTexts) {
        Arrival& started = g_shared->texts[g_shared->textsStarted];
        started.length = static_cast<LONG>(m.dwLength);
        started.first = now;
        ::InterlockedIncrement(&g_shared->textsStarted);
    }
    if (g_shared->textsStarted == 0) return;
    Arrival& text = g_shared->texts[g_shared->textsStarted - 1];
    if (text.whole != 0) return;
    if (m.dwIndex != static_cast<DWORD>(text.received) ||
        m.dwLength != static_cast<DWORD>(text.length))
        text.whole = -1;
    ++text.received;
    if (text.whole == 0 && text.received == text.length) {
        text.last = now;
        text.whole = 1;
    }
}

// The receiver stamps each message as the link hands it over, then lets the session have it.
int StampAndReceive(void* data, DWORD size) {
    const LONGLONG now = Now();
    std::uint32_t type = 0;
    if (size >= sizeof type) std::memcpy(&type, data, sizeof type);
    if (type == NETMSG_MOVE && g_shared->movesReceived < kMoves) {
        g_shared->moveReceived[g_shared->movesReceived] = now;
        ::InterlockedIncrement(&g_shared->movesReceived);
    } else if (type == NETMSG_TEXT && size == sizeof(NetTextMsg)) {
        NetTextMsg m;
        std::memcpy(&m, data, sizeof m);
        NoteTextChar(m, now);
    }
    return CNSession::OnReceive(data, size);
}

void CALLBACK ReceiverTick(HWND, UINT, UINT_PTR, DWORD) {
    g_shared->receiverMoves = Game().GetMoveList()->GetCount();
    if (g_shared->senderDone || ::GetTickCount() - g_start > kRunLimitMs) ::PostQuitMessage(0);
}

int RunReceiver(const std::string& name) {
    g_shared = MapShared(name, false);
    if (g_shared == nullptr || !StartApplication()) return 2;
    CQdpGame& game = Game();
    game.SetPlayerType(SIDE_BLACK, PLAYER_REMOTE);
    game.SetPlayerType(SIDE_WHITE, PLAYER_REMOTE);
    game.StartNewGame();
    if (!HostGame(*g_session, SIDE_BLACK)) return 3;
    CDirectPlayLink* link = g_session->GetLink();
    link->SetReceiveCallback(StampAndReceive);
    g_start = ::GetTickCount();
    ::SetTimer(nullptr, 0, 200, ReceiverTick);
    g_shared->receiverReady = 1;
    theApp.Run();
    return 0;
}

void StartProbe() {
    const HWND main = Frame().GetSafeHwnd();
    g_probe.thread = std::thread([main] {
        while (!g_probe.stop) {
            const LONGLONG asked = Now();
            DWORD_PTR result = 0;
            if (::SendMessageTimeoutA(main, WM_NULL, 0, 0, SMTO_NORMAL, 30000, &result) != 0)
                ++g_probe.answered;
            g_probe.longestMs = std::max(g_probe.longestMs, Milliseconds(Now() - asked));
            ::Sleep(5);
        }
    });
}

void StopProbe() {
    g_probe.stop = true;
    if (g_probe.thread.joinable()) g_probe.thread.join();
}

// The pasted text as the player gives it: into the chat window's local pane, at its caret.
void Paste(const std::string& text) {
    g_session->ShowChatWindow();
    const HWND pane = ::GetDlgItem(g_session->m_chatDlg.GetSafeHwnd(), IDC_CHAT_LOCAL);
    StartProbe();
    ::SendMessageA(pane, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

void SendBurst(const std::string& text) {
    const auto n = static_cast<DWORD>(text.size());
    for (DWORD i = 0; i < n; ++i) g_session->SendTextChar(text[i], 0, n, i, 0);
}

void SendNextText() {
    const std::string text = Letters(kTextLengths[g_nextText]);
    g_shared->textSent[g_nextText] = Now();
    switch (g_nextText) {
        case kSentText:
            g_session->SendText(text.c_str(), 0, 0);
            break;
        case kPastedText:
            Paste(text);
            break;
        case kBurst:
            SendBurst(text);
            break;
    }
    g_textGone[g_nextText] = Now();
    ++g_nextText;
}

// Each text once the one before has arrived whole (or has had its time).
void CALLBACK SenderTick(HWND, UINT, UINT_PTR timer, DWORD) {
    static DWORD lastSent = 0;
    if (g_nextMove < kMoves) {
        g_shared->moveSent[g_nextMove] = Now();
        g_session->SendMove(MoveCell(g_nextMove));
        ++g_nextMove;
        return;
    }
    const bool previousDone = g_nextText == 0 || g_shared->texts[g_nextText - 1].whole != 0 ||
                              ::GetTickCount() - lastSent > kTextLimitMs;
    if (!previousDone) return;
    if (g_nextText == kPastedText + 1) StopProbe();
    if (g_nextText < kTexts) {
        SendNextText();
        lastSent = ::GetTickCount();
        return;
    }
    ::KillTimer(nullptr, timer);
    ::PostQuitMessage(0);
}

void ReportMoves() {
    std::vector<double> latencies;
    for (int k = 0; k < g_shared->movesReceived && k < kMoves; ++k)
        latencies.push_back(Milliseconds(g_shared->moveReceived[k] - g_shared->moveSent[k]));
    std::printf("moves sent %d, received %ld, played by the receiver %ld\n", kMoves,
                g_shared->movesReceived, g_shared->receiverMoves);
    for (size_t k = 0; k < latencies.size(); ++k)
        std::printf("  move %2u (%s cell %2u): %6.2f ms\n", static_cast<unsigned>(k + 1),
                    k % 2 ? "White" : "Black", MoveCell(static_cast<int>(k)), latencies[k]);
    if (!latencies.empty()) {
        std::sort(latencies.begin(), latencies.end());
        std::printf("SendMove to OnReceive: min %.2f ms, median %.2f ms, max %.2f ms (goal < 20)\n",
                    latencies.front(), latencies[latencies.size() / 2], latencies.back());
    }
}

// False when the text did not arrive whole; else prints its time from sent to whole.
bool ReportText(TextKind kind, const char* what) {
    const Arrival& text = g_shared->texts[kind];
    const bool whole = text.whole == 1 && text.length == kTextLengths[kind];
    std::printf("%s: %ld of %d characters, %s", what, text.received, kTextLengths[kind],
                whole ? "whole" : "NOT whole");
    if (whole)
        std::printf(", in %.1f ms (sent in %.1f ms)",
                    Milliseconds(text.last - g_shared->textSent[kind]),
                    Milliseconds(g_textGone[kind] - g_shared->textSent[kind]));
    return whole;
}

void Report() {
    ReportMoves();
    if (ReportText(kSentText, "chat, 60 characters sent")) std::printf(" (goal < 500)");
    std::printf("\n");
    if (ReportText(kPastedText, "chat, 3000 characters pasted")) std::printf(" (goal < 3000)");
    std::printf(
        "\n  the sender's main window: longest unanswered %.1f ms (goal < 500), %d answers\n",
        g_probe.longestMs, g_probe.answered);
    const Arrival& burst = g_shared->texts[kBurst];
    if (ReportText(kBurst, "burst of messages") && burst.received > 1)
        std::printf("\n  the receiver's loop takes %.0f game messages a second",
                    (burst.received - 1) * 1000.0 / Milliseconds(burst.last - burst.first));
    std::printf("\n");
}

bool Finished() {
    for (int kind = 0; kind < kTexts; ++kind)
        if (g_shared->texts[kind].whole == 0) return false;
    return g_shared->receiverMoves >= kMoves;
}

int RunSender() {
    const std::string name = "QdpNetBench" + std::to_string(::GetCurrentProcessId());
    g_shared = MapShared(name, true);
    if (g_shared == nullptr) return 2;
    AnswerHostPrompt(UseFreePort());  // the receiver inherits the port
    ::SetEnvironmentVariableA("QDP_BENCH_ROLE", name.c_str());
    char path[MAX_PATH];
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION receiver{};
    if (!::CreateProcessA(path, nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &receiver))
        return 3;
    ::SetEnvironmentVariableA("QDP_BENCH_ROLE", nullptr);
    const DWORD start = ::GetTickCount();
    while (!g_shared->receiverReady && ::GetTickCount() - start < 30000) ::Sleep(20);
    int result = 4;
    if (g_shared->receiverReady && StartApplication() && OpenOnTcp(*g_session)) {
        CDirectPlayLink* link = g_session->GetLink();
        SessionRecord filter;
        filter.guidApplication = APPLICATION_GUID;
        if (link->EnumSessions(&filter, DPENUMSESSIONS_ALL) && link->GetSessionCount() == 1 &&
            link->EnumPlayers(link->GetSession(0), DPENUMPLAYERS_SESSION) &&
            g_session->GetHostPlayer(0) && link->JoinSession(0) &&
            g_session->CreateLocalPlayer(SIDE_WHITE, nullptr, 0)) {
            PumpFor(500);  // the receiver takes the arrival and starts its game
            ::SetTimer(nullptr, 0, kMoveSpacingMs, SenderTick);
            theApp.Run();
            StopProbe();
            const DWORD wait = ::GetTickCount();
            while (!Finished() && ::GetTickCount() - wait < 5000) ::Sleep(20);
            Report();
            result = 0;
        } else {
            std::printf("could not join the receiver's session\n");
        }
    }
    g_shared->senderDone = 1;
    ::WaitForSingleObject(receiver.hProcess, 10000);
    ::CloseHandle(receiver.hProcess);
    ::CloseHandle(receiver.hThread);
    return result;
}

}  // namespace

CMainFrame& Frame() { return *QdpMainFrame(); }
CQdpDoc& Doc() { return *QdpApp()->GetDocument(); }
CQdpGame& Game() { return Doc().m_game; }

int main() {
    char role[64] = {};
    if (::GetEnvironmentVariableA("QDP_BENCH_ROLE", role, sizeof role) > 0)
        return RunReceiver(role);
    return RunSender();
}
