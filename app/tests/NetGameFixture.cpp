/*
 * Sets up a hosted game in the running application and drives both ends of the connection from one
 * thread. Messages for the peer pass from its Receive call through a callback into one file-wide
 * list, which the Arrived helpers read. The application's own side advances through PollUntil.
 * SetUp must come first, then JoinPeer before anything can be collected.
 */
#include "app/tests/NetGameFixture.h"

#include <cstring>

#include "net/tests/SessionPeers.h"
#include "platform/netplay/tests/TransportTestSupport.h"
#include "platform/tests/support/ModalResponder.h"
#include "res/resource.h"

namespace {

std::vector<std::vector<BYTE>> s_arrived;

int Collect(void* data, DWORD size) {
    const BYTE* bytes = static_cast<const BYTE*>(data);
    s_arrived.emplace_back(bytes, bytes + size);
    return 1;
}

}  // namespace

void NetGameTest::SetUp() {
    // Wine reports a system newer than DirectX 5: the document has its session.
    ASSERT_NE(Doc().m_pSession, nullptr);
    EnterNoGame();
    s_arrived.clear();
    // The answer is prepared before HostGame, which brings up the prompt.
    AnswerHostPrompt(UseFreePort());
    ASSERT_TRUE(HostGame(Session(), SIDE_BLACK));
    Game().SetPlayerType(SIDE_BLACK, PLAYER_HUMAN);
    Game().SetPlayerType(SIDE_WHITE, PLAYER_REMOTE);
    Game().StartNewGame();
    Doc().m_bPeerReady = 0;
}

void NetGameTest::TearDown() {
    Session().CloseWaitDialog();
    Session().Close();
    Session().ClearFlags(0);
    peer.reset();
    EnterNoGame();
}

void NetGameTest::ShowWaiting() {
    Session().ShowWaitDialog();
    Session().SetWaitText(IDS_WAITING_FOR_OPPONENT);
}

void NetGameTest::JoinPeer() {
    peer = std::make_unique<CDirectPlayLink>();
    ASSERT_TRUE(JoinGame(*peer, peerPlayer, "White"));
    ASSERT_TRUE(peer->SetReceiveCallback(Collect));
    ASSERT_TRUE(PollUntil([this] { return !Session().IsWaitingForOpponent(); }, 2000));
}

// Returns the live list, so ForgetArrived or another call changes what the caller holds. A timeout
// is not reported: fewer than `count` messages may come back.
const std::vector<std::vector<BYTE>>& NetGameTest::Arrived(size_t count) {
    const DWORD start = ::GetTickCount();
    DWORD lastArrival = start;
    while (::GetTickCount() - start < 2000) {
        const size_t before = s_arrived.size();
        if (peer) peer->Receive(0);
        if (s_arrived.size() != before) lastArrival = ::GetTickCount();
        // With no count, the quiet time runs from the latest arrival, or from the start if there
        // was none: a message at 100 ms ends the wait just after 250 ms.
        if (count > 0 ? s_arrived.size() >= count : ::GetTickCount() - lastArrival > 150) break;
        ::Sleep(2);
    }
    return s_arrived;
}

void NetGameTest::ForgetArrived() { s_arrived.clear(); }

std::vector<NetTextMsg> NetGameTest::ArrivedTexts(size_t count) {
    std::vector<NetTextMsg> texts;
    // The count covers messages of every type, so ArrivedTexts(1) can return nothing when another
    // type arrives first.
    for (const auto& bytes : Arrived(count)) {
        NetTextMsg m;
        if (bytes.size() != sizeof m) continue;
        std::memcpy(&m, bytes.data(), sizeof m);
        if (m.dwType == NETMSG_TEXT) texts.push_back(m);
    }
    return texts;
}

void NetGameTest::DisconnectAndExpectTheSessionEnded() {
    ModalResponder responder;
    responder.Answer(IDYES);
    Frame().SendMessage(WM_COMMAND, ID_DISCONNECT, 0);
    ASSERT_EQ(responder.Seen().size(), 1u);
    EXPECT_EQ(responder.Seen()[0].text,
              "Are you sure you want to disconnect from the remote game?");
    EXPECT_EQ(Session().GetLink(), nullptr);
    EXPECT_EQ(Game().GetPlayerType(SIDE_WHITE), PLAYER_COMPUTER);
    EXPECT_TRUE(Game().m_bGameStarted);
    EXPECT_FALSE(Game().m_bGameOver);
}

bool NetGameTest::PeerSawTheSessionEnd() {
    for (const auto& bytes : Arrived()) {
        // A message too short to hold a type keeps 0 and is passed over.
        DWORD type = 0;
        if (bytes.size() >= sizeof type) std::memcpy(&type, bytes.data(), sizeof type);
        if (type == DPSYS_SESSIONLOST || type == DPSYS_DESTROYPLAYERORGROUP) return true;
    }
    return false;
}

bool NetGameTest::PollUntil(const std::function<bool()>& condition, DWORD milliseconds) {
    const DWORD start = ::GetTickCount();
    while (!condition() && ::GetTickCount() - start < milliseconds) {
        QdpApp()->PollNetwork();
        PumpFor(5);
    }
    // Tests once more, so a condition met by the last poll still counts; it must bear repeated
    // calls.
    return condition();
}
