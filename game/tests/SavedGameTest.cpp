/*
 * Writes games to an in-memory archive, alters the bytes or the decoded record, and loads them
 * back. A file is a 13-byte document header followed by a fixed-size record, and the helpers
 * convert between file bytes and record so that a test can change one field. Loading may itself
 * continue the game: the computer moves at once if it is on turn, and a remote side is kept or
 * replaced depending on the connection. A file that fails a check raises an archive exception and
 * must leave the running game untouched.
 */
#include <cstring>
#include <functional>

#include "game/GameFlags.h"
#include "game/GameRecord.h"
#include "game/tests/GameFixture.h"

namespace {

using Bytes = std::vector<BYTE>;

// The archive header that the document writes before the game record.
const Bytes kHeader = {0xFF, 0xFF, 0x01, 0x00, 0x07, 0x00, 'C', 'Q', 'd', 'p', 'D', 'o', 'c'};

class SavedGame : public GameFixture {
protected:
    Bytes SaveFile() {
        CMemFile file;
        {
            // The archive buffers its output, so it is closed, and its scope ended, before the
            // file's length is taken and its bytes are read back.
            CArchive ar(&file, CArchive::store);
            ar.Write(kHeader.data(), static_cast<UINT>(kHeader.size()));
            game->Save(ar);
            ar.Close();
        }
        Bytes bytes(file.GetLength());
        file.Seek(0, CFile::begin);
        file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
        return bytes;
    }

    // Loads a file as the document does: the header, then the game record.
    void LoadFile(const Bytes& bytes) {
        // The header has to be consumed first, since Load expects the archive to stand at the
        // start of the record. An exception from Load passes through to the caller.
        CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
        CArchive ar(&file, CArchive::load);
        BYTE header[13];
        ASSERT_EQ(ar.Read(header, sizeof header), sizeof header);
        game->Load(ar);
    }

    // Inverse of RecordOf: puts the header in front of the encoded record, so an edited record can
    // be loaded like a saved file.
    static Bytes FileOf(const GameRecord& record) {
        Bytes bytes = kHeader;
        std::uint8_t body[GameRecord::SIZE];
        EncodeGameRecord(record, body);
        bytes.insert(bytes.end(), body, body + sizeof body);
        return bytes;
    }

    // A two-move game saved by two humans, loaded back with White as the remote side at
    // level four.
    void LoadNetworkGame() {
        // The game is played by two humans so that no search or connection is involved in making
        // it. After two moves Black, the human, is on turn, so White does not move during the
        // load, whichever kind of player it becomes.
        NewGame(PLAYER_HUMAN, PLAYER_HUMAN);
        Play({3, 3});
        GameRecord record = RecordOf(SaveFile());
        record.playerType[1] = PLAYER_REMOTE;
        record.level = 3;
        LoadFile(FileOf(record));
    }

    // Skips the header and decodes the rest. The file must hold at least the header and
    // GameRecord::SIZE bytes, as the copy does not check the length.
    static GameRecord RecordOf(const Bytes& file) {
        GameRecord record;
        std::uint8_t body[GameRecord::SIZE];
        std::memcpy(body, file.data() + kHeader.size(), sizeof body);
        DecodeGameRecord(body, record);
        return record;
    }
};

// Taking back first gives a position of 2 within a count of 4, so the moves beyond the position
// have to survive the round trip too.
TEST_F(SavedGame, WrittenReadAndWrittenAgainByteForByte) {
    NewGame(PLAYER_HUMAN, PLAYER_COMPUTER);
    Play({3, 4});
    game->TakeBack();
    ASSERT_TRUE(game->IsHumanToMove());
    const Bytes first = SaveFile();
    // 13 header bytes and a record of 1036.
    ASSERT_EQ(first.size(), 1049u);
    // A game with other players and a set modified flag, so that the checks after the load cannot
    // pass on values left over from the saved game.
    NewGame(PLAYER_HUMAN, PLAYER_HUMAN);
    host.modified = TRUE;
    LoadFile(first);
    EXPECT_FALSE(host.modified);
    EXPECT_EQ(Position(), 2);
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(host.moves.size(), 4u);  // the whole history, with the position selected
    EXPECT_EQ(host.selected, 2);
    EXPECT_TRUE(game->IsHumanToMove());
    EXPECT_EQ(game->GetPlayerType(SIDE_WHITE), PLAYER_COMPUTER);
    EXPECT_TRUE(SaveFile() == first);
}

// In memory the current player changes only at the tick, so just after Black's click it is still
// Black. The record has to name White, or the loaded game would give Black a second move.
TEST_F(SavedGame, ASaveBeforeTheTurnHasPassedNamesTheSideThatMovesNext) {
    NewGame(PLAYER_HUMAN, PLAYER_COMPUTER);
    Click(3);
    ASSERT_TRUE(game_flags::s_bTurnPending);
    const Bytes file = SaveFile();
    EXPECT_EQ(RecordOf(file).currentPlayer, SIDE_WHITE);
    // The flag is a global, not part of the game object, and the tick that would have cleared it
    // never ran.
    game_flags::s_bTurnPending = FALSE;
    NewGame(PLAYER_HUMAN, PLAYER_HUMAN);
    LoadFile(file);
    // The computer, not the human who had just moved, takes the next move, inside the Load.
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(game->m_cells[game->m_moveList.GetMove(1)], SIDE_WHITE);
}

// The finished game is built by hand from an empty one, because playing against the computer could
// not guarantee this result. Black's cells 35, 28, 21 and 14 are four in a column.
TEST_F(SavedGame, AWonGameIsBrowsedOneMoveAtATimeWithoutASearch) {
    NewGame(PLAYER_HUMAN, PLAYER_COMPUTER);
    GameRecord won = RecordOf(SaveFile());
    for (CellIndex c : {35, 36, 28, 29, 21, 22, 14}) won.moveList.Add(c);  // Black's column A
    // The board, the display cells and the history must agree, because a load refuses a record in
    // which they differ. Both copies are therefore derived from the replayed moves.
    won.board = *won.moveList.ReplayBoard();
    for (int i = 0; i < BOARD_CELLS; ++i) won.cells[i] = won.board.cell[i];
    won.currentPlayer = SIDE_NONE;
    won.gameOver = 1;
    const Bytes file = FileOf(won);
    LoadFile(file);
    EXPECT_EQ(Count(), 7);
    EXPECT_TRUE(game->m_bGameOver);
    EXPECT_TRUE(game->m_bGameStarted);
    EXPECT_TRUE(game->m_bInputEnabled);
    EXPECT_EQ(host.moves.size(), 7u);
    EXPECT_EQ(host.selected, 7);
    EXPECT_EQ(Search().yields, 0);
    // Against the computer a step normally covers two moves. In a finished game it covers one,
    // from 7 to 6 to 5, and no search starts although the computer is a player. After five moves
    // White is next.
    game->TakeBack();
    EXPECT_EQ(Position(), 6);
    game->TakeBack();
    EXPECT_EQ(Position(), 5);
    EXPECT_EQ(host.turnShown, SIDE_WHITE);
    game->GoToEnd();
    EXPECT_EQ(Position(), 7);
    EXPECT_TRUE(game->m_bGameOver);
}

// Without a connection the loaded level 3 is replaced as well: levels count from 0, so 1 is level
// two.
TEST_F(SavedGame, ARemoteSideWithoutAConnectionBecomesTheComputerAtLevelTwo) {
    LoadNetworkGame();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_NE(host.boxes[0].find("you are not connected"), std::string::npos);
    EXPECT_EQ(game->GetLevel(), 1);
    EXPECT_EQ(game->GetPlayerType(SIDE_BLACK), PLAYER_HUMAN);
    EXPECT_EQ(game->GetPlayerType(SIDE_WHITE), PLAYER_COMPUTER);
    EXPECT_TRUE(game->IsHumanToMove());
}

TEST_F(SavedGame, ARemoteSideWithAConnectionIsSentTheLoadedGameAndStays) {
    host.connected = TRUE;
    LoadNetworkGame();
    EXPECT_EQ(host.gameStatesSent, 1);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(game->GetLevel(), 3);
    EXPECT_EQ(game->GetPlayerType(SIDE_WHITE), PLAYER_REMOTE);
    EXPECT_TRUE(game->IsHumanToMove());
}

// One kind of damage: a name, used as the test's suffix, and a function that applies it to the
// bytes of a good file.
struct BadFile {
    const char* name;
    std::function<void(Bytes&)> spoil;
};

// Overwrites a 32-bit field of the record, low byte first. The offset counts from the record, so
// the header's 13 bytes are added. The unsigned cast gives negative values their two's complement
// bytes: -4 becomes FC FF FF FF.
void SetI32(Bytes& file, int recordOffset, std::int32_t value) {
    for (int i = 0; i < 4; ++i)
        file[13 + recordOffset + i] =
            static_cast<BYTE>(static_cast<std::uint32_t>(value) >> (8 * i));
}

class BadFiles : public SavedGame, public testing::WithParamInterface<BadFile> {};

TEST_P(BadFiles, AreRefusedAndTheGameInProgressStaysAsItWas) {
    NewGame(PLAYER_HUMAN, PLAYER_COMPUTER);
    Play({3, 2});
    Bytes file = SaveFile();
    GetParam().spoil(file);
    // Makes the running game differ from the file by one move and a pending turn, so even a partly
    // applied load would change the bytes saved afterwards.
    Click(4);  // the game in progress: another move, its turn pending
    host.modified = TRUE;
    const Bytes before = SaveFile();
    const std::vector<std::string> moves = host.moves;
    bool refused = false;
    try {
        LoadFile(file);
    } catch (CArchiveException* e) {
        refused = true;
        e->Delete();
    }
    EXPECT_TRUE(refused);
    EXPECT_TRUE(SaveFile() == before);
    EXPECT_EQ(host.moves, moves);
    EXPECT_TRUE(host.modified);
    EXPECT_TRUE(game_flags::s_bTurnPending);
    EXPECT_TRUE(host.boxes.empty());
}

// Offsets count from the record. The display cells start at 136 and take 42 times 4 bytes, so the
// move numbers start at 304 and the history image at 472. Its position is at 476, its count at 480
// and its first move at 484. The good file holds four moves, the first being cell 38, so position
// 5 is too large and 38 as second move is a repeat.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BadFiles,
    testing::Values(BadFile{"HeaderOnly", [](Bytes& f) { f.resize(13); }},
                    BadFile{"EndsInTheFixedFields", [](Bytes& f) { f.resize(13 + 20); }},
                    BadFile{"EndsInTheBoard", [](Bytes& f) { f.resize(13 + 100); }},
                    BadFile{"EndsInTheHistory", [](Bytes& f) { f.resize(1048); }},
                    BadFile{"TrailingBytes", [](Bytes& f) { f.push_back(0); }},
                    BadFile{"SideOutOfRange", [](Bytes& f) { SetI32(f, 0, 7); }},
                    BadFile{"PlayerTypeOutOfRange", [](Bytes& f) { SetI32(f, 8, 9); }},
                    BadFile{"LevelOutOfRange", [](Bytes& f) { SetI32(f, 12, 40); }},
                    BadFile{"GameOverFlagNotBoolean", [](Bytes& f) { SetI32(f, 16, 5); }},
                    BadFile{"BoardCellOutOfRange", [](Bytes& f) { f[13 + 36] = 9; }},
                    BadFile{"BoardDisagreesWithTheHistory", [](Bytes& f) { f[13 + 36] = 0; }},
                    BadFile{"DisplayDisagreesWithTheBoard", [](Bytes& f) { SetI32(f, 136, 1); }},
                    BadFile{"DisplayCellOutOfRange", [](Bytes& f) { SetI32(f, 136, -4); }},
                    BadFile{"MoveNumberOutOfRange", [](Bytes& f) { SetI32(f, 304, 1000); }},
                    BadFile{"PositionBeyondCount", [](Bytes& f) { SetI32(f, 476, 5); }},
                    BadFile{"CountBeyondCapacity", [](Bytes& f) { SetI32(f, 480, 100000); }},
                    BadFile{"NegativeCount",
                            [](Bytes& f) {
                                // Both values are set to -1, so the position does not exceed the
                                // count and the refusal must come from the negative value.
                                SetI32(f, 480, -1);
                                SetI32(f, 476, -1);
                            }},
                    BadFile{"HistoryCellOffTheBoard", [](Bytes& f) { f[13 + 484] = 200; }},
                    BadFile{"HistoryCellPlayedTwice", [](Bytes& f) { f[13 + 486] = 38; }}),
    [](const auto& param) { return param.param.name; });

}  // namespace
