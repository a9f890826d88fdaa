// The charge of a bout: each side's charge plan by its tactic mode, the
// computer's adaptation to a built-in tactic, the finishing of the plans and
// the resolution of the charge. bout_run calls them in this order.
#pragma once

#include <cstdint>

// Charge plans of a, then b, by each side's tactic mode (tatiai_pattern_a/_b).
void charge_plans_choose(int a, int b);
// Adaptation of a computer wrestler to his opponent, a then b; an adapted side
// takes its charge plan from its preset's charge group.
void charge_adapt(int a, int b);
// The bout state's charge fields from both plans, the network's charge
// targets, the plan variations and the side-step bar.
void charge_plans_finish(int a, int b);
// Resolution: who acts first, the starting ring position, balances, postures,
// flags, stamina and training credits, and the charge's day-list entry.
void charge_resolve(int a, int b);

// ---- the charge's per-bout state and its shared pieces -------------------------
// bout_run's stage "decided at the charge" and the silent practice bout use
// the pieces below; the four stages above are built from them.

// The four charge events of one side for the bout, each 0 or 1.
struct ChargeEvents {
  std::uint8_t raised;        // the variation raised a power-0 plan by 2
  std::uint8_t softened;      // the variation lowered a side-step plan by 1
  std::uint8_t changed;       // the aggressiveness rule changed the plan
  std::uint8_t henka_barred;  // the rank bar turned a side-step into power 2
};
extern ChargeEvents charge_events_a;
extern ChargeEvents charge_events_b;
// The built-in tactic (3-19) side a / b adapted to in this bout, 0 none.
extern std::uint8_t adapted_type_a;
extern std::uint8_t adapted_type_b;

// Events and adapted types to 0; charge_plans_choose starts with it.
void charge_bout_reset();

// The tactic mode a slot plays: its mode byte 0..4, the learning mode as the
// default mode while the learned scores are not held, -1 for a byte outside 0..4.
int charge_tactic_mode(int slot);
// The percentage roll over tatiaisettei: one GetRand(99), offset 0..3.
int charge_roll_offset();
// Power 0..3 and aim 0..4 of a plan, from the pattern table; a plan outside
// 0..19 counts as the nearest, a table value out of range as p mod 4 / p div 4.
int charge_plan_power(int plan);
int charge_plan_nerai(int plan);

// One side's first plan by its tactic mode (x the side, y its opponent); an
// unknown mode leaves the plan as it is.
void charge_plan_first(int x, int y, std::int32_t& plan);
// The finishing rules for one side x: the variation (callers test who gets
// it), the aggressiveness rule and the rank bar.
void charge_plan_vary(int x, std::int32_t& plan, ChargeEvents& events);
void charge_plan_aggressiveness(int x, std::int32_t& plan, ChargeEvents& events);
void charge_plan_rank_bar(int x, std::int32_t& plan, ChargeEvents& events);

// The four tachiai fields of the bout state from tatiai_pattern_a/_b, each
// plan first kept within 0..19.
void charge_fields_from_plans();
// The thrust penalty (tuki / 3 for a plan aiming at a grip formation), a then
// b, and the four tachiai fields of the bout state from the final plans.
void charge_thrust_and_fields(int a, int b);
// The charge table for the final powers: who acts first, ring position,
// balances, postures, off-balance and facing flags, balance penalty.
void charge_table_apply(int a, int b);
// 0 when the exchanges follow the charge, else the winning side 1 or 2
// (ring position beyond 3, then a balance below 1). Sets nothing.
int charge_end_result();
// bout_run's stage after the charge display: charge_end_result, and when the
// bout is decided the technique of a bout decided at the charge goes into
// kimarite_tag. The caller records the step event (115 decided, 114 not).
int charge_decided(int a, int b);
