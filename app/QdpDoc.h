// The one document: owns the game controller and the sound manager, reads and writes the
// saved-game file, and handles most commands.
#pragma once

#include <memory>

#include "platform/framework/Framework.h"
#include "game/QdpGame.h"
#include "sound/SoundManager.h"

class CNSession;

class CQdpDoc : public CDocument {
    DECLARE_SERIAL(CQdpDoc)
public:
    CQdpDoc();
    ~CQdpDoc() override;

    BOOL OnNewDocument() override;
    void Serialize(CArchive& ar) override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;

    BOOL StoreGame(CArchive& ar);
    BOOL LoadGame(CArchive& ar);

    // Asks whether to leave the network game; on Yes the session is closed, the other copy
    // sees it lost and the remote side is the computer's. The caller decides what becomes of
    // the game. FALSE when the player stays: the session goes on.
    BOOL Disconnect();

    // The document's own save, for Save and Save As. Named apart from the framework's
    // CDocument::DoSave so as not to replace it: the framework's "save changes?" question
    // keeps its own save and file dialog.
    BOOL SaveGame(LPCTSTR lpszPathName, BOOL bReplace);
    // The New Game command, for the board view's "no game in progress" question.
    void NewGame();

    // The enabling rules of Load and Save; Load's also guards files dropped on the window or
    // opened from the shell.
    BOOL IsLoadAllowed();
    BOOL IsSaveAllowed();
    BOOL IsSessionWaiting();

    // The connection wizard: TRUE once a session was created (the host then waits for its
    // opponent) or joined, FALSE when it was cancelled.
    BOOL OnNetworkGame();

    CQdpGame m_game;
    CSoundManager m_soundManager;
    std::unique_ptr<CNSession> m_pSession;  // null: network play is unavailable
    BYTE m_bPeerReady = 0;

protected:
    afx_msg void OnFileNew();
    afx_msg void OnUpdateFileNew(CCmdUI* pCmdUI);
    afx_msg void OnUpdateFileOpen(CCmdUI* pCmdUI);
    afx_msg void OnFileSave();
    afx_msg void OnUpdateFileSave(CCmdUI* pCmdUI);
    afx_msg void OnFileSaveAs();
    afx_msg void OnUpdateFileSaveAs(CCmdUI* pCmdUI);
    afx_msg void OnGoToStart();
    afx_msg void OnUpdateGoToStart(CCmdUI* pCmdUI);
    afx_msg void OnTakeBack();
    afx_msg void OnUpdateTakeBack(CCmdUI* pCmdUI);
    afx_msg void OnReplay();
    afx_msg void OnUpdateReplay(CCmdUI* pCmdUI);
    afx_msg void OnGoToEnd();
    afx_msg void OnUpdateGoToEnd(CCmdUI* pCmdUI);
    afx_msg void OnHint();
    afx_msg void OnUpdateHint(CCmdUI* pCmdUI);
    afx_msg void OnGameSettings();
    afx_msg void OnSoundSettings();
    afx_msg void OnCursorUp();
    afx_msg void OnCursorDown();
    afx_msg void OnCursorLeft();
    afx_msg void OnCursorRight();
    afx_msg void OnCursorEnter();
    afx_msg void OnNewNetworkGame();
    afx_msg void OnUpdateNewNetworkGame(CCmdUI* pCmdUI);
    afx_msg void OnDisconnect();
    afx_msg void OnUpdateDisconnect(CCmdUI* pCmdUI);
    afx_msg void OnMessageWindow();
    afx_msg void OnUpdateMessageWindow(CCmdUI* pCmdUI);
    afx_msg void OnScreenLarge();
    afx_msg void OnUpdateScreenLarge(CCmdUI* pCmdUI);
    afx_msg void OnScreenMedium();
    afx_msg void OnUpdateScreenMedium(CCmdUI* pCmdUI);
    afx_msg void OnScreenSmall();
    afx_msg void OnConnect();
    afx_msg void OnUpdateConnect(CCmdUI* pCmdUI);
    afx_msg void OnUpdateScreenSmall(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};
