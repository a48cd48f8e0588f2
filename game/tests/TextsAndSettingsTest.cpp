/*
 * Checks the game's text and settings functions by passing in the lookups they depend on, so
 * neither string resources nor stored settings are touched. The game-over cases get their words
 * from a fixed table, and the settings cases read from a map and write into a list. Move names are
 * compared directly with cell indexes.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/GameOverText.h"
#include "game/GameSettings.h"
#include "game/GameTypes.h"
#include "game/MoveText.h"

namespace {

// An id outside these five makes at() throw, which fails the running test instead of slipping an
// empty word into the message.
std::string PartString(unsigned id) {
    static const std::map<unsigned, std::string> texts = {{IDS_GAME_OVER, "Game Over."},
                                                          {IDS_WINNER_IS, "Winner is"},
                                                          {IDS_DRAW, "Draw"},
                                                          {IDS_BLACK, "Black"},
                                                          {IDS_WHITE, "White"}};
    return texts.at(id);
}

// The mover is a side, 0 black or 1 white. A win names the mover and a loss the opponent, so
// RESULT_LOSS with mover 0 reads "White".
struct OverCase {
    GameResult result;
    int mover;
    const char* text;
};

class GameOverMessage : public testing::TestWithParam<OverCase> {};

TEST_P(GameOverMessage, ReadsAsTheGameEnded) {
    EXPECT_EQ(GameOverText(GetParam().result, GetParam().mover, PartString), GetParam().text);
}

// The separating spaces stay when a part is empty: a draw has no name and ends in one space, while
// a result with neither phrase nor name ends in two.
INSTANTIATE_TEST_SUITE_P(Results, GameOverMessage,
                         testing::Values(OverCase{RESULT_WIN, 1, "Game Over. Winner is White"},
                                         OverCase{RESULT_WIN, 0, "Game Over. Winner is Black"},
                                         OverCase{RESULT_DRAW, 0, "Game Over. Draw "},
                                         OverCase{RESULT_MOVE_LIMIT, 1, "Game Over.  "},
                                         OverCase{RESULT_LOSS, 0, "Game Over. Winner is White"},
                                         OverCase{RESULT_NONE, 0, "Game Over.  "}));

struct SettingsCase {
    std::map<unsigned, int> stored;
    int level, player1, player2, cancel, mode, red, yellow, tengen, hundred;
};

class SettingsRead : public testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsRead, DefaultsAndTheTwoComputersCorrection) {
    const SettingsCase& c = GetParam();
    // An id missing from the map returns the default the reader passed in, so the expected
    // defaults are those of ReadGameSettings itself.
    const GameSettings s = ReadGameSettings([&](unsigned id, int def) {
        const auto it = c.stored.find(id);
        return it == c.stored.end() ? def : it->second;
    });
    EXPECT_EQ(s.level, c.level);
    EXPECT_EQ(s.playerType[0], c.player1);
    EXPECT_EQ(s.playerType[1], c.player2);
    EXPECT_EQ(s.cancelIllegal, c.cancel);
    EXPECT_EQ(s.moveNumberMode, c.mode);
    EXPECT_EQ(s.redRuleFlags, c.red);
    EXPECT_EQ(s.yellowRuleFlags, c.yellow);
    EXPECT_EQ(s.tengenRule, c.tengen);
    EXPECT_EQ(s.hundredStonesRule, c.hundred);
}

// Two stored computers (520 and 521 both 2) become human against computer, 1 and 2, while 2 and 1
// stay as stored. The rule word 0x12345 keeps 0x2345.
INSTANTIATE_TEST_SUITE_P(
    Registry, SettingsRead,
    testing::Values(
        SettingsCase{{}, 0, 1, 2, 1, 2, 9, 9, 0, 0},
        SettingsCase{{{520, 2}, {521, 2}}, 0, 1, 2, 1, 2, 9, 9, 0, 0},
        SettingsCase{{{520, 2}, {521, 1}, {523, 3}}, 3, 2, 1, 1, 2, 9, 9, 0, 0},
        // Stored values in range are used unchanged; rule words keep their low 16 bits.
        SettingsCase{{{523, 3}, {527, 0}, {529, 0x12345}, {528, 4}, {530, 1}, {531, 1}, {526, 0}},
                     3,
                     1,
                     2,
                     0,
                     0,
                     0x2345,
                     4,
                     1,
                     1},
        // Out of range: level 4 or -1, a remote or unknown player, mode 3 take the defaults.
        SettingsCase{{{523, 4}, {520, 3}, {521, 0}, {527, 3}}, 0, 1, 2, 1, 2, 9, 9, 0, 0},
        SettingsCase{{{523, -1}, {520, 7}, {521, 3}, {527, -1}}, 0, 1, 2, 1, 2, 9, 9, 0, 0},
        // A rule switch that no copy stores counts as on, as a saved game can hold it.
        SettingsCase{{{526, 5}, {530, 9}, {531, -1}}, 0, 1, 2, 1, 2, 9, 9, 1, 1}));

TEST(SettingsWrite, WritesTheNineValuesInReadingOrder) {
    GameSettings s;
    s.level = 2;
    s.playerType[0] = PLAYER_COMPUTER;
    s.playerType[1] = PLAYER_HUMAN;
    s.redRuleFlags = 0xFFFF;
    // A list rather than a map, so that a wrong order or an id written twice also fails.
    std::vector<std::pair<unsigned, int>> written;
    WriteGameSettings(s, [&](unsigned id, int v) { written.emplace_back(id, v); });
    // The full rule word must arrive as 65535, not sign-extended to -1. Fields left unset above
    // are written as 0, unlike the reader's defaults.
    const std::vector<std::pair<unsigned, int>> expected = {{523, 2}, {520, 2}, {521, 1},
                                                            {526, 0}, {527, 0}, {529, 0xFFFF},
                                                            {528, 0}, {530, 0}, {531, 0}};
    EXPECT_EQ(written, expected);
}

}  // namespace

namespace {

// Cells count from the top left, seven to a row: 38 is column 3, row 5 from the top, hence D1, and
// 6 ends the top row, hence G6.
TEST(MoveText, ColumnLetterAndRowFromTheBottom) {
    const std::pair<CellIndex, const char*> cases[] = {{35, "A1"}, {6, "G6"},  {0, "A6"},
                                                       {41, "G1"}, {38, "D1"}, {32, "E2"}};
    for (const auto& [cell, text] : cases) EXPECT_STREQ(FormatMove(cell).text, text) << cell;
}

}  // namespace
