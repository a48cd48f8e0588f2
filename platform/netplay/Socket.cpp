/*
 * Opens TCP connections over IPv4 and moves whole frames across them without waiting past a
 * deadline given as a GetTickCount value. Sockets made by ConnectWithin stay non-blocking, so the
 * send and receive loops try the call first and fall back on WaitFor when Winsock reports
 * WSAEWOULDBLOCK. One deadline can be handed from connecting to sending to receiving, and the
 * steps then share a single time budget. Failure comes back as an invalid socket, an empty
 * optional or false.
 */
#include "platform/netplay/Socket.h"

#include <ws2tcpip.h>

#include <cstdlib>

namespace netplay {

namespace {

constexpr WORD kDefaultPort = 47069;

// select() on one socket, for reading or for writing, until the deadline.
bool WaitFor(const CSocket& socket, bool write, DWORD deadline) {
    // Winsock ignores select's first argument and may change the sets, so they are built afresh on
    // each call.
    fd_set set;
    FD_ZERO(&set);
    FD_SET(socket.get(), &set);
    // A non-blocking connect that fails is reported in the except set, which ends the wait before
    // the deadline.
    fd_set failed;
    FD_ZERO(&failed);
    FD_SET(socket.get(), &failed);
    const DWORD left = TimeLeft(deadline);
    // 2500 ms left becomes 2 s and 500,000 µs; a deadline already passed gives a zero wait, which
    // still polls once.
    timeval wait{static_cast<long>(left / 1000), static_cast<long>(left % 1000) * 1000};
    const int n = select(0, write ? nullptr : &set, write ? &set : nullptr, &failed, &wait);
    return n > 0 && FD_ISSET(socket.get(), &set) && !FD_ISSET(socket.get(), &failed);
}

void SetBlocking(const CSocket& socket, bool blocking) {
    u_long nonBlocking = blocking ? 0 : 1;
    ioctlsocket(socket.get(), FIONBIO, &nonBlocking);
}

}  // namespace

WORD SessionPort() {
    char text[16] = "";
    const DWORD n = GetEnvironmentVariableA("QDP_NET_PORT", text, sizeof text);
    // The result is 0 when the variable is unset or empty, and at least the buffer's size when the
    // value does not fit; both lead to the default port.
    if (n > 0 && n < sizeof text) {
        char* end = nullptr;
        const unsigned long port = strtoul(text, &end, 10);
        if (*end == '\0' && port > 0 && port <= 0xFFFF) return static_cast<WORD>(port);
    }
    return kDefaultPort;
}

std::optional<sockaddr_in> ResolveHostAddress(const std::string& address) {
    std::string host = address;
    WORD port = SessionPort();
    // The last colon splits host from port: "localhost:5000" gives port 5000, while "localhost:"
    // and "localhost:70000" are refused rather than given the default.
    const size_t colon = address.rfind(':');
    if (colon != std::string::npos) {
        const std::string digits = address.substr(colon + 1);
        char* end = nullptr;
        const unsigned long value = strtoul(digits.c_str(), &end, 10);
        if (digits.empty() || *end != '\0' || value == 0 || value > 0xFFFF) return std::nullopt;
        port = static_cast<WORD>(value);
        host = address.substr(0, colon);
    }
    if (host.empty()) return std::nullopt;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return std::nullopt;
    // The AF_INET hint makes this cast valid. The first address is copied out before the list is
    // freed.
    sockaddr_in result = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    freeaddrinfo(found);
    result.sin_port = htons(port);
    return result;
}

DWORD TimeLeft(DWORD deadline) {
    // The signed difference survives the tick counter's wrap: deadline 100 with the clock at
    // 4,294,967,196 leaves 200 ms.
    const LONG left = static_cast<LONG>(deadline - GetTickCount());
    return left > 0 ? static_cast<DWORD>(left) : 0;
}

CSocket& CSocket::operator=(CSocket&& other) noexcept {
    // Without this test, assigning a socket to itself would close it and lose the handle.
    if (this != &other) {
        Close();
        m_socket = other.m_socket;
        other.m_socket = INVALID_SOCKET;
    }
    return *this;
}

void CSocket::Close() {
    if (m_socket != INVALID_SOCKET) closesocket(m_socket);
    m_socket = INVALID_SOCKET;
}

CSocket ListenOn(WORD port) {
    CSocket socket(::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
    if (!socket.valid()) return socket;
    // Must be set before bind to have effect.
    BOOL exclusive = TRUE;
    setsockopt(socket.get(), SOL_SOCKET, SO_EXCLUSIVEADDRUSE,
               reinterpret_cast<const char*>(&exclusive), sizeof exclusive);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(port);
    if (bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(socket.get(), SOMAXCONN) != 0)
        socket.Close();
    return socket;
}

// A deadline of now makes this a poll that does not wait.
bool ConnectionWaiting(const CSocket& listener) { return WaitFor(listener, false, GetTickCount()); }

CSocket ConnectWithin(const sockaddr_in& address, DWORD deadline) {
    CSocket socket(::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
    if (!socket.valid()) return socket;
    SetBlocking(socket, false);
    if (connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
        WSAGetLastError() != WSAEWOULDBLOCK) {
        socket.Close();
        return socket;
    }
    if (!WaitFor(socket, true, deadline)) {
        socket.Close();
        return socket;
    }
    // Being writable is not enough: SO_ERROR holds the outcome of the finished connect, 0 for
    // success.
    int error = 0;
    int size = sizeof error;
    if (getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size) !=
            0 ||
        error != 0)
        socket.Close();
    return socket;
}

bool SendWithin(const CSocket& socket, const std::vector<BYTE>& bytes, DWORD deadline) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, so the loop continues from the count already sent.
        const int n = send(socket.get(), reinterpret_cast<const char*>(bytes.data() + sent),
                           static_cast<int>(bytes.size() - sent), 0);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            continue;
        }
        if (WSAGetLastError() != WSAEWOULDBLOCK || !WaitFor(socket, true, deadline)) return false;
    }
    return true;
}

bool ReceiveFrameWithin(const CSocket& socket, FrameAssembler& assembler, Frame& frame,
                        DWORD deadline) {
    for (;;) {
        // The assembler is asked before the socket, since an earlier read may have brought in more
        // than one frame. Bytes behind the returned frame stay in it, so the caller must keep
        // using the same assembler for this connection.
        switch (assembler.Next(frame)) {
            case FrameAssembler::Result::kFrame:
                return true;
            case FrameAssembler::Result::kBad:
                return false;
            case FrameAssembler::Result::kNeedMore:
                break;
        }
        if (!WaitFor(socket, false, deadline)) return false;
        BYTE buffer[2048];
        const int n = recv(socket.get(), reinterpret_cast<char*>(buffer), sizeof buffer, 0);
        if (n > 0)
            assembler.Feed(buffer, static_cast<size_t>(n));
        else if (n == 0 || WSAGetLastError() != WSAEWOULDBLOCK)
            return false;
    }
}

}  // namespace netplay
