/*
 * Helpers that let a test drive complete transports with few calls. UseFreePort and
 * AnswerHostPrompt set the port and the address for the whole process, so they come before hosting
 * or enumerating. A TestCopy then owns one transport: its constructor feeds the provider's
 * connection data back into InitializeConnection, and Host or Join opens a session from there.
 * Enumeration results are copied out of the callbacks, and receiving is done by polling with a
 * deadline. MessageOfSize builds the payloads, which a test can rebuild later to compare with what
 * arrived.
 */
#include "platform/netplay/tests/TransportTestSupport.h"

#include "platform/netplay/HostPrompt.h"

#include <winsock2.h>

#include <cstring>
#include <string>

// {5D2E8C10-7A3B-4E9F-8C21-0B6D4A9E3F57}
const GUID kTestApplication = {
    0x5D2E8C10, 0x7A3B, 0x4E9F, {0x8C, 0x21, 0x0B, 0x6D, 0x4A, 0x9E, 0x3F, 0x57}};

WORD UseFreePort() {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    const SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still 0 here, which asks the system to choose a free one. getsockname then reads
    // the choice back, and the socket is closed so that a transport can bind the same port.
    bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    int size = sizeof address;
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &size);
    closesocket(s);
    WSACleanup();
    const WORD port = ntohs(address.sin_port);
    SetEnvironmentVariableA("QDP_NET_PORT", std::to_string(port).c_str());
    return port;
}

void AnswerHostPrompt(WORD port) {
    const std::string address = "127.0.0.1:" + std::to_string(port);
    // The address is captured by value because the prompt is called after this function has
    // returned.
    netplay::SetHostPrompt([address](CString& answer) {
        answer = address.c_str();
        return TRUE;
    });
}

DWORD Received::Type() const {
    DWORD type = 0;
    if (data.size() >= sizeof type) memcpy(&type, data.data(), sizeof type);
    return type;
}

namespace {

BOOL CALLBACK TakeConnection(LPCGUID, LPVOID connection, DWORD size, LPCDPNAME, DWORD,
                             LPVOID context) {
    auto* data = static_cast<std::vector<BYTE>*>(context);
    const BYTE* bytes = static_cast<const BYTE*>(connection);
    // The bytes are copied because InitializeConnection needs them after the enumeration has
    // ended.
    data->assign(bytes, bytes + size);
    return TRUE;
}

struct Enumeration {
    std::vector<FoundSession> sessions;
    bool timedOut = false;
};

BOOL CALLBACK TakeSession(LPCDPSESSIONDESC2 desc, LPDWORD, DWORD flags, LPVOID context) {
    auto* enumeration = static_cast<Enumeration*>(context);
    // A null description marks the end of the waiting time. Returning FALSE then stops the
    // enumeration instead of starting another wait.
    if (!desc) {
        enumeration->timedOut = flags == DPESC_TIMEDOUT;
        return FALSE;
    }
    FoundSession found;
    found.desc = *desc;
    found.name = desc->lpszSessionNameA ? desc->lpszSessionNameA : "(null)";
    // The name lives on in the std::string, so the stored description keeps no pointer to text it
    // does not own.
    found.desc.lpszSessionNameA = nullptr;
    enumeration->sessions.push_back(found);
    return TRUE;
}

}  // namespace

TestCopy::TestCopy() {
    CNetPlayTransport::Create(&m_transport);
    std::vector<BYTE> connection;
    m_transport->EnumConnections(nullptr, TakeConnection, &connection, DPCONNECTION_DIRECTPLAY);
    m_transport->InitializeConnection(connection.data(), 0);
}

TestCopy::~TestCopy() { Release(); }

void TestCopy::Release() {
    if (m_transport) m_transport->Release();
    // Clearing the pointer makes a second release harmless, since the destructor calls this again
    // after a test released the copy early.
    m_transport = nullptr;
}

HRESULT TestCopy::Host(const char* name) {
    DPSESSIONDESC2 desc{};
    desc.dwSize = sizeof desc;
    desc.guidApplication = kTestApplication;
    desc.dwMaxPlayers = 3;
    desc.lpszSessionNameA = const_cast<LPSTR>(name);
    desc.dwUser1 = 0x00030001;
    desc.dwUser2 = 0x00020004;
    desc.dwUser3 = 0x00010000;
    desc.dwUser4 = 7;
    return m_transport->Open(&desc, DPOPEN_CREATE);
}

std::vector<FoundSession> TestCopy::Enumerate(bool* timedOut) {
    DPSESSIONDESC2 filter{};
    filter.dwSize = sizeof filter;
    filter.guidApplication = kTestApplication;
    Enumeration enumeration;
    m_transport->EnumSessions(&filter, 0, TakeSession, &enumeration, DPENUMSESSIONS_ALL);
    if (timedOut) *timedOut = enumeration.timedOut;
    return enumeration.sessions;
}

HRESULT TestCopy::Join() {
    std::vector<FoundSession> sessions = Enumerate();
    if (sessions.empty()) return DPERR_NOSESSIONS;
    return m_transport->Open(&sessions[0].desc, DPOPEN_JOIN);
}

DPID TestCopy::CreatePlayer(const char* shortName, const char* longName) {
    DPNAME name{};
    name.dwSize = sizeof name;
    name.lpszShortNameA = const_cast<LPSTR>(shortName);
    name.lpszLongNameA = const_cast<LPSTR>(longName);
    DPID id = 0;
    m_transport->CreatePlayer(&id, &name, nullptr, nullptr, 0, 0);
    return id;
}

HRESULT TestCopy::Send(DPID from, const std::vector<BYTE>& data) {
    return m_transport->Send(from, DPID_ALLPLAYERS, DPSEND_GUARANTEED,
                             const_cast<BYTE*>(data.data()), static_cast<DWORD>(data.size()));
}

bool TestCopy::ReceiveWithin(DWORD milliseconds, Received& message) {
    const DWORD start = GetTickCount();
    for (;;) {
        // With no buffer and size 0, a waiting message is refused with its length and stays first
        // in the queue, so the second call can fetch it into a vector of that size. The deadline
        // is tested after the attempt, so 0 ms still polls once.
        DWORD size = 0;
        HRESULT hr =
            m_transport->Receive(&message.from, &message.to, DPRECEIVE_ALL, nullptr, &size);
        if (hr == DPERR_BUFFERTOOSMALL) {
            message.data.assign(size, 0);
            hr = m_transport->Receive(&message.from, &message.to, DPRECEIVE_ALL,
                                      message.data.data(), &size);
            return hr == DP_OK;
        }
        if (GetTickCount() - start >= milliseconds) return false;
        Sleep(2);
    }
}

bool TestCopy::SystemMessageWithin(DWORD type, DWORD start, DWORD within) {
    const DWORD spent = GetTickCount() - start;
    Received message;
    // Comparing first keeps the unsigned subtraction from wrapping. With 1500 of 2000 ms spent,
    // 500 remain for the wait. One message is read, and another type in its place gives false.
    return spent < within && ReceiveWithin(within - spent, message) &&
           message.from == DPID_SYSMSG && message.Type() == type;
}

std::vector<BYTE> MessageOfSize(DWORD type, size_t size) {
    std::vector<BYTE> data(size);
    // The size is part of the pattern, so messages of different lengths differ in content too:
    // with size 8, byte 4 is 4 * 7 + 8 = 36. The type then overwrites the first four bytes, or
    // fewer if the message is shorter.
    for (size_t i = 0; i < size; ++i) data[i] = static_cast<BYTE>(i * 7 + size);
    memcpy(data.data(), &type, sizeof type < size ? sizeof type : size);
    return data;
}
