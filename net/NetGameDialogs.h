// The modal dialogs of network play: New Network Game, which picks this player's colour for
// the next game and tells the other copy; the rules editor behind its hidden Rules button;
// Session Lost, which picks the computer level that takes over when the connection ends; and
// Game Details, a read-only view of a session's rules and of its creator's colour.
#pragma once

#include "net/RuleBoxes.h"

class CNSession;

// Its rules are those of the next game, read from the game object when the dialog opens.
class CNewNetGameDlg : public CDialog, public NetRules {
public:
    explicit CNewNetGameDlg(CNSession& session, CWnd* pParent = nullptr);

protected:
    BOOL OnInitDialog() override;
    // The chosen colour, the player types and the rules go to the game object and the other
    // copy; the caller starts the new game.
    void OnOK() override;

    afx_msg void OnRules();
    DECLARE_MESSAGE_MAP()

private:
    CNSession& m_session;
};

// Its rules go in and, after OK, come out.
class CRulesDlg : public CDialog, public NetRules {
public:
    explicit CRulesDlg(CWnd* pParent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    // "Overline wins" is open only while "Allowed Overline " is checked.
    afx_msg void OnRedOverline();
    afx_msg void OnYellowOverline();
    DECLARE_MESSAGE_MAP()
};

class CSessionLostDlg : public CDialog {
public:
    explicit CSessionLostDlg(CWnd* pParent = nullptr);

protected:
    BOOL OnInitDialog() override;
    // Only OK sets the computer level.
    void OnOK() override;
};

// Its creator and rules are filled by the caller before DoModal.
class CGameDetailsDlg : public CDialog, public NetRules {
public:
    explicit CGameDetailsDlg(CWnd* pParent = nullptr);

    CString m_strCreator;  // the colour the session's creator plays; empty after a new game

protected:
    BOOL OnInitDialog() override;
};

// Session Lost, modal and without a parent; the application counts as in a modal dialog while
// it is up.
void ShowSessionLostDialog();
