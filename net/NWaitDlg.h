// The dialog a host sees after creating a session until its opponent joins. While it is up the
// main window is disabled, every top-level item of the main menu is greyed, the toolbar is
// disabled and the session's waiting flag is set; every way out undoes all of it.
#pragma once

#include "net/BlockingDlg.h"

class CNSession;

class CNWaitDlg : public CBlockingDlg {
public:
    explicit CNWaitDlg(CNSession& session, CWnd* pParent = nullptr);

    // The message shown, from the string table.
    void SetText(UINT id);
    // Enables the main window, its menu and its toolbar again and clears the waiting flag.
    void Close() override;

protected:
    BOOL OnInitDialog() override;
    // Esc closes the dialog alone: the session stays open and the host keeps waiting (the
    // Disconnect command ends that session).
    void OnCancel() override { Close(); }

    // The game is aborted and the session closed.
    afx_msg void OnAbortConnection();
    DECLARE_MESSAGE_MAP()

private:
    CNSession& m_session;
};

// Enables or greys every top-level item of the main window's menu. FALSE, changing nothing,
// without a main window or a menu with items.
BOOL EnableMainMenu(BOOL enable);
