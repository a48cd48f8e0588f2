// The Tengen rule, the 100 Stones rule and the cancelling of an illegal move are switches that
// a saved game holds as 0 or 1. Where one arrives as a whole number from outside (the registry,
// a session's description, a new-game message), any value but 0 means on: folded here, a value
// that no copy of the program writes still leaves a game that can be saved and loaded again.
#pragma once

#include <cstdint>

constexpr int FoldRuleFlag(std::uint32_t value) { return value != 0 ? 1 : 0; }
