// The network game dialogs the receiver opens: Session Lost, which picks the computer level
// that takes over when the connection ends, and Game Details, a read-only view of rules the
// peer chose. Both are modal dialogs on their resource templates; their controls come with
// the templates among the network dialogs. While a template is not among the resources its
// dialog cannot be created: DoModal answers -1 at once and nothing changes.
#pragma once

#include "platform/framework/Framework.h"

class CSessionLostDlg : public CDialog {
public:
    explicit CSessionLostDlg(CWnd* pParent = nullptr);
};

class CGameDetailsDlg : public CDialog {
public:
    explicit CGameDetailsDlg(CWnd* pParent = nullptr);

    // Filled by the caller before DoModal.
    CString m_strCreator;  // the colour the session's creator plays; empty after a new game
    WORD m_wYellowRuleFlags = 0;
    WORD m_wRedRuleFlags = 0;
    BOOL m_bCancelIllegal = FALSE;
    BOOL m_bTengenRule = FALSE;
    BOOL m_bHundredStonesRule = FALSE;
};

// Session Lost, modal and without a parent; the application counts as in a modal dialog while
// it is up.
void ShowSessionLostDialog();
