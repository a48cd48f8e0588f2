/*
 * Builds boards from short texts and replaces the engine's tick, time and random sources with
 * repeatable ones.
 */
#include "engine/tests/TestPositions.h"

#include "engine/EnginePlatform.h"

GameBoard BoardFromColumns(std::string_view columns) {
    GameBoard board;
    BoardInit(&board);
    // BoardPlay moves the column's top on, so colTop is read afresh for each counter; the digit
    // indexes it directly and must be '0' to '6'.
    for (const char column : columns) BoardPlay(&board, board.colTop[column - '0']);
    return board;
}

GameBoard BoardFromPicture(const std::array<std::string_view, 6>& rows) {
    std::uint16_t cells[BOARD_CELLS];
    for (int row = 0; row < BOARD_ROWS; ++row) {
        for (int column = 0; column < BOARD_COLUMNS; ++column) {
            const char c = rows[row][column];
            cells[row * 7 + column] = c == 'x' ? 0 : c == 'o' ? 1 : CELL_EMPTY;
        }
    }
    GameBoard board;
    BoardInit(&board);
    BoardSetCells(&board, cells);
    return board;
}

const std::array<std::string_view, 8> kMiddleGames = {
    "6133153345455445", "03211333114344", "3333322122255", "5352151123",
    "3263252231553033", "01353353311055", "222110454444",  "5613351151",
};

std::uint32_t FakePlatform::ticks = 0;
std::uint32_t FakePlatform::tickStep = 0;
std::time_t FakePlatform::seconds = 0;
std::uint32_t FakePlatform::randState = 1;
int FakePlatform::tickReads = 0;

// Leaves seconds and randState as they are; a test that needs a known random sequence sets
// randState itself.
void FakePlatform::Install(std::uint32_t startTicks, std::uint32_t step) {
    ticks = startTicks;
    tickStep = step;
    tickReads = 0;
    EnginePlatform sources;
    sources.tickCount = [] {
        ++tickReads;
        // The read returns the value before the step: start 1000 and step 5 give 1000, 1005, 1010.
        const std::uint32_t now = ticks;
        ticks += tickStep;
        return now;
    };
    sources.time = [] { return seconds; };
    sources.rand = [] {
        // Unsigned arithmetic wraps at 32 bits. From state 1 the new state is 2745024, and its
        // bits 16 to 30 give 41.
        randState = randState * 214013u + 2531011u;
        return static_cast<int>((randState >> 16) & 0x7FFF);
    };
    EngineSetPlatform(sources);
}

void FakePlatform::Uninstall() { EngineSetPlatform(EnginePlatform{}); }
