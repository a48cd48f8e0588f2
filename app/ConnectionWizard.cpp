// The document's connection wizard and the Connect command that runs it.
#include "app/QdpApp.h"
#include "app/QdpDoc.h"
#include "game/GameFlags.h"
#include "net/NSession.h"
#include "net/NetWizardPages.h"
#include "res/resource.h"

// Runs the three pages as one modal wizard. TRUE means that it was finished, FALSE that it was
// cancelled or that there is no session object.
BOOL CQdpDoc::OnNetworkGame() {
    if (!m_pSession) return FALSE;  // no network play on this system
    CNServiceList services;
    CNOpen role;
    CNPlayerList sessions;
    CPropertySheet sheet("Network Game");
    for (CNWizardPage* page :
         {static_cast<CNWizardPage*>(&services), static_cast<CNWizardPage*>(&role),
          static_cast<CNWizardPage*>(&sessions)}) {
        // Each page gets the session and the game before the sheet can show it.
        page->Attach(*m_pSession, m_game);
        sheet.AddPage(page);
    }
    sheet.SetWizardMode();

    CQdpApp* app = QdpApp();
    app->m_bModalUI = TRUE;
    // The types are kept so that a cancelled wizard can put them back; the pages run with Black as
    // human and White as computer.
    const int blackType = m_game.GetPlayerType(SIDE_BLACK);
    const int whiteType = m_game.GetPlayerType(SIDE_WHITE);
    m_game.SetPlayerType(SIDE_BLACK, PLAYER_HUMAN);
    m_game.SetPlayerType(SIDE_WHITE, PLAYER_COMPUTER);

    if (sheet.DoModal() != ID_WIZFINISH) {
        m_game.SetPlayerType(SIDE_BLACK, blackType);
        m_game.SetPlayerType(SIDE_WHITE, whiteType);
        app->m_bModalUI = FALSE;
        // Closing here keeps a cancelled wizard from leaving a session open.
        m_pSession->Close();
        return FALSE;
    }
    app->m_bModalUI = FALSE;
    // Only the host waits for an opponent; m_bPeerReady is cleared before the wait dialog goes up.
    if (m_pSession->GetFlags() & SESSION_HOST) {
        m_bPeerReady = 0;
        m_pSession->ShowWaitDialog();
        m_pSession->SetWaitText(IDS_WAITING_FOR_OPPONENT);
    }
    return TRUE;
}

// Only a finished wizard replaces the game, so the player is asked first what New Game asks.
// A network game left here goes on against the computer when the player goes no further; its
// computer does not move while the questions or the wizard are up.
void CQdpDoc::OnConnect() {
    CQdpApp& app = *QdpApp();
    const BOOL networkGame = m_game.IsNetworkGame();
    app.m_bModalUI = TRUE;
    if (networkGame && !Disconnect()) {
        app.m_bModalUI = FALSE;
        return;
    }
    const BOOL mayReplace = SaveModified();
    app.m_bModalUI = FALSE;
    if (mayReplace && OnNetworkGame()) return;
    if (networkGame) m_game.ResumeAfterDisconnect();
}

void CQdpDoc::OnUpdateConnect(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_pSession != nullptr && !QdpApp()->m_bSearching &&
                   !game_flags::s_bTurnPending && !IsSessionWaiting());
}
