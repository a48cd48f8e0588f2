/*
 * Keeps a document's views, title, path and modified flag, and loads and saves its contents.
 * Opening and saving run a file through a CArchive into Serialize, and failures end in
 * ReportSaveLoadException. Save commands go through DoFileSave and DoSave to OnSaveDocument;
 * closing asks SaveModified first and then lets OnCloseDocument destroy the frames. With
 * m_bAutoDelete set, losing the last view deletes the object, so a caller must not touch it after
 * such a call.
 */
#include "platform/framework/Document.h"
#include "platform/framework/DocTemplate.h"
#include "platform/framework/FrameWnd.h"
#include "platform/framework/MessageBox.h"
#include "platform/framework/RecentFileList.h"
#include "platform/framework/WinApp.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::CDocument() = default;

CDocument::~CDocument() {
    // the views outlive no document
    POSITION pos = m_viewList.GetHeadPosition();
    while (pos) static_cast<CView*>(m_viewList.GetNext(pos))->m_pDocument = nullptr;
    // Lets the template drop its pointer to this document, so that it does not hand out a deleted
    // one.
    if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCSTR lpszTitle) {
    m_strTitle = lpszTitle;
    UpdateFrameCounts();
}

void CDocument::SetPathName(LPCSTR lpszPathName, BOOL bAddToMRU) {
    // The full path is stored first because both the title and the recent file entry are taken
    // from it.
    m_strPathName = AfxFullPath(lpszPathName);
    SetTitle(AfxGetFileName(m_strPathName));
    if (bAddToMRU) {
        if (CWinApp* pApp = AfxGetApp()) pApp->AddToRecentFileList(m_strPathName);
    }
}

void CDocument::AddView(CView* pView) {
    m_viewList.AddTail(pView);
    // The back pointer is set before the change is announced, so the view is fully linked when the
    // frame titles are refreshed.
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView) {
    if (POSITION pos = m_viewList.Find(pView)) m_viewList.RemoveAt(pos);
    pView->m_pDocument = nullptr;
    // Must stay the last statement: when this was the last view, the call may delete the document.
    OnChangedViewList();
}

POSITION CDocument::GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }

CView* CDocument::GetNextView(POSITION& rPosition) const {
    return static_cast<CView*>(const_cast<CPtrList&>(m_viewList).GetNext(rPosition));
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
    for (POSITION pos = GetFirstViewPosition(); pos;) {
        // The position has already moved on when OnUpdate runs. A null pSender matches no view, so
        // all of them are updated.
        CView* pView = GetNextView(pos);
        if (pView != pSender) pView->OnUpdate(pSender, lHint, pHint);
    }
}

void CDocument::UpdateFrameCounts() {
    for (POSITION pos = GetFirstViewPosition(); pos;) {
        CView* pView = GetNextView(pos);
        // A view can be in the list without a window; it has no frame title to refresh.
        if (pView->m_hWnd) {
            if (CFrameWnd* pFrame = pView->GetParentFrame()) pFrame->OnUpdateFrameTitle(TRUE);
        }
    }
}

void CDocument::OnChangedViewList() {
    // the last view gone takes the document with it
    if (m_bAutoDelete && m_viewList.IsEmpty()) {
        OnCloseDocument();
        // The document may be deleted by now, so no member may be used after the close.
        return;
    }
    UpdateFrameCounts();
}

// Does nothing here; a derived document empties its data in it. It runs before a new or loaded
// document is filled, after a failed read and on closing, so it must cope with data that is empty
// or half read.
void CDocument::DeleteContents() {}

// Does not ask about unsaved changes; callers do that through SaveModified beforehand. The title
// is left alone too, and the template sets it.
BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

// The caller owns the file returned and gives it back through ReleaseFile; on null, pError holds
// the reason.
CFile* CDocument::GetFile(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
    auto* pFile = new CFile;
    if (!pFile->Open(lpszFileName, nOpenFlags, pError)) {
        delete pFile;
        return nullptr;
    }
    return pFile;
}

// Close can throw, and then the delete is not reached: the caller's catch block calls again with
// bAbort, and Abort closes without throwing.
void CDocument::ReleaseFile(CFile* pFile, BOOL bAbort) {
    if (bAbort)
        pFile->Abort();
    else
        pFile->Close();
    delete pFile;
}

BOOL CDocument::OnOpenDocument(LPCSTR lpszPathName) {
    CFileException fe;
    CFile* pFile = GetFile(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &fe);
    if (!pFile) {
        ReportSaveLoadException(lpszPathName, &fe, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    DeleteContents();
    SetModifiedFlag();  // dirty while it is being read
    // The archive is destroyed after ReleaseFile has deleted the file, on the error paths too, so
    // its destructor must not flush into it.
    CArchive loadArchive(pFile, CArchive::load | CArchive::bNoFlushOnDelete);
    loadArchive.m_pDocument = this;
    loadArchive.m_bForceFlat = FALSE;
    try {
        // An empty file counts as an empty document; reading from it would instead end in an
        // end-of-file exception.
        if (pFile->GetLength() != 0) Serialize(loadArchive);
        loadArchive.Close();
        ReleaseFile(pFile, FALSE);
    } catch (CException* e) {
        ReleaseFile(pFile, TRUE);
        // Drops what was read so far. The modified flag stays set, which is how
        // CSingleDocTemplate::OpenDocumentFile knows that the old contents are lost.
        DeleteContents();
        ReportSaveLoadException(lpszPathName, e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        e->Delete();
        return FALSE;
    } catch (...) {
        ReleaseFile(pFile, TRUE);
        DeleteContents();
        ReportSaveLoadException(lpszPathName, nullptr, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCSTR lpszPathName) {
    CFileException fe;
    CFile* pFile = GetFile(lpszPathName,
                           CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive, &fe);
    if (!pFile) {
        ReportSaveLoadException(lpszPathName, &fe, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        return FALSE;
    }
    CArchive saveArchive(pFile, CArchive::store | CArchive::bNoFlushOnDelete);
    saveArchive.m_pDocument = this;
    saveArchive.m_bForceFlat = FALSE;
    try {
        Serialize(saveArchive);
        // Closing the archive writes out what is still buffered, so it comes before the file is
        // closed; a full disk may show only here, which is why it stands inside the try block.
        saveArchive.Close();
        ReleaseFile(pFile, FALSE);
    } catch (CException* e) {
        ReleaseFile(pFile, TRUE);
        ReportSaveLoadException(lpszPathName, e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        e->Delete();
        return FALSE;
    } catch (...) {
        ReleaseFile(pFile, TRUE);
        ReportSaveLoadException(lpszPathName, nullptr, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        return FALSE;
    }
    // Reached only after a complete write; a failed save leaves the document modified, so closing
    // it asks again.
    SetModifiedFlag(FALSE);
    return TRUE;
}

// Picks the message by the exception's class and then its cause. A null e, or a cause not listed,
// keeps the caller's default. For example, accessDenied gives AFX_IDP_FAILED_ACCESS_WRITE while
// saving but AFX_IDP_FAILED_ACCESS_READ while loading.
void CDocument::ReportSaveLoadException(LPCSTR lpszPathName, CException* e, BOOL bSaving,
                                        UINT nIDPDefault) {
    UINT nIDP = nIDPDefault;
    if (e) {
        if (e->IsKindOf(RUNTIME_CLASS(CUserException))) return;  // already told
        if (e->IsKindOf(RUNTIME_CLASS(CArchiveException))) {
            switch (static_cast<CArchiveException*>(e)->m_cause) {
                case CArchiveException::badSchema:
                case CArchiveException::badClass:
                case CArchiveException::badIndex:
                case CArchiveException::endOfFile:
                    nIDP = AFX_IDP_FAILED_INVALID_FORMAT;
                    break;
                default:
                    break;
            }
        } else if (e->IsKindOf(RUNTIME_CLASS(CFileException))) {
            switch (static_cast<CFileException*>(e)->m_cause) {
                case CFileException::fileNotFound:
                case CFileException::badPath:
                    nIDP = AFX_IDP_FAILED_INVALID_PATH;
                    break;
                case CFileException::diskFull:
                    nIDP = AFX_IDP_FAILED_DISK_FULL;
                    break;
                case CFileException::accessDenied:
                case CFileException::sharingViolation:
                case CFileException::lockViolation:
                    nIDP = bSaving ? AFX_IDP_FAILED_ACCESS_WRITE : AFX_IDP_FAILED_ACCESS_READ;
                    break;
                case CFileException::badSeek:
                case CFileException::generic:
                case CFileException::tooManyOpenFiles:
                case CFileException::invalidFile:
                case CFileException::hardIO:
                case CFileException::directoryFull:
                case CFileException::endOfFile:
                    nIDP = bSaving ? AFX_IDP_FAILED_IO_ERROR_WRITE : AFX_IDP_FAILED_IO_ERROR_READ;
                    break;
                default:
                    break;
            }
        } else if (e->IsKindOf(RUNTIME_CLASS(CMemoryException))) {
            nIDP = AFX_IDP_FAILED_MEMORY_ALLOC;
        }
    }
    CString prompt;
    AfxFormatString1(prompt, nIDP, lpszPathName);
    AfxMessageBox(prompt, MB_ICONEXCLAMATION, nIDP);
}

// TRUE means the caller may go on and discard the contents, whether they were unchanged, saved or
// declined. A Yes whose save fails or is cancelled answers FALSE, so the changes are not lost.
BOOL CDocument::SaveModified() {
    if (!IsModified()) return TRUE;
    CString name;
    if (m_strPathName.IsEmpty()) {
        name = m_strTitle;
        if (name.IsEmpty()) name.LoadString(AFX_IDS_UNTITLED);
    } else {
        name = AfxGetFileName(m_strPathName);
    }
    CString prompt;
    AfxFormatString1(prompt, AFX_IDP_ASK_TO_SAVE, name);
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL, AFX_IDP_ASK_TO_SAVE)) {
        case IDCANCEL:
            return FALSE;
        case IDYES:
            return DoFileSave();
        default:
            return TRUE;
    }
}

BOOL CDocument::DoFileSave() {
    const DWORD dwAttrib = GetFileAttributesA(m_strPathName);
    // no path, a vanished file or a read-only one: ask for a name
    if (m_strPathName.IsEmpty() || dwAttrib == INVALID_FILE_ATTRIBUTES ||
        (dwAttrib & FILE_ATTRIBUTE_READONLY))
        return DoSave(nullptr);
    return DoSave(m_strPathName);
}

// An empty or null path brings up the file prompt. With bReplace FALSE a copy is written, and the
// document keeps its path and title.
BOOL CDocument::DoSave(LPCSTR lpszPathName, BOOL bReplace) {
    CString newName = lpszPathName;
    if (newName.IsEmpty()) {
        CDocTemplate* pTemplate = GetDocTemplate();
        newName = m_strPathName;
        if (bReplace && newName.IsEmpty()) {
            newName = m_strTitle;
            const int iBad = newName.FindOneOf(" #%;/\\");
            // Cuts the title at the first character unfit for the suggested name, a space
            // included: "Plan #2" has its first at index 4 and becomes "Plan", then "Plan.txt"
            // with the extension ".txt".
            if (iBad != -1) newName = newName.Left(iBad);
            CString strExt;
            if (pTemplate && pTemplate->GetDocString(strExt, CDocTemplate::filterExt) &&
                !strExt.IsEmpty())
                newName += strExt;
        }
        // The name goes into the prompt as the suggestion; a cancelled prompt ends the save with
        // nothing written.
        CWinApp* pApp = AfxGetApp();
        if (!pApp ||
            !pApp->DoPromptFileName(newName, bReplace ? AFX_IDS_SAVEFILE : AFX_IDS_SAVEFILECOPY,
                                    OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE, pTemplate))
            return FALSE;
    }
    if (!OnSaveDocument(newName)) {
        if (!lpszPathName) {
            // the partly written new file goes
            DeleteFileA(newName);
        }
        return FALSE;
    }
    // Only a successful save changes the path, so after a failure the document still refers to its
    // former file.
    if (bReplace) SetPathName(newName);
    return TRUE;
}

BOOL CDocument::CanCloseFrame(CFrameWnd*) { return SaveModified(); }
void CDocument::PreCloseFrame(CFrameWnd*) {}

// Takes down one frame per round, starting over from the head of the list because destroying a
// frame may remove several views at once.
void CDocument::OnCloseDocument() {
    const BOOL bAutoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;  // the views' going must not delete us midway
    while (!m_viewList.IsEmpty()) {
        auto* pView = static_cast<CView*>(m_viewList.GetHead());
        CFrameWnd* pFrame = pView->GetParentFrame();
        // Without a frame there is nothing to destroy; the view is unlinked directly, or the loop
        // would not end.
        if (!pFrame) {
            RemoveView(pView);
            continue;
        }
        PreCloseFrame(pFrame);
        pFrame->DestroyWindow();
        // a view that outlived its frame is let go all the same
        if (!m_viewList.IsEmpty() && m_viewList.GetHead() == pView) RemoveView(pView);
    }
    // The flag is put back before it is tested, so a document that is not to delete itself
    // survives, emptied and without views.
    m_bAutoDelete = bAutoDelete;
    DeleteContents();
    if (m_bAutoDelete) delete this;
}

// The document's own handlers come first; a command they do not take goes on to the template, if
// there is one.
BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CDocument::OnFileClose() {
    if (!SaveModified()) return;
    // This may delete the document, so nothing follows it.
    OnCloseDocument();
}

void CDocument::OnFileSave() { DoFileSave(); }
// The null path forces the prompt even for a document that has a file; DoSave then suggests the
// current path.
void CDocument::OnFileSaveAs() { DoSave(nullptr); }
