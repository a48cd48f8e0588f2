// What the peer sends is outside input: these checks run before a received value reaches the
// game. A value that fails them cannot come from a copy that is in step with this one.
#pragma once

#include <cstdint>

#include "game/GameRecord.h"
#include "net/NetMessages.h"

// A move for the side to move, which must be the remote player's, at the top of its column, in
// a game that its history has not decided: a finished game being browsed has a side to move
// too, but no move may be added to it.
bool IsAcceptableRemoteMove(const GameBoard& board, const CMoveList& history, int typeOfSideToMove,
                            std::uint32_t cell);

// Going to a history position: only within the history, and only in a finished game (a running
// network game keeps its history where it is).
bool IsAcceptableGoToMove(std::uint32_t move, int count, bool gameOver);

// Takes the state into a saved game's record as the sender holds it (side 0's type first) and
// answers whether the saved-game checks accept it, with exactly one human and one remote side.
// The record's game-over flag is set when the history ends the game; its level and rule
// settings stay as given: the message carries none.
bool ReadGameState(const NetStateMsg& message, GameRecord& record);
