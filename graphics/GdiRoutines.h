// Bitmap routines that go through the platform's device contexts rather than the bytes:
// scaling a rectangle into a new bitmap, blits of whole bitmaps and of rectangles, cutting a
// bitmap into pieces, a line, and an error box. Bitmaps they return belong to the caller.
#pragma once

#include <windows.h>

// Scales the rectangle of the 8-bit DIB section selected in dc into a new cx x cy bitmap
// (COLORONCOLOR: nearest neighbour, colour indices kept) with the same colour table.
HBITMAP StretchToNewBitmap(HDC dc, const RECT* source, int cx, int cy);
// The same in HALFTONE mode, set on dc too.
HBITMAP StretchToNewBitmapHalftone(HDC dc, const RECT* source, int cx, int cy);

// Blits the whole bitmap to (x, y) of dc; 0 when dc or the bitmap is null.
BOOL BlitBitmap(HDC dc, int x, int y, HBITMAP bitmap, DWORD rop);
// Blits a rectangle of the bitmap to (x, y) of dc; 0 when dc or the bitmap is null.
BOOL BlitBitmapRect(HDC dc, int x, int y, HBITMAP bitmap, const RECT* source, DWORD rop);
// Blits a rectangle of one bitmap to (x, y) of another; 0 when dc or either bitmap is null.
BOOL BlitBitmapToBitmap(HDC dc, HBITMAP dest, int x, int y, HBITMAP source, const RECT* sourceRect,
                        DWORD rop);
// Stretches the whole bitmap into the rectangle of dc in dc's stretch mode; 0 when dc or the
// bitmap is null.
BOOL StretchBitmapToRect(HDC dc, const RECT* dest, HBITMAP bitmap, DWORD rop);

// Copies each of the count rectangles of the bitmap into a new bitmap of its own, stored in
// pieces; 0 at the first bitmap that cannot be made (those made before stay the caller's).
int SplitBitmap(HDC dc, HBITMAP bitmap, short count, const RECT* rects, HBITMAP* pieces);
// Copies a rectangle of the DIB section in dc into a new bitmap with dc's colour table;
// null when the bitmap or its memory context cannot be made.
HBITMAP CopyRectToBitmap(HDC dc, const RECT* rect);

// A solid line of the colour and width.
BOOL DrawLine(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour, int width);

// Formats like printf (cut to 127 characters) and shows the text in an ownerless message
// box with the default caption and an exclamation icon; returns 0.
int ErrorBox(const char* format, ...);
