/*
 * Reads a module's version resource into memory and answers from that copy. Load finds the
 * module's file, reads its version block and picks out the fixed part and the first language and
 * code page pair. GetStringValue looks up named strings under that pair, so Load has to come
 * first. GetDllVersion is separate and asks a library through its own exported function.
 */
#include "app/FileVersionInfo.h"

#include <cstring>

CFileVersionInfo::~CFileVersionInfo() { delete[] m_pBlock; }

BOOL CFileVersionInfo::Load(LPCTSTR lpszModuleName) {
    m_wCodePage = 1252;
    m_fixedInfo = VS_FIXEDFILEINFO{};
    const CLibraryHandle library(lpszModuleName);  // keeps the module loaded while it is read

    HMODULE hModule = ::GetModuleHandle(lpszModuleName);
    // A null name stands for the running executable, so only a named module can be missing.
    if (hModule == nullptr && lpszModuleName != nullptr) return FALSE;
    char path[MAX_PATH] = {};
    if (::GetModuleFileName(hModule, path, MAX_PATH) == 0) return FALSE;
    DWORD handle = 0;
    const DWORD size = ::GetFileVersionInfoSize(path, &handle);
    if (size == 0) return FALSE;

    delete[] m_pBlock;
    m_pBlock = new BYTE[size];
    if (!::GetFileVersionInfo(path, 0, size, m_pBlock)) return FALSE;

    void* fixed = nullptr;
    UINT fixedSize = 0;
    if (!::VerQueryValue(m_pBlock, "\\", &fixed, &fixedSize) || fixed == nullptr ||
        fixedSize < sizeof(VS_FIXEDFILEINFO)) {
        return FALSE;
    }
    // VerQueryValue returns a pointer into m_pBlock; the copy stays valid when the block is
    // replaced.
    std::memcpy(&m_fixedInfo, fixed, sizeof(VS_FIXEDFILEINFO));

    void* translation = nullptr;
    UINT translationSize = 0;
    // Without a translation entry the code page stays 1252.
    if (::VerQueryValue(m_pBlock, "\\VarFileInfo\\Translation", &translation, &translationSize) &&
        translation != nullptr && translationSize >= 4) {
        const auto* words = static_cast<const WORD*>(translation);
        m_wLanguage = words[0];
        m_wCodePage = words[1];
    }
    return m_fixedInfo.dwSignature == 0xFEEF04BD;
}

CString CFileVersionInfo::GetStringValue(LPCTSTR lpszValueName) const {
    CString result;
    if (m_pBlock == nullptr) return result;
    CString query;
    // Language 0x0409 with code page 1252 (0x04e4) gives the key part "040904e4".
    query.Format("\\StringFileInfo\\%04x%04x\\%s", m_wLanguage, m_wCodePage, lpszValueName);
    void* value = nullptr;
    UINT length = 0;
    if (::VerQueryValue(m_pBlock, query, &value, &length) && value != nullptr) {
        result = static_cast<const char*>(value);
    }
    return result;
}

BOOL GetDllVersion(LPCTSTR lpszLibrary, DLLVERSIONINFO* pInfo) {
    const CLibraryHandle library(lpszLibrary);
    if (static_cast<HMODULE>(library) == nullptr) return FALSE;
    auto* proc = reinterpret_cast<DLLGETVERSIONPROC>(
        reinterpret_cast<void*>(::GetProcAddress(library, "DllGetVersion")));
    if (proc == nullptr) return FALSE;
    std::memset(pInfo, 0, sizeof(*pInfo));
    // The called function reads cbSize to learn which structure it was given, so it is set before
    // the call.
    pInfo->cbSize = sizeof(DLLVERSIONINFO);
    return proc(pInfo) >= 0 ? TRUE : FALSE;
}
