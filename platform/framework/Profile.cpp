// The application's settings store. With a registry key the values live under
// HKEY_CURRENT_USER\Software\<registry key>\<profile name>\<section>; without one, in the
// profile file named by m_pszProfileName. Values read back are outside input: one of the
// wrong type or size counts as absent.
#include "platform/framework/WinApp.h"

#include <cstring>
#include <vector>

// Creates the registry-key and profile levels if they are missing. The caller closes the returned
// key; null means that a name is not set or a key could not be opened.
HKEY CWinApp::GetAppRegistryKey() {
    if (!m_pszRegistryKey || !m_pszProfileName) return nullptr;
    HKEY hSoftKey = nullptr;
    HKEY hCompanyKey = nullptr;
    HKEY hAppKey = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "software", 0, KEY_WRITE | KEY_READ, &hSoftKey) ==
        ERROR_SUCCESS) {
        DWORD dw = 0;
        if (RegCreateKeyExA(hSoftKey, m_pszRegistryKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_WRITE | KEY_READ, nullptr, &hCompanyKey, &dw) == ERROR_SUCCESS) {
            RegCreateKeyExA(hCompanyKey, m_pszProfileName, 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_WRITE | KEY_READ, nullptr, &hAppKey, &dw);
        }
    }
    // The parents can go now: an open subkey does not depend on them.
    if (hSoftKey) RegCloseKey(hSoftKey);
    if (hCompanyKey) RegCloseKey(hCompanyKey);
    return hAppKey;
}

// Creates a missing section too, so even a read through GetProfileInt or GetProfileString can
// leave an empty section key behind. The caller closes the result.
HKEY CWinApp::GetSectionKey(LPCSTR lpszSection) {
    HKEY hAppKey = GetAppRegistryKey();
    if (!hAppKey) return nullptr;
    HKEY hSectionKey = nullptr;
    DWORD dw = 0;
    RegCreateKeyExA(hAppKey, lpszSection, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE | KEY_READ,
                    nullptr, &hSectionKey, &dw);
    RegCloseKey(hAppKey);
    return hSectionKey;
}

namespace {
// The raw value of an entry with its type; FALSE when absent.
BOOL QueryValue(HKEY hSecKey, LPCSTR lpszEntry, DWORD& dwType, std::vector<BYTE>& data) {
    DWORD dwCount = 0;
    // The first call fetches only type and size, the second the bytes; a value that grew in
    // between fails the second call and counts as absent.
    if (RegQueryValueExA(hSecKey, lpszEntry, nullptr, &dwType, nullptr, &dwCount) != ERROR_SUCCESS)
        return FALSE;
    data.resize(dwCount);
    // An empty value exists, so this succeeds with no data; GetProfileInt then rejects it by its
    // size.
    if (dwCount == 0) return TRUE;
    return RegQueryValueExA(hSecKey, lpszEntry, nullptr, &dwType, data.data(), &dwCount) ==
           ERROR_SUCCESS;
}

// Holds a section key for one operation and closes it on every return path; copying is barred
// because two holders would close the same handle twice.
class CSectionKey {
public:
    CSectionKey(CWinApp& app, LPCSTR lpszSection) : m_hKey(app.GetSectionKey(lpszSection)) {}
    ~CSectionKey() {
        if (m_hKey) RegCloseKey(m_hKey);
    }
    CSectionKey(const CSectionKey&) = delete;
    CSectionKey& operator=(const CSectionKey&) = delete;
    HKEY get() const { return m_hKey; }

private:
    HKEY m_hKey;
};
}  // namespace

UINT CWinApp::GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault) {
    if (!m_pszRegistryKey)
        return GetPrivateProfileIntA(lpszSection, lpszEntry, nDefault, m_pszProfileName);
    const CSectionKey key(*this, lpszSection);
    if (!key.get()) return static_cast<UINT>(nDefault);
    DWORD dwType = 0;
    std::vector<BYTE> data;
    // The size is checked besides the type, as a REG_DWORD may be stored with another length and
    // the memcpy below reads four bytes.
    if (!QueryValue(key.get(), lpszEntry, dwType, data) || dwType != REG_DWORD ||
        data.size() != sizeof(DWORD))
        return static_cast<UINT>(nDefault);
    DWORD dwValue = 0;
    memcpy(&dwValue, data.data(), sizeof dwValue);
    return dwValue;
}

BOOL CWinApp::WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue) {
    if (!m_pszRegistryKey) {
        // The longest text, -2147483648, takes 11 characters and a terminator, so 16 bytes are
        // enough.
        char szT[16];
        wsprintfA(szT, "%d", nValue);
        return WritePrivateProfileStringA(lpszSection, lpszEntry, szT, m_pszProfileName);
    }
    const CSectionKey key(*this, lpszSection);
    if (!key.get()) return FALSE;
    const DWORD dwValue = static_cast<DWORD>(nValue);
    return RegSetValueExA(key.get(), lpszEntry, 0, REG_DWORD,
                          reinterpret_cast<const BYTE*>(&dwValue), sizeof dwValue) == ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault) {
    if (!lpszDefault) lpszDefault = "";
    if (!m_pszRegistryKey) {
        // A longer entry in the profile file is cut to 4095 characters; the registry branch has no
        // such limit.
        char szT[4096];
        GetPrivateProfileStringA(lpszSection, lpszEntry, lpszDefault, szT, sizeof szT,
                                 m_pszProfileName);
        return CString(szT);
    }
    const CSectionKey key(*this, lpszSection);
    if (!key.get()) return CString(lpszDefault);
    DWORD dwType = 0;
    std::vector<BYTE> data;
    if (!QueryValue(key.get(), lpszEntry, dwType, data) ||
        (dwType != REG_SZ && dwType != REG_EXPAND_SZ))
        return CString(lpszDefault);
    // the stored text may lack its terminating zero
    size_t n = 0;
    while (n < data.size() && data[n] != 0) ++n;
    // The length is passed because the data may have no terminator: the two bytes "ab" give n = 2,
    // and so does "ab" followed by a zero and more bytes.
    return CString(reinterpret_cast<LPCSTR>(data.data()), static_cast<int>(n));
}

BOOL CWinApp::WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue) {
    if (!m_pszRegistryKey)
        return WritePrivateProfileStringA(lpszSection, lpszEntry, lpszValue, m_pszProfileName);
    // A null entry or value means deletion, as it does for WritePrivateProfileStringA in the file
    // branch.
    if (!lpszEntry) {
        // the whole section goes
        HKEY hAppKey = GetAppRegistryKey();
        if (!hAppKey) return FALSE;
        const LONG lResult = RegDeleteKeyA(hAppKey, lpszSection);
        RegCloseKey(hAppKey);
        return lResult == ERROR_SUCCESS;
    }
    const CSectionKey key(*this, lpszSection);
    if (!key.get()) return FALSE;
    if (!lpszValue) return RegDeleteValueA(key.get(), lpszEntry) == ERROR_SUCCESS;
    // The terminator is stored as well: "abc" takes 4 bytes.
    return RegSetValueExA(key.get(), lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
                          static_cast<DWORD>(strlen(lpszValue) + 1)) == ERROR_SUCCESS;
}

// Switches the store from the profile file to the registry, so call it before settings are read or
// written; nothing is moved across. Both old names are freed here and must therefore come from the
// malloc family, as _strdup gives.
void CWinApp::SetRegistryKey(LPCSTR lpszRegistryKey) {
    free(const_cast<char*>(m_pszRegistryKey));
    m_pszRegistryKey = _strdup(lpszRegistryKey);
    // the profile name becomes the application's name
    free(const_cast<char*>(m_pszProfileName));
    m_pszProfileName = _strdup(m_pszAppName ? m_pszAppName : "");
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey) {
    CString key;
    key.LoadString(nIDRegistryKey);
    SetRegistryKey(key);
}
