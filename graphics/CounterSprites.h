// The counters: one sprite bitmap per cell size that has artwork of its own (the dark face
// above the light one), drawn colour-keyed into a canvas, and the move numbers on them.
#pragma once

#include "graphics/BoardLayout.h"
#include "graphics/DibCanvas.h"

class CCounterSprites {
public:
    CCounterSprites();
    virtual ~CCounterSprites();
    CCounterSprites(const CCounterSprites&) = delete;
    CCounterSprites& operator=(const CCounterSprites&) = delete;

    // Copies the table; here each entry's bNative says whether the layout has its own sprite.
    void SetLayoutTable(const BoardLayout (&layouts)[BOARD_LAYOUT_COUNT]);
    // Loads the 15 sprites (bitmaps 138 on); a failure is shown and ends the loading.
    void LoadAll();
    void SetLayout(int nLayout);
    void SetFace(int nFace) { m_nFace = nFace; }
    int GetLayout() const { return m_nLayout; }
    const CDibBitmap& GetSprite(int nLayout) const { return m_sprites[nLayout]; }

    void DrawCounter(CDibCanvas& dest, int x, int y, int nFace, int nGrow);
    // Draws the current face with its top-left at (x, y); a positive enlargement draws the
    // largest sprite grown by that much.
    int Draw(CDibCanvas& dest, int x, int y, int nGrow);
    // Writes the number centred in the cell square at (x, y), black on side 1's light
    // counters and white on side 0's dark ones.
    void DrawNumber(CDibCanvas& dest, int x, int y, int nNumber, int nSide);
    int DrawAtSaved(CDibCanvas& dest, int nGrow);
    // Copies one face with a stipple of the phase and period.
    int DrawFace(CDibCanvas& dest, int x, int y, int nFace, int nPhase, int nPeriod);
    // Blits the two strips between the saved and the second position from the bitmap.
    BOOL RestoreStrips(HDC hDC, HBITMAP hBitmap);
    void BuildScaled(int nLayout);
    void FreeScaled();

private:
    int CellSize() const { return m_layouts[m_nLayout].nCellSize; }
    bool HasOwnSprite(int nLayout) const { return m_layouts[nLayout].bNative != 0; }

    BoardLayout m_layouts[BOARD_LAYOUT_COUNT];
    CDibBitmap m_sprites[BOARD_LAYOUT_COUNT];
    int m_nLastGrow;
    int m_nLayout;
    int m_nFace;
    int m_nSavedX, m_nSavedY;
    int m_nNewX, m_nNewY;
};
