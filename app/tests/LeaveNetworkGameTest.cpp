// Leaving a network game: Disconnect hands the remote side to the computer and play goes on.
#include <gtest/gtest.h>

#include <ostream>

#include "app/tests/MenuState.h"
#include "app/tests/NetGameFixture.h"
#include "platform/tests/support/ModalResponder.h"
#include "res/resource.h"

namespace {

constexpr const char* kDisconnectQuestion =
    "Are you sure you want to disconnect from the remote game?";

int Moves() { return Game().GetMoveList()->GetCount(); }

// The human's turn of a running game once `moves` moves are made: what follows a computer's
// answer.
bool HumanToMoveAfter(int moves, DWORD milliseconds) {
    return PumpUntil([moves] { return HumanMayMove() && Moves() == moves; }, milliseconds);
}

// A network game with the peer there, this copy's human on Black; the computer that may take
// White over plays at the lowest level, so that its answers come quickly.
class LeavingTheGame : public NetGameTest {
protected:
    void SetUp() override {
        NetGameTest::SetUp();
        JoinPeer();
        m_level = Game().GetLevel();
        Game().SetLevel(0);
    }
    void TearDown() override {
        Game().SetLevel(m_level);
        NetGameTest::TearDown();
    }

private:
    int m_level = 0;
};

// --- Disconnect -------------------------------------------------------------------------------

struct ToMove {
    const char* name;
    bool remote;  // the remote side is to move: this copy's human has made the first move
};

void PrintTo(const ToMove& c, std::ostream* out) { *out << c.name; }

class Disconnect : public LeavingTheGame, public testing::WithParamInterface<ToMove> {};

TEST_P(Disconnect, LeavesTheGameToTheComputerAtItsLevelAndPlayGoesOn) {
    if (GetParam().remote) {
        ASSERT_TRUE(PlayColumn(3));
    }
    const int before = Moves();
    ModalResponder responder;
    responder.Answer(IDYES);
    Frame().SendMessage(WM_COMMAND, ID_DISCONNECT, 0);
    ASSERT_EQ(responder.Seen().size(), 1u) << "the question only: no level to choose";
    EXPECT_EQ(responder.Seen()[0].text, kDisconnectQuestion);
    EXPECT_EQ(Session().GetLink(), nullptr);
    EXPECT_TRUE(PeerSawTheSessionEnd());
    EXPECT_EQ(Game().GetPlayerType(SIDE_BLACK), PLAYER_HUMAN);
    EXPECT_EQ(Game().GetPlayerType(SIDE_WHITE), PLAYER_COMPUTER);
    EXPECT_EQ(Game().GetLevel(), 0);

    // On its turn the computer moves at once; then the human's move, and its answer.
    const int answered = before + (GetParam().remote ? 1 : 0);
    ASSERT_TRUE(HumanToMoveAfter(answered, 5000))
        << "the human's turn after " << answered << " moves; " << Moves() << " made";
    EXPECT_TRUE(MenuItemEnabled(ID_HINT));
    EXPECT_TRUE(MenuItemEnabled(ID_FILE_SAVE));
    ASSERT_TRUE(PlayColumn(2));
    EXPECT_TRUE(HumanToMoveAfter(answered + 2, 5000))
        << "the computer's answer to the human's move; " << Moves() << " moves made";
}

INSTANTIATE_TEST_SUITE_P(Turns, Disconnect,
                         testing::Values(ToMove{"LocalHumanToMove", false},
                                         ToMove{"RemoteToMove", true}),
                         [](const testing::TestParamInfo<ToMove>& c) { return c.param.name; });

}  // namespace
