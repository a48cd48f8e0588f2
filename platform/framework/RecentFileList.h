// The most-recently-used file list, kept in the profile section "Recent File List" as
// "File1", "File2", ... (most recent first).
#pragma once

#include "platform/framework/String.h"
#include <vector>

class CRecentFileList {
public:
    // nStart (the first menu command of the list) is unused: no menu shows the list.
    CRecentFileList(UINT nStart, LPCSTR lpszSection, LPCSTR lpszEntryFormat, int nSize);

    int GetSize() const { return static_cast<int>(m_arrNames.size()); }
    const CString& operator[](int nIndex) const { return m_arrNames[static_cast<size_t>(nIndex)]; }
    // Moves the path (made absolute) to the front; a path already listed is not repeated.
    void Add(LPCSTR lpszPathName);
    void Remove(int nIndex);
    void ReadList();
    void WriteList();

private:
    CString EntryName(size_t nIndex) const;  // "File1" for index 0

    CString m_strSectionName;
    CString m_strEntryFormat;
    std::vector<CString> m_arrNames;  // always nSize entries, empty ones unused
};

// The absolute form of a path.
CString AfxFullPath(LPCSTR lpszFileIn);
// The file-name part of a path.
CString AfxGetFileName(LPCSTR lpszPathName);
