// Finding a session and joining it. A client opens a connection to the host and its first
// frame says who it is and what it wants: the magic word, the protocol version, the
// application GUID, the request (describe the session, or join it) and, to join, the
// session's instance GUID. The host answers a description with its session, each of its
// players and an end mark, then closes; a join with the same description and either an
// acceptance (the connection then carries the game) or a refusal. Anything else closes the
// connection, and a client that says nothing is dropped after kHelloTime, or sooner when
// newer connections need its place.
#pragma once

#include "platform/netplay/PlayerIds.h"
#include "platform/netplay/Socket.h"

#include <windows.h>
#include <dplay.h>

#include <vector>

namespace netplay {

constexpr DWORD kHelloTime = 3000;  // ms a new connection has to introduce itself

enum Request : DWORD { kRequestDescribe = 1, kRequestJoin = 2 };
enum RefuseReason : DWORD { kRefuseNoSession = 1, kRefuseFull = 2 };

struct PlayerInfo {
    DPID id = 0;
    Text shortName;
    Text longName;
};

struct SessionInfo {
    GUID instance{};
    GUID application{};
    DWORD maxPlayers = 0;
    DWORD user[4] = {};
    Text name;
};

// What a host reports: its session and players, host's first.
struct SessionDescription {
    SessionInfo session;
    std::vector<PlayerInfo> players;
};

struct Hello {
    GUID application{};  // GUID_NULL: any application
    Request request = kRequestDescribe;
    GUID instance{};  // the session to join
};

std::vector<BYTE> HelloFrame(const Hello& hello);
// The hello a new connection sent; false when the frame is not one of this protocol.
bool ReadHello(const Frame& frame, Hello& hello);

std::vector<BYTE> PlayerFrame(FrameKind kind, const PlayerInfo& player);
bool ReadPlayer(const Frame& frame, PlayerInfo& player);

// The host's answer frames: the description, then the end mark or the acceptance.
std::vector<BYTE> DescriptionFrames(const SessionDescription& description, FrameKind last,
                                    DWORD acceptedFirstId);
std::vector<BYTE> RefuseFrame(RefuseReason reason);

// The description of the session at that address, asked with a deadline; false when nobody
// answers or the host has no session of the application.
bool DescribeSession(const sockaddr_in& address, const GUID& application, DWORD deadline,
                     SessionDescription& description);

struct JoinResult {
    HRESULT hr = DPERR_NOSESSIONS;
    CSocket socket;            // the game's connection once joined
    FrameAssembler assembler;  // with what the host sent after its acceptance
    SessionDescription description;
    DWORD firstId = 0;  // ids of this copy's players start here
};

// Joins the session instance at that address: DP_OK, DPERR_NONEWPLAYERS when it already has
// its opponent, DPERR_NOSESSIONS when it is gone or nobody answers in time.
JoinResult JoinSession(const sockaddr_in& address, const GUID& application, const GUID& instance,
                       DWORD deadline);

}  // namespace netplay
