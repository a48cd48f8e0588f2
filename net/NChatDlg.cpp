#include "net/NChatDlg.h"

#include <commctrl.h>

#include "net/NetDialogIds.h"

CNChatDlg::CNChatDlg(CWnd* pParent) : CDialog(IDD_NET_CHAT, pParent) {}

BOOL CNChatDlg::Open() { return Create(IDD_NET_CHAT, AfxGetMainWnd()); }

void CNChatDlg::Close() {
    if (m_hWnd != nullptr) DestroyWindow();
}

BOOL CNChatDlg::ReplaceRemoteText(const CString& text, DWORD start, DWORD length) {
    if (m_hWnd == nullptr) return TRUE;
    SendDlgItemMessage(IDC_CHAT_REMOTE, EM_SETSEL, start, start + length);
    SendDlgItemMessage(IDC_CHAT_REMOTE, EM_SCROLLCARET);
    SendDlgItemMessage(IDC_CHAT_REMOTE, EM_REPLACESEL, FALSE,
                       reinterpret_cast<LPARAM>(static_cast<LPCSTR>(text)));
    return TRUE;
}

CNSendDlg::CNSendDlg(CWnd* pParent) : CBlockingDlg(IDD_NET_SENDING, pParent) {}

void CNSendDlg::SetRange(int low, int high) {
    if (m_hWnd != nullptr)
        SendDlgItemMessage(IDC_SENDING_PROGRESS, PBM_SETRANGE, 0, MAKELPARAM(low, high));
}

void CNSendDlg::SetStep(int step) {
    if (m_hWnd != nullptr)
        SendDlgItemMessage(IDC_SENDING_PROGRESS, PBM_SETSTEP, static_cast<WPARAM>(step));
}

void CNSendDlg::StepIt() {
    if (m_hWnd != nullptr) SendDlgItemMessage(IDC_SENDING_PROGRESS, PBM_STEPIT);
}
