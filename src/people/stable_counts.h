// The counts derived from the elder, wrestler and faction tables that the
// stable screens and the people pass read, rebuilt from scratch after every
// change the manual editor makes.
#pragma once

#include <array>
#include <cstdint>

#include "model/world_sizes.h"

// Per faction: its held elder rows (heyaID not -1), of those the directors
// (posts 1-10) and the masters (one per stable, so its stables).
extern std::array<std::int32_t, kItimonCount> itimon_tosiyori_count;
extern std::array<std::int32_t, kItimonCount> itimon_riji_count;
extern std::array<std::int32_t, kItimonCount> itimon_heya_count;

// The three faction counts alone, each row counted under its own itimonID.
void itimon_counts_make();
// Every derived count in order: elder rows per stable and the stables with
// any, the stables' member counts and member lists in ranking order, the
// faction counts.
void heya_tosiyori_recount();
