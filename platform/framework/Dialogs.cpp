/*
 * Runs dialogs from templates and moves values between their controls and members. Create and
 * DoModal load the template, hook the window creation to bind the new window to the object, and
 * pass the same dialog procedure. UpdateData builds a CDataExchange and hands it to
 * DoDataExchange, whose DDX calls read the direction from it. OnInitDialog fills the controls;
 * OnOK reads them back before it ends the dialog.
 */
#include "platform/framework/Dialogs.h"
#include "platform/framework/Controls.h"
#include "platform/framework/Exception.h"
#include "platform/framework/Module.h"
#include "platform/framework/UiDialogSupport.h"
#include "platform/framework/WinApp.h"

HWND CDataExchange::PrepareCtrl(int nIDC) {
    const HWND hWndCtrl = ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), nIDC);
    if (!hWndCtrl) AfxThrowResourceException();
    return hWndCtrl;
}

void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    // Exchange runs again with each UpdateData, in both directions; a control bound earlier must
    // not be subclassed a second time.
    if (rControl.m_hWnd) return;
    if (!rControl.SubclassWindow(pDX->PrepareCtrl(nIDC))) AfxThrowResourceException();
}

// Towards the control, a value outside 0 to 2 is sent as 0: a member holding 5 shows an unchecked
// box.
void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    const HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessageA(hWndCtrl, BM_GETCHECK, 0, 0));
    else
        ::SendMessageA(hWndCtrl, BM_SETCHECK,
                       value >= 0 && value <= 2 ? static_cast<WPARAM>(value) : 0, 0);
}

void AFXAPI DDX_Slider(CDataExchange* pDX, int nIDC, int& value) {
    const HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessageA(hWndCtrl, TBM_GETPOS, 0, 0));
    else
        CSliderCtrl::PlaceThumb(hWndCtrl, value);
}

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCEA(nIDTemplate)),
      m_nIDHelp(nIDTemplate),
      m_pParentWnd(pParentWnd) {}

CDialog::CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(lpszTemplateName), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() {
    if (m_hWnd) DestroyWindow();
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    m_nIDHelp = nIDTemplate;
    return Create(MAKEINTRESOURCEA(nIDTemplate), pParentWnd);
}

BOOL CDialog::Create(LPCSTR lpszTemplateName, CWnd* pParentWnd) {
    m_lpszTemplateName = lpszTemplateName;
    // A null argument keeps the parent given to the constructor; with neither, the main window
    // serves.
    if (pParentWnd) m_pParentWnd = pParentWnd;
    AfxUiInitCommonControls();
    const LPCDLGTEMPLATEA lpTemplate = AfxUiLoadDialogTemplate(lpszTemplateName);
    if (!lpTemplate) return FALSE;
    CWnd* pParent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    const HWND hWndParent = pParent ? pParent->GetSafeHwnd() : nullptr;
    m_bModal = false;
    AfxHookWindowCreate(this, hWndParent, WC_DIALOG);
    const HWND hWnd = ::CreateDialogIndirectParamA(AfxGetResourceHandle(), lpTemplate, hWndParent,
                                                   AfxUiDialogProc, 0);
    AfxUnhookWindowCreate();
    return hWnd != nullptr;
}

int CDialog::DoModal() {
    AfxUiInitCommonControls();
    const LPCDLGTEMPLATEA lpTemplate = AfxUiLoadDialogTemplate(m_lpszTemplateName);
    if (!lpTemplate) return -1;
    // Set before the call because PreTranslateMessage reads it while the dialog's own loop runs,
    // and cleared only once that loop has ended.
    m_bModal = true;
    const HWND hWndOwner = AfxUiModalOwner(m_pParentWnd);
    AfxHookWindowCreate(this, hWndOwner, WC_DIALOG);
    const INT_PTR nResult = ::DialogBoxIndirectParamA(AfxGetResourceHandle(), lpTemplate, hWndOwner,
                                                      AfxUiDialogProc, 0);
    AfxUnhookWindowCreate();
    m_bModal = false;
    // DialogBoxIndirectParamA itself answers -1 on failure, the same result as for a missing
    // template.
    return static_cast<int>(nResult);
}

void CDialog::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
    ::CheckRadioButton(m_hWnd, nIDFirstButton, nIDLastButton, nIDCheckButton);
}

void CDialog::EndDialog(int nResult) { ::EndDialog(m_hWnd, nResult); }

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // A control missing during the exchange throws out of UpdateData, so EndDialog is not reached.
    if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// Only keyboard messages are offered to IsDialogMessageA, which handles keys such as Tab, Enter
// and Escape. TRUE tells the caller that the message is used up.
BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    // A modal dialog's own loop already does this; a modeless one relies on the program's loop.
    if (!m_bModal && m_hWnd && pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST &&
        ::IsDialogMessageA(m_hWnd, pMsg))
        return TRUE;
    return CWnd::PreTranslateMessage(pMsg);
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}
