/*
 * Implements the base view window and its scale-to-fit variant. A view joins its document in
 * OnCreate, through the creation context, and leaves it in the destructor; the frame's active-view
 * pointer is cleared earlier, in OnDestroy. Painting runs OnPrepareDC before OnDraw, so a derived
 * class sets its mapping in the first and draws with it in the second. Views delete themselves
 * once their window is gone.
 */
#include "platform/framework/View.h"
#include "platform/framework/FrameWnd.h"

IMPLEMENT_DYNAMIC(CView, CWnd)
IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_MOUSEACTIVATE()
    ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
END_MESSAGE_MAP()

CView::CView() = default;

CView::~CView() {
    if (m_pDocument) m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) {
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                           ::LoadCursor(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    if (cs.style & WS_BORDER) {
        cs.dwExStyle |= WS_EX_CLIENTEDGE;
        cs.style &= ~WS_BORDER;
    }
    return TRUE;
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // The view's own handlers come first; the document sees a command only when none of them took
    // it.
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// A view must come from new, and its creator must not use or delete it after the window is
// destroyed or could not be made.
void CView::PostNcDestroy() { delete this; }

int CView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    // The pointer is read as a CCreateContext, which CWnd::Create passes on; anything else handed
    // to CreateEx would be misread here.
    auto* pContext = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    if (pContext && pContext->m_pCurrentDoc) pContext->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy() {
    if (CFrameWnd* pFrame = GetParentFrame(); pFrame && pFrame->GetActiveView() == this)
        pFrame->SetActiveView(nullptr);
    CWnd::OnDestroy();
}

void CView::OnPaint() {
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

int CView::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message) {
    const int nResult = CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    if (nResult == MA_NOACTIVATE || nResult == MA_NOACTIVATEANDEAT) return nResult;
    if (CFrameWnd* pParentFrame = GetParentFrame()) {
        const HWND hWndFocus = ::GetFocus();
        // Already active, but the focus is outside the view and its children: OnActivateView is
        // called directly to fetch it back.
        if (pParentFrame->GetActiveView() == this && m_hWnd != hWndFocus &&
            !::IsChild(m_hWnd, hWndFocus))
            OnActivateView(TRUE, this, this);
        else
            pParentFrame->SetActiveView(this);
    }
    return nResult;
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM) {
    OnInitialUpdate();
    return 0;
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }
void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }
void CView::OnPrepareDC(CDC*) {}

void CView::OnActivateView(BOOL bActivate, CView*, CView*) {
    if (bActivate && ::GetActiveWindow() == GetTopLevelParent()->GetSafeHwnd()) SetFocus();
}

void CView::OnActivateFrame(UINT, CFrameWnd*) {}

CScrollView::CScrollView() = default;

void CScrollView::SetScaleToFitSize(SIZE sizeTotal) {
    m_totalLog = sizeTotal;
    m_bScaleToFit = TRUE;
    if (m_hWnd) {
        ShowScrollBar(m_hWnd, SB_BOTH, FALSE);
        Invalidate(TRUE);
    }
}

void CScrollView::OnPrepareDC(CDC* pDC) {
    if (m_bScaleToFit && m_totalLog.cx > 0 && m_totalLog.cy > 0) {
        CRect rect;
        GetClientRect(&rect);
        // The mode must precede the extents, which fixed modes ignore. A 2000 x 1000 area in a 400
        // x 300 client scales by 0.2 across and 0.3 down.
        pDC->SetMapMode(MM_ANISOTROPIC);
        ::SetWindowExtEx(pDC->m_hDC, m_totalLog.cx, m_totalLog.cy, nullptr);
        ::SetViewportExtEx(pDC->m_hDC, rect.Width(), rect.Height(), nullptr);
    }
    CView::OnPrepareDC(pDC);
}
