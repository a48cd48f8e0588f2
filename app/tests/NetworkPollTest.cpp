// The document's network session and the message loop's poll of its link, against a peer on
// 127.0.0.1: one message a pass, only in a network game, and none while a turn is pending.
#include <gtest/gtest.h>

#include "platform/tests/support/ModalResponder.h"
#include "app/tests/ShellFixture.h"
#include "game/GameFlags.h"
#include "net/NSession.h"
#include "net/NetMessages.h"
#include "net/tests/SessionPeers.h"
#include "platform/netplay/tests/TransportTestSupport.h"

namespace {

// Polls as the message loop does before each message, at most for the time given.
bool PollUntil(const std::function<bool()>& condition, DWORD milliseconds) {
    const DWORD start = ::GetTickCount();
    while (!condition() && ::GetTickCount() - start < milliseconds) {
        QdpApp()->PollNetwork();
        ::Sleep(5);
    }
    return condition();
}

TEST(NetworkPoll, TheLoopTakesThePeersMessagesOnlyInANetworkGameAndNotWhileATurnIsPending) {
    // Wine reports a system newer than the probe's tests: DirectX 5 or later, network play.
    ASSERT_NE(Doc().m_pSession, nullptr);
    CNSession& session = *Doc().m_pSession;
    AnswerHostPrompt(UseFreePort());
    ASSERT_TRUE(HostGame(session, SIDE_WHITE));
    auto peer = std::make_unique<CDirectPlayLink>();
    PlayerRecord black;
    ASSERT_TRUE(JoinGame(*peer, black, "Black"));

    // Not a network game yet: the opponent's arrival stays queued.
    EnterHumanToMove();
    Doc().m_bPeerReady = 0;
    ::Sleep(200);
    for (int pass = 0; pass < 10; ++pass) QdpApp()->PollNetwork();
    EXPECT_EQ(Game().GetMoveList()->GetCount(), 2);

    // The host plays White against the remote Black: the arrival starts the game.
    Game().SetPlayerType(SIDE_BLACK, PLAYER_REMOTE);
    Game().SetPlayerType(SIDE_WHITE, PLAYER_HUMAN);
    ASSERT_TRUE(PollUntil([] { return Doc().m_bPeerReady != 0; }, 2000));
    EXPECT_EQ(Game().GetMoveList()->GetCount(), 0);
    ASSERT_TRUE(Game().IsRemoteToMove());

    NetMoveMsg move;
    move.wCell = 38;
    ASSERT_TRUE(peer->Send(black.GetId(), 0, &move, sizeof move));
    ::Sleep(200);
    game_flags::s_bTurnPending = TRUE;  // as between a move and the next tick
    for (int pass = 0; pass < 10; ++pass) QdpApp()->PollNetwork();
    game_flags::s_bTurnPending = FALSE;
    EXPECT_EQ(Game().GetMoveList()->GetCount(), 0);
    ASSERT_TRUE(PollUntil([] { return Game().GetMoveList()->GetCount() == 1; }, 3000));
    EXPECT_EQ(Game().GetCells()[38], SIDE_BLACK);
    PumpFor(300);  // the turn passes to this side

    // The peer leaves: the session ends and the computer takes Black.
    ModalResponder responder;
    responder.Answer(IDOK);
    peer.reset();
    EXPECT_TRUE(PollUntil([&] { return session.GetLink() == nullptr; }, 3000));
    EXPECT_EQ(Game().GetPlayerType(SIDE_BLACK), PLAYER_COMPUTER);
    ASSERT_EQ(responder.Seen().size(), 1u);
    EXPECT_EQ(responder.Seen()[0].caption, "Session Lost");
    EXPECT_FALSE(QdpApp()->m_bModalUI);

    session.ClearFlags(0);
    EnterNoGame();
}

}  // namespace
