/*
 * Gives files on disk and blocks of memory one read, write and seek interface. CFile wraps a Win32
 * handle, with hFileNull marking the closed state, and reports failed system calls by throwing a
 * CFileException that carries the Windows code; Open instead answers FALSE and fills the caller's
 * exception object. CMemFile overrides the transfer and positioning calls to work on a vector and
 * a position that they share.
 */
#include "platform/framework/File.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CFile, CObject)
IMPLEMENT_DYNAMIC(CMemFile, CFile)

CFile::CFile() = default;

// Throws a fresh exception built from the local one, since handlers delete the pointer they catch.
CFile::CFile(LPCSTR lpszFileName, UINT nOpenFlags) {
    CFileException e;
    if (!Open(lpszFileName, nOpenFlags, &e))
        AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CFile::~CFile() {
    if (m_hFile != hFileNull) CloseHandle(m_hFile);
}

BOOL CFile::Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
    m_strFileName = lpszFileName;
    DWORD access = GENERIC_READ;
    // modeRead is 0, so it cannot be tested as a bit; the low two bits are compared as one field.
    // With modeCreate | modeWrite | shareExclusive (0x1011) they give 1, the share field gives
    // 0x10, and the file is created with no sharing.
    switch (nOpenFlags & 3) {
        case modeWrite:
            access = GENERIC_WRITE;
            break;
        case modeReadWrite:
            access = GENERIC_READ | GENERIC_WRITE;
            break;
        default:
            break;
    }
    DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE;
    switch (nOpenFlags & 0x70) {
        case shareExclusive:
            share = 0;
            break;
        case shareDenyWrite:
            share = FILE_SHARE_READ;
            break;
        case shareDenyRead:
            share = FILE_SHARE_WRITE;
            break;
        default:
            break;
    }
    DWORD creation = OPEN_EXISTING;
    if (nOpenFlags & modeCreate)
        creation = (nOpenFlags & modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, (nOpenFlags & modeNoInherit) == 0};
    const HANDLE h =
        CreateFileA(lpszFileName, access, share, &sa, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        if (pError) {
            pError->m_lOsError = static_cast<LONG>(GetLastError());
            pError->m_cause = CFileException::OsErrorToException(pError->m_lOsError);
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    }
    m_hFile = h;
    return TRUE;
}

void CFile::Close() {
    const HANDLE h = m_hFile;
    // Cleared before the close, so that if the throw below happens the destructor will not close
    // the same handle again.
    m_hFile = hFileNull;
    if (h != hFileNull && !CloseHandle(h))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
}

void CFile::Abort() {
    if (m_hFile != hFileNull) CloseHandle(m_hFile);
    m_hFile = hFileNull;
}

UINT CFile::Read(void* lpBuf, UINT nCount) {
    if (nCount == 0) return 0;
    DWORD nRead = 0;
    if (!ReadFile(m_hFile, lpBuf, nCount, &nRead, nullptr))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
    return nRead;
}

void CFile::Write(const void* lpBuf, UINT nCount) {
    if (nCount == 0) return;
    DWORD nWritten = 0;
    if (!WriteFile(m_hFile, lpBuf, nCount, &nWritten, nullptr))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
    // A write that succeeds but comes up short is treated as a full disk; there is no Windows code
    // to report, hence -1.
    if (nWritten != nCount) AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
}

LONG CFile::Seek(LONG lOff, UINT nFrom) {
    const DWORD pos = SetFilePointer(m_hFile, lOff, nullptr, nFrom);
    // The failure value is also a possible position, so only the last error tells the two apart.
    if (pos == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR)
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
    return static_cast<LONG>(pos);
}

DWORD CFile::GetLength() const {
    const DWORD size = GetFileSize(m_hFile, nullptr);
    if (size == INVALID_FILE_SIZE && GetLastError() != NO_ERROR)
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
    return size;
}

DWORD CFile::GetPosition() const {
    const DWORD pos = SetFilePointer(m_hFile, 0, nullptr, FILE_CURRENT);
    if (pos == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR)
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
    return pos;
}

void CFile::Remove(LPCSTR lpszFileName) {
    if (!DeleteFileA(lpszFileName))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), lpszFileName);
}

CMemFile::CMemFile(const BYTE* lpBuffer, UINT nBufferSize)
    : m_data(lpBuffer, lpBuffer + nBufferSize) {}

UINT CMemFile::Read(void* lpBuf, UINT nCount) {
    // Seek may leave the position past the end, where a plain subtraction would wrap around. With
    // 10 bytes and position 8, asking for 5 yields 2.
    const DWORD available =
        m_nPosition < m_data.size() ? static_cast<DWORD>(m_data.size()) - m_nPosition : 0;
    const UINT n = std::min<UINT>(nCount, available);
    if (n) memcpy(lpBuf, m_data.data() + m_nPosition, n);
    m_nPosition += n;
    return n;
}

void CMemFile::Write(const void* lpBuf, UINT nCount) {
    if (nCount == 0) return;
    // Writing past the end fills the gap with zeros: 10 bytes, position 12 and a write of 4 grow
    // the block to 16.
    if (m_nPosition + nCount > m_data.size()) m_data.resize(m_nPosition + nCount);
    memcpy(m_data.data() + m_nPosition, lpBuf, nCount);
    m_nPosition += nCount;
}

LONG CMemFile::Seek(LONG lOff, UINT nFrom) {
    LONG base = 0;
    if (nFrom == current)
        base = static_cast<LONG>(m_nPosition);
    else if (nFrom == end)
        base = static_cast<LONG>(m_data.size());
    const LONG pos = base + lOff;
    if (pos < 0) AfxThrowFileException(CFileException::badSeek);
    m_nPosition = static_cast<DWORD>(pos);
    return pos;
}
