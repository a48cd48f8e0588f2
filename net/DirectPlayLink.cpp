/*
 * Runs the transport's enumerations, whose static callbacks get the link as context and append one
 * owned record per report. Each enumeration first empties its own list, so indexes and record
 * pointers from the previous one are then dead. A provider or session is chosen by its index in
 * the latest list: create the transport, list and initialize a connection, list and join a session
 * or create one, then create the player. Received messages are fetched into a temporary buffer,
 * handed to the callback and freed.
 */
#include "net/DirectPlayLink.h"

#include "platform/netplay/NetPlayTransport.h"

#include <new>

// {47069900-B232-11D3-BEBF-00C0F02448EF}
const GUID APPLICATION_GUID = {
    0x47069900, 0xB232, 0x11D3, {0xBE, 0xBF, 0x00, 0xC0, 0xF0, 0x24, 0x48, 0xEF}};

// Holds while SessionRecord adds neither fields nor virtual methods to its base; a virtual
// destructor, for example, would add a hidden pointer and stop the build here.
static_assert(sizeof(SessionRecord) == sizeof(DPSESSIONDESC2),
              "a session record is passed as the description itself");

namespace {

// Record i of the list, null for an index out of range.
template <class RECORD>
RECORD* RecordAt(const CList<RECORD*, RECORD*>& list, int i) {
    // GetAt needs a valid position, so a null one becomes a null record here, and the callers have
    // a single test for a bad index.
    const POSITION pos = list.FindIndex(i);
    return pos ? list.GetAt(pos) : nullptr;
}

// RemoveHead unlinks the record before it is deleted, so the list holds no pointer to freed memory
// at any step.
template <class RECORD>
void DeleteAll(CList<RECORD*, RECORD*>& list) {
    while (!list.IsEmpty()) delete list.RemoveHead();
}

}  // namespace

CDirectPlayLink::CDirectPlayLink() = default;

// A non-null transport also means that the CoInitialize in Create is still to be balanced. The
// transport is released first, while COM is still up. COM initialization counts per thread, so the
// link has to be destroyed on the thread that called Create.
CDirectPlayLink::~CDirectPlayLink() {
    DeletePlayers();
    DeleteSessions();
    DeleteConnections();
    if (m_pDirectPlay) {
        m_pDirectPlay->Release();
        CoUninitialize();
    }
}

// To be called once per link: a second success would overwrite the pointer to the first transport.
// On failure CoInitialize is undone at once, because the destructor does so only when there is a
// transport.
BOOL CDirectPlayLink::Create() {
    CoInitialize(nullptr);
    if (CNetPlayTransport::Create(&m_pDirectPlay) == S_OK) return TRUE;
    // The other methods and the destructor test this pointer to learn whether there is a
    // transport.
    m_pDirectPlay = nullptr;
    CoUninitialize();
    return FALSE;
}

void CDirectPlayLink::DeleteConnections() { DeleteAll(m_connections); }
void CDirectPlayLink::DeleteSessions() { DeleteAll(m_sessions); }
void CDirectPlayLink::DeletePlayers() { DeleteAll(m_players); }

// Service providers

BOOL CDirectPlayLink::EnumConnections(DWORD flags) {
    // Emptied before the transport is tested, so a failed call leaves no old records behind.
    DeleteConnections();
    if (!m_pDirectPlay) return FALSE;
    return m_pDirectPlay->EnumConnections(nullptr, EnumConnectionsCallback, this, flags) == DP_OK;
}

// Returning FALSE ends the enumeration. The out-of-memory exception is caught here, so it does not
// travel through the transport's code; records added earlier stay in the list.
BOOL CALLBACK CDirectPlayLink::EnumConnectionsCallback(LPCGUID guidSP, LPVOID connection,
                                                       DWORD connectionSize, LPCDPNAME name, DWORD,
                                                       LPVOID context) {
    auto* link = static_cast<CDirectPlayLink*>(context);
    auto* record = new (std::nothrow) ConnectionRecord;
    if (!record) return FALSE;
    try {
        record->m_strName = name ? name->lpszShortNameA : nullptr;
        record->m_guidSP = *guidSP;
        // The connection data is copied because InitializeConnection needs it long after this
        // callback has returned.
        record->SetData(connection, connectionSize);
    } catch (CMemoryException* e) {
        e->Delete();
        delete record;
        return FALSE;
    }
    // Added only when complete, so the failure paths above can delete the record without touching
    // the list.
    link->m_connections.AddTail(record);
    return TRUE;
}

int CDirectPlayLink::GetConnectionCount() const { return m_connections.GetCount(); }

CString CDirectPlayLink::GetConnectionName(int i) const {
    const ConnectionRecord* record = RecordAt(m_connections, i);
    return record ? record->m_strName : CString();
}

const GUID* CDirectPlayLink::GetConnectionGuid(int i) const {
    const ConnectionRecord* record = RecordAt(m_connections, i);
    return record ? &record->m_guidSP : nullptr;
}

// Selects the provider that the later session calls work over, by handing back the data its
// enumeration reported.
BOOL CDirectPlayLink::InitializeConnection(int i) {
    const ConnectionRecord* record = RecordAt(m_connections, i);
    if (!record || !m_pDirectPlay) return FALSE;
    return m_pDirectPlay->InitializeConnection(record->m_pData, 0) == DP_OK;
}

// Sessions

BOOL CDirectPlayLink::EnumSessions(DPSESSIONDESC2* filter, DWORD flags) {
    if (!m_pDirectPlay) {
        DeleteSessions();
        return FALSE;
    }
    DWORD timeout = 0;  // the transport's own
    // An asynchronous enumeration gets the time-out the transport reports for guaranteed messages.
    // If GetCaps fails, 0 stays and the transport chooses.
    if (flags & DPENUMSESSIONS_ASYNC) {
        DPCAPS caps{};
        // The transport reads the structure's size from this field, so it is set before the call.
        caps.dwSize = sizeof caps;
        if (m_pDirectPlay->GetCaps(&caps, DPGETCAPS_GUARANTEED) == DP_OK) timeout = caps.dwTimeout;
    }
    DeleteSessions();
    return m_pDirectPlay->EnumSessions(filter, timeout, EnumSessionsCallback, this, flags) == DP_OK;
}

BOOL CALLBACK CDirectPlayLink::EnumSessionsCallback(LPCDPSESSIONDESC2 desc, LPDWORD, DWORD,
                                                    LPVOID context) {
    if (!desc) return FALSE;  // the time-out: the enumeration is over
    auto* link = static_cast<CDirectPlayLink*>(context);
    auto* record = new (std::nothrow) SessionRecord;
    if (!record) return FALSE;
    // SetDesc catches its own out-of-memory exception and answers FALSE, so this callback needs no
    // try block, unlike the other two.
    if (!record->SetDesc(desc)) {
        delete record;
        return FALSE;
    }
    link->m_sessions.AddTail(record);
    return TRUE;
}

int CDirectPlayLink::GetSessionCount() const { return m_sessions.GetCount(); }

CString CDirectPlayLink::GetSessionName(int i) const {
    const SessionRecord* record = RecordAt(m_sessions, i);
    return record ? record->GetName() : CString();
}

// The link keeps ownership; the pointer is good until the next EnumSessions or the link's end.
SessionRecord* CDirectPlayLink::GetSession(int i) const { return RecordAt(m_sessions, i); }

BOOL CDirectPlayLink::JoinSession(int i) {
    SessionRecord* record = RecordAt(m_sessions, i);
    if (!record || !m_pDirectPlay) return FALSE;
    // The record is itself a DPSESSIONDESC2, and its guidInstance, copied during the enumeration,
    // tells the transport which session to join.
    return m_pDirectPlay->Open(record, DPOPEN_JOIN) == DP_OK;
}

BOOL CDirectPlayLink::CreateSession(DPSESSIONDESC2* desc) {
    if (!m_pDirectPlay) return FALSE;
    return m_pDirectPlay->Open(desc, DPOPEN_CREATE) == DP_OK;
}

// Players

BOOL CDirectPlayLink::EnumPlayers(SessionRecord* session, DWORD flags) {
    // Only the players go, so a session obtained from GetSession stays valid for the call below. A
    // null session leaves the list empty.
    DeletePlayers();
    if (!m_pDirectPlay || !session) return FALSE;
    return m_pDirectPlay->EnumPlayers(&session->guidInstance, EnumPlayersCallback, this, flags) ==
           DP_OK;
}

BOOL CALLBACK CDirectPlayLink::EnumPlayersCallback(DPID id, DWORD, LPCDPNAME name, DWORD,
                                                   LPVOID context) {
    auto* link = static_cast<CDirectPlayLink*>(context);
    auto* record = new (std::nothrow) PlayerRecord;
    if (!record) return FALSE;
    record->m_id = id;
    try {
        // May throw after the short name is copied; deleting the record then frees that copy too.
        record->SetName(name);
    } catch (CMemoryException* e) {
        e->Delete();
        delete record;
        return FALSE;
    }
    link->m_players.AddTail(record);
    return TRUE;
}

int CDirectPlayLink::GetPlayerCount() const { return m_players.GetCount(); }

PlayerRecord* CDirectPlayLink::GetPlayer(int i) const { return RecordAt(m_players, i); }

DPNAME* CDirectPlayLink::GetPlayerName(int i) const {
    PlayerRecord* record = RecordAt(m_players, i);
    return record ? record->GetName() : nullptr;
}

// On success the transport has written the new id into player->m_id, the value to pass to Send as
// the sender. It also gets the event to signal when a message for this player arrives.
BOOL CDirectPlayLink::CreatePlayer(PlayerRecord* player, void* data, DWORD size) {
    if (!m_pDirectPlay || !player) return FALSE;
    return m_pDirectPlay->CreatePlayer(&player->m_id, player->GetName(), m_evReceive, data, size,
                                       0) == DP_OK;
}

// Messages

BOOL CDirectPlayLink::Send(DPID from, DPID to, void* data, DWORD size) {
    if (!m_pDirectPlay) return FALSE;
    return m_pDirectPlay->Send(from, to, DPSEND_GUARANTEED, data, size) == DP_OK;
}

// Takes the place of the previous callback; with null, receiving answers FALSE until another is
// set.
BOOL CDirectPlayLink::SetReceiveCallback(ReceiveCallback callback) {
    m_pfnReceive = callback;
    return TRUE;
}

namespace {

// One message from the transport into a buffer of exactly its size: the first call reports
// the size, the second fetches the message. On DP_OK the caller owns *buffer.
HRESULT FetchMessage(CNetPlayTransport& transport, BYTE** buffer, DWORD* size) {
    *buffer = nullptr;
    *size = 0;
    HRESULT hr;
    // With a 40-byte message waiting, the first round passes a null buffer and size 0 and learns
    // 40; the second passes 40 bytes and gets the message. A loop also copes if the size asked for
    // grows between the calls.
    for (;;) {
        DPID from = 0;
        DPID to = 0;
        // Both ids are outputs here, since DPRECEIVE_ALL takes the next message whoever it is from
        // or for. They are dropped, so the callback sees only the data.
        hr = transport.Receive(&from, &to, DPRECEIVE_ALL, *buffer, size);
        if (hr != DPERR_BUFFERTOOSMALL) break;
        delete[] * buffer;
        *buffer = new (std::nothrow) BYTE[*size];
        if (!*buffer) return E_OUTOFMEMORY;
    }
    // An error can follow a successful allocation, so the buffer is freed here and the caller has
    // nothing to release.
    if (hr != DP_OK) {
        delete[] * buffer;
        *buffer = nullptr;
    }
    return hr;
}

}  // namespace

BOOL CDirectPlayLink::Receive(UINT maxCount) {
    if (maxCount == 0) return ReceiveAll();
    return Deliver(maxCount);
}

BOOL CDirectPlayLink::ReceiveAll() { return Deliver(0); }

BOOL CDirectPlayLink::Deliver(UINT maxCount) {
    if (!m_pfnReceive || !m_pDirectPlay) return FALSE;
    // With maxCount 3 and five messages queued, three are delivered, the answer is TRUE and two
    // wait for the next call. With 0 the count is ignored.
    for (UINT count = 0; maxCount == 0 || count < maxCount; ++count) {
        BYTE* buffer = nullptr;
        DWORD size = 0;
        // An empty queue is the normal end and counts as success; a failed fetch ends the loop
        // with the same answer.
        if (FetchMessage(*m_pDirectPlay, &buffer, &size) != DP_OK) return TRUE;
        const int more = m_pfnReceive(buffer, size);
        // The buffer is a local, so it can be freed even when the callback has deleted the link.
        delete[] buffer;
        if (!more) return FALSE;  // the callback may have deleted the link
    }
    return TRUE;
}
