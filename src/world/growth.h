// Growth between tournaments: one step of growth and ageing for a wrestler
// trained by the computer, and the per-pass run over every slot with the two
// ability totals taken afterwards.
#pragma once

#include <array>
#include <cstdint>

#include "model/world_sizes.h"  // keiko_sum_a / keiko_sum_b live in model/world.h

// Each stable's member_bonus counts this many points in four abilities.
inline constexpr int kHeyaBonusFactor = 5;

// One step of growth and ageing for slot `rikisi` (talent- and age-driven).
// A slot outside 0..707 is ignored.
void rikisi_growth_apply(int rikisi);

// Recomputes keiko_sum_a / keiko_sum_b of one slot from its record.
void keiko_sums_compute(int rikisi);

// Grows every computer-trained wrestler (all of them when play_mode is 0),
// then recomputes both totals for every slot.
void com_keiko_run();
