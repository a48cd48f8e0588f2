// The picture of the upright board in two layers around the counters (the back art behind
// them, the front panel with its 42 holes in front), scaled to the current layout, and the
// board's geometry: its origin in the view and the cells' places.
#pragma once

#include "graphics/BoardGeometry.h"
#include "graphics/BoardLayout.h"
#include "graphics/DibCanvas.h"
#include "graphics/GdiScope.h"
#include "graphics/QdpFont.h"

class CBoardArt {
public:
    CBoardArt();
    virtual ~CBoardArt();
    CBoardArt(const CBoardArt&) = delete;
    CBoardArt& operator=(const CBoardArt&) = delete;

    void SetLayoutTable(const BoardLayout (&layouts)[BOARD_LAYOUT_COUNT]);
    // Loads the native art (bitmaps 132 and 156) and fills both canvases at layout 0's size.
    // Raises the resource exception when either bitmap cannot be loaded.
    void LoadArt();
    // Makes the layout current, scaling the native art to it (or reloading it for layout 0).
    void SetLayout(int nLayout);
    void SetOrigin(int x, int y);
    void SetStyle(int nStyle);
    void FreeScaled();
    void BuildScaledArt(int nSource);
    void OnArtChanged();

    // Copy a rectangle of the front or back art into a canvas, index 0 transparent. All-zero
    // source arguments mean the whole art; a position with both coordinates negative means
    // the origin. The back layer is drawn BackLift(n) pixels higher.
    int DrawFront(CDibCanvas& dest, int sourceX, int sourceY, int width, int height, int x, int y);
    int DrawBack(CDibCanvas& dest, int sourceX, int sourceY, int width, int height, int x, int y);
    // The front art's square of one column at art height artY, over a counter at (x, y).
    int DrawFrontColumn(CDibCanvas& dest, int nColumn, int artY, int x, int y);
    BOOL BlitFront(HDC hDC, int sourceX, int sourceY, int width, int height, int x, int y);
    BOOL BlitFrontCell(HDC hDC, int nColumn, int nRow, int x, int y);

    // Mode COORD_VIEW or COORD_ART; any other mode gives 0.
    int ColumnToX(int nColumn, int nMode) const;
    int RowToY(int nRow, int nMode) const;
    int XToColumn(int x, int nMode) const;
    int YToRow(int y, int nMode) const;

    int GetLayout() const { return m_nLayout; }
    int GetStyle() const { return m_nStyle; }
    int GetOriginX() const { return m_nOriginX; }
    int GetOriginY() const { return m_nOriginY; }
    HBITMAP GetFrontBitmap(int nLayout) const { return m_hFront[nLayout].get(); }
    HBITMAP GetBackBitmap(int nLayout) const { return m_hBack[nLayout].get(); }
    const CDibCanvas& GetFront() const { return m_front; }
    const CDibCanvas& GetBack() const { return m_back; }

private:
    int CellSize() const { return m_layouts[m_nLayout].nCellSize; }
    CSize BoardSize(int nLayout) const {
        return CSize(m_layouts[nLayout].nBoardWidth, m_layouts[nLayout].nBoardHeight);
    }
    ArtCopy Resolve(int sourceX, int sourceY, int width, int height, int x, int y) const;
    // Loads the native pair into entry 0 and blits it into both canvases at layout 0's size.
    void LoadNative();

    int m_nStyle;
    CQdpFont m_font;
    BoardLayout m_layouts[BOARD_LAYOUT_COUNT];
    int m_nLayout;
    GdiObjectPtr<HBITMAP> m_hFront[BOARD_LAYOUT_COUNT];
    GdiObjectPtr<HBITMAP> m_hBack[BOARD_LAYOUT_COUNT];
    CDibCanvas m_front;
    CDibCanvas m_back;
    int m_nOriginX, m_nOriginY;
};
