// The network's choices: the drawn start of the search, ties, the groups by
// phase, the inputs of each side, and a choice that survives NaN outputs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "ai/deep.h"
#include "ai/deep_choose.h"
#include "ai/deep_log.h"
#include "bout/engine/bout.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/test_support.h"

namespace {

constexpr int kA = 10;
constexpr int kB = 20;

class DeepChoose : public ::testing::Test {
 protected:
  // With every weight 0 each output is the sigmoid of its bias alone.
  void SetUp() override {
    plat::test::reset();
    world_reset_all();
    deepAIsettei = {0.001, 3, 1};
  }
  static void draws(const std::vector<int>& v) {
    plat::test::script_rand(v);
    plat::test::clear_rand_record();
  }
  static const std::vector<int>& bounds() { return plat::test::rand_bounds(); }
};

TEST_F(DeepChoose, TheSearchStartsAtTheDrawnOutput) {
  for (int r = 0; r < 5; ++r) {  // all equal: the start itself
    draws({r});
    EXPECT_EQ(deep_choose_tatiai_nerai(kA, kB), r);
    EXPECT_EQ(bounds(), std::vector<int>{4});
  }
  deep_b_out[0] = deep_b_out[1] = 1.0;  // two equal best outputs
  for (auto [r, nerai] : {std::pair{0, 0}, {1, 1}, {2, 0}, {3, 0}, {4, 0}}) {
    draws({r});
    EXPECT_EQ(deep_choose_tatiai_nerai(kA, kB), nerai) << r;
  }
  deep_b_out[7] = 2.0;
  draws({3});
  EXPECT_EQ(deep_choose_tatiai_power(kA, kB), 2);
  EXPECT_EQ(bounds(), std::vector<int>{3});
}

TEST_F(DeepChoose, ActionGroupsByPhase) {
  deep_b_out[10] = 1.0;         // kumi
  deep_b_out[kMiai + 7] = 1.0;  // miai, whether or not it can apply
  struct Case {
    int phase, action;
    std::vector<int> bounds;
  };
  for (const Case& c : {Case{kHanare, kKumi, {1}}, {kSekkin, kYotsu, {}}, {kKumiai, kMiai, {17}}}) {
    bout_context.phase = c.phase;
    draws({0});
    EXPECT_EQ(deep_choose_action(kA, kB, 1), c.action) << c.phase;
    EXPECT_EQ(bounds(), c.bounds) << c.phase;
  }
}

TEST_F(DeepChoose, InputsOfEachSide) {
  rikisi_table[kA].nouryoku.sinchou = 180;
  rikisi_table[kB].nouryoku.sinchou = 190;
  draws({0});
  deep_choose_tatiai_nerai(kB, kA);
  EXPECT_DOUBLE_EQ(deep_x[0], 20 * 0.02);
  EXPECT_DOUBLE_EQ(deep_x[37], 10 * 0.02);
  EXPECT_EQ(deep_x[74], 1.0);

  bout_context.phase = kKumiai;
  bout_context.ring_pos = 2;
  deep_log.deep_log_len = 9;
  for (auto [side, input] : {std::pair{1, 108}, {2, 104}}) {
    draws({0});
    deep_choose_action(kB, kA, side);
    for (int i = 103; i < 110; ++i) EXPECT_EQ(deep_x[static_cast<std::size_t>(i)], i == input ? 1.0 : 0.0) << side;
    EXPECT_DOUBLE_EQ(deep_x[114], 9 / 99.0);
    EXPECT_EQ(deep_x[74], 0.0);
  }
}

TEST_F(DeepChoose, NaNOutputsStillGiveAChoice) {
  deep_b_out.fill(std::numeric_limits<double>::quiet_NaN());
  draws({3});
  EXPECT_EQ(deep_choose_tatiai_nerai(kA, kB), 3);
  draws({2});
  EXPECT_EQ(deep_choose_tatiai_power(kA, kB), 2);
  bout_context.phase = kKumiai;
  draws({5});
  EXPECT_EQ(deep_choose_action(kA, kB, 1), 4 + 5);
  bout_context.phase = kHanare;
  draws({1});
  EXPECT_EQ(deep_choose_action(kA, kB, 1), kKumi);
}

}  // namespace
