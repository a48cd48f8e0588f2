// Leaving a network game, and Connect... over a game the player has: Disconnect hands the
// remote side to the computer and play goes on; Connect... first asks what New Game asks, and
// a game it does not replace stays on the board.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "app/tests/MenuState.h"
#include "app/tests/NetGameFixture.h"
#include "app/tests/SavedFiles.h"
#include "platform/tests/support/ModalResponder.h"
#include "res/resource.h"

namespace {

constexpr const char* kDisconnectQuestion =
    "Are you sure you want to disconnect from the remote game?";
constexpr const char* kWizard = "Network Game";

// Offsets in a saved game: the player types of both sides and the history's move count.
constexpr int kBlackTypeOffset = 17;
constexpr int kWhiteTypeOffset = 21;
constexpr int kMoveCountOffset = 493;

int RecordInt(const std::vector<unsigned char>& bytes, int offset) {
    int value = 0;
    if (bytes.size() >= static_cast<size_t>(offset) + sizeof value)
        std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// "Save changes to %1?", the document's title in place of %1.
bool IsSaveQuestion(const std::string& text) { return text.starts_with("Save changes to "); }

int Moves() { return Game().GetMoveList()->GetCount(); }

// The human's turn of a running game once `moves` moves are made: what follows a computer's
// answer.
bool HumanToMoveAfter(int moves, DWORD milliseconds) {
    return PumpUntil([moves] { return HumanMayMove() && Moves() == moves; }, milliseconds);
}

// The answer planned for a question; should the wizard come up in its place, it is cancelled,
// so that a test of a question never waits on the wizard's own loop.
ModalResponder::Action UnlessTheWizard(ModalResponder::Action answer) {
    return [answer](HWND dialog) {
        char caption[64] = {};
        ::GetWindowTextA(dialog, caption, sizeof caption);
        return std::string(caption) == kWizard ? IDCANCEL : answer(dialog);
    };
}
ModalResponder::Action UnlessTheWizard(int button) {
    return UnlessTheWizard([button](HWND) { return button; });
}

void Connect() { Frame().SendMessage(WM_COMMAND, ID_CONNECT, 0); }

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

    // The session is as it was: open, White the remote player's, the peer told nothing.
    void ExpectTheSessionGoesOn() {
        EXPECT_NE(Session().GetLink(), nullptr);
        EXPECT_EQ(Game().GetPlayerType(SIDE_WHITE), PLAYER_REMOTE);
        EXPECT_FALSE(PeerSawTheSessionEnd());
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

// --- Connect... -------------------------------------------------------------------------------

TEST_F(LeavingTheGame, ConnectAsksToDisconnectFirstAndNoKeepsTheSession) {
    ASSERT_TRUE(PlayColumn(3));
    ForgetArrived();
    ModalResponder responder;
    responder.Answer(UnlessTheWizard(IDNO));
    Connect();
    ASSERT_EQ(responder.Seen().size(), 1u);
    EXPECT_EQ(responder.Seen()[0].text, kDisconnectQuestion);
    ExpectTheSessionGoesOn();
    EXPECT_EQ(Moves(), 1);
    EXPECT_TRUE(Game().IsRemoteToMove());
}

// Yes, then "Save changes?" saves the game as it now is, the computer on White; the wizard
// cancelled, that game goes on with the computer's move.
TEST_F(LeavingTheGame, ConnectAfterDisconnectSavesTheGameAgainstTheComputerAndKeepsIt) {
    Doc().OnNewDocument();  // a game with no file yet: its save asks for a name
    ASSERT_TRUE(PlayColumn(3));
    const std::string path = TempPath("left.mquadrop");
    ::DeleteFileA(path.c_str());
    ModalResponder responder;
    responder.Answer(UnlessTheWizard(IDYES));
    responder.Answer(UnlessTheWizard(IDYES));
    responder.Answer(UnlessTheWizard(TypeName(TempPath("left"))));
    responder.Answer(IDCANCEL);
    Connect();
    ASSERT_EQ(responder.Seen().size(), 4u);
    EXPECT_EQ(responder.Seen()[0].text, kDisconnectQuestion);
    EXPECT_PRED1(IsSaveQuestion, responder.Seen()[1].text);
    EXPECT_EQ(responder.Seen()[3].caption, kWizard);
    EXPECT_TRUE(PeerSawTheSessionEnd());

    const auto saved = ReadAll(path);
    ASSERT_EQ(saved.size(), 1049u);
    EXPECT_EQ(RecordInt(saved, kBlackTypeOffset), PLAYER_HUMAN);
    EXPECT_EQ(RecordInt(saved, kWhiteTypeOffset), PLAYER_COMPUTER);
    EXPECT_EQ(RecordInt(saved, kMoveCountOffset), 1);
    EXPECT_TRUE(HumanToMoveAfter(2, 5000)) << "the computer's move; " << Moves() << " made";
}

struct LocalGame : testing::Test {
    void SetUp() override { EnterHumanToMove(); }
    void TearDown() override { EnterNoGame(); }
};

TEST_F(LocalGame, ConnectAsksToSaveChangesFirstAndCancelKeepsTheGame) {
    ModalResponder responder;
    responder.Answer(UnlessTheWizard(IDCANCEL));
    Connect();
    ASSERT_EQ(responder.Seen().size(), 1u);
    EXPECT_PRED1(IsSaveQuestion, responder.Seen()[0].text);
    EXPECT_EQ(Doc().m_pSession->GetLink(), nullptr) << "the wizard opened a link";
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Moves(), 2);
    EXPECT_TRUE(HumanMayMove());
}

TEST_F(LocalGame, ConnectSavesTheModifiedGameBeforeTheWizard) {
    const std::string path = TempPath("before-wizard.mquadrop");
    ::DeleteFileA(path.c_str());
    ModalResponder responder;
    responder.Answer(UnlessTheWizard(IDYES));
    responder.Answer(UnlessTheWizard(TypeName(TempPath("before-wizard"))));
    responder.Answer(IDCANCEL);
    Connect();
    ASSERT_EQ(responder.Seen().size(), 3u);
    EXPECT_PRED1(IsSaveQuestion, responder.Seen()[0].text);
    EXPECT_EQ(responder.Seen()[2].caption, kWizard);
    const auto saved = ReadAll(path);
    ASSERT_EQ(saved.size(), 1049u);
    EXPECT_EQ(RecordInt(saved, kMoveCountOffset), 2);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Moves(), 2) << "the cancelled wizard replaced the game";
    EXPECT_TRUE(HumanMayMove());
}

}  // namespace
