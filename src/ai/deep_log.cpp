/*
 * Records a bout step by step and afterwards turns the winner's part of it into training examples
 * for the network. Each step first advances to a new place, then stores its state, and its action
 * once it has been played; both stores go to the place that deep_log_len names. Training reads the
 * columns back, skips repeats and drives the shared deep_x and deep_t through a chain of passes.
 * The record is one global, so training has to come before the next bout's reset.
 */
#include "ai/deep_log.h"

#include <array>
#include <cstddef>

#include "ai/deep.h"
#include "bout/engine/bout.h"
#include "model/world.h"
#include "model/world_reset.h"

namespace {
DeepLog program_start_log() {
  DeepLog log{};
  log.dlog_action.fill(kDeepNoAction);
  log.train_rikisi = kDeepNoTrain;
  return log;
}
}  // namespace

DeepLog deep_log = program_start_log();

namespace {
void deep_log_program_start() { deep_log = program_start_log(); }
[[maybe_unused]] const bool registered = world_reset_register(&deep_log_program_start);

// Every step column, for moving places once the log is full.
constexpr std::array kStepColumns = {
    &DeepLog::dlog_actor,      &DeepLog::dlog_other,         &DeepLog::dlog_kuzure_opp,   &DeepLog::dlog_joutai_self,
    &DeepLog::dlog_joutai_opp, &DeepLog::dlog_balance_self,  &DeepLog::dlog_balance_opp,  &DeepLog::dlog_migite_self,
    &DeepLog::dlog_migite_opp, &DeepLog::dlog_hidarite_self, &DeepLog::dlog_hidarite_opp, &DeepLog::dlog_ring_pos,
    &DeepLog::dlog_phase,      &DeepLog::dlog_action,        &DeepLog::dlog_key1,         &DeepLog::dlog_key2,
};

std::size_t place() { return static_cast<std::size_t>(deep_log.deep_log_len); }
bool place_valid() { return deep_log.deep_log_len >= 1 && deep_log.deep_log_len <= kDeepLogLast; }
}  // namespace

void deep_log_reset() {
  deep_log.deep_log_len = 0;
  deep_log.far_count = 0;
  deep_log.near_count = 0;
  deep_log.dlog_action.fill(kDeepNoAction);
}

void deep_targets_set_tatiai() {
  deep_log.dlog_power_a = bout_context.tatiai_power_a;
  deep_log.dlog_power_b = bout_context.tatiai_power_b;
  deep_log.dlog_nerai_a = bout_context.tatiai_nerai_a;
  deep_log.dlog_nerai_b = bout_context.tatiai_nerai_b;
}

void deep_log_advance() {
  if (deep_log.deep_log_len < kDeepLogLast) {
    ++deep_log.deep_log_len;
  } else {
    deep_log.deep_log_len = kDeepLogLast;
    for (auto column : kStepColumns) {
      DeepLogColumn& c = deep_log.*column;
      // Copying upwards from place 70 reads each source before it is overwritten. The step in
      // place 70 is dropped, 71 moves to 70 and so on up to 99 into 98, while places 1..69 stay.
      for (int p = kDeepLogKeepFirst + 1; p < kDeepLogLast; ++p)
        c[static_cast<std::size_t>(p)] = c[static_cast<std::size_t>(p + 1)];
    }
  }
  deep_log.dlog_action[place()] = kDeepNoAction;
}

void deep_log_step_state() {
  if (!place_valid()) return;
  const BoutContext& c = bout_context;
  const std::size_t p = place();
  deep_log.dlog_actor[p] = acting_rikisi;
  deep_log.dlog_other[p] = other_rikisi;
  deep_log.dlog_kuzure_opp[p] = c.kuzure_opp;
  deep_log.dlog_joutai_self[p] = c.joutai_self;
  deep_log.dlog_joutai_opp[p] = c.joutai_opp;
  deep_log.dlog_balance_self[p] = c.balance_self;
  deep_log.dlog_balance_opp[p] = c.balance_opp;
  deep_log.dlog_migite_self[p] = c.migite_self;
  deep_log.dlog_migite_opp[p] = c.migite_opp;
  deep_log.dlog_hidarite_self[p] = c.hidarite_self;
  deep_log.dlog_hidarite_opp[p] = c.hidarite_opp;
  deep_log.dlog_ring_pos[p] = c.ring_pos;
  deep_log.dlog_phase[p] = c.phase;
}

void deep_log_step_action(int action) {
  if (!place_valid()) return;
  deep_log.dlog_action[place()] = action;
}

namespace {
// The output that stands for a step's action (1, 2 and 4..21), else -1.
int action_output(int action) {
  // Inverse of the mapping used when choosing: action 2 gives output 10, action 4 gives 11 and
  // action 21 gives 28. Closing in (3) has no output, so such a step yields no example.
  if (action == kOsi || action == kKumi) return action + 8;
  if (action >= kMigiUwate && action < kBoutActionCount) return action + 7;
  return -1;
}

bool is_far(int action) { return action == kOsi || action == kKumi; }

void targets_clear() { deep_t.fill(0.0); }

// Wrapping 32-bit arithmetic, as the keys were always computed.
std::int32_t wrap32(long long v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

// Packs the step's state into two decimal keys for the repeat test. Action 5, joutai 1 and 2,
// balance 3 and 4 give key1 = 50000 + 1000 + 200 + 30 + 4 = 51234. The step number is in neither
// key, so the same situation met again later counts as a repeat.
void place_keys(std::size_t p, int ring) {
  const DeepLog& g = deep_log;
  deep_log.dlog_key1[p] = wrap32(g.dlog_action[p] * 10000LL + g.dlog_joutai_self[p] * 1000LL +
                                 g.dlog_joutai_opp[p] * 100LL + g.dlog_balance_self[p] * 10LL + g.dlog_balance_opp[p]);
  deep_log.dlog_key2[p] =
      wrap32(g.dlog_kuzure_opp[p] * 1000000LL + g.dlog_migite_self[p] * 100000LL + g.dlog_hidarite_self[p] * 10000LL +
             g.dlog_migite_opp[p] * 1000LL + g.dlog_hidarite_opp[p] * 100LL + ring * 10LL + g.dlog_phase[p]);
}
}  // namespace

void deep_train_bout() {
  DeepLog& g = deep_log;
  const int winner = g.train_rikisi;
  const int loser = g.lose_rikisi;
  if (winner == kDeepNoTrain) return;
  if (!rikisi_slot_valid(winner) || !rikisi_slot_valid(loser)) return;
  if (rikisi_table[static_cast<std::size_t>(winner)].offer_today == 1 ||
      rikisi_table[static_cast<std::size_t>(loser)].offer_today == 1)
    return;
  const bool won_as_a = g.win_side == 1;

  deep_input_pair(winner, loser);
  deep_input_charge();
  targets_clear();
  const int nerai = won_as_a ? g.dlog_nerai_a : g.dlog_nerai_b;
  const int power = won_as_a ? g.dlog_power_a : g.dlog_power_b;
  // A plan outside its range sets no target and leaves its group at 0. Without the test, a nerai
  // of 5 would mark output 5, which belongs to the power group.
  if (nerai >= 0 && nerai < 5) deep_t[static_cast<std::size_t>(kDeepOutNerai + nerai)] = 0.5;
  if (power >= 0 && power < 4) deep_t[static_cast<std::size_t>(kDeepOutPower + power)] = 0.5;
  deep_forward_run();
  // Each example's training step runs together with the next one's forward
  // pass; the last one's alone.
  bool charge = true;
  bool far = false;
  g.dlog_key1.fill(0);
  g.dlog_key2.fill(0);
  if (g.deep_log_len < kDeepLogLast) {
    // Starts as a copy so that inputs 0..73, the two wrestlers' abilities, carry over;
    // deep_input_step rewrites 74..114 for each example.
    std::array<double, kDeepInputs> next = deep_x;
    for (int place_no = 1; place_no <= g.deep_log_len; ++place_no) {
      const auto p = static_cast<std::size_t>(place_no);
      if (g.dlog_actor[p] != winner || g.dlog_action[p] == kDeepNoAction) continue;
      // Logged from wrestler a's side, so the sign flips when b won: -2 becomes 2 for the learner.
      const int ring = won_as_a ? g.dlog_ring_pos[p] : -g.dlog_ring_pos[p];
      place_keys(p, ring);
      bool repeated = false;
      for (std::size_t q = 1; q < p && !repeated; ++q) {
        repeated = g.dlog_actor[q] == winner && g.dlog_action[q] != kDeepNoAction && g.dlog_key1[q] == g.dlog_key1[p] &&
                   g.dlog_key2[q] == g.dlog_key2[p];
      }
      const int action = g.dlog_action[p];
      const int output = action_output(action);
      if (repeated || output < 0) continue;
      deep_input_step({g.dlog_joutai_self[p], g.dlog_joutai_opp[p], g.dlog_balance_self[p], g.dlog_balance_opp[p],
                       g.dlog_migite_self[p], g.dlog_hidarite_self[p], g.dlog_migite_opp[p], g.dlog_hidarite_opp[p],
                       ring, g.dlog_phase[p], g.dlog_kuzure_opp[p], place_no},
                      next);
      // Trains on the example whose outputs are in deep_y and whose targets are still in deep_t,
      // then passes the next one forward. Targets, charge and far must change after this call, or
      // the old outputs would be trained towards the new example's answer.
      deep_backprop_then_forward(charge, far, next);
      targets_clear();
      deep_t[static_cast<std::size_t>(output)] = 1.0;
      charge = false;
      far = is_far(action);
    }
  }
  // With no usable step this trains the charge example, otherwise the last step the loop accepted.
  deep_backprop_run(charge, far);
}
