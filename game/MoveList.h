// The move history of the game in progress: the cells played in order and a cursor that
// says how many of them are on the board now. Saved and sent whole as a 564-byte image.
#pragma once

#include <cstdint>
#include <span>

#include "engine/Board.h"

class CMoveList {
public:
    static constexpr int CAPACITY = 226;
    static constexpr int IMAGE_SIZE = 564;
    // Writers put this word first; readers ignore it.
    static constexpr std::uint32_t IMAGE_TAG = 0x0048585C;

    CMoveList() = default;
    CMoveList(const CMoveList&) = default;
    CMoveList& operator=(const CMoveList&) = default;
    virtual ~CMoveList() = default;

    void Reset();
    void Add(CellIndex cell);
    // Mode 0 steps one move, mode 1 a pair of moves (never falls back to a single step).
    void Back(int mode);
    void Forward(int mode);
    void SetPosition(int n) { m_nPosition = n; }
    void ToEnd() { m_nPosition = m_nCount; }
    // Rebuilds the inner board from the first `position` entries and hands it out.
    GameBoard* ReplayBoard();

    bool CanBack(int mode) const;
    bool CanForward(int mode) const;
    int GetPosition() const { return m_nPosition; }
    int GetCount() const { return m_nCount; }
    CellIndex GetMove(int i) const { return m_moves[i]; }

    // The image, little-endian. Reading takes position, count, entries and board as they are:
    // whoever reads outside input checks the list afterwards (see GameRecord).
    void WriteImage(std::span<std::uint8_t, IMAGE_SIZE> image) const;
    void ReadImage(std::span<const std::uint8_t, IMAGE_SIZE> image);

private:
    std::int32_t m_nPosition = 0;
    std::int32_t m_nCount = 0;
    CellIndex m_moves[CAPACITY] = {};
    GameBoard m_board = {};
};
