// Where control bars live: the bars of each frame, docking them along an edge, floating them
// in a small window of their own, and the frame's record of the bars' places in the profile.
#pragma once

#include "platform/framework/ControlBars.h"
#include <vector>

// The small captioned window that holds a floating bar. Closing it hides the bar; a double
// click on its caption, or dropping it on an edge of the frame, docks the bar again.
class CUiFloatWnd : public CWnd {
public:
    explicit CUiFloatWnd(CControlBar& bar) : m_bar(bar) {}
    ~CUiFloatWnd() override;
    CUiFloatWnd(const CUiFloatWnd&) = delete;
    CUiFloatWnd& operator=(const CUiFloatWnd&) = delete;

    BOOL CreateFloat(CFrameWnd& owner);
    // Sizes the window around the bar and puts its top-left corner at the screen point.
    void FitAround(CPoint ptScreen);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CControlBar& m_bar;
};

class CUiDocking {
public:
    // A bar joins its frame's list when its window is made and leaves it with the window.
    static void Register(CControlBar* pBar);
    static void Forget(CControlBar* pBar);
    static std::vector<CControlBar*> BarsOf(const CFrameWnd* pFrame);

    // side is one CBRS_ALIGN_* value.
    static void Dock(CControlBar& bar, DWORD dwSide);
    static void Float(CControlBar& bar, CPoint ptScreen);
    static void Show(CControlBar& bar, BOOL bShow);
    // The edge of the frame's client area whose band holds the point and on which the bar may
    // dock; 0 when there is none.
    static DWORD SideAtPoint(const CControlBar& bar, CPoint ptScreen);
    // How close to an edge (pixels) a dropped bar must be to dock there.
    static constexpr int kDockBand = 32;
};
