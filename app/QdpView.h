// The board view: starts the game's graphics, reports its size, has the game paint into it
// and hands board clicks to the game controller.
#pragma once

#include "platform/framework/Framework.h"

class CQdpDoc;

constexpr UINT TIMER_ID_ANIMATION = 23;

class CQdpView : public CView {
    DECLARE_DYNCREATE(CQdpView)
public:
    CQdpView();
    ~CQdpView() override;

    CQdpDoc* GetDocument() const;

    void StartAnimTimer(int nPeriod);
    void StopAnimTimer();

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnDraw(CDC* pDC) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()
};
