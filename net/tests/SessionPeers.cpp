/*
 * Brings up both ends of a test game: hosting creates the session and its local player, while
 * joining lists the sessions with the same application GUID and fails unless exactly one is found,
 * so the host must be up first.
 */
#include "net/tests/SessionPeers.h"

bool OpenOnTcp(CNSession& session) {
    return session.Open() && session.GetLink()->EnumConnections(DPCONNECTION_DIRECTPLAY) &&
           session.GetLink()->InitializeConnection(0);
}

bool HostGame(CNSession& session, int localSide) {
    if (!OpenOnTcp(session)) return false;
    SessionRecord desc;
    desc.guidApplication = APPLICATION_GUID;
    desc.dwMaxPlayers = 3;
    desc.SetName("Test game");
    if (!session.GetLink()->CreateSession(&desc)) return false;
    session.SetFlags(SESSION_HOST);
    return session.CreateLocalPlayer(localSide, nullptr, 0) != FALSE;
}

bool JoinGame(CDirectPlayLink& link, PlayerRecord& player, const char* name) {
    SessionRecord filter;
    filter.guidApplication = APPLICATION_GUID;
    // The order matters: || stops at the first failing step, so nothing is joined before the
    // enumeration has found it.
    if (!link.Create() || !link.EnumConnections(DPCONNECTION_DIRECTPLAY) ||
        !link.InitializeConnection(0) || !link.EnumSessions(&filter, DPENUMSESSIONS_ALL) ||
        link.GetSessionCount() != 1 || !link.JoinSession(0))
        return false;
    player.SetShortName(name);
    return link.CreatePlayer(&player, nullptr, 0) != FALSE;
}
