// The description of an 8-bit DIB (header and a full 256-entry colour table) and making a
// DIB section from it on the screen's device context.
#pragma once

#include <windows.h>

struct DibDescription {
    BITMAPINFOHEADER header;
    RGBQUAD colors[256];

    BITMAPINFO* Info() { return reinterpret_cast<BITMAPINFO*>(this); }
};

// The header of a bottom-up 8-bit BI_RGB picture of the given size, 256 colours in use.
BITMAPINFOHEADER DibHeader(LONG width, LONG height);

// Makes a DIB section from the description; null on failure, else *ppBits receives its
// pixel array.
HBITMAP CreateScreenDibSection(DibDescription& description, BYTE** ppBits);

// The screen's device context, released on destruction.
class CScreenDC {
public:
    CScreenDC() : m_hDC(GetDC(GetDesktopWindow())) {}
    ~CScreenDC() { ReleaseDC(GetDesktopWindow(), m_hDC); }
    CScreenDC(const CScreenDC&) = delete;
    CScreenDC& operator=(const CScreenDC&) = delete;
    HDC Handle() const { return m_hDC; }

private:
    HDC m_hDC;
};
