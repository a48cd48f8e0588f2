/*
 * Keeps the host's menu, toolbar and waiting flag in step with the waiting dialog: OnInitDialog
 * locks them and Close releases them. Leaving by abort also gives up the game and the session.
 */
#include "net/NWaitDlg.h"

#include "game/GameHost.h"
#include "game/QdpGame.h"
#include "net/NSession.h"
#include "net/NetDialogIds.h"

BOOL EnableMainMenu(BOOL enable) {
    CWnd* main = AfxGetMainWnd();
    CMenu* menu = main != nullptr && main->GetSafeHwnd() != nullptr ? main->GetMenu() : nullptr;
    // GetMenuItemCount returns -1 on failure, which as an unsigned loop bound would run almost
    // without end.
    if (menu == nullptr || menu->GetMenuItemCount() == 0 ||
        menu->GetMenuItemCount() == static_cast<UINT>(-1))
        return FALSE;
    const UINT state = enable ? MF_ENABLED : MF_GRAYED | MF_DISABLED;
    for (UINT position = 0; position < menu->GetMenuItemCount(); ++position)
        menu->EnableMenuItem(position, MF_BYPOSITION | state);
    // Windows does not redraw a changed menu bar by itself.
    main->DrawMenuBar();
    return TRUE;
}

BEGIN_MESSAGE_MAP(CNWaitDlg, CBlockingDlg)
    ON_BN_CLICKED(IDC_WAIT_ABORT, OnAbortConnection)
END_MESSAGE_MAP()

CNWaitDlg::CNWaitDlg(CNSession& session, CWnd* pParent)
    : CBlockingDlg(IDD_NET_WAIT, pParent), m_session(session) {}

void CNWaitDlg::SetText(UINT id) {
    // Text set before the window exists is dropped, not kept for later.
    if (m_hWnd == nullptr) return;
    CString text;
    text.LoadString(id);
    SetDlgItemText(IDC_WAIT_TEXT, text);
}

BOOL CNWaitDlg::OnInitDialog() {
    CBlockingDlg::OnInitDialog();
    EnableMainMenu(FALSE);
    GameHost().EnableToolBar(FALSE);
    m_session.m_bWaiting = TRUE;
    return TRUE;
}

void CNWaitDlg::Close() {
    CBlockingDlg::Close();
    EnableMainMenu(TRUE);
    GameHost().EnableToolBar(TRUE);
    m_session.m_bWaiting = FALSE;
}

void CNWaitDlg::OnAbortConnection() {
    // The game is aborted while the link is still open and the sides are still remote; closing the
    // session changes both.
    if (CQdpGame* game = GameHost().GetGame()) game->AbortGame();
    m_session.Close();
    Close();
}
