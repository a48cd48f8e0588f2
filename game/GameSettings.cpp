#include "game/GameSettings.h"

#include "engine/ComputerPlayer.h"
#include "game/GameTypes.h"

namespace {

constexpr unsigned IDS_LEVEL = 523;
constexpr unsigned IDS_PLAYER_1 = 520;
constexpr unsigned IDS_PLAYER_2 = 521;
constexpr unsigned IDS_CANCEL_ILLEGAL = 526;
constexpr unsigned IDS_MOVE_NUMBER_MODE = 527;
constexpr unsigned IDS_RED_RULE_FLAGS = 529;
constexpr unsigned IDS_YELLOW_RULE_FLAGS = 528;
constexpr unsigned IDS_TENGEN_RULE = 530;
constexpr unsigned IDS_HUNDRED_STONES_RULE = 531;

// The registry is outside input: a value that the game cannot use (a level the engine has no
// tables for, a player type that is not stored, an unknown mode) takes its default.
int InRange(int value, int low, int high, int defaultValue) {
    return value >= low && value <= high ? value : defaultValue;
}

}  // namespace

GameSettings ReadGameSettings(const ProfileRead& read) {
    GameSettings s;
    s.level = InRange(read(IDS_LEVEL, 0), 0, LEVEL_COUNT - 1, 0);
    s.playerType[0] = InRange(read(IDS_PLAYER_1, PLAYER_HUMAN), PLAYER_HUMAN, PLAYER_COMPUTER,
                              PLAYER_HUMAN);
    s.playerType[1] = InRange(read(IDS_PLAYER_2, PLAYER_COMPUTER), PLAYER_HUMAN,
                              PLAYER_COMPUTER, PLAYER_COMPUTER);
    s.cancelIllegal = read(IDS_CANCEL_ILLEGAL, 1);
    s.moveNumberMode =
        InRange(read(IDS_MOVE_NUMBER_MODE, MOVENUM_LAST), MOVENUM_NONE, MOVENUM_LAST, MOVENUM_LAST);
    s.redRuleFlags = static_cast<std::uint16_t>(read(IDS_RED_RULE_FLAGS, 9));
    s.yellowRuleFlags = static_cast<std::uint16_t>(read(IDS_YELLOW_RULE_FLAGS, 9));
    s.tengenRule = read(IDS_TENGEN_RULE, 0);
    s.hundredStonesRule = read(IDS_HUNDRED_STONES_RULE, 0);
    if (s.playerType[0] == PLAYER_COMPUTER && s.playerType[1] == PLAYER_COMPUTER)
        s.playerType[0] = PLAYER_HUMAN;
    return s;
}

void WriteGameSettings(const GameSettings& s, const ProfileWrite& write) {
    write(IDS_LEVEL, s.level);
    write(IDS_PLAYER_1, s.playerType[0]);
    write(IDS_PLAYER_2, s.playerType[1]);
    write(IDS_CANCEL_ILLEGAL, s.cancelIllegal);
    write(IDS_MOVE_NUMBER_MODE, s.moveNumberMode);
    write(IDS_RED_RULE_FLAGS, s.redRuleFlags);
    write(IDS_YELLOW_RULE_FLAGS, s.yellowRuleFlags);
    write(IDS_TENGEN_RULE, s.tengenRule);
    write(IDS_HUNDRED_STONES_RULE, s.hundredStonesRule);
}
