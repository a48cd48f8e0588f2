/*
 * Keeps a fixed row of path slots, newest first, and copies them to and from the application's
 * profile. Add makes a path absolute before comparing, then shifts slots in place, so the list
 * never grows. ReadList and WriteList share EntryName, which keeps the stored names in step with
 * slot positions; both do nothing while there is no application object.
 */
#include "platform/framework/RecentFileList.h"
#include "platform/framework/WinApp.h"

#include <cstdio>

CString AfxFullPath(LPCSTR lpszFileIn) {
    char szPath[MAX_PATH];
    LPSTR lpszFilePart = nullptr;
    const DWORD n = GetFullPathNameA(lpszFileIn, MAX_PATH, szPath, &lpszFilePart);
    // On failure the result is 0, and for a path that does not fit it is the size needed; either
    // way the input comes back unchanged.
    if (n == 0 || n >= MAX_PATH) return CString(lpszFileIn);
    return CString(szPath);
}

CString AfxGetFileName(LPCSTR lpszPathName) {
    const CString path(lpszPathName);
    int nStart = 0;
    for (int i = 0; i < path.GetLength(); ++i) {
        const char c = path[i];
        // The colon counts as a separator, so "C:a.txt" gives "a.txt", as does "C:\docs\a.txt".
        if (c == '\\' || c == '/' || c == ':') nStart = i + 1;
    }
    return path.Mid(nStart);
}

CRecentFileList::CRecentFileList(UINT, LPCSTR lpszSection, LPCSTR lpszEntryFormat, int nSize)
    : m_strSectionName(lpszSection),
      m_strEntryFormat(lpszEntryFormat),
      m_arrNames(static_cast<size_t>(nSize > 0 ? nSize : 0)) {}

void CRecentFileList::Add(LPCSTR lpszPathName) {
    if (m_arrNames.empty()) return;
    const CString path = AfxFullPath(lpszPathName);
    // An unlisted path takes over the last slot, so the oldest entry drops out. Adding C to A, B,
    // C finds slot 2 and yields C, A, B.
    size_t nFound = m_arrNames.size() - 1;
    for (size_t i = 0; i < m_arrNames.size(); ++i) {
        if (lstrcmpiA(m_arrNames[i], path) == 0) {
            nFound = i;
            break;
        }
    }
    for (size_t i = nFound; i > 0; --i) m_arrNames[i] = m_arrNames[i - 1];
    m_arrNames[0] = path;
}

void CRecentFileList::Remove(int nIndex) {
    if (nIndex < 0 || nIndex >= GetSize()) return;
    for (size_t i = static_cast<size_t>(nIndex); i + 1 < m_arrNames.size(); ++i)
        m_arrNames[i] = m_arrNames[i + 1];
    // After the shift the last two slots hold the same path, so the last one is emptied.
    m_arrNames.back().Empty();
}

CString CRecentFileList::EntryName(size_t nIndex) const {
    char szEntry[64];
    snprintf(szEntry, sizeof szEntry, m_strEntryFormat, static_cast<int>(nIndex + 1));
    return CString(szEntry);
}

void CRecentFileList::ReadList() {
    CWinApp* pApp = AfxGetApp();
    if (!pApp) return;
    for (size_t i = 0; i < m_arrNames.size(); ++i)
        m_arrNames[i] = pApp->GetProfileString(m_strSectionName, EntryName(i), "");
}

void CRecentFileList::WriteList() {
    CWinApp* pApp = AfxGetApp();
    if (!pApp) return;
    for (size_t i = 0; i < m_arrNames.size(); ++i) {
        // an unused entry is removed from the store
        pApp->WriteProfileString(
            m_strSectionName, EntryName(i),
            m_arrNames[i].IsEmpty() ? nullptr : static_cast<LPCSTR>(m_arrNames[i]));
    }
}
