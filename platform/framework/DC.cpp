/*
 * Wraps GDI device contexts in objects whose destructors give back the handle held, by way of
 * ReleaseHandle, which differs per class. Attach and Detach set the output and the attribute
 * handle together; drawing uses the first, measuring and capability queries the second. The window
 * DCs acquire their handle in the constructor and throw when they get none.
 */
#include "platform/framework/DC.h"
#include "platform/framework/TempObjects.h"
#include "platform/framework/Wnd.h"

IMPLEMENT_DYNCREATE(CDC, CObject)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)

CDC::~CDC() {
    // Virtual dispatch no longer reaches a derived class here, so CClientDC and CPaintDC release
    // in their own destructors; Detach then leaves m_hDC null and this test skips DeleteDC.
    if (m_hDC) CDC::ReleaseHandle();
}

void CDC::ReleaseHandle() { ::DeleteDC(Detach()); }

HDC CDC::GetSafeHdc() const {
    const CDC* volatile self = this;
    return self ? self->m_hDC : nullptr;
}

CDC* CDC::FromHandle(HDC hDC) {
    if (!hDC) return nullptr;
    CDC* pDC = CTempObjects<CDC, &CDC::m_hDC>::Get(hDC);
    // The template is bound to m_hDC alone, so the attribute handle is set here; GetDeviceCaps and
    // GetTextExtent query through it.
    pDC->m_hAttribDC = hDC;
    return pDC;
}

BOOL CDC::Attach(HDC hDC) {
    if (!hDC) return FALSE;
    // Attaching the handle already held must not release it, or a dead handle would be stored.
    if (m_hDC && m_hDC != hDC) ReleaseHandle();
    m_hDC = m_hAttribDC = hDC;
    return TRUE;
}

HDC CDC::Detach() {
    const HDC h = m_hDC;
    m_hDC = m_hAttribDC = nullptr;
    return h;
}

BOOL CDC::CreateCompatibleDC(CDC* pDC) {
    return Attach(::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr));
}

CFont* CDC::SelectObject(CFont* pFont) {
    return CFont::FromHandle(static_cast<HFONT>(::SelectObject(m_hDC, pFont->GetSafeHandle())));
}
CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    return CBitmap::FromHandle(
        static_cast<HBITMAP>(::SelectObject(m_hDC, pBitmap->GetSafeHandle())));
}
CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground) {
    return CPalette::FromHandle(
        ::SelectPalette(m_hDC, static_cast<HPALETTE>(pPalette->GetSafeHandle()), bForceBackground));
}
UINT CDC::RealizePalette() { return ::RealizePalette(m_hDC); }

int CDC::SetStretchBltMode(int nStretchMode) { return ::SetStretchBltMode(m_hDC, nStretchMode); }
int CDC::SetMapMode(int nMapMode) { return ::SetMapMode(m_hDC, nMapMode); }
int CDC::GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hAttribDC, nIndex); }

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                 DWORD dwRop) {
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc, dwRop);
}

CSize CDC::GetTextExtent(LPCSTR lpszString, int nCount) const {
    SIZE size{};
    ::GetTextExtentPoint32A(m_hAttribDC, lpszString, nCount, &size);
    return size;
}
CSize CDC::GetTextExtent(const CString& str) const { return GetTextExtent(str, str.GetLength()); }

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd()) {
    if (!Attach(::GetDC(m_hWnd))) AfxThrowResourceException();
}
CClientDC::~CClientDC() {
    if (m_hDC) CClientDC::ReleaseHandle();
}
void CClientDC::ReleaseHandle() { ::ReleaseDC(m_hWnd, Detach()); }

CPaintDC::CPaintDC(CWnd* pWnd) : m_ps{}, m_hWnd(pWnd->m_hWnd) {
    if (!Attach(::BeginPaint(m_hWnd, &m_ps))) AfxThrowResourceException();
}
CPaintDC::~CPaintDC() {
    if (m_hDC) CPaintDC::ReleaseHandle();
}
void CPaintDC::ReleaseHandle() {
    ::EndPaint(m_hWnd, &m_ps);
    // EndPaint has already given the DC back, so the handle is only forgotten.
    Detach();
}
