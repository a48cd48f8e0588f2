#include "sound/VoxSoundTimer.h"

#include <mmsystem.h>

CVoxSoundTimer::~CVoxSoundTimer() { Kill(); }

BOOL CVoxSoundTimer::Start(UINT uDelay, UINT uResolution, void* pContext, Callback_t pfnCallback) {
    Kill();
    m_uDelay = uDelay;
    m_uResolution = uResolution;
    m_pContext = pContext;
    m_pfnCallback = pfnCallback;
    // Synchronous killing: once timeKillEvent returns (on another thread), no callback runs,
    // so the owner may then free what the callback uses.
    m_uTimerId = timeSetEvent(uDelay, uResolution, &CVoxSoundTimer::Callback,
                              reinterpret_cast<DWORD_PTR>(this),
                              TIME_PERIODIC | TIME_CALLBACK_FUNCTION | TIME_KILL_SYNCHRONOUS);
    return m_uTimerId != 0;
}

void CVoxSoundTimer::Kill() {
    if (m_uTimerId != 0) {
        timeKillEvent(m_uTimerId);
        m_uTimerId = 0;
    }
}

void CALLBACK CVoxSoundTimer::Callback(UINT, UINT, DWORD_PTR dwUser, DWORD_PTR, DWORD_PTR) {
    // The callback may delete this timer (the sweep stops it when nothing needs it), so take
    // what is needed first and touch the object no more afterwards.
    const auto* self = reinterpret_cast<const CVoxSoundTimer*>(dwUser);
    const Callback_t pfn = self->m_pfnCallback;
    void* const pContext = self->m_pContext;
    // No C++ exception may unwind into the system's timer thread.
    try {
        if (pfn) pfn(pContext);
    } catch (...) {
    }
}
