#include "ai/deep.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "ai/deep_kernels.h"
#include "ai/deep_log.h"
#include "ai/mt.h"
#include "model/file_io.h"
#include "model/le.h"
#include "model/paths.h"
#include "model/shell.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "model/zero_fill.h"

// Aligned to a cache line, so that no vector load of a weight row or of the
// working vectors below straddles two lines (the rows of W1 are whole lines
// and start on one).
alignas(64) std::array<DeepInRow, kDeepInputs> deep_w_in{};
alignas(64) std::array<std::array<double, kDeepOutputs>, kDeepHiddenMax> deep_w_out{};
alignas(64) std::array<double, kDeepHiddenMax> deep_b_hidden{};
alignas(64) std::array<double, kDeepOutputs> deep_b_out{};

namespace {
constexpr const char* kDeepPath = paths.deep_dat;

// Weights and biases alike lie strictly between -0.1 and 0.1.
constexpr double kLower = -0.1;
constexpr double kUpper = 0.1;
double uniform_weight() { return kLower + mt_generate_real() * (kUpper - kLower); }

// The learning rate a step uses: the setting when it is a finite rate in
// (0, 1], else the default, so that a hand-edited file cannot fill the
// weights with NaN or infinities.
double rate_in_use() {
  const double r = deepAIsettei.deep_rate;
  return std::isfinite(r) && r > 0.0 && r <= 1.0 ? r : kDeepRateDefault;
}

// For each input, how many of the first units of its W1 row are known to hold
// neither -0.0 nor a NaN. A row found so keeps no -0.0 through the training
// step, which only adds to its weights (a sum is -0.0 only when both terms
// are), and a NaN the step makes is a quiet one, which adding a zero leaves as
// it is; so the rows of inputs of 0 need looking at only once.
std::array<int, kDeepInputs> w1_clean_units{};
// The inputs whose w1_clean_units reach clean_bits_units, as bits (input i at
// bit i % 64 of word i / 64); -1 when they are to be found again.
std::array<std::uint64_t, (kDeepInputs + 63) / 64> clean_bits{};
int clean_bits_units = -1;

// Visits every double of the file in file order.
template <class F>
void for_each_weight(F&& f) {
  for (auto& row : deep_w_in)
    for (double& w : row) f(w);
  for (auto& row : deep_w_out)
    for (double& w : row) f(w);
  for (double& w : deep_b_hidden) f(w);
  for (double& w : deep_b_out) f(w);
}
}  // namespace

void deep_weights_changed() {
  w1_clean_units.fill(0);
  clean_bits_units = -1;
}

void deep_init_weights() {
  deep_weights_changed();
  const int units = deep_units_in_use();
  for (auto& row : deep_w_in)
    for (int h = 0; h < units; ++h) row[h] = uniform_weight();
  for (int h = 0; h < units; ++h)
    for (double& w : deep_w_out[h]) w = uniform_weight();
  for (int h = 0; h < units; ++h) deep_b_hidden[h] = uniform_weight();
  for (double& w : deep_b_out) w = uniform_weight();
}

int deep_load() {
  std::vector<std::uint8_t> bytes;
  if (!file_read_all(kDeepPath, bytes)) return -1;
  if (static_cast<long long>(bytes.size()) != kDeepFileBytes) return -2;
  deep_weights_changed();
  const std::uint8_t* p = bytes.data();
  for_each_weight([&](double& w) {
    w = le::f64(p);
    p += 8;
  });
  return 0;
}

int deep_save() {
  // Written at every day's end: one buffer serves every write, so that a
  // megabyte is not mapped and cleared anew each time.
  static std::vector<std::uint8_t> bytes(static_cast<std::size_t>(kDeepFileBytes));
  std::uint8_t* p = bytes.data();
  // The tables in file order, each row of W1 (without its spacing) and each
  // other table one block of doubles.
  static_assert(kDeepInputs * sizeof(std::array<double, kDeepHiddenMax>) + sizeof deep_w_out + sizeof deep_b_hidden +
                    sizeof deep_b_out ==
                kDeepFileBytes);
  const auto put = [&p](const auto& table) {
    const std::size_t n = sizeof table / sizeof(double);
    le::put_f64s(p, reinterpret_cast<const double*>(&table), n);
    p += 8 * n;
  };
  for (const DeepInRow& row : deep_w_in) put(static_cast<const std::array<double, kDeepHiddenMax>&>(row));
  put(deep_w_out);
  put(deep_b_hidden);
  put(deep_b_out);
  if (file_write_swapped(kDeepPath, bytes.data(), bytes.size()) == 0) return 0;
  game_state = kGameStateQuit;
  return -1;
}

alignas(64) std::array<double, kDeepInputs> deep_x{};
alignas(64) std::array<double, kDeepHiddenMax> deep_h{};
alignas(64) std::array<double, kDeepOutputs> deep_y{};
alignas(64) std::array<double, kDeepOutputs> deep_t{};
alignas(64) std::array<double, kDeepOutputs> deep_e{};
alignas(64) std::array<double, kDeepHiddenMax> deep_d{};
DeepStats deep_stats{};

void deep_stats_day_reset() {
  DeepStats& s = deep_stats;
  s.gosa_tatiai_sum = 0.0;
  s.gosa_waza_sum = 0.0;
  s.hit_nerai = s.hit_power = s.hit_far = s.hit_near = 0;
  s.deep_log_total = s.bout_total = s.far_total = s.near_total = 0;
}

namespace {
// The weights, the working vectors and the day's statistics, all 0.
void deep_program_start() {
  zero_fill(deep_w_in);
  zero_fill(deep_w_out);
  zero_fill(deep_b_hidden);
  zero_fill(deep_b_out);
  zero_fill(deep_x);
  zero_fill(deep_h);
  zero_fill(deep_y);
  zero_fill(deep_t);
  zero_fill(deep_e);
  zero_fill(deep_d);
  zero_fill(deep_stats);
  deep_weights_changed();
}
[[maybe_unused]] const bool registered = world_reset_register(&deep_program_start);
}  // namespace

namespace {
constexpr int kWrestlerInputs = 37;

void wrestler_inputs(int slot, int o) {
  double* x = deep_x.data() + o;
  if (!rikisi_slot_valid(slot)) {
    std::fill_n(x, kWrestlerInputs, 0.0);
    return;
  }
  const NouryokuBlock& n = rikisi_table[static_cast<std::size_t>(slot)].nouryoku;
  // Differences in double: a value from a file may stand at either end of int32.
  x[0] = (n.sinchou - 170.0) * 0.02;
  x[1] = (n.taijuu - 70.0) / 180.0;
  x[2] = n.sekkyokusei / 99.0;
  x[3] = n.binnshousei / 99.0;
  x[4] = n.tossinnryoku / 99.0;
  x[5] = (n.kerutikara - 100.0) / 99.0;
  // clang-format off
  const std::int32_t NouryokuBlock::* const arms[] = {
      &NouryokuBlock::migiwanryoku,  &NouryokuBlock::hidariwanryoku,   &NouryokuBlock::baransu,
      &NouryokuBlock::tatiaijutu,    &NouryokuBlock::tuki,             &NouryokuBlock::migiwakikatasa,
      &NouryokuBlock::hidariwakikatasa, &NouryokuBlock::ategai,        &NouryokuBlock::migikaesi,
      &NouryokuBlock::hidarikaesi,   &NouryokuBlock::migisibori,       &NouryokuBlock::hidarisibori,
      &NouryokuBlock::migikakaekomi, &NouryokuBlock::hidarikakaekomi};
  // clang-format on
  for (int i = 0; i < 14; ++i) x[6 + i] = n.*arms[i] / 99.0;
  x[20] = (n.hikituke - 100.0) / 99.0;
  const std::int32_t NouryokuBlock::*const body[] = {
      &NouryokuBlock::migiakuryoku, &NouryokuBlock::hidariakuryoku, &NouryokuBlock::sutamina, &NouryokuBlock::konjou,
      &NouryokuBlock::nebari,       &NouryokuBlock::asihakobi,      &NouryokuBlock::juunansei};
  for (int i = 0; i < 7; ++i) x[21 + i] = n.*body[i] / 99.0;
  x[28] = 0.0;
  const std::int32_t NouryokuBlock::*const throws[] = {&NouryokuBlock::migiuwatenage,  &NouryokuBlock::hidariuwatenage,
                                                       &NouryokuBlock::migisitatenage, &NouryokuBlock::hidarisitatenage,
                                                       &NouryokuBlock::migikotenage,   &NouryokuBlock::hidarikotenage,
                                                       &NouryokuBlock::migisukuinage,  &NouryokuBlock::hidarisukuinage};
  for (int i = 0; i < 8; ++i) x[29 + i] = n.*throws[i] / 99.0;
}

// Inputs first..first+m-1 of x: 1 at value - low, 0 elsewhere (all 0 when out of range).
void one_hot(std::array<double, kDeepInputs>& x, int first, int m, int value, int low) {
  for (int i = 0; i < m; ++i) x[static_cast<std::size_t>(first + i)] = (value - low == i) ? 1.0 : 0.0;
}
}  // namespace

void deep_input_pair(int first, int second) {
  wrestler_inputs(first, 0);
  wrestler_inputs(second, kWrestlerInputs);
}

void deep_input_charge() {
  deep_x[kDeepInCharge] = 1.0;
  std::fill(deep_x.begin() + kDeepInCharge + 1, deep_x.end(), 0.0);
}

void deep_input_step(const DeepSituation& s) { deep_input_step(s, deep_x); }

void deep_input_step(const DeepSituation& s, std::array<double, kDeepInputs>& x) {
  x[kDeepInCharge] = 0.0;
  one_hot(x, 75, 3, s.joutai_self, 0);
  one_hot(x, 78, 3, s.joutai_opp, 0);
  x[81] = s.balance_self * 0.1;
  x[82] = s.balance_opp * 0.1;
  one_hot(x, 83, 5, s.migite_self, 0);
  one_hot(x, 88, 5, s.hidarite_self, 0);
  one_hot(x, 93, 5, s.migite_opp, 0);
  one_hot(x, 98, 5, s.hidarite_opp, 0);
  one_hot(x, 103, 7, s.ring, -3);
  one_hot(x, 110, 3, s.phase, 0);
  x[113] = s.kuzure_opp == 0 ? 1.0 : 0.0;
  x[114] = s.step / 99.0;
}

double sigmoid(double s) { return 1.0 / (1.0 + std::exp(-s)); }

namespace {
// The rows of W1 with their inputs: first those of the inputs that are not 0,
// in input order, then (once `complete`) those of the inputs that are 0.
struct InputRows {
  std::array<double*, kDeepInputs> rows;
  std::array<double, kDeepInputs> xs;
  int nonzero;
  bool complete;  // the rows of the inputs of 0 follow
  // The inputs of 0 as bits, input i at bit i % 64 of word i / 64.
  std::array<std::uint64_t, (kDeepInputs + 63) / 64> zero;
};

// The rows for deep_x, taken again only when the inputs differ from those of
// the last call (the training step follows the forward pass on the same ones),
// and then only from the situation on when the pair's inputs are the same
// (the examples of one bout share them).
InputRows last_rows;
std::array<double, kDeepInputs> last_rows_x;
bool last_rows_valid = false;
int last_pair_nonzero = 0;  // the rows of the pair's inputs among last_rows' first

bool inputs_same(int first, int end) {
  const auto n = static_cast<std::size_t>(end - first) * sizeof(double);
  return std::memcmp(last_rows_x.data() + first, deep_x.data() + first, n) == 0;
}

// The rows of the inputs that are not 0, found in one pass without a branch,
// since which inputs are 0 changes from one example to the next; the rows of
// the others are added only when the training step needs them.
const InputRows& input_rows() {
  const bool pair_same = last_rows_valid && inputs_same(0, kDeepInCharge);
  if (pair_same && inputs_same(kDeepInCharge, kDeepInputs)) return last_rows;
  InputRows& in = last_rows;
  const int start = pair_same ? kDeepInCharge : 0;
  for (std::size_t w = 0; w < in.zero.size(); ++w) {
    const int below = std::clamp(start - static_cast<int>(w * 64), 0, 64);
    in.zero[w] &= below == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << below) - 1;
  }
  int at = pair_same ? last_pair_nonzero : 0;
  for (int i = start; i < kDeepInputs; ++i) {
    if (i == kDeepInCharge) last_pair_nonzero = at;
    const auto s = static_cast<std::size_t>(i);
    const double x = deep_x[s];
    // 0.0 and -0.0 are the values whose bits are all 0 but the sign.
    const bool is_zero = (std::bit_cast<std::uint64_t>(x) << 1) == 0;
    const auto slot = static_cast<std::size_t>(at);
    in.rows[slot] = deep_w_in[s].data();
    in.xs[slot] = x;
    at += is_zero ? 0 : 1;
    in.zero[s / 64] |= static_cast<std::uint64_t>(is_zero) << (s % 64);
  }
  in.nonzero = at;
  in.complete = false;
  std::copy(deep_x.begin() + start, deep_x.end(), last_rows_x.begin() + start);
  last_rows_valid = true;
  return in;
}

// Adds the rows of the inputs of 0, in input order, after the others.
const InputRows& input_rows_complete() {
  InputRows& in = last_rows;
  if (in.complete) return in;
  int at = in.nonzero;
  for (std::size_t w = 0; w < in.zero.size(); ++w) {
    for (std::uint64_t b = in.zero[w]; b != 0; b &= b - 1) {
      const auto i = static_cast<std::size_t>(w * 64 + static_cast<std::size_t>(std::countr_zero(b)));
      const auto slot = static_cast<std::size_t>(at++);
      in.rows[slot] = deep_w_in[i].data();
      in.xs[slot] = deep_x[i];
    }
  }
  in.complete = true;
  return in;
}

// True when adding zeros to the rows of the inputs that are 0 changes nothing:
// the deltas are finite and none of those rows holds a -0.0 or a NaN.
bool zero_rows_unchanged(const InputRows& in, int n, const double* d) {
  if (!deep_kernels->all_finite(d, n)) return false;
  if (clean_bits_units != n) {
    clean_bits.fill(0);
    for (int i = 0; i < kDeepInputs; ++i) {
      const bool clean = w1_clean_units[static_cast<std::size_t>(i)] >= n;
      clean_bits[static_cast<std::size_t>(i / 64)] |= static_cast<std::uint64_t>(clean) << (i % 64);
    }
    clean_bits_units = n;
  }
  for (std::size_t w = 0; w < in.zero.size(); ++w) {
    for (std::uint64_t b = in.zero[w] & ~clean_bits[w]; b != 0; b &= b - 1) {
      const int bit = std::countr_zero(b);
      const auto i = w * 64 + static_cast<std::size_t>(bit);
      if (deep_kernels->zero_sensitive(deep_w_in[i].data(), n)) return false;
      w1_clean_units[i] = n;
      clean_bits[w] |= std::uint64_t{1} << bit;
    }
  }
  return true;
}

}  // namespace

namespace {
// The activations of the hidden sums in deep_h, then the outputs.
void forward_from_hidden_sums(int n) {
  double* h = deep_h.data();
  deep_kernels->activations(h, n);
  double* y = deep_y.data();
  deep_kernels->output_sums(deep_b_out.data(), deep_w_out.data(), h, n, y);
  deep_kernels->activations(y, kDeepOutputs);
}
}  // namespace

// Each sum starts at its bias and adds its terms in input (or hidden) order,
// one rounded multiply and one rounded add a term (deep_kernels.h). An input
// of 0 adds a zero to every unit's sum as long as the weights are finite (all
// the network ever makes), and that can change a sum only from -0.0 to 0.0,
// which the activation turns into 0.5 all the same: the rows of the inputs
// that are 0 are left out.
void deep_forward_run() {
  const int n = deep_units_in_use();
  const InputRows& in = input_rows();
  deep_kernels->hidden_sums(deep_b_hidden.data(), in.rows.data(), in.xs.data(), in.nonzero, n, deep_h.data());
  forward_from_hidden_sums(n);
}

int deep_group_best(const double* v, int first, int m, int start, double floor) {
  int best_index = -1;
  double best = floor;
  int k = m > 0 ? start % m : 0;
  for (int visited = 0; visited < m; ++visited) {
    const int i = first + k;
    if (v[i] > best) {
      best = v[i];
      best_index = i;
    }
    k = k + 1 == m ? 0 : k + 1;
  }
  return best_index;
}

namespace {
constexpr double kHitFloor = -1000000.0;
// The group's largest output is the target's largest (ties to the lowest index).
bool group_hit(int first, int m) {
  const int best = deep_group_best(deep_y.data(), first, m, 0, kHitFloor);
  return best != -1 && best == deep_group_best(deep_t.data(), first, m, 0, kHitFloor);
}
}  // namespace

namespace {
// The part of a training step before W1: the day's error sum and hits, the
// bout's far or near count, the output errors, the hidden deltas and W2.
void train_outputs(bool charge_example, bool far_example, int n, double rate) {
  DeepStats& st = deep_stats;

  const double* t = deep_t.data();
  const double* y = deep_y.data();
  double gosa = 0.0;
  for (int k = 0; k < kDeepOutputs; ++k) gosa += std::fabs(t[k] - y[k]);
  (charge_example ? st.gosa_tatiai_sum : st.gosa_waza_sum) += gosa;

  if (charge_example) {
    if (group_hit(kDeepOutNerai, 5)) ++st.hit_nerai;
    if (group_hit(kDeepOutPower, 4)) ++st.hit_power;
  } else if (far_example) {
    if (group_hit(kDeepOutFar, 2)) ++st.hit_far;
    ++deep_log.far_count;
  } else {
    if (group_hit(kDeepOutNear, 18)) ++st.hit_near;
    ++deep_log.near_count;
  }

  double* e = deep_e.data();
  for (int k = 0; k < kDeepOutputs; ++k) e[k] = t[k] - y[k];

  // Hidden unit j's delta reads row j of W2 before that row is updated; no
  // other delta reads row j, so each row is finished in one pass.
  deep_kernels->hidden_deltas(deep_w_out.data(), e, deep_h.data(), rate, n, deep_d.data());
}

void output_biases_update(double rate) {
  for (std::size_t k = 0; k < kDeepOutputs; ++k) deep_b_out[k] += rate * deep_e[k];
}

constexpr std::size_t kInputWords = (kDeepInputs + 63) / 64;
// The bits of inputs 0 .. kDeepInputs - 1 in word w.
constexpr std::uint64_t input_bits(std::size_t w) {
  const int count = std::min(64, kDeepInputs - static_cast<int>(w * 64));
  return count == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
}
}  // namespace

void deep_backprop_run(bool charge_example, bool far_example) {
  const int n = deep_units_in_use();
  const double rate = rate_in_use();
  train_outputs(charge_example, far_example, n, rate);
  // An input of 0 adds a zero to each weight of its row, which changes
  // nothing unless a delta is not finite or the row holds a -0.0 (it becomes
  // 0.0) or a NaN: unless one of them does, those rows are left as they are.
  const InputRows& found = input_rows();
  const bool nonzero_only = zero_rows_unchanged(found, n, deep_d.data());
  const InputRows& in = nonzero_only ? found : input_rows_complete();
  const int rows = nonzero_only ? in.nonzero : kDeepInputs;
  deep_kernels->input_updates(in.rows.data(), in.xs.data(), rows, deep_b_hidden.data(), rate, deep_d.data(), n);
  output_biases_update(rate);
}

void deep_backprop_then_forward(bool charge_example, bool far_example, const std::array<double, kDeepInputs>& next) {
  if (deep_kernels->update_and_sums == nullptr) {
    deep_backprop_run(charge_example, far_example);
    deep_x = next;
    deep_forward_run();
    return;
  }
  const int n = deep_units_in_use();
  const double rate = rate_in_use();
  train_outputs(charge_example, far_example, n, rate);
  output_biases_update(rate);
  // The rows the step updates, as in deep_backprop_run.
  const InputRows& found = input_rows();
  const bool nonzero_only = zero_rows_unchanged(found, n, deep_d.data());
  std::array<std::uint64_t, kInputWords> update;
  for (std::size_t w = 0; w < kInputWords; ++w)
    update[w] = (nonzero_only ? ~found.zero[w] : ~std::uint64_t{0}) & input_bits(w);
  const std::array<double, kDeepInputs> x = deep_x;
  // The rows the next forward pass adds up: those of its inputs that are not 0.
  deep_x = next;
  const InputRows& sums = input_rows();
  std::array<double*, kDeepInputs> rows;
  std::array<double, kDeepInputs> steps;
  std::array<double, kDeepInputs> xs;
  std::array<std::uint8_t, kDeepInputs> kinds;
  // The rows of either, in input order.
  int count = 0;
  for (std::size_t w = 0; w < kInputWords; ++w) {
    const std::uint64_t sum = ~sums.zero[w] & input_bits(w);
    for (std::uint64_t b = update[w] | sum; b != 0; b &= b - 1) {
      const int bit = std::countr_zero(b);
      const auto i = w * 64 + static_cast<std::size_t>(bit);
      const auto c = static_cast<std::size_t>(count++);
      rows[c] = deep_w_in[i].data();
      steps[c] = rate * x[i];
      xs[c] = deep_x[i];
      kinds[c] =
          static_cast<std::uint8_t>(((update[w] >> bit) & 1) * kDeepRowUpdate + ((sum >> bit) & 1) * kDeepRowSum);
    }
  }
  deep_kernels->update_and_sums(rows.data(), steps.data(), xs.data(), kinds.data(), count, deep_b_hidden.data(), rate,
                                deep_d.data(), n, deep_h.data());
  forward_from_hidden_sums(n);
}
