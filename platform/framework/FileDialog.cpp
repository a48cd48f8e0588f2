/*
 * Fills an OPENFILENAMEA from the constructor arguments, then shows the Open or Save dialog, which
 * writes the chosen path back into the buffer that GetPathName reads.
 */
#include "platform/framework/FileDialog.h"
#include "platform/framework/UiDialogSupport.h"

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName,
                         DWORD dwFlags, LPCSTR lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog), m_pParentWnd(pParentWnd), m_strDefExt(lpszDefExt) {
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = _countof(m_szFileName);
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = _countof(m_szFileTitle);
    m_ofn.Flags = dwFlags | OFN_EXPLORER;
    if (lpszDefExt) m_ofn.lpstrDefExt = m_strDefExt;
    if (lpszFileName) lstrcpynA(m_szFileName, lpszFileName, _countof(m_szFileName));
    if (lpszFilter) {
        // "Name|*.ext||" becomes "Name\0*.ext\0\0"
        m_strFilter = lpszFilter;
        for (char& c : m_strFilter)
            if (c == '|') c = '\0';
        // c_str() adds one more terminator, so even a filter without trailing bars ends in the
        // double zero the dialog needs.
        m_strFilter.push_back('\0');
        m_ofn.lpstrFilter = m_strFilter.c_str();
    }
}

int CFileDialog::DoModal() {
    m_ofn.hwndOwner = AfxUiModalOwner(m_pParentWnd);
    const BOOL ok = m_bOpenFileDialog ? ::GetOpenFileNameA(&m_ofn) : ::GetSaveFileNameA(&m_ofn);
    // A dialog that failed to open also answers IDCANCEL.
    return ok ? IDOK : IDCANCEL;
}
