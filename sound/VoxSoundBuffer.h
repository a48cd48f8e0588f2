// One slot of the DirectSound wrapper: a secondary buffer holding a static sound, or a wave
// file streamed through a ring of about three seconds that the sweep refills.
#pragma once

#include <windows.h>
#include <mmsystem.h>
#include <dsound.h>

#include "sound/StreamRing.h"
#include "sound/WaveFile.h"

class CVoxSoundBuffer {
public:
    CVoxSoundBuffer() = default;
    virtual ~CVoxSoundBuffer();
    CVoxSoundBuffer(const CVoxSoundBuffer&) = delete;
    CVoxSoundBuffer& operator=(const CVoxSoundBuffer&) = delete;

    BOOL LoadFile(const char* pszFile, IDirectSound* pDirectSound);
    BOOL LoadResource(UINT nId, IDirectSound* pDirectSound);
    BOOL CreateStatic(CWaveFile& wave, IDirectSound* pDirectSound);
    BOOL OpenStream(const char* pszFile, IDirectSound* pDirectSound);
    BOOL FillStream(BOOL bFirst);
    BOOL UpdateStream();
    BOOL CloseStream();

    BOOL Play(BOOL bLoop);
    BOOL Stop();
    BOOL Replay();
    BOOL End();
    BOOL SetVolume(LONG lVolume);
    LONG GetVolume();
    BOOL SetPan(LONG lPan);
    LONG GetPan();
    BOOL RestoreIfLost();
    BOOL Reload();
    BOOL Unload();

    BOOL IsPlaying();

    // Makes a buffer from the 20-byte buffer description of DirectSound before version 7.
    static HRESULT CreateBuffer(IDirectSound* pDirectSound, DWORD dwFlags, DWORD dwBytes,
                                WAVEFORMATEX* pFormat, IDirectSoundBuffer** ppBuffer);
    BOOL IsEnded() const { return m_bEnded; }
    BOOL IsLoaded() const { return m_bLoaded; }
    const char* GetErrorString() const { return m_pszError; }
    const StreamRing& GetRing() const { return m_ring; }

private:
    BOOL Fail(const char* pszError);
    void ReleaseBuffer();

    const char* m_pszError = nullptr;
    char m_szFileName[MAX_PATH] = {};
    UINT m_nResourceId = 0;
    IDirectSoundBuffer* m_pBuffer = nullptr;
    BYTE m_bLoaded = 0;
    CWaveFile* m_pWaveFile = nullptr;
    StreamRing m_ring;  // next write, ring size, data size and read, silence written
    LONG m_lVolume = 0;
    BYTE m_bEnded = 0;
    BYTE m_bLoop = 0;
};
