// The program's one application object: start-up, the message loop with its network poll,
// and the flags through which the computer's search and the user interface meet.
#pragma once

#include "game/GameHost.h"
#include "platform/framework/Framework.h"

class CQdpView;
class CQdpStatsView;
class CQdpDoc;

class CQdpApp : public CWinApp {
public:
    CQdpApp();
    ~CQdpApp() override;

    BOOL InitInstance() override;
    int Run() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Before each pumped message while a remote player takes part: refreshes the command state
    // and takes at most one waiting network message.
    void PollNetwork();

    CQdpDoc* GetDocument() const { return m_pDoc; }
    void SetDocument(CQdpDoc* pDoc) { m_pDoc = pDoc; }
    CQdpView* GetView() const { return m_pView; }
    void SetView(CQdpView* pView) { m_pView = pView; }
    CQdpStatsView* GetStatsView() const { return m_pStatsView; }
    void SetStatsView(CQdpStatsView* pStatsView) { m_pStatsView = pStatsView; }

    // Runs the framework's New: reinitialises the open document as a new untitled one.
    void DoFileNew();
    // The game's file dialog: one filter entry, the extension hidden while the dialog is up
    // and appended afterwards. TRUE when the user pressed OK; the path comes back either way.
    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog);

    void SetProductProfile();
    void SetFamilyProfile();
    void SetProfileName(CString name);

    // Not owned: set by the objects' constructors, cleared by their destructors.
    CQdpView* m_pView = nullptr;
    CQdpStatsView* m_pStatsView = nullptr;
    CQdpDoc* m_pDoc = nullptr;

    CString m_strExt;         // ".mquadrop"
    CString m_strFilterName;  // "Mindcrafters Quadrop Games (*.mquadrop)"

    BOOL m_bModalUI = FALSE;           // raised around modal dialogs and open menus
    int m_nPendingCmd = PENDING_NONE;  // a PendingCommand
    BOOL m_bSearching = FALSE;         // the search is pumping messages
    BOOL m_bMoveNow = FALSE;           // stop the search and play its best move so far

protected:
    afx_msg void OnAppAbout();
    afx_msg void OnMoveNow();
    afx_msg void OnUpdateMoveNow(CCmdUI* pCmdUI);
    afx_msg void OnFileOpen();
    afx_msg void OnOnlineHelp();
    DECLARE_MESSAGE_MAP()
};

// The one application object: defined by the program (app/Main.cpp) or by a test.
extern CQdpApp theApp;
// The one application object, as the rest of the program sees it.
CQdpApp* QdpApp();

// The computer player's yield: 1 when the search is to stop, else pumps the waiting messages
// and returns 0.
int SearchYield();

// Makes "Thinking" blink in the status bar; nothing calls it.
int BlinkThinking();
