// Plays one MIDI file at a time through MCI on the alias MIDI_PLAYER and sets the volume of
// the MIDI output devices. Nothing in the program makes one: the music is streamed wave files.
#pragma once

#include "platform/framework/Framework.h"

class CMidiPlayer {
public:
    CMidiPlayer() = default;
    virtual ~CMidiPlayer() = default;

    BOOL OpenById(UINT nFileId);
    BOOL Open(LPCSTR pszFile);
    BOOL Play();
    BOOL Stop();
    BOOL Pause();
    BOOL Resume();
    BOOL ChangeTrackById(UINT nFileId);
    BOOL ChangeTrack(LPCSTR pszFile);
    BOOL SetVolume(UINT nLevel);
    UINT GetVolume();
    int GetStatus();

    // The 32-bit device volume for a level 0..40 (both channels alike), and back.
    static DWORD DeviceVolumeForLevel(UINT nLevel);
    static UINT LevelForDeviceVolume(DWORD dwVolume);

    UINT m_nFileId = 0;
    CString m_strPath;
    int m_nError = 0;

private:
    CString FullPath(LPCSTR pszFile) const;
    BOOL OpenPath(LPCSTR pszFile);
    BOOL Command(LPCSTR pszCommand, CString* pAnswer = nullptr) const;
};
