/*
 * Starts the program, runs its message loop and lets the user interface stay alive while the
 * computer thinks. The loop polls the network before each message it pumps, and the search gives
 * way through SearchYield, which pumps messages as well, so a command can arrive in the middle of
 * a search. Such a command must not replace the game at once: it leaves a pending command and
 * raises m_bMoveNow, and the next yield then tells the search to stop. File names for opening and
 * saving both come from DoPromptFileName.
 */
#include "app/QdpApp.h"

#include "app/AboutDlg.h"
#include "app/FileNames.h"
#include "app/MainFrame.h"
#include "app/QdpDoc.h"
#include "app/QdpDocTemplate.h"
#include "app/QdpView.h"
#include "app/SplashWindow.h"
#include "engine/SearchHost.h"
#include "game/GameFlags.h"
#include "net/NSession.h"
#include "res/resource.h"

namespace {
// Set when Open interrupted a search, so that cancelling the file dialog later gives the computer
// its move back.
BOOL s_bOpenDeferred = FALSE;
BOOL s_bThinkingShown = FALSE;
constexpr int kPathBufferSize = 260;
}  // namespace

CQdpApp* QdpApp() { return &theApp; }

BEGIN_MESSAGE_MAP(CQdpApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_MOVE_NOW, OnMoveNow)
    ON_UPDATE_COMMAND_UI(ID_MOVE_NOW, OnUpdateMoveNow)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND(ID_ONLINE_HELP, OnOnlineHelp)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
END_MESSAGE_MAP()

CQdpApp::CQdpApp() : CWinApp(nullptr) {}

CQdpApp::~CQdpApp() = default;

BOOL CQdpApp::InitInstance() {
    SearchHost host;
    host.yield = SearchYield;
    host.idle = [] { QdpApp()->OnIdle(-1); };
    // The search gets the addresses of the flags and not their values, so it sees a change made by
    // a command while it runs.
    host.moveNow = &m_bMoveNow;
    host.searching = &m_bSearching;
    SearchSetHost(host);

    Enable3dControlsStatic();
    SetRegistryKey(IDS_REGISTRY_KEY);
    // The profile name must be in place before LoadStdProfileSettings reads the recent files, at
    // most 4, from that profile.
    SetProductProfile();
    LoadStdProfileSettings(4);

    auto* pTemplate = new CQdpDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CQdpDoc),
                                          RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CQdpView));
    AddDocTemplate(pTemplate);
    // Both strings come from the template's resource; DoPromptFileName builds its filter and the
    // file extension from them.
    pTemplate->GetDocString(m_strExt, CDocTemplate::filterExt);
    pTemplate->GetDocString(m_strFilterName, CDocTemplate::filterName);

    EnableShellOpen();
    RegisterShellFileTypes(FALSE);

    // The frame is created hidden. Without a splash window, ShowMainWindowAtPlacement shows it
    // further down.
    m_nCmdShow = SW_HIDE;
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (cmdInfo.m_nShellCommand != CCommandLineInfo::FileNew) {
        // A file to open: an empty document first, so the frame exists when it is read.
        if (!CCmdTarget::OnCmdMsg(ID_FILE_NEW, 0, nullptr, nullptr)) CWinApp::OnFileNew();
        cmdInfo.m_bShowSplash = FALSE;
    } else {
        cmdInfo.m_bShowSplash = TRUE;
    }
    CSplashWindow::Enable(cmdInfo.m_bShowSplash);

    if (!ProcessShellCommand(cmdInfo)) return FALSE;
    if (m_pMainWnd == nullptr) return FALSE;

    if (!cmdInfo.m_bShowSplash) ShowMainWindowAtPlacement();
    m_pMainWnd->DragAcceptFiles(TRUE);
    // Needs a window handle, so it has to wait until ProcessShellCommand has created the frame.
    if (CQdpDoc* pDoc = GetDocument()) pDoc->m_soundManager.Init(m_pMainWnd->GetSafeHwnd());
    return TRUE;
}

// Nothing is taken while this copy's own move waits for the turn to pass: a move of the peer's
// then stays queued until its turn has come.
void CQdpApp::PollNetwork() {
    CQdpDoc* pDoc = GetDocument();
    if (pDoc == nullptr || !pDoc->m_game.IsNetworkGame()) return;
    OnIdle(-1);
    if (game_flags::s_bTurnPending || pDoc->m_pSession == nullptr) return;
    if (CDirectPlayLink* link = pDoc->m_pSession->GetLink()) link->Receive(1);
}

int CQdpApp::Run() {
    // With no main window the quit message makes the first pump fail, and Run ends through
    // ExitInstance.
    if (m_pMainWnd == nullptr) AfxPostQuitMessage(0);
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    MSG msg;
    for (;;) {
        // Idle work runs only while the queue is empty and ends when OnIdle returns FALSE. The
        // loop then blocks in PumpMessage until a message that IsIdleMessage accepts starts the
        // count again from 0.
        while (bIdle && !::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(lIdleCount++)) bIdle = FALSE;
        }
        do {
            PollNetwork();
            if (!PumpMessage()) return ExitInstance();
            if (IsIdleMessage(&m_msgCur)) {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
    }
}

BOOL CQdpApp::PreTranslateMessage(MSG* pMsg) {
    // The splash window sees each message first, and one that it takes is not dispatched any
    // further.
    if (CSplashWindow::FilterAppMessage(pMsg)) return TRUE;
    return CWinApp::PreTranslateMessage(pMsg);
}

int SearchYield() {
    CQdpApp& app = *QdpApp();
    // Tested before pumping: a Move Now that arrives in the loop below still returns 0 this time
    // and stops the search at the next yield.
    if (app.m_bMoveNow) return 1;
    // Raised before the pump, so that handlers called from it, such as OnFileOpen, know that a
    // search is under way.
    app.m_bSearching = TRUE;
    MSG msg;
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
        if (!app.PumpMessage()) {
            // The quit message belongs to the main loop: put it back and stop pumping.
            ::PostQuitMessage(static_cast<int>(app.m_msgCur.wParam));
            break;
        }
    }
    return 0;
}

void CQdpApp::OnAppAbout() {
    m_bModalUI = TRUE;
    CAboutDlg dlg;
    dlg.DoModal();
    m_bModalUI = FALSE;
}

void CQdpApp::OnMoveNow() { m_bMoveNow = TRUE; }

void CQdpApp::OnUpdateMoveNow(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bSearching); }

void CQdpApp::OnOnlineHelp() { WinHelp(0, HELP_CONTENTS); }

void CQdpApp::OnFileOpen() {
    // The search is still on the call stack below this handler, so the document cannot be replaced
    // yet. The command is left pending and the search is told to stop.
    if (m_bSearching) {
        s_bOpenDeferred = TRUE;
        m_nPendingCmd = PENDING_OPEN;
        m_bMoveNow = TRUE;
        return;
    }
    CString path;
    if (!DoPromptFileName(path, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE)) {
        if (s_bOpenDeferred) {
            s_bOpenDeferred = FALSE;
            if (CQdpDoc* pDoc = GetDocument()) pDoc->m_game.ResumeComputerMove();
        }
        return;
    }
    s_bOpenDeferred = FALSE;
    CQdpDoc* pDoc = GetDocument();
    if (pDoc != nullptr && path == pDoc->GetPathName()) {
        // Another name first, so the framework reads the open document's file again.
        CString title = pDoc->GetTitle();
        title = title.Left(title.GetLength() > 4 ? title.GetLength() - 4 : 0);
        pDoc->SetPathName(title + "~" + ".qdr");
    }
    OpenDocumentFile(path);
    if (pDoc != nullptr) pDoc->SetPathName(path);
}

void CQdpApp::DoFileNew() { CWinApp::OnFileNew(); }

BOOL CQdpApp::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags,
                               BOOL bOpenFileDialog) {
    const std::string ext(static_cast<LPCTSTR>(m_strExt));
    CString shown = WithoutExtension(static_cast<LPCTSTR>(fileName), ext).c_str();

    // The dialog appends the extension itself to a name typed without one, so that its
    // overwrite question sees the name that will really be written.
    const CString defExt = m_strExt.GetLength() > 1 ? m_strExt.Mid(1) : CString();
    CFileDialog dlgFile(bOpenFileDialog, defExt.IsEmpty() ? nullptr : static_cast<LPCTSTR>(defExt));
    // OFN_NOCHANGEDIR keeps the current directory of the program, whichever folder the user
    // browses to.
    dlgFile.m_ofn.Flags |= lFlags | OFN_NOCHANGEDIR;

    CString title;
    title.LoadString(nIDSTitle);
    dlgFile.m_ofn.lpstrTitle = title;

    // The filter is a pair of null-terminated strings closed by one more null, so the nulls are
    // added singly. The extension ".mquadrop" gives the pattern "*.mquadrop". The dialog structure
    // keeps only pointers, so title and filter must live until DoModal returns.
    std::string filter(static_cast<LPCTSTR>(m_strFilterName));
    filter += '\0';
    filter += '*';
    filter += ext;
    filter += '\0';
    filter += '\0';
    dlgFile.m_ofn.lpstrFilter = filter.c_str();
    dlgFile.m_ofn.nMaxCustFilter = 0;

    // The dialog writes into the string's own buffer, so ReleaseBuffer has to follow before the
    // string is read again.
    dlgFile.m_ofn.lpstrFile = shown.GetBuffer(kPathBufferSize);
    dlgFile.m_ofn.nMaxFile = kPathBufferSize;
    const BOOL bResult = dlgFile.DoModal() == IDOK;
    shown.ReleaseBuffer();

    const std::string chosen(static_cast<LPCTSTR>(shown));
    // Must be worked out from the name as chosen: "game.txt" becomes "game.txt.mquadrop", a file
    // the dialog never asked about.
    const bool appended = !EndsWithExtension(chosen, ext);
    fileName = WithExtension(chosen, ext).c_str();
    if (bResult && !bOpenFileDialog && appended &&
        (dlgFile.m_ofn.Flags & OFN_OVERWRITEPROMPT) != 0 &&
        ::GetFileAttributes(fileName) != INVALID_FILE_ATTRIBUTES) {
        // A name with another extension got ours appended after the dialog's own overwrite
        // check: ask now about the file that will really be replaced.
        CString question;
        question.Format(IDS_FILE_EXISTS, static_cast<LPCTSTR>(fileName));
        if (AfxMessageBox(question, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
            // No opens the dialog again, starting from the name just refused.
            return DoPromptFileName(fileName, nIDSTitle, lFlags, bOpenFileDialog);
        }
    }
    return bResult;
}

void CQdpApp::SetProfileName(CString name) {
    // The name is owned memory of the C heap, so anything else that sets it must allocate the same
    // way. A null old name does no harm, since free ignores it.
    free(const_cast<char*>(m_pszProfileName));
    m_pszProfileName = _strdup(name);
}

void CQdpApp::SetProductProfile() {
    CString name;
    name.LoadString(IDS_PRODUCT_PROFILE);
    SetProfileName(name);
}

void CQdpApp::SetFamilyProfile() {
    CString name;
    name.LoadString(IDS_FAMILY_PROFILE);
    SetProfileName(name);
}

int BlinkThinking() {
    const DWORD phase = ::GetTickCount() % 2000;
    CMainFrame* pFrame = QdpMainFrame();
    if (pFrame == nullptr) return 0;
    if (s_bThinkingShown && phase > 0 && phase < 999) {
        pFrame->SetStatusText("", 0, TRUE);
        s_bThinkingShown = FALSE;
    } else if (!s_bThinkingShown && phase > 1000 && phase < 1999) {
        CString text;
        text.LoadString(IDS_THINKING);
        pFrame->SetStatusText(text, 0, TRUE);
        s_bThinkingShown = TRUE;
    }
    return 0;
}
