// The game's one owner of sound: the sound settings in the registry, the stone sound, the
// background-music list and the track that plays and starts again whenever it ends.
#pragma once

#include "platform/framework/Framework.h"
#include "sound/VoxSound.h"

// Posted to the main window when a music stream's slot has been freed (the track played out
// or was ended); wParam is the freed sound id, lParam 0.
#define WM_MUSIC_ENDED (WM_USER + 99)

class CSoundManager {
public:
    CSoundManager();
    virtual ~CSoundManager();
    CSoundManager(const CSoundManager&) = delete;
    CSoundManager& operator=(const CSoundManager&) = delete;

    // Starts sound for the main window; FALSE (and silence) when no sound device can be used.
    BOOL Init(HWND hWnd);

    void PlayStone();
    BOOL IsStoneLoaded() const;
    BOOL AreEffectsOn() const;
    void SetEffectsOn();
    void SetEffectsOff();
    int GetEffectsVolume();
    void SetEffectsVolume(int nVolume);

    int GetMusicVolume() const;
    void SetMusicVolume(int nVolume);
    int GetTrack() const;
    void SetTrack(int nIndex);
    void PlayTrack();
    void OnMusicEnded();
    void PauseMusic();
    void ResumeMusic();

    void RebuildMusicList();
    void FindMusicFiles();
    BOOL IsMusicListed(CString path);
    // Entry 0 "No Music (Refresh List)", the files found, and last "Random".
    const CList<CString, CString&>& GetMusicList() const { return m_musicFiles; }

    void DoSettingsDialog();

    void LoadSettings();
    void SaveSettings();

private:
    CList<CString, CString&> m_musicFiles;
    CVoxSound m_sound;
    int m_nStoneId = -1;
    BYTE m_bEffectsOn = 0;
    int m_nEffectsVolume = 0;
    int m_nTrack = 4;
    int m_nMusicId = -1;
    HWND m_hWnd = nullptr;  // set only once a sound device has started
    int m_nMusicVolume = 0;
};
