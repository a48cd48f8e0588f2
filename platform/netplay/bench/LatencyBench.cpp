// Times a message between two copies in one process over 127.0.0.1, as the program's loop
// gets it: the receiver sleeps until the transport's wake-up reaches its thread's queue,
// then takes the message. Prints the minimum, median and maximum time of one move (8 bytes)
// sent while both sides are idle, and the time for 60 chat characters to arrive whole.
// Run under Wine: netplay_bench_latency.exe [moves]
#include "platform/netplay/tests/TransportTestSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) /
           static_cast<double>(frequency.QuadPart);
}

// As the program's loop does: before each message it takes from its queue it receives at
// most one network message, and while the queue is empty it sleeps. False when nothing came
// within a second.
bool WakeAndReceive(TestCopy& copy) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 1000) {
        Received message;
        if (copy.ReceiveWithin(0, message)) return true;
        MSG msg;
        if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 1000, QS_ALLINPUT);
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const int moves = argc > 1 ? std::atoi(argv[1]) : 200;
    AnswerHostPrompt(UseFreePort());
    TestCopy host;
    TestCopy joiner;
    if (host.Host() != DP_OK || joiner.Join() != DP_OK) {
        std::printf("no session over 127.0.0.1\n");
        return 1;
    }
    const DPID black = host.CreatePlayer("Black");
    joiner.CreatePlayer("White");
    Received created;
    host.ReceiveWithin(2000, created);

    std::vector<double> times;
    for (int i = 0; i < moves; ++i) {
        Sleep(10);  // both sides idle
        LARGE_INTEGER sent, received;
        QueryPerformanceCounter(&sent);
        host.Send(black, MessageOfSize(0x502, 8));
        if (!WakeAndReceive(joiner)) {
            std::printf("move %d did not arrive\n", i);
            return 1;
        }
        QueryPerformanceCounter(&received);
        times.push_back(Milliseconds(sent, received));
    }
    std::sort(times.begin(), times.end());
    std::printf("move, send to receive (%d): min %.2f ms, median %.2f ms, max %.2f ms\n", moves,
                times.front(), times[times.size() / 2], times.back());

    Sleep(10);
    LARGE_INTEGER first, last;
    QueryPerformanceCounter(&first);
    for (int i = 0; i < 60; ++i) host.Send(black, MessageOfSize(0x506, 24));
    for (int i = 0; i < 60; ++i)
        if (!WakeAndReceive(joiner)) {
            std::printf("chat character %d did not arrive\n", i);
            return 1;
        }
    QueryPerformanceCounter(&last);
    std::printf("60 chat characters, first sent to last received: %.2f ms\n",
                Milliseconds(first, last));
    return 0;
}
