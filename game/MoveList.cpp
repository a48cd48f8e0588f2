/*
 * Keeps the moves in a fixed array with a cursor: stepping only shifts the cursor, and ReplayBoard
 * plays the entries before it on a fresh board to get the position.
 */
#include "game/MoveList.h"

#include "game/ByteOrder.h"

void CMoveList::Reset() {
    m_nPosition = 0;
    m_nCount = 0;
}

void CMoveList::Add(CellIndex cell) {
    m_moves[m_nPosition] = cell;
    ++m_nPosition;
    // A move added after stepping back cuts off the old continuation: with 10 moves and the cursor
    // at 6, both become 7.
    m_nCount = m_nPosition;
}

void CMoveList::Back(int mode) {
    if (CanBack(mode)) m_nPosition -= mode == 1 ? 2 : 1;
}

void CMoveList::Forward(int mode) {
    if (CanForward(mode)) m_nPosition += mode == 1 ? 2 : 1;
}

bool CMoveList::CanBack(int mode) const { return mode == 1 ? m_nPosition >= 2 : m_nPosition != 0; }

bool CMoveList::CanForward(int mode) const {
    // A pair needs two entries left: with 5 moves, position 3 passes and 4 does not.
    return mode == 1 ? m_nPosition < m_nCount - 1 : m_nPosition < m_nCount;
}

GameBoard* CMoveList::ReplayBoard() {
    BoardInit(&m_board);
    for (int i = 0; i < m_nPosition; ++i) BoardPlay(&m_board, m_moves[i]);
    return &m_board;
}

void CMoveList::WriteImage(std::span<std::uint8_t, IMAGE_SIZE> out) const {
    std::uint8_t* image = out.data();
    PutI32(image, static_cast<std::int32_t>(IMAGE_TAG));
    PutI32(image + 4, m_nPosition);
    PutI32(image + 8, m_nCount);
    for (int i = 0; i < CAPACITY; ++i) PutU16(image + 12 + 2 * i, m_moves[i]);
    // 464 is the 12-byte header plus 226 two-byte entries.
    PutBoard(image + 464, m_board);
}

void CMoveList::ReadImage(std::span<const std::uint8_t, IMAGE_SIZE> in) {
    const std::uint8_t* image = in.data();
    m_nPosition = GetI32(image + 4);
    m_nCount = GetI32(image + 8);
    for (int i = 0; i < CAPACITY; ++i) m_moves[i] = GetU16(image + 12 + 2 * i);
    GetBoard(image + 464, m_board);
}
