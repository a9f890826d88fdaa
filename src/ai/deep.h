// The network's weights and their file data/deep.dat (always sized for 1024
// hidden units: four blocks of doubles, no header).
#pragma once

#include <array>

inline constexpr int kDeepInputs = 115;
inline constexpr int kDeepHiddenMax = 1024;
inline constexpr int kDeepOutputs = 29;
inline constexpr long long kDeepFileBytes =
    8LL * (kDeepInputs * kDeepHiddenMax + kDeepHiddenMax * kDeepOutputs + kDeepHiddenMax + kDeepOutputs);
static_assert(kDeepFileBytes == 1188072);

extern std::array<std::array<double, kDeepHiddenMax>, kDeepInputs> deep_w_in;   // input -> hidden
extern std::array<std::array<double, kDeepOutputs>, kDeepHiddenMax> deep_w_out; // hidden -> output
extern std::array<double, kDeepHiddenMax> deep_b_hidden;
extern std::array<double, kDeepOutputs> deep_b_out;

// The network settings (data/deepAIsettei.dat): learning rate, hidden units, on.
struct DeepAISettei {
  double deep_rate;  // learning rate of every weight update
  int deep_units;    // hidden units in use, 1..1024
  int deep_on;       // 1: trained after each day's bouts
};
extern DeepAISettei deepAIsettei;
// The hidden-unit count in use, held within 1..1024 whatever the file says.
int deep_units_in_use();

// Fills the weights of the first deep_units_in_use() hidden units and the output
// biases with values uniform in -0.1..0.1 from the MT generator.
void deep_init_weights();
// 0 when data/deep.dat was read whole; -1 when it is missing; -2 when its size is wrong.
int deep_load();
// Writes data/deep.dat. 0 on success; on failure -1 with game_state 1 (the
// old file stays whole).
int deep_save();
