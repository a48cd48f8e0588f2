// A small sound library over DirectSound: a fixed table of sound slots addressed by their
// index, each holding a static sound or a wave file streamed through a ring buffer, and a
// 200 ms sweep on the multimedia timer's thread that refills the streams and frees the slots
// whose sounds have finished. Errors are never shown: operations return FALSE or -1 and keep
// the last error text.
#pragma once

#include <windows.h>
#include <mmsystem.h>
#include <dsound.h>

#include <memory>
#include <mutex>

#include "sound/VoxSoundBuffer.h"
#include "sound/VoxSoundTimer.h"

class CVoxSound {
public:
    CVoxSound();
    virtual ~CVoxSound();
    CVoxSound(const CVoxSound&) = delete;
    CVoxSound& operator=(const CVoxSound&) = delete;

    BOOL Init(HWND hWnd, int max_sounds);

    int LoadSound(const char* pszFile);
    int LoadSoundResource(UINT nResourceId);
    int Load(const char* pszFile, UINT nResourceId);
    int PlayOnce(const char* pszFile);
    int PlayOnceResource(UINT nResourceId);
    int PlayAndFree(const char* pszFile, UINT nResourceId);
    int OpenStream(const char* pszFile, HWND hWnd, UINT uMessage);

    BOOL Play(int id, BOOL bLoop);
    BOOL Stop(int id);
    BOOL Replay(int id);
    // FALSE also when the sound mutex could not be had in time: the sound then goes on.
    BOOL EndSound(int id);
    BOOL EndAll();
    BOOL Unload(int id);

    BOOL SetVolume(int id, int nValue, int nMin, int nMax);
    int GetVolume(int id, int nMin, int nMax);
    BOOL SetPan(int id, int nValue, int nMin, int nMax);
    int GetPan(int id, int nMin, int nMax);

    BOOL IsLoaded(int id);
    const char* GetErrorString();
    BOOL CheckId(int id);

    // One pass of the sweep; the timer runs it every 200 ms while a slot needs it.
    void Sweep();
    BOOL StartTimer();
    static int TimerProc(void* pContext);

private:
    int LoadLocked(const char* pszFile, UINT nResourceId);
    BOOL CheckIdLocked(int id);
    BOOL StartTimerLocked();
    void FreeSlotLocked(int id);
    int LowestFreeSlotLocked() const;
    // The timer when nothing needs it any more, detached for the caller to stop.
    CVoxSoundTimer* SweepLocked();

    int m_nMaxSounds = 0;
    const char* m_pszError = nullptr;
    BYTE m_bInitialized = 0;
    IDirectSound* m_pDirectSound = nullptr;
    std::unique_ptr<CVoxSoundBuffer[]> m_pSlots;
    std::unique_ptr<BYTE[]> m_pbInUse;
    std::unique_ptr<BYTE[]> m_pbAutoRelease;
    std::unique_ptr<BYTE[]> m_pbStream;
    std::unique_ptr<HWND[]> m_phwndNotify;
    std::unique_ptr<UINT[]> m_puNotifyMsg;
    CVoxSoundTimer* m_pTimer = nullptr;
    IDirectSoundBuffer* m_pPrimary = nullptr;
    HANDLE m_hMutex = nullptr;

    // The named mutex keeps the sweep and EndSound apart across every copy of the program;
    // this lock keeps the slot tables, the buffers and the timer pointer whole between the
    // UI thread and the timer thread of this copy. Order: the named mutex first, then this.
    std::recursive_mutex m_lock;
};
