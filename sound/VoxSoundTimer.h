// One periodic multimedia timer that calls a plain function with a context pointer.
#pragma once

#include <windows.h>

class CVoxSoundTimer {
public:
    using Callback_t = int (*)(void* pContext);

    CVoxSoundTimer() = default;
    ~CVoxSoundTimer();
    CVoxSoundTimer(const CVoxSoundTimer&) = delete;
    CVoxSoundTimer& operator=(const CVoxSoundTimer&) = delete;

    // TRUE when the multimedia timer runs. Once Kill has returned on a thread other than the
    // timer's, no callback is running or will run.
    BOOL Start(UINT uDelay, UINT uResolution, void* pContext, Callback_t pfnCallback);
    void Kill();

private:
    static void CALLBACK Callback(UINT uTimerId, UINT uMsg, DWORD_PTR dwUser, DWORD_PTR dw1,
                                  DWORD_PTR dw2);

    Callback_t m_pfnCallback = nullptr;
    void* m_pContext = nullptr;
    UINT m_uDelay = 0;
    UINT m_uResolution = 0;
    UINT m_uTimerId = 0;
};
