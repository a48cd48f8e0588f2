// The dialog a host sees after creating a session until its opponent joins, over the disabled
// main window. The greyed menu and toolbar, the session's waiting flag and the dialog's buttons
// come with its template among the network dialogs.
#pragma once

#include "net/BlockingDlg.h"

class CNWaitDlg : public CBlockingDlg {
public:
    explicit CNWaitDlg(CWnd* pParent = nullptr);

    // The message shown, from the string table.
    void SetText(UINT id);

    // Esc closes the dialog alone: the session stays open and the host keeps waiting.
    void OnCancel() override { Close(); }
};
