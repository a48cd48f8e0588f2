// The checks of what the peer sends, before any of it reaches the game.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <vector>

#include "game/ByteOrder.h"
#include "game/GameTypes.h"
#include "net/ReceivedChecks.h"

namespace {

// A state as the sender's game holds it: the moves played, the cursor at `position`, side 0
// played by `type0` and side 1 by `type1`.
NetStateMsg StateOf(const std::vector<CellIndex>& moves, int position,
                    std::uint32_t type0 = PLAYER_HUMAN, std::uint32_t type1 = PLAYER_REMOTE) {
    // Moves alternate starting with side 0, and each index counts cells row by row from the top
    // left, seven to a row: 35 to 41 are the bottom row, and the cell above `c` is `c - 7`.
    CMoveList list;
    for (CellIndex c : moves) list.Add(c);
    // The cursor has to be set before the replay: the board then shows the first `position` moves,
    // while the list keeps the later ones too. Moves {38, 39} at position 1 give a board without
    // 39 and a history of two.
    list.SetPosition(position);
    NetStateMsg m;
    // An even position leaves side 0 to move and an odd one side 1. This holds for a finished game
    // as well, so cases with a decided game overwrite the field afterwards.
    m.dwCurrentPlayer = static_cast<std::uint32_t>(position % 2);
    m.dwPlayerType0 = type0;
    m.dwPlayerType1 = type1;
    m.board = *list.ReplayBoard();
    for (int i = 0; i < BOARD_CELLS; ++i) m.cells[i] = m.board.cell[i];
    // Numbers start at 1 and cover the whole history, even the moves past the cursor. If a cell
    // occurs twice, the later number stays.
    for (int k = 0; k < static_cast<int>(moves.size()); ++k) m.moveNumbers[moves[k]] = k + 1;
    // The list goes out as a flat byte image. Cases below patch its integers in place, the
    // position at offset 4 and the count at offset 8, to get values that the list's own methods
    // were not asked to produce.
    list.WriteImage(std::span<std::uint8_t, CMoveList::IMAGE_SIZE>(m.moveList));
    return m;
}

// Black wins upwards in column A; White plays column B.
const std::vector<CellIndex> kWin = {35, 36, 28, 29, 21, 22, 14};
// Every cell filled, column after column, without four in a row anywhere.
const std::vector<CellIndex> kFull = {35, 28, 21, 14, 7,  0,  36, 29, 22, 15, 8,  1,  37, 30,
                                      23, 16, 9,  2,  39, 38, 31, 24, 17, 10, 3,  32, 25, 18,
                                      11, 4,  40, 33, 26, 19, 12, 5,  41, 34, 27, 20, 13, 6};

// `make` is a function so that the state is built inside the running test, and `name` becomes the
// last part of the test's name.
struct StateCase {
    const char* name;
    std::function<NetStateMsg()> make;
    bool accepted;
};

class GameStates : public testing::TestWithParam<StateCase> {};

// This looks at the verdict alone; what ends up in the record is checked by the plain test further
// down.
TEST_P(GameStates, AreTakenOnlyWhenASavedGameCouldHoldThem) {
    GameRecord r;
    EXPECT_EQ(ReadGameState(GetParam().make(), r), GetParam().accepted);
}

// The refused cases start from a state built by `StateOf` and spoil a small part of it, so that a
// failing case points at one rule. A new case should leave everything else consistent, or another
// rule may refuse it first.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GameStates,
    testing::Values(
        StateCase{"NewGame", [] { return StateOf({}, 0); }, true},
        StateCase{"Running",
                  [] {
                      return StateOf({38, 39, 32}, 3);
                  },
                  true},
        StateCase{"SenderPlaysWhite", [] { return StateOf({38}, 1, PLAYER_REMOTE, PLAYER_HUMAN); },
                  true},
        StateCase{"Won",
                  [] {
                      NetStateMsg m = StateOf(kWin, 7);
                      // Seven moves would make side 1 next, but a won game has nobody to move.
                      m.dwCurrentPlayer = SIDE_NONE;
                      return m;
                  },
                  true},
        StateCase{"TwoHumans", [] { return StateOf({38}, 1, PLAYER_HUMAN, PLAYER_HUMAN); }, false},
        StateCase{"AgainstTheComputer",
                  [] { return StateOf({38}, 1, PLAYER_HUMAN, PLAYER_COMPUTER); }, false},
        StateCase{"TypeOutOfRange", [] { return StateOf({38}, 1, 7, PLAYER_REMOTE); }, false},
        StateCase{"WrongSideToMove",
                  [] {
                      NetStateMsg m = StateOf({38, 39, 32}, 3);
                      // Three moves have been played, so side 1 is due and 0 contradicts the
                      // position.
                      m.dwCurrentPlayer = 0;
                      return m;
                  },
                  false},
        StateCase{"NoSideToMoveInARunningGame",
                  [] {
                      NetStateMsg m = StateOf({38}, 1);
                      m.dwCurrentPlayer = 5;
                      return m;
                  },
                  false},
        StateCase{"CellOutOfRange",
                  [] {
                      NetStateMsg m = StateOf({38}, 1);
                      m.cells[0] = 9;
                      return m;
                  },
                  false},
        StateCase{"DisplayCellsDisagreeWithTheBoard",
                  [] {
                      NetStateMsg m = StateOf({38}, 1);
                      // The board and the history still hold the counter on 38; the display copy
                      // alone loses it.
                      m.cells[38] = CELL_EMPTY;
                      return m;
                  },
                  false},
        StateCase{"ColumnTopOffItsColumn",
                  [] {
                      NetStateMsg m = StateOf({38}, 1);
                      // Column 3 consists of cells 3, 10, 17, 24, 31 and 38, whereas 40 lies in
                      // column 5.
                      m.board.colTop[3] = 40;
                      return m;
                  },
                  false},
        StateCase{"BoardNotTheHistorysPosition",
                  [] {
                      NetStateMsg m = StateOf({38, 39}, 2);
                      m.board = StateOf({38, 40}, 2).board;
                      // The display cells follow the swapped board, so comparing those two finds
                      // nothing. The mismatch is with the history, which has 39 where the board
                      // has 40.
                      for (int i = 0; i < BOARD_CELLS; ++i) m.cells[i] = m.board.cell[i];
                      return m;
                  },
                  false},
        StateCase{"HistoryPlaysAFullColumn",
                  [] {
                      // Six moves fill column A and the seventh repeats its top cell. With the
                      // cursor at 0 the board is empty and agrees with the history so far, so the
                      // moves beyond the cursor must be checked as well.
                      return StateOf({35, 28, 21, 14, 7, 0, 0}, 0);
                  },
                  false},
        StateCase{"MoveAfterTheWin",
                  [] {
                      std::vector<CellIndex> moves = kWin;
                      // Cell 37 is free and on the bottom row, so nothing but the win before it
                      // makes this move impossible.
                      moves.push_back(37);
                      NetStateMsg m = StateOf(moves, 8);
                      m.dwCurrentPlayer = SIDE_NONE;
                      return m;
                  },
                  false},
        StateCase{"CountBeyondTheHistory",
                  [] {
                      NetStateMsg m = StateOf({}, 0);
                      PutI32(m.moveList + 8, CMoveList::CAPACITY + 1);
                      return m;
                  },
                  false},
        StateCase{"PositionBeyondTheCount",
                  [] {
                      NetStateMsg m = StateOf({38}, 1);
                      PutI32(m.moveList + 4, 2);
                      return m;
                  },
                  false},
        StateCase{"NegativePosition",
                  [] {
                      NetStateMsg m = StateOf({38}, 1);
                      // A check against the count alone would let -1 through.
                      PutI32(m.moveList + 4, -1);
                      return m;
                  },
                  false},
        StateCase{"MoveNumberOutOfRange",
                  [] {
                      NetStateMsg m = StateOf({38}, 1);
                      m.moveNumbers[38] = BOARD_CELLS + 1;
                      return m;
                  },
                  false}),
    [](const testing::TestParamInfo<StateCase>& c) { return c.param.name; });

// Player types keep the sender's order; they are not swapped to this side's view. The cursor is
// one move short of the end, so the undone move 39 must survive in the list yet be absent from the
// board.
TEST(GameStates, AreTakenAsTheSenderHoldsThem) {
    NetStateMsg m = StateOf({38, 39}, 1, PLAYER_REMOTE, PLAYER_HUMAN);
    GameRecord r;
    ASSERT_TRUE(ReadGameState(m, r));
    EXPECT_EQ(r.playerType[0], PLAYER_REMOTE);
    EXPECT_EQ(r.playerType[1], PLAYER_HUMAN);
    EXPECT_EQ(r.currentPlayer, 1);
    EXPECT_EQ(r.moveList.GetCount(), 2);
    EXPECT_EQ(r.moveList.GetPosition(), 1);
    EXPECT_EQ(r.moveList.GetMove(1), 39);
    EXPECT_EQ(r.board.cell[38], SIDE_BLACK);
    EXPECT_EQ(r.board.cell[39], CELL_EMPTY);
}

TEST(RemoteMoves, OnlyTheTopOfAColumnOnTheRemoteSidesTurn) {
    CMoveList history;
    history.Add(38);
    const GameBoard& board = *history.ReplayBoard();
    // `type` is the kind of player whose turn it is. Board and history stay fixed, with one
    // counter at the bottom of column D.
    auto accepted = [&](int type, std::uint32_t cell) {
        return IsAcceptableRemoteMove(board, history, type, cell);
    };
    EXPECT_TRUE(accepted(PLAYER_REMOTE, 31));  // on the counter in D
    EXPECT_TRUE(accepted(PLAYER_REMOTE, 35));
    EXPECT_FALSE(accepted(PLAYER_REMOTE, 38));  // taken
    EXPECT_FALSE(accepted(PLAYER_REMOTE, 24));  // floats above D
    EXPECT_FALSE(accepted(PLAYER_REMOTE, 42));
    // The largest value the 16-bit cell of a move message can carry.
    EXPECT_FALSE(accepted(PLAYER_REMOTE, 0xFFFF));
    EXPECT_FALSE(accepted(PLAYER_HUMAN, 31));
    EXPECT_FALSE(accepted(PLAYER_NONE, 31));  // the game is over
}

// A finished game browsed back has a side to move and free cells, but it stays decided.
TEST(RemoteMoves, NoneInADecidedGameWhateverPositionIsBrowsed) {
    for (const std::vector<CellIndex>& moves : {kWin, kFull}) {
        CMoveList history;
        for (CellIndex c : moves) history.Add(c);
        // Two moves before the end: 5 of 7 for the win, 40 of 42 for the full board.
        const int browsed = history.GetCount() - 2;
        history.SetPosition(browsed);
        // The move offered is the one the history plays next, here 22 or 13, so its cell is free
        // and supported. The refusal has to come from the whole history, not from the board shown.
        EXPECT_FALSE(IsAcceptableRemoteMove(*history.ReplayBoard(), history, PLAYER_REMOTE,
                                            moves[static_cast<std::size_t>(browsed)]))
            << moves.size();
        // The same position in a game whose history ends there is open.
        CMoveList running;
        for (int k = 0; k < browsed; ++k) running.Add(moves[static_cast<std::size_t>(k)]);
        EXPECT_TRUE(IsAcceptableRemoteMove(*running.ReplayBoard(), running, PLAYER_REMOTE,
                                           moves[static_cast<std::size_t>(browsed)]))
            << moves.size();
    }
}

TEST(GoToMoves, OnlyWithinTheHistoryOfAFinishedGame) {
    EXPECT_TRUE(IsAcceptableGoToMove(0, 7, true));
    EXPECT_TRUE(IsAcceptableGoToMove(7, 7, true));
    EXPECT_FALSE(IsAcceptableGoToMove(8, 7, true));
    // Taken as a signed number this would be -1 and pass a plain upper limit.
    EXPECT_FALSE(IsAcceptableGoToMove(0xFFFFFFFF, 7, true));
    // Move 3 is within the history; the running game is the reason for the refusal.
    EXPECT_FALSE(IsAcceptableGoToMove(3, 7, false));
}

TEST(MessageSizes, EachTypeNamesItsRecordAndUnusedNumbersNone) {
    EXPECT_EQ(NetMessageSize(NETMSG_RESET), 4u);
    // Sizes are those of the whole record, with type word and padding: 4 bytes of type and a
    // 2-byte cell still make 8.
    EXPECT_EQ(NetMessageSize(NETMSG_MOVE), 8u);
    EXPECT_EQ(NetMessageSize(NETMSG_GAMEOVER), 12u);
    EXPECT_EQ(NetMessageSize(NETMSG_TEXT), 24u);
    EXPECT_EQ(NetMessageSize(NETMSG_NEWGAME), 24u);
    EXPECT_EQ(NetMessageSize(NETMSG_GOTOMOVE), 8u);
    EXPECT_EQ(NetMessageSize(NETMSG_GAMESTATE), 1020u);
    EXPECT_EQ(NetMessageSize(NETMSG_RESTART), 4u);
    for (std::uint32_t unused : {0x509u, 0x50Au, 0x50Cu, 0x50Du, 0x510u, 0x513u, 0x514u, 0x515u,
                                 0x517u, 0x500u, 0x519u, 3u, 0x31u})
        EXPECT_EQ(NetMessageSize(unused), 0u) << std::hex << unused;
}

}  // namespace
