// The program's one wrapper over its session transport: it lists the service providers, the
// sessions of the game and the players of a session into records that it owns, creates or
// joins a session, creates the local player, sends game messages guaranteed and hands every
// received message, one buffer at a time, to a receive callback. It knows nothing of the game.
//
// The transport is ours (platform/netplay), with the calls and structures of DirectPlay 3:
// the system's DirectPlay cannot carry a session everywhere the program runs, and every copy
// must speak the same protocol.
#pragma once

#include "net/DirectPlayRecords.h"
#include "platform/framework/Collections.h"
#include "platform/framework/Event.h"

class CNetPlayTransport;
class CWinThread;

// Every session the program creates or lists carries this in guidApplication.
extern const GUID APPLICATION_GUID;

// Called with one received message, valid only during the call. Nonzero asks for more; 0
// stops the receiving, after which the link touches none of its members, so the callback
// may delete the link.
typedef int (*ReceiveCallback)(void* data, DWORD size);

class CDirectPlayLink {
public:
    CDirectPlayLink();
    ~CDirectPlayLink();
    CDirectPlayLink(const CDirectPlayLink&) = delete;
    CDirectPlayLink& operator=(const CDirectPlayLink&) = delete;

    // Makes the transport. Without it every operation below answers FALSE or an empty result.
    BOOL Create();

    BOOL EnumConnections(DWORD flags);
    int GetConnectionCount() const;
    CString GetConnectionName(int i) const;
    const GUID* GetConnectionGuid(int i) const;
    BOOL InitializeConnection(int i);

    BOOL EnumSessions(DPSESSIONDESC2* filter, DWORD flags);
    int GetSessionCount() const;
    CString GetSessionName(int i) const;
    SessionRecord* GetSession(int i) const;
    BOOL JoinSession(int i);
    BOOL CreateSession(DPSESSIONDESC2* desc);

    BOOL EnumPlayers(SessionRecord* session, DWORD flags);
    int GetPlayerCount() const;
    PlayerRecord* GetPlayer(int i) const;
    DPNAME* GetPlayerName(int i) const;
    BOOL CreatePlayer(PlayerRecord* player, void* data, DWORD size);

    BOOL Send(DPID from, DPID to, void* data, DWORD size);
    BOOL SetReceiveCallback(ReceiveCallback callback);
    // Delivers at most maxCount queued messages to the callback (0: all of them). FALSE
    // without a callback or when the callback stopped the receiving.
    BOOL Receive(UINT maxCount);
    BOOL ReceiveAll();

    // The transport's enumeration callbacks; the context is the link.
    static BOOL CALLBACK EnumConnectionsCallback(LPCGUID guidSP, LPVOID connection,
                                                 DWORD connectionSize, LPCDPNAME name, DWORD flags,
                                                 LPVOID context);
    static BOOL CALLBACK EnumSessionsCallback(LPCDPSESSIONDESC2 desc, LPDWORD timeout, DWORD flags,
                                              LPVOID context);
    static BOOL CALLBACK EnumPlayersCallback(DPID id, DWORD playerType, LPCDPNAME name, DWORD flags,
                                             LPVOID context);

private:
    // The receive loop; maxCount 0 delivers until the queue is empty.
    BOOL Deliver(UINT maxCount);
    void DeleteConnections();
    void DeleteSessions();
    void DeletePlayers();

    CNetPlayTransport* m_pDirectPlay = nullptr;
    // No worker thread waits for messages (the message loop polls): this stays null.
    CWinThread* m_pReceiveThread = nullptr;
    ReceiveCallback m_pfnReceive = nullptr;
    CEvent m_evReceive;  // the local player's event, which the transport signals
    CEvent m_evStop;     // would end the worker
    CList<ConnectionRecord*, ConnectionRecord*> m_connections;  // owned, in reported order
    CList<SessionRecord*, SessionRecord*> m_sessions;           // owned, in reported order
    CList<PlayerRecord*, PlayerRecord*> m_players;              // owned, in reported order
};
