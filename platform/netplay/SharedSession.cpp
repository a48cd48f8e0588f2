/*
 * Moves messages and frames between the game's thread and the socket thread, and builds the system
 * messages that report players coming and going. What the peer sent goes through Deliver into the
 * inbox; what this copy sends goes through Post into the outbox, which the socket thread empties.
 * Names in a system message travel as offsets within its own bytes, so the message can be moved
 * and queued freely.
 */
#include "platform/netplay/SharedSession.h"

#include <cstddef>
#include <cstring>

namespace netplay {

SharedSession::SharedSession(DWORD ownerThread)
    : wake(CreateEventA(nullptr, FALSE, FALSE, nullptr)), m_ownerThread(ownerThread) {}

SharedSession::~SharedSession() {
    if (wake) CloseHandle(wake);
}

void SharedSession::Deliver(InboxMessage message) {
    // Counted before the move below takes the bytes away. The socket thread compares this total
    // with its backlog limit and drops the peer beyond it.
    inboxBytes += message.data.size();
    inbox.push_back(std::move(message));
    PostThreadMessageA(m_ownerThread, WM_NULL, 0, 0);
    for (const SessionPlayer& player : players)
        if (player.local && player.event) SetEvent(player.event);
}

void SharedSession::Post(const std::vector<BYTE>& frame) {
    // Frames are joined end to end with no separator, so the order of Post calls is the order on
    // the wire.
    outbox.insert(outbox.end(), frame.begin(), frame.end());
    SetEvent(wake);
}

SessionDescription SharedSession::Describe() const {
    SessionDescription description;
    description.session = session;
    for (const SessionPlayer& player : players) description.players.push_back(player.info);
    return description;
}

DPID SharedSession::FirstLocalPlayer() const {
    for (const SessionPlayer& player : players)
        if (player.local) return player.info.id;
    // 0 means that this copy has no player yet; system messages delivered then are addressed to 0.
    return 0;
}

bool SharedSession::IsLocalPlayer(DPID id) const {
    for (const SessionPlayer& player : players)
        if (player.local && player.info.id == id) return true;
    return false;
}

bool SharedSession::IsRemotePlayer(DPID id) const {
    for (const SessionPlayer& player : players)
        if (!player.local && player.info.id == id) return true;
    return false;
}

void SharedSession::AddPlayer(const SessionPlayer& player) {
    // True for a local player on the host and for a remote one on a joiner. With H1, J1 in the
    // list, adding the host's H2 gives H1, H2, J1 on both copies.
    const bool hostSide = player.local == host;
    auto position = players.end();
    if (hostSide)
        for (auto it = players.begin(); it != players.end(); ++it)
            if (it->local != host) {
                position = it;
                break;
            }
    players.insert(position, player);
}

namespace {

// Appends the name as text after the message and notes the pointer that the field at
// fieldOffset must hold; an absent name leaves the field null.
void AppendName(InboxMessage& message, size_t fieldOffset, const Text& name) {
    if (!name) return;
    // The size is noted before the text goes in, so it is where the text starts. After a 60-byte
    // body, "Ann" starts at 60 and, with its terminator, a long name follows at 64.
    message.pointers.emplace_back(fieldOffset, message.data.size());
    message.data.insert(message.data.end(), name->begin(), name->end());
    message.data.push_back(0);
}

template <class MESSAGE>
InboxMessage SystemMessage(const MESSAGE& body, DPID to) {
    InboxMessage message;
    message.from = DPID_SYSMSG;
    message.to = to;
    const BYTE* bytes = reinterpret_cast<const BYTE*>(&body);
    message.data.assign(bytes, bytes + sizeof body);
    return message;
}

template <class MESSAGE>
InboxMessage PlayerMessage(const MESSAGE& body, const PlayerInfo& player, DPID to) {
    InboxMessage message = SystemMessage(body, to);
    AppendName(message, offsetof(MESSAGE, dpnName) + offsetof(DPNAME, lpszShortNameA),
               player.shortName);
    AppendName(message, offsetof(MESSAGE, dpnName) + offsetof(DPNAME, lpszLongNameA),
               player.longName);
    return message;
}

}  // namespace

InboxMessage CreatePlayerMessage(const PlayerInfo& player, DWORD currentPlayers, DPID to) {
    DPMSG_CREATEPLAYERORGROUP body{};
    body.dwType = DPSYS_CREATEPLAYERORGROUP;
    body.dwPlayerType = DPPLAYERTYPE_PLAYER;
    body.dpId = player.id;
    body.dwCurrentPlayers = currentPlayers;
    body.dpnName.dwSize = sizeof(DPNAME);
    return PlayerMessage(body, player, to);
}

// The names are copied into the message, so it stays valid after the player has left the list.
InboxMessage DestroyPlayerMessage(const PlayerInfo& player, DPID to) {
    DPMSG_DESTROYPLAYERORGROUP body{};
    body.dwType = DPSYS_DESTROYPLAYERORGROUP;
    body.dwPlayerType = DPPLAYERTYPE_PLAYER;
    body.dpId = player.id;
    body.dpnName.dwSize = sizeof(DPNAME);
    return PlayerMessage(body, player, to);
}

InboxMessage SessionLostMessage(DPID to) {
    DPMSG_SESSIONLOST body{};
    body.dwType = DPSYS_SESSIONLOST;
    return SystemMessage(body, to);
}

}  // namespace netplay
