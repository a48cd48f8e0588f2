// An 8-bit bottom-up DIB section whose pixels the program reads and writes directly, made
// from a bitmap resource. Every surface of the board is one of these (or a CDibCanvas).
#pragma once

#include <memory>

#include "platform/framework/Exception.h"
#include "platform/framework/Gdi.h"
#include "platform/framework/Geometry.h"
#include "platform/framework/Module.h"

class CDibBitmap : public CBitmap {
public:
    CDibBitmap();
    ~CDibBitmap() override;
    CDibBitmap(const CDibBitmap&) = delete;
    CDibBitmap& operator=(const CDibBitmap&) = delete;

    // Makes the bitmap from the bitmap resource; the id already loaded is not read again.
    // Raises the resource exception for a missing or unusable resource.
    BOOL LoadBitmap(UINT nResourceId);
    // Makes the bitmap from a packed 8-bit DIB (header, 256 colours, pixel rows).
    BOOL CreateFromPackedDib(const void* pPackedDib);
    // Deletes the palette and the bitmap; the object is empty afterwards.
    BOOL Free();
    // Makes a palette from the colour table (held by the object).
    BOOL CreatePalette();
    // Sets every byte of the pixel array, row padding included.
    BOOL Fill(BYTE nIndex);

    int GetWidth() const { return m_size.cx; }
    int GetHeight() const { return m_size.cy; }
    CPalette* GetPalette() const { return m_pPalette.get(); }
    UINT GetResourceId() const { return m_nResourceId; }

    // Copies the source rectangle of another bitmap into the destination rectangle of this
    // one, scaled by nearest neighbour and clipped to both; 1 when rows were copied, else 0.
    int StretchCopy(const CDibBitmap& source, const RECT* pSourceRect, const RECT* pDestRect);
    // The same, leaving the destination as it was wherever the source pixel equals the key;
    // at 1:1 a nonzero phase or period writes every period-th pixel only (a stipple).
    int StretchCopyKeyed(const CDibBitmap& source, const RECT* pSourceRect, const RECT* pDestRect,
                         UINT nKey, int nPhase, int nPeriod);

protected:
    // Replaces the bitmap by a newly made DIB section and its pixels.
    void AdoptSection(HBITMAP hSection, BYTE* pBits, CSize size);

    std::unique_ptr<CPalette> m_pPalette;
    BYTE* m_pBits;
    CSize m_size;
    UINT m_nResourceId;
};
