/*
 * Selects the palette into a short-lived client DC and repaints the window only when realizing it
 * changed entries; a separate check filters out change notices.
 */
#include "app/WindowPalette.h"

BOOL RealizeWindowPalette(CWnd& wnd, CPalette* pPalette) {
    if (pPalette == nullptr || pPalette->m_hObject == nullptr) return FALSE;
    CClientDC dc(&wnd);
    const MSG* current = CWnd::GetCurrentMessage();
    const BOOL background = current != nullptr && current->message == WM_PALETTECHANGED;
    CPalette* previous = dc.SelectPalette(pPalette, background);
    const UINT changed = dc.RealizePalette();
    // Puts the former palette back before the DC is released.
    if (previous != nullptr) dc.SelectPalette(previous, TRUE);
    if (changed == 0) return FALSE;
    wnd.Invalidate(TRUE);
    return TRUE;
}

BOOL PaletteChangeConcerns(CWnd& wnd, CWnd* pChangingWnd) {
    return pChangingWnd != &wnd && !(pChangingWnd != nullptr && wnd.IsChild(pChangingWnd));
}
