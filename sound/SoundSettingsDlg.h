// The Sound Settings dialog: the music track and volume, the stone sound switch and volume.
// Every change goes to the sound manager at once; the manager undoes them on Cancel.
#pragma once

#include "platform/framework/Framework.h"
#include "sound/SoundDialogIds.h"

class CSoundManager;

class CSoundSettingsDlg : public CDialog {
public:
    explicit CSoundSettingsDlg(CWnd* pParent = nullptr);
    ~CSoundSettingsDlg() override;

    void FillMusicList();

    CSoundManager* m_pManager = nullptr;
    CStatic m_stMusicLabel;
    CSliderCtrl m_sliderMusic;
    CListBox m_listMusic;
    CStatic m_stEffectsLabel;
    CSliderCtrl m_sliderEffects;
    CButton m_btnEffectsOn;
    int m_bEffectsOn = 0;
    int m_nEffectsVolume = 0;
    int m_nMusicVolume = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnEffectsOn();
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnSelChangeMusic();
    DECLARE_MESSAGE_MAP()
};
