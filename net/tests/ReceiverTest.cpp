// The receiver against a real game object: one row per message type, with short, long and
// refused messages, then the chat text and the end of a session.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "game/GameFlags.h"
#include "game/tests/GameFixture.h"
#include "net/NSession.h"
#include "net/NetMessages.h"
#include "platform/tests/support/ModalResponder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

template <class Record>
Bytes BytesOf(const Record& record) {
    Bytes bytes(sizeof record);
    std::memcpy(bytes.data(), &record, sizeof record);
    return bytes;
}

Bytes Resized(Bytes bytes, std::size_t size) {
    bytes.resize(size, 0);
    return bytes;
}

Bytes TypeOnly(std::uint32_t type) { return BytesOf(type); }

NetMoveMsg Move(std::uint16_t cell) {
    NetMoveMsg m;
    m.wCell = cell;
    return m;
}

NetGoToMoveMsg GoTo(std::uint32_t move) {
    NetGoToMoveMsg m;
    m.dwMove = move;
    return m;
}

// Black (the sender) to play with the rules this side starts with: 9 for both sides.
NetNewGameMsg SameRules() {
    NetNewGameMsg m;
    m.wRedRuleFlags = m.wYellowRuleFlags = 9;
    m.dwCancelIllegal = 1;
    return m;
}

// The whole state as the sender holds it after these moves (the sender plays Black), with the
// side to move its record stores.
NetStateMsg StateAfter(const std::vector<CellIndex>& moves, std::uint32_t sideToMove) {
    CMoveList list;
    for (CellIndex c : moves) list.Add(c);
    NetStateMsg m;
    m.dwCurrentPlayer = sideToMove;
    m.dwPlayerType0 = PLAYER_HUMAN;
    m.dwPlayerType1 = PLAYER_REMOTE;
    m.board = *list.ReplayBoard();
    for (int i = 0; i < BOARD_CELLS; ++i) m.cells[i] = m.board.cell[i];
    for (int k = 0; k < list.GetCount(); ++k) m.moveNumbers[list.GetMove(k)] = k + 1;
    list.WriteImage(std::span<std::uint8_t, CMoveList::IMAGE_SIZE>(m.moveList));
    return m;
}

// Black's four in column D, White's three in column C beside it.
const std::vector<CellIndex> WON_BY_BLACK = {38, 37, 31, 30, 24, 23, 17};
// Every cell filled, column after column, without four in a row anywhere.
const std::vector<CellIndex> FULL_BOARD = {35, 28, 21, 14, 7,  0,  36, 29, 22, 15, 8,  1,  37, 30,
                                           23, 16, 9,  2,  39, 38, 31, 24, 17, 10, 3,  32, 25, 18,
                                           11, 4,  40, 33, 26, 19, 12, 5,  41, 34, 27, 20, 13, 6};

// The rows reach the fixture's states and its game from outside it.
class Receiver : public GameFixture {
public:
    void SetUp() override {
        GameFixture::SetUp();
        host.game = game.get();
        session = std::make_unique<CNSession>();
        // Session Lost and Game Details, when a row opens them.
        responder.Answer(IDOK);
        responder.Answer(IDOK);
        // The rules every row starts from, whatever the registry holds.
        for (int side : {SIDE_BLACK, SIDE_WHITE}) game->SetRuleFlags(side, 9);
        game->SetCancelIllegal(TRUE);
        game->SetTengenRule(FALSE);
        game->SetHundredStonesRule(FALSE);
    }
    void TearDown() override {
        session.reset();
        host.game = nullptr;
        GameFixture::TearDown();
    }

    int Receive(Bytes bytes) {
        return CNSession::OnReceive(bytes.data(), static_cast<DWORD>(bytes.size()));
    }

    // A network game, this side Black: one move of each, then a move of this side's, so the
    // remote side (White) is to move with three counters down.
    void RemoteToMove() {
        NewGame(PLAYER_HUMAN, PLAYER_REMOTE);
        Click(3);
        Tick();
        ASSERT_EQ(Receive(BytesOf(Move(37))), 1);
        Tick();
        Click(3);
        Tick();
        ASSERT_TRUE(game->IsRemoteToMove());
        ASSERT_EQ(Count(), 3);
        host.peerReady = FALSE;
    }
    void HumanToMove() {
        RemoteToMove();
        ASSERT_EQ(Receive(BytesOf(Move(30))), 1);
        Tick();
        ASSERT_TRUE(game->IsHumanToMove());
        host.peerReady = FALSE;
    }
    // The end of a game as GameOver leaves it, four moves into it.
    void Finished() {
        HumanToMove();
        game->m_nCurrentPlayer = SIDE_NONE;
        game->m_bGameOver = TRUE;
        game->m_bInputEnabled = TRUE;
    }
    void AbortedOnTheRemoteTurn() {
        RemoteToMove();
        game->AbortGame();
    }
    // This side (Black) wins with its fourth counter in column D; White played column C.
    void WonHere() {
        NewGame(PLAYER_HUMAN, PLAYER_REMOTE);
        for (std::uint16_t white : {37, 30, 23}) {
            ClickAndTick();
            ASSERT_EQ(Receive(BytesOf(Move(white))), 1);
            Tick();
        }
        Click(3);
        ASSERT_TRUE(game->m_bGameOver);
        ASSERT_EQ(Count(), 7);
    }
    // ... and browsed, as the peer may ask, to a position with the remote side to move: back to
    // move 5, or to the end, where the last position is shown again.
    void WonAndBrowsedBack() { BrowseWonGame(5); }
    void WonAndBrowsedToTheEnd() { BrowseWonGame(7); }
    void BrowseWonGame(std::uint32_t position) {
        WonHere();
        ASSERT_EQ(Receive(BytesOf(GoTo(position))), 1);
        ASSERT_EQ(Position(), static_cast<int>(position));
        ASSERT_TRUE(game->IsRemoteToMove());
        host.peerReady = FALSE;
    }
    // The host has sent a new game in place of the one in which the remote side was to move,
    // with this side Black again, and the peer has not answered it yet.
    void NewGameSentOnTheRemoteTurn() {
        RemoteToMove();
        session->SetFlags(SESSION_HOST);
        game->StartNewGame();
        session->m_dwUnansweredGames = 1;  // as its sender counted it
        ASSERT_TRUE(game->IsHumanToMove());
    }
    // The host has sent the finished game it shows (a loaded one), not yet answered.
    void WonGameSent() {
        WonHere();
        session->SetFlags(SESSION_HOST);
        session->m_dwUnansweredGames = 1;
    }
    // The joiner has sent a new game of its own, not yet answered, when the host's arrives.
    void JoinerSentANewGame() {
        RemoteToMove();
        session->m_dwUnansweredGames = 1;
    }
    // The host after its wizard: a new game, the waiting dialog up, the peer not ready. What
    // it sends while it is alone reaches nobody, and nobody answers it.
    void HostWaiting() {
        session->SetFlags(SESSION_HOST);
        NewGame(PLAYER_HUMAN, PLAYER_REMOTE);
        host.peerReady = FALSE;
        session->m_dwUnansweredGames = 1;
    }
    // ... and once its opponent has joined and it has made its first move.
    void HostPlaying() {
        HostWaiting();
        ASSERT_EQ(Receive(TypeOnly(DPSYS_CREATEPLAYERORGROUP)), 1);
        Click(3);
        Tick();
        ASSERT_TRUE(game->IsRemoteToMove());
    }

    // The captions of the dialogs the receiver opened.
    std::vector<std::string> Dialogs() const {
        std::vector<std::string> captions;
        for (const SeenDialog& seen : responder.Seen()) captions.push_back(seen.caption);
        return captions;
    }

    // What a player here could try next: a click on column D, then the turn timer's tick.
    void ClickAndTick() {
        Click(3);
        Tick();
    }

    std::unique_ptr<CNSession> session;
    ModalResponder responder;
};

// The session ended as if it was lost: the remote side plays as the computer now.
bool SessionEnded(const CFakeGameHost& host, const CQdpGame& game) {
    return game.GetPlayerType(SIDE_WHITE) == PLAYER_COMPUTER &&
           game.GetPlayerType(SIDE_BLACK) == PLAYER_HUMAN && !host.peerReady &&
           host.modalUI == std::vector<BOOL>{TRUE, FALSE};
}

struct Row {
    const char* name;
    void (Receiver::*arrange)();
    std::function<Bytes()> message;
    int result;
    // What the game looks like afterwards.
    std::function<bool(Receiver&, const CFakeGameHost&, CQdpGame&)> check;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class ReceiverTable : public Receiver, public testing::WithParamInterface<Row> {};

TEST_P(ReceiverTable, AppliesTheMessageOrEndsTheSession) {
    const Row& row = GetParam();
    (this->*row.arrange)();
    const int idleBefore = host.idleRuns;
    const bool ended = row.result == 0;
    EXPECT_EQ(Receive(row.message()), row.result);
    // The idle processing runs after every message but the ones that end the session.
    EXPECT_EQ(host.idleRuns > idleBefore, !ended);
    if (ended) {
        EXPECT_TRUE(SessionEnded(host, *game));
        EXPECT_EQ(Dialogs(), std::vector<std::string>{"Session Lost"});
    }
    EXPECT_TRUE(row.check(*this, host, *game));
}

using H = const CFakeGameHost&;
using G = CQdpGame&;
using R = Receiver&;

// Nothing changed: the remote side is still to move with three counters down.
bool StillRemoteToMove(R, H h, G g) {
    return g.IsRemoteToMove() && g.m_moveList.GetCount() == 3 && !h.peerReady &&
           g.GetPlayerType(SIDE_WHITE) == PLAYER_REMOTE;
}
bool FreshGameInStep(R, H h, G g) {
    return g.m_moveList.GetCount() == 0 && g.IsHumanToMove() && h.peerReady;
}
// The new game this side sent is as it began, still waiting for the peer's answer.
bool NewGameUntouched(R f, H, G g) {
    return g.m_moveList.GetCount() == 0 && g.IsHumanToMove() &&
           g.GetPlayerType(SIDE_WHITE) == PLAYER_REMOTE && f.session->m_dwUnansweredGames == 1 &&
           f.Dialogs().empty();
}
// The won game stands as it ended: seven counters, and none on B1.
bool WonGameStands(R, H, G g) {
    return g.m_bGameOver && g.m_moveList.GetCount() == 7 && g.GetCells()[36] == CELL_EMPTY;
}

// A finished game from the sender is browsed here as it is there: over, nobody to move, the
// history open for navigation, and neither a click nor a tick adds a counter.
bool BrowsesTheFinishedState(R f, H h, G g, std::size_t count) {
    const bool over = g.m_bGameOver && g.GetCurrentPlayer() == SIDE_NONE && g.m_bInputEnabled &&
                      h.moves.size() == count && h.statusText.empty() && h.peerReady;
    f.ClickAndTick();
    return over && g.m_moveList.GetCount() == static_cast<int>(count) &&
           g.GetCurrentPlayer() == SIDE_NONE && g.m_bGameOver;
}

INSTANTIATE_TEST_SUITE_P(
    EveryType, ReceiverTable,
    testing::Values(
        Row{"OpponentJoinsTheWaitingHost", &Receiver::HostWaiting,
            [] { return TypeOnly(DPSYS_CREATEPLAYERORGROUP); }, 1,
            [](R f, H h, G g) {
                return g.m_bGameStarted && g.IsHumanToMove() && h.peerReady &&
                       f.session->m_dwUnansweredGames == 0;
            }},
        Row{"ASecondOpponentChangesNothing", &Receiver::HostPlaying,
            [] { return TypeOnly(DPSYS_CREATEPLAYERORGROUP); }, 1,
            [](R, H, G g) { return g.IsRemoteToMove() && g.m_moveList.GetCount() == 1; }},
        Row{"APlayerJoiningAJoinerChangesNothing", &Receiver::RemoteToMove,
            [] { return TypeOnly(DPSYS_CREATEPLAYERORGROUP); }, 1, StillRemoteToMove},
        Row{"PlayerLeaves", &Receiver::RemoteToMove,
            [] { return TypeOnly(DPSYS_DESTROYPLAYERORGROUP); }, 0,
            [](R, H, G g) {
                // The computer takes the remote turn from the next tick, not inside the receiver.
                if (g.m_moveList.GetCount() != 3) return false;
                g.OnTurnTimer();
                return g.m_moveList.GetCount() == 4;
            }},
        Row{"SessionLostOnThisSidesTurn", &Receiver::HumanToMove,
            [] { return TypeOnly(DPSYS_SESSIONLOST); }, 0,
            [](R, H, G g) {
                g.OnTurnTimer();
                return g.IsHumanToMove() && g.m_moveList.GetCount() == 4;
            }},
        Row{"OtherSystemMessage", &Receiver::RemoteToMove, [] { return TypeOnly(0x21); }, 1,
            StillRemoteToMove},
        Row{"Reset", &Receiver::RemoteToMove, [] { return BytesOf(NetResetMsg{}); }, 1,
            [](R f, H h, G g) { return FreshGameInStep(f, h, g) && h.viewUpdates == 1; }},
        Row{"ResetTooLong", &Receiver::RemoteToMove,
            [] { return Resized(BytesOf(NetResetMsg{}), 5); }, 1, StillRemoteToMove},
        Row{"Restart", &Receiver::RemoteToMove, [] { return BytesOf(NetRestartMsg{}); }, 1,
            [](R f, H h, G g) { return FreshGameInStep(f, h, g) && h.viewUpdates == 1; }},
        Row{"MoveOnTheRemoteTurn", &Receiver::RemoteToMove, [] { return BytesOf(Move(36)); }, 1,
            [](R, H h, G g) {
                return g.m_moveList.GetCount() == 4 && g.m_moveList.GetMove(3) == 36 &&
                       g.GetCells()[36] == SIDE_WHITE && h.peerReady &&
                       std::count(h.waits.begin(), h.waits.end(), 1000u) == 2;  // and one before
            }},
        Row{"MoveTooShort", &Receiver::RemoteToMove, [] { return TypeOnly(NETMSG_MOVE); }, 1,
            StillRemoteToMove},
        Row{"MoveTooLong", &Receiver::RemoteToMove, [] { return Resized(BytesOf(Move(36)), 9); }, 1,
            StillRemoteToMove},
        Row{"MoveIntoATakenCell", &Receiver::RemoteToMove, [] { return BytesOf(Move(38)); }, 0,
            [](R, H, G g) { return g.m_moveList.GetCount() == 3; }},
        Row{"MoveFloatingAboveItsColumn", &Receiver::RemoteToMove, [] { return BytesOf(Move(3)); },
            0, [](R, H, G g) { return g.m_moveList.GetCount() == 3; }},
        Row{"MoveOffTheBoard", &Receiver::RemoteToMove, [] { return BytesOf(Move(42)); }, 0,
            [](R, H, G g) { return g.m_moveList.GetCount() == 3; }},
        Row{"MoveOnThisSidesTurn", &Receiver::HumanToMove, [] { return BytesOf(Move(36)); }, 0,
            [](R, H, G g) { return g.m_moveList.GetCount() == 4 && g.IsHumanToMove(); }},
        Row{"MoveAfterTheGameEnded", &Receiver::Finished, [] { return BytesOf(Move(36)); }, 0,
            [](R, H, G g) { return g.m_bGameOver && g.m_moveList.GetCount() == 4; }},
        Row{"MoveAfterAnAbortOnTheRemoteTurn", &Receiver::AbortedOnTheRemoteTurn,
            [] { return BytesOf(Move(36)); }, 1,
            [](R, H, G g) { return !g.m_bGameOver && g.m_moveList.GetCount() == 4; }},
        // A decided game browsed to a position with the remote side to move stays decided.
        Row{"MoveInAWonGameBrowsedBack", &Receiver::WonAndBrowsedBack,
            [] { return BytesOf(Move(36)); }, 0, WonGameStands},
        Row{"MoveInAWonGameBrowsedToItsEnd", &Receiver::WonAndBrowsedToTheEnd,
            [] { return BytesOf(Move(36)); }, 0, WonGameStands},
        // What the peer sent before it learnt of this side's new game belongs to the old one.
        Row{"OldGamesMoveAfterOurNewGame", &Receiver::NewGameSentOnTheRemoteTurn,
            [] { return BytesOf(Move(36)); }, 1, NewGameUntouched},
        Row{"OldGamesGoToMoveAfterOurNewGame", &Receiver::NewGameSentOnTheRemoteTurn,
            [] { return BytesOf(GoTo(2)); }, 1, NewGameUntouched},
        Row{"OldGamesMoveOffTheBoard", &Receiver::NewGameSentOnTheRemoteTurn,
            [] { return BytesOf(Move(42)); }, 0,
            [](R, H, G g) { return g.m_moveList.GetCount() == 0; }},
        Row{"OldGamesGoToMoveBeyondAnyGame", &Receiver::NewGameSentOnTheRemoteTurn,
            [] { return BytesOf(GoTo(43)); }, 0,
            [](R, H, G g) { return g.m_moveList.GetCount() == 0; }},
        // The old game's move is not one added to the finished game this side sent instead.
        Row{"OldGamesMoveAfterWeSentAFinishedGame", &Receiver::WonGameSent,
            [] { return BytesOf(Move(36)); }, 1,
            [](R f, H h, G g) { return WonGameStands(f, h, g) && f.Dialogs().empty(); }},
        Row{"AJoinersNewGameCrossingTheHosts", &Receiver::NewGameSentOnTheRemoteTurn,
            [] { return BytesOf(SameRules()); }, 1, NewGameUntouched},
        Row{"TheHostsNewGameCrossingTheJoiners", &Receiver::JoinerSentANewGame,
            [] { return BytesOf(SameRules()); }, 1,
            [](R f, H h, G g) {
                return g.GetPlayerType(SIDE_BLACK) == PLAYER_REMOTE && g.IsRemoteToMove() &&
                       g.m_moveList.GetCount() == 0 && h.peerReady &&
                       f.session->m_dwUnansweredGames == 0;
            }},
        Row{"TheAnswerToOurNewGame", &Receiver::NewGameSentOnTheRemoteTurn,
            [] { return BytesOf(NetFlagMsg{}); }, 1,
            [](R f, H, G g) {
                // From now on the peer's moves are of the new game.
                const bool answered = f.session->m_dwUnansweredGames == 0;
                f.ClickAndTick();
                return answered && f.Receive(BytesOf(Move(37))) == 1 &&
                       g.m_moveList.GetCount() == 2 && g.GetCells()[37] == SIDE_WHITE;
            }},
        Row{"AFlagThatIsNoAnswer", &Receiver::NewGameSentOnTheRemoteTurn,
            [] {
                NetFlagMsg m;
                m.dwValue = 2;
                return BytesOf(m);
            },
            1, NewGameUntouched},
        Row{"TakeBackInARunningGame", &Receiver::RemoteToMove,
            [] { return BytesOf(NetTakeBackMsg{}); }, 1, StillRemoteToMove},
        Row{"TakeBackInAFinishedGame", &Receiver::Finished,
            [] { return BytesOf(NetTakeBackMsg{}); }, 1,
            [](R, H, G g) { return g.m_moveList.GetPosition() == 3; }},
        Row{"Replay", &Receiver::Finished, [] { return BytesOf(NetReplayMsg{}); }, 1,
            [](R, H, G g) { return g.m_moveList.GetPosition() == 4; }},
        Row{"GameOver", &Receiver::RemoteToMove, [] { return BytesOf(NetGameOverMsg{}); }, 1,
            StillRemoteToMove},
        Row{"GameOverTooShort", &Receiver::RemoteToMove,
            [] { return Resized(BytesOf(NetGameOverMsg{}), 8); }, 1, StillRemoteToMove},
        Row{"TextTooLong", &Receiver::RemoteToMove,
            [] { return Resized(BytesOf(NetTextMsg{}), 25); }, 1,
            [](R f, H h, G g) {
                return StillRemoteToMove(f, h, g) && !f.session->m_chatDlg.IsOpen();
            }},
        Row{"GoToStart", &Receiver::Finished, [] { return BytesOf(NetGoToStartMsg{}); }, 1,
            [](R, H, G g) { return g.m_moveList.GetPosition() == 0; }},
        Row{"GoToEnd", &Receiver::Finished, [] { return BytesOf(NetGoToEndMsg{}); }, 1,
            [](R, H, G g) { return g.m_moveList.GetPosition() == 4; }},
        Row{"StartGame", &Receiver::RemoteToMove, [] { return BytesOf(NetStartGameMsg{}); }, 1,
            FreshGameInStep},
        Row{"NewGameWithTheSameRules", &Receiver::RemoteToMove, [] { return BytesOf(SameRules()); },
            1,
            [](R, H h, G g) {
                // The sender plays Black: this side is White and waits for the first move.
                return g.GetPlayerType(SIDE_BLACK) == PLAYER_REMOTE &&
                       g.GetPlayerType(SIDE_WHITE) == PLAYER_HUMAN && g.IsRemoteToMove() &&
                       g.m_moveList.GetCount() == 0 && h.peerReady && h.boxes.empty();
            }},
        Row{"NewGameWithOtherRules", &Receiver::RemoteToMove,
            [] {
                NetNewGameMsg m = SameRules();
                m.dwColour = 1;
                m.wYellowRuleFlags = 1;
                m.dwTengenRule = 1;
                return BytesOf(m);
            },
            1,
            [](R f, H h, G g) {
                return g.GetPlayerType(SIDE_BLACK) == PLAYER_HUMAN &&
                       g.GetPlayerType(SIDE_WHITE) == PLAYER_REMOTE &&
                       g.GetRuleFlags(SIDE_WHITE) == 1 && g.GetRuleFlags(SIDE_BLACK) == 9 &&
                       g.GetTengenRule() && h.boxes.size() == 1 &&
                       h.boxes[0] ==
                           "The remote player changed the rules. Do you want to "
                           "view the new rules?" &&
                       f.Dialogs() == std::vector<std::string>{"Game Details"};
            }},
        Row{"NewGameWithAFlagWordOtherThanOne", &Receiver::RemoteToMove,
            [] {
                NetNewGameMsg m = SameRules();
                m.dwHundredStonesRule = 2;
                return BytesOf(m);
            },
            1,
            [](R, H h, G g) {
                return g.GetHundredStonesRule() == TRUE && h.boxes.size() == 1 && h.peerReady;
            }},
        Row{"NewGameTooShort", &Receiver::RemoteToMove,
            [] { return Resized(BytesOf(SameRules()), 20); }, 1, StillRemoteToMove},
        Row{"Flag", &Receiver::RemoteToMove, [] { return BytesOf(NetFlagMsg{}); }, 1,
            StillRemoteToMove},
        Row{"UnusedNumber", &Receiver::RemoteToMove, [] { return Resized(TypeOnly(0x509), 8); }, 1,
            StillRemoteToMove},
        Row{"UnknownType", &Receiver::RemoteToMove, [] { return TypeOnly(0x12345678); }, 1,
            StillRemoteToMove},
        Row{"FewerBytesThanAType", &Receiver::RemoteToMove, [] { return Bytes{0x02, 0x05}; }, 1,
            StillRemoteToMove},
        Row{"GoToMoveInAFinishedGame", &Receiver::Finished, [] { return BytesOf(GoTo(2)); }, 1,
            [](R, H, G g) { return g.m_moveList.GetPosition() == 2; }},
        Row{"GoToMoveInARunningGame", &Receiver::RemoteToMove, [] { return BytesOf(GoTo(1)); }, 0,
            [](R, H, G g) { return g.m_moveList.GetPosition() == 3; }},
        Row{"GoToMoveBeyondTheHistory", &Receiver::Finished, [] { return BytesOf(GoTo(5)); }, 0,
            [](R, H, G g) { return g.m_moveList.GetPosition() == 4; }},
        Row{"Value", &Receiver::RemoteToMove,
            [] {
                NetValueMsg m;
                m.dwValue = 77;
                return BytesOf(m);
            },
            1,
            [](R f, H h, G g) {
                return StillRemoteToMove(f, h, g) && f.session->m_dwRemoteValue == 77;
            }},
        Row{"ValueTooShort", &Receiver::RemoteToMove,
            [] { return Resized(BytesOf(NetValueMsg{}), 6); }, 1,
            [](R f, H, G) { return f.session->m_dwRemoteValue == 0; }},
        Row{"GameState", &Receiver::RemoteToMove,
            [] { return BytesOf(StateAfter({38}, SIDE_WHITE)); }, 1,
            [](R, H h, G g) {
                return g.GetPlayerType(SIDE_BLACK) == PLAYER_REMOTE &&
                       g.GetPlayerType(SIDE_WHITE) == PLAYER_HUMAN && g.IsHumanToMove() &&
                       g.m_moveList.GetCount() == 1 && g.GetCells()[38] == SIDE_BLACK &&
                       g.GetCells()[37] == CELL_EMPTY &&
                       h.moves == std::vector<std::string>{"D1"} && h.peerReady;
            }},
        // The sender's game ended before it was saved: its record names nobody to move.
        Row{"GameStateOfAWonGame", &Receiver::RemoteToMove,
            [] { return BytesOf(StateAfter(WON_BY_BLACK, SIDE_NONE)); }, 1,
            [](R f, H h, G g) {
                return BrowsesTheFinishedState(f, h, g, WON_BY_BLACK.size()) &&
                       g.GetCells()[17] == SIDE_BLACK;
            }},
        Row{"GameStateOfAFullBoard", &Receiver::RemoteToMove,
            [] { return BytesOf(StateAfter(FULL_BOARD, SIDE_NONE)); }, 1,
            [](R f, H h, G g) { return BrowsesTheFinishedState(f, h, g, FULL_BOARD.size()); }},
        // A running game passes the turn as before, whatever this copy's last game did.
        Row{"GameStateOfARunningGame", &Receiver::Finished,
            [] {
                return BytesOf(StateAfter({38, 37}, SIDE_BLACK));
            },
            1,
            [](R, H h, G g) {
                return g.IsRemoteToMove() && g.m_moveList.GetCount() == 2 && h.peerReady;
            }},
        // The same after this copy's last game had ended, with this copy's human to move: the
        // game is running again here too, and a click plays.
        Row{"GameStateOfARunningGameWithOurMoveNext", &Receiver::Finished,
            [] { return BytesOf(StateAfter({38}, SIDE_WHITE)); }, 1,
            [](R f, H, G g) {
                const bool running = !g.m_bGameOver && g.IsHumanToMove();
                f.ClickAndTick();
                return running && g.m_moveList.GetCount() == 2 && g.GetCells()[31] == SIDE_WHITE;
            }},
        Row{"GameStateNoSavedGameCouldHold", &Receiver::RemoteToMove,
            [] {
                NetStateMsg m;  // an empty board, but no counters in the display either
                m.dwPlayerType0 = PLAYER_HUMAN;
                m.dwPlayerType1 = PLAYER_REMOTE;
                return BytesOf(m);
            },
            0, [](R, H, G g) { return g.m_moveList.GetCount() == 3; }},
        Row{"GameStateTooShort", &Receiver::RemoteToMove,
            [] { return Resized(BytesOf(NetStateMsg{}), 1019); }, 1, StillRemoteToMove}),
    [](const testing::TestParamInfo<Row>& c) { return c.param.name; });

NetTextMsg TextChar(char ch, std::uint32_t length, std::uint32_t index, std::uint32_t start,
                    std::uint32_t replaced) {
    NetTextMsg m;
    m.chChar = static_cast<std::uint8_t>(ch);
    m.dwLength = length;
    m.dwIndex = index;
    m.dwSelStart = start;
    m.dwReplaceLen = replaced;
    return m;
}

std::string RemotePane(const CNChatDlg& chat) {
    char text[256] = {};
    ::GetDlgItemTextA(chat.m_hWnd, 1045, text, sizeof text);
    return text;
}

TEST_F(Receiver, ChatTextShowsWhenItsLastCharacterHasArrived) {
    RemoteToMove();
    ASSERT_EQ(Receive(BytesOf(TextChar('a', 3, 0, 0, 0))), 1);
    ASSERT_TRUE(session->m_chatDlg.IsOpen());  // the first character opens the window
    ASSERT_EQ(Receive(BytesOf(TextChar('b', 3, 1, 0, 0))), 1);
    EXPECT_EQ(RemotePane(session->m_chatDlg), "");
    ASSERT_EQ(Receive(BytesOf(TextChar('c', 3, 2, 0, 0))), 1);
    EXPECT_EQ(RemotePane(session->m_chatDlg), "abc");

    // "d" typed at the end.
    ASSERT_EQ(Receive(BytesOf(TextChar('d', 1, 0, 3, 0))), 1);
    EXPECT_EQ(RemotePane(session->m_chatDlg), "abcd");
    // A text "xy" whose first character went missing: "y" is appended to the text before.
    ASSERT_EQ(Receive(BytesOf(TextChar('y', 2, 1, 4, 0))), 1);
    EXPECT_EQ(RemotePane(session->m_chatDlg), "abcddy");
    // Two backspaces: one empty text removes the range.
    ASSERT_EQ(Receive(BytesOf(TextChar(0, 1, 0, 4, 2))), 1);
    EXPECT_EQ(RemotePane(session->m_chatDlg), "abcd");
    EXPECT_TRUE(StillRemoteToMove(*this, host, *game));
}

TEST_F(Receiver, TheEndOfTheSessionClosesTheChatWindow) {
    RemoteToMove();
    ASSERT_EQ(Receive(BytesOf(TextChar('a', 1, 0, 0, 0))), 1);
    ASSERT_TRUE(session->m_chatDlg.IsOpen());
    EXPECT_EQ(Receive(TypeOnly(DPSYS_SESSIONLOST)), 0);
    EXPECT_FALSE(session->m_chatDlg.IsOpen());
    EXPECT_TRUE(SessionEnded(host, *game));
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"Session Lost"});
}

}  // namespace
