// The ids a host hands its joiners, driven past the point where the blocks go round and
// past the end of the join count itself.
#include "platform/netplay/PlayerIds.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using netplay::JoinerFirstId;
using netplay::kFirstPlayerId;
using netplay::kMaxPlayers;

// Whether a joiner starting at first can take kMaxPlayers ids that are neither DirectPlay's
// nor the host's, without running past the last id.
bool FreeOfTheHosts(uint32_t first) {
    const uint64_t end = uint64_t{first} + kMaxPlayers;
    return first >= kFirstPlayerId + kMaxPlayers && end <= 0xFFFFFFFFu;
}

TEST(PlayerIds, NoJoinerEverTakesAnIdOfTheHostsWhateverTheCount) {
    std::vector<uint32_t> joins;
    for (uint32_t join = 1; join <= 3 * 65536; ++join) joins.push_back(join);
    for (const uint32_t join : {0xFFFFFFFEu, 0xFFFFFFFFu, 0u}) joins.push_back(join);
    uint32_t previous = 0;
    for (const uint32_t join : joins) {
        const uint32_t first = JoinerFirstId(join);
        ASSERT_TRUE(FreeOfTheHosts(first)) << "join " << join << " starts at " << first;
        ASSERT_NE(first, previous) << "join " << join << " has the ids of the one before";
        previous = first;
    }
}

}  // namespace
