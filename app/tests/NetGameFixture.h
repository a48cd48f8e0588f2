// A network game of the real application against a bare link on 127.0.0.1 that stands for the
// other copy: the document's session hosts, as the connection wizard leaves it, and the link
// joins when the test says so and collects every message that reaches it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/tests/ShellFixture.h"
#include "net/NSession.h"
#include "net/NetMessages.h"

class NetGameTest : public testing::Test {
protected:
    // Hosts with this copy's human on Black against the remote White; a new game, the peer
    // not ready, no opponent yet.
    void SetUp() override;
    // Closes the session before the peer goes, so that no Session Lost shows; no game.
    void TearDown() override;

    // The waiting dialog up with the wizard's text.
    void ShowWaiting();
    // The peer joins and this copy takes its arrival, as the message loop does.
    void JoinPeer();
    // What reached the peer: waits up to two seconds for `count` messages, or with no count
    // until the peer has been quiet for a moment.
    const std::vector<std::vector<BYTE>>& Arrived(size_t count = 0);
    void ForgetArrived();
    // The NETMSG_TEXT records among them.
    std::vector<NetTextMsg> ArrivedTexts(size_t count = 0);

    // The peer has learnt that this copy's session ended.
    bool PeerSawTheSessionEnd();

    // Disconnect answered Yes: its question was asked, the session is gone, White is the
    // computer's and the game goes on.
    void DisconnectAndExpectTheSessionEnded();

    // Polls as the message loop does before each message, at most for the time given.
    static bool PollUntil(const std::function<bool()>& condition, DWORD milliseconds);

    CNSession& Session() { return *Doc().m_pSession; }

    std::unique_ptr<CDirectPlayLink> peer;
    PlayerRecord peerPlayer;
};
