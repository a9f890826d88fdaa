#include "world/growth.h"

#include <algorithm>
#include <limits>

#include "model/saturate.h"
#include "model/world.h"
#include "platform/kit.h"

namespace {

using N = NouryokuBlock;
using Field = std::int32_t N::*;

// Gain bounds per step: columns ordinary, gifted, exceptional, age 29 or more;
// kNoGain means no draw for that column.
inline constexpr int kNoGain = -1;
struct GainRow {
  Field field;
  std::array<int, 4> bound;
};
inline constexpr int kGainAlwaysRows = 25;  // then a 66-in-100 draw gates the rest
inline constexpr std::array<GainRow, 29> kGainTable = {{
    {&N::tossinnryoku, {3, 8, 15, kNoGain}},
    {&N::kerutikara, {3, 8, 15, kNoGain}},
    {&N::migiwanryoku, {4, 8, 15, kNoGain}},
    {&N::hidariwanryoku, {4, 8, 15, kNoGain}},
    {&N::baransu, {4, 8, 15, kNoGain}},
    {&N::tatiaijutu, {2, 3, 3, 2}},
    {&N::tuki, {3, 8, 15, kNoGain}},
    {&N::migiwakikatasa, {2, 3, 3, 2}},
    {&N::hidariwakikatasa, {2, 3, 3, 2}},
    {&N::ategai, {2, 7, 10, 2}},
    {&N::migikaesi, {3, 7, 10, kNoGain}},
    {&N::hidarikaesi, {3, 7, 10, kNoGain}},
    {&N::migisibori, {2, 3, 3, 2}},
    {&N::hidarisibori, {2, 3, 3, 2}},
    {&N::migikakaekomi, {4, 8, 15, kNoGain}},
    {&N::hidarikakaekomi, {4, 8, 15, kNoGain}},
    {&N::hikituke, {4, 8, 15, kNoGain}},
    {&N::migiakuryoku, {4, 8, 15, kNoGain}},
    {&N::hidariakuryoku, {4, 8, 15, kNoGain}},
    {&N::migiuwatenage, {4, 5, 5, kNoGain}},
    {&N::hidariuwatenage, {4, 5, 5, kNoGain}},
    {&N::migikotenage, {4, 5, 5, kNoGain}},
    {&N::hidarikotenage, {4, 5, 5, kNoGain}},
    {&N::asihakobi, {10, 15, 20, kNoGain}},
    {&N::nebari, {10, 15, 20, kNoGain}},
    {&N::migisitatenage, {3, 5, 5, 3}},
    {&N::hidarisitatenage, {3, 5, 5, 3}},
    {&N::migisukuinage, {3, 5, 5, 3}},
    {&N::hidarisukuinage, {3, 5, 5, 3}},
}};
inline constexpr int kGainGateBound = 99;
inline constexpr int kGainGateBelow = 66;
inline constexpr int kVeteranAge = 29;  // from this age the last gain column applies

// The totals count every potential pair except height, plus these five singles.
inline constexpr std::array<Field, 5> kSumSingles = {&N::sekkyokusei, &N::sutamina, &N::konjou, &N::binnshousei,
                                                     &N::juunansei};
inline constexpr std::array<Field, 4> kBonusFields = {&N::sekkyokusei, &N::nebari, &N::sutamina, &N::konjou};

// Ageing: a value above `above` loses `loss` (first matching rule per field).
struct DeclineRule {
  Field field;
  int above;
  int loss;
};
inline constexpr std::array<DeclineRule, 4> kDecline = {{
    {&N::binnshousei_na, 40, 5},
    {&N::binnshousei_na, 2, 2},
    {&N::tossinnryoku, 2, 2},
    {&N::kerutikara, 2, 2},
}};
inline constexpr int kStaminaDeclineAbove = 20;
inline constexpr int kStaminaDeclineBound = 4;

void apply_bonus(N& n, std::int64_t b) {
  for (Field f : kBonusFields) saturating_add(n.*f, b);
}

}  // namespace

void taijuu_drift_apply(RikisiRecord& r) {
  NouryokuBlock& n = r.nouryoku;
  if (r.age < 28 && std::int64_t{n.taijuu} < std::int64_t{n.taijuu_senzai} - 4) saturating_add(n.taijuu, GetRand(4));
  saturating_add(n.taijuu, GetRand(10) - 5);
}

void sinchou_growth_apply(RikisiRecord& r) {
  NouryokuBlock& n = r.nouryoku;
  if (r.age < 20 && n.sinchou < n.sinchou_senzai) saturating_add(n.sinchou, GetRand(6));
}

void rikisi_decline_apply(RikisiRecord& r) {
  if (r.age <= r.rouka_age) return;
  NouryokuBlock& n = r.nouryoku;
  Field done = nullptr;
  for (const DeclineRule& d : kDecline) {
    if (d.field == done || n.*d.field <= d.above) continue;
    n.*d.field -= d.loss;
    done = d.field;
  }
  if (n.sutamina > kStaminaDeclineAbove) saturating_add(n.sutamina_na, -GetRand(kStaminaDeclineBound));
}

void rikisi_growth_apply(int rikisi) {
  if (!rikisi_slot_valid(rikisi)) return;
  RikisiRecord& r = rikisi_table[rikisi];
  N& n = r.nouryoku;

  // The stable bonus is taken off for the step (a new world has none on).
  const int heya = r.heyaID;
  const std::int64_t bonus = (heya_id_valid(heya)) ? std::int64_t{heya_table[heya].member_bonus} * kHeyaBonusFactor : 0;
  if (!(year == 1 && month == 1)) apply_bonus(n, -bonus);

  // Weight.
  taijuu_drift_apply(r);
  if (n.taijuu > n.taijuu_senzai) n.taijuu = n.taijuu_senzai;
  if (n.taijuu < 70) n.taijuu = 70;

  // Agility and stamina from the new weight, the old height and bases.
  binnshousei_derive(n);

  // Height.
  sinchou_growth_apply(r);

  // Ageing.
  rikisi_decline_apply(r);

  // Gains by talent, or the veteran column.
  const int column = r.age >= kVeteranAge ? 3 : (r.sainou == 1 || r.sainou == 2) ? r.sainou : 0;
  auto gain = [&](const GainRow& row) {
    if (row.bound[column] != kNoGain) saturating_add(n.*row.field, GetRand(row.bound[column]));
  };
  for (int i = 0; i < kGainAlwaysRows; ++i) gain(kGainTable[i]);
  if (GetRand(kGainGateBound) < kGainGateBelow) {
    for (int i = kGainAlwaysRows; i < static_cast<int>(kGainTable.size()); ++i) gain(kGainTable[i]);
  }

  // Potentials bound the current values.
  for (const NouryokuColumn& p : kPotentialPairs) {
    if (n.*p.value > n.*p.senzai) n.*p.value = n.*p.senzai;
  }

  // The stable bonus goes back on.
  apply_bonus(n, bonus);
}

void keiko_sums_compute(int rikisi) {
  if (!rikisi_slot_valid(rikisi)) return;
  const N& n = rikisi_table[rikisi].nouryoku;
  std::int64_t a = 0;
  std::int64_t b = 0;
  for (Field f : kSumSingles) {
    a += n.*f;
    b += n.*f;
  }
  // Height (row 0) is not counted.
  for (std::size_t i = 1; i < kPotentialPairs.size(); ++i) {
    a += n.*kPotentialPairs[i].value;
    b += n.*kPotentialPairs[i].senzai;
  }
  keiko_sum_a[rikisi] = saturate_i32(a);
  keiko_sum_b[rikisi] = saturate_i32(b);
}

void com_keiko_run() {
  const bool own_trains_self = play_mode() != kPlayModeComputerTraining;
  for (int s = 0; s < kRikisiCount; ++s) {
    if (!own_trains_self || rikisi_table[s].heyaID != own_heya) rikisi_growth_apply(s);
  }
  for (int s = 0; s < kRikisiCount; ++s) keiko_sums_compute(s);
}
