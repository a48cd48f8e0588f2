#include "net/NetWizardPages.h"

#include "game/GameStrings.h"
#include "game/QdpGame.h"
#include "game/RuleFlag.h"
#include "net/NSession.h"
#include "net/NetDialogIds.h"
#include "res/resource.h"

namespace {

// OnInitDialog inserts the colour names at these positions, so a selection index can be compared
// with them directly.
constexpr int COLOUR_BLACK = 0;  // combo positions on page 2
constexpr int COLOUR_WHITE = 1;

// The pages' list boxes are in their own templates.
CListBox& ListBox(CWnd& page, int id) { return *page.GetDlgItemAs<CListBox>(id); }

// The description's user fields carry the host's set-up to the joiner: both player types, both
// rule words, the Tengen and 100 Stones rules and whether an illegal move may be cancelled.
void FillSetUp(SessionRecord& desc, const CQdpGame& game) {
    desc.dwUser1 = MAKELONG(game.GetPlayerType(SIDE_BLACK), game.GetPlayerType(SIDE_WHITE));
    desc.dwUser2 = MAKELONG(game.GetRuleFlags(SIDE_WHITE), game.GetRuleFlags(SIDE_BLACK));
    desc.dwUser3 =
        MAKELONG(FoldRuleFlag(game.GetTengenRule()), FoldRuleFlag(game.GetHundredStonesRule()));
    desc.dwUser4 = FoldRuleFlag(game.GetCancelIllegal());
}

// A description from the network is outside input: only a set-up of one human and one remote
// side can be played.
bool IsNetworkSetUp(DWORD user1) {
    return (LOWORD(user1) == PLAYER_HUMAN && HIWORD(user1) == PLAYER_REMOTE) ||
           (LOWORD(user1) == PLAYER_REMOTE && HIWORD(user1) == PLAYER_HUMAN);
}

// The host's set-up with the sides seen from the joining copy: the host's side 1 is its side 0.
// The rule words are whole 16-bit values; the three switches are folded as a new-game
// message's are.
void AdoptSetUp(const SessionRecord& desc, CQdpGame& game) {
    game.SetPlayerType(SIDE_BLACK, HIWORD(desc.GetUser1()));
    game.SetPlayerType(SIDE_WHITE, LOWORD(desc.GetUser1()));
    game.SetRuleFlags(SIDE_WHITE, LOWORD(desc.GetUser2()));
    game.SetRuleFlags(SIDE_BLACK, HIWORD(desc.GetUser2()));
    game.SetTengenRule(FoldRuleFlag(LOWORD(desc.GetUser3())));
    game.SetHundredStonesRule(FoldRuleFlag(HIWORD(desc.GetUser3())));
    game.SetCancelIllegal(FoldRuleFlag(desc.GetUser4()));
}

void ShowNetworkError() { AfxMessageBox(IDS_NETWORK_ERROR, MB_OK); }

}  // namespace

// The message is posted, so it takes effect after the running handler; when one handler calls this
// twice, the later call decides the buttons.
void CNWizardPage::SetButtons(DWORD buttons) {
    ::PostMessageA(::GetParent(m_hWnd), PSM_SETWIZBUTTONS, 0, static_cast<LPARAM>(buttons));
}

// --- page 1: the service providers ---------------------------------------------------------

IMPLEMENT_DYNCREATE(CNServiceList, CPropertyPage)

CNServiceList::CNServiceList() : CNWizardPage(IDD_NET_SERVICE_LIST) {}

BOOL CNServiceList::OnSetActive() {
    m_pSession->Close();
    if (!m_pSession->Open()) {
        ShowNetworkError();
        return FALSE;
    }
    SetButtons(PSWIZB_NEXT);
    CListBox& list = ListBox(*this, IDC_WIZARD_SERVICES);
    list.ResetContent();
    // Fetched only after Open, because each showing of the page works on a new link.
    CDirectPlayLink& link = *m_pSession->GetLink();
    link.EnumConnections(DPCONNECTION_DIRECTPLAY);
    // The row added here has no connection behind it, so Next is taken away again.
    if (link.GetConnectionCount() == 0) {
        list.AddString(LoadText(IDS_NO_SERVICE));
        SetButtons(0);
    }
    // The rows follow the link's order because OnWizardNext passes the selected row number on as
    // the connection index.
    for (int i = 0; i < link.GetConnectionCount(); ++i) list.AddString(link.GetConnectionName(i));
    list.SetCurSel(0);
    return TRUE;
}

LRESULT CNServiceList::OnWizardNext() {
    if (m_pSession->GetLink()->InitializeConnection(
            ListBox(*this, IDC_WIZARD_SERVICES).GetCurSel()))
        return 0;
    ShowNetworkError();
    // -1 keeps the wizard on this page, so another provider can be tried.
    return -1;
}

// --- page 2: create or join ----------------------------------------------------------------

IMPLEMENT_DYNCREATE(CNOpen, CPropertyPage)

BEGIN_MESSAGE_MAP(CNOpen, CPropertyPage)
    ON_BN_CLICKED(IDC_WIZARD_CREATE, OnActionRadio)
    ON_BN_CLICKED(IDC_WIZARD_JOIN, OnActionRadio)
END_MESSAGE_MAP()

CNOpen::CNOpen() : CNWizardPage(IDD_NET_OPEN) {}

BOOL CNOpen::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    SetDlgItemText(IDC_WIZARD_NAME, m_pGame->m_strSessionName);
    CheckRadioButton(IDC_WIZARD_CREATE, IDC_WIZARD_JOIN, IDC_WIZARD_CREATE);
    if (auto* colour = GetDlgItemAs<CComboBox>(IDC_WIZARD_COLOUR)) {
        colour->InsertString(COLOUR_BLACK, LoadText(IDS_BLACK));
        colour->InsertString(COLOUR_WHITE, LoadText(IDS_WHITE));
        colour->SetCurSel(COLOUR_BLACK);
    }
    // Checking a radio button from code sends no click notification, so the handler is called once
    // by hand to match the host controls to the initial choice.
    OnActionRadio();
    return TRUE;
}

BOOL CNOpen::OnSetActive() {
    SetButtons(PSWIZB_BACK | PSWIZB_NEXT);
    return TRUE;
}

void CNOpen::ShowHostControls(BOOL show) {
    for (int id : {IDC_WIZARD_NAME, IDC_WIZARD_NAME_LABEL, IDC_WIZARD_COLOUR})
        GetDlgItem(id)->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CNOpen::OnActionRadio() { ShowHostControls(!IsDlgButtonChecked(IDC_WIZARD_JOIN)); }

LRESULT CNOpen::OnWizardNext() {
    if (IsDlgButtonChecked(IDC_WIZARD_CREATE)) {
        const auto* colour = GetDlgItemAs<CComboBox>(IDC_WIZARD_COLOUR);
        // Whatever is not Black makes the host White: that covers a missing colour box and an
        // empty selection, for which GetCurSel gives -1.
        const bool hostIsWhite = colour == nullptr || colour->GetCurSel() != COLOUR_BLACK;
        m_pSession->SetFlags(SESSION_HOST);
        m_pGame->SetPlayerType(SIDE_BLACK, hostIsWhite ? PLAYER_REMOTE : PLAYER_HUMAN);
        m_pGame->SetPlayerType(SIDE_WHITE, hostIsWhite ? PLAYER_HUMAN : PLAYER_REMOTE);
    } else {
        m_pSession->ClearFlags(~SESSION_HOST);
        SessionRecord filter;
        filter.guidApplication = APPLICATION_GUID;
        // Page 3 lists what this search finds and does not search again, so going Back and Next is
        // what refreshes its list.
        m_pSession->GetLink()->EnumSessions(&filter, DPENUMSESSIONS_ALL);
    }
    // Read in either role; CreateSession on page 3 names the session with it.
    GetDlgItemText(IDC_WIZARD_NAME, m_pGame->m_strSessionName);
    return 0;
}

// --- page 3: the session --------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CNPlayerList, CPropertyPage)

CNPlayerList::CNPlayerList() : CNWizardPage(IDD_NET_PLAYER_LIST) {}

BOOL CNPlayerList::OnSetActive() {
    CDirectPlayLink& link = *m_pSession->GetLink();
    const int sessions = link.GetSessionCount();
    GetDlgItem(IDC_WIZARD_MORE_DETAILS)->EnableWindow(FALSE);
    CListBox& list = ListBox(*this, IDC_WIZARD_SESSIONS);
    list.ResetContent();
    int listed = 0;
    if (m_pSession->GetFlags() & SESSION_HOST) {
        SetButtons(PSWIZB_BACK | PSWIZB_FINISH);
        list.AddString(LoadText(IDS_CREATE_SESSION));
        list.SetCurSel(0);
        return TRUE;
    }
    // Only a host that waits alone, with a set-up that can be played, can take an opponent.
    for (int i = 0; i < sessions; ++i) {
        if (!IsNetworkSetUp(link.GetSession(i)->GetUser1())) continue;
        CString row = link.GetSessionName(i) + " -- ";
        // Each call refills the link's single player list, so the count and the name must be read
        // before the next session is queried.
        link.EnumPlayers(link.GetSession(i), DPENUMPLAYERS_SESSION);
        if (link.GetPlayerCount() != 1) continue;
        row += link.GetPlayerName(0)->lpszShortNameA;
        list.AddString(row);
        ++listed;
        // Skipped sessions make row and index differ, hence the map, whose entries count from 1.
        // If session 0 is skipped and session 1 listed, row 0 gets entry 1, which holds index 1.
        m_pSession->MapListEntry(listed, static_cast<UINT>(i));
    }
    if (listed == 0) {
        // Finish stays off, so the row that only says there is no session cannot be joined.
        SetButtons(PSWIZB_BACK);
        list.AddString(LoadText(IDS_NO_SESSION));
        list.SetCurSel(0);
        return TRUE;
    }
    GetDlgItem(IDC_WIZARD_MORE_DETAILS)->EnableWindow(TRUE);
    SetButtons(PSWIZB_BACK | PSWIZB_FINISH);
    list.SetCurSel(0);
    return TRUE;
}

BOOL CNPlayerList::OnWizardFinish() {
    return (m_pSession->GetFlags() & SESSION_HOST) ? CreateSession() : JoinSession();
}

BOOL CNPlayerList::CreateSession() {
    SessionRecord desc;
    // Page 2 made one side human and the other remote; the human one gets the local player.
    const int localSide =
        m_pGame->GetPlayerType(SIDE_BLACK) != PLAYER_HUMAN ? SIDE_WHITE : SIDE_BLACK;
    desc.SetName(m_pGame->m_strSessionName);
    desc.guidApplication = APPLICATION_GUID;
    desc.dwMaxPlayers = 3;
    FillSetUp(desc, *m_pGame);
    // A host whose session or player could not be made would wait for nobody.
    if (!m_pSession->GetLink()->CreateSession(&desc) ||
        !m_pSession->CreateLocalPlayer(localSide, nullptr, 0)) {
        ShowNetworkError();
        return FALSE;
    }
    // The new game starts only once session and player exist, so a failure above leaves the wizard
    // open without restarting the game.
    m_pGame->StartNewGame();
    m_pGame->UpdatePlayerDisplay();
    return TRUE;
}

// Turns a row counted from 0 into a map entry counted from 1. Without a selection GetCurSel gives
// -1, which becomes entry 0.
UINT CNPlayerList::SelectedSession() {
    // With no row selected, entry 0: the first session enumerated.
    return m_pSession->GetMappedSession(ListBox(*this, IDC_WIZARD_SESSIONS).GetCurSel() + 1);
}

BOOL CNPlayerList::JoinSession() {
    CDirectPlayLink& link = *m_pSession->GetLink();
    const int index = static_cast<int>(SelectedSession());
    SessionRecord* session = link.GetSession(index);
    if (session == nullptr) return FALSE;
    link.EnumPlayers(session, DPENUMPLAYERS_SESSION);
    if (!m_pSession->GetHostPlayer(0)) return FALSE;
    // A host that plays Black has its own human on side 0 and leaves White to this copy.
    const int localSide = LOWORD(session->GetUser1()) == PLAYER_HUMAN ? SIDE_WHITE : SIDE_BLACK;
    // A joiner without its player would see the game while nothing of its own reached the
    // host: no game starts until both steps have worked.
    if (!link.JoinSession(index) || !m_pSession->CreateLocalPlayer(localSide, nullptr, 0)) {
        ShowNetworkError();
        return FALSE;
    }
    m_pGame->StartNewGame();
    AdoptSetUp(*session, *m_pGame);
    m_pGame->UpdatePlayerDisplay();
    m_pGame->SetPeerReady();
    return TRUE;
}
