/*
 * Runs the modal dialogs that set up, describe or outlive a network game. Rules travel between
 * them as NetRules, a base class of the dialogs that hold rules: New Network Game loads them from
 * the game object, can pass them through the rules editor and back, and on OK writes them to the
 * game before sending them to the other copy. Session Lost touches only the computer level. The
 * game object is fetched anew and checked for null at each use, since a dialog can run without
 * one.
 */
#include "net/NetGameDialogs.h"

#include <iterator>

#include "game/GameHost.h"
#include "game/GameStrings.h"
#include "game/QdpGame.h"
#include "net/NSession.h"
#include "net/NetDialogIds.h"
#include "res/resource.h"

namespace {

// These positions are also the colour values sent to the other copy, which reads 0 as a black
// sender and takes white itself.
constexpr int COLOUR_BLACK = 0;  // combo position of "Black"; any other selection is White
constexpr int COLOUR_WHITE = 1;

// The index in this array is the computer level, so the order of the buttons matters.
constexpr int LEVEL_BUTTONS[] = {IDC_LOST_LEVEL1, IDC_LOST_LEVEL2, IDC_LOST_LEVEL3,
                                 IDC_LOST_LEVEL4};

// "Overline wins" follows its side's "Allowed Overline ": open while that is checked, else
// unchecked and closed.
void FollowOverline(CWnd& dialog, int overline, int overlineWins) {
    CWnd* wins = dialog.GetDlgItem(overlineWins);
    if (wins == nullptr) return;
    const bool allowed = dialog.IsDlgButtonChecked(overline) == BST_CHECKED;
    // Unchecked as well as disabled, so that no check mark stays behind in a box the user can no
    // longer reach.
    if (!allowed) dialog.CheckDlgButton(overlineWins, BST_UNCHECKED);
    wins->EnableWindow(allowed ? TRUE : FALSE);
}

}  // namespace

// --- New Network Game ----------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CNewNetGameDlg, CDialog)
    ON_BN_CLICKED(IDC_NEWNET_RULES, OnRules)
END_MESSAGE_MAP()

CNewNetGameDlg::CNewNetGameDlg(CNSession& session, CWnd* pParent)
    : CDialog(IDD_NET_NEW_GAME, pParent), m_session(session) {}

BOOL CNewNetGameDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The positions must match the constants, because OnOK decides the colour by position and not
    // by the entry's text.
    if (auto* colour = GetDlgItemAs<CComboBox>(IDC_NEWNET_COLOUR)) {
        colour->InsertString(COLOUR_BLACK, LoadText(IDS_BLACK));
        colour->InsertString(COLOUR_WHITE, LoadText(IDS_WHITE));
        colour->SetCurSel(COLOUR_BLACK);
    }
    if (const CQdpGame* game = GameHost().GetGame()) {
        // The yellow flags belong to SIDE_WHITE and the red ones to SIDE_BLACK, here as in OnOK
        // and in the receiver.
        m_wYellowRuleFlags = game->GetRuleFlags(SIDE_WHITE);
        m_wRedRuleFlags = game->GetRuleFlags(SIDE_BLACK);
        m_bCancelIllegal = game->GetCancelIllegal();
        m_bTengenRule = game->GetTengenRule();
        m_bHundredStonesRule = game->GetHundredStonesRule();
    }
    return TRUE;
}

void CNewNetGameDlg::OnOK() {
    // No selection (a typed text that is no entry) counts as White too.
    const auto* colour = GetDlgItemAs<CComboBox>(IDC_NEWNET_COLOUR);
    const bool black = colour != nullptr && colour->GetCurSel() == COLOUR_BLACK;
    if (CQdpGame* game = GameHost().GetGame()) {
        // One side is always human and the other remote. The receiver sets the opposite pair, so
        // each side has one human across the two copies.
        game->SetPlayerType(SIDE_BLACK, black ? PLAYER_HUMAN : PLAYER_REMOTE);
        game->SetPlayerType(SIDE_WHITE, black ? PLAYER_REMOTE : PLAYER_HUMAN);
        game->SetRuleFlags(SIDE_BLACK, m_wRedRuleFlags);
        game->SetRuleFlags(SIDE_WHITE, m_wYellowRuleFlags);
        game->SetCancelIllegal(m_bCancelIllegal);
        game->SetTengenRule(m_bTengenRule);
        game->SetHundredStonesRule(m_bHundredStonesRule);
    }
    // A refused send means the session is going: its loss is reported when it arrives.
    m_session.SendNewGameSettings(black ? COLOUR_BLACK : COLOUR_WHITE, m_wRedRuleFlags,
                                  m_wYellowRuleFlags, m_bCancelIllegal, m_bTengenRule,
                                  m_bHundredStonesRule);
    EndDialog(IDOK);
}

void CNewNetGameDlg::OnRules() {
    CRulesDlg rules;
    // The casts copy only the rules part of the dialogs, not their windows. The editor works on
    // its own copy, so leaving it by Cancel keeps the rules as they were.
    static_cast<NetRules&>(rules) = *this;
    if (rules.DoModal() == IDOK) static_cast<NetRules&>(*this) = rules;
}

// --- the rules editor ----------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CRulesDlg, CDialog)
    ON_BN_CLICKED(IDC_RULE_RED_OVERLINE, OnRedOverline)
    ON_BN_CLICKED(IDC_RULE_YELLOW_OVERLINE, OnYellowOverline)
END_MESSAGE_MAP()

CRulesDlg::CRulesDlg(CWnd* pParent) : CDialog(IDD_NET_RULES, pParent) {}

BOOL CRulesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ShowRules(*this, *this);
    // Must follow ShowRules: both handlers read the "Allowed Overline " boxes it has just filled.
    // No click has happened yet, so without these calls the dependent boxes would not match them.
    OnRedOverline();
    OnYellowOverline();
    return TRUE;
}

void CRulesDlg::OnRedOverline() {
    FollowOverline(*this, IDC_RULE_RED_OVERLINE, IDC_RULE_RED_OVERLINE_WINS);
}

void CRulesDlg::OnYellowOverline() {
    FollowOverline(*this, IDC_RULE_YELLOW_OVERLINE, IDC_RULE_YELLOW_OVERLINE_WINS);
}

void CRulesDlg::OnOK() {
    // The boxes are read while the window still exists; the caller takes the rules from this
    // object after DoModal returns.
    static_cast<NetRules&>(*this) = ReadRules(*this);
    EndDialog(IDOK);
}

// --- Session Lost ----------------------------------------------------------------------------

CSessionLostDlg::CSessionLostDlg(CWnd* pParent) : CDialog(IDD_NET_SESSION_LOST, pParent) {}

BOOL CSessionLostDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // A stored level without a button checks none.
    if (const CQdpGame* game = GameHost().GetGame())
        CheckRadioButton(IDC_LOST_LEVEL1, IDC_LOST_LEVEL4, IDC_LOST_LEVEL1 + game->GetLevel());
    return TRUE;
}

// The first checked button decides: the third one is index 2 and sets level 2. With none checked
// the level stays as it was.
void CSessionLostDlg::OnOK() {
    for (int level = 0; level < static_cast<int>(std::size(LEVEL_BUTTONS)); ++level) {
        if (IsDlgButtonChecked(LEVEL_BUTTONS[level]) != BST_CHECKED) continue;
        if (CQdpGame* game = GameHost().GetGame()) game->SetLevel(level);
        break;
    }
    EndDialog(IDOK);
}

void ShowSessionLostDialog() {
    CGameHost& host = GameHost();
    // Set before the dialog's message loop starts and cleared after it ends, so that the two calls
    // stay paired whichever way the dialog closes.
    host.SetModalUI(TRUE);
    CSessionLostDlg dlg;
    dlg.DoModal();
    host.SetModalUI(FALSE);
}

// --- Game Details ----------------------------------------------------------------------------

CGameDetailsDlg::CGameDetailsDlg(CWnd* pParent) : CDialog(IDD_NET_GAME_DETAILS, pParent) {}

BOOL CGameDetailsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The receiver leaves the creator empty when it opens this dialog after a new game with
    // changed rules, so the field is then blank.
    SetDlgItemText(IDC_DETAILS_CREATOR, m_strCreator);
    // The boxes are only filled here; this class does not read them back, so the rules it was
    // given stay unchanged.
    ShowRules(*this, *this);
    return TRUE;
}
