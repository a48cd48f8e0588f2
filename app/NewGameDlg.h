// New Game: Human or Computer for each colour and the computer's level; never two computers.
#pragma once

#include "platform/framework/Framework.h"

// Holds the rule settings from opening to OK, while the players and the level live only in the
// controls until then.
class CNewGameDlg : public CDialog {
public:
    explicit CNewGameDlg(CWnd* pParent = nullptr);
    ~CNewGameDlg() override;

    void EnableLevels(BOOL bEnable);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnSelChangeBlack();
    afx_msg void OnSelChangeWhite();
    afx_msg void OnCloseUpBlack();
    afx_msg void OnCloseUpWhite();
    DECLARE_MESSAGE_MAP()

private:
    // Call it with the changed combo first: the second one is the one that may be reset to Human.
    void OnPlayerChanged(int nChangedId, int nOtherId);
    BOOL AnyComputer() const;

    WORD m_wYellowRuleFlags = 0;
    WORD m_wRedRuleFlags = 0;
    BOOL m_bHundredStonesRule = FALSE;
    BOOL m_bTengenRule = FALSE;
    BOOL m_bCancelIllegal = FALSE;
};
