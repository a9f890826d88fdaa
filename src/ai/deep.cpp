#include "ai/deep.h"

#include <algorithm>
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
// working vectors below straddles two lines (the rows of W1 are whole lines).
alignas(64) std::array<std::array<double, kDeepHiddenMax>, kDeepInputs> deep_w_in{};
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

// Visits every double of the file in file order.
template <class F>
void for_each_weight(F&& f) {
  for (auto& row : deep_w_in) for (double& w : row) f(w);
  for (auto& row : deep_w_out) for (double& w : row) f(w);
  for (double& w : deep_b_hidden) f(w);
  for (double& w : deep_b_out) f(w);
}
}  // namespace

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
  // Written at every day's end: one buffer serves every write, so that a
  // megabyte is not mapped and cleared anew each time.
  static std::vector<std::uint8_t> bytes(static_cast<std::size_t>(kDeepFileBytes));
  std::uint8_t* p = bytes.data();
  // The tables in file order, each one block of doubles.
  static_assert(sizeof deep_w_in + sizeof deep_w_out + sizeof deep_b_hidden + sizeof deep_b_out == kDeepFileBytes);
  const auto put = [&p](const auto& table) {
    const std::size_t n = sizeof table / sizeof(double);
    le::put_f64s(p, reinterpret_cast<const double*>(&table), n);
    p += 8 * n;
  };
  put(deep_w_in);
  put(deep_w_out);
  put(deep_b_hidden);
  put(deep_b_out);
  if (file_write_replace(kDeepPath, bytes.data(), bytes.size()) == 0) return 0;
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
  x[0] = (n.sinchou - 170) * 0.02;
  x[1] = (n.taijuu - 70) / 180.0;
  x[2] = n.sekkyokusei / 99.0;
  x[3] = n.binnshousei / 99.0;
  x[4] = n.tossinnryoku / 99.0;
  x[5] = (n.kerutikara - 100) / 99.0;
  const std::int32_t NouryokuBlock::* const arms[] = {
      &NouryokuBlock::migiwanryoku,  &NouryokuBlock::hidariwanryoku,   &NouryokuBlock::baransu,
      &NouryokuBlock::tatiaijutu,    &NouryokuBlock::tuki,             &NouryokuBlock::migiwakikatasa,
      &NouryokuBlock::hidariwakikatasa, &NouryokuBlock::ategai,        &NouryokuBlock::migikaesi,
      &NouryokuBlock::hidarikaesi,   &NouryokuBlock::migisibori,       &NouryokuBlock::hidarisibori,
      &NouryokuBlock::migikakaekomi, &NouryokuBlock::hidarikakaekomi};
  for (int i = 0; i < 14; ++i) x[6 + i] = n.*arms[i] / 99.0;
  x[20] = (n.hikituke - 100) / 99.0;
  const std::int32_t NouryokuBlock::* const body[] = {
      &NouryokuBlock::migiakuryoku, &NouryokuBlock::hidariakuryoku, &NouryokuBlock::sutamina, &NouryokuBlock::konjou,
      &NouryokuBlock::nebari,       &NouryokuBlock::asihakobi,      &NouryokuBlock::juunansei};
  for (int i = 0; i < 7; ++i) x[21 + i] = n.*body[i] / 99.0;
  x[28] = 0.0;
  const std::int32_t NouryokuBlock::* const throws[] = {
      &NouryokuBlock::migiuwatenage, &NouryokuBlock::hidariuwatenage, &NouryokuBlock::migisitatenage,
      &NouryokuBlock::hidarisitatenage, &NouryokuBlock::migikotenage, &NouryokuBlock::hidarikotenage,
      &NouryokuBlock::migisukuinage, &NouryokuBlock::hidarisukuinage};
  for (int i = 0; i < 8; ++i) x[29 + i] = n.*throws[i] / 99.0;
}

// Inputs first..first+m-1: 1 at value - low, 0 elsewhere (all 0 when out of range).
void one_hot(int first, int m, int value, int low) {
  for (int i = 0; i < m; ++i) deep_x[static_cast<std::size_t>(first + i)] = (value - low == i) ? 1.0 : 0.0;
}

double act(double s) {
  if (s < -500.0) return 0.0;
  if (s > 500.0) return 1.0;
  return sigmoid(s);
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

void deep_input_step(const DeepSituation& s) {
  deep_x[kDeepInCharge] = 0.0;
  one_hot(75, 3, s.joutai_self, 0);
  one_hot(78, 3, s.joutai_opp, 0);
  deep_x[81] = s.balance_self * 0.1;
  deep_x[82] = s.balance_opp * 0.1;
  one_hot(83, 5, s.migite_self, 0);
  one_hot(88, 5, s.hidarite_self, 0);
  one_hot(93, 5, s.migite_opp, 0);
  one_hot(98, 5, s.hidarite_opp, 0);
  one_hot(103, 7, s.ring, -3);
  one_hot(110, 3, s.phase, 0);
  deep_x[113] = s.kuzure_opp == 0 ? 1.0 : 0.0;
  deep_x[114] = s.step / 99.0;
}

double sigmoid(double s) { return 1.0 / (1.0 + std::exp(-s)); }

namespace {
// The rows of W1 with their inputs: first those of the inputs that are not 0,
// in input order, then those of the inputs that are 0.
struct InputRows {
  std::array<double*, kDeepInputs> rows;
  std::array<double, kDeepInputs> xs;
  int nonzero;
};

InputRows input_rows() {
  InputRows in;
  int front = 0;
  int back = kDeepInputs;
  for (int i = 0; i < kDeepInputs; ++i) {
    // Without a branch: which inputs are 0 changes from one example to the next.
    const double xi = deep_x[static_cast<std::size_t>(i)];
    const int zero = xi == 0.0 ? 1 : 0;
    const auto at = static_cast<std::size_t>(front + zero * (back - 1 - front));
    in.rows[at] = deep_w_in[static_cast<std::size_t>(i)].data();
    in.xs[at] = xi;
    front += 1 - zero;
    back -= zero;
  }
  in.nonzero = front;
  return in;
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
  const InputRows in = input_rows();
  double* h = deep_h.data();
  deep_kernels->hidden_sums(deep_b_hidden.data(), in.rows.data(), in.xs.data(), in.nonzero, n, h);
  for (int j = 0; j < n; ++j) h[j] = act(h[j]);

  std::array<double, kDeepOutputs> sum;
  deep_kernels->output_sums(deep_b_out.data(), deep_w_out.data(), h, n, sum.data());
  for (int k = 0; k < kDeepOutputs; ++k) deep_y[static_cast<std::size_t>(k)] = act(sum[static_cast<std::size_t>(k)]);
}

int deep_group_best(const double* v, int first, int m, int start, double floor) {
  int best_index = -1;
  double best = floor;
  for (int visited = 0; visited < m; ++visited) {
    const int i = first + (start + visited) % m;
    if (v[i] > best) {
      best = v[i];
      best_index = i;
    }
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

void deep_backprop_run(bool charge_example, bool far_example) {
  const int n = deep_units_in_use();
  const double rate = rate_in_use();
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
  const InputRows in = input_rows();
  deep_kernels->input_updates(in.rows.data(), in.xs.data(), in.nonzero, deep_b_hidden.data(), rate, deep_d.data(), n);
  for (int k = 0; k < kDeepOutputs; ++k) deep_b_out[static_cast<std::size_t>(k)] += rate * e[k];
}
