// Growth between tournaments: one step of growth and ageing for a wrestler
// trained by the computer, and the per-pass run over every slot with the two
// ability totals taken afterwards.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/rikisi.h"

// Each stable's member_bonus counts this many points in four abilities.
inline constexpr int kHeyaBonusFactor = 5;

// The current values that grow toward a potential, each with that potential:
// the ability columns that have one (model/rikisi.h), in their order, but
// weight, which its potential bounds on its own; agility and stamina are
// derived. Height comes first. The growth step bounds each on its own, so
// their order changes nothing.
inline constexpr std::array<NouryokuColumn, 30> kPotentialPairs = [] {
  std::array<NouryokuColumn, 30> pairs{};
  std::size_t k = 0;
  for (const NouryokuColumn& c : nouryoku_csv_columns) {
    if (c.senzai != nullptr && c.value != &NouryokuBlock::taijuu) pairs[k++] = c;
  }
  return pairs;
}();
static_assert(kPotentialPairs.front().value == &NouryokuBlock::sinchou && kPotentialPairs.back().senzai != nullptr);

// The two potentials drawn from 101 up (leg drive and pulling); the others
// are drawn from 1 up.
constexpr bool hundred_scale(std::int32_t NouryokuBlock::*senzai) {
  return senzai == &NouryokuBlock::kerutikara_senzai || senzai == &NouryokuBlock::hikituke_senzai;
}

// The pieces of a step that the player's own training shares (same draws):
// weight drift (up to +4 kg while young and light, then -5..+5; no bounds),
void taijuu_drift_apply(RikisiRecord& r);
// height growth (up to +6 cm below age 20 while under the potential),
void sinchou_growth_apply(RikisiRecord& r);
// and ageing past rouka_age (agility base, charge and leg drive decline; the
// stamina base loses 0..4 while the current stamina is above 20).
void rikisi_decline_apply(RikisiRecord& r);

// One step of growth and ageing for slot `rikisi` (talent- and age-driven).
// A slot outside 0..707 is ignored.
void rikisi_growth_apply(int rikisi);

// Recomputes keiko_sum_a / keiko_sum_b of one slot from its record.
void keiko_sums_compute(int rikisi);

// Grows every computer-trained wrestler (all of them when play_mode is 0),
// then recomputes both totals for every slot.
void com_keiko_run();
