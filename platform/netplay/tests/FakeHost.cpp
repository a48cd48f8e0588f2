/*
 * Plays a session's host with prepared answers, on a thread of its own. That thread alternates
 * between accepting one client, whose hello decides between a description, a refusal and an
 * acceptance, and reading from the client it accepted into the session last. The constructor
 * starts the thread and the destructor joins it; in between, only the m_done flag passes from the
 * test's thread to it.
 */
#include "platform/netplay/tests/FakeHost.h"

#include "platform/netplay/tests/TransportTestSupport.h"

#include <string>

using namespace netplay;

namespace {

constexpr DWORD kLifetime = 60000;  // ms it answers at the most, should a test never end it
constexpr DWORD kPoll = 50;         // ms between looks at the listener and the joiner

// An invalid socket stands for a timeout as well as a failed select. The whole wait goes into
// tv_usec: kPoll's 50 ms becomes 50000 microseconds.
CSocket AcceptWithin(const CSocket& listener, DWORD milliseconds) {
    fd_set set;
    FD_ZERO(&set);
    FD_SET(listener.get(), &set);
    timeval wait{0, static_cast<long>(milliseconds) * 1000};
    if (::select(0, &set, nullptr, nullptr, &wait) <= 0) return CSocket();
    return CSocket(::accept(listener.get(), nullptr, nullptr));
}

}  // namespace

SessionDescription FakeSession(const GUID& application, size_t players) {
    SessionDescription description;
    description.session.instance = kTestApplication;
    description.session.application = application;
    for (DPID id = 2; description.players.size() < players; ++id)
        description.players.push_back({id, std::string("Black"), std::nullopt});
    return description;
}

FakeHost::Winsock::Winsock() {
    WSADATA data;
    ::WSAStartup(MAKEWORD(2, 2), &data);
}

FakeHost::Winsock::~Winsock() { ::WSACleanup(); }

FakeHost::FakeHost(WORD port, FakeHostAnswers answers)
    : m_listener(ListenOn(port)), m_answers(std::move(answers)) {
    m_thread = std::thread([this] { Serve(); });
}

FakeHost::FakeHost(WORD port, SessionDescription session, std::vector<BYTE> afterPlayerCreated,
                   DWORD firstId)
    : FakeHost(port, FakeHostAnswers{session, session, std::nullopt, firstId,
                                     std::move(afterPlayerCreated)}) {}

FakeHost::~FakeHost() {
    // The thread looks at the flag between rounds, so the join can last as long as an exchange
    // under way. It has to come before the members go, since the thread uses the sockets until it
    // ends.
    m_done = true;
    m_thread.join();
}

void FakeHost::Serve() {
    const DWORD end = ::GetTickCount() + kLifetime;
    while (!m_done && TimeLeft(end) > 0) {
        if (CSocket client = AcceptWithin(m_listener, kPoll); client.valid())
            Answer(std::move(client));
        WatchJoiner();
    }
}

void FakeHost::Answer(CSocket client) {
    FrameAssembler assembler;
    Frame frame;
    Hello hello;
    // Clients are served one at a time, so one that connects and stays quiet holds up the next for
    // as much as a second.
    if (!ReceiveFrameWithin(client, assembler, frame, ::GetTickCount() + 1000) ||
        !ReadHello(frame, hello))
        return;
    const DWORD deadline = ::GetTickCount() + 1000;
    if (hello.request != kRequestJoin) {
        SendWithin(client, DescriptionFrames(m_answers.described, kFrameEnd, 0), deadline);
    } else if (m_answers.refusal) {
        SendWithin(client, RefuseFrame(*m_answers.refusal), deadline);
    } else {
        SendWithin(client, DescriptionFrames(m_answers.joined, kFrameAccept, m_answers.firstId),
                   deadline);
        m_joined = std::move(client);  // the joiner stays in the session
        // A later joiner takes the earlier one's place; bytes left from the old stream would put
        // the new one out of step.
        m_fromJoiner = FrameAssembler();
        m_sentAfterJoin = false;
    }
}

// What the test gives goes out once the joiner has its player, as a game's messages would.
void FakeHost::WatchJoiner() {
    if (!m_joined.valid() || m_sentAfterJoin || m_answers.afterPlayerCreated.empty()) return;
    Frame frame;
    if (!ReceiveFrameWithin(m_joined, m_fromJoiner, frame, ::GetTickCount() + kPoll)) return;
    if (frame.kind != kFramePlayerCreated) return;
    SendWithin(m_joined, m_answers.afterPlayerCreated, ::GetTickCount() + 1000);
    m_sentAfterJoin = true;
}
