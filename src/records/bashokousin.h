// The record update after a tournament: the tournament's days, still held in
// every wrestler's running fields, are counted and pushed into the
// histories; the career counters, the all-time record holders, the technique
// statistics, the stables' money and the tournament count are brought up to
// date, and the tournament's result archives are written.
#pragma once

#include <array>
#include <cstdint>

#include "model/world_sizes.h"

// The tournament's counts per slot, as basho_days_of gives them.
struct BashoCounts {
  std::array<std::int32_t, kRikisiCount> wins;
  std::array<std::int32_t, kRikisiCount> losses;
  std::array<std::int32_t, kRikisiCount> absences;
};

// Counts W, L and A from the day marks and kyuujou_day.
void basho_counts_make(BashoCounts& counts);

// Runs once after each tournament, while year and month name it and the
// ranks are those it was fought on. Returns at once with game_state 1 when
// the window is gone at one of its checks, and after an archive failure
// (its message shown, game_state 1), leaving what was done so far.
void bashokousin();
