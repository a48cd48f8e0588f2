/*
 * Keeps one process-wide copy of the host's callbacks; each CBoardViewDC asks them for the window
 * and palette when it is constructed.
 */
#include "graphics/GraphicsHost.h"

namespace {
GraphicsHost g_host;
}

void GraphicsSetHost(const GraphicsHost& host) { g_host = host; }

const GraphicsHost& GraphicsGetHost() { return g_host; }

CBoardViewDC::CBoardViewDC()
    : m_hWnd(g_host.boardViewWindow ? g_host.boardViewWindow() : nullptr), m_hDC(GetDC(m_hWnd)) {
    HPALETTE palette = g_host.gamePalette ? g_host.gamePalette() : nullptr;
    if (m_hDC != nullptr && palette != nullptr) {
        m_hOldPalette = SelectPalette(m_hDC, palette, FALSE);
        RealizePalette(m_hDC);
    }
}

CBoardViewDC::~CBoardViewDC() {
    if (m_hDC == nullptr) return;
    // Stays null when no palette was selected, so there is nothing to put back.
    if (m_hOldPalette != nullptr) SelectPalette(m_hDC, m_hOldPalette, TRUE);
    ReleaseDC(m_hWnd, m_hDC);
}
