// Views: the windows that show a document, and the creation context that ties a new view to
// its document and frame.
#pragma once

#include "platform/framework/DC.h"
#include "platform/framework/Document.h"
#include "platform/framework/Wnd.h"

class CDocTemplate;
class CFrameWnd;
class CView;

struct CCreateContext {
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void PostNcDestroy() override;

    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnPrepareDC(CDC* pDC);
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);

    CDocument* m_pDocument = nullptr;

protected:
    CView();
    DECLARE_MESSAGE_MAP()
    friend class CDocument;
};

// A view over a logical area; here only the scale-to-fit form is offered, which maps the
// whole area onto the client area and never shows scroll bars.
class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
public:
    void SetScaleToFitSize(SIZE sizeTotal);
    void OnPrepareDC(CDC* pDC) override;

protected:
    CScrollView();
    CSize m_totalLog;
    BOOL m_bScaleToFit = FALSE;
};
