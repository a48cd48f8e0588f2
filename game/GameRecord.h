// The game part of a saved game: 1036 bytes after the archive's 13-byte header. Kept apart
// from the game object so that a file is read whole and checked before the game changes.
#pragma once

#include <cstdint>

#include "engine/Board.h"
#include "game/MoveList.h"

struct GameRecord {
    static constexpr int SIZE = 1036;

    std::int32_t currentPlayer = 0;   // 0 or 1, or SIDE_NONE when the game is over
    std::int32_t playerType[2] = {};  // PlayerType of side 0 and side 1
    std::int32_t level = 0;
    std::int32_t gameOver = 0;
    std::uint16_t redRuleFlags = 0;     // side 0
    std::uint16_t yellowRuleFlags = 0;  // side 1
    std::int32_t tengenRule = 0;
    std::int32_t hundredStonesRule = 0;
    std::int32_t cancelIllegal = 0;
    GameBoard board = {};
    std::int32_t cells[BOARD_CELLS] = {};
    std::int32_t moveNumbers[BOARD_CELLS] = {};
    CMoveList moveList;
};

void EncodeGameRecord(const GameRecord& record, std::uint8_t (&bytes)[GameRecord::SIZE]);
void DecodeGameRecord(const std::uint8_t (&bytes)[GameRecord::SIZE], GameRecord& record);

// True when the record is one this program can have written: every value in its range and
// the history replaying legally, without an earlier end, onto the stored board.
bool IsValidGameRecord(const GameRecord& record);
