// Copies that do not keep to the protocol: clients that send garbage, too long a frame or
// nothing, that hold every place for newcomers or a seat they never fill, leave the host's
// session unharmed and open to a real joiner; a host that breaks the protocol or falls
// silent ends the joiner's session, as its departure would.
#include "platform/netplay/SessionDirectory.h"
#include "platform/netplay/SocketThread.h"
#include "platform/netplay/tests/FakeHost.h"
#include "platform/netplay/tests/TransportTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>

using namespace netplay;

namespace {

sockaddr_in Loopback(WORD port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

// A connection to the host that is not one of the program's.
class RawClient {
public:
    explicit RawClient(WORD port)
        : m_socket(ConnectWithin(Loopback(port), GetTickCount() + 1000)) {}
    // A connection already open, with what has arrived on it so far.
    RawClient(CSocket socket, FrameAssembler received)
        : m_socket(std::move(socket)), m_received(std::move(received)) {}
    bool Connected() const { return m_socket.valid(); }
    void Send(const std::vector<BYTE>& bytes) {
        SendWithin(m_socket, bytes, GetTickCount() + 1000);
    }
    // The next frame from the host, waiting at most that long; false when none came.
    bool ReceiveWithin(DWORD milliseconds, Frame& frame) {
        return ReceiveFrameWithin(m_socket, m_received, frame, GetTickCount() + milliseconds);
    }
    // Whether the host closed the connection within that time. One that keeps alive sends a
    // keep-alive every second meanwhile, as a copy in a game does.
    bool ClosedWithin(DWORD milliseconds, bool keepAlive = false) {
        const DWORD deadline = GetTickCount() + milliseconds;
        Frame frame;
        while (TimeLeft(deadline) > 0) {
            if (keepAlive) Send(FrameWriter(kFrameKeepAlive).Frame());
            const DWORD step = GetTickCount() + std::min<DWORD>(TimeLeft(deadline), 1000);
            while (ReceiveFrameWithin(m_socket, m_received, frame, step)) {
            }
            if (TimeLeft(step) > 0) return true;  // the stream ended before the second did
        }
        return false;
    }

private:
    CSocket m_socket;
    FrameAssembler m_received;
};

// Connections that hold every place the host keeps for newcomers and, like a client bent on
// keeping others out, make a new one each time the host drops one (for 20 s at most).
class Holders {
public:
    explicit Holders(WORD port) : m_address(Loopback(port)) {
        for (CSocket& socket : m_sockets) {
            socket = Connect();
            m_connected = m_connected && socket.valid();
        }
        m_thread = std::thread([this] { Hold(); });
    }
    ~Holders() {
        m_done = true;
        m_thread.join();
    }
    // Whether every place was taken at the start.
    bool Connected() const { return m_connected; }

private:
    CSocket Connect() const { return ConnectWithin(m_address, GetTickCount() + 1000); }

    void Hold() {
        const DWORD start = GetTickCount();
        while (!m_done && GetTickCount() - start < 20000) {
            fd_set dropped;
            FD_ZERO(&dropped);
            for (CSocket& socket : m_sockets) {
                if (!socket.valid()) socket = Connect();
                if (socket.valid()) FD_SET(socket.get(), &dropped);
            }
            timeval wait{0, 10000};
            if (select(0, &dropped, nullptr, nullptr, &wait) <= 0) continue;
            for (CSocket& socket : m_sockets) {
                char byte;
                if (FD_ISSET(socket.get(), &dropped) && recv(socket.get(), &byte, 1, 0) <= 0)
                    socket = Connect();
            }
        }
    }

    const sockaddr_in m_address;
    bool m_connected = true;
    std::array<CSocket, kMaxPending> m_sockets;  // once started, only the holders' thread's
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

std::vector<BYTE> Header(DWORD length, DWORD kind) {
    std::vector<BYTE> bytes(8);
    memcpy(&bytes[0], &length, 4);
    memcpy(&bytes[4], &kind, 4);
    return bytes;
}

std::vector<BYTE> Text(const char* text) { return std::vector<BYTE>(text, text + strlen(text)); }

class Protocol : public ::testing::Test {
protected:
    void SetUp() override {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);  // for the raw clients
        m_port = UseFreePort();
        AnswerHostPrompt(m_port);
    }
    void TearDown() override { WSACleanup(); }
    WORD m_port = 0;
};

TEST_F(Protocol, ClientsThatDoNotSpeakItLeaveTheHostsSessionUnharmed) {
    TestCopy host;
    ASSERT_EQ(host.Host(), DP_OK);
    const DPID black = host.CreatePlayer("Black");
    RawClient silent(m_port);
    ASSERT_TRUE(silent.Connected());

    TestCopy joiner;
    ASSERT_EQ(joiner.Join(), DP_OK);  // while the silent one waits
    const DPID white = joiner.CreatePlayer("White");

    Hello hello;
    hello.application = kTestApplication;
    std::vector<BYTE> badMagic = HelloFrame(hello);
    badMagic[8] ^= 0xFF;
    const std::vector<BYTE> sends[] = {
        Text("GET / HTTP/1.0\r\n\r\n"),            // a length far too long
        Header(4097, kFrameHello),                 // one byte too long
        Header(0, kFrameKeepAlive),                // not a hello
        badMagic,                                  // not this protocol
        Text("\x05\x00\x00\x00\x01\x00\x00\x00"),  // a hello cut short
    };
    std::vector<std::unique_ptr<RawClient>> clients;
    for (const std::vector<BYTE>& bytes : sends) {
        clients.push_back(std::make_unique<RawClient>(m_port));
        ASSERT_TRUE(clients.back()->Connected());
        clients.back()->Send(bytes);
    }
    for (size_t i = 0; i + 1 < clients.size(); ++i)
        EXPECT_TRUE(clients[i]->ClosedWithin(1000)) << i;
    EXPECT_TRUE(clients.back()->ClosedWithin(kHelloTime + 1000));
    EXPECT_TRUE(silent.ClosedWithin(kHelloTime + 1000));

    Received created;
    ASSERT_TRUE(host.ReceiveWithin(2000, created));
    EXPECT_EQ(created.Type(), static_cast<DWORD>(DPSYS_CREATEPLAYERORGROUP));
    ASSERT_EQ(host.Send(black, MessageOfSize(0x502, 8)), DP_OK);
    ASSERT_EQ(joiner.Send(white, MessageOfSize(0x503, 4)), DP_OK);
    Received atJoiner;
    Received atHost;
    ASSERT_TRUE(joiner.ReceiveWithin(2000, atJoiner));
    ASSERT_TRUE(host.ReceiveWithin(2000, atHost));
    EXPECT_EQ(atJoiner.Type(), 0x502u);
    EXPECT_EQ(atHost.Type(), 0x503u);
    TestCopy third;
    EXPECT_EQ(third.Enumerate().size(), 1u);
}

TEST_F(Protocol, AJoinerGetsThroughWhileOthersHoldEveryPlaceForNewcomers) {
    TestCopy host;
    ASSERT_EQ(host.Host(), DP_OK);
    host.CreatePlayer("Black");
    const Holders holders(m_port);
    ASSERT_TRUE(holders.Connected());
    // a newcomer that is slow to speak still has its place when it does, however fast the
    // holders make their connections again
    RawClient slow(m_port);
    ASSERT_TRUE(slow.Connected());
    Sleep(100);  // the newcomer's slowness
    Hello describe;
    describe.application = kTestApplication;
    slow.Send(HelloFrame(describe));
    Frame answer;
    ASSERT_TRUE(slow.ReceiveWithin(1000, answer)) << "the description for a slow newcomer";
    EXPECT_EQ(answer.kind, static_cast<DWORD>(kFrameSession));

    TestCopy joiner;
    int tries = 0;
    HRESULT joined = DPERR_NOSESSIONS;
    while (joined != DP_OK && tries < 5) {
        ++tries;
        joined = joiner.Join();
    }
    ASSERT_EQ(joined, DP_OK) << "a join within " << tries << " tries";
    RecordProperty("tries", tries);
    joiner.CreatePlayer("White");
    Received created;
    ASSERT_TRUE(host.ReceiveWithin(2000, created)) << "the host being told of the joiner's player";
    EXPECT_EQ(created.Type(), static_cast<DWORD>(DPSYS_CREATEPLAYERORGROUP));
}

TEST_F(Protocol, AJoinerThatCreatesNoPlayerGivesItsSeatUpToTheNext) {
    TestCopy host;
    ASSERT_EQ(host.Host(), DP_OK);
    host.CreatePlayer("Black");
    TestCopy finder;
    const std::vector<FoundSession> found = finder.Enumerate();
    ASSERT_EQ(found.size(), 1u);
    JoinResult seat = JoinSession(Loopback(m_port), kTestApplication, found[0].desc.guidInstance,
                                  GetTickCount() + 2000);
    ASSERT_EQ(seat.hr, DP_OK);
    const DWORD start = GetTickCount();
    RawClient squatter(std::move(seat.socket), std::move(seat.assembler));
    EXPECT_TRUE(squatter.ClosedWithin(kFirstPlayerTime + 1500, true))
        << "the host dropping a joiner that keeps alive but creates no player";
    const DWORD held = GetTickCount() - start;
    RecordProperty("held_ms", static_cast<int>(held));
    EXPECT_GE(held, kFirstPlayerTime - 1000) << "the joiner's time to create its player";

    TestCopy joiner;
    ASSERT_EQ(joiner.Join(), DP_OK);
    joiner.CreatePlayer("White");
    Received created;
    ASSERT_TRUE(host.ReceiveWithin(2000, created)) << "the host being told of the joiner's player";
    EXPECT_EQ(created.Type(), static_cast<DWORD>(DPSYS_CREATEPLAYERORGROUP));
}

std::vector<BYTE> MessageFrom(DPID from, size_t size) {
    FrameWriter frame(kFrameMessage);
    const std::vector<BYTE> data = MessageOfSize(0x502, size);
    return frame.Word(from).Word(0).Bytes(data.data(), data.size()).Frame();
}

std::vector<BYTE> Join(std::vector<BYTE> a, const std::vector<BYTE>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct HostFault {
    const char* what;
    std::vector<BYTE> bytes;  // sent after the last good message
    DWORD within;             // ms until the joiner counts its session lost
};

TEST_F(Protocol, AHostThatBreaksItOrFallsSilentEndsTheJoinersSession) {
    const HostFault faults[] = {
        {"too long a frame", Header(4097, kFrameMessage), 2000},
        {"an unknown frame", Header(0, 99), 2000},
        {"an empty message", MessageFrom(2, 0), 2000},
        {"a message from nobody in the session", MessageFrom(77, 8), 2000},
        {"a player that is already there", PlayerFrame(kFramePlayerCreated, {2, "Black", {}}),
         2000},
        {"silence", {}, 15000},
    };
    for (const HostFault& fault : faults) {
        const WORD port = UseFreePort();
        AnswerHostPrompt(port);
        const FakeHost host(port, FakeSession(kTestApplication),
                            Join(MessageFrom(2, 8), fault.bytes));
        ASSERT_TRUE(host.Listening());
        TestCopy joiner;
        ASSERT_EQ(joiner.Join(), DP_OK) << fault.what;
        const DPID white = joiner.CreatePlayer("White");
        EXPECT_EQ(white, 0x10002u) << fault.what;
        const DWORD start = GetTickCount();
        Received good;
        ASSERT_TRUE(joiner.ReceiveWithin(2000, good)) << fault.what;
        EXPECT_EQ(good.Type(), 0x502u) << fault.what;
        EXPECT_TRUE(joiner.SystemMessageWithin(DPSYS_SESSIONLOST, start, fault.within))
            << fault.what;
    }
}

TEST_F(Protocol, AHostWithMorePlayersThanASessionHoldsIsNotJoined) {
    {
        const FakeHost host(m_port, FakeSession(kTestApplication, kMaxPlayers + 1), {});
        ASSERT_TRUE(host.Listening());
        TestCopy joiner;
        EXPECT_TRUE(joiner.Enumerate().empty());
        EXPECT_EQ(joiner.Join(), DPERR_NOSESSIONS);
    }
    // players created one by one past the limit end the session instead of piling up
    std::vector<BYTE> flood;
    for (DPID id = 100; id < 1100; ++id)
        flood = Join(std::move(flood), PlayerFrame(kFramePlayerCreated, {id, "Red", {}}));
    const WORD port = UseFreePort();
    AnswerHostPrompt(port);
    const FakeHost host(port, FakeSession(kTestApplication), flood);
    ASSERT_TRUE(host.Listening());
    TestCopy joiner;
    ASSERT_EQ(joiner.Join(), DP_OK);
    joiner.CreatePlayer("White");
    size_t created = 0;
    bool lost = false;
    Received message;
    for (int i = 0; i < 2000 && !lost && joiner.ReceiveWithin(3000, message); ++i) {
        if (message.Type() == DPSYS_CREATEPLAYERORGROUP) ++created;
        lost = message.Type() == DPSYS_SESSIONLOST;
    }
    EXPECT_TRUE(lost);
    EXPECT_LE(created, kMaxPlayers - 2);  // beside the host's player and the joiner's own
}

TEST_F(Protocol, AHostGivingIdsThatAreNotFreeIsNotJoined) {
    const struct {
        const char* what;
        DWORD firstId;
    } cases[] = {
        {"DirectPlay's own", 0},
        {"the server player's", 1},
        {"the host's player's", 2},
        {"a range that wraps past the last id", 0xFFFFFFF8},
    };
    for (const auto& row : cases) {
        const WORD port = UseFreePort();
        AnswerHostPrompt(port);
        const FakeHost host(port, FakeSession(kTestApplication), {}, row.firstId);
        ASSERT_TRUE(host.Listening());
        TestCopy joiner;
        EXPECT_EQ(joiner.Join(), DPERR_NOSESSIONS) << row.what;
    }
}

}  // namespace
