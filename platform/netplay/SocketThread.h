// The transport's own thread: all socket work of an open session happens here, so that
// neither sending nor receiving ever waits on the program's thread. A host's thread answers
// the copies that ask for its session and takes one opponent; either side's thread carries
// the game's frames, keeps the connection alive and notices when the other copy has gone.
#pragma once

#include "platform/netplay/SharedSession.h"

#include <memory>

namespace netplay {

constexpr DWORD kKeepAliveTime = 2000;  // ms of quiet after which a keep-alive goes out
constexpr DWORD kSilenceTime = 10000;   // ms without a byte from the other copy: it is gone
// Connections still introducing themselves; a newer one takes the place of the oldest, once
// that one has had kPlaceTime ms.
constexpr size_t kMaxPending = 8;
constexpr DWORD kPlaceTime = 500;
constexpr DWORD kFirstPlayerTime = 5000;  // ms a host's joiner has to create its player
// More than this unsent (the other copy does not read) or unreceived (this one does not)
// and the other copy counts as gone.
constexpr size_t kMaxBacklog = 256 * 1024;

class CSocketThread {
public:
    // A host's thread, answering on the listening socket.
    static std::unique_ptr<CSocketThread> StartHost(std::shared_ptr<SharedSession> session,
                                                    CSocket listener);
    // A joiner's thread, carrying the connection that the host accepted.
    static std::unique_ptr<CSocketThread> StartJoined(std::shared_ptr<SharedSession> session,
                                                      CSocket socket, FrameAssembler received);
    // Stops the thread and waits for it a bounded time; a thread that does not end by then
    // closes its sockets when it does.
    ~CSocketThread();
    CSocketThread(const CSocketThread&) = delete;
    CSocketThread& operator=(const CSocketThread&) = delete;

    // Whether the thread is running (it could be started).
    bool Started() const { return m_thread != nullptr; }

private:
    class Worker;
    explicit CSocketThread(std::shared_ptr<Worker> worker);
    static unsigned __stdcall ThreadMain(void* parameter);

    std::shared_ptr<Worker> m_worker;
    HANDLE m_thread = nullptr;
};

}  // namespace netplay
