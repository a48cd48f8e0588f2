/*
 * Makes a view out of a dialog template: Create has Windows build the child dialog, and OnCreate,
 * which runs inside that call, hands the base view the creation context it expects.
 */
#include "platform/framework/FormView.h"
#include "platform/framework/Module.h"
#include "platform/framework/UiDialogSupport.h"

IMPLEMENT_DYNAMIC(CFormView, CScrollView)

BEGIN_MESSAGE_MAP(CFormView, CScrollView)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CFormView::CFormView(UINT nIDTemplate) : m_lpszTemplateName(MAKEINTRESOURCEA(nIDTemplate)) {}

// Only the pointer is kept, so the name must stay valid until Create.
CFormView::CFormView(LPCSTR lpszTemplateName) : m_lpszTemplateName(lpszTemplateName) {}

BOOL CFormView::Create(LPCSTR, LPCSTR, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                       CCreateContext* pContext) {
    AfxUiInitCommonControls();
    const LPCDLGTEMPLATEA lpTemplate = AfxUiLoadDialogTemplate(m_lpszTemplateName);
    if (!lpTemplate || !pParentWnd) return FALSE;
    // The dialog functions pass no creation parameter of ours; OnCreate picks the context up here.
    m_pCreateContext = pContext;
    AfxHookWindowCreate(this, pParentWnd->m_hWnd, WC_DIALOG);
    const HWND hWnd = ::CreateDialogIndirectParamA(AfxGetResourceHandle(), lpTemplate,
                                                   pParentWnd->m_hWnd, AfxUiDialogProc, 0);
    AfxUnhookWindowCreate();
    m_pCreateContext = nullptr;
    if (!hWnd) return FALSE;
    // Id and position come from the caller, not the template, so they are applied once the dialog
    // exists.
    SetDlgCtrlID(static_cast<int>(nID));
    SetWindowPos(nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (dwStyle & WS_VISIBLE) ShowWindow(SW_SHOWNORMAL);
    return TRUE;
}

int CFormView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    lpCreateStruct->lpCreateParams = m_pCreateContext;
    return CScrollView::OnCreate(lpCreateStruct);
}

void CFormView::OnInitialUpdate() {
    // Puts the member values into the controls before the base class carries on.
    UpdateData(FALSE);
    CScrollView::OnInitialUpdate();
}

// The controls paint themselves, so nothing is left to draw.
void CFormView::OnDraw(CDC*) {}
