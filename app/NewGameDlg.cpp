/*
 * Moves the new game's settings between the dialog's controls and the open document's game.
 * OnInitDialog reads the game into controls and members, and the game changes only in OnOK, so
 * cancelling leaves it as it was. While the dialog is up, both combos report through
 * OnPlayerChanged, which keeps two computers from being chosen together and enables the level
 * buttons only when one takes part. The rule settings have no control here and pass through the
 * members unchanged. Black is player 0 and white is player 1.
 */
#include "app/NewGameDlg.h"

#include <algorithm>

#include "app/DialogIds.h"
#include "app/QdpApp.h"
#include "app/QdpDoc.h"

namespace {
constexpr int kLevelCount = 4;  // the computer levels 0 to 3
constexpr int kHuman = 0;       // combo index of "Human"
constexpr int kComputer = 1;    // combo index of "Computer"
// Indexed by level, so level 0 belongs to the button whose identifier ends in 1.
constexpr int kLevelButtons[kLevelCount] = {IDC_NEWGAME_LEVEL1, IDC_NEWGAME_LEVEL2,
                                            IDC_NEWGAME_LEVEL3, IDC_NEWGAME_LEVEL4};
// A stored level that has no button: the level shown and stored is this one.
constexpr int kFallbackLevel = 1;

CQdpGame& Game() { return QdpApp()->GetDocument()->m_game; }

// Combo index of a stored player type; a type without an entry shows "Human".
int ComboIndexOf(int playerType) { return playerType == PLAYER_COMPUTER ? kComputer : kHuman; }

// The entry chosen in a player combo; CB_ERR when there is none or no such combo.
int ChoiceOf(const CWnd& dialog, int comboId) {
    const CComboBox* combo = dialog.GetDlgItemAs<CComboBox>(comboId);
    return combo != nullptr ? combo->GetCurSel() : CB_ERR;
}
}  // namespace

BEGIN_MESSAGE_MAP(CNewGameDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_NEWGAME_BLACK, OnSelChangeBlack)
    ON_CBN_SELCHANGE(IDC_NEWGAME_WHITE, OnSelChangeWhite)
    ON_CBN_CLOSEUP(IDC_NEWGAME_BLACK, OnCloseUpBlack)
    ON_CBN_CLOSEUP(IDC_NEWGAME_WHITE, OnCloseUpWhite)
END_MESSAGE_MAP()

CNewGameDlg::CNewGameDlg(CWnd* pParent) : CDialog(IDD_QDP_NEWGAME, pParent) {}
CNewGameDlg::~CNewGameDlg() = default;

void CNewGameDlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

BOOL CNewGameDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CQdpGame& game = Game();
    m_wYellowRuleFlags = game.GetRuleFlags(1);
    m_wRedRuleFlags = game.GetRuleFlags(0);
    m_bCancelIllegal = game.GetCancelIllegal();
    m_bTengenRule = game.GetTengenRule();
    m_bHundredStonesRule = game.GetHundredStonesRule();

    // The order of the entries must match kHuman and kComputer, because the choice is read back as
    // an index. A combo that already has entries keeps them.
    for (int id : {IDC_NEWGAME_BLACK, IDC_NEWGAME_WHITE}) {
        auto* combo = GetDlgItemAs<CComboBox>(id);
        if (combo != nullptr && combo->GetCount() == 0) {
            combo->AddString("Human");
            combo->AddString("Computer");
        }
    }
    int black = ComboIndexOf(game.GetPlayerType(0));
    const int white = ComboIndexOf(game.GetPlayerType(1));
    // If both stored types are Computer, black gives way and the dialog opens as Human against
    // Computer.
    if (black == kComputer && white == kComputer) black = kHuman;
    int level = game.GetLevel();
    // A stored level of 4 or -1 would index outside kLevelButtons.
    if (level < 0 || level >= kLevelCount) level = kFallbackLevel;

    if (auto* combo = GetDlgItemAs<CComboBox>(IDC_NEWGAME_BLACK)) combo->SetCurSel(black);
    if (auto* combo = GetDlgItemAs<CComboBox>(IDC_NEWGAME_WHITE)) combo->SetCurSel(white);
    CheckRadioButton(IDC_NEWGAME_LEVEL1, IDC_NEWGAME_LEVEL4, kLevelButtons[level]);
    // Has to follow the two SetCurSel calls, since AnyComputer reads the combos and not the game.
    EnableLevels(AnyComputer());
    return TRUE;
}

void CNewGameDlg::EnableLevels(BOOL bEnable) {
    for (int id : kLevelButtons) {
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(bEnable);
    }
}

BOOL CNewGameDlg::AnyComputer() const {
    for (int id : {IDC_NEWGAME_BLACK, IDC_NEWGAME_WHITE}) {
        if (ChoiceOf(*this, id) == kComputer) return TRUE;
    }
    return FALSE;
}

// The combo just changed wins: with white on Computer, choosing Computer for black turns white to
// Human. SetCurSel sends no selection-change notice, so this does not call itself again.
void CNewGameDlg::OnPlayerChanged(int nChangedId, int nOtherId) {
    auto* other = GetDlgItemAs<CComboBox>(nOtherId);
    if (other != nullptr && ChoiceOf(*this, nChangedId) == kComputer &&
        other->GetCurSel() == kComputer)
        other->SetCurSel(kHuman);
    EnableLevels(AnyComputer());
}

void CNewGameDlg::OnSelChangeBlack() { OnPlayerChanged(IDC_NEWGAME_BLACK, IDC_NEWGAME_WHITE); }
void CNewGameDlg::OnCloseUpBlack() { OnSelChangeBlack(); }
void CNewGameDlg::OnSelChangeWhite() { OnPlayerChanged(IDC_NEWGAME_WHITE, IDC_NEWGAME_BLACK); }
void CNewGameDlg::OnCloseUpWhite() { OnSelChangeWhite(); }

void CNewGameDlg::OnOK() {
    CQdpGame& game = Game();
    game.SetRuleFlags(0, m_wRedRuleFlags);
    game.SetRuleFlags(1, m_wYellowRuleFlags);
    game.SetCancelIllegal(m_bCancelIllegal);
    game.SetTengenRule(m_bTengenRule);
    game.SetHundredStonesRule(m_bHundredStonesRule);

    // A combo always has a selection here (the dialog sets one when it opens).
    const int black = std::max(ChoiceOf(*this, IDC_NEWGAME_BLACK), kHuman);
    // CB_ERR is -1, so the maximum turns a missing choice into 0, Human.
    const int white = std::max(ChoiceOf(*this, IDC_NEWGAME_WHITE), kHuman);
    // Stored types lie one above the combo index: entry 0 is stored as 1 and entry 1 as 2.
    game.SetPlayerType(0, black + 1);
    game.SetPlayerType(1, white + 1);

    int level = kFallbackLevel;
    for (int k = 0; k < kLevelCount; ++k) {
        if (IsDlgButtonChecked(kLevelButtons[k])) {
            level = k;
            break;
        }
    }
    game.SetLevel(level);
    CDialog::OnOK();
}
