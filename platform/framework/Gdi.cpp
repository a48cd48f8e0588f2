/*
 * Ties GDI handles to the C++ objects that own them. Attach records the pair in a per-thread map
 * and Detach removes it, while FromHandleAs consults that map before it falls back to a temporary
 * wrapper. The creation methods all end in Attach, and deletion starts with Detach.
 */
#include "platform/framework/Gdi.h"
#include "platform/framework/TempObjects.h"

#include <unordered_map>

IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CPalette, CGdiObject)

namespace {
// Thread-local, so FromHandle finds only objects attached on the calling thread.
std::unordered_map<HGDIOBJ, CGdiObject*>& PermanentObjects() {
    thread_local std::unordered_map<HGDIOBJ, CGdiObject*> s_objects;
    return s_objects;
}
}  // namespace

template <class T>
T* CGdiObject::FromHandleAs(HGDIOBJ hObject) {
    if (!hObject) return nullptr;
    const auto it = PermanentObjects().find(hObject);
    // An owner of another class fails the cast, and the caller gets a temporary T instead.
    if (it != PermanentObjects().end())
        if (T* pObject = dynamic_cast<T*>(it->second)) return pObject;
    return CTempObjects<T, &CGdiObject::m_hObject>::Get(hObject);
}

CGdiObject::~CGdiObject() { DeleteObject(); }

HGDIOBJ CGdiObject::GetSafeHandle() const {
    // The volatile copy keeps the compiler from dropping the null test on the grounds that this is
    // never null.
    const CGdiObject* volatile self = this;
    return self ? self->m_hObject : nullptr;
}

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
    if (!hObject) return FALSE;
    // Attaching the handle already held must not delete it.
    if (hObject != m_hObject) DeleteObject();
    m_hObject = hObject;
    PermanentObjects()[hObject] = this;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    const HGDIOBJ h = m_hObject;
    if (h) {
        const auto it = PermanentObjects().find(h);
        // Another object may have attached the same handle since; its entry must stay.
        if (it != PermanentObjects().end() && it->second == this) PermanentObjects().erase(it);
    }
    m_hObject = nullptr;
    return h;
}

BOOL CGdiObject::DeleteObject() {
    if (!m_hObject) return FALSE;
    // Detached first, so no map entry is left for a handle value that Windows may reuse.
    return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const {
    return ::GetObjectA(m_hObject, nCount, lpObject);
}

CBrush::CBrush(COLORREF crColor) {
    if (!CreateSolidBrush(crColor)) AfxThrowResourceException();
}
CBrush* CBrush::FromHandle(HBRUSH hBrush) { return FromHandleAs<CBrush>(hBrush); }
BOOL CBrush::CreateSolidBrush(COLORREF crColor) { return Attach(::CreateSolidBrush(crColor)); }

CFont* CFont::FromHandle(HFONT hFont) { return FromHandleAs<CFont>(hFont); }
BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont) {
    return Attach(::CreateFontIndirectA(lpLogFont));
}

CBitmap* CBitmap::FromHandle(HBITMAP hBitmap) { return FromHandleAs<CBitmap>(hBitmap); }

CPalette* CPalette::FromHandle(HPALETTE hPalette) { return FromHandleAs<CPalette>(hPalette); }
BOOL CPalette::CreatePalette(LPLOGPALETTE lpLogPalette) {
    return Attach(::CreatePalette(lpLogPalette));
}
