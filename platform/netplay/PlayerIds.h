// The ids of a session's players. 0 and 1 are DirectPlay's own (all players, the server
// player). A host's players count up from kFirstPlayerId; every copy that joins it gets a
// block of ids of its own, none of which is ever one of the host's. Plain arithmetic, so it
// builds in both trees.
#pragma once

#include <cstddef>
#include <cstdint>

namespace netplay {

constexpr uint32_t kFirstPlayerId = 2;
// Players of one session, both copies' together: a copy that announces or creates more is
// not one of ours, and its connection ends before it can fill this copy's memory.
constexpr size_t kMaxPlayers = 16;

// The first id for the players of the host's join-th joiner, counting from 1. The blocks go
// round after 65,535 joins (one joiner is in the session at a time), and whatever the count
// the block is never the host's.
uint32_t JoinerFirstId(uint32_t join);

}  // namespace netplay
