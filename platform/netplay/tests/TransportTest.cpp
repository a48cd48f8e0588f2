// Two copies of the program in one process, each with its own transport, over 127.0.0.1:
// the provider, finding and joining a session, players, messages in order and whole, a
// long pause in the game, and the end of the other copy.
#include "platform/netplay/tests/TransportTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Runs two or more transports inside one process and checks what each sees of the other over the
// loopback address. The fixture first fixes the session port and the prompt's answer, since
// hosting and enumerating both depend on them. A test then hosts, creates the host's player, joins
// and creates the joiner's player, in that order, and reads the results through timed receives.
// The derived fixture does these steps beforehand and takes the resulting creation message off the
// host's queue. Later tests in the file cover idle sessions, copies that leave, and opens that
// must fail.
class Transport : public ::testing::Test {
protected:
    // Both settings last beyond one call and apply to the whole process, so they are made anew for
    // each test. The prompt must name the same port that hosting will use, or the joiner would
    // look where nobody listens.
    void SetUp() override {
        m_port = UseFreePort();
        AnswerHostPrompt(m_port);
    }

    WORD m_port = 0;
};

// A game under way: the host's player and the joiner's exist and the host has been told.
class Game : public Transport {
protected:
    // The base set-up comes first because Host() needs the port. The host's player exists before
    // the join, so the only creation message the host is due is the one for White. A failed ASSERT
    // here keeps the test body from running with half a game.
    void SetUp() override {
        Transport::SetUp();
        ASSERT_EQ(host.Host(), DP_OK);
        black = host.CreatePlayer("Black");
        ASSERT_EQ(joiner.Join(), DP_OK);
        white = joiner.CreatePlayer("White");
        // Taking this message off the queue lets the tests start with the host's next receive
        // returning what they themselves caused.
        Received created;
        ASSERT_TRUE(host.ReceiveWithin(2000, created));
        ASSERT_EQ(created.Type(), static_cast<DWORD>(DPSYS_CREATEPLAYERORGROUP));
    }

    // Members are destroyed in reverse order, so at the end of a test the joiner goes before the
    // host.
    TestCopy host;
    TestCopy joiner;
    DPID black = 0;
    DPID white = 0;
};

// Returning TRUE asks for the next connection, so the caller's vector ends up with the full list.
// The checks are EXPECT because ASSERT needs a function returning void.
BOOL CALLBACK CountConnection(LPCGUID, LPVOID connection, DWORD size, LPCDPNAME name, DWORD,
                              LPVOID context) {
    auto* names = static_cast<std::vector<std::string>*>(context);
    names->push_back(name->lpszShortNameA);
    EXPECT_NE(connection, nullptr);
    EXPECT_GT(size, 0u);
    return TRUE;
}

TEST_F(Transport, OneProviderWhoseOwnDataInitialisesIt) {
    // Made directly, not through TestCopy, because a TestCopy already has its provider initialised
    // and this test needs the state before that.
    CNetPlayTransport* transport = nullptr;
    ASSERT_EQ(CNetPlayTransport::Create(&transport), S_OK);
    std::vector<std::string> names;
    EXPECT_EQ(transport->EnumConnections(nullptr, CountConnection, &names, DPCONNECTION_DIRECTPLAY),
              DP_OK);
    // Comparing whole vectors checks the count as well as the name: a second provider would fail
    // here.
    EXPECT_EQ(names, std::vector<std::string>{"TCP/IP"});
    BYTE other[64] = {};
    // A block that did not come from the enumeration is refused, and the refusal must leave the
    // transport uninitialised, which the Open below confirms.
    EXPECT_NE(transport->InitializeConnection(other, 0), DP_OK);
    DPSESSIONDESC2 desc{};
    desc.dwSize = sizeof desc;
    EXPECT_EQ(transport->Open(&desc, DPOPEN_CREATE), DPERR_UNINITIALIZED);
    transport->Release();
}

TEST_F(Transport, EnumerationReportsTheHostsSessionThenTheTimeOut) {
    TestCopy host;
    TestCopy joiner;
    ASSERT_EQ(host.Host("Evening game"), DP_OK);
    // Created before the enumeration, so that the session is listed with one current player.
    host.CreatePlayer("Black", "Black long");
    bool timedOut = false;
    std::vector<FoundSession> found = joiner.Enumerate(&timedOut);
    EXPECT_TRUE(timedOut);
    ASSERT_EQ(found.size(), 1u);
    // A reference into found, which must stay unchanged until the last comparison; the second
    // enumeration therefore goes into its own vector.
    const DPSESSIONDESC2& desc = found[0].desc;
    EXPECT_EQ(found[0].name, "Evening game");
    EXPECT_TRUE(IsEqualGUID(desc.guidApplication, kTestApplication));
    EXPECT_FALSE(IsEqualGUID(desc.guidInstance, GUID_NULL));
    EXPECT_EQ(desc.dwMaxPlayers, 3u);
    EXPECT_EQ(desc.dwCurrentPlayers, 1u);
    // The four user values differ from one another, so two fields exchanged on the way would be
    // noticed.
    EXPECT_EQ(desc.dwUser1, 0x00030001u);
    EXPECT_EQ(desc.dwUser2, 0x00020004u);
    EXPECT_EQ(desc.dwUser3, 0x00010000u);
    EXPECT_EQ(desc.dwUser4, 7u);

    // another host has another instance
    TestCopy second;
    // The first host keeps running on the old port. Only the port for later hosting changes here,
    // and the prompt is moved to it after the second host is up, so the joiner then finds that
    // host alone.
    const WORD secondPort = UseFreePort();
    ASSERT_EQ(second.Host("Evening game"), DP_OK);
    AnswerHostPrompt(secondPort);
    std::vector<FoundSession> other = joiner.Enumerate();
    ASSERT_EQ(other.size(), 1u);
    // Both sessions have the same name, so the instance GUID is what tells them apart.
    EXPECT_FALSE(IsEqualGUID(other[0].desc.guidInstance, desc.guidInstance));
}

TEST_F(Transport, ASessionNameComesThroughUpToTheLongestThatIsSent) {
    const struct {
        size_t given;
        size_t listed;
    } rows[] = {{254, 254}, {255, 255}, {256, 255}};
    // The copies live inside the loop body, so each row's host is gone before the next row picks a
    // port.
    for (const auto& row : rows) {
        AnswerHostPrompt(UseFreePort());
        std::string name(row.given, ' ');
        // The letters depend on the position, so a shifted or wrongly cut name differs from the
        // expected one. In the 256-byte row the last index, 255, gives 255 % 26 = 21, a 'v', and
        // that is the byte missing from the listed name.
        for (size_t i = 0; i < name.size(); ++i) name[i] = static_cast<char>('a' + i % 26);
        TestCopy host;
        TestCopy joiner;
        ASSERT_EQ(host.Host(name.c_str()), DP_OK) << row.given;
        const std::vector<FoundSession> found = joiner.Enumerate();
        ASSERT_EQ(found.size(), 1u) << "a session named with " << row.given << " bytes";
        EXPECT_EQ(found[0].name, name.substr(0, row.listed)) << row.given;
    }
}

// Holds copies of the names, so the list can be examined after the enumeration has returned.
struct PlayerSeen {
    DPID id;
    std::string shortName;
    std::string longName;
};

BOOL CALLBACK TakePlayer(DPID id, DWORD type, LPCDPNAME name, DWORD, LPVOID context) {
    EXPECT_EQ(type, static_cast<DWORD>(DPPLAYERTYPE_PLAYER));
    auto* players = static_cast<std::vector<PlayerSeen>*>(context);
    // A null name becomes "(null)", which keeps a name never given distinct from an empty one and
    // avoids building a string from a null pointer.
    players->push_back({id, name->lpszShortNameA ? name->lpszShortNameA : "(null)",
                        name->lpszLongNameA ? name->lpszLongNameA : "(null)"});
    return TRUE;
}

TEST_F(Transport, PlayersOfAnEnumeratedSessionHostFirst) {
    TestCopy host;
    TestCopy joiner;
    TestCopy third;
    ASSERT_EQ(host.Host(), DP_OK);
    const DPID black = host.CreatePlayer("Black");
    ASSERT_EQ(joiner.Join(), DP_OK);
    const DPID white = joiner.CreatePlayer("White", "Mr White");
    Received created;
    // Waiting for this message makes sure the host knows of White before the third copy asks for
    // the players.
    ASSERT_TRUE(host.ReceiveWithin(2000, created));
    std::vector<FoundSession> found = third.Enumerate();
    ASSERT_EQ(found.size(), 1u);
    std::vector<PlayerSeen> players;
    // The third copy never joins: the session flag lists the players of a session known only by
    // the instance found in its enumeration.
    ASSERT_EQ(third->EnumPlayers(&found[0].desc.guidInstance, TakePlayer, &players,
                                 DPENUMPLAYERS_SESSION),
              DP_OK);
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].id, black);
    EXPECT_EQ(players[0].shortName, "Black");
    EXPECT_EQ(players[0].longName, "(null)");
    EXPECT_EQ(players[1].id, white);
    EXPECT_EQ(players[1].longName, "Mr White");
    EXPECT_NE(black, 0u);
    EXPECT_NE(white, 0u);
    EXPECT_NE(black, white);
    // The application's GUID serves as an instance that no session has.
    GUID unknown = kTestApplication;
    EXPECT_EQ(third->EnumPlayers(&unknown, TakePlayer, &players, DPENUMPLAYERS_SESSION),
              DPERR_NOSESSIONS);
}

TEST_F(Transport, NobodyAnsweringEndsTheEnumerationSoon) {
    TestCopy joiner;
    const DWORD start = GetTickCount();
    bool timedOut = false;
    EXPECT_TRUE(joiner.Enumerate(&timedOut).empty());
    EXPECT_TRUE(timedOut);
    // Unsigned subtraction gives the right elapsed time even if the tick count wraps in between.
    EXPECT_LT(GetTickCount() - start, 1500u);
}

TEST_F(Transport, CreatingAPlayerTellsOnlyTheOtherCopy) {
    TestCopy host;
    TestCopy joiner;
    ASSERT_EQ(host.Host(), DP_OK);
    host.CreatePlayer("Black");
    ASSERT_EQ(joiner.Join(), DP_OK);
    const DPID white = joiner.CreatePlayer("White", "White long");
    Received created;
    ASSERT_TRUE(host.ReceiveWithin(2000, created));
    EXPECT_EQ(created.from, static_cast<DPID>(DPID_SYSMSG));
    // The names follow the structure with their terminating zeros: "White" takes 6 bytes and
    // "White long" takes 11.
    ASSERT_EQ(created.data.size(), sizeof(DPMSG_CREATEPLAYERORGROUP) + 6 + 11);
    DPMSG_CREATEPLAYERORGROUP message;
    memcpy(&message, created.data.data(), sizeof message);
    EXPECT_EQ(message.dwType, static_cast<DWORD>(DPSYS_CREATEPLAYERORGROUP));
    EXPECT_EQ(message.dpId, white);
    // Black and White: the count already includes the player being announced.
    EXPECT_EQ(message.dwCurrentPlayers, 2u);
    // the names point into the buffer the message was received in
    EXPECT_STREQ(
        reinterpret_cast<DPMSG_CREATEPLAYERORGROUP*>(created.data.data())->dpnName.lpszShortNameA,
        "White");
    EXPECT_STREQ(
        reinterpret_cast<DPMSG_CREATEPLAYERORGROUP*>(created.data.data())->dpnName.lpszLongNameA,
        "White long");
    Received none;
    // This wait gives a stray message time to reach either copy, so the host can be checked next
    // without waiting.
    EXPECT_FALSE(joiner.ReceiveWithin(200, none));
    EXPECT_FALSE(host.ReceiveWithin(0, none));
}

TEST_F(Game, MessagesArriveWholeAndInOrderNeverAtTheSender) {
    // The sizes run from a bare type word to 1020 bytes, with short messages straight after long
    // ones, so a wrong boundary would spoil the following message.
    const size_t sizes[] = {4, 8, 12, 100, 1019, 1020, 5, 1020, 4};
    // All messages are sent before any is read, so they have to queue. Each gets its own type,
    // 0x501 to 0x509 one way and 0x601 to 0x609 the other, so messages of equal size cannot be
    // confused and a sender's own message coming back would show.
    for (DWORD i = 0; i < std::size(sizes); ++i) {
        ASSERT_EQ(host.Send(black, MessageOfSize(0x501 + i, sizes[i])), DP_OK);
        ASSERT_EQ(joiner.Send(white, MessageOfSize(0x601 + i, sizes[i])), DP_OK);
    }
    for (DWORD i = 0; i < std::size(sizes); ++i) {
        Received atJoiner;
        Received atHost;
        ASSERT_TRUE(joiner.ReceiveWithin(2000, atJoiner));
        ASSERT_TRUE(host.ReceiveWithin(2000, atHost));
        EXPECT_EQ(atJoiner.data, MessageOfSize(0x501 + i, sizes[i]));
        EXPECT_EQ(atJoiner.from, black);
        EXPECT_EQ(atJoiner.to, white);
        EXPECT_EQ(atHost.data, MessageOfSize(0x601 + i, sizes[i]));
        EXPECT_EQ(atHost.from, white);
    }
    Received none;
    EXPECT_FALSE(host.ReceiveWithin(100, none));
    EXPECT_FALSE(joiner.ReceiveWithin(0, none));
    // An oversized message is refused at the call, not cut short or split.
    EXPECT_EQ(host.Send(black, MessageOfSize(1, 4089)), DPERR_SENDTOOBIG);
    // White is the joiner's player, so the host may not send in its name.
    EXPECT_EQ(host.Send(white, MessageOfSize(1, 4)), DPERR_INVALIDPLAYER);
}

TEST_F(Game, ASmallBufferLearnsTheSizeAndTheMessageStaysFirst) {
    DPID from = 0;
    DPID to = 0;
    BYTE buffer[1020];
    DWORD size = sizeof buffer;
    // Shows the queue is empty before the sends, so the size reported later belongs to the first
    // message.
    EXPECT_EQ(joiner->Receive(&from, &to, DPRECEIVE_ALL, buffer, &size), DPERR_NOMESSAGES);
    ASSERT_EQ(host.Send(black, MessageOfSize(0x516, 1020)), DP_OK);
    ASSERT_EQ(host.Send(black, MessageOfSize(0x502, 8)), DP_OK);
    Received first;
    // The size goes in as the room available and comes back as the room needed. Polling with 16
    // goes on until the 1020-byte message has arrived and is reported as too big.
    size = 16;
    const DWORD start = GetTickCount();
    HRESULT hr;
    while ((hr = joiner->Receive(&from, &to, DPRECEIVE_ALL, buffer, &size)) == DPERR_NOMESSAGES &&
           GetTickCount() - start < 2000)
        Sleep(2);
    ASSERT_EQ(hr, DPERR_BUFFERTOOSMALL);
    EXPECT_EQ(size, 1020u);
    // One byte short must fail just as 16 did. That failure sets size to 1020 again, which the
    // successful call below passes on unchanged.
    size = 1019;
    EXPECT_EQ(joiner->Receive(&from, &to, DPRECEIVE_ALL, buffer, &size), DPERR_BUFFERTOOSMALL);
    EXPECT_EQ(size, 1020u);
    ASSERT_EQ(joiner->Receive(&from, &to, DPRECEIVE_ALL, buffer, &size), DP_OK);
    EXPECT_EQ(std::vector<BYTE>(buffer, buffer + size), MessageOfSize(0x516, 1020));
    Received second;
    // The failed attempts must not have dropped or reordered anything: the 8-byte message is still
    // next.
    ASSERT_TRUE(joiner.ReceiveWithin(2000, second));
    EXPECT_EQ(second.data, MessageOfSize(0x502, 8));
}

TEST_F(Transport, AnArrivingMessageWakesTheCreatorsThreadAndSignalsItsPlayer) {
    TestCopy host;
    TestCopy joiner;
    ASSERT_EQ(host.Host(), DP_OK);
    const DPID black = host.CreatePlayer("Black");
    ASSERT_EQ(joiner.Join(), DP_OK);
    // An auto-reset event, initially unsignalled, so the wait below can succeed only after the
    // transport has set it.
    const HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    DPNAME name{};
    name.dwSize = sizeof name;
    DPID white = 0;
    // Called on the transport itself because TestCopy's CreatePlayer takes no event.
    ASSERT_EQ(joiner->CreatePlayer(&white, &name, event, nullptr, 0, 0), DP_OK);
    MSG msg;
    // Messages already in this thread's queue would satisfy the later peek, so they are removed
    // before the send.
    while (PeekMessageA(&msg, nullptr, WM_NULL, WM_NULL, PM_REMOVE)) {
    }
    ASSERT_EQ(host.Send(black, MessageOfSize(0x502, 8)), DP_OK);
    EXPECT_EQ(WaitForSingleObject(event, 2000), WAIT_OBJECT_0);
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_NULL, WM_NULL, PM_REMOVE));
    // A message posted to a thread has no window, which tells the wake-up from window messages.
    EXPECT_EQ(msg.hwnd, nullptr);
    CloseHandle(event);
}

TEST_F(Game, AThirdCopyIsRefusedAndTheGameGoesOn) {
    TestCopy third;
    // The host's session is listed with room for three players, yet two copies are already enough
    // for a third to be refused.
    EXPECT_EQ(third.Join(), DPERR_NONEWPLAYERS);
    ASSERT_EQ(host.Send(black, MessageOfSize(0x502, 8)), DP_OK);
    Received move;
    ASSERT_TRUE(joiner.ReceiveWithin(2000, move));
    EXPECT_EQ(move.Type(), 0x502u);
    Received none;
    // The refused copy must leave no trace in the host's queue, such as a creation message.
    EXPECT_FALSE(host.ReceiveWithin(100, none));
}

TEST_F(Game, CopiesLeftIdlePastTheSilenceLimitStayInTheirSession) {
    // no move and no chat for longer than a copy may hear nothing, as a player thinking
    Received message;
    // One and a half times the limit, so a copy that counted only game messages as signs of life
    // would have given up by now.
    EXPECT_FALSE(host.ReceiveWithin(netplay::kSilenceTime * 3 / 2, message))
        << "the host received type 0x" << std::hex << message.Type() << " while idle";
    // The host's wait has covered the same period for the joiner, so no further waiting is needed.
    EXPECT_FALSE(joiner.ReceiveWithin(0, message))
        << "the joiner received type 0x" << std::hex << message.Type() << " while idle";
    ASSERT_EQ(host.Send(black, MessageOfSize(0x502, 8)), DP_OK);
    ASSERT_EQ(joiner.Send(white, MessageOfSize(0x503, 8)), DP_OK);
    ASSERT_TRUE(joiner.ReceiveWithin(2000, message)) << "the host's move after the pause";
    EXPECT_EQ(message.Type(), 0x502u);
    ASSERT_TRUE(host.ReceiveWithin(2000, message)) << "the joiner's move after the pause";
    EXPECT_EQ(message.Type(), 0x503u);
}

TEST_F(Game, AReleasedHostEndsTheJoinersSessionAfterItsLastMessages) {
    for (DWORD i = 0; i < 20; ++i) ASSERT_EQ(host.Send(black, MessageOfSize(0x506, 24)), DP_OK);
    // Taken before the release, so the time spent reading the twenty messages counts towards the
    // limit for the loss message.
    const DWORD start = GetTickCount();
    host.Release();
    for (DWORD i = 0; i < 20; ++i) {
        Received text;
        ASSERT_TRUE(joiner.ReceiveWithin(2000, text));
        EXPECT_EQ(text.Type(), 0x506u);
    }
    // The loss must queue behind the data: had it overtaken any of the twenty messages, a type
    // check in the loop would have failed.
    EXPECT_TRUE(joiner.SystemMessageWithin(DPSYS_SESSIONLOST, start, 2000));
    EXPECT_EQ(joiner.Send(white, MessageOfSize(0x502, 8)), DPERR_CONNECTIONLOST);
}

TEST_F(Game, AReleasedJoinerLeavesTheHostsSessionOpenForAnother) {
    // Sent just before the release, so the host must receive this move first and only then the
    // notice that the player has gone.
    ASSERT_EQ(joiner.Send(white, MessageOfSize(0x502, 8)), DP_OK);
    const DWORD start = GetTickCount();
    joiner.Release();
    Received move;
    ASSERT_TRUE(host.ReceiveWithin(2000, move));
    EXPECT_EQ(move.Type(), 0x502u);
    Received left;
    ASSERT_TRUE(host.ReceiveWithin(2000, left));
    EXPECT_LT(GetTickCount() - start, 2000u);
    ASSERT_EQ(left.Type(), static_cast<DWORD>(DPSYS_DESTROYPLAYERORGROUP));
    DPMSG_DESTROYPLAYERORGROUP message;
    memcpy(&message, left.data.data(), sizeof message);
    EXPECT_EQ(message.dpId, white);
    EXPECT_EQ(host.Send(black, MessageOfSize(0x502, 8)), DP_OK);  // to nobody

    TestCopy next;
    // The same join is refused while both players are present, so its success shows that the
    // departed joiner's place is free.
    ASSERT_EQ(next.Join(), DP_OK);
    const DPID other = next.CreatePlayer("White");
    // The newcomer gets a different id, so an id kept from the departed player does not come to
    // mean this one.
    EXPECT_NE(other, white);
    Received created;
    ASSERT_TRUE(host.ReceiveWithin(2000, created));
    EXPECT_EQ(created.Type(), static_cast<DWORD>(DPSYS_CREATEPLAYERORGROUP));
}

TEST_F(Transport, JoiningAHostThatHasGoneFailsSoon) {
    TestCopy joiner;
    std::vector<FoundSession> found;
    {
        // The inner scope ends the host's life after the enumeration, leaving the joiner with a
        // session it has found but can no longer reach.
        TestCopy host;
        ASSERT_EQ(host.Host(), DP_OK);
        found = joiner.Enumerate();
    }
    ASSERT_EQ(found.size(), 1u);
    const DWORD start = GetTickCount();
    EXPECT_EQ(joiner->Open(&found[0].desc, DPOPEN_JOIN), DPERR_NOSESSIONS);
    EXPECT_LT(GetTickCount() - start, 2500u);
    // Only the instance is changed, so the failure below comes from that field.
    DPSESSIONDESC2 unknown = found[0].desc;
    unknown.guidInstance = kTestApplication;  // no enumeration found it
    EXPECT_EQ(joiner->Open(&unknown, DPOPEN_JOIN), DPERR_NOSESSIONS);
}

TEST_F(Transport, APortAlreadyTakenFailsTheOpen) {
    TestCopy first;
    TestCopy second;
    // Holds the port, so the second copy's attempt on the same one has to fail.
    ASSERT_EQ(first.Host(), DP_OK);
    EXPECT_NE(second.Host(), DP_OK);
    // a failed open leaves no session behind: the copy can still host elsewhere
    UseFreePort();
    EXPECT_EQ(second.Host(), DP_OK);
}

}  // namespace
