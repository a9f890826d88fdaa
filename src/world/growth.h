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

// The current values that grow toward a potential, each with that potential,
// in the order the growth step cuts them back: height, then the 29 abilities
// (tossinnryoku .. hidariakuryoku, the eight throws, asihakobi, nebari).
// Weight is bounded by its potential on its own; agility and stamina are derived.
struct PotentialPair {
  std::int32_t NouryokuBlock::*value;
  std::int32_t NouryokuBlock::*senzai;
};
inline constexpr std::array<PotentialPair, 30> kPotentialPairs = {{
    {&NouryokuBlock::sinchou, &NouryokuBlock::sinchou_senzai},
    {&NouryokuBlock::tossinnryoku, &NouryokuBlock::tossinnryoku_senzai},
    {&NouryokuBlock::kerutikara, &NouryokuBlock::kerutikara_senzai},
    {&NouryokuBlock::migiwanryoku, &NouryokuBlock::migiwanryoku_senzai},
    {&NouryokuBlock::hidariwanryoku, &NouryokuBlock::hidariwanryoku_senzai},
    {&NouryokuBlock::baransu, &NouryokuBlock::baransu_senzai},
    {&NouryokuBlock::tatiaijutu, &NouryokuBlock::tatiaijutu_senzai},
    {&NouryokuBlock::tuki, &NouryokuBlock::tuki_senzai},
    {&NouryokuBlock::migiwakikatasa, &NouryokuBlock::migiwakikatasa_senzai},
    {&NouryokuBlock::hidariwakikatasa, &NouryokuBlock::hidariwakikatasa_senzai},
    {&NouryokuBlock::ategai, &NouryokuBlock::ategai_senzai},
    {&NouryokuBlock::migikaesi, &NouryokuBlock::migikaesi_senzai},
    {&NouryokuBlock::hidarikaesi, &NouryokuBlock::hidarikaesi_senzai},
    {&NouryokuBlock::migisibori, &NouryokuBlock::migisibori_senzai},
    {&NouryokuBlock::hidarisibori, &NouryokuBlock::hidarisibori_senzai},
    {&NouryokuBlock::migikakaekomi, &NouryokuBlock::migikakaekomi_senzai},
    {&NouryokuBlock::hidarikakaekomi, &NouryokuBlock::hidarikakaekomi_senzai},
    {&NouryokuBlock::hikituke, &NouryokuBlock::hikituke_senzai},
    {&NouryokuBlock::migiakuryoku, &NouryokuBlock::migiakuryoku_senzai},
    {&NouryokuBlock::hidariakuryoku, &NouryokuBlock::hidariakuryoku_senzai},
    {&NouryokuBlock::migiuwatenage, &NouryokuBlock::migiuwatenage_senzai},
    {&NouryokuBlock::hidariuwatenage, &NouryokuBlock::hidariuwatenage_senzai},
    {&NouryokuBlock::migisitatenage, &NouryokuBlock::migisitatenage_senzai},
    {&NouryokuBlock::hidarisitatenage, &NouryokuBlock::hidarisitatenage_senzai},
    {&NouryokuBlock::migikotenage, &NouryokuBlock::migikotenage_senzai},
    {&NouryokuBlock::hidarikotenage, &NouryokuBlock::hidarikotenage_senzai},
    {&NouryokuBlock::migisukuinage, &NouryokuBlock::migisukuinage_senzai},
    {&NouryokuBlock::hidarisukuinage, &NouryokuBlock::hidarisukuinage_senzai},
    {&NouryokuBlock::asihakobi, &NouryokuBlock::asihakobi_senzai},
    {&NouryokuBlock::nebari, &NouryokuBlock::nebari_senzai},
}};

// The pairs are the ability columns with a potential other than weight, each
// once, so that both tables pair a value with the same potential.
constexpr bool potential_pairs_are_columns() {
  std::size_t columns = 0;
  for (const NouryokuColumn& c : nouryoku_csv_columns) {
    if (c.senzai == nullptr || c.value == &NouryokuBlock::taijuu) continue;
    ++columns;
    std::size_t found = 0;
    for (const PotentialPair& p : kPotentialPairs) found += p.value == c.value && p.senzai == c.senzai ? 1 : 0;
    if (found != 1) return false;
  }
  return columns == kPotentialPairs.size();
}
static_assert(potential_pairs_are_columns());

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
