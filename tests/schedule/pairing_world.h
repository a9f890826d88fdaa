// The worlds the pairing tests run on: every slot ranked with the rank class
// and number of its place, and a whole tournament of evenings with scripted
// results between them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/world.h"

namespace pairing_testing {

// Rank class and number of every slot from its place in banduke_order
// (banduke_jun set to match); the running tournament's aite, results and
// withdrawals cleared.
void ranks_from_order();

// A generated world: the slots in a shuffled ranking order, stables drawn from
// 1..53, career records among the top division, nothing withdrawn.
void world_generate(std::uint32_t seed);

// The results of day index d as a seeded coin decides them (a 999 a win).
void results_write(int d, std::uint32_t seed);

// A withdrawal made on the evening before calendar day `day` (11: before the draft).
struct Withdrawal {
  int day;
  int position;
};

// Every record's aite, by slot.
using AiteTable = std::array<std::array<std::int32_t, kBashoDays>, kRikisiCount>;
AiteTable aite_table();

// The draft of the variant, then fourteen evenings of `evening` (results of
// each day written first, then that evening's withdrawals); after each
// `check`(d, aite before the evening).
enum class Variant { kyuujou, plain };
void tournament_run(std::uint32_t seed, const std::vector<Withdrawal>& withdrawals, Variant variant,
                    const std::function<void()>& evening, const std::function<void(int, const AiteTable&)>& check);

}  // namespace pairing_testing
