/*
 * Wraps GDI copying so that callers can work with plain bitmap handles. A routine selects the
 * bitmap into a temporary memory context compatible with the caller's dc, copies with BitBlt or
 * StretchBlt, and lets CMemoryDCScope take the bitmap out again. GDI lets a bitmap be selected in
 * one context at a time, so callers must not have it selected elsewhere. The scaling routines and
 * CopyRectToBitmap also carry dc's colour table over to the new bitmap.
 */
#include "graphics/GdiRoutines.h"

#include <cstdarg>
#include <cstdio>

#include "graphics/GdiScope.h"

namespace {

SIZE BitmapSize(HBITMAP bitmap) {
    // Zeroed first, so a handle that GetObject cannot describe gives a size of 0 x 0.
    BITMAP info{};
    GetObject(bitmap, sizeof info, &info);
    return SIZE{info.bmWidth, info.bmHeight};
}

HBITMAP StretchInto(HDC dc, const RECT* source, int cx, int cy, int mode, bool modeOnSource) {
    RGBQUAD table[256];
    ReadColorTable(dc, table);
    // Made from dc, not from the memory context: a new memory context holds a 1 x 1 monochrome
    // bitmap, and a bitmap compatible with that would be monochrome too.
    HBITMAP bitmap = CreateCompatibleBitmap(dc, cx, cy);
    CMemoryDCScope memory(dc);
    SetStretchBltMode(memory.Handle(), mode);
    if (modeOnSource) SetStretchBltMode(dc, mode);
    memory.Select(bitmap);
    StretchBlt(memory.Handle(), 0, 0, cx, cy, dc, source->left, source->top,
               source->right - source->left, source->bottom - source->top, SRCCOPY);
    // Acts on the DIB section the context currently holds, so it has to follow Select and run
    // before the scope puts the old bitmap back.
    SetDIBColorTable(memory.Handle(), 0, 256, table);
    return bitmap;
}

}  // namespace

HBITMAP StretchToNewBitmap(HDC dc, const RECT* source, int cx, int cy) {
    return StretchInto(dc, source, cx, cy, COLORONCOLOR, false);
}

HBITMAP StretchToNewBitmapHalftone(HDC dc, const RECT* source, int cx, int cy) {
    return StretchInto(dc, source, cx, cy, HALFTONE, true);
}

BOOL BlitBitmap(HDC dc, int x, int y, HBITMAP bitmap, DWORD rop) {
    if (dc == nullptr || bitmap == nullptr) return 0;
    const SIZE size = BitmapSize(bitmap);
    const RECT whole{0, 0, size.cx, size.cy};
    return BlitBitmapRect(dc, x, y, bitmap, &whole, rop);
}

BOOL BlitBitmapRect(HDC dc, int x, int y, HBITMAP bitmap, const RECT* source, DWORD rop) {
    if (dc == nullptr || bitmap == nullptr) return 0;
    CMemoryDCScope memory(dc);
    memory.Select(bitmap);
    // Right and bottom are exclusive: a source of {10, 20, 50, 30} copies 40 x 10 pixels starting
    // at (10, 20).
    return BitBlt(dc, x, y, source->right - source->left, source->bottom - source->top,
                  memory.Handle(), source->left, source->top, rop);
}

BOOL BlitBitmapToBitmap(HDC dc, HBITMAP dest, int x, int y, HBITMAP source, const RECT* sourceRect,
                        DWORD rop) {
    if (dc == nullptr || dest == nullptr || source == nullptr) return 0;
    CMemoryDCScope to(dc);
    CMemoryDCScope from(dc);
    to.Select(dest);
    from.Select(source);
    return BitBlt(to.Handle(), x, y, sourceRect->right - sourceRect->left,
                  sourceRect->bottom - sourceRect->top, from.Handle(), sourceRect->left,
                  sourceRect->top, rop);
}

BOOL StretchBitmapToRect(HDC dc, const RECT* dest, HBITMAP bitmap, DWORD rop) {
    if (dc == nullptr || bitmap == nullptr) return 0;
    const SIZE size = BitmapSize(bitmap);
    CMemoryDCScope memory(dc);
    memory.Select(bitmap);
    return StretchBlt(dc, dest->left, dest->top, dest->right - dest->left, dest->bottom - dest->top,
                      memory.Handle(), 0, 0, size.cx, size.cy, rop);
}

int SplitBitmap(HDC dc, HBITMAP bitmap, short count, const RECT* rects, HBITMAP* pieces) {
    CMemoryDCScope whole(dc);
    whole.Select(bitmap);
    for (short i = 0; i < count; ++i) {
        const RECT& r = rects[i];
        const int width = r.right - r.left, height = r.bottom - r.top;
        // Relies on the bitmap already being selected in whole, which gives the piece the same
        // colour format.
        pieces[i] = CreateCompatibleBitmap(whole.Handle(), width, height);
        if (pieces[i] == nullptr) return 0;
        // Scoped to one pass of the loop, so the piece is selected out again before the next is
        // made or the caller receives it.
        CMemoryDCScope piece(whole.Handle());
        piece.Select(pieces[i]);
        BitBlt(piece.Handle(), 0, 0, width, height, whole.Handle(), r.left, r.top, SRCCOPY);
    }
    return 1;
}

HBITMAP CopyRectToBitmap(HDC dc, const RECT* rect) {
    const int width = rect->right - rect->left, height = rect->bottom - rect->top;
    // Owned here until release, so a failure to make the memory context deletes the bitmap instead
    // of leaking it.
    GdiObjectPtr<HBITMAP> bitmap(CreateCompatibleBitmap(dc, width, height));
    if (!bitmap) return nullptr;
    CMemoryDCScope memory(dc);
    if (!memory) return nullptr;
    RGBQUAD table[256];
    ReadColorTable(dc, table);
    memory.Select(bitmap.get());
    BitBlt(memory.Handle(), 0, 0, width, height, dc, rect->left, rect->top, SRCCOPY);
    SetDIBColorTable(memory.Handle(), 0, 256, table);
    return bitmap.release();
}

BOOL DrawLine(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour, int width) {
    GdiObjectPtr<HPEN> pen(CreatePen(PS_SOLID, width, colour));
    GdiObjectPtr<HBRUSH> brush(CreateSolidBrush(colour));
    // The displaced objects go back before the return because the new pen and brush are deleted on
    // leaving, and DeleteObject fails for one that is still selected.
    HGDIOBJ oldPen = SelectObject(dc, pen.get());
    HGDIOBJ oldBrush = SelectObject(dc, brush.get());
    MoveToEx(dc, x1, y1, nullptr);
    const BOOL drawn = LineTo(dc, x2, y2);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    return drawn;
}

int ErrorBox(const char* format, ...) {
    // A longer text is cut rather than written past the buffer.
    char text[128];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    text[sizeof text - 1] = '\0';
    MessageBoxA(nullptr, text, nullptr, MB_ICONEXCLAMATION);
    return 0;
}
