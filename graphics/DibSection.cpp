/*
 * Builds the description of an 8-bit DIB and has GDI allocate a section from it, borrowing the
 * screen's context just for that call.
 */
#include "graphics/DibSection.h"

#include "graphics/PixelCopy.h"

BITMAPINFOHEADER DibHeader(LONG width, LONG height) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 8;
    header.biCompression = BI_RGB;
    // Rows are padded to 4 bytes: a 5 x 3 picture has a stride of 8 and takes 24 bytes.
    header.biSizeImage = static_cast<DWORD>(PixelStride(width)) * static_cast<DWORD>(height);
    header.biClrUsed = 256;
    header.biClrImportant = 256;
    return header;
}

HBITMAP CreateScreenDibSection(DibDescription& description, BYTE** ppBits) {
    const CScreenDC screen;
    void* bits = nullptr;
    HBITMAP section =
        CreateDIBSection(screen.Handle(), description.Info(), DIB_RGB_COLORS, &bits, nullptr, 0);
    *ppBits = static_cast<BYTE*>(bits);
    return section;
}
