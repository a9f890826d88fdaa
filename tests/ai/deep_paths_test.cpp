// The forward pass and the training step on every instruction set the
// processor offers, alone and the step taken together with the next forward
// pass, against the two passes written here the plain way, one value at a
// time: the same bits for the activations, the outputs, the deltas and every
// weight after many steps, at unit counts on both sides of each
// vector width and of each block of vectors.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ai/deep.h"
#include "ai/deep_kernels.h"
#include "ai/mt.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "support/working_folder.h"

namespace {

constexpr double kRate = 0.05;

struct Net {
  decltype(deep_w_in) w_in;
  std::array<std::array<double, kDeepOutputs>, kDeepHiddenMax> w_out;
  std::array<double, kDeepHiddenMax> b_hidden;
  std::array<double, kDeepOutputs> b_out;
  std::array<double, kDeepHiddenMax> h, d;
  std::array<double, kDeepOutputs> y;
};

double act(double s) { return s < -500.0 ? 0.0 : s > 500.0 ? 1.0 : sigmoid(s); }

void reference_forward(Net& m, const std::array<double, kDeepInputs>& x, int n) {
  for (int j = 0; j < n; ++j) {
    double s = m.b_hidden[j];
    for (int i = 0; i < kDeepInputs; ++i) s += x[i] * m.w_in[i][j];
    m.h[j] = act(s);
  }
  for (int k = 0; k < kDeepOutputs; ++k) {
    double s = m.b_out[k];
    for (int j = 0; j < n; ++j) s += m.h[j] * m.w_out[j][k];
    m.y[k] = act(s);
  }
}

void reference_train(Net& m, const std::array<double, kDeepInputs>& x, const std::array<double, kDeepOutputs>& t,
                     int n) {
  std::array<double, kDeepOutputs> e;
  for (int k = 0; k < kDeepOutputs; ++k) e[k] = t[k] - m.y[k];
  for (int j = 0; j < n; ++j) {
    double back = 0.0;
    for (int k = 0; k < kDeepOutputs; ++k) back += e[k] * m.w_out[j][k];
    m.d[j] = (1.0 - m.h[j]) * m.h[j] * back;
  }
  for (int j = 0; j < n; ++j)
    for (int k = 0; k < kDeepOutputs; ++k) m.w_out[j][k] += (kRate * m.h[j]) * e[k];
  for (int i = 0; i < kDeepInputs; ++i)
    for (int j = 0; j < n; ++j) m.w_in[i][j] += (kRate * x[i]) * m.d[j];
  for (int k = 0; k < kDeepOutputs; ++k) m.b_out[k] += kRate * e[k];
  for (int j = 0; j < n; ++j) m.b_hidden[j] += kRate * m.d[j];
}

template <class A>
bool same_bits(const A& a, const A& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}
bool same_bits(const double* a, const double* b, int count) {
  return std::memcmp(a, b, static_cast<std::size_t>(count) * sizeof(double)) == 0;
}

class DeepPaths : public ::testing::TestWithParam<DeepPath> {
 protected:
  void SetUp() override {
    if (!deep_path_use(GetParam())) GTEST_SKIP() << "the processor lacks this instruction set";
    world_reset_all();
  }
  void TearDown() override { deep_path_use(deep_path_best()); }

  std::mt19937_64 bits_{20240611u};
  double uniform(double lo, double hi) { return lo + (hi - lo) * static_cast<double>(bits_() >> 11) * 0x1p-53; }
  int below(int m) { return static_cast<int>(bits_() % static_cast<std::uint64_t>(m)); }

  // Inputs in the manner of the real ones, many of them 0, a few -0.0; with
  // `keep_pair` only the situation's, as from one example of a bout to the next.
  void draw_example(bool keep_pair, std::array<double, kDeepInputs>& xs, std::array<double, kDeepOutputs>& ts) {
    for (auto x_at = xs.begin() + (keep_pair ? kDeepInCharge : 0); x_at != xs.end(); ++x_at) {
      double& x = *x_at;
      const int kind = below(10);
      x = kind < 4 ? 0.0 : kind == 4 ? -0.0 : kind < 7 ? 1.0 : uniform(-1.0, 1.0);
    }
    for (double& t : ts) t = below(3) * 0.5;
  }

  // Weights over the whole arrays (units beyond the count too); unit 0 has a
  // bias of -0.0 and zeros of both signs for weights, so its sum stays a zero
  // whose sign the skipped inputs would have changed; a few weights are -0.0,
  // which an update by an input of 0 turns into 0.0.
  void draw_weights() {
    for (auto& row : deep_w_in)
      for (double& w : row) w = below(50) == 0 ? -0.0 : uniform(-0.5, 0.5);
    for (auto& row : deep_w_out)
      for (double& w : row) w = uniform(-0.5, 0.5);
    for (double& b : deep_b_hidden) b = uniform(-0.5, 0.5);
    for (double& b : deep_b_out) b = uniform(-0.5, 0.5);
    deep_b_hidden[0] = -0.0;
    for (auto& row : deep_w_in) row[0] = below(2) == 0 ? 0.0 : -0.0;
    deep_weights_changed();
  }

  static void copy_to(Net& m) {
    m.w_in = deep_w_in;
    m.w_out = deep_w_out;
    m.b_hidden = deep_b_hidden;
    m.b_out = deep_b_out;
  }
};

TEST_P(DeepPaths, MatchThePlainPassesBitForBit) {
  for (const int n : {1, 3, 4, 7, 8, 63, 64, 65, 127, 128, 200, 1024}) {
    SCOPED_TRACE(testing::Message() << n << " units");
    deepAIsettei = {kRate, n, 1};
    draw_weights();
    auto m = std::make_unique<Net>();
    copy_to(*m);
    bool negative_zero_cleared = false;
    int steps_without = 0;  // steps whose inputs of 0 had no -0.0 weight: their rows are skipped
    const int steps = n == kDeepHiddenMax ? 12 : 60;
    // Three steps in four run together with the next example's forward pass.
    const auto fused = [](int step) { return step % 4 != 3; };
    for (int step = 0; step < steps; ++step) {
      SCOPED_TRACE(testing::Message() << "step " << step);
      if (step == 0 || !fused(step - 1)) {
        draw_example(step % 2 == 1, deep_x, deep_t);
        deep_forward_run();
      }
      reference_forward(*m, deep_x, n);
      ASSERT_TRUE(same_bits(m->h.data(), deep_h.data(), n));
      ASSERT_TRUE(same_bits(m->y, deep_y));

      std::vector<int> negative_zeros;  // i * kDeepHiddenMax + j of the -0.0 weights of inputs of 0
      for (int i = 0; i < kDeepInputs; ++i)
        for (int j = 0; j < n; ++j)
          if (deep_x[i] == 0.0 && m->w_in[i][j] == 0.0 && std::signbit(m->w_in[i][j]))
            negative_zeros.push_back(i * kDeepHiddenMax + j);
      steps_without += negative_zeros.empty() ? 1 : 0;
      reference_train(*m, deep_x, deep_t, n);
      if (fused(step)) {
        std::array<double, kDeepInputs> next_x = deep_x;
        std::array<double, kDeepOutputs> next_t;
        draw_example(step % 2 == 0, next_x, next_t);
        deep_backprop_then_forward(step % 3 == 0, step % 3 == 1, next_x);
        ASSERT_TRUE(same_bits(next_x, deep_x));
        deep_t = next_t;
      } else {
        deep_backprop_run(step % 3 == 0, step % 3 == 1);
      }
      ASSERT_TRUE(same_bits(m->d.data(), deep_d.data(), n));
      ASSERT_TRUE(same_bits(m->w_in, deep_w_in));
      ASSERT_TRUE(same_bits(m->w_out, deep_w_out));
      ASSERT_TRUE(same_bits(m->b_hidden, deep_b_hidden));
      ASSERT_TRUE(same_bits(m->b_out, deep_b_out));
      for (const int at : negative_zeros)
        negative_zero_cleared =
            negative_zero_cleared || !std::signbit(m->w_in[at / kDeepHiddenMax][at % kDeepHiddenMax]);
    }
    EXPECT_TRUE(negative_zero_cleared) << "no -0.0 weight of an input of 0 was turned into 0.0";
    EXPECT_GT(steps_without, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryInstructionSet, DeepPaths, ::testing::ValuesIn(kDeepPaths),
                         [](const ::testing::TestParamInfo<DeepPath>& path) { return deep_path_name(path.param); });

// A -0.0 that a loaded file brings into the row of an input of 0, after the
// training step has found that row free of them, is still added a zero, as
// the plain pass does.
TEST(DeepZeroInputs, ANegativeZeroLoadedAfterTrainingIsAddedTo) {
  testing_support::WorkingFolder folder;
  world_reset_all();
  constexpr int kUnits = 8;
  deepAIsettei = {kRate, kUnits, 1};
  mt_seed(5u);
  deep_init_weights();
  deep_x = {};
  deep_x[0] = 1.0;  // input 1 is 0
  deep_t = {};
  deep_t[3] = 1.0;
  deep_forward_run();
  deep_backprop_run(false, false);

  ASSERT_EQ(deep_save(), 0);
  std::string bytes = folder.read_file("data/deep.dat");
  const double negative_zero = -0.0;
  for (int j = 0; j < kUnits; ++j) std::memcpy(bytes.data() + 8 * (kDeepHiddenMax + j), &negative_zero, 8);
  folder.write_file("data/deep.dat", bytes);
  ASSERT_EQ(deep_load(), 0);
  deep_forward_run();
  deep_backprop_run(false, false);
  int cleared = 0;
  for (int j = 0; j < kUnits; ++j) {
    const double plain = -0.0 + (kRate * 0.0) * deep_d[j];
    EXPECT_EQ(std::signbit(deep_w_in[1][j]), std::signbit(plain)) << j;
    cleared += std::signbit(plain) ? 0 : 1;
  }
  EXPECT_GT(cleared, 0);
}

// The program starts on the widest path the processor has; a path it lacks
// is refused and the choice stays.
TEST(DeepPathChoice, WidestSupportedAndNoOther) {
  EXPECT_EQ(deep_path_in_use(), deep_path_best());
  for (DeepPath p : kDeepPaths) {
    if (deep_path_supported(p)) {
      EXPECT_GE(static_cast<int>(deep_path_best()), static_cast<int>(p));
    } else {
      EXPECT_FALSE(deep_path_use(p));
      EXPECT_EQ(deep_path_in_use(), deep_path_best());
    }
  }
}

}  // namespace
