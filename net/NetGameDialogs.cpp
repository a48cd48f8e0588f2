#include "net/NetGameDialogs.h"

#include "game/GameHost.h"
#include "net/NetDialogIds.h"

CSessionLostDlg::CSessionLostDlg(CWnd* pParent) : CDialog(IDD_NET_SESSION_LOST, pParent) {}

CGameDetailsDlg::CGameDetailsDlg(CWnd* pParent) : CDialog(IDD_NET_GAME_DETAILS, pParent) {}

void ShowSessionLostDialog() {
    CGameHost& host = GameHost();
    host.SetModalUI(TRUE);
    CSessionLostDlg dlg;
    dlg.DoModal();
    host.SetModalUI(FALSE);
}
