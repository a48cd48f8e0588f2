/*
 * Keeps the board's front and back pictures as GDI bitmaps and copies the current size of each
 * into a canvas, from which the drawing methods read. Entry 0 of the two bitmap arrays holds the
 * native pair, the source for scaling; while another layout is current, the entry at m_nLayout
 * holds the scaled pair. SetLayoutTable has to run before LoadArt, because canvas and cell sizes
 * come from the table. The drawing calls turn their arguments into an ArtCopy, then copy from the
 * canvas at 1:1.
 */
#include "graphics/BoardArt.h"

#include "graphics/GdiRoutines.h"
#include "graphics/GraphicsHost.h"
#include "res/resource.h"

namespace {

// LR_CREATEDIBSECTION keeps the picture's own colour table, which LoadArt reads back; a
// display-compatible bitmap would have none. The two zeros keep the resource's own size.
HBITMAP LoadArtSection(UINT nId) {
    return static_cast<HBITMAP>(LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nId),
                                           IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

// Blits a whole bitmap into a canvas at (0, 0); the canvas cuts what does not fit.
void BlitInto(CDibCanvas& canvas, HBITMAP hArt, HDC hCompatible) {
    CMemoryDCScope memory(hCompatible);
    memory.Select(canvas.GetSafeHandle());
    BlitBitmap(memory.Handle(), 0, 0, hArt, SRCCOPY);
}

RECT ToRect(const PixelRect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

// Gives the destination the source's exact size, so the stretching copy runs at 1:1.
RECT PlacedLike(const PixelRect& source, int x, int y) {
    return RECT{x, y, x + (source.right - source.left), y + (source.bottom - source.top)};
}

}  // namespace

CBoardArt::CBoardArt() : m_nStyle(0), m_layouts{}, m_nLayout(0), m_nOriginX(0), m_nOriginY(0) {}

CBoardArt::~CBoardArt() {
    m_hFront[0].reset();
    m_hBack[0].reset();
    FreeScaled();
}

void CBoardArt::SetLayoutTable(const BoardLayout (&layouts)[BOARD_LAYOUT_COUNT]) {
    for (int i = 0; i < BOARD_LAYOUT_COUNT; ++i) m_layouts[i] = layouts[i];
}

void CBoardArt::LoadArt() {
    const CBoardViewDC view;
    LoadNative();
    // The tables go in before the blits because GDI matches colours through the destination's
    // table; with equal tables the pixel indices survive, including index 0, which the draw calls
    // treat as transparent. SetSize carries the table over to the resized surface.
    m_front.CopyColorTable(m_hFront[0].get());
    m_back.CopyColorTable(m_hBack[0].get());
    m_front.SetSize(BoardSize(0));
    m_back.SetSize(BoardSize(0));
    BlitInto(m_front, m_hFront[0].get(), view.Handle());
    BlitInto(m_back, m_hBack[0].get(), view.Handle());
}

void CBoardArt::LoadNative() {
    GdiObjectPtr<HBITMAP> front(LoadArtSection(IDB_BOARD_FRONT));
    GdiObjectPtr<HBITMAP> back(LoadArtSection(IDB_BOARD_BACK));
    // Without either picture there is no board to draw.
    if (!front || !back) AfxThrowResourceException();
    // The members change only once both pictures are loaded, so a failure leaves the held pair
    // alone and the local owners free whatever was loaded.
    m_hFront[0] = std::move(front);
    m_hBack[0] = std::move(back);
}

void CBoardArt::SetLayout(int nLayout) {
    if (nLayout < 0 || nLayout >= BOARD_LAYOUT_COUNT) return;
    // This must come before m_nLayout changes, since FreeScaled frees the entry that m_nLayout
    // names.
    if (m_nLayout != 0 && m_nLayout != nLayout) FreeScaled();
    if (nLayout != m_nLayout) {
        m_nLayout = nLayout;
        if (nLayout != 0) {
            // Scaling starts from the native pair each time, so losses do not add up over several
            // size changes.
            BuildScaledArt(0);
        } else {
            // Back at the native size: the native pair is still held, so it only goes into the
            // canvases again (their colour tables stay).
            const CBoardViewDC view;
            if (!m_hFront[0]) LoadNative();
            m_front.SetSize(BoardSize(0));
            m_back.SetSize(BoardSize(0));
            BlitInto(m_front, m_hFront[0].get(), view.Handle());
            BlitInto(m_back, m_hBack[0].get(), view.Handle());
        }
    }
    OnArtChanged();
}

void CBoardArt::SetOrigin(int x, int y) {
    m_nOriginX = x;
    m_nOriginY = y;
}

void CBoardArt::SetStyle(int nStyle) {
    if (nStyle == m_nStyle) return;
    m_nStyle = nStyle;
    // Both styles show the same picture. At layout 0 the native art stays as it is: there is
    // no other board bitmap to load.
    if (m_nLayout != 0) {
        FreeScaled();
        BuildScaledArt(0);
    }
    OnArtChanged();
}

void CBoardArt::FreeScaled() {
    // Entry 0 is the native pair that later scaling needs, so it is kept. The canvases hold their
    // own copy of the pixels and are not affected.
    if (m_nLayout == 0) return;
    m_hFront[m_nLayout].reset();
    m_hBack[m_nLayout].reset();
}

// Stretches both layers from entry nSource to the current layout and refills the canvases. For
// example, layout 11 has cell size 100, so the 888 by 832 native art becomes 800 by 750.
void CBoardArt::BuildScaledArt(int nSource) {
    const int k = m_nLayout;
    if (k == nSource) return;
    const CBoardViewDC view;
    const CSize from = BoardSize(nSource), to = BoardSize(k);
    const RECT source{0, 0, from.cx, from.cy};
    struct Layer {
        GdiObjectPtr<HBITMAP>* art;
        CDibCanvas* canvas;
    };
    for (Layer layer : {Layer{m_hFront, &m_front}, Layer{m_hBack, &m_back}}) {
        {
            CMemoryDCScope memory(view.Handle());
            memory.Select(layer.art[nSource].get());
            layer.art[k].reset(StretchToNewBitmap(memory.Handle(), &source, to.cx, to.cy));
        }
        // A failed stretch stops here, before this layer's canvas is resized or overwritten.
        if (!layer.art[k]) AfxThrowResourceException();
        layer.canvas->SetSize(to);
        BlitInto(*layer.canvas, layer.art[k].get(), view.Handle());
    }
}

void CBoardArt::OnArtChanged() {}

ArtCopy CBoardArt::Resolve(int sourceX, int sourceY, int width, int height, int x, int y) const {
    const CSize art = BoardSize(m_nLayout);
    return ResolveArtCopy(sourceX, sourceY, width, height, x, y, art.cx, art.cy, m_nOriginX,
                          m_nOriginY);
}

int CBoardArt::DrawFront(CDibCanvas& dest, int sourceX, int sourceY, int width, int height, int x,
                         int y) {
    const ArtCopy copy = Resolve(sourceX, sourceY, width, height, x, y);
    const RECT from = ToRect(copy.source), to = PlacedLike(copy.source, copy.destX, copy.destY);
    return dest.StretchCopyKeyed(m_front, &from, &to, 0, 0, 0);
}

int CBoardArt::DrawBack(CDibCanvas& dest, int sourceX, int sourceY, int width, int height, int x,
                        int y) {
    const ArtCopy copy = Resolve(sourceX, sourceY, width, height, x, y);
    const RECT from = ToRect(copy.source);
    // The lift is taken off after Resolve has tested for negative positions, so it also applies at
    // the origin and cannot itself trigger the origin rule. At cell size 111 it is 18 pixels: y =
    // 10 becomes -8 and stays a real position.
    const RECT to = PlacedLike(copy.source, copy.destX, copy.destY - BackLift(CellSize()));
    return dest.StretchCopyKeyed(m_back, &from, &to, 0, 0, 0);
}

int CBoardArt::DrawFrontColumn(CDibCanvas& dest, int nColumn, int artY, int x, int y) {
    // Resolve is bypassed, so a counter position with both coordinates negative is taken literally
    // here.
    const ArtCopy copy = FrontColumnCopy(nColumn, artY, x, y, CellSize());
    const RECT from = ToRect(copy.source), to = PlacedLike(copy.source, copy.destX, copy.destY);
    return dest.StretchCopyKeyed(m_front, &from, &to, 0, 0, 0);
}

BOOL CBoardArt::BlitFront(HDC hDC, int sourceX, int sourceY, int width, int height, int x, int y) {
    const ArtCopy copy = Resolve(sourceX, sourceY, width, height, x, y);
    CMemoryDCScope memory(hDC);
    memory.Select(m_front.GetSafeHandle());
    // This is a plain opaque copy: pixels of index 0 are written too, unlike in DrawFront.
    BitBlt(hDC, copy.destX, copy.destY, copy.source.right - copy.source.left,
           copy.source.bottom - copy.source.top, memory.Handle(), copy.source.left, copy.source.top,
           SRCCOPY);
    return memory.Delete();
}

BOOL CBoardArt::BlitFrontCell(HDC hDC, int nColumn, int nRow, int x, int y) {
    const int n = CellSize();
    // The cell is looked up in art coordinates because it is the source; x and y are the target,
    // and if both are negative the square lands at the origin.
    return BlitFront(hDC, ColumnToX(nColumn, COORD_ART), RowToY(nRow, COORD_ART), n, n, x, y);
}

int CBoardArt::ColumnToX(int nColumn, int nMode) const {
    return CellToPixel(nColumn, nMode, CellSize(), m_nOriginX);
}

int CBoardArt::RowToY(int nRow, int nMode) const {
    return CellToPixel(nRow, nMode, CellSize(), m_nOriginY);
}

// The result is not limited to the board, so a caller has to check the range before using it as a
// column.
int CBoardArt::XToColumn(int x, int nMode) const {
    return PixelToCell(x, nMode, CellSize(), m_nOriginX);
}

int CBoardArt::YToRow(int y, int nMode) const {
    return PixelToCell(y, nMode, CellSize(), m_nOriginY);
}
