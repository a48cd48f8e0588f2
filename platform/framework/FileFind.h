// Walks the files that match a wildcard pattern. FindFile starts the search; each FindNextFile
// makes the next file current and answers FALSE when that file is the last one, so a loop
// "while (more) { more = FindNextFile(); use(GetFilePath()); }" visits every file.
#pragma once

#include "platform/framework/Core.h"
#include "platform/framework/String.h"

class CFileFind {
public:
    CFileFind() = default;
    ~CFileFind() { Close(); }
    CFileFind(const CFileFind&) = delete;
    CFileFind& operator=(const CFileFind&) = delete;

    // pstrName null searches "*.*". FALSE when nothing matches.
    BOOL FindFile(LPCSTR pstrName = nullptr, DWORD dwUnused = 0);
    BOOL FindNextFile();
    void Close();

    // The current file's full path (valid after FindNextFile), built from the pattern's
    // directory made absolute.
    CString GetFilePath() const;

private:
    HANDLE m_hFind = INVALID_HANDLE_VALUE;
    WIN32_FIND_DATAA m_found{};
    WIN32_FIND_DATAA m_next{};
    bool m_bHaveFound = false;
    bool m_bHaveNext = false;
    CString m_strRoot;  // the pattern's directory, absolute, ending with a backslash
};
