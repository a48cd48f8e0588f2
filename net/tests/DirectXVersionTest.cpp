// The DirectX probe over a system of our own making: every row of versions and failures,
// with every library it loads freed and every object it obtains released.
#include "net/DirectXVersion.h"

#include <ddraw.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// What the made-up system has.
struct FakeSystem {
    // The defaults make a 95-family system on which every step of the probe succeeds, so a row
    // changes only what it is about. Left alone they lead to version 0x500 on platform 1.
    bool versionKnown = true;
    DWORD platformId = VER_PLATFORM_WIN32_WINDOWS;
    DWORD major = 4;
    DWORD build = 1353;  // the newest that the probe still tests
    bool ddraw = true;
    bool ddrawCreate = true;
    bool createWorks = true;
    bool directDraw2 = true;
    bool dinput = true;
    bool dinputCreate = true;
    bool cooperativeLevel = true;
    bool primarySurface = true;
    bool surface3 = true;

    // librariesHeld goes up on a load and down on a free, so 0 at the end means the two balance.
    // librariesLoaded never goes down, which tells "loaded and freed" from "never loaded".
    int librariesHeld = 0;
    int librariesLoaded = 0;
    // One total for all the fake objects: each successful create or QueryInterface adds one, and
    // each Release takes one away.
    int objectsHeld = 0;
    std::string debugText;
} g_system;

// The handles are only compared, never dereferenced. They must differ from each other, so that an
// entry is looked up in its own library, and from null, which means a failed load.
const HMODULE kDdraw = reinterpret_cast<HMODULE>(0x1000);
const HMODULE kDinput = reinterpret_cast<HMODULE>(0x2000);

// A COM object is a pointer to a table of functions taking the object first; the fakes fill
// only the entries the probe calls: QueryInterface 0, Release 2, and of IDirectDraw
// CreateSurface 6 and SetCooperativeLevel 20.
struct FakeObject {
    // Must stay the first member: a COM call reads the table pointer from the start of the object.
    void** table;
};

// The fake objects are static, so a release only lowers the count and there is nothing to delete.
ULONG WINAPI FakeRelease(FakeObject*) {
    --g_system.objectsHeld;
    return 0;
}

// QueryInterface and AddRef stay null, so the probe may only release the two objects that use this
// table. Any other call on them would go through a null pointer.
void* g_plainTable[3] = {nullptr, nullptr, reinterpret_cast<void*>(FakeRelease)};
FakeObject g_directDraw2{g_plainTable};
FakeObject g_surface3{g_plainTable};

HRESULT WINAPI SurfaceQueryInterface(FakeObject*, const IID& iid, void** out) {
    // A wrong interface id is refused like a missing interface. If the probe asked for another
    // one, the build 1353 row would end at 0x300 instead of 0x500.
    if (!IsEqualIID(iid, IID_IDirectDrawSurface3) || !g_system.surface3) return E_NOINTERFACE;
    // A successful QueryInterface hands the caller a reference of its own, to be released apart
    // from the one on the surface itself.
    ++g_system.objectsHeld;
    *out = &g_surface3;
    return S_OK;
}

void* g_surfaceTable[3] = {reinterpret_cast<void*>(SurfaceQueryInterface), nullptr,
                           reinterpret_cast<void*>(FakeRelease)};
FakeObject g_surface{g_surfaceTable};

HRESULT WINAPI DrawQueryInterface(FakeObject*, const IID& iid, void** out) {
    if (!IsEqualIID(iid, IID_IDirectDraw2) || !g_system.directDraw2) return E_NOINTERFACE;
    ++g_system.objectsHeld;
    *out = &g_directDraw2;
    return S_OK;
}

HRESULT WINAPI DrawCreateSurface(FakeObject*, LPDDSURFACEDESC desc, FakeObject** out, IUnknown*) {
    // DirectDraw tells the layout of the description by dwSize, so the probe has to fill it in;
    // 108 is its size in a 32-bit build.
    EXPECT_EQ(desc->dwSize, 108u);
    EXPECT_EQ(desc->dwFlags, static_cast<DWORD>(DDSD_CAPS));
    EXPECT_EQ(desc->ddsCaps.dwCaps, static_cast<DWORD>(DDSCAPS_PRIMARYSURFACE));
    // The failure comes after the checks, so the row without a primary surface checks the
    // description too.
    if (!g_system.primarySurface) return DDERR_GENERIC;
    ++g_system.objectsHeld;
    *out = &g_surface;
    return S_OK;
}

HRESULT WINAPI DrawSetCooperativeLevel(FakeObject*, HWND window, DWORD flags) {
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(flags, static_cast<DWORD>(DDSCL_NORMAL));
    return g_system.cooperativeLevel ? S_OK : DDERR_GENERIC;
}

// One slot for each method of IDirectDraw. FakeDirectDrawCreate fills the four in use before it
// hands the object out; the others stay null.
void* g_drawTable[23] = {};
FakeObject g_directDraw{g_drawTable};

HRESULT WINAPI FakeDirectDrawCreate(GUID* driver, FakeObject** out, IUnknown* outer) {
    EXPECT_EQ(driver, nullptr);
    EXPECT_EQ(outer, nullptr);
    // A failed create leaves the output untouched and counts nothing, so a Release after it would
    // take objectsHeld below 0.
    if (!g_system.createWorks) return DDERR_GENERIC;
    g_drawTable[0] = reinterpret_cast<void*>(DrawQueryInterface);
    g_drawTable[2] = reinterpret_cast<void*>(FakeRelease);
    g_drawTable[6] = reinterpret_cast<void*>(DrawCreateSurface);
    g_drawTable[20] = reinterpret_cast<void*>(DrawSetCooperativeLevel);
    ++g_system.objectsHeld;
    *out = &g_directDraw;
    return S_OK;
}

// Only its address matters. Rows that offer this entry get past 0x200 although a call would fail,
// so finding the entry is enough for the probe.
HRESULT WINAPI FakeDirectInputCreate() { return E_FAIL; }

BOOL WINAPI FakeGetVersionEx(LPOSVERSIONINFOA info) {
    // The caller states the size of the structure before the call: five DWORDs and 128 characters
    // make 20 + 128 = 148.
    EXPECT_EQ(info->dwOSVersionInfoSize, 148u);
    if (!g_system.versionKnown) return FALSE;
    info->dwPlatformId = g_system.platformId;
    info->dwMajorVersion = g_system.major;
    info->dwBuildNumber = g_system.build;
    return TRUE;
}

HMODULE WINAPI FakeLoadLibrary(LPCSTR name) {
    const std::string library = name;
    HMODULE module = nullptr;
    // The comparison is exact, so the probe must ask for the names in capitals.
    if (library == "DDRAW.DLL" && g_system.ddraw) module = kDdraw;
    if (library == "DINPUT.DLL" && g_system.dinput) module = kDinput;
    // Only a load that worked is counted, since a null handle needs no free.
    if (module) {
        ++g_system.librariesHeld;
        ++g_system.librariesLoaded;
    }
    return module;
}

FARPROC WINAPI FakeGetProcAddress(HMODULE module, LPCSTR name) {
    const std::string entry = name;
    if (module == kDdraw && entry == "DirectDrawCreate" && g_system.ddrawCreate)
        return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(FakeDirectDrawCreate));
    if (module == kDinput && entry == "DirectInputCreateA" && g_system.dinputCreate)
        return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(FakeDirectInputCreate));
    return nullptr;
}

BOOL WINAPI FakeFreeLibrary(HMODULE module) {
    // Freeing null after a failed load fails here.
    EXPECT_TRUE(module == kDdraw || module == kDinput);
    --g_system.librariesHeld;
    return TRUE;
}

// Texts are appended, so an extra message or a changed order shows when a row compares the whole
// text.
void WINAPI FakeDebugText(LPCSTR text) { g_system.debugText += text; }

const DirectXProbeCalls kFakeCalls = {FakeGetVersionEx, FakeLoadLibrary, FakeGetProcAddress,
                                      FakeFreeLibrary, FakeDebugText};

// The change is applied to a fresh default system, and the last three fields are what the probe
// must then report. It is a plain function pointer, so the lambdas in the table can't capture
// anything.
struct Row {
    const char* what;
    void (*change)(FakeSystem&);
    DWORD version;
    DWORD platform;
    const char* debugText;
};

// Read downwards, the 95-family rows follow the probe: 0x100 with a DirectDraw object, 0x200 with
// IDirectDraw2, 0x300 with DirectInput and 0x500 with IDirectDrawSurface3. A failed cooperative
// level or primary surface drops the version back to 0 but keeps the platform. In the low-word row
// the whole build number is far above 1353, but its low word is 950, so the probe still runs.
const Row kRows[] = {
    {"GetVersionExA fails", [](FakeSystem& s) { s.versionKnown = false; }, 0, 0, ""},
    {"NT 3", [](FakeSystem& s) { s.platformId = VER_PLATFORM_WIN32_NT, s.major = 3; }, 0, 0, ""},
    {"NT 4 with DirectInput", [](FakeSystem& s) { s.platformId = VER_PLATFORM_WIN32_NT; }, 0x300, 2,
     ""},
    {"NT 4 without DirectInput",
     [](FakeSystem& s) { s.platformId = VER_PLATFORM_WIN32_NT, s.dinput = false; }, 0x200, 2,
     "Couldn't LoadLibrary DInput\r\n"},
    {"NT 4, DirectInput without its entry",
     [](FakeSystem& s) { s.platformId = VER_PLATFORM_WIN32_NT, s.dinputCreate = false; }, 0x200, 2,
     "Couldn't GetProcAddress DInputCreate\r\n"},
    {"NT 5", [](FakeSystem& s) { s.platformId = VER_PLATFORM_WIN32_NT, s.major = 5; }, 0x501, 2,
     ""},
    {"NT 6, as under Wine",
     [](FakeSystem& s) { s.platformId = VER_PLATFORM_WIN32_NT, s.major = 6, s.build = 7601; },
     0x501, 2, ""},
    {"95 family, build 1354", [](FakeSystem& s) { s.build = 1354; }, 0x501, 1, ""},
    {"95 family, build 1353 probes", [](FakeSystem&) {}, 0x500, 1, ""},
    {"95 family, only the low word of the build counts",
     [](FakeSystem& s) { s.build = 0x04000000 | 950; }, 0x500, 1, ""},
    {"an unknown platform counts as the 95 family", [](FakeSystem& s) { s.platformId = 7; }, 0x500,
     1, ""},
    {"no DirectDraw", [](FakeSystem& s) { s.ddraw = false; }, 0, 0, ""},
    {"DirectDraw without its entry", [](FakeSystem& s) { s.ddrawCreate = false; }, 0, 0,
     "Couldn't LoadLibrary DDraw\r\n"},
    {"no DirectDraw object", [](FakeSystem& s) { s.createWorks = false; }, 0, 0,
     "Couldn't create DDraw\r\n"},
    {"no IDirectDraw2", [](FakeSystem& s) { s.directDraw2 = false; }, 0x100, 1,
     "Couldn't QI DDraw2\r\n"},
    {"no DirectInput", [](FakeSystem& s) { s.dinput = false; }, 0x200, 1,
     "Couldn't LoadLibrary DInput\r\n"},
    {"DirectInput without its entry", [](FakeSystem& s) { s.dinputCreate = false; }, 0x200, 1,
     "Couldn't GetProcAddress DInputCreate\r\n"},
    {"no cooperative level", [](FakeSystem& s) { s.cooperativeLevel = false; }, 0, 1,
     "Couldn't Set coop level\r\n"},
    {"no primary surface", [](FakeSystem& s) { s.primarySurface = false; }, 0, 1,
     "Couldn't CreateSurface\r\n"},
    {"no IDirectDrawSurface3", [](FakeSystem& s) { s.surface3 = false; }, 0x300, 1, ""},
};

TEST(DirectXVersion, EveryRowReleasesAndFreesWhatItTook) {
    for (const Row& row : kRows) {
        // Starts from fresh counters and text, or one row's leftovers would fail the next.
        g_system = FakeSystem{};
        row.change(g_system);
        // No row expects 0xDEAD, so an output the probe leaves unwritten fails even where 0 is
        // expected.
        DWORD version = 0xDEAD;
        DWORD platform = 0xDEAD;
        GetDirectXVersion(&version, &platform, kFakeCalls);
        EXPECT_EQ(version, row.version) << row.what;
        EXPECT_EQ(platform, row.platform) << row.what;
        EXPECT_EQ(g_system.debugText, row.debugText) << row.what;
        EXPECT_EQ(g_system.librariesHeld, 0) << row.what;
        EXPECT_EQ(g_system.objectsHeld, 0) << row.what;
        // 0x501 comes from the system version alone. librariesHeld can't prove that, because a
        // library loaded and freed also leaves 0.
        if (row.version == 0x501) {
            EXPECT_EQ(g_system.librariesLoaded, 0) << row.what;
        }
    }
}

// Runs without the fakes, so the result depends on the system underneath: it must report itself as
// NT with a major version of at least 5.
TEST(DirectXVersion, WineAnswersFromTheSystemVersionAlone) {
    DWORD version = 0;
    DWORD platform = 0;
    GetDirectXVersion(&version, &platform);
    EXPECT_EQ(version, 0x501u);
    EXPECT_EQ(platform, 2u);
}

}  // namespace
