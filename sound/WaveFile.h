// Reads RIFF WAVE sound either from a memory image of the whole file (read from disk or a
// "WAVE" resource) for static sounds, or from an open mmio stream positioned at the first
// sample, from which streamed music is read piece by piece. A file that is not a wave of
// plain PCM with all its samples present is refused (see RiffWave.h).
#pragma once

#include <windows.h>
#include <mmsystem.h>

#include "sound/RiffWave.h"

// One mmio handle, closed with the holder.
class CMmioFile {
public:
    CMmioFile() = default;
    ~CMmioFile() { Close(); }
    CMmioFile(const CMmioFile&) = delete;
    CMmioFile& operator=(const CMmioFile&) = delete;

    BOOL Open(const char* pszName, DWORD dwFlags);
    // TRUE when mmioClose succeeded (or nothing was open).
    BOOL Close();

    HMMIO m_hmmio = nullptr;
};

class CWaveFile {
public:
    CWaveFile() = default;
    explicit CWaveFile(LPCSTR pszName) { LoadFile(pszName); }
    CWaveFile(UINT nId, HMODULE hModule) { LoadResource(nId, hModule); }
    virtual ~CWaveFile();
    CWaveFile(const CWaveFile&) = delete;
    CWaveFile& operator=(const CWaveFile&) = delete;

    BOOL LoadFile(const char* pszName);
    BOOL LoadResource(UINT nId, HMODULE hModule);
    BOOL FreeData();

    // FALSE (the output untouched) when there is no valid wave.
    BOOL GetFormat(WAVEFORMATEX* pFormat);
    // 0 when there is no valid wave.
    DWORD GetDataSize();
    // Image: copies up to limit bytes of samples (all of them into a new global block the
    // caller owns when *ppDest is NULL) and returns the count. Stream: reads on from the
    // stream's position and returns the bytes read, 0 at the end, -1 on an error.
    int ReadData(BYTE** ppDest, DWORD dwLimit);

    BOOL OpenStream(const char* pszName);
    BOOL CloseStream();
    BOOL IsStreaming() const { return m_bStreamOpen; }

    BOOL PlaySound(BOOL bAsync, BOOL bLoop);

private:
    // The image's layout, or FALSE when the image is missing or not a valid wave.
    BOOL ParseImage(riff::WaveLayout& layout) const;

    BYTE* m_pImage = nullptr;
    DWORD m_dwImageSize = 0;
    BOOL m_bFromResource = FALSE;
    HGLOBAL m_hImage = nullptr;  // the global block behind an allocated image
    BYTE m_bStreamOpen = 0;
    CMmioFile* m_pMmio = nullptr;
    WAVEFORMATEX m_wfx = {};
    DWORD m_dwDataSize = 0;
};
