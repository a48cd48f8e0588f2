// The senders byte for byte as the other copy receives them, over our transport on 127.0.0.1;
// the senders without a connection; and what closing a session does to the game.
#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <vector>

#include "game/tests/GameFixture.h"
#include "net/NSession.h"
#include "net/NetMessages.h"
#include "net/tests/SessionPeers.h"
#include "platform/netplay/tests/TransportTestSupport.h"
#include "platform/tests/support/ModalResponder.h"

namespace {

using Bytes = std::vector<BYTE>;

// Expected records, written field by field in wire order.
struct Wire {
    Bytes bytes;
    // Least significant byte first, whatever the machine's own order: 0x502 becomes 02 05 00 00.
    // Returning the record lets a whole message be chained in one expression.
    Wire& U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<BYTE>(v >> (8 * i)));
        return *this;
    }
    Wire& U16(std::uint16_t v) {
        bytes.push_back(static_cast<BYTE>(v));
        bytes.push_back(static_cast<BYTE>(v >> 8));
        return *this;
    }
    Wire& U8(std::uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
};

NetMoveMsg Move(std::uint16_t cell) {
    NetMoveMsg m;
    m.wCell = cell;
    return m;
}

// The messages the host's receiver has handled so far.
int g_handled = 0;

// Takes the place of the session's own receiver and passes each message on to it. It counts before
// the call, so a message whose handling ends the session is counted too.
int CountAndReceive(void* data, DWORD size) {
    ++g_handled;
    return CNSession::OnReceive(data, size);
}

// Global because the link's callback is a plain function with no pointer to the fixture. SetUp
// empties it, so a test sees only its own messages.
std::vector<Bytes> g_arrived;

// Copies the bytes out, so the comparisons made later do not depend on how long the link keeps its
// buffer.
int Collect(void* data, DWORD size) {
    const BYTE* bytes = static_cast<const BYTE*>(data);
    g_arrived.emplace_back(bytes, bytes + size);
    return 1;
}

// The session under test hosts; a bare link joins it and collects what arrives.
class SessionPair : public GameFixture {
protected:
    // The order matters: the game has to be in `host` and the port chosen before the session
    // hosts, and the peer can join only once there is a game to find. A failed ASSERT here skips
    // the test body, but TearDown still runs, with `session` or `peer` possibly null.
    void SetUp() override {
        GameFixture::SetUp();
        host.game = game.get();
        g_arrived.clear();
        AnswerHostPrompt(UseFreePort());
        session = std::make_unique<CNSession>();
        // Left from a game this copy joined before it hosted this one: that game's host,
        // whose id is no opponent's here. A message sent to it instead of to all players
        // fails, where a fresh record's id 0 would be all players' own.
        session->m_remotePlayer.m_id = EARLIER_HOSTS_PLAYER;
        ASSERT_TRUE(HostGame(*session, SIDE_BLACK));
        EXPECT_EQ(session->GetFlags(), SESSION_HOST | SESSION_PLAYER_CREATED);
        ASSERT_TRUE(session->GetLink()->SetReceiveCallback(CountAndReceive));
        peer = std::make_unique<CDirectPlayLink>();
        ASSERT_TRUE(JoinGame(*peer, peerPlayer, "White"));
        ASSERT_TRUE(peer->SetReceiveCallback(Collect));
        // The host takes its opponent's arrival, which starts a game.
        const DWORD start = ::GetTickCount();
        // The arrival is handled inside Receive on this thread, so nothing starts unless the loop
        // keeps calling it. The unsigned subtraction stays right when the tick count wraps.
        while (!game->m_bGameStarted && ::GetTickCount() - start < 2000) {
            ASSERT_TRUE(session->GetLink()->Receive(1));
            ::Sleep(2);
        }
        ASSERT_TRUE(game->m_bGameStarted);
    }
    // The peer and the session go while `host.game` is still set. The pointer is cleared before
    // the base fixture takes its turn, so it cannot outlast the game.
    void TearDown() override {
        peer.reset();
        session.reset();
        host.game = nullptr;
        GameFixture::TearDown();
    }

    // What reached the peer, waiting at most two seconds for `count` messages.
    const std::vector<Bytes>& Arrived(size_t count) {
        const DWORD start = ::GetTickCount();
        // `count` is the total since SetUp, not the number still to come. On a timeout the list is
        // simply shorter, so callers assert its size before they index it.
        while (g_arrived.size() < count && ::GetTickCount() - start < 2000) {
            peer->Receive(0);
            ::Sleep(2);
        }
        return g_arrived;
    }

    // The host's receiver takes `count` more messages, one a pass as the message loop takes
    // them, within two seconds.
    bool ReceiveHere(int count) {
        // The counter is not reset between tests and already includes what SetUp received, so the
        // target is relative: with 4 handled and `count` 2, the loop runs until 6.
        const int target = g_handled + count;
        const DWORD start = ::GetTickCount();
        while (g_handled < target && ::GetTickCount() - start < 2000) {
            // A handler may delete the link during Receive. GetLink would then be null on the next
            // pass, so a false result has to end the loop at once.
            if (!session->GetLink()->Receive(1)) return false;
            ::Sleep(2);
        }
        return g_handled == target;
    }

    // A network game in which this copy (Black) has made the first move.
    void PeerToMove() {
        // Black is played here and White by the peer; the click makes Black's move on cell 3, and
        // after the tick the turn is White's. Callers wrap this in ASSERT_NO_FATAL_FAILURE,
        // because a failed ASSERT in a helper leaves only the helper.
        NewGame(PLAYER_HUMAN, PLAYER_REMOTE);
        Click(3);
        Tick();
        ASSERT_TRUE(game->IsRemoteToMove());
    }

    template <class Record>
    bool PeerSends(const Record& record) {
        // Sends the record's memory as it lies, padding included, so Record must be a flat message
        // struct without pointers. The cast is there only because Send takes a non-const pointer.
        return peer->Send(peerPlayer.GetId(), DPID_ALLPLAYERS, const_cast<Record*>(&record),
                          sizeof record) != FALSE;
    }

    static constexpr DPID EARLIER_HOSTS_PLAYER = 2;

    std::unique_ptr<CNSession> session;
    std::unique_ptr<CDirectPlayLink> peer;
    PlayerRecord peerPlayer;
};

TEST_F(SessionPair, EverySenderWritesItsRecordByteForByte) {
    // Listed in the order of the calls below, since the comparison goes by position. The zero U16
    // and U8 fields are the padding that fills a record to a multiple of four: a move to cell 38
    // is 02 05 00 00 26 00 00 00.
    const std::vector<Bytes> expected = {
        Wire{}.U32(0x502).U16(38).U16(0).bytes,
        Wire{}.U32(0x505).U16(0xBEEF).U16(0).U32(0x01020304).bytes,
        Wire{}.U32(0x506).U32(1).U32(0).U32(3).U32(0).U8('d').U8(0).U8(0).U8(0).bytes,
        Wire{}.U32(0x50E).U32(1).U16(5).U16(9).U32(1).U32(0).U32(1).bytes,
        Wire{}.U32(0x511).U32(7).bytes,
        Wire{}.U32(0x503).bytes,
        Wire{}.U32(0x504).bytes,
        Wire{}.U32(0x507).bytes,
        Wire{}.U32(0x508).bytes,
        Wire{}.U32(0x518).bytes,
        Wire{}.U32(0x501).bytes,
        Wire{}.U32(0x50F).U32(1).bytes,
    };
    EXPECT_TRUE(session->SendMove(38));
    EXPECT_TRUE(session->SendGameOver(0xBEEF, 0x01020304));
    // Arguments and fields differ in order: the 3 arrives as the third value after the message id
    // and the 1 as the first, with the character at the end.
    EXPECT_TRUE(session->SendTextChar('d', 3, 1, 0, 0));
    // The two rule values are deliberately different: 9 is passed before 5, but 5 comes first on
    // the wire.
    EXPECT_TRUE(session->SendNewGameSettings(1, 9, 5, TRUE, FALSE, TRUE));
    EXPECT_TRUE(session->SendGoToMove(7));
    EXPECT_TRUE(session->SendTakeBack());
    EXPECT_TRUE(session->SendReplay());
    EXPECT_TRUE(session->SendGoToStart());
    EXPECT_TRUE(session->SendGoToEnd());
    EXPECT_TRUE(session->SendRestart());
    EXPECT_TRUE(session->SendReset());
    EXPECT_TRUE(session->SendFlag());
    const auto& arrived = Arrived(expected.size());
    ASSERT_EQ(arrived.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(arrived[i], expected[i]) << i;
}

TEST_F(SessionPair, ATextGoesOutOneCharacterAMessageAndAnEmptyOneAsOne) {
    // Each message repeats the text's length and carries its own index, so 'e' travels with length
    // 3 and index 1. The 2 and the 1 are the same in all three.
    EXPECT_TRUE(session->SendText("hey", 2, 1));
    EXPECT_TRUE(session->SendText("", 4, 2));
    const auto& arrived = Arrived(4);
    ASSERT_EQ(arrived.size(), 4u);
    for (std::uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(arrived[i], Wire{}
                                  .U32(0x506)
                                  .U32(3)
                                  .U32(i)
                                  .U32(2)
                                  .U32(1)
                                  .U8(static_cast<std::uint8_t>("hey"[i]))
                                  .U8(0)
                                  .U8(0)
                                  .U8(0)
                                  .bytes);
    }
    // An empty text still sends one message, with length 1, index 0 and a zero character. The last
    // U32(0) covers that character and its three padding bytes.
    EXPECT_EQ(arrived[3], Wire{}.U32(0x506).U32(1).U32(0).U32(4).U32(2).U32(0).bytes);
}

TEST_F(SessionPair, TheGameStateIs1020BytesOfTheGameAsItStands) {
    NewGame(PLAYER_HUMAN, PLAYER_REMOTE);
    Click(3);
    // Cleared first, so that the TRUE expected below can only come from the send.
    host.peerReady = FALSE;
    ASSERT_TRUE(session->SendGameState());
    EXPECT_TRUE(host.peerReady);  // the peer takes this state over: it is in step now
    const auto& arrived = Arrived(1);
    ASSERT_EQ(arrived.size(), 1u);
    const Bytes& m = arrived[0];
    ASSERT_EQ(m.size(), 1020u);
    Bytes head =
        Wire{}.U32(0x516).U32(SIDE_BLACK).U32(PLAYER_REMOTE).U32(PLAYER_HUMAN).U32(0).bytes;
    // The player types are the reverse of those given to NewGame: this copy's human is the remote
    // player for the receiver, and the other way round.
    EXPECT_EQ(Bytes(m.begin(), m.begin() + 20), head);
    EXPECT_EQ(std::memcmp(m.data() + 20, game->GetBoard(), 100), 0);
    for (int i = 0; i < BOARD_CELLS; ++i) {
        std::int32_t cell = 0;
        std::int32_t number = 0;
        // The offsets follow from the sizes: 20 bytes of head and 100 of board put the cells at
        // 120; 42 cells of 4 bytes put the move numbers at 288, and 42 more put the move list at
        // 456. memcpy avoids reading integers through a byte pointer.
        std::memcpy(&cell, m.data() + 120 + 4 * i, 4);
        std::memcpy(&number, m.data() + 288 + 4 * i, 4);
        EXPECT_EQ(cell, game->GetCells()[i]) << i;
        EXPECT_EQ(number, game->GetMoveNumbers()[i]) << i;
    }
    BYTE image[CMoveList::IMAGE_SIZE];
    game->GetMoveList()->WriteImage(std::span<BYTE, CMoveList::IMAGE_SIZE>(image));
    EXPECT_EQ(std::memcmp(m.data() + 456, image, sizeof image), 0);
    std::int32_t count = 0;
    // Eight bytes into the move list's image, which starts at 456. One move has been made, so it
    // holds 1.
    std::memcpy(&count, m.data() + 464, 4);
    EXPECT_EQ(count, 1);
}

TEST_F(SessionPair, AMoveOfThePeersReachesTheGameAndItsDepartureEndsTheSession) {
    ASSERT_NO_FATAL_FAILURE(PeerToMove());
    ASSERT_TRUE(PeerSends(Move(37)));
    ASSERT_TRUE(ReceiveHere(1));
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(game->GetCells()[37], SIDE_WHITE);
    Tick();

    // Must be in place before the peer leaves: the notice is a modal box shown during Receive, and
    // without an answer it would hold up the loop.
    ModalResponder responder;
    responder.Answer(IDOK);
    peer.reset();
    const DWORD start = ::GetTickCount();
    bool more = true;
    while (more && ::GetTickCount() - start < 4000) {
        // GetLink is null once Receive has returned FALSE, so `more` is tested before the link is
        // used again.
        more = session->GetLink()->Receive(1) != FALSE;
        ::Sleep(2);
    }
    EXPECT_FALSE(more);  // the receiver deleted the link under its receive loop
    EXPECT_EQ(session->GetLink(), nullptr);
    EXPECT_EQ(game->GetPlayerType(SIDE_WHITE), PLAYER_COMPUTER);
    ASSERT_EQ(responder.Seen().size(), 1u);
    EXPECT_EQ(responder.Seen()[0].caption, "Session Lost");
}

TEST_F(SessionPair, AMoveOfTheOldGameAfterANewOneIsDroppedAndTheNewGameGoesOn) {
    ASSERT_NO_FATAL_FAILURE(PeerToMove());
    // The peer moves before the host's new game has reached it ...
    ASSERT_TRUE(PeerSends(Move(37)));
    // ... in which the peer plays Black: its old move would be a legal first move.
    game->SetPlayerType(SIDE_BLACK, PLAYER_REMOTE);
    game->SetPlayerType(SIDE_WHITE, PLAYER_HUMAN);
    ASSERT_TRUE(session->SendNewGameSettings(SIDE_WHITE, 9, 9, TRUE, FALSE, FALSE));
    game->StartNewGame();
    // The move was sent before the new game but is handled only now, as nothing called Receive in
    // between. It must leave the board empty without costing the connection.
    ASSERT_TRUE(ReceiveHere(1));
    EXPECT_NE(session->GetLink(), nullptr);
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(game->IsRemoteToMove());

    // The peer takes the new game, answers it and makes its first move there.
    const auto& arrived = Arrived(1);
    ASSERT_EQ(arrived.size(), 1u);
    ASSERT_EQ(arrived[0].size(), sizeof(NetNewGameMsg));
    EXPECT_EQ(Bytes(arrived[0].begin(), arrived[0].begin() + 4), Wire{}.U32(0x50E).bytes);
    // This answer is what separates the games: the move sent before it was dropped, the one sent
    // after it counts. It therefore has to go out ahead of the move.
    ASSERT_TRUE(PeerSends(NetFlagMsg{}));
    ASSERT_TRUE(PeerSends(Move(38)));
    ASSERT_TRUE(ReceiveHere(2));
    EXPECT_NE(session->GetLink(), nullptr);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(game->GetCells()[38], SIDE_BLACK);
}

TEST_F(SessionPair, EachGameThePeerSendsIsAnsweredOnceThisCopyPlaysIt) {
    // Sets this copy's rules to what the message below carries. A difference would raise a
    // question, and no responder is set up here to answer it.
    for (int side : {SIDE_BLACK, SIDE_WHITE}) game->SetRuleFlags(side, 9);
    game->SetCancelIllegal(TRUE);
    game->SetTengenRule(FALSE);
    game->SetHundredStonesRule(FALSE);
    NetNewGameMsg sameRules;  // no rules question
    sameRules.wRedRuleFlags = sameRules.wYellowRuleFlags = 9;
    sameRules.dwCancelIllegal = 1;
    NetStateMsg state;  // the peer's new game as a whole state, the peer on side 0
    state.dwCurrentPlayer = SIDE_BLACK;
    state.dwPlayerType0 = PLAYER_HUMAN;
    state.dwPlayerType1 = PLAYER_REMOTE;
    // The list, the cells and the board all have to describe the same empty game, so each is
    // filled in through its own empty form and not left to the record's defaults.
    CMoveList().WriteImage(std::span<std::uint8_t, CMoveList::IMAGE_SIZE>(state.moveList));
    for (int i = 0; i < BOARD_CELLS; ++i) state.cells[i] = CELL_EMPTY;
    BoardInit(&state.board);
    ASSERT_TRUE(PeerSends(sameRules));
    ASSERT_TRUE(PeerSends(NetRestartMsg{}));
    ASSERT_TRUE(PeerSends(state));
    ASSERT_TRUE(ReceiveHere(3));
    ASSERT_NE(session->GetLink(), nullptr);  // the state was taken
    const auto& arrived = Arrived(3);
    // Three messages, each starting a game in a different way, and one answer for each.
    ASSERT_EQ(arrived.size(), 3u);
    for (const Bytes& answer : arrived) EXPECT_EQ(answer, Wire{}.U32(0x50F).U32(1).bytes);
}

TEST_F(SessionPair, ClosingEndsTheLinkTurnsTheRemoteSideIntoTheComputerAndClosesTheChat) {
    NewGame(PLAYER_HUMAN, PLAYER_REMOTE);
    ASSERT_TRUE(session->ShowChatWindow());
    ASSERT_TRUE(session->ShowChatWindow());  // already open
    session->Close();
    EXPECT_EQ(session->GetLink(), nullptr);
    EXPECT_EQ(game->GetPlayerType(SIDE_BLACK), PLAYER_HUMAN);
    EXPECT_EQ(game->GetPlayerType(SIDE_WHITE), PLAYER_COMPUTER);
    EXPECT_FALSE(session->m_chatDlg.IsOpen());
    EXPECT_EQ(session->GetFlags(), SESSION_HOST | SESSION_PLAYER_CREATED);  // kept
    // The flags survive the close, so they do not tell whether there is a connection; the missing
    // link is what makes a send fail.
    EXPECT_FALSE(session->SendMove(38));
}

TEST_F(SessionPair, ClosingWithoutADocumentDeletesTheLinkAndKeepsThePlayers) {
    NewGame(PLAYER_HUMAN, PLAYER_REMOTE);
    // Without a game in `host`, Close has no players to change: the link still goes, but White
    // stays remote, unlike in the test above.
    host.game = nullptr;
    session->Close();
    EXPECT_EQ(session->GetLink(), nullptr);
    EXPECT_EQ(game->GetPlayerType(SIDE_WHITE), PLAYER_REMOTE);
}

using ClosedSession = GameFixture;

TEST_F(ClosedSession, EverySenderAnswersFalse) {
    // With a game present, the missing link is left as the reason for each refusal. SendRestart
    // has its own test below, because it also acts on the local game.
    host.game = game.get();
    CNSession session;
    EXPECT_EQ(session.GetLink(), nullptr);
    EXPECT_FALSE(session.SendMove(38));
    EXPECT_FALSE(session.SendGameOver(1, 2));
    EXPECT_FALSE(session.SendTextChar('a', 0, 1, 0, 0));
    EXPECT_FALSE(session.SendText("abc", 0, 0));
    EXPECT_FALSE(session.SendText("", 0, 0));
    EXPECT_FALSE(session.SendNewGameSettings(0, 9, 9, TRUE, FALSE, FALSE));
    EXPECT_FALSE(session.SendGameState());
    EXPECT_FALSE(session.SendGoToMove(0));
    EXPECT_FALSE(session.SendTakeBack());
    EXPECT_FALSE(session.SendReplay());
    EXPECT_FALSE(session.SendGoToStart());
    EXPECT_FALSE(session.SendGoToEnd());
    EXPECT_FALSE(session.SendReset());
    EXPECT_FALSE(session.SendFlag());
    host.game = nullptr;
}

TEST_F(ClosedSession, ARestartStartsTheLocalGameEvenWhenItCannotBeSent) {
    host.game = game.get();
    NewGame(PLAYER_HUMAN, PLAYER_HUMAN);
    // Two moves on the board, so the count of 0 after the restart shows that a new game began.
    Play({3, 4});
    AnswerHostPrompt(UseFreePort());
    CNSession session;
    ASSERT_TRUE(session.Open());  // a transport, but in no session: every send fails
    host.peerReady = FALSE;
    EXPECT_FALSE(session.SendRestart());
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(game->m_bGameStarted);
    EXPECT_TRUE(game->IsHumanToMove());
    EXPECT_FALSE(host.peerReady);  // nothing reached the peer
    host.game = nullptr;
}

TEST_F(ClosedSession, ClosingWithoutALinkKeepsThePlayersButClosesTheChat) {
    host.game = game.get();
    NewGame(PLAYER_HUMAN, PLAYER_REMOTE);
    CNSession session;
    ASSERT_TRUE(session.ShowChatWindow());
    // Any value but 0 would do: it shows that Close resets the field even when there is no link.
    session.SetRemoteValue(5);
    session.Close();
    EXPECT_EQ(game->GetPlayerType(SIDE_WHITE), PLAYER_REMOTE);
    EXPECT_FALSE(session.m_chatDlg.IsOpen());
    EXPECT_EQ(session.m_dwRemoteValue, 0u);
    host.game = nullptr;
}

TEST(SessionRecords, TheLocalPlayerIsNamedAfterItsColourAndTheMapGrows) {
    CNSession session;
    // Fails for want of a link, yet the flag and both names are set by then. The flag alone is no
    // proof that the link has a player.
    EXPECT_FALSE(session.CreateLocalPlayer(SIDE_WHITE, nullptr, 0));  // no link
    EXPECT_EQ(session.GetFlags(), SESSION_PLAYER_CREATED);
    EXPECT_EQ(session.m_localPlayer.GetShortName(), "White");
    EXPECT_STREQ(session.m_localPlayer.GetName()->lpszLongNameA, "White");
    EXPECT_FALSE(session.GetHostPlayer(0));
    EXPECT_EQ(session.GetRemoteName(), "");
    // The argument is the mask of flags to keep, not of those to clear: everything but
    // SESSION_PLAYER_CREATED is kept, which leaves 0 here.
    session.ClearFlags(~SESSION_PLAYER_CREATED);
    EXPECT_EQ(session.GetFlags(), 0u);

    EXPECT_EQ(session.m_sessionMap.size(), 20u);
    session.MapListEntry(3, 7);
    // Index 25 lies beyond the 20 entries the map starts with, so the map must grow and keep entry
    // 3. An entry that was not set, such as 0, reads as 0.
    session.MapListEntry(25, 9);
    EXPECT_EQ(session.GetMappedSession(3), 7u);
    EXPECT_EQ(session.GetMappedSession(25), 9u);
    EXPECT_EQ(session.GetMappedSession(0), 0u);
}

}  // namespace
