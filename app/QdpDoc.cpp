/*
 * Turns menu, toolbar and keyboard commands into calls on the game, the sound manager and the
 * network session, and reads and writes saved games. Each update handler works out from the
 * current state whether its command may run. The application's m_bModalUI is raised while a
 * question or dialog is up and must be lowered again on every way out. A new game chosen during a
 * search is not started at once but left as a pending command. Without a session object there is
 * no network play, so code that uses the session tests the pointer first.
 */
#include "app/QdpDoc.h"

#include <vector>

#include "app/FileNames.h"
#include "app/GameSettingsDlg.h"
#include "app/MainFrame.h"
#include "app/NewGameDlg.h"
#include "app/QdpApp.h"
#include "app/QdpView.h"
#include "app/SavedGameFile.h"
#include "net/DirectXVersion.h"
#include "net/NSession.h"
#include "net/NetGameDialogs.h"
#include "res/resource.h"

// Being versionable, a file of another schema does not make the archive throw; LoadGame gets to
// see the number and decides.
IMPLEMENT_SERIAL(CQdpDoc, CDocument, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CQdpDoc, CDocument)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_UPDATE_COMMAND_UI(ID_FILE_NEW, OnUpdateFileNew)
    ON_UPDATE_COMMAND_UI(ID_FILE_OPEN, OnUpdateFileOpen)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_AS, OnUpdateFileSaveAs)
    ON_COMMAND(ID_GO_TO_START, OnGoToStart)
    ON_UPDATE_COMMAND_UI(ID_GO_TO_START, OnUpdateGoToStart)
    ON_COMMAND(ID_TAKE_BACK, OnTakeBack)
    ON_UPDATE_COMMAND_UI(ID_TAKE_BACK, OnUpdateTakeBack)
    ON_COMMAND(ID_REPLAY, OnReplay)
    ON_UPDATE_COMMAND_UI(ID_REPLAY, OnUpdateReplay)
    ON_COMMAND(ID_GO_TO_END, OnGoToEnd)
    ON_UPDATE_COMMAND_UI(ID_GO_TO_END, OnUpdateGoToEnd)
    ON_COMMAND(ID_HINT, OnHint)
    ON_UPDATE_COMMAND_UI(ID_HINT, OnUpdateHint)
    ON_COMMAND(ID_GAME_SETTINGS, OnGameSettings)
    ON_COMMAND(ID_SOUND_SETTINGS, OnSoundSettings)
    ON_COMMAND(ID_CURSOR_UP, OnCursorUp)
    ON_COMMAND(ID_CURSOR_DOWN, OnCursorDown)
    ON_COMMAND(ID_CURSOR_LEFT, OnCursorLeft)
    ON_COMMAND(ID_CURSOR_RIGHT, OnCursorRight)
    ON_COMMAND(ID_CURSOR_ENTER, OnCursorEnter)
    ON_COMMAND(ID_NEW_NETWORK_GAME, OnNewNetworkGame)
    ON_UPDATE_COMMAND_UI(ID_NEW_NETWORK_GAME, OnUpdateNewNetworkGame)
    ON_COMMAND(ID_DISCONNECT, OnDisconnect)
    ON_UPDATE_COMMAND_UI(ID_DISCONNECT, OnUpdateDisconnect)
    ON_COMMAND(ID_MESSAGE_WINDOW, OnMessageWindow)
    ON_UPDATE_COMMAND_UI(ID_MESSAGE_WINDOW, OnUpdateMessageWindow)
    ON_COMMAND(ID_SCREEN_LARGE, OnScreenLarge)
    ON_UPDATE_COMMAND_UI(ID_SCREEN_LARGE, OnUpdateScreenLarge)
    ON_COMMAND(ID_SCREEN_MEDIUM, OnScreenMedium)
    ON_UPDATE_COMMAND_UI(ID_SCREEN_MEDIUM, OnUpdateScreenMedium)
    ON_COMMAND(ID_SCREEN_SMALL, OnScreenSmall)
    ON_UPDATE_COMMAND_UI(ID_SCREEN_SMALL, OnUpdateScreenSmall)
    ON_COMMAND(ID_CONNECT, OnConnect)
    ON_UPDATE_COMMAND_UI(ID_CONNECT, OnUpdateConnect)
END_MESSAGE_MAP()

namespace {

// Network play needs the transport, which needs DirectX 5 or later.
bool CanPlayOverNetwork() {
    DWORD version = 0;
    DWORD platform = 0;
    GetDirectXVersion(&version, &platform);
    // The low byte is dropped before comparing: 0x501 becomes 0x500 and passes, 0x300 does not.
    // The starting value 0 fails as well.
    return (version & ~0xFFu) >= 0x500;
}

}  // namespace

// The document registers itself before it creates the session, so code that looks it up through
// the application object finds it from then on. On a system without the transport the session
// pointer stays null for the document's whole life.
CQdpDoc::CQdpDoc() {
    QdpApp()->SetDocument(this);
    if (CanPlayOverNetwork()) m_pSession = std::make_unique<CNSession>();
    m_bPeerReady = 0;
}

CQdpDoc::~CQdpDoc() {
    QdpApp()->SetDocument(nullptr);
    m_pSession.reset();  // closing it finds no document: the game keeps its players
}

// Resets only the framework's side of the document. The game is not touched here; OnFileNew starts
// it separately.
BOOL CQdpDoc::OnNewDocument() { return CDocument::OnNewDocument() ? TRUE : FALSE; }

BOOL CQdpDoc::IsSessionWaiting() { return m_pSession != nullptr && m_pSession->m_bWaiting; }

// No loading while a session waits or the computer searches. A network game does not forbid it,
// since the frame's Open asks about leaving that game first. Otherwise the human must be on move
// or the game over.
BOOL CQdpDoc::IsLoadAllowed() {
    if (IsSessionWaiting() || QdpApp()->m_bSearching) return FALSE;
    return m_game.IsNetworkGame() || m_game.IsHumanToMove() || m_game.m_bGameOver;
}

// Network games are never saved, nor is a game that has not begun. While the computer is on move
// saving is off too, so a file holds a position with the human to move or a finished game.
BOOL CQdpDoc::IsSaveAllowed() {
    return !m_game.IsNetworkGame() && m_game.m_bGameStarted &&
           (m_game.IsHumanToMove() || m_game.m_bGameOver);
}

// --- the saved-game file ---------------------------------------------------------------

void CQdpDoc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        StoreGame(ar);
    } else {
        LoadGame(ar);
    }
}

// The class record goes in front of the game's data; LoadGame has to read the two in the same
// order.
BOOL CQdpDoc::StoreGame(CArchive& ar) {
    ar.SerializeClass(RUNTIME_CLASS(CQdpDoc));
    m_game.Save(ar);
    return TRUE;
}

BOOL CQdpDoc::LoadGame(CArchive& ar) {
    ar.SerializeClass(RUNTIME_CLASS(CQdpDoc));
    // The schema is known only after SerializeClass has read the class record. Data of another
    // schema is left unread and the game stays unchanged.
    if (ar.GetObjectSchema() == SAVED_GAME_SCHEMA) m_game.Load(ar);
    return TRUE;
}

namespace {
// The file's bytes, but never more than one byte beyond a saved game's size: a longer file is
// refused by its length alone. False when the file cannot be read.
bool ReadSavedGameBytes(LPCTSTR path, std::vector<unsigned char>& bytes) {
    // Other programs may read the file meanwhile but not write to it, so the bytes come from one
    // state of the file.
    HANDLE hFile = ::CreateFile(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) return false;
    // The spare byte tells the lengths apart: a file of the right size fills all but one byte, a
    // longer one fills them all and so has the wrong length.
    bytes.resize(SAVED_GAME_FILE_SIZE + 1);
    DWORD got = 0;
    const bool ok =
        ::ReadFile(hFile, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr) != FALSE;
    // Cut to what was really read, so the vector's size is the length to check; an empty file
    // gives an empty vector.
    bytes.resize(got);
    ::CloseHandle(hFile);
    return ok;
}
}  // namespace

BOOL CQdpDoc::OnOpenDocument(LPCTSTR lpszPathName) {
    // The file is read and checked whole before anything of the open document changes: a file
    // of another schema, of another class, of the wrong length or with a record the game
    // refuses is reported, and the game on the board, its name and its modified flag stay as
    // they were.
    std::vector<unsigned char> bytes;
    // A file that cannot be read and one that is no saved game are reported with different
    // messages.
    if (!ReadSavedGameBytes(lpszPathName, bytes)) {
        AfxMessageBox(AFX_IDP_FAILED_TO_OPEN_DOC, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (!IsSavedGameHeader(bytes.data(), bytes.size())) {
        AfxMessageBox(AFX_IDP_FAILED_INVALID_FORMAT, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // Kept for the failure path below, which has to leave the flag as it found it.
    const BOOL wasModified = IsModified();
    // The memory file works directly on the vector's bytes. The vector is declared earlier and so
    // outlives both the file and the archive.
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive archive(&file, CArchive::load);
    archive.m_pDocument = this;
    try {
        Serialize(archive);
        archive.Close();
    } catch (CException* e) {
        // A framework exception caught by pointer belongs to the handler, which must delete it.
        // Abort then shuts the archive without throwing again, as Close might.
        e->Delete();
        archive.Abort();
        SetModifiedFlag(wasModified);
        AfxMessageBox(AFX_IDP_FAILED_INVALID_FORMAT, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // The game now matches the file on disk, so there is nothing to save.
    SetModifiedFlag(FALSE);
    return TRUE;
}

// --- New, Save, Save As ------------------------------------------------------------------

void CQdpDoc::NewGame() { OnFileNew(); }

// Asks up to three things in turn: leaving a network game, saving the old game, and the new game's
// settings. A refusal at any point ends the command with m_bModalUI lowered.
void CQdpDoc::OnFileNew() {
    CQdpApp& app = *QdpApp();
    CNewGameDlg dlg;
    app.m_bModalUI = TRUE;
    if (m_game.IsNetworkGame()) {
        if (!Disconnect()) {
            app.m_bModalUI = FALSE;
            return;
        }
        m_game.AbortGame();  // the new game replaces it
    }
    // The dialog opens only once the save question is settled; a cancel in either one stops here.
    if (!SaveModified() || dlg.DoModal() != IDOK) {
        app.m_bModalUI = FALSE;
        return;
    }
    app.m_bModalUI = FALSE;
    // The command may have come through the search's own message pump, and the game must not be
    // replaced underneath it. The search is told to stop, and the new game waits as a pending
    // command.
    if (app.m_bSearching) {
        app.m_nPendingCmd = PENDING_NEWGAME;
        app.m_bMoveNow = TRUE;
        return;
    }
    // The animation belongs to the old game and is stopped before that game goes.
    if (CQdpView* pView = app.GetView()) pView->StopAnimTimer();
    OnNewDocument();
    // The document becomes untitled before play begins; StartNewGame comes last so that it starts
    // on the fresh document.
    app.DoFileNew();
    m_game.StartNewGame();
}

// FALSE means the player chose to stay and nothing has changed. After TRUE the session is closed
// but the game still stands, and the caller decides its fate: OnFileNew aborts it, OnDisconnect
// lets the computer go on with it. Callers raise m_bModalUI around the call.
BOOL CQdpDoc::Disconnect() {
    CString question;
    question.LoadString(IDS_DISCONNECT_QUESTION);
    if (AfxMessageBox(question, MB_YESNO) != IDYES) return FALSE;
    if (m_pSession != nullptr) m_pSession->Close();
    m_game.UpdatePlayerDisplay();  // the side panel names the computer at once
    return TRUE;
}

void CQdpDoc::OnFileSave() {
    const CString path = GetPathName();
    // A game never saved has an empty path and is treated like a file that no longer exists. Both,
    // and a read-only file, lead to the prompt for a name; only a writable existing file is
    // overwritten directly.
    const DWORD attributes = path.IsEmpty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributes(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) == 0) {
        SaveGame(path, TRUE);
    } else {
        SaveGame(nullptr, TRUE);
    }
}

void CQdpDoc::OnFileSaveAs() { SaveGame(nullptr, TRUE); }

// A null or empty path makes the user choose a name. With bReplace the document takes on the saved
// name; without it the file is a copy and the document keeps its own. FALSE means a cancelled
// prompt or a failed save.
BOOL CQdpDoc::SaveGame(LPCTSTR lpszPathName, BOOL bReplace) {
    CQdpApp& app = *QdpApp();
    const std::string ext(static_cast<LPCTSTR>(app.m_strExt));
    CString name = lpszPathName != nullptr ? lpszPathName : "";
    if (name.IsEmpty()) {
        name = GetTitle();
        // Only a document without a path has a title that needs turning into a file name: "Game 1"
        // is cut at the blank and proposed as "Game.mquadrop".
        if (bReplace && GetPathName().IsEmpty()) {
            name = FileNameFromTitle(static_cast<LPCTSTR>(name), ext).c_str();
        }
        if (!app.DoPromptFileName(name, bReplace ? AFX_IDS_SAVEFILE : AFX_IDS_SAVEFILECOPY,
                                  OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE)) {
            return FALSE;
        }
    }
    // The prompt and a given path may both bring the extension already. "board" becomes
    // "board.mquadrop", while "board.MQUADROP" stays as it is because case is ignored.
    name = WithExtension(static_cast<LPCTSTR>(name), ext).c_str();
    if (!OnSaveDocument(name)) {
        if (lpszPathName == nullptr) ::DeleteFile(name);
        return FALSE;
    }
    // Done only after a successful save, so a failure leaves the document under its old name.
    if (bReplace) SetPathName(name);
    return TRUE;
}

// --- enabling rules ----------------------------------------------------------------------

void CQdpDoc::OnUpdateFileNew(CCmdUI* pCmdUI) { pCmdUI->Enable(!IsSessionWaiting()); }
void CQdpDoc::OnUpdateFileOpen(CCmdUI* pCmdUI) { pCmdUI->Enable(IsLoadAllowed()); }
void CQdpDoc::OnUpdateFileSave(CCmdUI* pCmdUI) { pCmdUI->Enable(IsSaveAllowed()); }
void CQdpDoc::OnUpdateFileSaveAs(CCmdUI* pCmdUI) { pCmdUI->Enable(IsSaveAllowed()); }

// No hints against a remote player or after the end. Otherwise the item carries a tick while a
// hint is running and cannot be chosen a second time until it is done.
void CQdpDoc::OnUpdateHint(CCmdUI* pCmdUI) {
    if (m_game.IsNetworkGame() || m_game.m_bGameOver) {
        pCmdUI->Enable(FALSE);
        return;
    }
    const BOOL running = m_game.IsHintRunning();
    pCmdUI->Enable(m_game.IsHumanToMove() && !running && !IsSessionWaiting());
    pCmdUI->SetCheck(running ? 1 : 0);
}

// --- navigation, hint, cursor -------------------------------------------------------------

void CQdpDoc::OnGoToStart() { m_game.GoToStart(); }
// Going to the start is taking back every move, so it shares the test of a single step back;
// Replay and Go to End share CanReplay in the same way.
void CQdpDoc::OnUpdateGoToStart(CCmdUI* pCmdUI) { pCmdUI->Enable(m_game.CanTakeBack()); }
void CQdpDoc::OnTakeBack() { m_game.TakeBack(); }
void CQdpDoc::OnUpdateTakeBack(CCmdUI* pCmdUI) { pCmdUI->Enable(m_game.CanTakeBack()); }
void CQdpDoc::OnReplay() { m_game.Replay(); }
void CQdpDoc::OnUpdateReplay(CCmdUI* pCmdUI) { pCmdUI->Enable(m_game.CanReplay()); }
void CQdpDoc::OnGoToEnd() { m_game.GoToEnd(); }
void CQdpDoc::OnUpdateGoToEnd(CCmdUI* pCmdUI) { pCmdUI->Enable(m_game.CanReplay()); }
void CQdpDoc::OnHint() { m_game.ShowHint(); }

// The cursor commands reach the game as virtual key codes, so one method serves the four
// directions and Enter.
void CQdpDoc::OnCursorUp() { m_game.MoveCursor(VK_UP); }
void CQdpDoc::OnCursorDown() { m_game.MoveCursor(VK_DOWN); }
void CQdpDoc::OnCursorLeft() { m_game.MoveCursor(VK_LEFT); }
void CQdpDoc::OnCursorRight() { m_game.MoveCursor(VK_RIGHT); }
void CQdpDoc::OnCursorEnter() { m_game.MoveCursor(VK_RETURN); }

// --- settings dialogs ---------------------------------------------------------------------

void CQdpDoc::OnGameSettings() {
    // The flag goes up before the dialog object is made and comes down whatever the dialog
    // returns; the result needs no handling here.
    CQdpApp& app = *QdpApp();
    app.m_bModalUI = TRUE;
    CGameSettingsDlg dlg;
    dlg.DoModal();
    app.m_bModalUI = FALSE;
}

void CQdpDoc::OnSoundSettings() {
    CQdpApp& app = *QdpApp();
    app.m_bModalUI = TRUE;
    m_soundManager.DoSettingsDialog();
    app.m_bModalUI = FALSE;
}

// --- network play -------------------------------------------------------------------------

// Only the host starts the next game, and only once its opponent is there: two copies
// choosing colours at once would each take the other's opposite, and a joiner arriving later
// takes the colours the session was created with.
void CQdpDoc::OnUpdateNewNetworkGame(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_game.IsNetworkGame() && m_pSession != nullptr &&
                   (m_pSession->GetFlags() & SESSION_HOST) != 0 &&
                   !m_pSession->IsWaitingForOpponent());
}

void CQdpDoc::OnNewNetworkGame() {
    if (m_pSession == nullptr) return;
    CQdpApp& app = *QdpApp();
    CNewNetGameDlg dlg(*m_pSession);
    app.m_bModalUI = TRUE;
    const int result = dlg.DoModal();
    // Lowered before the result is examined, so that OK and Cancel both pass through it.
    app.m_bModalUI = FALSE;
    if (result != IDOK) return;
    m_game.StartNewGame();
    // The peer had the new game's settings before anything of the game: this copy is in step.
    m_game.SetPeerReady();
}

void CQdpDoc::OnUpdateDisconnect(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_game.IsNetworkGame() && !IsSessionWaiting());
}

// The player who leaves keeps the game: the computer takes the remote side at the game's
// level, as on the other copy after Session Lost, without a dialog to choose one.
void CQdpDoc::OnDisconnect() {
    CQdpApp& app = *QdpApp();
    app.m_bModalUI = TRUE;
    const BOOL left = Disconnect();
    app.m_bModalUI = FALSE;
    // Called with m_bModalUI already down, since the computer does not move while that flag is
    // raised.
    if (left) m_game.ResumeAfterDisconnect();
}

// The tick follows the chat window itself, so it is right even when that window was closed by
// other means than this command.
void CQdpDoc::OnUpdateMessageWindow(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_game.IsNetworkGame() && m_pSession != nullptr);
    pCmdUI->SetCheck(m_pSession != nullptr && m_pSession->m_chatDlg.IsOpen() ? 1 : 0);
}

void CQdpDoc::OnMessageWindow() {
    if (m_pSession != nullptr) m_pSession->m_chatDlg.Toggle();
}

// --- screen sizes -------------------------------------------------------------------------

namespace {
// The class is recorded before the window moves, so whatever the resize sets off already reads the
// new one. The window always goes to the top left corner of the screen, and without a frame
// nothing happens.
void ResizeMainFrame(int mode) {
    CMainFrame* pFrame = QdpMainFrame();
    if (pFrame == nullptr) return;
    pFrame->SetSizeMode(mode);
    const SIZE size = SizeOfMode(mode);
    pFrame->MoveWindow(0, 0, size.cx, size.cy, TRUE);
}

// A size is offered when the screen is at least as wide as that window; an equal width is enough
// and the height is not compared. GetSizeMode reports an unknown class as small, so the Small item
// then carries the tick.
void UpdateScreenItem(CCmdUI* pCmdUI, int mode) {
    CMainFrame* pFrame = QdpMainFrame();
    pCmdUI->SetCheck(pFrame != nullptr && pFrame->GetSizeMode() == mode ? 1 : 0);
    pCmdUI->Enable(::GetSystemMetrics(SM_CXSCREEN) >= SizeOfMode(mode).cx);
}
}  // namespace

// Each size's command and update handler pass the same class to the two helpers above; a further
// size needs such a pair and its entries in the message map.
void CQdpDoc::OnScreenLarge() { ResizeMainFrame(SIZE_LARGE); }
void CQdpDoc::OnUpdateScreenLarge(CCmdUI* pCmdUI) { UpdateScreenItem(pCmdUI, SIZE_LARGE); }
void CQdpDoc::OnScreenMedium() { ResizeMainFrame(SIZE_MEDIUM); }
void CQdpDoc::OnUpdateScreenMedium(CCmdUI* pCmdUI) { UpdateScreenItem(pCmdUI, SIZE_MEDIUM); }
void CQdpDoc::OnScreenSmall() { ResizeMainFrame(SIZE_SMALL); }
void CQdpDoc::OnUpdateScreenSmall(CCmdUI* pCmdUI) { UpdateScreenItem(pCmdUI, SIZE_SMALL); }
