// A splitter whose bar cannot be dragged.
#pragma once

#include "platform/framework/Framework.h"

class CFixedSplitterWnd : public CSplitterWnd {
public:
    ~CFixedSplitterWnd() override;
    // True once the columns exist; CMainFrame::OnSize asks this before it sets their widths.
    BOOL IsCreated() const;

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
