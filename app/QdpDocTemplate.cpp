#include "app/QdpDocTemplate.h"

#include "app/QdpApp.h"
#include "app/QdpDoc.h"

CQdpDocTemplate::CQdpDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass,
                                 CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass)
    : CSingleDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass) {}

CQdpDocTemplate::~CQdpDocTemplate() = default;

CDocTemplate::Confidence CQdpDocTemplate::MatchDocType(LPCTSTR lpszPathName,
                                                       CDocument*& rpDocMatch) {
    rpDocMatch = nullptr;
    CString ext;
    GetDocString(ext, CDocTemplate::filterExt);
    const char* dot = lpszPathName != nullptr ? strrchr(lpszPathName, '.') : nullptr;
    if (dot != nullptr && !ext.IsEmpty() && lstrcmpi(dot, ext) == 0) return yesAttemptNative;
    return yesAttemptForeign;
}

CDocument* CQdpDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible) {
    CQdpDoc* pDoc = QdpApp()->GetDocument();
    if (lpszPathName != nullptr && pDoc != nullptr) {
        // A file dropped on the window or opened from the shell comes here without the Load
        // command: while the computer is to move, the search that pumps this message would
        // hand its move to the loaded game, so the file is refused then, and leaving a network
        // game is asked first, as Load does.
        if (!pDoc->IsLoadAllowed()) {
            ::MessageBeep(MB_ICONEXCLAMATION);
            return nullptr;
        }
        if (pDoc->m_game.ConfirmLeaveNetworkGame()) return nullptr;
    }
    return CSingleDocTemplate::OpenDocumentFile(lpszPathName, bMakeVisible);
}
