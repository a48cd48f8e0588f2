// Our own session transport, standing in for DirectPlay 3: the member functions of
// IDirectPlay3A that the program calls, with dplay.h's structures, constants and results,
// carried over TCP between two copies of the program. One service provider, "TCP/IP"; a
// session holds its host and one joined copy.
#pragma once

#include "platform/netplay/SharedSession.h"
#include "platform/netplay/SocketThread.h"

#include <memory>
#include <vector>

class CNetPlayTransport {
public:
    // S_OK and a new transport, or an error. Arriving messages wake the calling thread.
    static HRESULT Create(CNetPlayTransport** transport);
    // Closes the session's sockets, ends the transport's thread (waiting a bounded time) and
    // deletes the object; calls nothing back. Answers 0, the references left.
    ULONG Release();

    HRESULT EnumConnections(LPCGUID application, LPDPENUMCONNECTIONSCALLBACK callback,
                            LPVOID context, DWORD flags);
    HRESULT InitializeConnection(LPVOID connection, DWORD flags);
    // Asks the user for the host's address, then asks that host for its session: at most
    // about a second (or the time-out given) when nobody answers. Reports the session, then
    // calls with a null description and DPESC_TIMEDOUT.
    HRESULT EnumSessions(LPDPSESSIONDESC2 filter, DWORD timeout, LPDPENUMSESSIONSCALLBACK2 callback,
                         LPVOID context, DWORD flags);
    HRESULT GetCaps(LPDPCAPS caps, DWORD flags);
    // DPOPEN_CREATE listens for the session's opponent; DPOPEN_JOIN joins a session of the
    // last enumeration, found by its guidInstance.
    HRESULT Open(LPDPSESSIONDESC2 desc, DWORD flags);
    // With DPENUMPLAYERS_SESSION: the players of an enumerated session, its host's first.
    HRESULT EnumPlayers(LPGUID instance, LPDPENUMPLAYERSCALLBACK2 callback, LPVOID context,
                        DWORD flags);
    HRESULT CreatePlayer(LPDPID id, LPDPNAME name, HANDLE event, LPVOID data, DWORD size,
                         DWORD flags);
    // Queues the message for the other copy: DP_OK once queued, never delivered here.
    HRESULT Send(DPID from, DPID to, DWORD flags, LPVOID data, DWORD size);
    // Never waits: DPERR_NOMESSAGES when nothing has arrived; DPERR_BUFFERTOOSMALL with the
    // size written back, the message staying first in line.
    HRESULT Receive(LPDPID from, LPDPID to, DWORD flags, LPVOID data, LPDWORD size);

private:
    CNetPlayTransport();
    ~CNetPlayTransport();
    CNetPlayTransport(const CNetPlayTransport&) = delete;
    CNetPlayTransport& operator=(const CNetPlayTransport&) = delete;

    HRESULT CreateSession(const DPSESSIONDESC2& desc);
    HRESULT JoinSession(const DPSESSIONDESC2& desc);
    // The address the last enumeration found that session at.
    const sockaddr_in* FoundAt(const GUID& instance) const;

    struct Found {
        GUID instance;
        sockaddr_in address;
    };

    bool m_winsock = false;
    bool m_initialized = false;  // the provider's connection is initialised
    std::shared_ptr<netplay::SharedSession> m_session;
    std::unique_ptr<netplay::CSocketThread> m_thread;  // once a session is open
    std::vector<Found> m_found;
};
