// Which DirectX the machine has, found from the system's version and, where that does not
// settle it, by loading DirectDraw and DirectInput and trying their objects. The document
// offers network play only from DirectX 5 on (a version code of 0x500 or more).
#pragma once

#include <windows.h>

// The system calls the probe makes; tests put their own in place.
struct DirectXProbeCalls {
    BOOL(WINAPI* getVersionEx)(LPOSVERSIONINFOA info);
    HMODULE(WINAPI* loadLibrary)(LPCSTR name);
    FARPROC(WINAPI* getProcAddress)(HMODULE module, LPCSTR name);
    BOOL(WINAPI* freeLibrary)(HMODULE module);
    void(WINAPI* debugText)(LPCSTR text);
};

// Version: 0 (none usable), 0x100, 0x200, 0x300, 0x500, or 0x501 when the system is newer
// than the probe's tests. Platform: 0 (not determined), 1 (the Windows 95 family and every
// platform but NT), 2 (NT). Every interface obtained is released and every library loaded
// is freed before it returns.
void GetDirectXVersion(DWORD* version, DWORD* platform);
void GetDirectXVersion(DWORD* version, DWORD* platform, const DirectXProbeCalls& calls);
