#include "sound/VoxSound.h"

#include <new>
#include <utility>

#include "sound/VolumeScale.h"

namespace {

constexpr DWORD kMutexWaitMs = 250;
constexpr UINT kSweepPeriodMs = 200;
constexpr UINT kSweepResolutionMs = 10;
constexpr UINT kFreeMessage = WM_USER;

// Holds the named sound mutex for a scope, when it could be had within the wait.
class NamedMutexLock {
public:
    explicit NamedMutexLock(HANDLE h) : m_h(h) {
        // An abandoned mutex (another copy ended while holding it) is owned all the same and
        // has to be released like any other.
        const DWORD r = h ? WaitForSingleObject(h, kMutexWaitMs) : WAIT_FAILED;
        m_owned = r == WAIT_OBJECT_0 || r == WAIT_ABANDONED;
    }
    ~NamedMutexLock() {
        if (m_owned) ReleaseMutex(m_h);
    }
    NamedMutexLock(const NamedMutexLock&) = delete;
    NamedMutexLock& operator=(const NamedMutexLock&) = delete;
    bool Owned() const { return m_owned; }

private:
    HANDLE m_h;
    bool m_owned;
};

using Guard = std::lock_guard<std::recursive_mutex>;

}  // namespace

CVoxSound::CVoxSound() { m_hMutex = CreateMutexA(nullptr, FALSE, "MutexToProtectSound"); }

CVoxSound::~CVoxSound() {
    EndAll();
    // Stop the timer without holding the lock: a sweep already running on the timer thread
    // may be waiting for it, and the synchronous kill waits for that sweep to finish.
    CVoxSoundTimer* pTimer = nullptr;
    {
        Guard guard(m_lock);
        pTimer = m_pTimer;
        m_pTimer = nullptr;
    }
    delete pTimer;
    Sweep();
    {
        Guard guard(m_lock);
        // The slots release their buffers before the DirectSound object that made them.
        m_pSlots.reset();
        if (m_pPrimary) m_pPrimary->Release();
        m_pPrimary = nullptr;
        if (m_pDirectSound) m_pDirectSound->Release();
        m_pDirectSound = nullptr;
    }
    if (m_hMutex) CloseHandle(m_hMutex);
}

BOOL CVoxSound::Init(HWND hWnd, int max_sounds) {
    Guard guard(m_lock);
    if (!hWnd) {
        m_pszError = "CVoxSound::Init() Can not accept NULL HWND";
        return FALSE;
    }
    if (m_bInitialized) {
        m_pszError = "CVoxSound::Init() has already been calles and it was sucessful!";
        return FALSE;
    }
    if (!m_pDirectSound &&
        (FAILED(DirectSoundCreate(nullptr, &m_pDirectSound, nullptr)) || !m_pDirectSound)) {
        m_pDirectSound = nullptr;
        m_pszError = "DirectSoundCreate FAILED";
        return FALSE;
    }
    if (FAILED(m_pDirectSound->SetCooperativeLevel(hWnd, DSSCL_EXCLUSIVE))) {
        m_pszError = "DirectSoundSetCoop FAILED";
        return FALSE;
    }
    if (!m_pPrimary) {
        if (FAILED(CVoxSoundBuffer::CreateBuffer(m_pDirectSound, DSBCAPS_PRIMARYBUFFER, 0, nullptr,
                                                 &m_pPrimary))) {
            m_pPrimary = nullptr;
            m_pszError = "Failed to create primary buffer";
        }
    }
    if (m_pPrimary) {
        WAVEFORMATEX format = {WAVE_FORMAT_PCM, 2, 44100, 176400, 4, 16, 0};
        if (FAILED(m_pPrimary->SetFormat(&format))) m_pszError = "Failed to set primary format";
    }
    const int count = max_sounds > 0 ? max_sounds : 0;
    m_pSlots.reset(new CVoxSoundBuffer[count]);
    m_pbInUse.reset(new BYTE[count]());
    m_pbAutoRelease.reset(new BYTE[count]());
    m_pbStream.reset(new BYTE[count]());
    m_phwndNotify.reset(new HWND[count]());
    m_puNotifyMsg.reset(new UINT[count]);
    for (int i = 0; i < count; ++i) m_puNotifyMsg[i] = kFreeMessage;
    m_nMaxSounds = count;
    m_bInitialized = 1;
    return TRUE;
}

int CVoxSound::LoadSound(const char* pszFile) { return Load(pszFile, 0); }
int CVoxSound::LoadSoundResource(UINT nResourceId) { return Load(nullptr, nResourceId); }
int CVoxSound::PlayOnce(const char* pszFile) { return PlayAndFree(pszFile, 0); }
int CVoxSound::PlayOnceResource(UINT nResourceId) { return PlayAndFree(nullptr, nResourceId); }

int CVoxSound::Load(const char* pszFile, UINT nResourceId) {
    Guard guard(m_lock);
    return LoadLocked(pszFile, nResourceId);
}

int CVoxSound::LowestFreeSlotLocked() const {
    for (int i = 0; i < m_nMaxSounds; ++i)
        if (!m_pbInUse[i]) return i;
    return -1;
}

int CVoxSound::LoadLocked(const char* pszFile, UINT nResourceId) {
    if (!m_bInitialized) {
        m_pszError = "Need a successful Init()";
        return -1;
    }
    const int id = LowestFreeSlotLocked();
    if (id < 0) {
        m_pszError = "Max sounds reached, increase max_sounds in call to Init()";
        return -1;
    }
    CVoxSoundBuffer& slot = m_pSlots[id];
    const BOOL ok = pszFile ? slot.LoadFile(pszFile, m_pDirectSound)
                            : slot.LoadResource(nResourceId, m_pDirectSound);
    if (!ok) {
        m_pszError = slot.GetErrorString();
        return -1;
    }
    m_pbInUse[id] = 1;
    return id;
}

int CVoxSound::PlayAndFree(const char* pszFile, UINT nResourceId) {
    int id = -1;
    {
        Guard guard(m_lock);
        id = LoadLocked(pszFile, nResourceId);
        if (id < 0) return -1;
        if (!m_pSlots[id].Play(FALSE)) {
            m_pszError = m_pSlots[id].GetErrorString();
            return -1;
        }
        if (StartTimerLocked()) {
            m_pbAutoRelease[id] = 1;
            return id;
        }
    }
    // No sweep will free it: wait for the sound here, letting the other thread in meanwhile.
    for (;;) {
        Sleep(50);
        Guard guard(m_lock);
        if (!m_pSlots[id].IsPlaying()) break;
    }
    return Unload(id) ? id : -1;
}

int CVoxSound::OpenStream(const char* pszFile, HWND hWnd, UINT uMessage) {
    int id = -1;
    {
        Guard guard(m_lock);
        if (!m_bInitialized) {
            m_pszError = "Need a successful Init()";
            return -1;
        }
        id = LowestFreeSlotLocked();
        if (id < 0) {
            m_pszError = "Max sounds reached, increase max_sounds in call to Init()";
            return -1;
        }
        CVoxSoundBuffer& slot = m_pSlots[id];
        if (!slot.OpenStream(pszFile, m_pDirectSound)) {
            m_pszError = slot.GetErrorString();
            return -1;
        }
        // Fully set up before the sweep can see it: the sweep takes this lock too.
        m_pbInUse[id] = 1;
        m_pbAutoRelease[id] = 1;
        m_pbStream[id] = 1;
        m_phwndNotify[id] = hWnd;
        m_puNotifyMsg[id] = uMessage;
        if (StartTimerLocked()) return id;
        // Without a timer no sweep will ever free it: free it here, and report it freed as
        // the sweep would. It never played, and no sweep can be at it (none runs).
        slot.Unload();
        FreeSlotLocked(id);
    }
    if (hWnd) PostMessageA(hWnd, uMessage, static_cast<WPARAM>(id), 0);
    return -1;
}

BOOL CVoxSound::CheckId(int id) {
    Guard guard(m_lock);
    return CheckIdLocked(id);
}

BOOL CVoxSound::CheckIdLocked(int id) {
    if (!m_bInitialized) {
        m_pszError = "Need a successful Init()";
        return FALSE;
    }
    if (id < 0 || id >= m_nMaxSounds || !m_pbInUse[id]) {
        m_pszError = "Invalid Sound ID";
        return FALSE;
    }
    return TRUE;
}

BOOL CVoxSound::IsLoaded(int id) {
    Guard guard(m_lock);
    return id >= 0 && id < m_nMaxSounds && m_pbInUse[id];
}

const char* CVoxSound::GetErrorString() {
    Guard guard(m_lock);
    return m_pszError;
}

BOOL CVoxSound::Play(int id, BOOL bLoop) {
    Guard guard(m_lock);
    if (!CheckIdLocked(id)) return FALSE;
    if (m_pbStream[id]) bLoop = TRUE;  // the ring only plays as a loop
    if (!m_pSlots[id].Play(bLoop)) {
        m_pszError = m_pSlots[id].GetErrorString();
        return FALSE;
    }
    return TRUE;
}

BOOL CVoxSound::Stop(int id) {
    Guard guard(m_lock);
    if (!CheckIdLocked(id)) return FALSE;
    if (!m_pSlots[id].Stop()) {
        m_pszError = m_pSlots[id].GetErrorString();
        return FALSE;
    }
    return TRUE;
}

BOOL CVoxSound::Replay(int id) {
    Guard guard(m_lock);
    if (!CheckIdLocked(id)) return FALSE;
    if (!m_pSlots[id].Replay()) {
        m_pszError = m_pSlots[id].GetErrorString();
        return FALSE;
    }
    return TRUE;
}

BOOL CVoxSound::EndSound(int id) {
    {
        NamedMutexLock named(m_hMutex);
        Guard guard(m_lock);
        if (!named.Owned()) {
            // Nothing was ended; saying otherwise would leave the sound playing unseen.
            m_pszError = "Timed out waiting for the sound mutex";
            return FALSE;
        }
        if (!CheckIdLocked(id)) return FALSE;
        if (!m_pSlots[id].End()) {
            m_pszError = m_pSlots[id].GetErrorString();
            return FALSE;
        }
    }
    Sweep();
    return TRUE;
}

BOOL CVoxSound::EndAll() {
    BOOL all = TRUE;
    for (int id = 0;; ++id) {
        {
            Guard guard(m_lock);
            if (id >= m_nMaxSounds) break;
            if (!m_pbInUse[id]) continue;
        }
        if (!EndSound(id)) all = FALSE;
    }
    return all;
}

BOOL CVoxSound::Unload(int id) {
    Guard guard(m_lock);
    if (!CheckIdLocked(id)) return FALSE;
    FreeSlotLocked(id);
    if (!m_pSlots[id].Unload()) {
        m_pszError = m_pSlots[id].GetErrorString();
        return FALSE;
    }
    return TRUE;
}

void CVoxSound::FreeSlotLocked(int id) {
    m_pbInUse[id] = 0;
    m_pbAutoRelease[id] = 0;
    m_pbStream[id] = 0;
    m_phwndNotify[id] = nullptr;
    m_puNotifyMsg[id] = kFreeMessage;
}

BOOL CVoxSound::SetVolume(int id, int nValue, int nMin, int nMax) {
    Guard guard(m_lock);
    if (!CheckIdLocked(id)) return FALSE;
    long ds = 0;
    if (!vox::ToDirectSound(vox::kVolumeScale, nValue, nMin, nMax, ds)) return FALSE;
    if (!m_pSlots[id].SetVolume(ds)) {
        m_pszError = m_pSlots[id].GetErrorString();
        return FALSE;
    }
    return TRUE;
}

int CVoxSound::GetVolume(int id, int nMin, int nMax) {
    Guard guard(m_lock);
    if (!CheckIdLocked(id) || nMax == nMin) return 0;
    return vox::FromDirectSound(vox::kVolumeScale, m_pSlots[id].GetVolume(), nMin, nMax);
}

BOOL CVoxSound::SetPan(int id, int nValue, int nMin, int nMax) {
    Guard guard(m_lock);
    if (!CheckIdLocked(id)) return FALSE;
    long ds = 0;
    if (!vox::ToDirectSound(vox::kPanScale, nValue, nMin, nMax, ds)) return FALSE;
    if (!m_pSlots[id].SetPan(ds)) {
        m_pszError = m_pSlots[id].GetErrorString();
        return FALSE;
    }
    return TRUE;
}

int CVoxSound::GetPan(int id, int nMin, int nMax) {
    Guard guard(m_lock);
    if (!CheckIdLocked(id) || nMax == nMin) return 0;
    return vox::FromDirectSound(vox::kPanScale, m_pSlots[id].GetPan(), nMin, nMax);
}

void CVoxSound::Sweep() {
    std::unique_ptr<CVoxSoundTimer> pIdleTimer;
    {
        NamedMutexLock named(m_hMutex);
        if (!named.Owned()) return;  // the next tick tries again
        Guard guard(m_lock);
        pIdleTimer.reset(SweepLocked());
    }
    // Stopped with both locks released: a synchronous kill on the UI thread waits for a
    // sweep in progress on the timer thread, which may be waiting for them. On the timer
    // thread this kills the very timer whose callback runs, which then touches it no more.
}

CVoxSoundTimer* CVoxSound::SweepLocked() {
    bool idle = true;
    for (int id = 0; id < m_nMaxSounds; ++id) {
        CVoxSoundBuffer& slot = m_pSlots[id];
        if (m_pbAutoRelease[id]) {
            const bool finished = m_pbStream[id] ? slot.IsEnded() : !slot.IsPlaying();
            if (finished) {
                const HWND hWnd = m_phwndNotify[id];
                const UINT uMsg = m_puNotifyMsg[id];
                slot.Unload();
                FreeSlotLocked(id);
                if (hWnd) PostMessageA(hWnd, uMsg, static_cast<WPARAM>(id), 0);
            } else {
                idle = false;
            }
        }
        if (m_pbStream[id]) {
            slot.UpdateStream();
            idle = false;
        }
    }
    CVoxSoundTimer* pIdleTimer = nullptr;
    if (idle) std::swap(pIdleTimer, m_pTimer);
    return pIdleTimer;
}

BOOL CVoxSound::StartTimer() {
    Guard guard(m_lock);
    return StartTimerLocked();
}

BOOL CVoxSound::StartTimerLocked() {
    if (m_pTimer) return TRUE;
    auto* pTimer = new (std::nothrow) CVoxSoundTimer;
    if (!pTimer) return FALSE;
    if (!pTimer->Start(kSweepPeriodMs, kSweepResolutionMs, this, &CVoxSound::TimerProc)) {
        // Not kept: a later StartTimer tries again rather than trusting a timer that never ran.
        delete pTimer;
        return FALSE;
    }
    m_pTimer = pTimer;
    return TRUE;
}

int CVoxSound::TimerProc(void* pContext) {
    static_cast<CVoxSound*>(pContext)->Sweep();
    return 1;
}
