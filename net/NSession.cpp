/*
 * Turns the program's game events into messages for the other copy and looks after the link,
 * player records and dialogs they depend on. A sender fills a record on the stack and passes it
 * down to Send, which needs an open link and stamps it with the local player's id, so Open and
 * CreateLocalPlayer come first. Messages that replace the peer's game pass through SendNewGame,
 * whose count the receiver uses to drop the peer's outdated messages; SendInStep also marks the
 * peer ready.
 */
#include "net/NSession.h"

#include "game/GameHost.h"
#include "game/GameStrings.h"
#include "game/QdpGame.h"
#include "net/BlockingDlg.h"
#include "net/NChatDlg.h"
#include "net/NetMessages.h"
#include "res/resource.h"

namespace {

// Only the starting size: MapListEntry grows the map for later rows.
constexpr size_t SESSION_MAP_SIZE = 20;
constexpr int LONG_TEXT = 50;  // longer texts are sent under a progress dialog
// A text goes out in slices of at most SLICE_CHARS characters, one every SLICE_TIME ms: between
// slices the progress moves and the program's windows are painted and answer what is sent to
// them. The pace also keeps what waits unread at the peer small: its message loop takes one
// message for each pass.
constexpr int SLICE_CHARS = 50;
constexpr DWORD SLICE_TIME = 25;

}  // namespace

void TurnRemoteSidesIntoComputers(CQdpGame& game) {
    for (int side : {SIDE_BLACK, SIDE_WHITE}) {
        // Sides that aren't remote stay as they are, so a second call, as when EndSession follows
        // Close, changes nothing.
        if (game.GetPlayerType(side) == PLAYER_REMOTE) game.SetPlayerType(side, PLAYER_COMPUTER);
    }
}

CNSession* CNSession::s_pSession = nullptr;

// Both dialogs get a reference to a session still under construction, so their constructors may
// keep it but not use members that are built later.
CNSession::CNSession() : m_waitDlg(*this), m_chatDlg(*this), m_sessionMap(SESSION_MAP_SIZE, 0) {
    s_pSession = this;
}

CNSession::~CNSession() {
    Close();
    // A session made later may have taken the pointer over; it must then go on receiving.
    if (s_pSession == this) s_pSession = nullptr;
}

BOOL CNSession::Open() {
    m_pLink = std::make_unique<CDirectPlayLink>();
    if (!m_pLink->Create()) return FALSE;
    m_pLink->SetReceiveCallback(&CNSession::OnReceive);
    // A new link starts with no opponent and no answers due. A count left from an earlier link
    // would make the receiver drop the new peer's moves.
    m_bOpponentJoined = false;
    m_dwUnansweredGames = 0;
    return TRUE;
}

void CNSession::Close() {
    if (m_pLink) {
        m_pLink.reset();
        if (CQdpGame* game = GameHost().GetGame()) TurnRemoteSidesIntoComputers(*game);
    }
    m_chatDlg.Close();
    m_dwRemoteValue = 0;
}

BOOL CNSession::CreateLocalPlayer(int side, void* data, DWORD size) {
    const CString name = LoadText(side == SIDE_WHITE ? IDS_WHITE : IDS_BLACK);
    SetFlags(SESSION_PLAYER_CREATED);
    m_localPlayer.SetShortName(name);
    m_localPlayer.SetLongName(name);
    return m_pLink && m_pLink->CreatePlayer(&m_localPlayer, data, size);
}

BOOL CNSession::GetHostPlayer(int index) {
    const PlayerRecord* player = m_pLink ? m_pLink->GetPlayer(index) : nullptr;
    if (player == nullptr) return FALSE;
    // The session keeps its own record, so GetRemoteName works without asking the link.
    m_remotePlayer = *player;
    return TRUE;
}

CString CNSession::GetRemoteName() const { return m_remotePlayer.GetShortName(); }

void CNSession::ShowWaitDialog() { m_waitDlg.Open(); }

void CNSession::SetWaitText(UINT id) { m_waitDlg.SetText(id); }

void CNSession::CloseWaitDialog() {
    if (m_waitDlg.IsOpen()) m_waitDlg.Close();
}

BOOL CNSession::ShowChatWindow() { return m_chatDlg.IsOpen() ? TRUE : m_chatDlg.Open(); }

void CNSession::ShowRemoteText(const CString& text, DWORD start, DWORD length) {
    m_chatDlg.ReplaceRemoteText(text, start, length);
}

void CNSession::MapListEntry(int position, UINT sessionIndex) {
    if (position < 0) return;
    const auto at = static_cast<size_t>(position);
    // Position 20 in a map of 20 entries grows it to 21. Rows skipped on the way hold 0.
    if (at >= m_sessionMap.size()) m_sessionMap.resize(at + 1, 0);
    m_sessionMap[at] = sessionIndex;
}

UINT CNSession::GetMappedSession(int position) const {
    // An unmapped row gives 0, which a caller can't tell from a row mapped to session 0.
    if (position < 0 || static_cast<size_t>(position) >= m_sessionMap.size()) return 0;
    return m_sessionMap[static_cast<size_t>(position)];
}

BOOL CNSession::Send(const void* record, DWORD size) {
    if (!m_pLink) return FALSE;
    return m_pLink->Send(m_localPlayer.GetId(), DPID_ALLPLAYERS, const_cast<void*>(record), size);
}

BOOL CNSession::SendNewGame(const void* record, DWORD size) {
    // Counted only once the link has taken it: a refused message never gets an answer, and the
    // count would stay above zero.
    if (!Send(record, size)) return FALSE;
    ++m_dwUnansweredGames;
    return TRUE;
}

BOOL CNSession::SendInStep(const void* record, DWORD size) {
    if (!SendNewGame(record, size)) return FALSE;
    GameHost().SetPeerReady(TRUE);
    return TRUE;
}

BOOL CNSession::SendMove(WORD cell) {
    NetMoveMsg m;
    m.wCell = cell;
    return Send(m);
}

BOOL CNSession::SendGameOver(WORD value, DWORD value2) {
    NetGameOverMsg m;
    m.wValue = value;
    m.dwValue = value2;
    return Send(m);
}

BOOL CNSession::SendTextChar(char ch, DWORD selStart, DWORD length, DWORD index, DWORD replaceLen) {
    NetTextMsg m;
    m.chChar = static_cast<std::uint8_t>(ch);
    m.dwSelStart = selStart;
    m.dwLength = length;
    m.dwIndex = index;
    m.dwReplaceLen = replaceLen;
    return Send(m);
}

BOOL CNSession::SendText(const CString& text, DWORD selStart, DWORD replaceLen) {
    const int n = text.GetLength();
    // Length 1 with index 0 meets the receiver's test for the last character, so even an empty
    // text gets the peer's range replaced.
    if (n == 0) return SendTextChar(0, selStart, 1, 0, replaceLen);
    CNSendDlg progress;
    // When the dialog can't be opened, the text is still sent, just without progress.
    const bool showProgress = n > LONG_TEXT && progress.Open();
    if (showProgress) progress.SetRange(0, n);
    DWORD sliceEnd = GetTickCount() + SLICE_TIME;
    for (int i = 0; i < n; ++i) {
        // A text of 120 characters pauses before characters 50 and 100, never before the first.
        if (i > 0 && i % SLICE_CHARS == 0) {
            if (showProgress) progress.SetPos(i);
            PaintAndAnswerUntil(sliceEnd);
            // Timed from now, not from the previous deadline, so a pause that overran isn't
            // followed by hurried slices.
            sliceEnd = GetTickCount() + SLICE_TIME;
        }
        // The peer replaces its range only on index n - 1, so a text that breaks off earlier
        // leaves the peer's shown text unchanged.
        if (!SendTextChar(text[i], selStart, static_cast<DWORD>(n), static_cast<DWORD>(i),
                          replaceLen))
            return FALSE;  // `progress` closes on the way out
    }
    if (showProgress) progress.SetPos(n);
    return TRUE;
}

BOOL CNSession::SendNewGameSettings(DWORD colour, WORD redFlags, WORD yellowFlags,
                                    BOOL cancelIllegal, BOOL tengenRule, BOOL hundredStonesRule) {
    NetNewGameMsg m;
    m.dwColour = colour;
    m.wRedRuleFlags = redFlags;
    m.wYellowRuleFlags = yellowFlags;
    m.dwCancelIllegal = static_cast<std::uint32_t>(cancelIllegal);
    m.dwTengenRule = static_cast<std::uint32_t>(tengenRule);
    m.dwHundredStonesRule = static_cast<std::uint32_t>(hundredStonesRule);
    return SendNewGame(&m, sizeof m);
}

BOOL CNSession::SendGameState() {
    CQdpGame* game = GameHost().GetGame();
    if (!m_pLink || game == nullptr) return FALSE;
    NetStateMsg m;
    m.dwCurrentPlayer = static_cast<std::uint32_t>(game->GetCurrentPlayer());
    // Player types go out as this copy sees them; the receiver turns its peer's remote side into
    // its own human.
    m.dwPlayerType1 = static_cast<std::uint32_t>(game->GetPlayerType(SIDE_WHITE));
    m.dwPlayerType0 = static_cast<std::uint32_t>(game->GetPlayerType(SIDE_BLACK));
    m.board = *game->GetBoard();
    for (int i = 0; i < BOARD_CELLS; ++i) {
        m.cells[i] = game->GetCells()[i];
        m.moveNumbers[i] = game->GetMoveNumbers()[i];
    }
    game->GetMoveList()->WriteImage(std::span<std::uint8_t, CMoveList::IMAGE_SIZE>(m.moveList));
    return SendInStep(&m, sizeof m);
}

BOOL CNSession::SendGoToMove(DWORD move) {
    NetGoToMoveMsg m;
    m.dwMove = move;
    return Send(m);
}

BOOL CNSession::SendTakeBack() { return Send(NetTakeBackMsg{}); }

BOOL CNSession::SendReplay() { return Send(NetReplayMsg{}); }

BOOL CNSession::SendGoToStart() { return Send(NetGoToStartMsg{}); }

BOOL CNSession::SendGoToEnd() { return Send(NetGoToEndMsg{}); }

BOOL CNSession::SendRestart() {
    // Runs before the link is tried, so the local game restarts even when FALSE is returned.
    if (CQdpGame* game = GameHost().GetGame()) game->StartNewGame();
    const NetRestartMsg m;
    return SendInStep(&m, sizeof m);
}

BOOL CNSession::SendReset() {
    const NetResetMsg m;
    // Unlike SendRestart, this neither restarts the local game nor marks the peer ready.
    return SendNewGame(&m, sizeof m);
}

// Sent uncounted, because the peer doesn't answer an answer.
BOOL CNSession::SendFlag() { return Send(NetFlagMsg{}); }
