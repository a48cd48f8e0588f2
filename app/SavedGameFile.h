// The saved-game file: the archive's 13-byte class header for "CQdpDoc", schema 1, followed by
// the 1036-byte game record.
#pragma once

#include <cstddef>

constexpr std::size_t SAVED_GAME_HEADER_SIZE = 13;
constexpr std::size_t SAVED_GAME_RECORD_SIZE = 1036;
constexpr std::size_t SAVED_GAME_FILE_SIZE = SAVED_GAME_HEADER_SIZE + SAVED_GAME_RECORD_SIZE;
constexpr unsigned SAVED_GAME_SCHEMA = 1;

// TRUE when the file has exactly the size of a saved game and begins with the header this
// program writes; anything else (another schema, another class, an empty or cut file) is
// refused before the open document is touched.
bool IsSavedGameHeader(const unsigned char* data, std::size_t fileSize);
