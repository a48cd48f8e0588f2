// Benchmark: two copies of the real application in two processes, connected over 127.0.0.1.
// Measures the time from CNSession::SendMove on one copy to CNSession::OnReceive on the other
// while both message loops are idle, and the time for a 60-character chat text to arrive
// whole. Both copies stamp the same system-wide clock into a shared block.
//
// The program starts as the sender; it starts itself again as the receiver (QDP_BENCH_ROLE),
// which hosts the session and plays both sides as remote players so that every move the
// sender makes is one it expects.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/SplashWindow.h"
#include "platform/tests/support/ModalResponder.h"
#include "app/tests/ShellFixture.h"
#include "net/NSession.h"
#include "net/NetMessages.h"
#include "net/tests/SessionPeers.h"
#include "platform/netplay/tests/TransportTestSupport.h"

CQdpApp theApp;

namespace {

constexpr int kMoves = 15;              // three columns filled from the bottom: no four in a row
constexpr DWORD kMoveSpacingMs = 2000;  // the receiver's 1 s pause and the fall are over by then
constexpr int kTextLength = 60;
constexpr DWORD kRunLimitMs = 120000;

struct Shared {
    LONG receiverReady;
    LONG senderDone;
    LONG movesReceived;
    LONG textCharsReceived;
    LONG textWhole;
    LONG receiverMoves;  // the moves the receiver's game holds
    LONGLONG moveSent[kMoves];
    LONGLONG moveReceived[kMoves];
    LONGLONG textStart;
    LONGLONG textEnd;
    char text[kTextLength + 1];
};

Shared* g_shared = nullptr;
CNSession* g_session = nullptr;
int g_nextMove = 0;
bool g_textSent = false;
DWORD g_start = 0;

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
        const LONG n = g_shared->textCharsReceived;
        if (n < kTextLength) {
            g_shared->text[n] = static_cast<char>(m.chChar);
            // Whole: every character once, in order, and the last one says so.
            if (m.dwIndex != static_cast<DWORD>(n)) g_shared->textWhole = -1;
            if (n + 1 == kTextLength && g_shared->textWhole == 0 &&
                m.dwLength == static_cast<DWORD>(kTextLength)) {
                g_shared->textEnd = now;
                g_shared->textWhole = 1;
            }
            ::InterlockedIncrement(&g_shared->textCharsReceived);
        }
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

void CALLBACK SenderTick(HWND, UINT, UINT_PTR timer, DWORD) {
    if (g_nextMove < kMoves) {
        g_shared->moveSent[g_nextMove] = Now();
        g_session->SendMove(MoveCell(g_nextMove));
        ++g_nextMove;
        return;
    }
    if (!g_textSent) {
        std::string text;
        for (int i = 0; i < kTextLength; ++i) text += static_cast<char>('a' + i % 26);
        g_shared->textStart = Now();
        g_session->SendText(text.c_str(), 0, 0);
        g_textSent = true;
        return;
    }
    ::KillTimer(nullptr, timer);
    ::PostQuitMessage(0);
}

void Report() {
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
    std::printf("chat: %ld of %d characters, %s", g_shared->textCharsReceived, kTextLength,
                g_shared->textWhole == 1 ? "whole" : "NOT whole");
    if (g_shared->textWhole == 1)
        std::printf(", in %.1f ms (goal < 500)",
                    Milliseconds(g_shared->textEnd - g_shared->textStart));
    std::printf("\n");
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
            const DWORD wait = ::GetTickCount();
            while ((g_shared->receiverMoves < kMoves || g_shared->textWhole == 0) &&
                   ::GetTickCount() - wait < 5000)
                ::Sleep(20);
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
