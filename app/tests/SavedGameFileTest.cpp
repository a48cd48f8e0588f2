// Which files the document accepts as saved games before it touches the open game.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/SavedGameFile.h"

namespace {
// Builds an accepted file: zeros throughout except for a 13-byte header. That is the tag FF FF,
// schema 1 and name length 7 as low-byte-first words, then the seven letters of the class name.
std::vector<unsigned char> GoodFile() {
    std::vector<unsigned char> file(SAVED_GAME_FILE_SIZE, 0);
    const unsigned char header[] = {0xFF, 0xFF, 1, 0, 7, 0, 'C', 'Q', 'd', 'p', 'D', 'o', 'c'};
    std::memcpy(file.data(), header, sizeof header);
    return file;
}

TEST(SavedGameFileTest, HeaderOfThisProgramIsAccepted) {
    const auto file = GoodFile();
    EXPECT_EQ(SAVED_GAME_FILE_SIZE, 1049u);
    EXPECT_TRUE(IsSavedGameHeader(file.data(), file.size()));
}

TEST(SavedGameFileTest, EveryOtherHeaderOrSizeIsRefused) {
    struct Damage {
        const char* what;
        size_t offset;
        unsigned char value;
    };
    // Each entry spoils one byte of a good file, so a refusal can come only from that byte. Offset
    // 12 is the last letter (6 + 7 - 1), and a capital C there must fail too.
    const Damage damages[] = {
        {"tag of a known class", 0, 0x01},
        {"tag high byte", 1, 0x7F},
        {"schema 2", 2, 2},
        {"schema 0", 2, 0},
        {"schema high byte", 3, 1},
        {"name length", 4, 8},
        {"name length high", 5, 1},
        {"class name", 6, 'X'},
        {"last letter", 12, 'C'},
    };
    for (const Damage& d : damages) {
        auto file = GoodFile();
        file[d.offset] = d.value;
        EXPECT_FALSE(IsSavedGameHeader(file.data(), file.size())) << d.what;
    }
    const auto file = GoodFile();
    // At 13 bytes the header is complete, yet the file is refused: the total size must match
    // exactly.
    for (size_t size :
         {size_t{0}, size_t{12}, size_t{13}, SAVED_GAME_FILE_SIZE - 1, SAVED_GAME_FILE_SIZE + 1}) {
        EXPECT_FALSE(IsSavedGameHeader(file.data(), size)) << size;
    }
    EXPECT_FALSE(IsSavedGameHeader(nullptr, SAVED_GAME_FILE_SIZE));
}
}  // namespace
