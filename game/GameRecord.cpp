/*
 * Converts a GameRecord to and from its fixed byte image and decides whether a decoded record is
 * usable. Decoding gives no verdict, so IsValidGameRecord has to be asked before the values are
 * used. It checks single values first and then replays the move history against the stored board.
 */
#include "game/GameRecord.h"

#include "engine/ComputerPlayer.h"
#include "game/ByteOrder.h"
#include "game/GameTypes.h"

namespace {

// The parts lie end to end: 36 bytes of settings, 100 of board, then two arrays of 42 four-byte
// values (168 each), which leaves 564 for the history.
constexpr int BOARD_OFFSET = 36;
constexpr int CELLS_OFFSET = 136;
constexpr int NUMBERS_OFFSET = 304;
constexpr int HISTORY_OFFSET = 472;
static_assert(HISTORY_OFFSET + CMoveList::IMAGE_SIZE == GameRecord::SIZE);

bool IsFlag(std::int32_t v) { return v == 0 || v == 1; }

bool IsPlayerType(std::int32_t t) { return t >= PLAYER_HUMAN && t <= PLAYER_REMOTE; }

bool PlayersAreValid(const GameRecord& r) {
    if (!IsPlayerType(r.playerType[0]) || !IsPlayerType(r.playerType[1])) return false;
    // One machine never plays itself, and a session has one remote side.
    return r.playerType[0] != r.playerType[1] || r.playerType[0] == PLAYER_HUMAN;
}

bool CellsAreValid(const GameRecord& r) {
    for (int i = 0; i < BOARD_CELLS; ++i) {
        if (r.board.cell[i] > CELL_EMPTY) return false;
        // The cells are stored twice in the record, and both copies must agree.
        if (r.cells[i] != r.board.cell[i]) return false;
        if (r.moveNumbers[i] < 0 || r.moveNumbers[i] > BOARD_CELLS) return false;
    }
    return r.board.side == SIDE_BLACK || r.board.side == SIDE_WHITE;
}

// Leaves out the side to move, which CellsAreValid checks for its range only.
bool SameCounters(const GameBoard& a, const GameBoard& b) {
    for (int i = 0; i < BOARD_CELLS; ++i)
        if (a.cell[i] != b.cell[i]) return false;
    for (int c = 0; c < BOARD_COLUMNS; ++c)
        if (a.colTop[c] != b.colTop[c]) return false;
    return true;
}

// Replays every recorded move; a win or a full board may only come with the last one, and
// only in a finished game. The position's board must be the stored one.
bool HistoryIsValid(const GameRecord& r) {
    const CMoveList& list = r.moveList;
    const int count = list.GetCount();
    const int position = list.GetPosition();
    // Also rules out a negative count, and keeps the index passed to GetMove below CAPACITY.
    if (position < 0 || position > count || count > CMoveList::CAPACITY) return false;
    GameBoard board;
    BoardInit(&board);
    // The loop compares only after a move has been played, so position 0 is checked against the
    // empty board here.
    bool atPosition = position == 0 && SameCounters(board, r.board);
    for (int k = 0; k < count; ++k) {
        const CellIndex cell = list.GetMove(k);
        // The range test comes first so that BoardIsPlayable gets only cells on the board.
        if (cell >= BOARD_CELLS || !BoardIsPlayable(&board, cell)) return false;
        CellIndex winCells[5];
        // The win is looked up before the counter is played, whereas a full board can show only
        // afterwards.
        const bool ends = BoardFindWin(&board, cell, winCells) != 0;
        BoardPlay(&board, cell);
        // With 12 moves, a win at move 9 is refused, and one at move 12 passes only if gameOver is
        // set.
        if ((ends || BoardIsFull(&board)) && (k + 1 < count || !r.gameOver)) return false;
        // The position may lie before the end of the history: with 12 moves and position 9, the
        // board must match after move 9, yet moves 10 to 12 must still be legal.
        if (k + 1 == position) atPosition = SameCounters(board, r.board);
    }
    return atPosition;
}

}  // namespace

void EncodeGameRecord(const GameRecord& r, std::uint8_t (&bytes)[GameRecord::SIZE]) {
    // The offsets here must match those in DecodeGameRecord.
    PutI32(bytes + 0, r.currentPlayer);
    PutI32(bytes + 4, r.playerType[0]);
    PutI32(bytes + 8, r.playerType[1]);
    PutI32(bytes + 12, r.level);
    PutI32(bytes + 16, r.gameOver);
    PutU16(bytes + 20, r.redRuleFlags);
    PutU16(bytes + 22, r.yellowRuleFlags);
    PutI32(bytes + 24, r.tengenRule);
    PutI32(bytes + 28, r.hundredStonesRule);
    PutI32(bytes + 32, r.cancelIllegal);
    PutBoard(bytes + BOARD_OFFSET, r.board);
    for (int i = 0; i < BOARD_CELLS; ++i) {
        PutI32(bytes + CELLS_OFFSET + 4 * i, r.cells[i]);
        PutI32(bytes + NUMBERS_OFFSET + 4 * i, r.moveNumbers[i]);
    }
    r.moveList.WriteImage(std::span<std::uint8_t, CMoveList::IMAGE_SIZE>(bytes + HISTORY_OFFSET,
                                                                         CMoveList::IMAGE_SIZE));
}

void DecodeGameRecord(const std::uint8_t (&bytes)[GameRecord::SIZE], GameRecord& r) {
    r.currentPlayer = GetI32(bytes + 0);
    r.playerType[0] = GetI32(bytes + 4);
    r.playerType[1] = GetI32(bytes + 8);
    r.level = GetI32(bytes + 12);
    r.gameOver = GetI32(bytes + 16);
    r.redRuleFlags = GetU16(bytes + 20);
    r.yellowRuleFlags = GetU16(bytes + 22);
    r.tengenRule = GetI32(bytes + 24);
    r.hundredStonesRule = GetI32(bytes + 28);
    r.cancelIllegal = GetI32(bytes + 32);
    GetBoard(bytes + BOARD_OFFSET, r.board);
    for (int i = 0; i < BOARD_CELLS; ++i) {
        r.cells[i] = GetI32(bytes + CELLS_OFFSET + 4 * i);
        r.moveNumbers[i] = GetI32(bytes + NUMBERS_OFFSET + 4 * i);
    }
    r.moveList.ReadImage(std::span<const std::uint8_t, CMoveList::IMAGE_SIZE>(
        bytes + HISTORY_OFFSET, CMoveList::IMAGE_SIZE));
}

bool IsValidGameRecord(const GameRecord& r) {
    const bool running = r.gameOver == 0;
    if (r.currentPlayer < SIDE_BLACK || r.currentPlayer > SIDE_NONE) return false;
    if (!PlayersAreValid(r)) return false;
    if (r.level < 0 || r.level >= LEVEL_COUNT) return false;
    if (!IsFlag(r.gameOver) || !IsFlag(r.tengenRule) || !IsFlag(r.hundredStonesRule) ||
        !IsFlag(r.cancelIllegal))
        return false;
    if (!CellsAreValid(r) || !HistoryIsValid(r)) return false;
    // In a running game the side to move is the one whose turn the history gives.
    return !running || r.currentPlayer == r.moveList.GetPosition() % 2;
}
