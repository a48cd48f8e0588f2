// What the player sees of a window: its pixels read back from the screen (the X display under
// Wine) rather than from the window's own drawing surface, which may not have reached it yet.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

class ScreenPixels {
public:
    // The whole client area of the window, or a rectangle of it in client coordinates.
    explicit ScreenPixels(HWND window);
    ScreenPixels(HWND window, const RECT& clientPart);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    COLORREF At(int x, int y) const;
    // The number of pixels for which the test holds.
    int Count(const std::function<bool(COLORREF)>& test) const;
    // The number of pixels that differ from the same place of another picture of one size.
    int Differences(const ScreenPixels& other) const;
    // Writes the picture as a 24-bit .bmp file, for a look at a failing test.
    void Save(const char* path) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<DWORD> m_bits;  // top-down rows of 0x00RRGGBB
};
