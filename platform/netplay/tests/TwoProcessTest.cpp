// A host and a joiner in two processes, the other one being netplay_peer.exe: finding,
// joining, messages there and back in order, and the other process ending its session or
// being killed.
#include "platform/netplay/tests/TransportTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Owns one run of the helper program. The destructor ends it if it still runs, so a test that
// fails halfway leaves no process behind holding the port.
class PeerProcess {
public:
    PeerProcess(const char* mode, WORD port) {
        char path[MAX_PATH];
        GetModuleFileNameA(nullptr, path, MAX_PATH);
        std::string program = path;
        // The helper is looked for beside the test program. Without a backslash in the path,
        // find_last_of gives npos, and npos + 1 wraps to 0, which leaves the bare file name.
        program = program.substr(0, program.find_last_of('\\') + 1) + "netplay_peer.exe";
        // The quotes keep a path with spaces together as the first argument; the mode and the port
        // follow as the next two.
        std::string command = "\"" + program + "\" " + mode + " " + std::to_string(port);
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        m_started = CreateProcessA(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0,
                                   nullptr, nullptr, &startup, &m_process);
    }
    ~PeerProcess() {
        // A failed start leaves no handles to wait on or close.
        if (!m_started) return;
        Kill();
        CloseHandle(m_process.hThread);
        CloseHandle(m_process.hProcess);
    }
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    bool Started() const { return m_started; }
    void Kill() {
        // A process that has already ended is left alone, so the destructor can call this again
        // after a test did. TerminateProcess returns before the process is gone, hence the second
        // wait.
        if (WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(m_process.hProcess, 9);
            WaitForSingleObject(m_process.hProcess, 5000);
        }
    }
    // The exit code once it ended within that time, else -1.
    int ExitCodeWithin(DWORD milliseconds) {
        if (WaitForSingleObject(m_process.hProcess, milliseconds) != WAIT_OBJECT_0) return -1;
        DWORD code = 0;
        GetExitCodeProcess(m_process.hProcess, &code);
        return static_cast<int>(code);
    }

private:
    BOOL m_started = FALSE;
    PROCESS_INFORMATION m_process{};
};

class TwoProcesses : public ::testing::Test {
protected:
    void SetUp() override {
        m_port = UseFreePort();
        AnswerHostPrompt(m_port);
    }

    // Joins the peer's session once it is up (the process takes a moment to start).
    void JoinPeer(TestCopy& joiner) {
        std::vector<FoundSession> found;
        // Up to 50 attempts with a pause of 100 ms after an empty one, on top of the time the
        // enumeration itself takes. A failed ASSERT leaves just this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        for (int i = 0; i < 50 && found.empty(); ++i) {
            found = joiner.Enumerate();
            if (found.empty()) Sleep(100);
        }
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].name, "Helper");
        EXPECT_EQ(found[0].desc.dwUser1, 0x00030001u);
        EXPECT_EQ(found[0].desc.dwUser4, 7u);
        ASSERT_EQ(joiner->Open(&found[0].desc, DPOPEN_JOIN), DP_OK);
    }

    // Sends messages of every size the game uses and checks the echoes come back in order.
    void ExchangeWithPeer(TestCopy& copy, DPID self) {
        const size_t sizes[] = {4, 8, 16, 24, 36, 1020};
        // All 3 * 6 = 18 messages go out before the first echo is read, so several are under way
        // at once. The type changes with the round, which tells equal sizes apart.
        for (DWORD round = 0; round < 3; ++round)
            for (const size_t size : sizes)
                ASSERT_EQ(copy.Send(self, MessageOfSize(0x501 + round, size)), DP_OK);
        for (DWORD round = 0; round < 3; ++round)
            for (const size_t size : sizes) {
                Received echo;
                ASSERT_TRUE(copy.ReceiveWithin(2000, echo));
                EXPECT_EQ(echo.data, MessageOfSize(0x501 + round, size));
            }
        // the time there and back of one move
        const DWORD start = GetTickCount();
        Received echo;
        // Here a move waits for its echo before the next is sent. The recorded figure is the total
        // for 20 trips, so 40 would mean 2 ms per move.
        for (int i = 0; i < 20; ++i) {
            ASSERT_EQ(copy.Send(self, MessageOfSize(0x502, 8)), DP_OK);
            ASSERT_TRUE(copy.ReceiveWithin(2000, echo));
        }
        RecordProperty("round_trip_ms_x20", static_cast<int>(GetTickCount() - start));
    }

    WORD m_port = 0;
};

TEST_F(TwoProcesses, HostHereJoinerThereKilled) {
    TestCopy host;
    ASSERT_EQ(host.Host(), DP_OK);
    const DPID black = host.CreatePlayer("Black");
    PeerProcess peer("join", m_port);
    ASSERT_TRUE(peer.Started());
    Received created;
    // The long wait covers starting the process, its join and the creation of its player. The host
    // must be open before the peer starts.
    ASSERT_TRUE(host.ReceiveWithin(10000, created));
    EXPECT_EQ(created.Type(), static_cast<DWORD>(DPSYS_CREATEPLAYERORGROUP));
    ASSERT_NO_FATAL_FAILURE(ExchangeWithPeer(host, black));
    const DWORD start = GetTickCount();
    peer.Kill();
    EXPECT_TRUE(host.SystemMessageWithin(DPSYS_DESTROYPLAYERORGROUP, start, 2000));
}

TEST_F(TwoProcesses, HostThereEndsItsSession) {
    PeerProcess peer("host", m_port);
    ASSERT_TRUE(peer.Started());
    TestCopy joiner;
    ASSERT_NO_FATAL_FAILURE(JoinPeer(joiner));
    const DPID white = joiner.CreatePlayer("White");
    ASSERT_NO_FATAL_FAILURE(ExchangeWithPeer(joiner, white));
    const DWORD start = GetTickCount();
    // The peer takes this word as the request to end and sends no echo, so the next message must
    // be the loss of the session. Exit code 0 then shows that it ended by itself, since Kill would
    // have given 9.
    ASSERT_EQ(joiner.Send(white, std::vector<BYTE>{'Q', 'U', 'I', 'T'}), DP_OK);
    EXPECT_TRUE(joiner.SystemMessageWithin(DPSYS_SESSIONLOST, start, 2000));
    EXPECT_EQ(peer.ExitCodeWithin(3000), 0);
}

TEST_F(TwoProcesses, HostThereKilled) {
    PeerProcess peer("host", m_port);
    ASSERT_TRUE(peer.Started());
    TestCopy joiner;
    ASSERT_NO_FATAL_FAILURE(JoinPeer(joiner));
    joiner.CreatePlayer("White");
    TestCopy third;  // the session is full across processes too
    EXPECT_EQ(third.Join(), DPERR_NONEWPLAYERS);
    // Taken before the kill, so the 2000 ms include the time Kill spends waiting for the process
    // to end.
    const DWORD start = GetTickCount();
    peer.Kill();
    EXPECT_TRUE(joiner.SystemMessageWithin(DPSYS_SESSIONLOST, start, 2000));
}

TEST_F(TwoProcesses, APortTakenByAnotherProcessFailsTheOpen) {
    PeerProcess peer("host", m_port);
    ASSERT_TRUE(peer.Started());
    TestCopy joiner;
    // Joining serves as proof that the peer holds the port. Hosting earlier could win the port
    // before the peer had opened it.
    ASSERT_NO_FATAL_FAILURE(JoinPeer(joiner));  // the peer is hosting now
    TestCopy host;
    EXPECT_NE(host.Host(), DP_OK);
}

}  // namespace
