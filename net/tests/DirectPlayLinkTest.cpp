// The link's records and lists, its index rules, and its receive loop over two transports on
// 127.0.0.1, with a callback that may delete the link.
#include "net/DirectPlayLink.h"
#include "platform/netplay/tests/TransportTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The record must own its copy of the name, so that it outlives the description it came from, and
// must leave the password behind.
TEST(LinkRecords, ASessionRecordCopiesTheDescriptionWithoutItsPassword) {
    SessionRecord record;
    // 80 bytes is the size of DPSESSIONDESC2 with 4-byte pointers, so this value and the 16 of
    // DPNAME below hold for a 32-bit build.
    EXPECT_EQ(record.dwSize, 80u);
    EXPECT_EQ(record.GetName(), "");
    EXPECT_FALSE(record.SetDesc(nullptr));

    char name[] = "Evening game";
    char password[] = "secret";
    DPSESSIONDESC2 desc{};
    desc.dwSize = sizeof desc;
    desc.guidApplication = APPLICATION_GUID;
    desc.dwMaxPlayers = 3;
    desc.lpszSessionNameA = name;
    desc.lpszPasswordA = password;
    // The two halves differ, so a record that swapped them would fail the check below.
    desc.dwUser1 = 0x00010003;
    desc.dwUser4 = 1;
    ASSERT_TRUE(record.SetDesc(&desc));
    // Changing the caller's buffer after the copy shows that the record does not point into it.
    name[0] = 'X';
    EXPECT_EQ(record.GetName(), "Evening game");
    EXPECT_EQ(record.lpszPasswordA, nullptr);
    EXPECT_TRUE(IsEqualGUID(record.GetApplicationGuid(), APPLICATION_GUID));
    EXPECT_EQ(record.GetMaxPlayers(), 3u);
    EXPECT_EQ(record.GetUser1(), 0x00010003u);
    EXPECT_EQ(record.GetUser4(), 1u);

    // The record is used again: a null name must remove the one kept from the first description.
    // The raw pointer is then null, while GetName still answers an empty string.
    desc.lpszSessionNameA = nullptr;
    ASSERT_TRUE(record.SetDesc(&desc));
    EXPECT_EQ(record.lpszSessionNameA, nullptr);
    EXPECT_EQ(record.GetName(), "");
}

TEST(LinkRecords, PlayerNamesAreOwnedCopiesAndANullOneStaysNull) {
    PlayerRecord record;
    EXPECT_EQ(record.GetName()->dwSize, 16u);
    char shortName[] = "Black";
    DPNAME name{};
    name.dwSize = sizeof name;
    // A flag that the record is expected to drop: its own dwFlags must read 0 after SetName.
    name.dwFlags = 5;
    name.lpszShortNameA = shortName;
    ASSERT_TRUE(record.SetName(&name));
    shortName[0] = 'X';
    EXPECT_EQ(record.GetShortName(), "Black");
    EXPECT_EQ(record.GetName()->lpszLongNameA, nullptr);
    EXPECT_EQ(record.GetName()->dwFlags, 0u);

    record.m_id = 0x10002;
    ASSERT_TRUE(record.SetLongName("Black player"));
    PlayerRecord copy;
    // Assignment has to copy the strings themselves. If both records shared one buffer, renaming
    // the first to White would also change the copy, or leave it with a dangling pointer.
    copy = record;
    ASSERT_TRUE(record.SetShortName("White"));
    EXPECT_EQ(copy.GetId(), 0x10002u);
    EXPECT_EQ(copy.GetShortName(), "Black");
    EXPECT_STREQ(copy.GetName()->lpszLongNameA, "Black player");

    // A null DPNAME is accepted and clears both names, unlike a null session description, which is
    // refused.
    ASSERT_TRUE(copy.SetName(nullptr));
    EXPECT_EQ(copy.GetName()->lpszShortNameA, nullptr);
    EXPECT_EQ(copy.GetName()->lpszLongNameA, nullptr);
}

// Lists filled through the enumeration callbacks, as the transport fills them.
TEST(LinkLists, AnIndexOutOfRangeNamesNoRecord) {
    // Create is not called: the static callbacks get the link through their context argument, so
    // the lists can be filled without a transport.
    CDirectPlayLink link;
    const GUID provider = APPLICATION_GUID;
    BYTE data[3] = {1, 2, 3};
    DPNAME name{};
    name.dwSize = sizeof name;
    name.lpszShortNameA = const_cast<LPSTR>("TCP/IP");
    ASSERT_TRUE(
        CDirectPlayLink::EnumConnectionsCallback(&provider, data, sizeof data, &name, 0, &link));
    EXPECT_EQ(link.GetConnectionCount(), 1);
    EXPECT_EQ(link.GetConnectionName(0), "TCP/IP");
    EXPECT_TRUE(IsEqualGUID(*link.GetConnectionGuid(0), provider));
    // With one record, 0 is the only valid index; -1 and 1 lie just outside it on either side.
    // Text lookups answer an empty string, pointer lookups null and actions FALSE.
    for (const int i : {-1, 1}) {
        EXPECT_EQ(link.GetConnectionName(i), "") << i;
        EXPECT_EQ(link.GetConnectionGuid(i), nullptr) << i;
        EXPECT_FALSE(link.InitializeConnection(i)) << i;
    }

    DPSESSIONDESC2 desc{};
    desc.dwSize = sizeof desc;
    ASSERT_TRUE(CDirectPlayLink::EnumSessionsCallback(&desc, nullptr, 0, &link));
    // the time-out call ends the enumeration and keeps what it found
    EXPECT_FALSE(CDirectPlayLink::EnumSessionsCallback(nullptr, nullptr, DPESC_TIMEDOUT, &link));
    EXPECT_EQ(link.GetSessionCount(), 1);
    EXPECT_EQ(link.GetSessionName(0), "");
    for (const int i : {-1, 1}) {
        EXPECT_EQ(link.GetSessionName(i), "") << i;
        EXPECT_EQ(link.GetSession(i), nullptr) << i;
        EXPECT_FALSE(link.JoinSession(i)) << i;
    }

    // The player reuses the provider's DPNAME, which has a short name only, so its long name must
    // come back as null.
    ASSERT_TRUE(CDirectPlayLink::EnumPlayersCallback(7, DPPLAYERTYPE_PLAYER, &name, 0, &link));
    EXPECT_EQ(link.GetPlayerCount(), 1);
    EXPECT_EQ(link.GetPlayer(0)->GetId(), 7u);
    EXPECT_EQ(link.GetPlayerName(0)->lpszLongNameA, nullptr);
    for (const int i : {-1, 1}) {
        EXPECT_EQ(link.GetPlayer(i), nullptr) << i;
        EXPECT_EQ(link.GetPlayerName(i), nullptr) << i;
    }

    // a link without its transport answers FALSE, and an enumeration still empties its list
    EXPECT_FALSE(link.EnumConnections(DPCONNECTION_DIRECTPLAY));
    EXPECT_FALSE(link.EnumSessions(&desc, DPENUMSESSIONS_ALL));
    EXPECT_FALSE(link.EnumPlayers(nullptr, DPENUMPLAYERS_SESSION));
    EXPECT_EQ(link.GetConnectionCount(), 0);
    EXPECT_EQ(link.GetSessionCount(), 0);
    EXPECT_EQ(link.GetPlayerCount(), 0);
    EXPECT_FALSE(link.CreateSession(&desc));
    PlayerRecord player;
    EXPECT_FALSE(link.CreatePlayer(&player, nullptr, 0));
    EXPECT_FALSE(link.Send(1, 0, data, sizeof data));
}

// What the receive callback saw; the link it deletes when told to.
struct Delivered {
    // One entry for each call of the callback, in the order of delivery and from whichever link
    // delivered it.
    std::vector<std::vector<BYTE>> messages;
    // Null leaves the link alone. When set, the next delivery deletes that link and clears the
    // pointer, so that a later call cannot delete it twice.
    CDirectPlayLink* deleteLink = nullptr;
} g_delivered;

// The callback gets no context argument, which is why its results go to a global. It copies the
// message before it may delete the link, since the data need not outlive the link. Answering 1
// lets the receiving go on; 0 ends it after a deletion.
int Collect(void* data, DWORD size) {
    const BYTE* bytes = static_cast<const BYTE*>(data);
    g_delivered.messages.emplace_back(bytes, bytes + size);
    if (!g_delivered.deleteLink) return 1;
    delete g_delivered.deleteLink;
    g_delivered.deleteLink = nullptr;
    return 0;
}

// Brings a host and a joiner into one session on a single thread, each with its own player. Both
// links deliver to g_delivered, so a test has to clear it before it counts messages from the other
// link.
class LinkPair : public ::testing::Test {
protected:
    void SetUp() override {
        // The global outlives each test, so what an earlier one collected is dropped first.
        g_delivered = {};
        AnswerHostPrompt(UseFreePort());
        m_host = new CDirectPlayLink;
        m_joiner = new CDirectPlayLink;
        for (CDirectPlayLink* link : {m_host, m_joiner}) {
            ASSERT_TRUE(link->Create());
            ASSERT_TRUE(link->EnumConnections(DPCONNECTION_DIRECTPLAY));
            ASSERT_EQ(link->GetConnectionCount(), 1);
            EXPECT_EQ(link->GetConnectionName(0), "TCP/IP");
            ASSERT_TRUE(link->InitializeConnection(0));
        }
        SessionRecord desc;
        desc.guidApplication = APPLICATION_GUID;
        desc.dwMaxPlayers = 3;
        desc.SetName("Evening game");
        desc.dwUser1 = 0x00030001;
        // The host needs its session and its player before the joiner enumerates, because the
        // joiner expects to find exactly one of each.
        ASSERT_TRUE(m_host->CreateSession(&desc));
        m_black.SetShortName("Black");
        m_black.SetLongName("Black");
        ASSERT_TRUE(m_host->CreatePlayer(&m_black, nullptr, 0));

        SessionRecord filter;
        filter.guidApplication = APPLICATION_GUID;
        ASSERT_TRUE(m_joiner->EnumSessions(&filter, DPENUMSESSIONS_ALL));
        ASSERT_EQ(m_joiner->GetSessionCount(), 1);
        EXPECT_EQ(m_joiner->GetSessionName(0), "Evening game");
        EXPECT_EQ(m_joiner->GetSession(0)->GetUser1(), 0x00030001u);
        ASSERT_TRUE(m_joiner->EnumPlayers(m_joiner->GetSession(0), DPENUMPLAYERS_SESSION));
        ASSERT_EQ(m_joiner->GetPlayerCount(), 1);
        EXPECT_EQ(m_joiner->GetPlayer(0)->GetShortName(), "Black");
        EXPECT_EQ(m_joiner->GetPlayer(0)->GetId(), m_black.GetId());
        // Joining comes before CreatePlayer, since the joiner's player is made in the session it
        // has joined.
        ASSERT_TRUE(m_joiner->JoinSession(0));
        m_white.SetShortName("White");
        ASSERT_TRUE(m_joiner->CreatePlayer(&m_white, nullptr, 0));
        ASSERT_NE(m_white.GetId(), 0u);

        // the host's notice of White wakes this thread too: taken here, it cannot pass for
        // one of the moves that a test counts
        ASSERT_TRUE(m_host->SetReceiveCallback(Collect));
        ReceiveUntil(m_host, 1, 1);
        ASSERT_EQ(g_delivered.messages.size(), 1u) << "the host's notice of the joiner's player";
        DPMSG_CREATEPLAYERORGROUP created;
        // The size is tested before the copy, which would read past the end of a shorter message.
        // The copy also avoids reading the structure in place from a byte buffer.
        ASSERT_GE(g_delivered.messages[0].size(), sizeof created);
        memcpy(&created, g_delivered.messages[0].data(), sizeof created);
        EXPECT_EQ(created.dwType, static_cast<DWORD>(DPSYS_CREATEPLAYERORGROUP));
        EXPECT_EQ(created.dpId, m_white.GetId());
        g_delivered.messages.clear();
    }
    // GoogleTest runs this even when a fatal assertion ends SetUp early, so the links start as
    // null. A test that hands over its joiner leaves null here too, and deleting null does
    // nothing.
    void TearDown() override {
        delete m_host;
        delete m_joiner;
    }

    // Sends count messages of 8 bytes, numbered, from the host, and waits until all have
    // arrived: each arrival posts a wake-up to this thread, and nothing else does by now.
    void SendMoves(DWORD count) {
        MSG msg;
        // Wake-ups left from the set-up are removed, so that the loop below counts only those of
        // the moves.
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        for (DWORD i = 0; i < count; ++i) {
            // The second word numbers the message, which lets a test check the order as well as
            // the count.
            DWORD move[2] = {0x502, i};
            ASSERT_TRUE(m_host->Send(m_black.GetId(), 0, move, sizeof move));
        }
        const DWORD start = GetTickCount();
        DWORD woken = 0;
        // The wait gives up after 2 seconds, so a lost message fails the test instead of hanging
        // it. The unsigned difference stays right even if the tick count wraps to 0 meanwhile.
        while (woken < count && GetTickCount() - start < 2000) {
            // Both filter bounds are 0, which PeekMessageA takes as no filter: any message counts
            // as a wake-up. The count therefore relies on the queue having been emptied above.
            if (PeekMessageA(&msg, nullptr, WM_NULL, WM_NULL, PM_REMOVE))
                ++woken;
            else
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_POSTMESSAGE);
        }
        // A fatal assertion leaves only this function, so the tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_EQ(woken, count) << "the moves' arrival at the joiner";
    }

    // Receives with maxCount until the callback has seen that many messages in all.
    void ReceiveUntil(CDirectPlayLink*& link, UINT maxCount, size_t total) {
        const DWORD start = GetTickCount();
        // The total includes messages collected before this call. A time-out returns silently, so
        // the caller has to check the count itself.
        while (g_delivered.messages.size() < total && GetTickCount() - start < 2000) {
            // FALSE can mean that the callback has deleted the link, so the link is not touched
            // again.
            if (!link->Receive(maxCount)) return;
            Sleep(2);
        }
    }

    CDirectPlayLink* m_host = nullptr;
    CDirectPlayLink* m_joiner = nullptr;
    PlayerRecord m_black;
    PlayerRecord m_white;
};

TEST_F(LinkPair, ReceiveDeliversAtMostItsCountAndZeroEmptiesTheQueue) {
    EXPECT_FALSE(m_joiner->Receive(1));  // no callback yet
    ASSERT_TRUE(m_joiner->SetReceiveCallback(Collect));
    EXPECT_TRUE(m_joiner->Receive(1));  // nothing queued
    EXPECT_TRUE(g_delivered.messages.empty());

    // All five have arrived before the first Receive, so a single delivery shows the limit at work
    // and not a late arrival.
    ASSERT_NO_FATAL_FAILURE(SendMoves(5));
    EXPECT_TRUE(m_joiner->Receive(1));
    ASSERT_EQ(g_delivered.messages.size(), 1u);
    // A count of 0 means no limit: the four messages left are delivered, 1 + 4 = 5.
    EXPECT_TRUE(m_joiner->Receive(0));
    ASSERT_EQ(g_delivered.messages.size(), 5u);
    // The numbers must run from 0 to 4, so neither the limited call nor the unlimited one may
    // change the order or lose a message.
    for (DWORD i = 0; i < 5; ++i) {
        DWORD move[2] = {0x502, i};
        EXPECT_EQ(g_delivered.messages[i],
                  std::vector<BYTE>(reinterpret_cast<BYTE*>(move),
                                    reinterpret_cast<BYTE*>(move) + sizeof move));
    }
}

// Three messages wait and the callback deletes the link at the first. Receive must then return
// without touching its members, and the other two are not delivered.
TEST_F(LinkPair, ACallbackThatDeletesTheLinkEndsTheReceivingCleanly) {
    ASSERT_TRUE(m_joiner->SetReceiveCallback(Collect));
    ASSERT_NO_FATAL_FAILURE(SendMoves(3));
    g_delivered.deleteLink = m_joiner;
    CDirectPlayLink* link = m_joiner;
    // The fixture gives up its pointer before the deletion; otherwise TearDown would delete the
    // same link again.
    m_joiner = nullptr;
    // From here on the local pointer dangles, and only the answer of the call is used.
    EXPECT_FALSE(link->Receive(0));
    EXPECT_EQ(g_delivered.messages.size(), 1u);
    EXPECT_EQ(g_delivered.deleteLink, nullptr);

    // the host learns that its opponent has gone
    g_delivered.messages.clear();
    // The host still has the callback from SetUp, and deleteLink is null again, so its own link
    // survives this delivery.
    ReceiveUntil(m_host, 1, 1);
    ASSERT_EQ(g_delivered.messages.size(), 1u) << "the host's notice of the joiner's leaving";
    DWORD type = 0;
    // DirectPlay's system messages begin with their type, so the first DWORD is enough to tell
    // which one this is.
    memcpy(&type, g_delivered.messages[0].data(), sizeof type);
    EXPECT_EQ(type, static_cast<DWORD>(DPSYS_DESTROYPLAYERORGROUP));
}

}  // namespace
