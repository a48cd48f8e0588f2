/*
 * Checks the saved form of a game in two ways: that encoding, decoding and encoding again gives
 * the same bytes, and that IsValidGameRecord tells consistent records from damaged ones. RecordOf
 * builds a consistent record from a move list; the good cases use it as it is or vary it within
 * the rules, and the bad cases each spoil one. Cells are numbered row by row from the top, seven
 * to a row, so 38 is row 5, column 3, the foot of column D.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "game/GameRecord.h"
#include "game/GameTypes.h"

namespace {

// A record as the game writes it: the moves played in order, then the cursor moved back.
GameRecord RecordOf(const std::vector<CellIndex>& moves, int position, bool over) {
    // The parts of a record must agree with each other, so they are all derived from the moves and
    // the position. A test that changes one part afterwards has to keep the rest in step, unless
    // the disagreement is what it tests.
    GameRecord r;
    r.playerType[0] = PLAYER_HUMAN;
    r.playerType[1] = PLAYER_COMPUTER;
    r.redRuleFlags = r.yellowRuleFlags = 9;
    r.cancelIllegal = 1;
    for (CellIndex c : moves) r.moveList.Add(c);
    // Moves beyond the position are numbered too, so a cell emptied by a take-back keeps its
    // number.
    for (int k = 0; k < static_cast<int>(moves.size()); ++k) r.moveNumbers[moves[k]] = k + 1;
    // The position is set before the replay, so that the board belongs to that position; the
    // display cells are then copied from the same board and agree with it.
    r.moveList.SetPosition(position);
    r.board = *r.moveList.ReplayBoard();
    for (int i = 0; i < BOARD_CELLS; ++i) r.cells[i] = r.board.cell[i];
    r.gameOver = over ? 1 : 0;
    // Side 0 moves at even positions: after three moves 3 % 2 gives side 1. A finished game has no
    // side to move.
    r.currentPlayer = over ? SIDE_NONE : position % 2;
    return r;
}

// Black wins with a vertical four in column A; White plays column B.
const std::vector<CellIndex> kWin = {35, 36, 28, 29, 21, 22, 14};

TEST(GameRecord, WrittenReadAndWrittenAgainByteForByte) {
    // Three of the five moves are played, so the history written also holds two moves that were
    // taken back.
    GameRecord r = RecordOf({38, 39, 32, 31, 25}, 3, false);
    r.currentPlayer = 1;
    // Two different bytes show the order in the file: the low byte 0xEF comes first, at offset 22.
    // The value also has to pass the validity check below.
    r.yellowRuleFlags = 0xBEEF;
    std::uint8_t bytes[GameRecord::SIZE];
    EncodeGameRecord(r, bytes);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[22], 0xEF);
    EXPECT_EQ(bytes[23], 0xBE);
    EXPECT_EQ(bytes[472], 0x5C);  // the history image starts with its tag
    GameRecord back;
    DecodeGameRecord(bytes, back);
    EXPECT_TRUE(IsValidGameRecord(back));
    // Neither buffer is initialised, so the comparison also relies on the encoder writing every
    // byte of the record, gaps included.
    std::uint8_t again[GameRecord::SIZE];
    EncodeGameRecord(back, again);
    EXPECT_EQ(std::memcmp(bytes, again, sizeof bytes), 0);
}

// The record is made by a function, so it is built when the test runs and not when the cases are
// registered. The name becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct GoodCase {
    const char* name;
    std::function<GameRecord()> make;
};

class GoodRecords : public testing::TestWithParam<GoodCase> {};

TEST_P(GoodRecords, AreAccepted) { EXPECT_TRUE(IsValidGameRecord(GetParam().make())); }

INSTANTIATE_TEST_SUITE_P(Kinds, GoodRecords,
                         testing::Values(GoodCase{"NewGame", [] { return RecordOf({}, 0, false); }},
                                         GoodCase{"Won", [] { return RecordOf(kWin, 7, true); }},
                                         GoodCase{"WonBrowsedBack",
                                                  [] {
                                                      GameRecord r = RecordOf(kWin, 3, true);
                                                      // RecordOf left SIDE_NONE here. Position 3 would
                                                      // give side 1 in a running game, yet 0 must pass: a
                                                      // finished game is not held to that count.
                                                      r.currentPlayer = 0;
                                                      return r;
                                                  }},
                                         GoodCase{"TakenBack",
                                                  [] {
                                                      // Cells 32 and 31 are empty at position 2 but still
                                                      // carry the numbers 3 and 4, and both moves remain
                                                      // in the list.
                                                      return RecordOf({38, 39, 32, 31}, 2, false);
                                                  }},
                                         GoodCase{"TwoHumans",
                                                  [] {
                                                      GameRecord r = RecordOf({38}, 1, false);
                                                      r.playerType[1] = PLAYER_HUMAN;
                                                      return r;
                                                  }},
                                         GoodCase{"RemoteSide",
                                                  [] {
                                                      GameRecord r = RecordOf({38}, 1, false);
                                                      r.playerType[1] = PLAYER_REMOTE;
                                                      return r;
                                                  }},
                                         GoodCase{"StaleNumbersOnEmptyCells",
                                                  [] {
                                                      GameRecord r = RecordOf({38, 39}, 0, false);
                                                      // Cell 0 was not played at all, and 42 is the
                                                      // highest number accepted; 43 is refused among the
                                                      // bad records.
                                                      r.moveNumbers[0] = 42;
                                                      return r;
                                                  }}),
                         [](const auto& param) { return param.param.name; });

// The function damages a valid record in place, or replaces it with another.
struct BadCase {
    const char* name;
    std::function<void(GameRecord&)> spoil;
};

class BadRecords : public testing::TestWithParam<BadCase> {};

TEST_P(BadRecords, AreRefused) {
    GameRecord r = RecordOf({38, 39, 32, 31}, 4, false);
    // The starting record must be valid, or a refusal would say nothing about the damage. It has
    // four moves played and side 0 to move.
    ASSERT_TRUE(IsValidGameRecord(r));
    GetParam().spoil(r);
    EXPECT_FALSE(IsValidGameRecord(r));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BadRecords,
    testing::Values(
        BadCase{"SideNegative", [](GameRecord& r) { r.currentPlayer = -1; }},
        BadCase{"SideThree", [](GameRecord& r) { r.currentPlayer = 3; }},
        BadCase{"SideNoneInRunningGame", [](GameRecord& r) { r.currentPlayer = SIDE_NONE; }},
        BadCase{"SideAgainstHistory", [](GameRecord& r) { r.currentPlayer = 1; }},
        BadCase{"PlayerTypeZero", [](GameRecord& r) { r.playerType[0] = 0; }},
        BadCase{"PlayerTypeFour", [](GameRecord& r) { r.playerType[1] = 4; }},
        BadCase{"TwoComputers", [](GameRecord& r) { r.playerType[0] = PLAYER_COMPUTER; }},
        BadCase{"TwoRemotes", [](GameRecord& r) { r.playerType[0] = r.playerType[1] = 3; }},
        BadCase{"LevelFour", [](GameRecord& r) { r.level = 4; }},
        BadCase{"LevelNegative", [](GameRecord& r) { r.level = -1; }},
        BadCase{"GameOverTwo", [](GameRecord& r) { r.gameOver = 2; }},
        BadCase{"TengenTwo", [](GameRecord& r) { r.tengenRule = 2; }},
        BadCase{"HundredStonesNegative", [](GameRecord& r) { r.hundredStonesRule = -1; }},
        BadCase{"CancelIllegalTwo", [](GameRecord& r) { r.cancelIllegal = 2; }},
        BadCase{"BoardCellThree", [](GameRecord& r) { r.board.cell[0] = 3; }},
        BadCase{"BoardSideTwo", [](GameRecord& r) { r.board.side = 2; }},
        BadCase{"BoardColumnTop", [](GameRecord& r) { r.board.colTop[0] = CELL_NONE; }},
        BadCase{"BoardCounterMissing", [](GameRecord& r) { r.board.cell[38] = CELL_EMPTY; }},
        BadCase{"DisplayCellThree", [](GameRecord& r) { r.cells[5] = 3; }},
        BadCase{"DisplayDisagrees", [](GameRecord& r) { r.cells[38] = 1; }},
        BadCase{"MoveNumberHigh", [](GameRecord& r) { r.moveNumbers[3] = 43; }},
        BadCase{"MoveNumberNegative", [](GameRecord& r) { r.moveNumbers[3] = -1; }},
        BadCase{"PositionNegative", [](GameRecord& r) { r.moveList.SetPosition(-2); }},
        BadCase{"PositionBeyondCount", [](GameRecord& r) { r.moveList.SetPosition(6); }},
        BadCase{"CountBeyondCapacity",
                [](GameRecord& r) {
                    // Changing the written image puts the large numbers into the list without
                    // adding a move.
                    std::uint8_t image[CMoveList::IMAGE_SIZE];
                    r.moveList.WriteImage(image);
                    image[8] = 227;
                    image[4] = 227;
                    r.moveList.ReadImage(image);
                }},
        BadCase{"CellOutOfRange",
                [](GameRecord& r) {
                    r.moveList.Add(CELL_NONE);  // beyond the position: still part of the game
                    // Back at 4, the side to move, the board and the display cells still match the
                    // history, which leaves the added move as the only thing wrong.
                    r.moveList.SetPosition(4);
                }},
        BadCase{"CellNotTopOfColumn",
                [](GameRecord& r) {
                    // Column D holds 38 and 31, so its next free cell is 24 and a counter at 17
                    // would hang above a gap.
                    r.moveList.Add(17);  // D4 with column D filled to D2
                    r.moveList.SetPosition(4);
                }},
        BadCase{"MovesAfterAWin",
                [](GameRecord& r) {
                    r = RecordOf(kWin, 7, true);
                    r.moveList.ToEnd();
                    // Cell 37 is the empty foot of column C, so the move would be legal if the
                    // seventh had not already won.
                    r.moveList.Add(37);
                    r.moveList.SetPosition(7);
                }},
        BadCase{"RunningGameAlreadyWon",
                [](GameRecord& r) {
                    // Six counters are on the board and side 0 is to move, which agrees with
                    // position 6; the winning move to 14 stands only in the list. The check
                    // therefore has to follow the history past the position.
                    r = RecordOf(kWin, 6, false);  // taken back, but the history holds a win
                }}),
    [](const auto& param) { return param.param.name; });

}  // namespace
