// Two copies of the program in tests: transports with their provider initialised, hosting
// or joining over 127.0.0.1 on a port picked for the test run.
#pragma once

#include "platform/netplay/NetPlayTransport.h"

#include <string>
#include <vector>

// A port nobody listens on now, made the session port of this process (and its children).
WORD UseFreePort();

// The host prompt answers "127.0.0.1:<port>" from now on.
void AnswerHostPrompt(WORD port);

extern const GUID kTestApplication;

struct Received {
    DPID from = 0;
    DPID to = 0;
    std::vector<BYTE> data;
    DWORD Type() const;  // the first word, 0 for a shorter message
};

struct FoundSession {
    DPSESSIONDESC2 desc{};
    std::string name;
};

class TestCopy {
public:
    TestCopy();
    ~TestCopy();
    TestCopy(const TestCopy&) = delete;
    TestCopy& operator=(const TestCopy&) = delete;

    CNetPlayTransport& operator*() { return *m_transport; }
    CNetPlayTransport* operator->() { return m_transport; }
    // Releases the transport now, as deleting the link does.
    void Release();

    HRESULT Host(const char* name = "Game");
    // Sessions at the prompt's address, and whether the time-out call came last.
    std::vector<FoundSession> Enumerate(bool* timedOut = nullptr);
    // Enumerates and joins the first session found.
    HRESULT Join();
    DPID CreatePlayer(const char* shortName, const char* longName = nullptr);
    HRESULT Send(DPID from, const std::vector<BYTE>& data);
    // The next message, waiting for it at most that long; false when none came.
    bool ReceiveWithin(DWORD milliseconds, Received& message);
    // Whether the next message is the system message of that type, arriving before
    // `within` ms have passed since start (a GetTickCount value).
    bool SystemMessageWithin(DWORD type, DWORD start, DWORD within);

private:
    CNetPlayTransport* m_transport = nullptr;
};

// A message of that size whose first word is the type and whose other bytes count up.
std::vector<BYTE> MessageOfSize(DWORD type, size_t size);
