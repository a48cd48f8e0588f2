// The registry section "Game Settings": nine integers, read when the game object is built
// and written when it is destroyed.
#pragma once

#include <cstdint>
#include <functional>

#include "res/resource.h"

struct GameSettings {
    int level = 0;
    int playerType[2] = {};
    int cancelIllegal = 0;
    int moveNumberMode = 0;
    std::uint16_t redRuleFlags = 0;
    std::uint16_t yellowRuleFlags = 0;
    int tengenRule = 0;
    int hundredStonesRule = 0;
};

// The profile as the settings see it: value names are string-table ids, in the section
// IDS_REG_GAME_SETTINGS.
using ProfileRead = std::function<int(unsigned nameId, int defaultValue)>;
using ProfileWrite = std::function<void(unsigned nameId, int value)>;

// Missing values take their defaults, and so do a level, player type or move-number mode out
// of range; a stored rule switch other than 0 reads as 1; two computer players become a human
// (side 0) against the computer.
GameSettings ReadGameSettings(const ProfileRead& read);
void WriteGameSettings(const GameSettings& settings, const ProfileWrite& write);
