// A host of a test's making on 127.0.0.1: it speaks the session protocol as a real host does,
// but answers with what the test gives it, so that a joiner can meet a host that no copy of the
// program would be: one that refuses, is full, hands out ids that are taken, or breaks the
// protocol once the joiner is in.
#pragma once

#include "platform/netplay/SessionDirectory.h"

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

struct FakeHostAnswers {
    netplay::SessionDescription described;         // the answer to a describe
    netplay::SessionDescription joined;            // what goes with the acceptance of a join
    std::optional<netplay::RefuseReason> refusal;  // refuses every join for this, instead
    DWORD firstId = 0x10002;                       // the joiner's players' ids start here
    std::vector<BYTE> afterPlayerCreated;          // sent once the joiner has created its player
};

// A session of that application (its instance kTestApplication) whose host has that many
// players, named "Black", from id 2 on.
netplay::SessionDescription FakeSession(const GUID& application, size_t players = 1);

// Answers every describe and join until it is destroyed (or for a minute at the most), and
// keeps the last joiner's connection open meanwhile.
class FakeHost {
public:
    FakeHost(WORD port, FakeHostAnswers answers);
    // The same session described and joined, with that to send after the join.
    FakeHost(WORD port, netplay::SessionDescription session, std::vector<BYTE> afterPlayerCreated,
             DWORD firstId = 0x10002);
    ~FakeHost();
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    bool Listening() const { return m_listener.valid(); }

private:
    struct Winsock {
        Winsock();
        ~Winsock();
    };

    void Serve();
    void Answer(netplay::CSocket client);
    void WatchJoiner();

    Winsock m_winsock;  // before the sockets
    netplay::CSocket m_listener;
    const FakeHostAnswers m_answers;
    netplay::CSocket m_joined;
    netplay::FrameAssembler m_fromJoiner;
    bool m_sentAfterJoin = false;
    std::atomic<bool> m_done{false};
    std::thread m_thread;  // last: it starts once everything above exists
};
