// The owner-drawn move list: the heading "Moves", then one entry per move; a click on an
// entry takes the game to that position when navigation is allowed.
#pragma once

#include "platform/framework/Framework.h"

class CMoveListBox : public CListBox {
public:
    CMoveListBox();
    ~CMoveListBox() override;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

protected:
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg int OnVKeyToItem(UINT nKey, CListBox* pListBox, UINT nIndex);
    afx_msg void OnSelchange();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    // Copies the background tile over a part of the client area.
    void PaintBackground(HDC hdc, const RECT& area);
};
