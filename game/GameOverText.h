// The message shown when a game ends: "Game Over." followed by two words chosen by the result.
#pragma once

#include <functional>
#include <string>

#include "engine/Board.h"
#include "res/resource.h"

// "%s %s %s" of the three parts, string-table texts fetched through loadString; `mover` is the side
// that made the last move. Unused parts are empty, so a draw ends in a blank and the move limit in
// two.
std::string GameOverText(GameResult result, int mover,
                         const std::function<std::string(unsigned)>& loadString);
