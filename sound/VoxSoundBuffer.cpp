/*
 * Keeps one sound in a DirectSound secondary buffer, either copied in whole or streamed through a
 * looping ring. A static load reads the wave, creates the buffer and fills it once; a stream keeps
 * its wave file open and refills the ring from it at each update. Playback, volume and pan calls
 * first check for lost buffer memory and restore it. Nothing here locks, so the owner has to
 * serialize calls, as CVoxSound does with its own lock.
 */
#include "sound/VoxSoundBuffer.h"

#include <cstring>
#include <new>

#include "sound/VolumeScale.h"

namespace {

// SetVolume and SetPan work only on a buffer created with the matching control flags, so both flag
// sets carry them.
constexpr DWORD kStaticFlags =
    DSBCAPS_STATIC | DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME;
constexpr DWORD kStreamFlags = DSBCAPS_STICKYFOCUS | DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN;
constexpr int kFadeSteps = 40;
// 40 steps of 250 make 10000, the whole volume range, so a fade from full volume reaches silence
// on its last step.
constexpr LONG kFadeStep = 250;

// The secondary buffer as the ring refill sees it.
class DsRing final : public RingBufferAccess {
public:
    // The pointer is borrowed without AddRef; the adapter lives only for one FillStream call,
    // while the slot holds the buffer.
    explicit DsRing(IDirectSoundBuffer* p) : m_p(p) {}
    bool GetPlayPosition(std::uint32_t& play) override {
        DWORD pos = 0, write = 0;
        if (FAILED(m_p->GetCurrentPosition(&pos, &write))) return false;
        play = pos;
        return true;
    }
    // A range that runs past the end of the ring comes back as two parts, the second starting at
    // offset 0. Unlock needs the same pointers back.
    bool Lock(std::uint32_t offset, std::uint32_t n, Parts& parts) override {
        void *p1 = nullptr, *p2 = nullptr;
        DWORD n1 = 0, n2 = 0;
        if (FAILED(m_p->Lock(offset, n, &p1, &n1, &p2, &n2, 0))) return false;
        parts = {static_cast<std::uint8_t*>(p1), n1, static_cast<std::uint8_t*>(p2), n2};
        return true;
    }
    bool Unlock(const Parts& parts) override {
        return SUCCEEDED(m_p->Unlock(parts.p1, parts.n1, parts.p2, parts.n2));
    }

private:
    IDirectSoundBuffer* m_p;
};

class WaveReader final : public SampleReader {
public:
    explicit WaveReader(CWaveFile& w) : m_w(w) {}
    int Read(std::uint8_t* pDest, std::uint32_t limit) override {
        BYTE* p = pDest;
        return m_w.ReadData(&p, limit);
    }

private:
    CWaveFile& m_w;
};

// Copies a whole static wave into a buffer from offset 0.
const char* FillStatic(IDirectSoundBuffer* pBuffer, CWaveFile& wave, DWORD size) {
    // Returns nullptr on success, otherwise a literal that can be kept as the error text. A lock
    // from offset 0 for no more than the buffer's size can't wrap, so no second part is requested.
    void* p = nullptr;
    DWORD n = 0;
    if (FAILED(pBuffer->Lock(0, size, &p, &n, nullptr, nullptr, 0)) || !p)
        return "Unable to lock sound buffer";
    BYTE* dest = static_cast<BYTE*>(p);
    const int got = wave.ReadData(&dest, n < size ? n : size);
    if (FAILED(pBuffer->Unlock(p, got > 0 ? static_cast<DWORD>(got) : 0, nullptr, 0)))
        return "Unable to unlock sound buffer";
    return nullptr;
}

}  // namespace

HRESULT CVoxSoundBuffer::CreateBuffer(IDirectSound* pDirectSound, DWORD dwFlags, DWORD dwBytes,
                                      WAVEFORMATEX* pFormat, IDirectSoundBuffer** ppBuffer) {
    DSBUFFERDESC1 desc = {sizeof(DSBUFFERDESC1), dwFlags, dwBytes, 0, pFormat};
    *ppBuffer = nullptr;
    // The cast works because DirectSound tells the two description layouts apart by the size in
    // the first field.
    const HRESULT hr = pDirectSound->CreateSoundBuffer(reinterpret_cast<LPCDSBUFFERDESC>(&desc),
                                                       ppBuffer, nullptr);
    // Success without a buffer becomes a failure, so callers need to test only the result.
    if (SUCCEEDED(hr) && !*ppBuffer) return E_FAIL;
    return hr;
}

CVoxSoundBuffer::~CVoxSoundBuffer() {
    CloseStream();
    ReleaseBuffer();
}

// Stores the pointer, not a copy, so the text must outlive the slot; callers pass literals. The
// FALSE it returns becomes 0 in the LONG getters.
BOOL CVoxSoundBuffer::Fail(const char* pszError) {
    m_pszError = pszError;
    return FALSE;
}

void CVoxSoundBuffer::ReleaseBuffer() {
    if (m_pBuffer) m_pBuffer->Release();
    m_pBuffer = nullptr;
}

BOOL CVoxSoundBuffer::LoadFile(const char* pszFile, IDirectSound* pDirectSound) {
    CWaveFile wave;
    wave.LoadFile(pszFile);
    m_szFileName[0] = 0;
    if (pszFile && std::strlen(pszFile) < sizeof m_szFileName) std::strcpy(m_szFileName, pszFile);
    return CreateStatic(wave, pDirectSound);
}

BOOL CVoxSoundBuffer::LoadResource(UINT nId, IDirectSound* pDirectSound) {
    CWaveFile wave;
    wave.LoadResource(nId, nullptr);
    // Reload prefers a file name over the resource id, so a name left from an earlier load has to
    // be cleared.
    m_szFileName[0] = 0;
    m_nResourceId = nId;
    return CreateStatic(wave, pDirectSound);
}

BOOL CVoxSoundBuffer::CreateStatic(CWaveFile& wave, IDirectSound* pDirectSound) {
    WAVEFORMATEX format = {};
    const DWORD size = wave.GetDataSize();
    if (size == 0 || !wave.GetFormat(&format) || !pDirectSound)
        return Fail("CreateSoundBuffer FAILED");
    IDirectSoundBuffer* pBuffer = nullptr;
    if (FAILED(CreateBuffer(pDirectSound, kStaticFlags, size, &format, &pBuffer)))
        return Fail("CreateSoundBuffer FAILED");
    if (const char* error = FillStatic(pBuffer, wave, size)) {
        pBuffer->Release();
        return Fail(error);
    }
    // The old buffer goes only once the new one is filled, so a failure above leaves the slot its
    // previous buffer.
    ReleaseBuffer();
    m_pBuffer = pBuffer;
    m_bEnded = 0;
    m_bLoaded = 1;
    return TRUE;
}

BOOL CVoxSoundBuffer::OpenStream(const char* pszFile, IDirectSound* pDirectSound) {
    CWaveFile* pWave = new (std::nothrow) CWaveFile;
    if (!pWave) return Fail("Failed to allocate memory");
    if (!pWave->OpenStream(pszFile)) {
        delete pWave;
        return Fail("Could not open file");
    }
    WAVEFORMATEX format = {};
    pWave->GetFormat(&format);
    const DWORD dataSize = pWave->GetDataSize();
    const DWORD ringSize = StreamRing::RingSizeFor(format.nAvgBytesPerSec, dataSize);
    IDirectSoundBuffer* pBuffer = nullptr;
    if (!pDirectSound ||
        FAILED(CreateBuffer(pDirectSound, kStreamFlags, ringSize, &format, &pBuffer))) {
        delete pWave;
        return Fail("CreateSoundBuffer FAILED");
    }
    // Until here the new wave and buffer are held by locals and each early exit deletes the wave;
    // from here the slot owns both and CloseStream and ReleaseBuffer free them.
    CloseStream();
    ReleaseBuffer();
    m_pWaveFile = pWave;
    m_pBuffer = pBuffer;
    m_ring.Reset(ringSize, dataSize, StreamRing::SilenceFor(format.wBitsPerSample));
    m_pBuffer->SetCurrentPosition(0);
    // The ring is filled before the slot is marked loaded, so Play can't start on an unfilled
    // ring. FillStream therefore checks the pointers rather than m_bLoaded.
    if (!FillStream(TRUE)) {
        CloseStream();
        ReleaseBuffer();
        return FALSE;
    }
    m_bLoaded = 1;
    m_bEnded = 0;
    return TRUE;
}

BOOL CVoxSoundBuffer::FillStream(BOOL bFirst) {
    if (!m_pBuffer || !m_pWaveFile) return Fail("No sound loaded");
    if (!RestoreIfLost()) return FALSE;
    DsRing ring(m_pBuffer);
    WaveReader reader(*m_pWaveFile);
    switch (m_ring.Fill(bFirst != FALSE, ring, reader)) {
        case StreamRing::FillResult::LockFailed:
            return Fail("Unable to lock sound buffer");
        case StreamRing::FillResult::UnlockFailed:
            return Fail("Unable to unlock sound buffer");
        case StreamRing::FillResult::Ok:
            break;
    }
    // This flag, not the playing status, tells the sweep that a stream is done, since a looping
    // ring never stops by itself.
    if (m_ring.IsEnded()) m_bEnded = 1;
    return TRUE;
}

// Reapplies the last requested volume, then refills only while playing: the play position of a
// stopped ring stands still. Being stopped counts as success.
BOOL CVoxSoundBuffer::UpdateStream() {
    SetVolume(m_lVolume);
    return IsPlaying() ? FillStream(FALSE) : TRUE;
}

BOOL CVoxSoundBuffer::CloseStream() {
    if (!m_pWaveFile) return FALSE;
    m_pWaveFile->CloseStream();
    delete m_pWaveFile;
    m_pWaveFile = nullptr;
    return TRUE;
}

// Starts from the buffer's current position without rewinding, so Replay after Stop resumes where
// the sound halted. The loop choice is remembered for Replay and End.
BOOL CVoxSoundBuffer::Play(BOOL bLoop) {
    m_bEnded = 0;
    m_bLoop = bLoop ? 1 : 0;
    if (!m_bLoaded) return Fail("No sound loaded");
    if (!RestoreIfLost()) return FALSE;
    if (FAILED(m_pBuffer->Play(0, 0, m_bLoop ? DSBPLAY_LOOPING : 0)))
        return Fail("Play of sound buffer FAILED");
    return TRUE;
}

BOOL CVoxSoundBuffer::Stop() {
    if (!m_bLoaded) return Fail("No sound loaded");
    if (!RestoreIfLost()) return FALSE;
    if (FAILED(m_pBuffer->Stop())) return Fail("Stop of sound buffer FAILED");
    return TRUE;
}

BOOL CVoxSoundBuffer::Replay() { return Play(m_bLoop); }

// Sets m_bEnded on every path, failures included, so the sweep can free an auto-release stream
// even when the stop fails.
BOOL CVoxSoundBuffer::End() {
    if (!m_bLoaded) {
        m_bEnded = 1;
        return Fail("No sound loaded");
    }
    // Looping sounds, which include streams played through CVoxSound, fade before stopping. From
    // -4000 the floor is reached after 24 steps and the other 16 stay there. The sleeps add up to
    // at least about 40 ms, during which EndSound holds its locks and the sweep waits.
    if (m_bLoop) {
        LONG v = GetVolume();
        for (int i = 0; i < kFadeSteps; ++i) {
            v = v - kFadeStep < -10000 ? -10000 : v - kFadeStep;
            SetVolume(v);
            Sleep(1);
        }
    }
    if (!Stop()) {
        m_bEnded = 1;
        return FALSE;
    }
    if (!m_bLoop && FAILED(m_pBuffer->SetCurrentPosition(0))) {
        m_bEnded = 1;
        return Fail("Could not reset current position");
    }
    m_bEnded = 1;
    return TRUE;
}

BOOL CVoxSoundBuffer::SetVolume(LONG lVolume) {
    if (!m_bLoaded) return Fail("No sound loaded");
    // Kept unclamped and before the restore, so UpdateStream can apply it later even if this call
    // fails. A request of 5000 is stored as 5000 but reaches the buffer as 0.
    m_lVolume = lVolume;
    if (!RestoreIfLost()) return FALSE;
    const LONG v = vox::ClampVolume(lVolume);
    m_pBuffer->SetVolume(-10000);
    if (FAILED(m_pBuffer->SetVolume(v))) return Fail("Error setting volume");
    return TRUE;
}

// Asks the buffer rather than m_lVolume, so the result is the clamped level actually set.
LONG CVoxSoundBuffer::GetVolume() {
    if (!m_bLoaded) return Fail("No sound loaded");
    if (!RestoreIfLost()) return 0;
    LONG v = 0;
    if (FAILED(m_pBuffer->GetVolume(&v))) return Fail("Error getting volume");
    return v;
}

// Out-of-range values are clamped, not refused: 12000 becomes 10000, fully right. Unlike the
// volume, the pan isn't remembered in the slot.
BOOL CVoxSoundBuffer::SetPan(LONG lPan) {
    if (!m_bLoaded) return Fail("No sound loaded");
    if (!RestoreIfLost()) return FALSE;
    if (FAILED(m_pBuffer->SetPan(vox::ClampPan(lPan)))) return Fail("Error setting pan");
    return TRUE;
}

LONG CVoxSoundBuffer::GetPan() {
    if (!m_bLoaded) return Fail("No sound loaded");
    if (!RestoreIfLost()) return 0;
    LONG p = 0;
    if (FAILED(m_pBuffer->GetPan(&p))) return Fail("Error getting pan");
    return p;
}

BOOL CVoxSoundBuffer::RestoreIfLost() {
    if (!m_pBuffer) return Fail("No sound loaded");
    DWORD status = 0;
    // A failed status query counts as not lost; the caller's own DirectSound call then reports any
    // real trouble.
    if (FAILED(m_pBuffer->GetStatus(&status)) || !(status & DSBSTATUS_BUFFERLOST)) return TRUE;
    // Restore brings back the memory but not the samples, hence the Reload of static sounds below.
    // One retry follows after 50 ms.
    if (FAILED(m_pBuffer->Restore())) {
        Sleep(50);
        if (FAILED(m_pBuffer->Restore())) return Fail("Buffer was lost and the restore FAILED");
    }
    // A stream's ring is rewritten by its next refills within one turn.
    if (!m_pWaveFile && !Reload()) return Fail("Buffer was lost and the restore FAILED");
    return TRUE;
}

// Reads the source again into the existing buffer, which keeps its size and settings. It calls
// FillStatic directly, not CreateStatic, so m_pBuffer stays the same object.
BOOL CVoxSoundBuffer::Reload() {
    CWaveFile wave;
    if (m_szFileName[0])
        wave.LoadFile(m_szFileName);
    else
        wave.LoadResource(m_nResourceId, nullptr);
    const DWORD size = wave.GetDataSize();
    if (size == 0) return Fail("Unable to lock sound buffer");
    if (const char* error = FillStatic(m_pBuffer, wave, size)) return Fail(error);
    return TRUE;
}

BOOL CVoxSoundBuffer::Unload() {
    if (!m_bLoaded) return Fail("No sound loaded");
    CloseStream();
    ReleaseBuffer();
    // With this cleared, playback, volume and pan calls fail early instead of reaching the
    // released buffer, and a second Unload returns FALSE.
    m_bLoaded = 0;
    return TRUE;
}

// No buffer or a failed query reads as not playing, which lets the sweep free an auto-release
// static slot.
BOOL CVoxSoundBuffer::IsPlaying() {
    DWORD status = 0;
    return m_pBuffer && SUCCEEDED(m_pBuffer->GetStatus(&status)) && (status & DSBSTATUS_PLAYING);
}
