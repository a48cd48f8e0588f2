// Reader of a module's version resource, and a holder of one loaded library.
#pragma once

#include <windows.h>
#include <shlwapi.h>

#include "platform/framework/Framework.h"

// Owns one LoadLibrary reference and gives it back in the destructor; the handle is null when
// loading failed.
class CLibraryHandle {
public:
    explicit CLibraryHandle(LPCTSTR lpszName) : m_hModule(LoadLibrary(lpszName)) {}
    ~CLibraryHandle() {
        if (m_hModule) FreeLibrary(m_hModule);
    }
    // A copy would free the same reference twice.
    CLibraryHandle(const CLibraryHandle&) = delete;
    CLibraryHandle& operator=(const CLibraryHandle&) = delete;
    operator HMODULE() const { return m_hModule; }

private:
    HMODULE m_hModule;
};

// Owns the version block, which is why it can't be copied; GetStringValue returns an empty text
// while there is no block.
class CFileVersionInfo {
public:
    CFileVersionInfo() = default;
    virtual ~CFileVersionInfo();
    CFileVersionInfo(const CFileVersionInfo&) = delete;
    CFileVersionInfo& operator=(const CFileVersionInfo&) = delete;

    BOOL Load(LPCTSTR lpszModuleName);
    CString GetStringValue(LPCTSTR lpszValueName) const;
    // All zero until Load has filled it.
    const VS_FIXEDFILEINFO& FixedInfo() const { return m_fixedInfo; }

private:
    VS_FIXEDFILEINFO m_fixedInfo{};
    BYTE* m_pBlock = nullptr;
    WORD m_wLanguage = 0;
    WORD m_wCodePage = 0;
};

BOOL GetDllVersion(LPCTSTR lpszLibrary, DLLVERSIONINFO* pInfo);
