/*
 * Moves the settings between a struct and the profile through the caller's two callbacks, keyed by
 * string-table id. Checking happens on reading alone: writing passes each field on as it stands,
 * so both functions must keep the same id for the same field.
 */
#include "game/GameSettings.h"

#include "engine/ComputerPlayer.h"
#include "game/GameTypes.h"
#include "game/RuleFlag.h"

namespace {

// The registry is outside input: a value that the game cannot use (a level the engine has no
// tables for, a player type that is not stored, an unknown mode) takes its default.
int InRange(int value, int low, int high, int defaultValue) {
    // Both ends are accepted, and a value outside is replaced, not clamped: a level equal to
    // LEVEL_COUNT reads as 0, not as the highest level.
    return value >= low && value <= high ? value : defaultValue;
}

}  // namespace

GameSettings ReadGameSettings(const ProfileRead& read) {
    GameSettings s;
    s.level = InRange(read(IDS_REG_LEVEL, 0), 0, LEVEL_COUNT - 1, 0);
    s.playerType[0] =
        InRange(read(IDS_REG_PLAYER1, PLAYER_HUMAN), PLAYER_HUMAN, PLAYER_COMPUTER, PLAYER_HUMAN);
    s.playerType[1] = InRange(read(IDS_REG_PLAYER2, PLAYER_COMPUTER), PLAYER_HUMAN, PLAYER_COMPUTER,
                              PLAYER_COMPUTER);
    s.cancelIllegal = FoldRuleFlag(read(IDS_REG_CANCEL_ILLEGAL, 1));
    s.moveNumberMode =
        InRange(read(IDS_REG_MOVE_NUMBERS, MOVENUM_LAST), MOVENUM_NONE, MOVENUM_LAST, MOVENUM_LAST);
    // No range check here: the cast keeps the low 16 bits, so 65545 reads as 9.
    s.redRuleFlags = static_cast<std::uint16_t>(read(IDS_REG_RED_RULES, 9));
    s.yellowRuleFlags = static_cast<std::uint16_t>(read(IDS_REG_YELLOW_RULES, 9));
    s.tengenRule = FoldRuleFlag(read(IDS_REG_TENGEN, 0));
    s.hundredStonesRule = FoldRuleFlag(read(IDS_REG_HUNDRED_STONES, 0));
    // Must follow both range checks, since a default can create the pair: stored types 2 and 3
    // first become 2 and 2, then human against computer.
    if (s.playerType[0] == PLAYER_COMPUTER && s.playerType[1] == PLAYER_COMPUTER)
        s.playerType[0] = PLAYER_HUMAN;
    return s;
}

void WriteGameSettings(const GameSettings& s, const ProfileWrite& write) {
    write(IDS_REG_LEVEL, s.level);
    write(IDS_REG_PLAYER1, s.playerType[0]);
    write(IDS_REG_PLAYER2, s.playerType[1]);
    write(IDS_REG_CANCEL_ILLEGAL, s.cancelIllegal);
    write(IDS_REG_MOVE_NUMBERS, s.moveNumberMode);
    // The 16-bit flags widen to a non-negative int, so the cast on reading restores them exactly.
    write(IDS_REG_RED_RULES, s.redRuleFlags);
    write(IDS_REG_YELLOW_RULES, s.yellowRuleFlags);
    write(IDS_REG_TENGEN, s.tengenRule);
    write(IDS_REG_HUNDRED_STONES, s.hundredStonesRule);
}
