// Training the network from a bout: which logged steps become examples, the
// key deduplication, the winner's side, the full log, and the log's places.
#include <gtest/gtest.h>

#include <vector>

#include "ai/deep.h"
#include "ai/deep_log.h"
#include "bout/engine/bout.h"
#include "model/world.h"
#include "model/world_reset.h"

namespace {

constexpr int kW = 3;  // the winner
constexpr int kL = 4;

struct LoggedStep {
  int actor;
  int action;  // -1: the chosen action did not apply
  int ring_pos = 0;
};

class DeepTrain : public ::testing::Test {
 protected:
  // Tests with several cases call this again between them, since the log, the statistics and the
  // weights would otherwise carry over.
  void SetUp() override {
    world_reset_all();
    deepAIsettei = {0.01, 4, 1};
    deep_log.win_side = 1;
    deep_log.train_rikisi = kW;
    deep_log.lose_rikisi = kL;
  }

  // Each step first opens its place in the log, then records the situation, then the action. With
  // action -1 the last call is left out, so the place is used up but keeps kDeepNoAction.
  static void log_bout(const std::vector<LoggedStep>& steps) {
    for (const LoggedStep& s : steps) {
      deep_log_advance();
      acting_rikisi = s.actor;
      other_rikisi = s.actor == kW ? kL : kW;
      bout_context.phase = kKumiai;
      bout_context.ring_pos = s.ring_pos;
      deep_log_step_state();
      if (s.action >= 0) deep_log_step_action(s.action);
    }
  }
  // Input 114 holds the step's place divided by 99, and deep_x still holds the last example
  // trained, so this gives that example's place; the 0.5 rounds to the nearest whole number.
  static int trained_place() { return static_cast<int>(deep_x[114] * 99 + 0.5); }
};

TEST_F(DeepTrain, WhichStepsBecomeExamples) {
  struct Case {
    const char* what;
    std::vector<LoggedStep> steps;
    int far, near, last_place;  // last_place 0: only the charge was trained
  };
  // Places count every logged step, the loser's and the unapplied ones too: in the third case the
  // winner's kSeme is trained as place 3. A repeat in the same situation is dropped, so the fourth
  // case ends on place 1, while a changed ring position makes a new key.
  const std::vector<Case> cases = {
      {"one push by the winner", {{kW, kOsi}}, 1, 0, 1},
      {"closing in, special and the loser's steps", {{kW, kYotsu}, {kW, kSpecial}, {kL, kOsi}, {kL, kSeme}}, 0, 0, 0},
      {"a step that did not apply keeps the later numbers", {{kW, -1}, {kL, kSeme}, {kW, kSeme}}, 0, 1, 3},
      {"the same action in the same situation", {{kW, kSeme}, {kL, kSeme}, {kW, kSeme}}, 0, 1, 1},
      {"the same action one place further on", {{kW, kSeme, 0}, {kW, kSeme, 1}}, 0, 2, 2},
      {"grips and throws", {{kW, kKumi}, {kW, kMigiUwate}, {kW, kHidariSukuinage}}, 1, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    log_bout(c.steps);
    deep_train_bout();
    EXPECT_EQ(deep_log.far_count, c.far);
    EXPECT_EQ(deep_log.near_count, c.near);
    EXPECT_GT(deep_stats.gosa_tatiai_sum, 0.0);  // the charge example
    if (c.last_place == 0) {
      EXPECT_EQ(deep_x[74], 1.0);
    } else {
      EXPECT_EQ(deep_x[74], 0.0);
      EXPECT_EQ(trained_place(), c.last_place);
    }
  }
}

TEST_F(DeepTrain, WinnerAsSecondWrestler) {
  // The two wrestlers get different charges so that the targets show whose was taken: b's 4 and 2
  // give outputs 4 and 5 + 2 = 7, where a's would give 1 and 6. No step is logged, so deep_t keeps
  // the charge's targets.
  bout_context.tatiai_nerai_a = 1;
  bout_context.tatiai_power_a = 1;
  bout_context.tatiai_nerai_b = 4;
  bout_context.tatiai_power_b = 2;
  deep_targets_set_tatiai();
  deep_log.win_side = 2;
  deep_train_bout();
  for (int k = 0; k < kDeepOutputs; ++k)
    EXPECT_EQ(deep_t[static_cast<std::size_t>(k)], k == 4 || k == 7 ? 0.5 : 0.0) << k;

  SetUp();
  deep_log.win_side = 2;
  log_bout({{kW, kSeme, 2}});
  deep_train_bout();
  // The position was logged as 2 and is negated for side 2 before it enters the key. The ring
  // inputs centre on 106, so -2 sets 104 and leaves 108, the unturned position, at 0.
  EXPECT_EQ(deep_log.dlog_key2[1], -2 * 10 + kKumiai);
  EXPECT_EQ(deep_x[104], 1.0);  // ring position -2 seen from b
  EXPECT_EQ(deep_x[108], 0.0);
  EXPECT_EQ(deep_log.dlog_key1[1], kSeme * 10000);
}

TEST_F(DeepTrain, BoutsThatTrainNothing) {
  for (int which = 0; which < 2; ++which) {
    SetUp();
    // A training step adds the rate times the error to each output bias, so an unchanged 0.25
    // shows that not even the charge was trained.
    deep_b_out[0] = 0.25;
    log_bout({{kW, kOsi}});
    if (which == 0) deep_log.train_rikisi = kDeepNoTrain;
    if (which == 1) rikisi_table[kL].offer_today = 1;
    deep_train_bout();
    EXPECT_EQ(deep_b_out[0], 0.25);
    EXPECT_EQ(deep_stats.gosa_tatiai_sum, 0.0);
  }
}

TEST_F(DeepTrain, FullLogTrainsOnlyTheCharge) {
  std::vector<LoggedStep> steps(99, {kW, kSeme});
  // The positions run through -3..3, seven different situations, so deduplication alone would
  // still leave examples; the zero counts below come from the log being full.
  for (int i = 0; i < 99; ++i) steps[static_cast<std::size_t>(i)].ring_pos = i % 7 - 3;
  log_bout(steps);
  ASSERT_EQ(deep_log.deep_log_len, 99);
  deep_train_bout();
  EXPECT_EQ(deep_log.far_count + deep_log.near_count, 0);
  EXPECT_GT(deep_stats.gosa_tatiai_sum, 0.0);
}

// Past 99 steps places 1..69 keep the bout's opening; the rest move down.
TEST_F(DeepTrain, PlacesOnceTheLogIsFull) {
  for (int n = 1; n <= 101; ++n) {
    deep_log_advance();
    acting_rikisi = n;
    deep_log_step_state();
    if (n != 101) deep_log_step_action(kSeme);
  }
  EXPECT_EQ(deep_log.deep_log_len, 99);
  EXPECT_EQ(deep_log.dlog_actor[69], 69);
  // Steps 100 and 101 each push out the entry at place 70: first step 70 goes, then step 71, which
  // leaves step 72 there.
  EXPECT_EQ(deep_log.dlog_actor[70], 72);
  EXPECT_EQ(deep_log.dlog_actor[98], 100);
  EXPECT_EQ(deep_log.dlog_actor[99], 101);
  EXPECT_EQ(deep_log.dlog_action[98], kSeme);
  EXPECT_EQ(deep_log.dlog_action[99], kDeepNoAction);  // the new step has not applied

  deep_log_reset();
  EXPECT_EQ(deep_log.deep_log_len, 0);
  EXPECT_EQ(deep_log.dlog_action[1], kDeepNoAction);
}

}  // namespace
