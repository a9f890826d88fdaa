// The network's per-bout training log: both charge plans as first chosen,
// one place per exchange step (places 1..99) with the state before the step
// and the action that applied, and the winner to learn from.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kDeepLogPlaces = 100;  // places 1..99 used
inline constexpr int kDeepLogLast = 99;
inline constexpr int kDeepLogKeepFirst = 69;  // places kept once the log is full
inline constexpr std::int32_t kDeepNoTrain = 999;
inline constexpr std::int32_t kDeepNoAction = -1;

using DeepLogColumn = std::array<std::int32_t, kDeepLogPlaces>;

struct DeepLog {
  std::int32_t deep_log_len;                // steps logged, 0..99; during a step its number
  std::int32_t dlog_power_a, dlog_power_b;  // TatiaiPower of the plans first chosen
  std::int32_t dlog_nerai_a, dlog_nerai_b;  // TatiaiNerai of the same plans
  DeepLogColumn dlog_actor, dlog_other;
  DeepLogColumn dlog_kuzure_opp;
  DeepLogColumn dlog_joutai_self, dlog_joutai_opp;
  DeepLogColumn dlog_balance_self, dlog_balance_opp;
  DeepLogColumn dlog_migite_self, dlog_migite_opp;
  DeepLogColumn dlog_hidarite_self, dlog_hidarite_opp;
  DeepLogColumn dlog_ring_pos;  // seen from wrestler a
  DeepLogColumn dlog_phase;
  DeepLogColumn dlog_action;  // kDeepNoAction until the step applied
  DeepLogColumn dlog_key1, dlog_key2;
  std::int32_t far_count, near_count;  // examples trained for this bout
  std::int32_t win_side;               // 1 a won, 2 b won
  std::int32_t train_rikisi;           // the winner, or kDeepNoTrain
  std::int32_t lose_rikisi;
};
extern DeepLog deep_log;

// Before every bout: no step, no action, no examples counted.
void deep_log_reset();
// Once per bout, when both charge plans are in the bout state and before
// anything varies them.
void deep_targets_set_tatiai();
// At the start of each exchange step, before its action is chosen: the next
// place (once 99 places are used, places 71..99 move down one and place 99
// takes the new step).
void deep_log_advance();
// Right before the engine plays the step: its state into the current place.
void deep_log_step_state();
// Right after the step applied: its action into the current place.
void deep_log_step_action(int action);
// Trains the network on the winner's charge and each of his distinct logged
// steps (nothing for a train_rikisi of 999, an accepted offer, or a log of 99
// steps beyond the charge).
void deep_train_bout();
