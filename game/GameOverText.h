// The message shown when a game ends: "Game Over." followed by two words chosen by the result.
#pragma once

#include <functional>
#include <string>

#include "engine/Board.h"

// String-table ids of the message's parts.
constexpr unsigned IDS_GAME_OVER = 180;
constexpr unsigned IDS_WINNER_IS = 181;
constexpr unsigned IDS_DRAW = 182;
constexpr unsigned IDS_BLACK = 640;
constexpr unsigned IDS_WHITE = 641;

// "%s %s %s" of the three parts; `mover` is the side that made the last move. Unused parts
// are empty, so a draw ends in a blank and the move limit in two.
std::string GameOverText(GameResult result, int mover,
                         const std::function<std::string(unsigned)>& loadString);
