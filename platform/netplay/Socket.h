// Winsock as the transport uses it: owned sockets and events, addresses, and the few
// blocking steps of a query, each with a deadline.
#pragma once

#include "platform/netplay/WireFormat.h"

#include <winsock2.h>

#include <optional>
#include <string>

namespace netplay {

// The port a host listens on and a joiner asks when the address names none; the
// environment variable QDP_NET_PORT replaces it, so that copies on one machine (and
// parallel tests) can keep apart.
WORD SessionPort();

// "host" or "host:port", the host a name or a dotted address; IPv4 only.
std::optional<sockaddr_in> ResolveHostAddress(const std::string& address);

// Milliseconds until the deadline (a GetTickCount value), 0 once it has passed.
DWORD TimeLeft(DWORD deadline);

class CSocket {
public:
    CSocket() = default;
    explicit CSocket(SOCKET s) : m_socket(s) {}
    ~CSocket() { Close(); }
    CSocket(CSocket&& other) noexcept : m_socket(other.m_socket) {
        other.m_socket = INVALID_SOCKET;
    }
    CSocket& operator=(CSocket&& other) noexcept;
    CSocket(const CSocket&) = delete;
    CSocket& operator=(const CSocket&) = delete;

    SOCKET get() const { return m_socket; }
    bool valid() const { return m_socket != INVALID_SOCKET; }
    void Close();

private:
    SOCKET m_socket = INVALID_SOCKET;
};

class CWsaEvent {
public:
    CWsaEvent() : m_event(WSACreateEvent()) {}
    ~CWsaEvent() {
        if (m_event != WSA_INVALID_EVENT) WSACloseEvent(m_event);
    }
    CWsaEvent(CWsaEvent&& other) noexcept : m_event(other.m_event) {
        other.m_event = WSA_INVALID_EVENT;
    }
    CWsaEvent(const CWsaEvent&) = delete;
    CWsaEvent& operator=(const CWsaEvent&) = delete;
    CWsaEvent& operator=(CWsaEvent&&) = delete;

    WSAEVENT get() const { return m_event; }

private:
    WSAEVENT m_event;
};

// A socket listening on every interface; invalid when the port cannot be had (a port
// already taken is never shared).
CSocket ListenOn(WORD port);

// Whether a connection waits on the listening socket to be accepted.
bool ConnectionWaiting(const CSocket& listener);

// A connected socket, or invalid when the host refuses or does not answer in time.
CSocket ConnectWithin(const sockaddr_in& address, DWORD deadline);

// Sends the whole frame; false on an error or when the deadline passes.
bool SendWithin(const CSocket& socket, const std::vector<BYTE>& bytes, DWORD deadline);

// Reads until the assembler holds a whole frame; false when the stream ends, fails, breaks
// the framing or the deadline passes.
bool ReceiveFrameWithin(const CSocket& socket, FrameAssembler& assembler, Frame& frame,
                        DWORD deadline);

}  // namespace netplay
