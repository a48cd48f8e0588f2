/*
 * Recognises a saved game by its exact length, 13 + 1036 = 1049 bytes, and its first 13 bytes. The
 * length is tested first, so shorter files are never compared.
 */
#include "app/SavedGameFile.h"

#include <cstring>

namespace {
constexpr unsigned char kHeader[SAVED_GAME_HEADER_SIZE] = {
    0xFF,
    0xFF,  // new-class tag
    SAVED_GAME_SCHEMA & 0xFF,
    0x00,  // schema
    0x07,
    0x00,  // class-name length
    'C',
    'Q',
    'd',
    'p',
    'D',
    'o',
    'c',  // class name
};
}  // namespace

bool IsSavedGameHeader(const unsigned char* data, std::size_t fileSize) {
    return fileSize == SAVED_GAME_FILE_SIZE && data != nullptr &&
           std::memcmp(data, kHeader, sizeof kHeader) == 0;
}
