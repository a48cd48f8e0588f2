/*
 * Vets the moves, history jumps and whole game states that a peer sends. The move check and the
 * state reader both replay the recorded moves on a fresh board to learn whether the game is
 * already decided. ReadGameState fills the record before judging it, so its answer has to be
 * looked at before the record is used.
 */
#include "net/ReceivedChecks.h"

#include <span>

#include "game/GameTypes.h"

namespace {

bool IsNetworkPair(const GameRecord& r) {
    return (r.playerType[0] == PLAYER_HUMAN && r.playerType[1] == PLAYER_REMOTE) ||
           (r.playerType[0] == PLAYER_REMOTE && r.playerType[1] == PLAYER_HUMAN);
}

// The last recorded move wins or fills the board: only then may a game be over with it.
bool HistoryEndsTheGame(const CMoveList& list) {
    const int count = list.GetCount();
    if (count < 1 || count > CMoveList::CAPACITY) return false;
    GameBoard board;
    BoardInit(&board);
    for (int k = 0; k < count; ++k) {
        const CellIndex cell = list.GetMove(k);
        if (!BoardIsPlayable(&board, cell)) return false;
        // Only the last move is tested for a win, and before it is played.
        if (k + 1 == count) {
            CellIndex winCells[5];
            if (BoardFindWin(&board, cell, winCells) != 0) return true;
        }
        BoardPlay(&board, cell);
    }
    return BoardIsFull(&board) != 0;
}

}  // namespace

bool IsAcceptableRemoteMove(const GameBoard& board, const CMoveList& history, int typeOfSideToMove,
                            std::uint32_t cell) {
    // The range is tested on the full 32-bit value, before the cast to CellIndex.
    return typeOfSideToMove == PLAYER_REMOTE && cell < BOARD_CELLS &&
           BoardIsPlayable(&board, static_cast<CellIndex>(cell)) != 0 &&
           !HistoryEndsTheGame(history);
}

bool IsAcceptableGoToMove(std::uint32_t move, int count, bool gameOver) {
    // A count of -1 would become 4294967295 in the cast and admit every move, so the sign is
    // tested first. With count 12, moves 0 to 12 pass and 13 fails.
    return gameOver && count >= 0 && move <= static_cast<std::uint32_t>(count);
}

bool ReadGameState(const NetStateMsg& m, GameRecord& r) {
    r.currentPlayer = static_cast<std::int32_t>(m.dwCurrentPlayer);
    r.playerType[0] = static_cast<std::int32_t>(m.dwPlayerType0);
    r.playerType[1] = static_cast<std::int32_t>(m.dwPlayerType1);
    r.board = m.board;
    for (int i = 0; i < BOARD_CELLS; ++i) {
        r.cells[i] = m.cells[i];
        r.moveNumbers[i] = m.moveNumbers[i];
    }
    r.moveList.ReadImage(std::span<const std::uint8_t, CMoveList::IMAGE_SIZE>(m.moveList));
    // The message says nothing of the end of the game: it is over when its history ends it.
    r.gameOver = HistoryEndsTheGame(r.moveList) ? 1 : 0;
    return IsNetworkPair(r) && IsValidGameRecord(r);
}
