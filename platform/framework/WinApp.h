// The application and its thread: start-up, the message loop with idle processing, the
// registry profile, the recent-file list, the command line, shell registration, document
// templates and online help.
#pragma once

#include "platform/framework/Collections.h"
#include "platform/framework/Wnd.h"

class CDocTemplate;
class CDocument;
class CRecentFileList;

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();

    virtual BOOL InitInstance();
    // The message loop: idle processing while the queue is empty, then pumping; ends with
    // ExitInstance's code once the quit message arrives.
    virtual int Run();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Takes one message (waiting for it), offers it to PreTranslateMessage and dispatches it;
    // FALSE for the quit message. Once the quit has arrived, also inside a nested loop, every
    // later call answers FALSE too, so each enclosing loop ends in turn.
    virtual BOOL PumpMessage();
    // lCount 0 and less: update the user-interface state of the bars; 1: free temporary objects.
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL IsIdleMessage(MSG* pMsg);
    virtual int ExitInstance();
    // Reports an exception that a message handler let out; returns the message's result.
    virtual LRESULT ProcessWndProcException(CException* e, const MSG* pMsg);
    virtual CWnd* GetMainWnd() { return m_pMainWnd; }

    // The report itself, also when no thread object exists; e may be null (not a CException).
    static LRESULT ReportException(CException* e, const MSG* pMsg);

    CWnd* m_pMainWnd = nullptr;
    MSG m_msgCur{};

protected:
    CPoint m_ptCursorLast;
    UINT m_nMsgLast = 0;
    BOOL m_bQuitReceived = FALSE;
    int m_nQuitCode = 0;
};

class CCommandLineInfo : public CObject {
public:
    CCommandLineInfo() = default;
    // Called for each argument; bFlag when it began with '-' or '/' (which is then removed).
    virtual void ParseParam(LPCSTR pszParam, BOOL bFlag, BOOL bLast);

    enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppUnregister, FileNothing = -1 };

    BOOL m_bShowSplash = TRUE;
    int m_nShellCommand = FileNew;
    CString m_strFileName;  // the first argument that is no flag
};

class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCSTR lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitApplication();
    BOOL InitInstance() override;
    int Run() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnIdle(LONG lCount) override;
    int ExitInstance() override;
    // Message boxes of the framework come here (AfxMessageBox).
    virtual int DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT nIDPrompt);

    // Registry profile: HKEY_CURRENT_USER\Software\<registry key>\<profile name>\<section>.
    void SetRegistryKey(LPCSTR lpszRegistryKey);
    void SetRegistryKey(UINT nIDRegistryKey);
    UINT GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue);
    CString GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault = nullptr);
    BOOL WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue);
    // Open keys (the caller closes them); null when there is no registry key.
    HKEY GetAppRegistryKey();
    HKEY GetSectionKey(LPCSTR lpszSection);

    // Recent files: the list keeps nMaxMRU entries and is written back by ExitInstance.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    virtual void AddToRecentFileList(LPCSTR lpszPathName);

    // Documents
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    virtual CDocument* OpenDocumentFile(LPCSTR lpszFileName);
    virtual BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags,
                                  BOOL bOpenFileDialog, CDocTemplate* pTemplate);
    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);
    void HideApplication();

    // Command line and shell
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    // After EnableShellOpen the shell's open reaches a running copy by DDE ("[open("path")]").
    void EnableShellOpen();
    void RegisterShellFileTypes(BOOL bCompat = FALSE);
    virtual BOOL OnDDECommand(LPSTR lpszCommand);
    void UnregisterShellFileTypes();
    BOOL Enable3dControlsStatic() { return TRUE; }

    virtual void WinHelp(DWORD dwData, UINT nCmd = HELP_CONTEXT);

    HINSTANCE m_hInstance = nullptr;
    HINSTANCE m_hPrevInstance = nullptr;
    LPSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    // Heap strings (malloc/strdup): a program may free one and store its own copy.
    LPCSTR m_pszAppName = nullptr;
    LPCSTR m_pszRegistryKey = nullptr;
    LPCSTR m_pszProfileName = nullptr;
    LPCSTR m_pszExeName = nullptr;
    LPCSTR m_pszHelpFilePath = nullptr;
    CRecentFileList* m_pRecentFileList = nullptr;
    ATOM m_atomApp = 0;          // DDE service: the program's name
    ATOM m_atomSystemTopic = 0;  // DDE topic "system"

    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    afx_msg void OnAppExit();
    afx_msg void OnHelpIndex();

protected:
    DECLARE_MESSAGE_MAP()

private:
    friend BOOL AFXAPI AfxWinInit(HINSTANCE, HINSTANCE, LPSTR, int);
    CPtrList m_templateList;
};

CWinApp* AFXAPI AfxGetApp();
CWinThread* AFXAPI AfxGetThread();
CWnd* AFXAPI AfxGetMainWnd();
// Sets the instance handles and the application's names and paths; called before InitInstance.
BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
// The program's main routine: AfxWinInit, InitApplication, InitInstance, Run.
int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
void AFXAPI AfxPostQuitMessage(int nExitCode);
