// CDC and the DCs tied to a window's life: CClientDC and CPaintDC.
#pragma once

#include "platform/framework/Gdi.h"
#include "platform/framework/Geometry.h"
#include "platform/framework/String.h"

class CWnd;

class CDC : public CObject {
    DECLARE_DYNCREATE(CDC)
public:
    CDC() = default;
    ~CDC() override;

    HDC m_hDC = nullptr;
    HDC m_hAttribDC = nullptr;
    operator HDC() const { return GetSafeHdc(); }
    HDC GetSafeHdc() const;

    static CDC* FromHandle(HDC hDC);
    // Takes hDC; the DC held before is given back first, as this kind of DC gives back its
    // own (ReleaseHandle). FALSE, and no change, for a null handle (a failed creation).
    BOOL Attach(HDC hDC);
    HDC Detach();
    BOOL CreateCompatibleDC(CDC* pDC);

    CFont* SelectObject(CFont* pFont);
    CBitmap* SelectObject(CBitmap* pBitmap);
    CPalette* SelectPalette(CPalette* pPalette, BOOL bForceBackground);
    UINT RealizePalette();

    int SetStretchBltMode(int nStretchMode);
    int SetMapMode(int nMapMode);
    int GetDeviceCaps(int nIndex) const;

    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                DWORD dwRop);

    CSize GetTextExtent(LPCSTR lpszString, int nCount) const;
    CSize GetTextExtent(const CString& str) const;

protected:
    // Gives back the DC held: a plain DC is deleted; a window's DC goes back to the window.
    virtual void ReleaseHandle();
};

class CClientDC : public CDC {
    DECLARE_DYNAMIC(CClientDC)
public:
    explicit CClientDC(CWnd* pWnd);  // throws CResourceException
    ~CClientDC() override;

protected:
    void ReleaseHandle() override;
    HWND m_hWnd;
};

class CPaintDC : public CDC {
    DECLARE_DYNAMIC(CPaintDC)
public:
    explicit CPaintDC(CWnd* pWnd);  // throws CResourceException
    ~CPaintDC() override;

    PAINTSTRUCT m_ps;

protected:
    void ReleaseHandle() override;
    HWND m_hWnd;
};
