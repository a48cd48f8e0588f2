#include "net/BlockingDlg.h"

BOOL CBlockingDlg::Open() {
    m_hWndActiveBefore = ::GetActiveWindow();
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
        if (CWnd* main = AfxGetMainWnd()) main->EnableWindow(TRUE);
        m_bMainDisabled = false;
    }
    if (m_hWnd == nullptr) return;
    // Before the dialog goes, or its going would activate its owner.
    if (::GetActiveWindow() == m_hWnd && m_hWndActiveBefore != nullptr &&
        ::IsWindow(m_hWndActiveBefore) && ::IsWindowVisible(m_hWndActiveBefore) &&
        ::IsWindowEnabled(m_hWndActiveBefore))
        ::SetActiveWindow(m_hWndActiveBefore);
    DestroyWindow();
}

BOOL CBlockingDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_pParentWnd != nullptr) CenterWindow();
    return TRUE;
}

namespace {

// Paint requests taken at once at most: a window that never validates cannot hold the work.
constexpr int MAX_PAINTS = 64;

// Sent messages are answered inside PeekMessage itself; only paint requests are taken.
void PaintAndAnswer() {
    MSG msg;
    for (int i = 0; i < MAX_PAINTS && ::PeekMessage(&msg, nullptr, WM_PAINT, WM_PAINT,
                                                    PM_REMOVE | PM_QS_PAINT | PM_QS_SENDMESSAGE);
         ++i)
        ::DispatchMessage(&msg);
}

}  // namespace

void PaintAndAnswerUntil(DWORD deadline) {
    for (;;) {
        PaintAndAnswer();
        const auto left = static_cast<LONG>(deadline - ::GetTickCount());
        if (left <= 0) return;
        // Under Wine the wait may end early, for instance when the pointer moves: it is taken
        // up again for what is left.
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left),
                                    QS_PAINT | QS_SENDMESSAGE);
    }
}
