/*
 * Shows the game's move-number mode as radio buttons and writes the choice back on OK. A button's
 * index in kModeButtons is the mode value, which both OnInitDialog and OnOK rely on.
 */
#include "app/GameSettingsDlg.h"

#include <iterator>

#include "app/DialogIds.h"
#include "app/QdpApp.h"
#include "app/QdpDoc.h"

namespace {
// Radio buttons in the order of the MoveNumberMode values.
constexpr int kModeButtons[] = {IDC_MOVENUM_NONE, IDC_MOVENUM_ALL, IDC_MOVENUM_LAST};

// The dialog may only be used while a document exists.
CQdpGame& Game() { return QdpApp()->GetDocument()->m_game; }
}  // namespace

CGameSettingsDlg::CGameSettingsDlg(CWnd* pParent) : CDialog(IDD_QDP_GAMESETTINGS, pParent) {}
CGameSettingsDlg::~CGameSettingsDlg() = default;

void CGameSettingsDlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

BOOL CGameSettingsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const int mode = Game().GetMoveNumberMode();
    // A mode outside 0 to 2 checks no button.
    if (mode >= 0 && mode < static_cast<int>(std::size(kModeButtons)))
        CheckDlgButton(kModeButtons[mode], BST_CHECKED);
    return TRUE;
}

void CGameSettingsDlg::OnOK() {
    CQdpGame& game = Game();
    for (int mode = 0; mode < static_cast<int>(std::size(kModeButtons)); ++mode) {
        if (IsDlgButtonChecked(kModeButtons[mode])) {
            // This is reached only for a checked button; with none checked the game keeps its
            // mode.
            game.SetMoveNumberMode(mode);
            break;
        }
    }
    game.RedrawBoard();
    CDialog::OnOK();
}
