#include "graphics/DibCanvas.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "graphics/GdiScope.h"

namespace {

// Reads the colour table of a DIB section; false when it has none.
bool ReadSectionColors(HBITMAP hSection, RGBQUAD (&table)[256]) {
    const CScreenDC screen;
    CMemoryDCScope memory(screen.Handle());
    if (memory.Select(hSection) == nullptr) return false;
    return ReadColorTable(memory.Handle(), table) != 0;
}

}  // namespace

CDibCanvas::CDibCanvas() {
    m_size = CSize(1, 1);
    CreateSurface();
}

CDibCanvas::~CDibCanvas() { m_pInfo.reset(); }

BOOL CDibCanvas::CreateSurface() {
    m_pInfo.reset(new (std::nothrow) DibDescription{});
    if (!m_pInfo) AfxThrowMemoryException();
    m_pInfo->header = DibHeader(m_size.cx, m_size.cy);
    BYTE* bits = nullptr;
    HBITMAP section = CreateScreenDibSection(*m_pInfo, &bits);
    if (section == nullptr) AfxThrowResourceException();
    AdoptSection(section, bits, m_size);
    return TRUE;
}

int CDibCanvas::SetSize(const CSize& size) {
    // A negative height would turn the rows top-down, which no copy expects.
    if (size.cx <= 0 || size.cy <= 0) return 0;
    if (size == m_size) return 1;
    if (m_hObject == nullptr) AfxThrowResourceException();
    // The new bitmap is made before the old one goes, so that a failure leaves the canvas
    // whole: old bitmap, pixels, size and header.
    DibDescription resized = *m_pInfo;
    resized.header = DibHeader(size.cx, size.cy);
    BYTE* bits = nullptr;
    HBITMAP section = CreateScreenDibSection(resized, &bits);
    if (section == nullptr) AfxThrowResourceException();
    m_pInfo->header = resized.header;
    AdoptSection(section, bits, size);
    return 1;
}

BOOL CDibCanvas::CopyColorTable(HBITMAP hSource) {
    RGBQUAD table[256];
    // A source without a colour table would leave nothing sensible to copy.
    if (!ReadSectionColors(hSource, table)) return FALSE;
    std::memcpy(m_pInfo->colors, table, sizeof table);
    return ApplyColorTable();
}

BOOL CDibCanvas::CopyColorTable(const CDibBitmap& source) {
    return CopyColorTable(static_cast<HBITMAP>(source.GetSafeHandle()));
}

BOOL CDibCanvas::CopyColors(const CDibBitmap& source, UINT nFirstSource, UINT nFirstOwn,
                            UINT nCount) {
    if (nFirstSource >= 256 || nFirstOwn >= 256) return FALSE;
    RGBQUAD table[256];
    if (!ReadSectionColors(static_cast<HBITMAP>(source.GetSafeHandle()), table)) return FALSE;
    const UINT room = 256 - std::max(nFirstSource, nFirstOwn);
    const UINT count = std::min(nCount, room);
    std::memcpy(m_pInfo->colors + nFirstOwn, table + nFirstSource, count * sizeof(RGBQUAD));
    return ApplyColorTable();
}

BOOL CDibCanvas::SetColor(COLORREF colour, UINT nIndex) {
    if (nIndex >= 256) return FALSE;
    RGBQUAD current[256];
    if (!ReadSectionColors(static_cast<HBITMAP>(m_hObject), current)) return FALSE;
    m_pInfo->colors[nIndex] = RGBQUAD{GetBValue(colour), GetGValue(colour), GetRValue(colour), 0};
    return ApplyColorTable();
}

BOOL CDibCanvas::ApplyColorTable() {
    const CScreenDC screen;
    CMemoryDCScope memory(screen.Handle());
    memory.Select(m_hObject);
    return SetDIBColorTable(memory.Handle(), 0, 256, m_pInfo->colors) != 0;
}
