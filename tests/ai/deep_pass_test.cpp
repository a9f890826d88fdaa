// The network's passes: a two-unit network against values worked out by
// hand, the ±500 clamps, the hit statistics with ties, and the inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "ai/deep.h"
#include "ai/deep_log.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/test_support.h"

namespace {

class DeepPass : public ::testing::Test {
 protected:
  void SetUp() override {
    world_reset_all();
    deepAIsettei = {0.1, 2, 1};
  }
};

// x = (1, 0.5, 0 ...); unit 0: bias 0.1, weights 0.2, -0.4; unit 1: weight
// 0.5 from input 0. Output 0 = h0 - h1, output 1 = 0.3 + 0.5 h0, the rest 0.
// Unit 2 lies beyond the two units in use and carries weights that would
// show if it took part.
TEST_F(DeepPass, TwoUnitNetworkMatchesHandComputedValues) {
  deep_x[0] = 1.0;
  deep_x[1] = 0.5;
  deep_b_hidden[0] = 0.1;
  deep_w_in[0][0] = 0.2;
  deep_w_in[1][0] = -0.4;
  deep_w_in[0][1] = 0.5;
  deep_w_out[0][0] = 1.0;
  deep_w_out[1][0] = -1.0;
  deep_w_out[0][1] = 0.5;
  deep_b_out[1] = 0.3;
  deep_w_in[0][2] = 9.0;
  deep_w_out[2][0] = 100.0;
  deep_b_hidden[2] = 7.0;
  deep_t[0] = 1.0;

  deep_forward_run();
  EXPECT_DOUBLE_EQ(deep_h[0], 0.52497918747894);
  EXPECT_DOUBLE_EQ(deep_h[1], 0.6224593312018546);
  EXPECT_DOUBLE_EQ(deep_y[0], 0.4756492435247045);
  EXPECT_DOUBLE_EQ(deep_y[1], 0.6370283883147381);
  EXPECT_EQ(deep_y[2], 0.5);

  deep_backprop_run(true, false);
  EXPECT_DOUBLE_EQ(deep_stats.gosa_tatiai_sum, 14.661379144790033);
  EXPECT_EQ(deep_stats.gosa_waza_sum, 0.0);
  EXPECT_EQ(deep_stats.hit_nerai, 0);  // largest output 1, target 0
  EXPECT_EQ(deep_stats.hit_power, 1);  // all equal: both at the lowest index
  // The deltas use the output weights as they were before the update (unit
  // 1's from -1.0, not from the updated -0.967...).
  EXPECT_DOUBLE_EQ(deep_d[0], 0.05133070683776194);
  EXPECT_DOUBLE_EQ(deep_d[1], -0.1232243742674087);
  EXPECT_DOUBLE_EQ(deep_w_out[0][0], 1.027527323408837);
  EXPECT_DOUBLE_EQ(deep_w_out[1][0], -0.9673612978809201);
  EXPECT_DOUBLE_EQ(deep_w_out[1][1], -0.03965242645469872);
  EXPECT_DOUBLE_EQ(deep_w_in[0][0], 0.2051330706837762);
  EXPECT_DOUBLE_EQ(deep_w_in[1][1], -0.006161218713370435);
  EXPECT_DOUBLE_EQ(deep_b_hidden[0], 0.1051330706837762);
  EXPECT_DOUBLE_EQ(deep_b_out[0], 0.052435075647529555);
  EXPECT_DOUBLE_EQ(deep_b_out[5], -0.05);
  EXPECT_EQ(deep_w_in[0][2], 9.0);
  EXPECT_EQ(deep_w_in[2][0], 0.0);  // input 2 is 0: its weights do not move
  EXPECT_EQ(deep_w_out[2][0], 100.0);
  EXPECT_EQ(deep_b_hidden[2], 7.0);
  EXPECT_EQ(deep_log.far_count + deep_log.near_count, 0);
}

TEST_F(DeepPass, ClampsAtFiveHundred) {
  deep_b_out[0] = 500.001;
  deep_b_out[1] = -500.001;
  deep_b_out[2] = 500.0;
  deep_b_out[3] = -500.0;
  deep_forward_run();
  EXPECT_EQ(deep_y[0], 1.0);
  EXPECT_EQ(deep_y[1], 0.0);
  EXPECT_EQ(deep_y[2], sigmoid(500.0));
  EXPECT_EQ(deep_y[3], sigmoid(-500.0));
  EXPECT_GT(deep_y[3], 0.0);
}

// Step examples count as far or near and hit when the target's output is the
// largest, all-equal outputs counting their lowest index.
TEST_F(DeepPass, StepExampleStatistics) {
  struct Case {
    bool far;
    int target;
    int hit_far, hit_near, far_count, near_count;
  };
  for (const Case& c :
       {Case{true, 9, 1, 0, 1, 0}, {true, 10, 0, 0, 1, 0}, {false, 11, 0, 1, 0, 1}, {false, 28, 0, 0, 0, 1}}) {
    SetUp();
    deep_t[static_cast<std::size_t>(c.target)] = 1.0;
    deep_forward_run();  // every output 0.5
    deep_backprop_run(false, c.far);
    EXPECT_EQ(deep_stats.hit_far, c.hit_far) << c.target;
    EXPECT_EQ(deep_stats.hit_near, c.hit_near) << c.target;
    EXPECT_EQ(deep_log.far_count, c.far_count) << c.target;
    EXPECT_EQ(deep_log.near_count, c.near_count) << c.target;
    EXPECT_DOUBLE_EQ(deep_stats.gosa_waza_sum, 0.5 * 28 + 0.5);
    EXPECT_EQ(deep_stats.gosa_tatiai_sum, 0.0);
  }
}

TEST_F(DeepPass, Inputs) {
  NouryokuBlock& n = rikisi_table[4].nouryoku;
  n.sinchou = 185;
  n.taijuu = 160;
  n.kerutikara = 199;
  n.migiwanryoku = 33;
  n.baransu = 66;
  n.hikituke = 1;
  n.juunansei = 99;
  n.hidarisukuinage = 9;
  deep_x.fill(7.0);
  deep_input_pair(4, 708);
  EXPECT_DOUBLE_EQ(deep_x[0], 15 * 0.02);
  EXPECT_DOUBLE_EQ(deep_x[1], 90 / 180.0);
  EXPECT_DOUBLE_EQ(deep_x[5], 1.0);
  EXPECT_DOUBLE_EQ(deep_x[6], 33 / 99.0);
  EXPECT_DOUBLE_EQ(deep_x[8], 66 / 99.0);
  EXPECT_DOUBLE_EQ(deep_x[20], -1.0);
  EXPECT_DOUBLE_EQ(deep_x[27], 1.0);
  EXPECT_EQ(deep_x[28], 0.0);
  EXPECT_DOUBLE_EQ(deep_x[36], 9 / 99.0);
  for (int i = 37; i < 74; ++i) EXPECT_EQ(deep_x[static_cast<std::size_t>(i)], 0.0) << i;  // no such slot
  EXPECT_EQ(deep_x[74], 7.0);

  deep_input_step({2, 0, 7, -3, 4, 0, 1, 3, -3, 2, 1, 33});
  const std::array<int, 8> ones = {77, 78, 87, 88, 94, 101, 103, 112};
  for (int i = 74; i < 115; ++i) {
    const bool one = std::find(ones.begin(), ones.end(), i) != ones.end();
    if (i == 81 || i == 82 || i == 114) continue;
    EXPECT_EQ(deep_x[static_cast<std::size_t>(i)], one ? 1.0 : 0.0) << i;
  }
  EXPECT_DOUBLE_EQ(deep_x[81], 0.7);
  EXPECT_DOUBLE_EQ(deep_x[82], -0.3);
  EXPECT_DOUBLE_EQ(deep_x[114], 33 / 99.0);

  deep_input_step({0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 1});  // a ring position off the board sets none
  for (int i = 103; i < 110; ++i) EXPECT_EQ(deep_x[static_cast<std::size_t>(i)], 0.0);
  deep_input_charge();
  EXPECT_EQ(deep_x[74], 1.0);
  for (int i = 75; i < 115; ++i) EXPECT_EQ(deep_x[static_cast<std::size_t>(i)], 0.0);
}

}  // namespace
