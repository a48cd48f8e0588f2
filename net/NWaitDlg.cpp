#include "net/NWaitDlg.h"

#include "net/NetDialogIds.h"

CNWaitDlg::CNWaitDlg(CWnd* pParent) : CBlockingDlg(IDD_NET_WAIT, pParent) {}

void CNWaitDlg::SetText(UINT id) {
    if (m_hWnd == nullptr) return;
    CString text;
    text.LoadString(id);
    SetDlgItemText(IDC_WAIT_TEXT, text);
}
