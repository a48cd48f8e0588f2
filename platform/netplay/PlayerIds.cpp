#include "platform/netplay/PlayerIds.h"

namespace netplay {

namespace {

constexpr uint32_t kBlockBits = 16;
// Blocks 1 to 65,535; block 0 holds the host's players.
constexpr uint32_t kJoinerBlocks = (1u << kBlockBits) - 1;

static_assert(kFirstPlayerId + kMaxPlayers <= 1u << kBlockBits,
              "a copy's players fit in its block");

}  // namespace

uint32_t JoinerFirstId(uint32_t join) {
    const uint32_t block = (join - 1) % kJoinerBlocks + 1;
    return block << kBlockBits | kFirstPlayerId;
}

}  // namespace netplay
