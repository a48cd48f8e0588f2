/*
 * Turns failures into thrown exception objects, and those objects into text for the user. The
 * AfxThrow helpers throw pointers, so a handler catches a pointer and ends with Delete, which
 * frees the object unless it was built with auto-delete off. ReportError asks the virtual
 * GetErrorMessage for a text and shows it, falling back to a message ID when the answer is FALSE.
 * Windows error codes enter through ThrowOsError, which maps them to a cause that later selects
 * the wording.
 */
#include "platform/framework/Exception.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/framework/MessageBox.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CSimpleException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CSimpleException)
IMPLEMENT_DYNAMIC(CResourceException, CSimpleException)
IMPLEMENT_DYNAMIC(CUserException, CSimpleException)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)

namespace {
// An empty text still clears the buffer but answers FALSE, which makes ReportError use its
// fallback message. lstrcpynA counts the terminator in its limit, so a text cut short is still
// terminated and still answers TRUE.
BOOL CopyMessage(const CString& text, LPSTR lpszError, UINT nMaxError) {
    if (!lpszError || nMaxError == 0) return FALSE;
    lstrcpynA(lpszError, text, static_cast<int>(nMaxError));
    return !text.IsEmpty();
}
}  // namespace

// Must be the handler's last use of the pointer, since the object may be gone afterwards.
void CException::Delete() {
    if (m_bAutoDelete) delete this;
}

BOOL CException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) {
    if (pnHelpContext) *pnHelpContext = 0;
    if (lpszError && nMaxError) *lpszError = '\0';
    return FALSE;
}

int CException::ReportError(UINT nType, UINT nMessageID) {
    char szMessage[512];
    if (GetErrorMessage(szMessage, sizeof szMessage)) return AfxMessageBox(szMessage, nType);
    // Zero means the caller gave no fallback, so the internal-failure text is shown.
    if (nMessageID == 0) nMessageID = AFX_IDP_INTERNAL_FAILURE;
    return AfxMessageBox(nMessageID, nType);
}

BOOL CSimpleException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) {
    if (pnHelpContext) *pnHelpContext = 0;
    CString text;
    text.LoadString(m_nResourceID);
    return CopyMessage(text, lpszError, nMaxError);
}

CMemoryException::CMemoryException() : CSimpleException(AFX_IDP_FAILED_MEMORY_ALLOC) {}
CMemoryException::CMemoryException(BOOL bAutoDelete)
    : CSimpleException(AFX_IDP_FAILED_MEMORY_ALLOC, bAutoDelete) {}
CResourceException::CResourceException() : CSimpleException(AFX_IDS_RESOURCE_EXCEPTION) {}
CUserException::CUserException() : CSimpleException(AFX_IDP_COMMAND_FAILURE) {}

CFileException::CFileException(int cause, LONG lOsError, LPCSTR lpszFileName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszFileName) {}

// Folds several Windows codes into one cause, for example ERROR_HANDLE_DISK_FULL and
// ERROR_DISK_FULL both into diskFull. Unlisted codes become generic, so ThrowOsError passes the
// exact code along as well.
int CFileException::OsErrorToException(LONG lOsError) {
    switch (lOsError) {
        case NO_ERROR:
            return none;
        case ERROR_FILE_NOT_FOUND:
            return fileNotFound;
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
        case ERROR_INVALID_DRIVE:
            return badPath;
        case ERROR_TOO_MANY_OPEN_FILES:
            return tooManyOpenFiles;
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT:
            return accessDenied;
        case ERROR_INVALID_HANDLE:
            return invalidFile;
        case ERROR_CURRENT_DIRECTORY:
            return removeCurrentDir;
        case ERROR_CANNOT_MAKE:
            return directoryFull;
        case ERROR_SEEK:
        case ERROR_NEGATIVE_SEEK:
            return badSeek;
        case ERROR_SHARING_VIOLATION:
            return sharingViolation;
        case ERROR_LOCK_VIOLATION:
            return lockViolation;
        case ERROR_HANDLE_DISK_FULL:
        case ERROR_DISK_FULL:
            return diskFull;
        case ERROR_HANDLE_EOF:
            return endOfFile;
        case ERROR_CRC:
        case ERROR_READ_FAULT:
        case ERROR_WRITE_FAULT:
        case ERROR_GEN_FAILURE:
            return hardIO;
        default:
            return generic;
    }
}

void CFileException::ThrowOsError(LONG lOsError, LPCSTR lpszFileName) {
    // Zero is no error, so the call then returns normally instead of throwing.
    if (lOsError != 0) AfxThrowFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

BOOL CFileException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) {
    if (pnHelpContext) *pnHelpContext = 0;
    // Causes the switch does not list, such as hardIO or endOfFile, keep this general read-failure
    // text.
    UINT nID = AFX_IDP_FAILED_IO_ERROR_READ;
    switch (m_cause) {
        case fileNotFound:
        case badPath:
            nID = AFX_IDP_FAILED_INVALID_PATH;
            break;
        case diskFull:
            nID = AFX_IDP_FAILED_DISK_FULL;
            break;
        case accessDenied:
        case sharingViolation:
        case lockViolation:
            nID = AFX_IDP_FAILED_ACCESS_READ;
            break;
        default:
            break;
    }
    CString text;
    AfxFormatString1(text, nID, m_strFileName.IsEmpty() ? "" : static_cast<LPCSTR>(m_strFileName));
    return CopyMessage(text, lpszError, nMaxError);
}

CArchiveException::CArchiveException(int cause, LPCSTR lpszArchiveName)
    : m_cause(cause), m_strFileName(lpszArchiveName) {}

// Every cause gets the same invalid-format text; m_cause and m_strFileName stay available to the
// handler but do not change the wording.
BOOL CArchiveException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) {
    if (pnHelpContext) *pnHelpContext = 0;
    CString text;
    text.LoadString(AFX_IDP_FAILED_INVALID_FORMAT);
    return CopyMessage(text, lpszError, nMaxError);
}

void AFXAPI AfxThrowMemoryException() {
    // Preallocated: there may be no memory left to make a new one.
    static CMemoryException s_memoryException(FALSE);
    // The object was built with auto-delete off, so Delete leaves it alone and this one instance
    // can be thrown repeatedly.
    throw &s_memoryException;
}

void AFXAPI AfxThrowResourceException() { throw new CResourceException; }
void AFXAPI AfxThrowUserException() { throw new CUserException; }

void AFXAPI AfxThrowFileException(int cause, LONG lOsError, LPCSTR lpszFileName) {
    throw new CFileException(cause, lOsError, lpszFileName);
}

void AFXAPI AfxThrowArchiveException(int cause, LPCSTR lpszArchiveName) {
    throw new CArchiveException(cause, lpszArchiveName);
}
