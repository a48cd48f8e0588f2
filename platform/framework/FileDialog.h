// The common Open and Save As dialogs. m_ofn is public, as callers point its file-name buffer,
// title and filter at their own storage before DoModal.
#pragma once

#include "platform/framework/Core.h"
#include "platform/framework/String.h"
#include <commdlg.h>

class CWnd;

class CFileDialog {
public:
    explicit CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr,
                         LPCSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         LPCSTR lpszFilter = nullptr, CWnd* pParentWnd = nullptr);
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;
    virtual ~CFileDialog() = default;

    // IDOK or IDCANCEL; owned by the parent, else by the main window.
    virtual int DoModal();

    CString GetPathName() const { return CString(m_ofn.lpstrFile); }

    OPENFILENAMEA m_ofn{};
    BOOL m_bOpenFileDialog;

private:
    CWnd* m_pParentWnd;
    CString m_strDefExt;
    std::string m_strFilter;  // the '|'-separated filter turned into zero-separated pairs
    char m_szFileName[MAX_PATH]{};
    char m_szFileTitle[64]{};
};
