/*
 * Shows the manager's sound settings and lets the player hear changes while choosing. The caller
 * must set m_pManager before DoModal, because OnInitDialog reads from it. The check box and slider
 * handlers fetch the control values with UpdateData(TRUE) before passing them on. FillMusicList
 * adds rows in the order of the manager's list, and a selected row number is handed to SetTrack as
 * the track index.
 */
#include "sound/SoundSettingsDlg.h"

#include <string>

#include "res/resource.h"
#include "sound/MusicChoice.h"
#include "sound/SoundManager.h"

namespace {
// The sliders cover the upper half of the manager's -100..0 scale, so they cannot set a volume
// below -50.
constexpr int kSliderMin = -50;
constexpr int kSliderMax = 0;
}  // namespace

BEGIN_MESSAGE_MAP(CSoundSettingsDlg, CDialog)
    ON_BN_CLICKED(IDC_EFFECTS_ON, OnEffectsOn)
    ON_WM_HSCROLL()
    ON_LBN_SELCHANGE(IDC_MUSIC_LIST, OnSelChangeMusic)
END_MESSAGE_MAP()

CSoundSettingsDlg::CSoundSettingsDlg(CWnd* pParent) : CDialog(IDD_SOUND_SETTINGS, pParent) {}

CSoundSettingsDlg::~CSoundSettingsDlg() = default;

void CSoundSettingsDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MUSIC_VOLUME_LABEL, m_stMusicLabel);
    DDX_Control(pDX, IDC_MUSIC_VOLUME, m_sliderMusic);
    DDX_Control(pDX, IDC_MUSIC_LIST, m_listMusic);
    DDX_Control(pDX, IDC_EFFECTS_VOLUME_LABEL, m_stEffectsLabel);
    DDX_Control(pDX, IDC_EFFECTS_VOLUME, m_sliderEffects);
    DDX_Control(pDX, IDC_EFFECTS_ON, m_btnEffectsOn);
    DDX_Check(pDX, IDC_EFFECTS_ON, m_bEffectsOn);
    DDX_Slider(pDX, IDC_EFFECTS_VOLUME, m_nEffectsVolume);
    DDX_Slider(pDX, IDC_MUSIC_VOLUME, m_nMusicVolume);
}

BOOL CSoundSettingsDlg::OnInitDialog() {
    // The base call runs DoDataExchange, which attaches the control members; they cannot be used
    // before it.
    CDialog::OnInitDialog();
    m_bEffectsOn = m_pManager->AreEffectsOn() ? 1 : 0;
    m_sliderEffects.SetRange(kSliderMin, kSliderMax, TRUE);
    m_sliderMusic.SetRange(kSliderMin, kSliderMax, TRUE);
    m_nEffectsVolume = m_pManager->GetEffectsVolume();
    m_nMusicVolume = m_pManager->GetMusicVolume();
    const BOOL stone = m_pManager->IsStoneLoaded();
    m_btnEffectsOn.EnableWindow(stone);
    m_sliderEffects.EnableWindow(stone);
    m_stEffectsLabel.EnableWindow(stone);
    FillMusicList();
    // Shows the values loaded above. The ranges must be set by now, or the sliders would not
    // accept the negative positions.
    UpdateData(FALSE);
    return TRUE;
}

void CSoundSettingsDlg::FillMusicList() {
    const CList<CString, CString&>& list = m_pManager->GetMusicList();
    const int count = list.GetCount();
    m_listMusic.ResetContent();
    int i = 0;
    for (POSITION pos = list.GetHeadPosition(); pos; ++i) {
        const CString& entry = list.GetNext(pos);
        // Two entries mean that no files were found; the hint to insert a CD then takes the place
        // of "Random".
        if (count == 2 && i == 1) {
            CString insertCd;
            insertCd.LoadString(IDS_INSERT_CD);
            m_listMusic.AddString(insertCd);
            break;
        }
        if (i == 0 || i == count - 1) {
            m_listMusic.AddString(entry);
            continue;
        }
        // The number is the entry's list index, so after a named first file an unnamed second one
        // is still shown as number 2.
        std::string name;
        CString shown;
        if (music::NamedDisplayName(static_cast<LPCSTR>(entry), name))
            shown = name.c_str();
        else
            shown.Format(IDS_MUSIC_NUMBERED, i);
        m_listMusic.AddString(shown);
    }
    const int track = m_pManager->GetTrack();
    // A stored track can lie past the rows, such as 4 when there are two; -1 then leaves no row
    // selected.
    m_listMusic.SetCurSel(track >= 0 && track < m_listMusic.GetCount() ? track : -1);
    const BOOL music = track >= 1 && count > 2;
    m_sliderMusic.EnableWindow(music);
    m_stMusicLabel.EnableWindow(music);
}

void CSoundSettingsDlg::OnEffectsOn() {
    UpdateData(TRUE);
    const BOOL on = m_bEffectsOn != 0;
    m_sliderEffects.EnableWindow(on);
    m_stEffectsLabel.EnableWindow(on);
    if (on)
        m_pManager->SetEffectsOn();
    else
        m_pManager->SetEffectsOff();
    UpdateData(FALSE);
}

void CSoundSettingsDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    // Both sliders report through this one handler, so the window handle tells them apart. The
    // position is read with UpdateData, since nPos holds it only for thumb movements.
    const HWND hFrom = pScrollBar ? pScrollBar->GetSafeHwnd() : nullptr;
    if (hFrom && hFrom == m_sliderEffects.GetSafeHwnd()) {
        UpdateData(TRUE);
        m_pManager->SetEffectsVolume(m_nEffectsVolume);
        // Lets the player hear the new level; it stays silent while the effects are off.
        m_pManager->PlayStone();
    } else if (hFrom && hFrom == m_sliderMusic.GetSafeHwnd()) {
        UpdateData(TRUE);
        m_pManager->SetMusicVolume(m_nMusicVolume);
    }
    CDialog::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CSoundSettingsDlg::OnSelChangeMusic() {
    const int count = m_pManager->GetMusicList().GetCount();
    const int selected = m_listMusic.GetCurSel();
    m_pManager->SetTrack(selected);
    if (selected >= 1 && count >= 3) {
        m_sliderMusic.EnableWindow(TRUE);
        m_stMusicLabel.EnableWindow(TRUE);
        return;
    }
    m_sliderMusic.EnableWindow(FALSE);
    m_stMusicLabel.EnableWindow(FALSE);
    // Row 0, or a list without files, makes the selection a request to search again. FillMusicList
    // then sets the volume controls anew from the new count, which may now include files.
    m_pManager->RebuildMusicList();
    FillMusicList();
    m_listMusic.SetCurSel(selected);
}
