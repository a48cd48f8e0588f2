// The session as the transport's caller and its socket thread both see it: the description,
// the players, the messages waiting for Receive and the frames waiting to be sent. Every
// member is guarded by lock.
#pragma once

#include "platform/netplay/SessionDirectory.h"

#include <deque>
#include <mutex>
#include <utility>
#include <vector>

namespace netplay {

// One message waiting for Receive. pointers lists the pointer fields of a system message as
// (offset of the field, offset of what it points to), both inside data: they are set when
// the message is copied into the caller's buffer.
struct InboxMessage {
    DPID from = DPID_SYSMSG;
    DPID to = 0;
    std::vector<BYTE> data;
    std::vector<std::pair<size_t, size_t>> pointers;
};

struct SessionPlayer {
    PlayerInfo info;
    bool local = false;
    HANDLE event = nullptr;  // the creator's, signalled when a message arrives; not owned
};

enum class PeerState {
    kNone,    // no other copy in the session (a host waiting for its opponent)
    kJoined,  // the other copy is connected
    kLost,    // a joiner's host has gone: the session is over
};

class SharedSession {
public:
    // Wake-ups for arriving messages go to that thread's queue.
    explicit SharedSession(DWORD ownerThread);
    ~SharedSession();
    SharedSession(const SharedSession&) = delete;
    SharedSession& operator=(const SharedSession&) = delete;

    // The rest is used with lock held.

    // Queues the message, signals the local players' events and posts a harmless message
    // to the owner's thread so that its loop polls at once.
    void Deliver(InboxMessage message);
    // Queues a frame for the other copy and wakes the socket thread.
    void Post(const std::vector<BYTE>& frame);
    SessionDescription Describe() const;
    DPID FirstLocalPlayer() const;
    bool IsLocalPlayer(DPID id) const;
    bool IsRemotePlayer(DPID id) const;
    // Adds a player: a host's own come before the joiner's.
    void AddPlayer(const SessionPlayer& player);

    std::mutex lock;
    bool host = false;
    SessionInfo session;
    std::vector<SessionPlayer> players;
    PeerState peer = PeerState::kNone;
    DWORD nextId = kFirstPlayerId;  // the next id for a player of this copy
    DWORD joins = 0;                // a host's joiners so far; each gets ids of its own
    std::deque<InboxMessage> inbox;
    size_t inboxBytes = 0;
    std::vector<BYTE> outbox;
    HANDLE wake;  // auto-reset: the outbox has frames (owned)

private:
    DWORD m_ownerThread;
};

// DirectPlay's system messages, sent by DPID_SYSMSG to the local player.
InboxMessage CreatePlayerMessage(const PlayerInfo& player, DWORD currentPlayers, DPID to);
InboxMessage DestroyPlayerMessage(const PlayerInfo& player, DPID to);
InboxMessage SessionLostMessage(DPID to);

}  // namespace netplay
