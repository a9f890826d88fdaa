// The charge plans of a bout: the first choice by tactic mode, the fields the
// bout state takes from the plans, and the finishing rules that may still
// change a plan (variation, aggressiveness, rank bar).
#include <algorithm>
#include <cstddef>

#include "ai/deep_choose.h"
#include "ai/deep_log.h"
#include "ai/learned_scores.h"
#include "bout/driver/charge.h"
#include "bout/engine/bout.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/kit.h"

// Turns each side's tactic mode into a plan number 0..19, read as 4 x aim + power, then lets dice
// and rank rules alter it. charge_plans_choose clears the per-bout events and writes the first
// plans to tatiai_pattern_a/_b; charge_plans_finish later copies them to bout_context and runs the
// rules on the same globals. The event flags tell a later rule what an earlier one did, so they
// must survive from one rule to the next.
ChargeEvents charge_events_a{};
ChargeEvents charge_events_b{};
std::uint8_t adapted_type_a = 0;
std::uint8_t adapted_type_b = 0;

namespace {

constexpr int kPowerHard = 0;  // the hardest charge
constexpr int kPowerSoft = 2;
constexpr int kPowerSideStep = 3;
constexpr int kGroupSize = 4;  // plans per aim group: powers 0..3

const RikisiRecord& rec(int slot) { return rikisi_table[static_cast<std::size_t>(slot)]; }
int plan_clamp(int p) { return std::clamp(p, 0, kTatiaiPatternCount - 1); }
// Lowest plan with the same aim: 14 gives 12, so adding a power 0..3 replaces the power and keeps
// the aim.
int group_base(int p) { return kGroupSize * (plan_clamp(p) / kGroupSize); }

// The learned choice: twenty probes of drawn patterns over the score record
// the meetings select; the first strictly best score wins.
int learned_plan(int x, int y) {
  const std::uint8_t* record = tatiai_record(x, learn_record_opponent(x, y));
  // Below a score of 0, so without a record, where every probe scores 0, the first probe wins and
  // the plan is a plain random draw.
  int best = -1;
  int p_best = 0;
  for (int k = 0; k < kTatiaiPatternCount; ++k) {
    // GetRand includes its upper bound, so the sum can reach 38 and wraps: k 15 with a draw of 9
    // gives 24, then 4. The draws are independent, so one pattern may be probed twice and another
    // not at all.
    int p = k + GetRand(kTatiaiPatternCount - 1);
    if (p > kTatiaiPatternCount - 1) p -= kTatiaiPatternCount;
    const int score = record != nullptr ? record_score(record, p) : 0;
    if (score > best) {
      best = score;
      p_best = p;
    }
  }
  return p_best;
}

}  // namespace

void charge_bout_reset() {
  charge_events_a = {};
  charge_events_b = {};
  adapted_type_a = 0;
  adapted_type_b = 0;
}

namespace {
// The variable exists for its initializer, which registers the reset during static initialisation.
[[maybe_unused]] const bool registered = world_reset_register(&charge_bout_reset);
}  // namespace

int charge_tactic_mode(int slot) {
  const int mode = sakusen_table[static_cast<std::size_t>(slot)].mode;
  if (mode < sakusen_mode::kitei || mode > sakusen_mode::deep) return -1;
  if (mode == sakusen_mode::gakushuu && !learned_scores_present()) return sakusen_mode::kitei;
  return mode;
}

int charge_roll_offset() {
  const int r = GetRand(99);
  // The settings are cumulative shares of 100: with 40, 30 and 20, rolls 0..39 give 0, 40..69 give
  // 1, 70..89 give 2, and the remaining 90..99 give 3.
  const int t0 = tatiaisettei[0];
  const int t1 = t0 + tatiaisettei[1];
  const int t2 = t1 + tatiaisettei[2];
  return r < t0 ? 0 : r < t1 ? 1 : r < t2 ? 2 : 3;
}

int charge_plan_power(int plan) {
  const int p = plan_clamp(plan);
  const int v = tatiai_pattern_table.power[static_cast<std::size_t>(p)];
  return v >= 0 && v <= kPowerSideStep ? v : p % kGroupSize;
}

int charge_plan_nerai(int plan) {
  const int p = plan_clamp(plan);
  const int v = tatiai_pattern_table.nerai[static_cast<std::size_t>(p)];
  return v >= kNeraiNone && v <= kNeraiMorozasi ? v : p / kGroupSize;
}

void charge_plan_first(int x, int y, std::int32_t& plan) {
  const RikisiRecord& r = rec(x);
  const SakusenRecord& s = sakusen_table[static_cast<std::size_t>(x)];
  switch (charge_tactic_mode(x)) {
    case sakusen_mode::kitei: plan = plan_clamp(r.tatiai_kitei[static_cast<std::size_t>(charge_roll_offset())]); break;
    case sakusen_mode::kset: plan = plan_clamp(s.k_tatiai[static_cast<std::size_t>(charge_roll_offset())]); break;
    case sakusen_mode::sset: plan = plan_clamp(s.s_tatiai[static_cast<std::size_t>(charge_roll_offset())]); break;
    case sakusen_mode::gakushuu: plan = learned_plan(x, y); break;
    case sakusen_mode::deep: {
      const int nerai = deep_choose_tatiai_nerai(x, y);  // the aim is asked first
      const int power = deep_choose_tatiai_power(x, y);
      plan = plan_clamp(kGroupSize * nerai + power);
      break;
    }
    // Reached with -1 for an invalid mode byte.
    default: break;
  }
}

void charge_plan_vary(int x, std::int32_t& plan, ChargeEvents& events) {
  plan = plan_clamp(plan);
  // Exclusive branches, so a plan just raised from 8 to 10 is not looked at again.
  if (plan % kGroupSize == kPowerHard) {
    if (GetRand(1) == 0) {
      plan += 2;
      events.raised = 1;
    }
  } else if (plan % kGroupSize == kPowerSideStep) {
    // The coin is tossed before the class test, so a draw is used up even when the class rules the
    // change out.
    if (GetRand(1) == 0 && rec(x).banduke_nameid >= banduke_class::sekiwake) {
      plan -= 1;
      events.softened = 1;
    }
  }
}

void charge_plan_aggressiveness(int x, std::int32_t& plan, ChargeEvents& events) {
  const RikisiRecord& r = rec(x);
  // The draw is 0..100: a value of 60 lets 61..100 pass, and 100 stops the rule entirely. One in
  // three of those that pass goes on.
  if (GetRand(100) <= r.nouryoku.sekkyokusei) return;
  if (GetRand(2) != 1) return;
  // An earlier variation blocks the soft plan, so either coin result then leads to the class test
  // below. Plan 9 becomes 10 here or 11 there.
  if (GetRand(1) == 0 && events.raised == 0 && events.softened == 0) {
    plan = group_base(plan) + kPowerSoft;
    events.changed = 1;
  } else if (r.banduke_nameid >= banduke_class::sekiwake) {
    plan = group_base(plan) + kPowerSideStep;
    events.changed = 1;
  }
}

void charge_plan_rank_bar(int x, std::int32_t& plan, ChargeEvents& events) {
  const int rank = rec(x).banduke_nameid;
  plan = plan_clamp(plan);
  if ((rank == banduke_class::yokoduna || rank == banduke_class::oozeki) && plan % kGroupSize == kPowerSideStep) {
    plan -= 1;
    events.henka_barred = 1;
  }
}

void charge_fields_from_plans() {
  tatiai_pattern_a = plan_clamp(tatiai_pattern_a);
  tatiai_pattern_b = plan_clamp(tatiai_pattern_b);
  bout_context.tatiai_power_a = charge_plan_power(tatiai_pattern_a);
  bout_context.tatiai_power_b = charge_plan_power(tatiai_pattern_b);
  bout_context.tatiai_nerai_a = charge_plan_nerai(tatiai_pattern_a);
  bout_context.tatiai_nerai_b = charge_plan_nerai(tatiai_pattern_b);
}

void charge_plans_choose(int a, int b) {
  charge_bout_reset();
  charge_plan_first(a, b, tatiai_pattern_a);
  charge_plan_first(b, a, tatiai_pattern_b);
}

void charge_plans_finish(int a, int b) {
  // Must precede the rules: bout_context takes the unvaried plans here, and the rules below change
  // only tatiai_pattern_a/_b.
  charge_fields_from_plans();
  // The network learns the plans as chosen, before the rules below vary them.
  deep_targets_set_tatiai();

  // Learning, network and hand-operated sides vary their plan.
  const auto varies = [](int x) {
    // Uses the effective mode, so a learning side that fell back to the default mode varies only
    // when hand-operated.
    const int mode = charge_tactic_mode(x);
    return mode == sakusen_mode::gakushuu || mode == sakusen_mode::deep || rec(x).sousaflag == 1;
  };
  if (varies(a)) charge_plan_vary(a, tatiai_pattern_a, charge_events_a);
  if (varies(b)) charge_plan_vary(b, tatiai_pattern_b, charge_events_b);

  charge_plan_aggressiveness(a, tatiai_pattern_a, charge_events_a);
  charge_plan_aggressiveness(b, tatiai_pattern_b, charge_events_b);

  // Last, because the aggressiveness rule can itself produce a side-step; a barred 11 becomes 10.
  charge_plan_rank_bar(a, tatiai_pattern_a, charge_events_a);
  charge_plan_rank_bar(b, tatiai_pattern_b, charge_events_b);
}
