// The program's one network session: owns the link to the other copy while a connection is
// open, the records of both players, the waiting dialog and the chat window; turns every game
// event the other copy must learn of into one game message and sends it; and receives the
// other copy's messages (OnReceive). The document makes it only when the network transport
// can be used.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "net/DirectPlayLink.h"
#include "net/NChatDlg.h"
#include "net/NWaitDlg.h"

class CQdpGame;

constexpr DWORD SESSION_HOST = 0x1;            // this copy created the session
constexpr DWORD SESSION_PLAYER_CREATED = 0x2;  // the local player has been created

class CNSession {
public:
    CNSession();
    CNSession(const CNSession&) = delete;
    CNSession& operator=(const CNSession&) = delete;
    ~CNSession();

    // Null while closed. The message loop polls it while a side is remote.
    CDirectPlayLink* GetLink() const { return m_pLink.get(); }

    // A new link with its transport, receiving into OnReceive. FALSE when the transport
    // cannot be made; the link is then kept, without one, until the next Close.
    BOOL Open();
    // Ends the connection: when a link is open it goes and remote sides become computer
    // players (while the program still has a document); the chat window closes in any case.
    void Close();

    // The local player, named after its colour (side 1 "White", else "Black").
    BOOL CreateLocalPlayer(int side, void* data, DWORD size);
    // Player `index` of the link's list becomes the remote player.
    BOOL GetHostPlayer(int index);
    CString GetRemoteName() const;

    DWORD GetFlags() const { return m_dwFlags; }
    void SetFlags(DWORD bits) { m_dwFlags |= bits; }
    void ClearFlags(DWORD mask) { m_dwFlags &= mask; }

    void ShowWaitDialog();
    void SetWaitText(UINT id);
    void CloseWaitDialog();
    BOOL ShowChatWindow();
    void ShowRemoteText(const CString& text, DWORD start, DWORD length);

    // The connection wizard's list rows and the sessions they stand for.
    void MapListEntry(int position, UINT sessionIndex);
    UINT GetMappedSession(int position) const;

    void SetRemoteValue(DWORD value) { m_dwRemoteValue = value; }
    // This copy hosts and its opponent has not joined since the link was opened.
    bool IsWaitingForOpponent() const;

    // The senders: TRUE when the link took the message; FALSE, sending nothing, while closed.
    // A new game, a game state, a restart and a reset count until the peer answers them.
    BOOL SendMove(WORD cell);
    BOOL SendGameOver(WORD value, DWORD value2);
    BOOL SendTextChar(char ch, DWORD selStart, DWORD length, DWORD index, DWORD replaceLen);
    // One message per character (one for an empty text); stops at the first refused one.
    BOOL SendText(const CString& text, DWORD selStart, DWORD replaceLen);
    BOOL SendNewGameSettings(DWORD colour, WORD redFlags, WORD yellowFlags, BOOL cancelIllegal,
                             BOOL tengenRule, BOOL hundredStonesRule);
    // The whole game as this copy holds it; FALSE also without a game.
    BOOL SendGameState();
    BOOL SendGoToMove(DWORD move);
    BOOL SendTakeBack();
    BOOL SendReplay();
    BOOL SendGoToStart();
    BOOL SendGoToEnd();
    // Starts the local new game first, then tells the peer.
    BOOL SendRestart();
    BOOL SendReset();
    // The answer to a new game or a game state of the peer's: this copy plays it now.
    BOOL SendFlag();

    // The link's receive callback: applies one message of the other copy to the program's
    // session and game. 1: go on receiving; 0: the session has ended and its link is gone.
    static int OnReceive(void* data, DWORD size);

    std::unique_ptr<CDirectPlayLink> m_pLink;
    PlayerRecord m_localPlayer;
    PlayerRecord m_remotePlayer;
    CNWaitDlg m_waitDlg;
    CNChatDlg m_chatDlg;
    DWORD m_dwFlags = 0;
    DWORD m_dwRemoteValue = 0;       // the last NETMSG_VALUE; nothing reads it
    std::vector<UINT> m_sessionMap;  // wizard row + 1 -> session index
    BOOL m_bWaiting = FALSE;         // the waiting dialog is up
    // New games and game states this copy sent that the peer has not answered yet: until it
    // has answered them all, what it sends about a game belongs to the game they replaced.
    DWORD m_dwUnansweredGames = 0;

private:
    BOOL Send(const void* record, DWORD size);
    template <class Record>
    BOOL Send(const Record& record) {
        return Send(&record, sizeof record);
    }
    // A message that replaces the peer's game; it counts until the peer answers it.
    BOOL SendNewGame(const void* record, DWORD size);
    // ... after which the peer is in step with this copy's new position: once it is sent,
    // this copy is ready for the peer too.
    BOOL SendInStep(const void* record, DWORD size);
    // A message of the peer's that it sent before it learnt of this copy's latest new game.
    bool IsOfAReplacedGame(std::uint32_t type) const;
    static void EndSession(CNSession& session);

    // The host has seen its opponent join since the link was opened.
    bool m_bOpponentJoined = false;

    // The program's one session (the latest made), which OnReceive serves.
    static CNSession* s_pSession;
};

// Each side that the remote player plays becomes a computer player, side 0 first.
void TurnRemoteSidesIntoComputers(CQdpGame& game);
