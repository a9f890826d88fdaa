#include "ai/deep.h"

#include <cstring>
#include <vector>

#include "ai/mt.h"
#include "model/file_io.h"
#include "model/le.h"
#include "model/shell.h"

std::array<std::array<double, kDeepHiddenMax>, kDeepInputs> deep_w_in{};
std::array<std::array<double, kDeepOutputs>, kDeepHiddenMax> deep_w_out{};
std::array<double, kDeepHiddenMax> deep_b_hidden{};
std::array<double, kDeepOutputs> deep_b_out{};
// Zero until data/deepAIsettei.dat is read (its defaults go only to a new file).
DeepAISettei deepAIsettei{0.0, 0, 0};

namespace {
constexpr const char* kDeepPath = "data\\deep.dat";

// Weights and biases alike lie strictly between -0.1 and 0.1.
constexpr double kLower = -0.1;
constexpr double kUpper = 0.1;
double uniform_weight() { return kLower + mt_generate_real() * (kUpper - kLower); }

// Visits every double of the file in file order.
template <class F>
void for_each_weight(F&& f) {
  for (auto& row : deep_w_in) for (double& w : row) f(w);
  for (auto& row : deep_w_out) for (double& w : row) f(w);
  for (double& w : deep_b_hidden) f(w);
  for (double& w : deep_b_out) f(w);
}
}  // namespace

int deep_units_in_use() {
  if (deepAIsettei.deep_units < 1) return 1;
  if (deepAIsettei.deep_units > kDeepHiddenMax) return kDeepHiddenMax;
  return deepAIsettei.deep_units;
}

void deep_init_weights() {
  const int units = deep_units_in_use();
  for (auto& row : deep_w_in) for (int h = 0; h < units; ++h) row[h] = uniform_weight();
  for (int h = 0; h < units; ++h) for (double& w : deep_w_out[h]) w = uniform_weight();
  for (int h = 0; h < units; ++h) deep_b_hidden[h] = uniform_weight();
  for (double& w : deep_b_out) w = uniform_weight();
}

int deep_load() {
  std::vector<std::uint8_t> bytes;
  if (!file_read_all(kDeepPath, bytes)) return -1;
  if (static_cast<long long>(bytes.size()) != kDeepFileBytes) return -2;
  const std::uint8_t* p = bytes.data();
  for_each_weight([&](double& w) {
    w = le::f64(p);
    p += 8;
  });
  return 0;
}

int deep_save() {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(kDeepFileBytes));
  std::uint8_t* p = bytes.data();
  for_each_weight([&](double& w) {
    le::put_f64(p, w);
    p += 8;
  });
  if (file_write_replace(kDeepPath, bytes.data(), bytes.size()) == 0) return 0;
  game_state = kGameStateQuit;
  return -1;
}
