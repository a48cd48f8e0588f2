/*
 * Reads one directory entry ahead of its caller, so that FindNextFile can move m_next into
 * m_found, fetch the entry after it and so know at once whether the file just made current is the
 * last.
 */
#include "platform/framework/FileFind.h"

BOOL CFileFind::FindFile(LPCSTR pstrName, DWORD) {
    // A reused object must release its earlier search handle first.
    Close();
    const char* pattern = pstrName ? pstrName : "*.*";
    m_hFind = ::FindFirstFileA(pattern, &m_next);
    if (m_hFind == INVALID_HANDLE_VALUE) return FALSE;
    m_bHaveNext = true;

    char full[MAX_PATH];
    char* filePart = nullptr;
    const DWORD len = ::GetFullPathNameA(pattern, MAX_PATH, full, &filePart);
    if (len == 0 || len >= MAX_PATH) {
        m_strRoot.Empty();
    } else {
        // Cutting at the last component turns "C:\data\*.txt" into "C:\data\".
        if (filePart) *filePart = '\0';
        m_strRoot = full;
    }
    return TRUE;
}

BOOL CFileFind::FindNextFile() {
    if (!m_bHaveNext) return FALSE;
    m_found = m_next;
    m_bHaveFound = true;
    m_bHaveNext = ::FindNextFileA(m_hFind, &m_next) != FALSE;
    return m_bHaveNext;
}

void CFileFind::Close() {
    if (m_hFind != INVALID_HANDLE_VALUE) ::FindClose(m_hFind);
    m_hFind = INVALID_HANDLE_VALUE;
    m_bHaveFound = m_bHaveNext = false;
    m_strRoot.Empty();
}

CString CFileFind::GetFilePath() const {
    return m_bHaveFound ? m_strRoot + m_found.cFileName : CString();
}
