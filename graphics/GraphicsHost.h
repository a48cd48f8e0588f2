// What the graphics classes need of the game and the application: the game palette
// (CQdpGame::GetPalette), realised before art is loaded or scaled and before a move number
// is drawn, and the board view's window (CQdpApp::GetView), through whose device context
// they draw. Filled by the game or the application once both exist; tests fill it
// themselves. An unset member is not used: without a window the screen's context serves,
// without a palette none is selected.
#pragma once

#include <windows.h>

struct GraphicsHost {
    HPALETTE (*gamePalette)() = nullptr;
    HWND (*boardViewWindow)() = nullptr;
};

void GraphicsSetHost(const GraphicsHost& host);
const GraphicsHost& GraphicsGetHost();

// The board view's device context with the game palette selected (not as a background
// palette) and realised, released on destruction.
class CBoardViewDC {
public:
    CBoardViewDC();
    ~CBoardViewDC();
    CBoardViewDC(const CBoardViewDC&) = delete;
    CBoardViewDC& operator=(const CBoardViewDC&) = delete;

    HDC Handle() const { return m_hDC; }

private:
    HWND m_hWnd;
    HDC m_hDC;
    HPALETTE m_hOldPalette = nullptr;
};
