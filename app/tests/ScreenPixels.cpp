/*
 * Copies a rectangle of the screen into memory so that tests can examine it. The constructor turns
 * client coordinates into screen coordinates, blits through a temporary bitmap and keeps the
 * pixels; the other methods read that copy, which later painting cannot change. An empty rectangle
 * gives a picture of 0 by 0, and a bitmap that cannot be created leaves every pixel black.
 */
#include "app/tests/ScreenPixels.h"

#include <cstdio>

ScreenPixels::ScreenPixels(HWND window)
    : ScreenPixels(window, [window] {
          // Zeroed first, so a failed GetClientRect yields an empty picture.
          RECT rc{};
          ::GetClientRect(window, &rc);
          return rc;
      }()) {}

ScreenPixels::ScreenPixels(HWND window, const RECT& clientPart)
    : m_width(clientPart.right - clientPart.left), m_height(clientPart.bottom - clientPart.top) {
    if (m_width <= 0 || m_height <= 0) {
        m_width = m_height = 0;
        return;
    }
    POINT origin{clientPart.left, clientPart.top};
    ::ClientToScreen(window, &origin);
    m_bits.assign(static_cast<size_t>(m_width) * static_cast<size_t>(m_height), 0);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = m_width;
    // A negative height makes the bitmap top-down, so row 0 is the top one, as At expects. At 32
    // bits a pixel the rows need no padding.
    info.bmiHeader.biHeight = -m_height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP section = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (memory != nullptr && section != nullptr) {
        // GDI may batch the blit, hence the flush before the bits are read directly. They are
        // copied out because the bitmap is deleted below.
        HGDIOBJ old = ::SelectObject(memory, section);
        ::BitBlt(memory, 0, 0, m_width, m_height, screen, origin.x, origin.y, SRCCOPY);
        ::GdiFlush();
        const DWORD* source = static_cast<const DWORD*>(bits);
        m_bits.assign(source, source + m_bits.size());
        ::SelectObject(memory, old);
    }
    if (section != nullptr) ::DeleteObject(section);
    if (memory != nullptr) ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
}

COLORREF ScreenPixels::At(int x, int y) const {
    const DWORD v =
        m_bits[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
    // COLORREF keeps red in the low byte, the reverse of the stored order: 0x00FF8000 becomes
    // RGB(255, 128, 0), which is 0x000080FF.
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

int ScreenPixels::Count(const std::function<bool(COLORREF)>& test) const {
    int n = 0;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (test(At(x, y))) ++n;
    return n;
}

int ScreenPixels::Differences(const ScreenPixels& other) const {
    // Pictures of different sizes count as differing in every pixel of this one.
    if (other.m_width != m_width || other.m_height != m_height) return m_width * m_height;
    int n = 0;
    for (size_t i = 0; i < m_bits.size(); ++i)
        if ((m_bits[i] & 0xFFFFFF) != (other.m_bits[i] & 0xFFFFFF)) ++n;
    return n;
}

void ScreenPixels::Save(const char* path) const {
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return;
    // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16.
    const int stride = (m_width * 3 + 3) & ~3;
    BITMAPFILEHEADER header{};
    BITMAPINFOHEADER info{};
    header.bfType = 0x4D42;
    header.bfOffBits = sizeof(header) + sizeof(info);
    header.bfSize = header.bfOffBits + static_cast<DWORD>(stride * m_height);
    info.biSize = sizeof(info);
    info.biWidth = m_width;
    info.biHeight = m_height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    std::fwrite(&header, sizeof(header), 1, file);
    std::fwrite(&info, sizeof(info), 1, file);
    std::vector<unsigned char> row(static_cast<size_t>(stride), 0);
    // A positive height in the header means bottom-up rows, so the last one is written first.
    for (int y = m_height - 1; y >= 0; --y) {
        for (int x = 0; x < m_width; ++x) {
            const COLORREF c = At(x, y);
            row[static_cast<size_t>(x) * 3] = GetBValue(c);
            row[static_cast<size_t>(x) * 3 + 1] = GetGValue(c);
            row[static_cast<size_t>(x) * 3 + 2] = GetRValue(c);
        }
        std::fwrite(row.data(), 1, row.size(), file);
    }
    std::fclose(file);
}
