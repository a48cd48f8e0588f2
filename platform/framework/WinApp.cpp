/*
 * Holds the application object: start-up names and paths, the idle and exit steps of the message
 * loop, message boxes, the recent-file list, document templates and help. The constructor
 * publishes the object in one global pointer, so it must exist before AfxWinInit, which fills in
 * whatever names are still null. Opening a file asks the registered templates how well they match
 * and hands the path to the best one; saving and closing walk the same template list. The
 * destructor frees the templates, the recent list and the strings.
 */
#include "platform/framework/WinApp.h"
#include "platform/framework/DocTemplate.h"
#include "platform/framework/Document.h"
#include "platform/framework/FrameWnd.h"
#include "platform/framework/MessageBox.h"
#include "platform/framework/Module.h"
#include "platform/framework/RecentFileList.h"

#include <commdlg.h>
#include <cstring>

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
    ON_COMMAND(ID_HELP_INDEX, OnHelpIndex)
END_MESSAGE_MAP()

namespace {
CWinApp* g_pApp = nullptr;

// Takes the pointer by reference so that it is null afterwards. The strings must come from malloc
// or _strdup, and a null one is harmless to free.
void FreeString(LPCSTR& psz) {
    free(const_cast<char*>(psz));
    psz = nullptr;
}
}  // namespace

CWinApp* AFXAPI AfxGetApp() { return g_pApp; }
// The application object doubles as the thread object, so both accessors return the same pointer.
CWinThread* AFXAPI AfxGetThread() { return g_pApp; }
CWnd* AFXAPI AfxGetMainWnd() { return g_pApp ? g_pApp->GetMainWnd() : nullptr; }

CWinApp::CWinApp(LPCSTR lpszAppName) {
    if (lpszAppName) m_pszAppName = _strdup(lpszAppName);
    g_pApp = this;
}

CWinApp::~CWinApp() {
    // The application owns its templates. The list stores untyped pointers, so each is cast back
    // before delete to run the right destructor; GetNext moves pos on before the object goes.
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos) delete static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
    m_templateList.RemoveAll();
    delete m_pRecentFileList;
    if (m_atomApp) GlobalDeleteAtom(m_atomApp);
    if (m_atomSystemTopic) GlobalDeleteAtom(m_atomSystemTopic);
    FreeString(m_pszAppName);
    FreeString(m_pszRegistryKey);
    FreeString(m_pszProfileName);
    FreeString(m_pszExeName);
    FreeString(m_pszHelpFilePath);
    // If another application object was constructed later, the global already points to that one
    // and is left alone.
    if (g_pApp == this) g_pApp = nullptr;
}

BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine,
                       int nCmdShow) {
    InitCommonControls();
    CWinApp* pApp = AfxGetApp();
    // A program without an application object still gets the common controls, and that counts as
    // success.
    if (!pApp) return TRUE;
    pApp->m_hInstance = hInstance;
    pApp->m_hPrevInstance = hPrevInstance;
    pApp->m_lpCmdLine = lpCmdLine;
    pApp->m_nCmdShow = nCmdShow;

    char szModule[MAX_PATH];
    GetModuleFileNameA(hInstance, szModule, MAX_PATH);
    CString module(szModule);
    // For C:\Tools\Edit.exe the last backslash is at 8, so the name is Edit.exe; its dot is at 4,
    // which leaves Edit. Without a backslash the result is -1 and Mid(0) keeps the whole string.
    const int nSlash = module.ReverseFind('\\');
    CString exeName = module.Mid(nSlash + 1);
    const int nDot = exeName.ReverseFind('.');
    if (nDot > 0) exeName = exeName.Left(nDot);
    if (!pApp->m_pszExeName) pApp->m_pszExeName = _strdup(exeName);

    // A name given to the constructor wins, then the title from the string resources, then the
    // program's file name.
    if (!pApp->m_pszAppName) {
        CString title;
        if (title.LoadString(AFX_IDS_APP_TITLE))
            pApp->m_pszAppName = _strdup(title);
        else
            pApp->m_pszAppName = _strdup(exeName);
    }

    // the help file and the profile file sit beside the program, named after it
    const int nExt = module.ReverseFind('.');
    // The dot counts only after the last backslash. In C:\v1.2\Edit the dot is at 5 and the
    // backslash at 7, so the path stays whole instead of being cut inside the folder name.
    const CString base = nExt > nSlash ? module.Left(nExt) : module;
    if (!pApp->m_pszHelpFilePath) pApp->m_pszHelpFilePath = _strdup(base + ".HLP");
    if (!pApp->m_pszProfileName) pApp->m_pszProfileName = _strdup(base + ".INI");
    return TRUE;
}

BOOL CWinApp::InitApplication() { return TRUE; }
BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::Run() {
    // With no main window nothing would ever end the loop, so a quit message is queued before it
    // starts.
    if (!m_pMainWnd) AfxPostQuitMessage(0);
    return CWinThread::Run();
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg) { return CWinThread::PreTranslateMessage(pMsg); }

BOOL CWinApp::OnIdle(LONG lCount) {
    if (lCount <= 0) {
        CWinThread::OnIdle(lCount);
    } else if (lCount == 1) {
        CWinThread::OnIdle(lCount);
    }
    // The base results are dropped: at 0 the base returns FALSE, which would end idling before the
    // call with 1 frees the temporary objects. Here 0 asks for another call and 1 stops.
    return lCount < 1;
}

int CWinApp::ExitInstance() {
    SaveStdProfileSettings();
    // The loop ends with the quit message in m_msgCur, so its wParam is the exit code.
    return static_cast<int>(m_msgCur.wParam);
}

int CWinApp::DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT) {
    // Owned by the main window while it is shown, so that the box is modal to it.
    CWnd* pMainWnd = GetMainWnd();
    HWND hWndOwner = pMainWnd->GetSafeHwnd();
    if (hWndOwner && !::IsWindowVisible(hWndOwner)) hWndOwner = nullptr;
    // When the active window is owned by the main window, as a dialog may be, it becomes the owner
    // so that the box stays above it.
    if (const HWND hWndActive = ::GetActiveWindow();
        hWndActive && hWndOwner && ::GetWindow(hWndActive, GW_OWNER) == hWndOwner)
        hWndOwner = hWndActive;
    // An icon chosen by the caller is kept. Otherwise MB_YESNO (4) becomes 0x24 with the question
    // mark, and types not listed here, such as MB_RETRYCANCEL, stay without one.
    if ((nType & MB_ICONMASK) == 0) {
        switch (nType & MB_TYPEMASK) {
            case MB_OK:
            case MB_OKCANCEL:
                nType |= MB_ICONEXCLAMATION;
                break;
            case MB_YESNO:
            case MB_YESNOCANCEL:
                nType |= MB_ICONQUESTION;
                break;
            default:
                break;
        }
    }
    return ::MessageBoxA(hWndOwner, lpszPrompt, m_pszAppName, nType);
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
    // A repeated call replaces the list without writing the old one back. With 0 there is no list,
    // and adding or saving then does nothing.
    delete m_pRecentFileList;
    m_pRecentFileList = nullptr;
    if (nMaxMRU != 0) {
        m_pRecentFileList =
            new CRecentFileList(0, "Recent File List", "File%d", static_cast<int>(nMaxMRU));
        m_pRecentFileList->ReadList();
    }
}

void CWinApp::SaveStdProfileSettings() {
    if (m_pRecentFileList) m_pRecentFileList->WriteList();
}

void CWinApp::AddToRecentFileList(LPCSTR lpszPathName) {
    if (m_pRecentFileList) m_pRecentFileList->Add(lpszPathName);
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
    // Ownership passes to the application here, so the template must be on the heap and the caller
    // must not delete it.
    pTemplate->LoadTemplate();
    m_templateList.AddTail(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const { return m_templateList.GetHeadPosition(); }

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const {
    return static_cast<CDocTemplate*>(const_cast<CPtrList&>(m_templateList).GetNext(pos));
}

CDocument* CWinApp::OpenDocumentFile(LPCSTR lpszFileName) {
    const CString path = AfxFullPath(lpszFileName);
    CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
    CDocTemplate* pBestTemplate = nullptr;
    CDocument* pOpenDocument = nullptr;
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;) {
        CDocTemplate* pTemplate = GetNextDocTemplate(pos);
        CDocument* pMatch = nullptr;
        const CDocTemplate::Confidence match = pTemplate->MatchDocType(path, pMatch);
        // The strict comparison lets the earliest registered template win a tie, and one that
        // answers noAttempt is never chosen.
        if (match > bestMatch) {
            bestMatch = match;
            pBestTemplate = pTemplate;
        }
        if (match == CDocTemplate::yesAlreadyOpen) {
            pOpenDocument = pMatch;
            break;
        }
    }
    if (pOpenDocument) {
        // already open: bring its frame forward
        POSITION pos = pOpenDocument->GetFirstViewPosition();
        // A document without a view is still returned, just with no frame to activate.
        if (CView* pView = pos ? pOpenDocument->GetNextView(pos) : nullptr) {
            if (CFrameWnd* pFrame = pView->GetParentFrame()) pFrame->ActivateFrame();
        }
        return pOpenDocument;
    }
    if (!pBestTemplate) {
        AfxMessageBox(AFX_IDP_FAILED_TO_OPEN_DOC);
        return nullptr;
    }
    return pBestTemplate->OpenDocumentFile(path);
}

namespace {
// Appends one pair of null-terminated strings, such as a display name followed by *.txt for the
// extension .txt. A template lacking either string adds nothing. The first one that does add a
// pair also supplies the default extension.
void AppendFilter(CString& filter, CDocTemplate* pTemplate, CString* pstrDefaultExt) {
    CString strFilterExt;
    CString strFilterName;
    if (!pTemplate->GetDocString(strFilterExt, CDocTemplate::filterExt) || strFilterExt.IsEmpty())
        return;
    if (!pTemplate->GetDocString(strFilterName, CDocTemplate::filterName) ||
        strFilterName.IsEmpty())
        return;
    if (pstrDefaultExt && pstrDefaultExt->IsEmpty())
        *pstrDefaultExt = strFilterExt.Mid(1);  // without the dot
    filter += strFilterName;
    filter += '\0';
    filter += '*';
    filter += strFilterExt;
    filter += '\0';
}
}  // namespace

BOOL CWinApp::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags,
                               BOOL bOpenFileDialog, CDocTemplate* pTemplate) {
    CString title;
    title.LoadString(nIDSTitle);
    CString strDefaultExt;
    CString filter;
    if (pTemplate) {
        AppendFilter(filter, pTemplate, &strDefaultExt);
    } else {
        for (POSITION pos = GetFirstDocTemplatePosition(); pos;)
            AppendFilter(filter, GetNextDocTemplate(pos), &strDefaultExt);
    }
    CString allFilter;
    allFilter.LoadString(AFX_IDS_ALLFILTER);
    filter += allFilter;
    filter += '\0';
    filter += "*.*";
    filter += '\0';
    // The dialog reads string pairs until it meets an empty string, so the list needs this second
    // null.
    filter += '\0';

    char szFile[MAX_PATH];
    // The incoming name is offered as the initial choice, cut to 259 characters plus the null.
    lstrcpynA(szFile, fileName, MAX_PATH);
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = GetMainWnd()->GetSafeHwnd();
    ofn.lpstrFilter = filter;
    ofn.lpstrFile = szFile;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrTitle = title;
    ofn.lpstrDefExt = strDefaultExt.IsEmpty() ? nullptr : static_cast<LPCSTR>(strDefaultExt);
    ofn.Flags = lFlags | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER;
    const BOOL bResult = bOpenFileDialog ? GetOpenFileNameA(&ofn) : GetSaveFileNameA(&ofn);
    // On cancel or failure the caller's name stays as it was.
    if (bResult) fileName = szFile;
    return bResult;
}

BOOL CWinApp::SaveAllModified() {
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;)
        if (!GetNextDocTemplate(pos)->SaveAllModified()) return FALSE;
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession) {
    for (POSITION pos = GetFirstDocTemplatePosition(); pos;)
        GetNextDocTemplate(pos)->CloseAllDocuments(bEndSession);
}

void CWinApp::HideApplication() {
    if (CWnd* pMainWnd = GetMainWnd(); pMainWnd && pMainWnd->m_hWnd) {
        ::ShowOwnedPopups(pMainWnd->m_hWnd, FALSE);
        pMainWnd->ShowWindow(SW_HIDE);
    }
}

void CWinApp::OnFileNew() {
    POSITION pos = GetFirstDocTemplatePosition();
    if (!pos) return;
    // A null path asks for a new, empty document; with several templates the first one registered
    // is used.
    GetNextDocTemplate(pos)->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {
    CString newName;
    if (!DoPromptFileName(newName, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE,
                          nullptr))
        return;
    OpenDocumentFile(newName);
}

void CWinApp::OnAppExit() {
    // Sent as WM_CLOSE rather than posting a quit, so the main window's own close handling decides
    // whether the program ends.
    if (CWnd* pMainWnd = GetMainWnd()) pMainWnd->SendMessage(WM_CLOSE);
}

void CWinApp::OnHelpIndex() { WinHelp(0, HELP_CONTENTS); }

void CWinApp::WinHelp(DWORD dwData, UINT nCmd) {
    // A missing help file is told here; the help viewer would only open empty.
    if (!m_pszHelpFilePath || GetFileAttributesA(m_pszHelpFilePath) == INVALID_FILE_ATTRIBUTES ||
        !::WinHelpA(GetMainWnd()->GetSafeHwnd(), m_pszHelpFilePath, nCmd, dwData)) {
        AfxMessageBox(AFX_IDP_FAILED_TO_LAUNCH_HELP);
    }
}
