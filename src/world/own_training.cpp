#include "world/own_training.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "model/saturate.h"
#include "model/world.h"
#include "platform/kit.h"
#include "world/growth.h"

namespace {

using N = NouryokuBlock;
using Field = std::int32_t N::*;

constexpr int kAmountEntries = 37;  // entries 0..36: one training amount per ability
constexpr int kLoadEntry = 49;      // the training load: the sum of the menu entries
// The player's menu: these amounts stay from pass to pass, the rest are used up.
constexpr std::array<int, 9> kMenuEntries = {3, 5, 6, 7, 8, 23, 24, 25, 26};

constexpr int kNever = std::numeric_limits<int>::max();

// One tier of a gain: when the amount A is at least `at`, the ability gains
// GetRand(bound) + kind * with_kind + extra.
struct Tier {
  int at = kNever;
  int bound = 0;
  int with_kind = 0;
  int extra = 0;
};

enum class GainKind : std::uint8_t {
  none,
  amount,       // A below 2: nothing; else r = GetRand(A), add r when r >= A/2, else A/2
  add_amount,   // add A when A >= lower.at
  tiered,       // the upper tier when A reaches it, else the lower tier, else nothing
  chance_of_a,  // A >= lower.at: add 1 when GetRand(lower.bound) < A
  rare_step,    // A >= lower.at: add kind * with_kind + extra when GetRand(lower.bound) is 0
};

struct GainRule {
  GainKind kind = GainKind::none;
  Tier upper;
  Tier lower;
};

constexpr GainRule amount_gain{GainKind::amount};
constexpr GainRule add_amount(int from) { return {GainKind::add_amount, {}, {from}}; }
constexpr GainRule tiers(Tier upper, Tier lower) { return {GainKind::tiered, upper, lower}; }
constexpr GainRule one_tier(Tier lower) { return {GainKind::tiered, {}, lower}; }
constexpr GainRule add_all = add_amount(std::numeric_limits<int>::min());
constexpr GainRule one_if_draw_6_below_a{GainKind::chance_of_a, {}, {1, 6, 0, 1}};
// At 50 or more: when A >= 8 and GetRand(5) gives 0, add kind + 1.
constexpr GainRule rare_kind_plus_1{GainKind::rare_step, {}, {8, 5, 1, 1}};

// Upkeep: M = (measured - offset) / 20; when M exceeds the amount the ability
// loses GetRand(2) + 4 * (M - A).
struct Upkeep {
  Field measured = nullptr;
  int offset = 0;
};

enum class Upper : std::uint8_t { fixed, potential, past_rouka_only };
struct Bounds {
  bool has_lower = true;
  int lower = 1;
  Upper upper = Upper::fixed;
  int hi = 0;
  Field pot = nullptr;
};
constexpr Bounds within(int lo, int hi) { return {true, lo, Upper::fixed, hi}; }
constexpr Bounds to_pot(Field pot) { return {true, 1, Upper::potential, 0, pot}; }
// No lower bound; at most `hi` once the wrestler is past his rouka_age.
constexpr Bounds past_rouka_at_most(int hi) { return {false, 0, Upper::past_rouka_only, hi}; }

constexpr int kNoSplit = kNever;

// One ability of the training step. The gain applies only while the age is
// below `gains_below` and below rouka_age (`any_age` lifts both limits);
// `low` applies while the ability is below `split_at`, `high` from it on. With
// `sum_check`, a wrestler whose five basic abilities have reached his limit
// gains 1 with one chance in six instead. Upkeep and bounds apply at any age.
struct Row {
  int entry;
  Field field;
  int gains_below;
  bool any_age = false;
  bool sum_check = false;
  int split_at = kNoSplit;
  GainRule low;
  GainRule high;
  bool idle_loss = false;  // at any age, an amount of 0 or less loses GetRand(1)
  Upkeep upkeep;
  Bounds bounds;
};

// The abilities in training order: entry, ability, gains while age below,
// gain, upkeep measure, bounds.
// clang-format off
const std::array<Row, 33> kTrainingTable = {{
    {.entry = 3, .field = &N::binnshousei_na, .gains_below = 25, .low = amount_gain,
     .upkeep = {&N::binnshousei, 0}, .bounds = within(1, 40)},
    {.entry = 4, .field = &N::tossinnryoku, .gains_below = 25, .low = one_tier({1, 2, 1, 0}), .idle_loss = true,
     .bounds = to_pot(&N::tossinnryoku_senzai)},
    {.entry = 5, .field = &N::kerutikara, .gains_below = 28, .sum_check = true, .low = amount_gain,
     .upkeep = {&N::kerutikara, 100}, .bounds = within(1, 199)},
    {.entry = 6, .field = &N::migiwanryoku, .gains_below = 30, .sum_check = true, .low = amount_gain,
     .upkeep = {&N::migiwanryoku, 0}, .bounds = within(1, 99)},
    {.entry = 7, .field = &N::hidariwanryoku, .gains_below = 30, .sum_check = true, .low = amount_gain,
     .upkeep = {&N::hidariwanryoku, 0}, .bounds = within(1, 99)},
    {.entry = 8, .field = &N::baransu, .gains_below = 26, .sum_check = true, .low = amount_gain,
     .upkeep = {&N::baransu, 0}, .bounds = within(1, 99)},
    {.entry = 9, .field = &N::tatiaijutu, .gains_below = 40, .low = tiers({14, 2, 1, 1}, {2, 2, 0, 0}),
     .bounds = to_pot(&N::tatiaijutu_senzai)},
    {.entry = 10, .field = &N::tuki, .gains_below = 28, .low = tiers({50, 2, 1, 1}, {3, 2, 1, 0}),
     .bounds = to_pot(&N::tuki_senzai)},
    {.entry = 11, .field = &N::migiwakikatasa, .gains_below = 30, .low = tiers({14, 3, 1, 0}, {8, 2, 1, 0}),
     .bounds = to_pot(&N::migiwakikatasa_senzai)},
    {.entry = 12, .field = &N::hidariwakikatasa, .gains_below = 30, .low = tiers({14, 3, 1, 0}, {8, 2, 1, 0}),
     .bounds = to_pot(&N::hidariwakikatasa_senzai)},
    {.entry = 13, .field = &N::ategai, .gains_below = 40, .low = tiers({8, 2, 1, 1}, {2, 2, 1, 0}),
     .bounds = to_pot(&N::ategai_senzai)},
    {.entry = 14, .field = &N::migikaesi, .gains_below = 29, .low = tiers({24, 2, 1, 1}, {8, 2, 1, 0}),
     .bounds = to_pot(&N::migikaesi_senzai)},
    {.entry = 15, .field = &N::hidarikaesi, .gains_below = 29, .low = tiers({24, 2, 1, 1}, {8, 2, 1, 0}),
     .bounds = to_pot(&N::hidarikaesi_senzai)},
    {.entry = 16, .field = &N::migisibori, .gains_below = 32, .low = tiers({24, 2, 1, 1}, {8, 2, 1, 0}),
     .bounds = to_pot(&N::migisibori_senzai)},
    {.entry = 17, .field = &N::hidarisibori, .gains_below = 32, .low = tiers({24, 2, 1, 1}, {8, 2, 1, 0}),
     .bounds = to_pot(&N::hidarisibori_senzai)},
    {.entry = 18, .field = &N::migikakaekomi, .gains_below = 28, .low = tiers({12, 2, 1, 1}, {4, 2, 1, 0}),
     .bounds = to_pot(&N::migikakaekomi_senzai)},
    {.entry = 19, .field = &N::hidarikakaekomi, .gains_below = 28, .low = tiers({12, 2, 1, 1}, {4, 2, 1, 0}),
     .bounds = to_pot(&N::hidarikakaekomi_senzai)},
    {.entry = 20, .field = &N::hikituke, .gains_below = 28, .low = amount_gain, .bounds = to_pot(&N::hikituke_senzai)},
    {.entry = 21, .field = &N::migiakuryoku, .gains_below = 28, .low = amount_gain,
     .bounds = to_pot(&N::migiakuryoku_senzai)},
    {.entry = 22, .field = &N::hidariakuryoku, .gains_below = 28, .low = amount_gain,
     .bounds = to_pot(&N::hidariakuryoku_senzai)},
    {.entry = 23, .field = &N::sutamina_na, .gains_below = 27, .low = add_amount(2), .upkeep = {&N::sutamina, 100},
     .bounds = past_rouka_at_most(30)},
    {.entry = 24, .field = &N::konjou, .gains_below = kNever, .any_age = true, .low = one_if_draw_6_below_a,
     .upkeep = {&N::konjou, 0}, .bounds = within(1, 99)},
    {.entry = 25, .field = &N::nebari, .gains_below = 26, .split_at = 50, .low = add_all, .high = amount_gain,
     .upkeep = {&N::nebari, 0}, .bounds = to_pot(&N::nebari_senzai)},
    {.entry = 26, .field = &N::asihakobi, .gains_below = 26, .sum_check = true, .split_at = 60, .low = add_all,
     .high = amount_gain, .upkeep = {&N::asihakobi, 0}, .bounds = within(1, 99)},
    {.entry = 27, .field = &N::juunansei, .gains_below = 30, .split_at = 50, .low = tiers({14, 3, 1, 0}, {8, 2, 1, 0}),
     .high = rare_kind_plus_1, .bounds = within(1, 99)},
    {.entry = 29, .field = &N::migiuwatenage, .gains_below = 31, .split_at = 50, .low = amount_gain,
     .high = tiers({8, 2, 1, 1}, {2, 2, 1, 0}), .bounds = to_pot(&N::migiuwatenage_senzai)},
    {.entry = 30, .field = &N::hidariuwatenage, .gains_below = 31, .split_at = 50, .low = amount_gain,
     .high = tiers({8, 2, 1, 1}, {2, 2, 1, 0}), .bounds = to_pot(&N::hidariuwatenage_senzai)},
    {.entry = 31, .field = &N::migisitatenage, .gains_below = 31, .split_at = 50, .low = amount_gain,
     .high = tiers({8, 2, 1, 1}, {2, 2, 1, 0}), .bounds = to_pot(&N::migisitatenage_senzai)},
    {.entry = 32, .field = &N::hidarisitatenage, .gains_below = 31, .split_at = 50, .low = amount_gain,
     .high = tiers({8, 2, 1, 1}, {2, 2, 1, 0}), .bounds = to_pot(&N::hidarisitatenage_senzai)},
    {.entry = 33, .field = &N::migikotenage, .gains_below = 31, .split_at = 50, .low = amount_gain,
     .high = tiers({8, 1, 1, 1}, {2, 1, 1, 0}), .bounds = to_pot(&N::migikotenage_senzai)},
    {.entry = 34, .field = &N::hidarikotenage, .gains_below = 31, .split_at = 50, .low = amount_gain,
     .high = tiers({8, 1, 1, 1}, {2, 1, 1, 0}), .bounds = to_pot(&N::hidarikotenage_senzai)},
    {.entry = 35, .field = &N::migisukuinage, .gains_below = 31, .split_at = 50, .low = amount_gain,
     .high = tiers({8, 1, 1, 1}, {2, 1, 1, 0}), .bounds = to_pot(&N::migisukuinage_senzai)},
    {.entry = 36, .field = &N::hidarisukuinage, .gains_below = 31, .split_at = 50, .low = amount_gain,
     .high = tiers({8, 1, 1, 1}, {2, 1, 1, 0}), .bounds = to_pot(&N::hidarisukuinage_senzai)},
}};
// clang-format on

// The five basic abilities whose sum is held against own_keiko_limit.
constexpr std::array<Field, 5> kBasicFive = {&N::kerutikara, &N::migiwanryoku, &N::hidariwanryoku, &N::baransu,
                                             &N::asihakobi};
constexpr int kSumCheckBound = 5;  // at the limit: +1 when GetRand(5) gives 0
constexpr int kIdleLossBound = 1;
constexpr int kUpkeepBound = 2;
constexpr int kUpkeepDivisor = 20;
constexpr int kUpkeepPerPoint = 4;
constexpr int kLoadWeightFactor = 10;  // W = 10 x training load, held against the stamina
constexpr int kLoadWeightStep = 6;
constexpr int kMinTaijuu = 70;
constexpr int kMinSutamina = 10;
constexpr int kSutaminaBase = 80;  // stamina = its base + agility + 80

std::int64_t tier_gain(const Tier& t, int kind) {
  return GetRand(t.bound) + std::int64_t{kind} * t.with_kind + t.extra;
}

std::int64_t rule_gain(const GainRule& g, std::int64_t a, int kind) {
  switch (g.kind) {
    case GainKind::none: return 0;
    case GainKind::amount: {
      if (a < 2) return 0;
      const std::int64_t r = GetRand(saturate_i32(a));
      return r >= a / 2 ? r : a / 2;
    }
    case GainKind::add_amount: return a >= g.lower.at ? a : 0;
    case GainKind::tiered:
      if (a >= g.upper.at) return tier_gain(g.upper, kind);
      if (a >= g.lower.at) return tier_gain(g.lower, kind);
      return 0;
    case GainKind::chance_of_a: return (a >= g.lower.at && GetRand(g.lower.bound) < a) ? 1 : 0;
    case GainKind::rare_step:
      return (a >= g.lower.at && GetRand(g.lower.bound) == 0) ? std::int64_t{kind} * g.lower.with_kind + g.lower.extra
                                                              : 0;
  }
  return 0;
}

void row_apply(const Row& row, RikisiRecord& r, std::int64_t a, int kind, std::int64_t limit) {
  N& n = r.nouryoku;
  std::int32_t& v = n.*row.field;

  const bool gains = row.any_age || (r.age < row.gains_below && r.age < r.rouka_age);
  if (gains) {
    std::int64_t sum = 0;
    if (row.sum_check) {
      for (Field f : kBasicFive) sum += n.*f;
    }
    if (row.sum_check && sum >= limit) {
      if (GetRand(kSumCheckBound) == 0) saturating_add(v, 1);
    } else {
      saturating_add(v, rule_gain(v < row.split_at ? row.low : row.high, a, kind));
    }
  }
  if (row.idle_loss && a <= 0) saturating_add(v, -GetRand(kIdleLossBound));

  if (row.upkeep.measured != nullptr) {
    const std::int64_t m = (std::int64_t{n.*row.upkeep.measured} - row.upkeep.offset) / kUpkeepDivisor;
    if (m > a) saturating_add(v, -(GetRand(kUpkeepBound) + kUpkeepPerPoint * (m - a)));
  }

  const Bounds& b = row.bounds;
  if (b.has_lower && v < b.lower) v = b.lower;
  switch (b.upper) {
    case Upper::fixed:
      if (v > b.hi) v = b.hi;
      break;
    case Upper::potential:
      if (v > n.*b.pot) v = n.*b.pot;
      break;
    case Upper::past_rouka_only:
      if (r.age > r.rouka_age && v > b.hi) v = b.hi;
      break;
  }
}

void own_keiko_apply(int slot, std::int32_t capacity, std::int64_t limit) {
  RikisiRecord& r = rikisi_table[slot];
  N& n = r.nouryoku;
  auto& row = keikoryou[slot];
  const int kind = seichou_kind[slot];

  // Effective amounts; the row itself keeps the player's values.
  const std::int64_t divisor = seichou_work[slot] > 0 ? seichou_work[slot] : 1;
  std::array<std::int64_t, kAmountEntries> amount{};
  for (int e = 0; e < kAmountEntries; ++e) amount[e] = std::int64_t{row[e]} * kind / divisor;

  // Height.
  sinchou_growth_apply(r);

  // Weight: the random drift, then the balance of training load and stamina.
  taijuu_drift_apply(r);
  const std::int64_t w = std::int64_t{kLoadWeightFactor} * row[kLoadEntry];
  const std::int64_t stamina = n.sutamina;
  if (w > stamina) saturating_add(n.taijuu, -((w - stamina) / kLoadWeightFactor + kLoadWeightStep));
  if (w < stamina) saturating_add(n.taijuu, (stamina - w) / kLoadWeightFactor + kLoadWeightStep);
  if (n.sinchou > n.sinchou_senzai) n.sinchou = n.sinchou_senzai;
  if (n.taijuu > n.taijuu_senzai) n.taijuu = n.taijuu_senzai;
  if (n.taijuu < kMinTaijuu) n.taijuu = kMinTaijuu;

  // The abilities.
  for (const Row& t : kTrainingTable) row_apply(t, r, amount[t.entry], kind, limit);

  // Ageing.
  rikisi_decline_apply(r);

  // Agility from the new body, then the stamina within the stable's capacity.
  binnshousei_derive(n);
  const std::int64_t cap = std::int64_t{kLoadWeightFactor} * capacity - kSutaminaBase - n.binnshousei;
  if (n.sutamina_na > cap) n.sutamina_na = saturate_i32(cap);
  n.sutamina = saturate_i32(std::int64_t{n.sutamina_na} + n.binnshousei + kSutaminaBase);
  if (n.sutamina < kMinSutamina) n.sutamina = kMinSutamina;

  // Skill amounts are used up; the menu stays.
  for (int e = 0; e < kAmountEntries; ++e) {
    bool menu = false;
    for (int m : kMenuEntries) menu = menu || m == e;
    if (!menu) row[e] = 0;
  }
}

}  // namespace

void own_heya_keiko_run() {
  if (play_mode() != kPlayModeOwnTraining) return;
  if (!heya_id_valid(own_heya)) return;
  const int count = heya_listed_count(own_heya);
  const std::int32_t capacity = heya_training_capacity[own_heya];
  const std::int64_t limit = game_mode[kGameModeOwnKeikoLimit];
  for (int i = 0; i < count; ++i) {
    const int slot = heya_members[own_heya][i];
    if (!rikisi_slot_valid(slot)) continue;
    own_keiko_apply(slot, capacity, limit);
  }
}
