// The three pages of the connection wizard, on the framework's wizard sheet: the service
// provider, the role (create a session with a colour and a name, or join one), and the session
// to create or to join. Each page works on the program's network session and game, which the
// wizard's driver hands them before the sheet runs, and reads and writes its controls itself.
#pragma once

#include "platform/framework/Framework.h"

class CNSession;
class CQdpGame;

// What every page of the wizard shares: the session and game it works on, and the sheet's
// buttons.
class CNWizardPage : public CPropertyPage {
public:
    explicit CNWizardPage(UINT nIDTemplate) : CPropertyPage(nIDTemplate) {}

    void Attach(CNSession& session, CQdpGame& game) {
        m_pSession = &session;
        m_pGame = &game;
    }

protected:
    // Posted to the sheet: PSWIZB_BACK, PSWIZB_NEXT and PSWIZB_FINISH bits.
    void SetButtons(DWORD buttons);

    CNSession* m_pSession = nullptr;
    CQdpGame* m_pGame = nullptr;
};

// Page 1: the service providers. Every showing starts with a new link.
class CNServiceList : public CNWizardPage {
    DECLARE_DYNCREATE(CNServiceList)
public:
    CNServiceList();

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
};

// Page 2: create a session (as Black or White, with a name) or join one.
class CNOpen : public CNWizardPage {
    DECLARE_DYNCREATE(CNOpen)
public:
    CNOpen();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;

protected:
    afx_msg void OnActionRadio();
    DECLARE_MESSAGE_MAP()

private:
    // The colour and the name are only asked of a host.
    void ShowHostControls(BOOL show);
};

// Page 3: the session the host creates, or the sessions whose host waits alone.
class CNPlayerList : public CNWizardPage {
    DECLARE_DYNCREATE(CNPlayerList)
public:
    CNPlayerList();

    BOOL OnSetActive() override;
    BOOL OnWizardFinish() override;

private:
    BOOL CreateSession();
    BOOL JoinSession();
    // The link's index of the session in the selected row.
    UINT SelectedSession();
};
