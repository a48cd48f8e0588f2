#include "platform/netplay/SocketThread.h"

#include <process.h>

#include <optional>

namespace netplay {

namespace {

constexpr DWORD kStopWait = 3000;   // ms Release waits for the thread
constexpr DWORD kTick = 200;        // ms between looks at the clocks
constexpr DWORD kCloseTime = 1500;  // ms a closing game has to send what was queued

bool Elapsed(DWORD since, DWORD period) { return GetTickCount() - since >= period; }

// One non-blocking connection with its frames coming in and its bytes going out.
class Connection {
public:
    Connection(CSocket socket, FrameAssembler received = {})
        : m_socket(std::move(socket)), m_in(std::move(received)) {
        WSAEventSelect(m_socket.get(), m_event.get(), FD_READ | FD_WRITE | FD_CLOSE);
        m_lastReceive = m_lastSend = m_opened = GetTickCount();
    }

    WSAEVENT Event() const { return m_event.get(); }
    FrameAssembler& In() { return m_in; }
    DWORD Opened() const { return m_opened; }
    DWORD LastReceive() const { return m_lastReceive; }
    DWORD LastSend() const { return m_lastSend; }
    size_t Unsent() const { return m_out.size() - m_outStart; }

    void Queue(const std::vector<BYTE>& bytes) {
        m_out.insert(m_out.end(), bytes.begin(), bytes.end());
    }

    // Reads what has arrived; false once the stream has ended or failed.
    bool Pump() {
        WSANETWORKEVENTS events;
        WSAEnumNetworkEvents(m_socket.get(), m_event.get(), &events);
        for (int i = 0; i < 64; ++i) {
            BYTE buffer[4096];
            const int n = recv(m_socket.get(), reinterpret_cast<char*>(buffer), sizeof buffer, 0);
            if (n > 0) {
                m_in.Feed(buffer, static_cast<size_t>(n));
                m_lastReceive = GetTickCount();
                continue;
            }
            return n < 0 && WSAGetLastError() == WSAEWOULDBLOCK;
        }
        return true;  // more is waiting: the next round takes it
    }

    void Shutdown() { shutdown(m_socket.get(), SD_SEND); }

    // Sends what the socket takes now; false on an error.
    bool Flush() {
        while (Unsent() > 0) {
            const int n = send(m_socket.get(), reinterpret_cast<const char*>(&m_out[m_outStart]),
                               static_cast<int>(Unsent()), 0);
            if (n <= 0) return n < 0 && WSAGetLastError() == WSAEWOULDBLOCK;
            m_outStart += static_cast<size_t>(n);
            m_lastSend = GetTickCount();
        }
        m_out.clear();
        m_outStart = 0;
        return true;
    }

private:
    CSocket m_socket;
    CWsaEvent m_event;
    FrameAssembler m_in;
    std::vector<BYTE> m_out;
    size_t m_outStart = 0;
    DWORD m_opened;
    DWORD m_lastReceive;
    DWORD m_lastSend;
};

// A connection to a host that has not yet said who it is, or that has had its answer.
struct Pending {
    explicit Pending(CSocket socket) : connection(std::move(socket)) {}
    Connection connection;
    bool answered = false;  // closes once the answer is out
};

}  // namespace

class CSocketThread::Worker {
public:
    Worker(std::shared_ptr<SharedSession> session, CSocket listener)
        : m_session(std::move(session)),
          m_listener(std::move(listener)),
          m_stop(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
        if (m_listener.valid()) WSAEventSelect(m_listener.get(), m_listenEvent.get(), FD_ACCEPT);
    }
    ~Worker() {
        if (m_stop) CloseHandle(m_stop);
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void Join(CSocket socket, FrameAssembler received) {
        m_peer.emplace(std::move(socket), std::move(received));
    }
    void Stop() { SetEvent(m_stop); }
    void Run();

private:
    void AcceptNew();
    // False once the connection is done with.
    bool ServicePending(Pending& pending);
    // Answers the first frame of a connection; true when it joined the session.
    bool Answer(Pending& pending, const Frame& hello);
    void ServicePeer();
    // Handles one frame of the game's connection; false when it breaks the protocol.
    bool HandlePeerFrame(const Frame& frame);
    void PeerLost();
    // At the end: what was sent before goes out, then the game's connection closes.
    void CloseGame();

    std::shared_ptr<SharedSession> m_session;
    CSocket m_listener;
    CWsaEvent m_listenEvent;
    std::optional<Connection> m_peer;
    // when a host accepted its joiner, until the joiner has created its player
    std::optional<DWORD> m_acceptedWithoutPlayer;
    std::vector<std::unique_ptr<Pending>> m_pending;
    HANDLE m_stop;
};

void CSocketThread::Worker::Run() {
    for (;;) {
        HANDLE handles[4 + kMaxPending];
        DWORD count = 0;
        handles[count++] = m_stop;
        handles[count++] = m_session->wake;
        if (m_listener.valid()) handles[count++] = m_listenEvent.get();
        if (m_peer) handles[count++] = m_peer->Event();
        for (const auto& pending : m_pending) handles[count++] = pending->connection.Event();
        if (WaitForMultipleObjects(count, handles, FALSE, kTick) == WAIT_OBJECT_0)
            return CloseGame();
        if (m_listener.valid()) AcceptNew();
        for (size_t i = 0; i < m_pending.size();) {
            if (ServicePending(*m_pending[i]))
                ++i;
            else
                m_pending.erase(m_pending.begin() + static_cast<ptrdiff_t>(i));
        }
        if (m_peer) ServicePeer();
    }
}

void CSocketThread::Worker::AcceptNew() {
    WSANETWORKEVENTS events;
    WSAEnumNetworkEvents(m_listener.get(), m_listenEvent.get(), &events);
    for (int i = 0; i < 16; ++i) {
        // Every place taken: the connection that has waited longest makes room, so that
        // whoever holds all of them cannot keep a real joiner out for long (the session's own
        // connection is not among them). It goes only once it has had kPlaceTime to speak, or
        // a holder that connects again at once would push a newcomer out before it could;
        // until then the newcomer waits its turn in the listening socket's queue.
        if (m_pending.size() >= kMaxPending &&
            (!ConnectionWaiting(m_listener) ||
             !Elapsed(m_pending.front()->connection.Opened(), kPlaceTime)))
            return;
        CSocket socket(accept(m_listener.get(), nullptr, nullptr));
        if (!socket.valid()) return;
        if (m_pending.size() >= kMaxPending) m_pending.erase(m_pending.begin());
        m_pending.push_back(std::make_unique<Pending>(std::move(socket)));
    }
}

bool CSocketThread::Worker::ServicePending(Pending& pending) {
    Connection& connection = pending.connection;
    if (!connection.Flush()) return false;
    if (pending.answered)
        return connection.Unsent() > 0 && !Elapsed(connection.Opened(), kHelloTime);
    if (!connection.Pump() || Elapsed(connection.Opened(), kHelloTime)) return false;
    Frame hello;
    switch (connection.In().Next(hello)) {
        case FrameAssembler::Result::kNeedMore:
            return true;
        case FrameAssembler::Result::kBad:
            return false;
        case FrameAssembler::Result::kFrame:
            break;
    }
    if (Answer(pending, hello)) return false;  // the connection now carries the game
    return connection.Unsent() > 0;
}

bool CSocketThread::Worker::Answer(Pending& pending, const Frame& frame) {
    pending.answered = true;
    Hello hello;
    if (!ReadHello(frame, hello)) return false;  // not one of ours: nothing to say
    std::vector<BYTE> reply;
    bool joined = false;
    {
        std::lock_guard<std::mutex> guard(m_session->lock);
        const bool application = IsEqualGUID(hello.application, GUID_NULL) ||
                                 IsEqualGUID(hello.application, m_session->session.application);
        if (hello.request == kRequestDescribe) {
            reply = application ? DescriptionFrames(m_session->Describe(), kFrameEnd, 0)
                                : FrameWriter(kFrameEnd).Frame();
        } else if (!application || !IsEqualGUID(hello.instance, m_session->session.instance)) {
            reply = RefuseFrame(kRefuseNoSession);
        } else if (m_session->peer == PeerState::kJoined) {
            reply = RefuseFrame(kRefuseFull);
        } else {
            const DWORD firstId = JoinerFirstId(++m_session->joins);
            reply = DescriptionFrames(m_session->Describe(), kFrameAccept, firstId);
            m_session->peer = PeerState::kJoined;
            joined = true;
        }
    }
    pending.connection.Queue(reply);
    if (!joined) {
        pending.connection.Flush();
        return false;
    }
    m_peer.emplace(std::move(pending.connection));
    m_acceptedWithoutPlayer = GetTickCount();
    return true;
}

void CSocketThread::Worker::ServicePeer() {
    {
        std::lock_guard<std::mutex> guard(m_session->lock);
        m_peer->Queue(m_session->outbox);
        m_session->outbox.clear();
    }
    if (m_peer->Unsent() == 0 && Elapsed(m_peer->LastSend(), kKeepAliveTime))
        m_peer->Queue(FrameWriter(kFrameKeepAlive).Frame());
    const bool open = m_peer->Flush() && m_peer->Pump();
    // every whole frame that arrived counts, also when the stream ended behind it
    Frame frame;
    FrameAssembler::Result result;
    while ((result = m_peer->In().Next(frame)) == FrameAssembler::Result::kFrame)
        if (!HandlePeerFrame(frame)) return PeerLost();
    bool backlog = m_peer->Unsent() > kMaxBacklog;
    {
        std::lock_guard<std::mutex> guard(m_session->lock);
        backlog = backlog || m_session->inboxBytes > kMaxBacklog;
    }
    // a joiner that only keeps its seat warm would leave the host waiting for nobody
    const bool seatHeld =
        m_acceptedWithoutPlayer && Elapsed(*m_acceptedWithoutPlayer, kFirstPlayerTime);
    if (!open || result == FrameAssembler::Result::kBad || backlog || seatHeld ||
        Elapsed(m_peer->LastReceive(), kSilenceTime))
        PeerLost();
}

bool CSocketThread::Worker::HandlePeerFrame(const Frame& frame) {
    std::lock_guard<std::mutex> guard(m_session->lock);
    SharedSession& session = *m_session;
    switch (frame.kind) {
        case kFrameKeepAlive:
            return frame.payload.empty();
        case kFrameMessage: {
            PayloadReader in(frame.payload);
            InboxMessage message;
            message.from = in.Word();
            in.Word();  // addressed to all players or to ours: either way to this copy
            message.to = session.FirstLocalPlayer();
            message.data = in.Rest();
            if (!in.Complete() || message.data.empty() || !session.IsRemotePlayer(message.from))
                return false;
            session.Deliver(std::move(message));
            return true;
        }
        case kFramePlayerCreated: {
            SessionPlayer player;
            if (!ReadPlayer(frame, player.info) || player.info.id == 0 ||
                session.IsLocalPlayer(player.info.id) || session.IsRemotePlayer(player.info.id) ||
                session.players.size() >= kMaxPlayers)
                return false;
            session.AddPlayer(player);
            m_acceptedWithoutPlayer.reset();
            session.Deliver(CreatePlayerMessage(player.info,
                                                static_cast<DWORD>(session.players.size()),
                                                session.FirstLocalPlayer()));
            return true;
        }
        default:
            return false;
    }
}

void CSocketThread::Worker::PeerLost() {
    m_peer.reset();
    m_acceptedWithoutPlayer.reset();
    std::lock_guard<std::mutex> guard(m_session->lock);
    SharedSession& session = *m_session;
    session.outbox.clear();
    const DPID to = session.FirstLocalPlayer();
    if (!session.host) {
        session.peer = PeerState::kLost;
        session.Deliver(SessionLostMessage(to));
        return;
    }
    // the host's session goes on: its joiner's players leave it, and another copy may join
    std::vector<SessionPlayer> kept;
    for (SessionPlayer& player : session.players) {
        if (player.local)
            kept.push_back(player);
        else
            session.Deliver(DestroyPlayerMessage(player.info, to));
    }
    session.players = std::move(kept);
    session.peer = PeerState::kNone;
}

void CSocketThread::Worker::CloseGame() {
    if (!m_peer) return;
    {
        std::lock_guard<std::mutex> guard(m_session->lock);
        m_peer->Queue(m_session->outbox);
        m_session->outbox.clear();
    }
    const DWORD start = GetTickCount();
    while (m_peer->Flush() && m_peer->Unsent() > 0 && !Elapsed(start, kCloseTime))
        WaitForSingleObject(m_peer->Event(), kTick);
    // an orderly end, so that the other copy reads all of it before it sees the close
    m_peer->Shutdown();
    while (m_peer->Pump() && !Elapsed(start, kCloseTime)) {
        m_peer->In() = FrameAssembler();  // nothing more is read
        WaitForSingleObject(m_peer->Event(), kTick);
    }
    m_peer.reset();
}

CSocketThread::CSocketThread(std::shared_ptr<Worker> worker) : m_worker(std::move(worker)) {
    auto* hold = new std::shared_ptr<Worker>(m_worker);
    m_thread = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, ThreadMain, hold, 0, nullptr));
    if (!m_thread) delete hold;
}

CSocketThread::~CSocketThread() {
    if (!m_thread) return;
    m_worker->Stop();
    WaitForSingleObject(m_thread, kStopWait);
    CloseHandle(m_thread);
}

unsigned __stdcall CSocketThread::ThreadMain(void* parameter) {
    // the thread keeps its worker, and so its sockets, until it ends
    const std::unique_ptr<std::shared_ptr<Worker>> hold(
        static_cast<std::shared_ptr<Worker>*>(parameter));
    try {
        (*hold)->Run();
    } catch (...) {
        // out of memory: the thread ends, and with it the connection
    }
    return 0;
}

std::unique_ptr<CSocketThread> CSocketThread::StartHost(std::shared_ptr<SharedSession> session,
                                                        CSocket listener) {
    auto worker = std::make_shared<Worker>(std::move(session), std::move(listener));
    return std::unique_ptr<CSocketThread>(new CSocketThread(std::move(worker)));
}

std::unique_ptr<CSocketThread> CSocketThread::StartJoined(std::shared_ptr<SharedSession> session,
                                                          CSocket socket, FrameAssembler received) {
    auto worker = std::make_shared<Worker>(std::move(session), CSocket());
    worker->Join(std::move(socket), std::move(received));
    return std::unique_ptr<CSocketThread>(new CSocketThread(std::move(worker)));
}

}  // namespace netplay
