/*
 * Holds the opening exchange between two copies: a hello that asks for a description or to join,
 * answered by a session frame, one frame per player and a closing frame, or by a refusal. The
 * frame builders and readers come in pairs that must agree on the order of fields. On the asking
 * side, DescribeSession and JoinSession connect, send the hello and read the answer, all against
 * one deadline. JoinSession hands its connection on when it succeeds.
 */
#include "platform/netplay/SessionDirectory.h"

namespace netplay {

// The fields must be written in the order ReadHello takes them; a change on one side needs the
// same change on the other.
std::vector<BYTE> HelloFrame(const Hello& hello) {
    FrameWriter frame(kFrameHello);
    frame.Word(kMagic).Word(kProtocolVersion).Guid(hello.application).Word(hello.request);
    return frame.Guid(hello.instance).Frame();
}

// Reads every field first and judges afterwards, so hello may be partly overwritten even when the
// result is false.
bool ReadHello(const Frame& frame, Hello& hello) {
    if (frame.kind != kFrameHello) return false;
    PayloadReader in(frame.payload);
    const DWORD magic = in.Word();
    const DWORD version = in.Word();
    hello.application = in.Guid();
    const DWORD request = in.Word();
    hello.instance = in.Guid();
    if (!in.Complete() || magic != kMagic || version != kProtocolVersion) return false;
    // Checked as a plain number before the cast, so no unknown value gets into the Request enum.
    if (request != kRequestDescribe && request != kRequestJoin) return false;
    hello.request = static_cast<Request>(request);
    return true;
}

// The kind is a parameter because the same payload serves both the list in a description and the
// announcement of a new player.
std::vector<BYTE> PlayerFrame(FrameKind kind, const PlayerInfo& player) {
    FrameWriter frame(kind);
    return frame.Word(player.id).Name(player.shortName).Name(player.longName).Frame();
}

// Doesn't look at the frame's kind; the caller must have checked that.
bool ReadPlayer(const Frame& frame, PlayerInfo& player) {
    PayloadReader in(frame.payload);
    player.id = in.Word();
    player.shortName = in.Name();
    player.longName = in.Name();
    return in.Complete();
}

namespace {

// Carries the number of players but not the players themselves, which follow in frames of their
// own. The count tells the reader how many to expect.
std::vector<BYTE> SessionFrame(const SessionDescription& description) {
    const SessionInfo& session = description.session;
    FrameWriter frame(kFrameSession);
    frame.Guid(session.instance).Guid(session.application).Word(session.maxPlayers);
    frame.Word(static_cast<DWORD>(description.players.size()));
    for (const DWORD user : session.user) frame.Word(user);
    return frame.Name(session.name).Frame();
}

// The session frame; the count of players it announces comes back in players.
bool ReadSession(const Frame& frame, SessionInfo& session, DWORD& players) {
    if (frame.kind != kFrameSession) return false;
    PayloadReader in(frame.payload);
    session.instance = in.Guid();
    session.application = in.Guid();
    session.maxPlayers = in.Word();
    players = in.Word();
    for (DWORD& user : session.user) user = in.Word();
    session.name = in.Name();
    return in.Complete();
}

// Whether this copy's players can take the ids from firstId on: none of DirectPlay's own,
// none of the host's, and no wrap past the last id.
bool IdsAreFree(const SessionDescription& description, DWORD firstId) {
    // Stopping kMaxPlayers short of the last value means the ids counted up from firstId can't
    // wrap to 0.
    if (firstId <= DPID_SERVERPLAYER || firstId > 0xFFFFFFFF - kMaxPlayers) return false;
    // The subtraction is made only for ids at or above firstId, so it can't wrap. A host player 12
    // against a firstId of 10 lies 2 past the start and clashes if kMaxPlayers is more than 2.
    for (const PlayerInfo& player : description.players)
        if (player.id >= firstId && player.id - firstId < kMaxPlayers) return false;
    return true;
}

void Append(std::vector<BYTE>& bytes, const std::vector<BYTE>& frame) {
    bytes.insert(bytes.end(), frame.begin(), frame.end());
}

// Reads the session frame and its players (described tells whether there was one); false
// when the host breaks the protocol or answers too late. What follows (the end mark, the
// acceptance, a refusal) is left in frame.
bool ReadDescription(const CSocket& socket, FrameAssembler& assembler, DWORD deadline,
                     SessionDescription& description, Frame& frame, bool& described) {
    described = false;
    if (!ReceiveFrameWithin(socket, assembler, frame, deadline)) return false;
    DWORD count = 0;
    // No more is read here: this frame is already the closing one, and the caller judges it.
    if (frame.kind != kFrameSession) return true;  // a refusal or an empty answer
    described = true;
    // The announced count is limited before the loop relies on it, so a host can't keep the reader
    // going with a huge number.
    if (!ReadSession(frame, description.session, count) || count > kMaxPlayers) return false;
    description.players.clear();
    for (DWORD i = 0; i < count; ++i) {
        PlayerInfo player;
        if (!ReceiveFrameWithin(socket, assembler, frame, deadline) || frame.kind != kFramePlayer ||
            !ReadPlayer(frame, player))
            return false;
        description.players.push_back(player);
    }
    // Fetches the closing frame. With a count of 2, four frames are read in all: the session, two
    // players and this one. They share the one deadline, which does not start again for each
    // frame.
    return ReceiveFrameWithin(socket, assembler, frame, deadline);
}

}  // namespace

// Joins the whole answer into one run of bytes. Accepting a copy into a session of two players
// gives a session frame, two player frames and an accept frame with the first id; with any other
// last kind acceptedFirstId is ignored.
std::vector<BYTE> DescriptionFrames(const SessionDescription& description, FrameKind last,
                                    DWORD acceptedFirstId) {
    std::vector<BYTE> bytes = SessionFrame(description);
    for (const PlayerInfo& player : description.players)
        Append(bytes, PlayerFrame(kFramePlayer, player));
    FrameWriter end(last);
    if (last == kFrameAccept) end.Word(acceptedFirstId);
    Append(bytes, end.Frame());
    return bytes;
}

std::vector<BYTE> RefuseFrame(RefuseReason reason) {
    FrameWriter frame(kFrameRefuse);
    return frame.Word(reason).Frame();
}

// Uses a connection of its own for this one question. On false the description may be partly
// filled and must not be used.
bool DescribeSession(const sockaddr_in& address, const GUID& application, DWORD deadline,
                     SessionDescription& description) {
    const CSocket socket = ConnectWithin(address, deadline);
    if (!socket.valid()) return false;
    Hello hello;
    hello.application = application;
    hello.request = kRequestDescribe;
    if (!SendWithin(socket, HelloFrame(hello), deadline)) return false;
    FrameAssembler assembler;
    Frame frame;
    bool described = false;
    if (!ReadDescription(socket, assembler, deadline, description, frame, described)) return false;
    // A refusal also gets this far, since ReadDescription passes it on; it fails here because
    // nothing was described.
    return described && frame.kind == kFrameEnd && frame.payload.empty();
}

// hr is set in two cases, an acceptance and a refusal because the session is full. Every other way
// out returns the value JoinResult starts with.
JoinResult JoinSession(const sockaddr_in& address, const GUID& application, const GUID& instance,
                       DWORD deadline) {
    JoinResult result;
    result.socket = ConnectWithin(address, deadline);
    if (!result.socket.valid()) return result;
    Hello hello;
    hello.application = application;
    hello.request = kRequestJoin;
    hello.instance = instance;
    Frame frame;
    bool described = false;
    if (!SendWithin(result.socket, HelloFrame(hello), deadline) ||
        !ReadDescription(result.socket, result.assembler, deadline, result.description, frame,
                         described)) {
        result.socket.Close();
        return result;
    }
    // The first word is the first player id in an acceptance and the reason in a refusal, so it is
    // read before the kind is known. For other kinds it is not used.
    PayloadReader in(frame.payload);
    const DWORD value = in.Word();
    // The host's acceptance alone is not enough. The session described must be the one asked for,
    // as another may have taken its place at that address, and the granted ids must not collide
    // with the host's players.
    if (frame.kind == kFrameAccept && in.Complete() && described &&
        IsEqualGUID(result.description.session.instance, instance) &&
        IdsAreFree(result.description, value)) {
        result.hr = DP_OK;
        result.firstId = value;
        return result;
    }
    if (frame.kind == kFrameRefuse && value == kRefuseFull) result.hr = DPERR_NONEWPLAYERS;
    // A failed result carries no open connection back to the caller.
    result.socket.Close();
    return result;
}

}  // namespace netplay
