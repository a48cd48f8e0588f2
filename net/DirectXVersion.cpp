/*
 * Settles the DirectX version from the system version alone for NT releases other than 4 and for
 * Windows 95-family builds above the last tested one. Otherwise it tries one feature after
 * another, loading libraries and asking for interfaces, and the first failing step decides the
 * code returned. System calls go through a table of function pointers, which the two-argument
 * overload fills with the real ones.
 */
#include "net/DirectXVersion.h"

#include <ddraw.h>

namespace {

using DirectDrawCreateProc = HRESULT(WINAPI*)(GUID* driver, LPDIRECTDRAW* directDraw,
                                              IUnknown* outer);

// The newest Windows 95-family build the probe knows to test.
constexpr WORD kLastTestedBuild = 1353;

// NT 4: DirectX 3 when DirectInput is there, else 2.
DWORD ProbeNt4(const DirectXProbeCalls& calls) {
    const HMODULE input = calls.loadLibrary("DINPUT.DLL");
    if (!input) {
        calls.debugText("Couldn't LoadLibrary DInput\r\n");
        return 0x200;
    }
    // The address is only compared with null and not called, so the library can be freed before
    // the test.
    const FARPROC create = calls.getProcAddress(input, "DirectInputCreateA");
    calls.freeLibrary(input);
    if (create) return 0x300;
    calls.debugText("Couldn't GetProcAddress DInputCreate\r\n");
    return 0x200;
}

// From a DirectDraw object of the loaded library on, the levels it proves; 0 when its
// cooperative level or primary surface cannot be had. Releases the object.
DWORD ProbeDirectDraw(const DirectXProbeCalls& calls, IDirectDraw* directDraw) {
    // Having IDirectDraw2 separates 0x200 from 0x100. The interface itself is not used, so it is
    // released as soon as it is obtained.
    IDirectDraw2* directDraw2 = nullptr;
    if (FAILED(
            directDraw->QueryInterface(IID_IDirectDraw2, reinterpret_cast<void**>(&directDraw2)))) {
        directDraw->Release();
        calls.debugText("Couldn't QI DDraw2\r\n");
        return 0x100;
    }
    directDraw2->Release();

    const HMODULE input = calls.loadLibrary("DINPUT.DLL");
    if (!input) {
        calls.debugText("Couldn't LoadLibrary DInput\r\n");
        directDraw->Release();
        return 0x200;
    }
    const FARPROC inputCreate = calls.getProcAddress(input, "DirectInputCreateA");
    calls.freeLibrary(input);
    if (!inputCreate) {
        directDraw->Release();
        calls.debugText("Couldn't GetProcAddress DInputCreate\r\n");
        return 0x200;
    }

    // DirectDraw wants a cooperative level before it creates surfaces, and the normal level needs
    // no window. A failure here or at the surface gives 0, not the 0x200 already reached.
    if (FAILED(directDraw->SetCooperativeLevel(nullptr, DDSCL_NORMAL))) {
        directDraw->Release();
        calls.debugText("Couldn't Set coop level\r\n");
        return 0;
    }
    DDSURFACEDESC desc{};
    desc.dwSize = sizeof desc;
    // Only the capabilities field is marked as filled in: a primary surface is the display itself
    // and takes its size from the current mode.
    desc.dwFlags = DDSD_CAPS;
    desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
    IDirectDrawSurface* surface = nullptr;
    if (FAILED(directDraw->CreateSurface(&desc, &surface, nullptr))) {
        directDraw->Release();
        calls.debugText("Couldn't CreateSurface\r\n");
        return 0;
    }
    // DirectInput and a working primary surface prove 0x300; the IDirectDrawSurface3 interface
    // raises it to 0x500.
    DWORD version = 0x300;
    IDirectDrawSurface3* surface3 = nullptr;
    if (SUCCEEDED(surface->QueryInterface(IID_IDirectDrawSurface3,
                                          reinterpret_cast<void**>(&surface3)))) {
        version = 0x500;
        surface3->Release();
    }
    surface->Release();
    directDraw->Release();
    return version;
}

const DirectXProbeCalls kSystemCalls = {GetVersionExA, LoadLibraryA, GetProcAddress, FreeLibrary,
                                        OutputDebugStringA};

}  // namespace

void GetDirectXVersion(DWORD* version, DWORD* platform) {
    GetDirectXVersion(version, platform, kSystemCalls);
}

void GetDirectXVersion(DWORD* version, DWORD* platform, const DirectXProbeCalls& calls) {
    *version = 0;
    *platform = 0;
    OSVERSIONINFOA info{};
    // GetVersionEx fails unless the size is set. On failure both results stay 0.
    info.dwOSVersionInfoSize = sizeof info;
    if (!calls.getVersionEx(&info)) return;

    if (info.dwPlatformId == VER_PLATFORM_WIN32_NT) {
        *platform = VER_PLATFORM_WIN32_NT;
        // NT 3 gives version 0 and platform 0, NT 5 gives 0x501 and platform 2; only major version
        // 4 is probed.
        if (info.dwMajorVersion < 4)
            *platform = 0;
        else if (info.dwMajorVersion > 4)
            *version = 0x501;
        else
            *version = ProbeNt4(calls);
        return;
    }

    *platform = VER_PLATFORM_WIN32_WINDOWS;
    // On this family the high word holds the system's major and minor version, so only the low
    // word is compared: 0x0400054A is build 1354, above 1353, and gives 0x501.
    if (LOWORD(info.dwBuildNumber) > kLastTestedBuild) {
        *version = 0x501;
        return;
    }
    const HMODULE draw = calls.loadLibrary("DDRAW.DLL");
    // Until a DirectDraw object exists, each failure sets the platform back to 0. A failure inside
    // ProbeDirectDraw leaves it at 1, even with version 0.
    if (!draw) {
        *platform = 0;
        return;
    }
    const auto create = reinterpret_cast<DirectDrawCreateProc>(
        reinterpret_cast<void*>(calls.getProcAddress(draw, "DirectDrawCreate")));
    IDirectDraw* directDraw = nullptr;
    if (!create) {
        *platform = 0;
        calls.freeLibrary(draw);
        calls.debugText("Couldn't LoadLibrary DDraw\r\n");
        return;
    }
    if (FAILED(create(nullptr, &directDraw, nullptr))) {
        *platform = 0;
        calls.freeLibrary(draw);
        calls.debugText("Couldn't create DDraw\r\n");
        return;
    }
    *version = ProbeDirectDraw(calls, directDraw);
    // Freed last, because the code of the DirectDraw objects lives in this library;
    // ProbeDirectDraw has released them all by now.
    calls.freeLibrary(draw);
}
