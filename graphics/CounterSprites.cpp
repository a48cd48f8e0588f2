/*
 * Draws counters from sprite bitmaps that stack two square faces, choosing the lower one for face
 * 1. SetLayoutTable must run before LoadAll, which uses the table to decide which layouts receive
 * a sprite; SetLayout then picks the cell size and the sprite for normal drawing. Enlarged drawing
 * reads sprite 0 instead and records its growth, which RestoreStrips later uses to size its
 * strips.
 */
#include "graphics/CounterSprites.h"

#include <cstdio>
#include <cstdlib>

#include "graphics/GdiScope.h"
#include "graphics/GraphicsHost.h"
#include "graphics/QdpFont.h"
#include "res/resource.h"

CCounterSprites::CCounterSprites()
    : m_layouts{},
      m_nLastGrow(0),
      m_nLayout(0),
      m_nFace(0),
      m_nSavedX(0),
      m_nSavedY(0),
      m_nNewX(0),
      m_nNewY(0) {}

CCounterSprites::~CCounterSprites() = default;

void CCounterSprites::SetLayoutTable(const BoardLayout (&layouts)[BOARD_LAYOUT_COUNT]) {
    for (int i = 0; i < BOARD_LAYOUT_COUNT; ++i) {
        m_layouts[i] = layouts[i];
        // HasOwnSprite tests bNative, so this copy of the table redefines it; the board's own
        // table keeps its meaning.
        m_layouts[i].bNative = layouts[i].bHasSprite;
    }
}

void CCounterSprites::LoadAll() {
    // The sprites are numbered from the largest cell size down.
    UINT id = IDB_COUNTERS_111;
    try {
        for (int i = 0; i < BOARD_LAYOUT_COUNT; ++i) {
            if (!HasOwnSprite(i)) continue;
            m_sprites[i].LoadBitmap(id);
            // The id advances only for layouts with a sprite: layout 0 takes the first id, layout
            // 6 the second.
            ++id;
        }
    } catch (CException* e) {
        e->ReportError(MB_OK);
        e->Delete();
    }
}

void CCounterSprites::SetLayout(int nLayout) {
    if (nLayout < 0 || nLayout >= BOARD_LAYOUT_COUNT) return;
    if (!HasOwnSprite(m_nLayout) && nLayout != m_nLayout) FreeScaled();
    if (nLayout != m_nLayout) {
        m_nLayout = nLayout;
        if (!HasOwnSprite(nLayout)) BuildScaled(0);
    }
}

void CCounterSprites::DrawCounter(CDibCanvas& dest, int x, int y, int nFace, int nGrow) {
    SetFace(nFace);
    Draw(dest, x, y, nGrow);
}

int CCounterSprites::Draw(CDibCanvas& dest, int x, int y, int nGrow) {
    const int n = CellSize();
    const int grow = nGrow > 0 ? nGrow : 0;
    if (grow == 0) {
        const int row = m_nFace == 1 ? n : 0;
        const RECT from{0, row, n, row + n};
        const RECT to{x, y, x + n, y + n};
        return dest.StretchCopyKeyed(m_sprites[m_nLayout], &from, &to, 0, 0, 0);
    }
    // Enlarged counters are scaled from the largest sprite: g/2 to the left and above,
    // g/2 + g to the right and below.
    m_nLastGrow = grow;
    const int largest = m_layouts[0].nCellSize;
    const int row = m_nFace == 1 ? largest : 0;
    const int half = grow / 2;
    const RECT from{0, row, largest, row + largest};
    // With a cell of 111, x = 100 and grow = 20, the target runs from 90 to 241, which is 151
    // pixels wide.
    const RECT to{x - half, y - half, x + n + half + grow, y + n + half + grow};
    return dest.StretchCopyKeyed(m_sprites[0], &from, &to, 0, 0, 0);
}

void CCounterSprites::DrawNumber(CDibCanvas& dest, int x, int y, int nNumber, int nSide) {
    const int n = CellSize();
    // The font is declared before the memory DC so that it is destroyed after it, once the DC no
    // longer uses it.
    CQdpFont font;
    font.SetSize(CSize(n / 5, n / 2));
    font.Recreate();

    const CBoardViewDC view;
    CMemoryDCScope memory(view.Handle());
    memory.Select(dest.GetSafeHandle());
    memory.Select(font.GetSafeHandle());
    SetBkMode(memory.Handle(), TRANSPARENT);
    SetTextColor(memory.Handle(), nSide == 1 ? PALETTERGB(0, 0, 0) : PALETTERGB(255, 255, 255));

    char text[16];
    std::snprintf(text, sizeof text, "%d", nNumber);
    // These lengths fit numbers from 0 to 999.
    const int length = nNumber <= 9 ? 1 : nNumber <= 99 ? 2 : 3;
    RECT square{x, y, x + n, y + n};
    DrawTextA(memory.Handle(), text, length, &square,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    // GDI may batch the text; flushing completes it before code touches the canvas pixels
    // directly.
    GdiFlush();
}

int CCounterSprites::DrawAtSaved(CDibCanvas& dest, int nGrow) {
    return Draw(dest, m_nSavedX, m_nSavedY, nGrow);
}

// Takes the face as an argument and leaves m_nFace unchanged, so a stippled draw does not affect
// later Draw calls.
int CCounterSprites::DrawFace(CDibCanvas& dest, int x, int y, int nFace, int nPhase, int nPeriod) {
    const int n = CellSize();
    const int row = nFace == 1 ? n : 0;
    const RECT from{0, row, n, row + n};
    const RECT to{x, y, x + n, y + n};
    return dest.StretchCopyKeyed(m_sprites[m_nLayout], &from, &to, 0, nPhase, nPeriod);
}

BOOL CCounterSprites::RestoreStrips(HDC hDC, HBITMAP hBitmap) {
    const int grow = m_nLastGrow;
    const int size = CellSize() + grow;
    const int half = grow / 2;
    const int dx = m_nNewX - m_nSavedX, dy = m_nNewY - m_nSavedY;
    CMemoryDCScope memory(hDC);
    memory.Select(hBitmap);
    // Source and target coordinates are the same, so the bitmap must line up with the DC. Without
    // growth, a 111-pixel counter moving from x = 100 to 105 gets the strip from 211 to 216;
    // moving left, the strip starts at the new x. A zero difference gives an empty strip.
    const int stripX = dx < 0 ? m_nNewX : m_nSavedX + size - half;
    BitBlt(hDC, stripX, m_nNewY, std::abs(dx), size, memory.Handle(), stripX, m_nNewY, SRCCOPY);
    const int stripY = dy < 0 ? m_nNewY - 2 * half : m_nSavedY + size;
    BitBlt(hDC, m_nNewX, stripY, size, std::abs(dy), memory.Handle(), m_nNewX, stripY, SRCCOPY);
    return memory.Delete();
}

void CCounterSprites::BuildScaled(int) {}

void CCounterSprites::FreeScaled() {}
