// Scoped device contexts and GDI objects for the graphics code: whatever is selected into a
// scoped context is selected out again, and the context released, when the scope ends.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

// A memory device context compatible with another. The first object of each kind (bitmap,
// font, pen, brush) that Select displaces is put back before the context is deleted.
class CMemoryDCScope {
public:
    explicit CMemoryDCScope(HDC compatibleWith) : m_hDC(CreateCompatibleDC(compatibleWith)) {}
    ~CMemoryDCScope();
    CMemoryDCScope(const CMemoryDCScope&) = delete;
    CMemoryDCScope& operator=(const CMemoryDCScope&) = delete;

    HDC Handle() const { return m_hDC; }
    explicit operator bool() const { return m_hDC != nullptr; }

    // Selects the object; returns what it displaced (null on failure).
    HGDIOBJ Select(HGDIOBJ object);
    // Puts the displaced objects back and deletes the context now; returns DeleteDC's result.
    BOOL Delete();

private:
    HDC m_hDC;
    HGDIOBJ m_hOriginal[4] = {};  // bitmap, font, pen, brush
};

struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
// Owns one GDI object (a bitmap, pen, brush, palette or font handle).
template <class Handle>
using GdiObjectPtr = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;

// The 256-entry colour table of the DIB section selected in dc (entries the call cannot
// read are zero); returns how many it read.
UINT ReadColorTable(HDC dc, RGBQUAD (&table)[256]);
