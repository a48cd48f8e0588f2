/*
 * Implements a DirectPlay-style session interface over TCP. A caller initializes the connection,
 * then either creates a session or enumerates and joins one, and after that creates players and
 * exchanges messages. Enumerating and joining talk to the host directly on the calling thread,
 * under a deadline. Once a session is open, a socket thread owns the connection, and the two sides
 * meet in the shared session, which the methods here access under its lock: sending posts frames
 * to it and receiving takes messages from its inbox.
 */
#include "platform/netplay/NetPlayTransport.h"

#include "platform/netplay/HostPrompt.h"

#include <cstring>
#include <new>

using namespace netplay;

namespace {

// {8E5C3B7A-2D41-4F6B-9A0E-5C1D7B3F2A64}: our TCP/IP provider.
constexpr GUID kProviderGuid = {
    0x8E5C3B7A, 0x2D41, 0x4F6B, {0x9A, 0x0E, 0x5C, 0x1D, 0x7B, 0x3F, 0x2A, 0x64}};
char kProviderName[] = "TCP/IP";

// The provider's connection data: opaque to the caller, given back to InitializeConnection.
struct ConnectionData {
    // InitializeConnection checks both fields to recognise data that EnumConnections handed out.
    DWORD size;
    GUID provider;
};

constexpr DWORD kEnumerationTime = 1000;  // ms a host has to answer, unless told otherwise
constexpr DWORD kLongestWait = 5000;      // ms at most, whatever the caller asks
constexpr DWORD kJoinTime = 2000;

// Keeps a null string apart from an empty one, so a name that was not given stays absent.
Text TextOf(LPCSTR text) { return text ? Text(text) : std::nullopt; }

// The way back to a C string. The pointer belongs to the Text and lasts until that is changed or
// destroyed.
LPSTR Chars(Text& text) { return text ? text->data() : nullptr; }

}  // namespace

// The constructor can't return an error, so what it set up is checked here. On failure the
// half-built object is deleted and the caller's pointer is null.
HRESULT CNetPlayTransport::Create(CNetPlayTransport** transport) {
    if (!transport) return E_POINTER;
    *transport = new (std::nothrow) CNetPlayTransport;
    if (!*transport) return E_OUTOFMEMORY;
    if ((*transport)->m_winsock && (*transport)->m_session->wake) return S_OK;
    delete *transport;
    *transport = nullptr;
    return E_FAIL;
}

CNetPlayTransport::CNetPlayTransport()
    : m_session(std::make_shared<SharedSession>(GetCurrentThreadId())) {
    WSADATA data;
    // Remembered because WSACleanup may be called just once for each WSAStartup that succeeded.
    m_winsock = WSAStartup(MAKEWORD(2, 2), &data) == 0;
}

CNetPlayTransport::~CNetPlayTransport() {
    // The thread goes first, while Winsock is still up for the sockets it holds.
    m_thread.reset();
    if (m_winsock) WSACleanup();
}

// There is no reference count: a single call destroys the object, whatever other copies of the
// pointer exist.
ULONG CNetPlayTransport::Release() {
    delete this;
    return 0;
}

// Makes one callback for the one provider and ignores its answer, as nothing follows. The
// connection data and the name live on this stack frame, so a callback that wants them later must
// copy them.
HRESULT CNetPlayTransport::EnumConnections(LPCGUID, LPDPENUMCONNECTIONSCALLBACK callback,
                                           LPVOID context, DWORD flags) {
    if (!callback) return DPERR_INVALIDPARAMS;
    if (flags != 0 && !(flags & DPCONNECTION_DIRECTPLAY)) return DP_OK;  // no lobby providers
    ConnectionData data{sizeof(ConnectionData), kProviderGuid};
    DPNAME name{};
    name.dwSize = sizeof name;
    name.lpszShortNameA = kProviderName;
    name.lpszLongNameA = kProviderName;
    callback(&kProviderGuid, &data, sizeof data, &name, DPCONNECTION_DIRECTPLAY, context);
    return DP_OK;
}

// Opens nothing; it checks the provider's data and unlocks EnumSessions and Open. The caller's
// buffer must hold at least a whole ConnectionData, since that much is copied before the size
// field is looked at. A second call after a success is refused.
HRESULT CNetPlayTransport::InitializeConnection(LPVOID connection, DWORD flags) {
    if (!connection || flags != 0) return DPERR_INVALIDPARAMS;
    if (m_initialized) return DPERR_ALREADYINITIALIZED;
    ConnectionData data;
    memcpy(&data, connection, sizeof data);
    if (data.size != sizeof data || !IsEqualGUID(data.provider, kProviderGuid))
        return DPERR_INVALIDPARAMS;
    m_initialized = true;
    return DP_OK;
}

HRESULT CNetPlayTransport::EnumSessions(LPDPSESSIONDESC2 filter, DWORD timeout,
                                        LPDPENUMSESSIONSCALLBACK2 callback, LPVOID context, DWORD) {
    if (!m_initialized) return DPERR_UNINITIALIZED;
    if (!filter || filter->dwSize != sizeof(DPSESSIONDESC2) || !callback)
        return DPERR_INVALIDPARAMS;
    CString address;
    // A cancel returns before m_found is cleared, so sessions found earlier can still be joined.
    if (!AskHostAddress(address)) return DPERR_USERCANCEL;
    // A timeout of 0 gives 1000 ms, 300 stays 300, and 9000 is cut to 5000.
    const DWORD wait = timeout == 0             ? kEnumerationTime
                       : timeout < kLongestWait ? timeout
                                                : kLongestWait;
    // Taken after the prompt closes, so the time the user spends typing doesn't count against the
    // host.
    const DWORD deadline = GetTickCount() + wait;
    m_found.clear();
    SessionDescription found;
    const std::optional<sockaddr_in> host = ResolveHostAddress(address.str());
    if (host && DescribeSession(*host, filter->guidApplication, deadline, found)) {
        // Recorded before the callback runs, so the session can be opened even when the callback
        // ends the enumeration.
        m_found.push_back({found.session.instance, *host});
        DPSESSIONDESC2 desc{};
        desc.dwSize = sizeof desc;
        desc.guidInstance = found.session.instance;
        desc.guidApplication = found.session.application;
        desc.dwMaxPlayers = found.session.maxPlayers;
        desc.dwCurrentPlayers = static_cast<DWORD>(found.players.size());
        // Points into found, so the name is valid only during the callback.
        desc.lpszSessionNameA = Chars(found.session.name);
        desc.dwUser1 = found.session.user[0];
        desc.dwUser2 = found.session.user[1];
        desc.dwUser3 = found.session.user[2];
        desc.dwUser4 = found.session.user[3];
        DWORD left = TimeLeft(deadline);
        // FALSE from the callback stops here, without the closing timed-out call.
        if (!callback(&desc, &left, 0, context)) return DP_OK;
    }
    // Reached whether or not a host answered: finding no session is not an error. The callback's
    // answer is ignored, so it can't prolong the wait.
    DWORD left = 0;
    callback(nullptr, &left, DPESC_TIMEDOUT, context);
    return DP_OK;
}

HRESULT CNetPlayTransport::GetCaps(LPDPCAPS caps, DWORD) {
    // A larger structure is accepted, but just the DPCAPS part is cleared and filled.
    if (!caps || caps->dwSize < sizeof(DPCAPS)) return DPERR_INVALIDPARAMS;
    *caps = DPCAPS{};
    caps->dwSize = sizeof(DPCAPS);
    caps->dwFlags = DPCAPS_GUARANTEEDSUPPORTED | DPCAPS_GUARANTEEDOPTIMIZED;
    caps->dwMaxBufferSize = kMaxMessageSize;
    caps->dwMaxPlayers = 0;
    // The 8 bytes are the sender and receiver ids, two DWORDs, that Send puts ahead of the data.
    caps->dwHeaderLength = kHeaderSize + 8;
    caps->dwTimeout = kEnumerationTime;
    return DP_OK;
}

HRESULT CNetPlayTransport::Open(LPDPSESSIONDESC2 desc, DWORD flags) {
    if (!m_initialized) return DPERR_UNINITIALIZED;
    if (!desc || desc->dwSize != sizeof(DPSESSIONDESC2)) return DPERR_INVALIDPARAMS;
    // m_thread marks an open session. A failed attempt resets it, so Open can be tried again;
    // after a success it stays until the transport is destroyed.
    if (m_thread) return DPERR_ALREADYINITIALIZED;
    // The flags are compared whole, so an open flag combined with another is refused.
    if (flags == DPOPEN_CREATE) return CreateSession(*desc);
    if (flags == DPOPEN_JOIN) return JoinSession(*desc);
    return DPERR_INVALIDFLAGS;
}

HRESULT CNetPlayTransport::CreateSession(const DPSESSIONDESC2& desc) {
    SessionInfo session;
    if (CoCreateGuid(&session.instance) != S_OK) return DPERR_CANTCREATESESSION;
    session.application = desc.guidApplication;
    session.maxPlayers = desc.dwMaxPlayers;
    session.user[0] = desc.dwUser1;
    session.user[1] = desc.dwUser2;
    session.user[2] = desc.dwUser3;
    session.user[3] = desc.dwUser4;
    session.name = TextOf(desc.lpszSessionNameA);
    // a port that is taken means no session: never one that nobody can reach
    CSocket listener = ListenOn(SessionPort());
    if (!listener.valid()) return DPERR_CANTCREATESESSION;
    {
        // The session is filled in, and the lock released, before the thread that serves it
        // starts.
        std::lock_guard<std::mutex> guard(m_session->lock);
        m_session->host = true;
        m_session->session = session;
    }
    m_thread = CSocketThread::StartHost(m_session, std::move(listener));
    if (m_thread->Started()) return DP_OK;
    m_thread.reset();
    return DPERR_CANTCREATESESSION;
}

HRESULT CNetPlayTransport::JoinSession(const DPSESSIONDESC2& desc) {
    const sockaddr_in* address = FoundAt(desc.guidInstance);
    if (!address) return DPERR_NOSESSIONS;
    // The qualifier is needed: inside this class the plain name would find the member function.
    // Any failure returns before the shared session is touched.
    JoinResult joined = netplay::JoinSession(*address, desc.guidApplication, desc.guidInstance,
                                             GetTickCount() + kJoinTime);
    if (joined.hr != DP_OK) return joined.hr;
    {
        std::lock_guard<std::mutex> guard(m_session->lock);
        m_session->host = false;
        m_session->session = joined.description.session;
        // The host's players replace the list, entered as not local and without an event.
        m_session->players.clear();
        for (const PlayerInfo& player : joined.description.players)
            m_session->players.push_back({player, false, nullptr});
        m_session->peer = PeerState::kJoined;
        // CreatePlayer counts up from the first id the host granted: if that is 10, the players
        // made here get 10, 11 and so on.
        m_session->nextId = joined.firstId;
    }
    // The assembler moves along with the socket, so bytes already read but not yet taken as frames
    // are not lost.
    m_thread = CSocketThread::StartJoined(m_session, std::move(joined.socket),
                                          std::move(joined.assembler));
    if (m_thread->Started()) return DP_OK;
    m_thread.reset();
    return DPERR_CONNECTIONLOST;
}

// The pointer leads into m_found and holds until the next enumeration clears it. An instance that
// was not found gives null.
const sockaddr_in* CNetPlayTransport::FoundAt(const GUID& instance) const {
    for (const Found& found : m_found)
        if (IsEqualGUID(found.instance, instance)) return &found.address;
    return nullptr;
}

HRESULT CNetPlayTransport::EnumPlayers(LPGUID instance, LPDPENUMPLAYERSCALLBACK2 callback,
                                       LPVOID context, DWORD flags) {
    if (!(flags & DPENUMPLAYERS_SESSION)) return DPERR_UNSUPPORTED;
    if (!instance || !callback) return DPERR_INVALIDPARAMS;
    // The enumeration supplies just the address; the players are asked for afresh. The instance in
    // the answer is compared because that host may have started another session since.
    const sockaddr_in* address = FoundAt(*instance);
    SessionDescription found;
    if (!address ||
        !DescribeSession(*address, GUID_NULL, GetTickCount() + kEnumerationTime, found) ||
        !IsEqualGUID(found.session.instance, *instance))
        return DPERR_NOSESSIONS;
    for (PlayerInfo& player : found.players) {
        // The name pointers lead into the found player, so the callback must copy what it wants to
        // keep.
        DPNAME name{};
        name.dwSize = sizeof name;
        name.lpszShortNameA = Chars(player.shortName);
        name.lpszLongNameA = Chars(player.longName);
        if (!callback(player.id, DPPLAYERTYPE_PLAYER, &name, 0, context)) break;
    }
    return DP_OK;
}

HRESULT CNetPlayTransport::CreatePlayer(LPDPID id, LPDPNAME name, HANDLE event, LPVOID, DWORD,
                                        DWORD) {
    if (!id) return DPERR_INVALIDPARAMS;
    if (!m_thread) return DPERR_NOSESSIONS;
    // Held to the end, so that the checks, the new id and the player's entry in the list form one
    // step.
    std::lock_guard<std::mutex> guard(m_session->lock);
    if (m_session->peer == PeerState::kLost) return DPERR_CONNECTIONLOST;
    // The limit covers the whole session, players of both copies together.
    if (m_session->players.size() >= kMaxPlayers) return DPERR_CANTADDPLAYER;
    SessionPlayer player;
    player.info.id = m_session->nextId++;
    if (name) {
        player.info.shortName = TextOf(name->lpszShortNameA);
        player.info.longName = TextOf(name->lpszLongNameA);
    }
    player.local = true;
    player.event = event;
    m_session->AddPlayer(player);
    // Without a joined copy there is nobody to announce the player to.
    if (m_session->peer == PeerState::kJoined)
        m_session->Post(PlayerFrame(kFramePlayerCreated, player.info));
    *id = player.info.id;
    return DP_OK;
}

HRESULT CNetPlayTransport::Send(DPID from, DPID to, DWORD, LPVOID data, DWORD size) {
    if (!data || size == 0) return DPERR_INVALIDPARAMS;
    if (size > kMaxMessageSize) return DPERR_SENDTOOBIG;
    if (!m_thread) return DPERR_NOSESSIONS;
    std::lock_guard<std::mutex> guard(m_session->lock);
    // The sender must be a player of this copy, and a single receiver one of the other copy; a
    // message to a local player is refused.
    if (!m_session->IsLocalPlayer(from)) return DPERR_INVALIDPLAYER;
    if (to != DPID_ALLPLAYERS && !m_session->IsRemotePlayer(to)) return DPERR_INVALIDPLAYER;
    switch (m_session->peer) {
        case PeerState::kLost:
            return DPERR_CONNECTIONLOST;
        case PeerState::kNone:
            return DP_OK;  // a host alone: nobody else is in the session
        case PeerState::kJoined:
            break;
    }
    FrameWriter frame(kFrameMessage);
    // The data is copied into the frame, so the caller may reuse its buffer on return.
    m_session->Post(frame.Word(from).Word(to).Bytes(data, size).Frame());
    return DP_OK;
}

// from and to are outputs alone: a request to filter by either is refused by the flag check. The
// oldest message is taken first.
HRESULT CNetPlayTransport::Receive(LPDPID from, LPDPID to, DWORD flags, LPVOID data, LPDWORD size) {
    if (!from || !to || !size) return DPERR_INVALIDPARAMS;
    if (flags & ~DPRECEIVE_ALL) return DPERR_INVALIDFLAGS;
    std::lock_guard<std::mutex> guard(m_session->lock);
    if (m_session->inbox.empty()) return DPERR_NOMESSAGES;
    const InboxMessage& message = m_session->inbox.front();
    const DWORD needed = static_cast<DWORD>(message.data.size());
    // Passing null data is the way to ask for the size. Nothing is removed, so the next call sees
    // the same message.
    if (!data || *size < needed) {
        *size = needed;
        return DPERR_BUFFERTOOSMALL;
    }
    BYTE* bytes = static_cast<BYTE*>(data);
    memcpy(bytes, message.data.data(), needed);
    // Some messages contain pointers into themselves, kept as pairs of offsets. They are set for
    // the caller's buffer: a pair (16, 40) stores the address of byte 40 at byte 16. Moving the
    // message elsewhere afterwards leaves them pointing at the old place. memcpy is used because a
    // field need not be aligned.
    for (const auto& [field, target] : message.pointers) {
        BYTE* pointer = bytes + target;
        memcpy(bytes + field, &pointer, sizeof pointer);
    }
    *size = needed;
    *from = message.from;
    *to = message.to;
    // Keeps the byte count in step with the queue. The message reference dies with pop_front, so
    // everything needed from it is read before.
    m_session->inboxBytes -= needed;
    m_session->inbox.pop_front();
    return DP_OK;
}
