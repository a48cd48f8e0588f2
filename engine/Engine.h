// Everything the rest of the program uses of the game engine.
#pragma once

#include "engine/Board.h"
#include "engine/ComputerPlayer.h"
#include "engine/Rules.h"
#include "engine/SearchHost.h"
