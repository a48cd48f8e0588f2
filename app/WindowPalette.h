// Realising a window's palette in answer to WM_QUERYNEWPALETTE and WM_PALETTECHANGED.
#pragma once

#include "platform/framework/Framework.h"

// Realises the palette in a client DC of the window (in the background while the message
// being handled is WM_PALETTECHANGED); when any entry changed, invalidates the window with
// erasing and returns TRUE. FALSE without a palette.
BOOL RealizeWindowPalette(CWnd& wnd, CPalette* pPalette);

// Whether a WM_PALETTECHANGED from that window concerns this one (not itself nor a child).
BOOL PaletteChangeConcerns(CWnd& wnd, CWnd* pChangingWnd);
