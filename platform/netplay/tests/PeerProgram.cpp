// The other copy for the two-process tests: "netplay_peer host PORT" hosts a session named
// "Helper" with the player "Black"; "netplay_peer join PORT" joins 127.0.0.1:PORT as "White".
// Either echoes every game message back, until its session ends, the message "QUIT" makes
// it delete its transport, or half a minute has passed.
#include "platform/netplay/tests/TransportTestSupport.h"

#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string mode = argv[1];
    const WORD port = static_cast<WORD>(atoi(argv[2]));
    SetEnvironmentVariableA("QDP_NET_PORT", argv[2]);
    AnswerHostPrompt(port);
    TestCopy copy;
    DPID self = 0;
    if (mode == "host") {
        if (copy.Host("Helper") != DP_OK) return 3;
        self = copy.CreatePlayer("Black");
    } else {
        if (copy.Join() != DP_OK) return 3;
        self = copy.CreatePlayer("White");
    }
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 30000) {
        Received message;
        if (!copy.ReceiveWithin(100, message)) continue;
        if (message.from == DPID_SYSMSG) {
            if (message.Type() == DPSYS_SESSIONLOST || message.Type() == DPSYS_DESTROYPLAYERORGROUP)
                return 0;
            continue;
        }
        if (message.data.size() == 4 && memcmp(message.data.data(), "QUIT", 4) == 0) {
            copy.Release();
            return 0;
        }
        copy.Send(self, message.data);
    }
    return 4;
}
