// A DIB surface of any size that keeps its own description (header and colour table), so
// that it can be resized and given colours. A canvas always holds a bitmap.
#pragma once

#include <memory>

#include "graphics/DibBitmap.h"
#include "graphics/DibSection.h"

class CDibCanvas : public CDibBitmap {
public:
    // A 1 x 1 canvas with 256 black colour entries.
    CDibCanvas();
    ~CDibCanvas() override;

    // Makes the description for the current size and the bitmap from it.
    BOOL CreateSurface();
    // Re-creates the bitmap at another size with the same colour table; 0 for an empty size.
    // When the new bitmap cannot be made the canvas keeps its old one and the resource
    // exception is raised.
    int SetSize(const CSize& size);
    // Takes the 256-entry colour table of a DIB section.
    BOOL CopyColorTable(HBITMAP hSource);
    BOOL CopyColorTable(const CDibBitmap& source);
    // Copies a run of colour entries from the source's table; indexes must be below 256.
    BOOL CopyColors(const CDibBitmap& source, UINT nFirstSource, UINT nFirstOwn, UINT nCount);
    // Sets one colour entry.
    BOOL SetColor(COLORREF colour, UINT nIndex);

    const RGBQUAD* GetColors() const { return m_pInfo->colors; }

private:
    // Sets the description's whole table on the bitmap.
    BOOL ApplyColorTable();

    std::unique_ptr<DibDescription> m_pInfo;
};
