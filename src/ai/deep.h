// The network: its weights and their file data/deep.dat (always sized for
// 1024 hidden units: four blocks of doubles, no header), the shared working
// vectors, the forward pass and the training step with the day's statistics.
#pragma once

#include <array>
#include <cstdint>

#include "model/settings.h"  // deepAIsettei

inline constexpr int kDeepInputs = 115;
inline constexpr int kDeepOutputs = 29;
inline constexpr long long kDeepFileBytes =
    8LL * (kDeepInputs * kDeepHiddenMax + kDeepHiddenMax * kDeepOutputs + kDeepHiddenMax + kDeepOutputs);
static_assert(kDeepFileBytes == 1188072);

// One row of W1: the weights from one input to every hidden unit. The rows lie
// one cache line more than a power of two apart, so that the first units of
// all of them (all a small network uses) fall into different cache sets
// rather than all into the same few.
struct DeepInRow : std::array<double, kDeepHiddenMax> {
  std::array<double, 8> spacing;  // never read or written as weights
};
static_assert(sizeof(DeepInRow) == (kDeepHiddenMax + 8) * sizeof(double));

extern std::array<DeepInRow, kDeepInputs> deep_w_in;                             // input -> hidden
extern std::array<std::array<double, kDeepOutputs>, kDeepHiddenMax> deep_w_out;  // hidden -> output
extern std::array<double, kDeepHiddenMax> deep_b_hidden;
extern std::array<double, kDeepOutputs> deep_b_out;

// Forgets what the training step has learnt about the weights' values (see
// deep.cpp); the routines here that write the weights call it, and so must
// any other code that writes them.
void deep_weights_changed();
// Fills the weights of the first deep_units_in_use() hidden units and the output
// biases with values uniform in -0.1..0.1 from the MT generator.
void deep_init_weights();
// 0 when data/deep.dat was read whole; -1 when it is missing; -2 when its size is wrong.
int deep_load();
// Writes data/deep.dat. 0 on success; on failure -1 with game_state 1 (the
// old file stays whole).
int deep_save();

// ---- working vectors (shared by training and choice) ---------------------------
extern std::array<double, kDeepInputs> deep_x;     // inputs
extern std::array<double, kDeepHiddenMax> deep_h;  // hidden activations
extern std::array<double, kDeepOutputs> deep_y;    // outputs
extern std::array<double, kDeepOutputs> deep_t;    // targets
extern std::array<double, kDeepOutputs> deep_e;    // output errors
extern std::array<double, kDeepHiddenMax> deep_d;  // hidden deltas

// Output groups: nerai 0..4, power 5..8, far actions (1, 2) 9..10, near
// actions (4..21) 11..28.
inline constexpr int kDeepOutNerai = 0;
inline constexpr int kDeepOutPower = 5;
inline constexpr int kDeepOutFar = 9;
inline constexpr int kDeepOutNear = 11;
inline constexpr int kDeepInCharge = 74;  // 1 for the charge, 0 for a step

// The statistics of one day of training.
struct DeepStats {
  double gosa_tatiai_sum;  // sum of |t - y| over the charge examples' 29 outputs
  double gosa_waza_sum;    // the same over the step examples
  std::int32_t hit_nerai, hit_power, hit_far, hit_near;
  std::int32_t deep_log_total, bout_total, far_total, near_total;
  double gosa_tatiai, gosa_waza;
  double seikairitu_tatiai_nerai, seikairitu_tatiai_power, seikairitu_waza_far, seikairitu_waza_near;
};
extern DeepStats deep_stats;
// Sums, hit counters and totals to 0 (before a day's first bout).
void deep_stats_day_reset();

// ---- inputs --------------------------------------------------------------------
// Inputs 0..36 from `first`, 37..73 from `second` (their current abilities);
// a slot out of range gives zeros.
void deep_input_pair(int first, int second);
// Inputs 74..114 for the charge: 74 = 1, the rest 0.
void deep_input_charge();
// The state of one exchange step in the acting frame.
struct DeepSituation {
  int joutai_self, joutai_opp;
  int balance_self, balance_opp;
  int migite_self, hidarite_self, migite_opp, hidarite_opp;
  int ring;  // ring position seen from the actor, -3..3
  int phase;
  int kuzure_opp;
  int step;  // the step's number in the bout, 1..99
};
// Inputs 74..114 for a step: 74 = 0, then the one-hot groups and values.
void deep_input_step(const DeepSituation& s);
// The same into x (inputs 74..114 only).
void deep_input_step(const DeepSituation& s, std::array<double, kDeepInputs>& x);

// ---- passes ----------------------------------------------------------------------
// 0 below -500, 1 above 500, the sigmoid between (both ends included).
double sigmoid(double s);
// h for the hidden units in use and all 29 y from x.
void deep_forward_run();
// One training step on the forward pass just run with x and t: the day's
// error sum and hits, the bout's far or near count, then the weights.
void deep_backprop_run(bool charge_example, bool far_example);
// deep_backprop_run, then deep_x = next and deep_forward_run, with the same
// bits as the three; where the kernels fuse them, the rows of W1 are read
// once for the training step and the pass.
void deep_backprop_then_forward(bool charge_example, bool far_example, const std::array<double, kDeepInputs>& next);
// Index of the largest of v[first .. first+m-1], visiting from first+start
// upwards and wrapping; a value replaces the running best (starting at
// `floor`) only when strictly greater. -1 when nothing did (NaN outputs).
int deep_group_best(const double* v, int first, int m, int start, double floor);
