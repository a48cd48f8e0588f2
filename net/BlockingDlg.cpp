/*
 * Shows a modeless dialog that blocks the main window by keeping it disabled from Open until
 * Close.
 */
#include "net/BlockingDlg.h"

BOOL CBlockingDlg::Open() {
    CWnd* main = AfxGetMainWnd();
    if (main != nullptr && main->GetSafeHwnd() != nullptr) {
        main->EnableWindow(FALSE);
        m_bMainDisabled = true;
    }
    if (Create(m_lpszTemplateName, main)) return TRUE;
    Close();
    return FALSE;
}

void CBlockingDlg::Close() {
    if (m_bMainDisabled) {
        // Enabled before the dialog is destroyed, so that Windows can activate the main window
        // rather than another application's.
        if (CWnd* main = AfxGetMainWnd()) main->EnableWindow(TRUE);
        m_bMainDisabled = false;
    }
    if (m_hWnd != nullptr) DestroyWindow();
}

BOOL CBlockingDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_pParentWnd != nullptr) CenterWindow();
    return TRUE;
}
