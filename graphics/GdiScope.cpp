/*
 * Tracks what Select displaces in a memory context, one slot per kind of object, so that Delete
 * can restore the context before deleting it.
 */
#include "graphics/GdiScope.h"

namespace {

int SlotOf(HGDIOBJ object) {
    switch (GetObjectType(object)) {
        case OBJ_BITMAP:
            return 0;
        case OBJ_FONT:
            return 1;
        case OBJ_PEN:
            return 2;
        case OBJ_BRUSH:
            return 3;
        default:
            // Other kinds, such as regions, are still selected but not remembered for restoring.
            return -1;
    }
}

}  // namespace

CMemoryDCScope::~CMemoryDCScope() { Delete(); }

BOOL CMemoryDCScope::Delete() {
    if (m_hDC == nullptr) return FALSE;
    for (HGDIOBJ& original : m_hOriginal) {
        if (original != nullptr) SelectObject(m_hDC, original);
        original = nullptr;
    }
    const BOOL deleted = DeleteDC(m_hDC);
    m_hDC = nullptr;
    return deleted;
}

HGDIOBJ CMemoryDCScope::Select(HGDIOBJ object) {
    if (m_hDC == nullptr || object == nullptr) return nullptr;
    HGDIOBJ old = SelectObject(m_hDC, object);
    const int slot = SlotOf(object);
    // Just the first displaced object is the context's own: after selecting bitmaps A and then B,
    // the slot still holds the original, not A.
    if (old != nullptr && slot >= 0 && m_hOriginal[slot] == nullptr) m_hOriginal[slot] = old;
    return old;
}

UINT ReadColorTable(HDC dc, RGBQUAD (&table)[256]) {
    ZeroMemory(table, sizeof table);
    return GetDIBColorTable(dc, 0, 256, table);
}
