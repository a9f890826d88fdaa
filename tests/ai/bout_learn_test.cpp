// After-bout learning: meetings, charge counters and scores by winner and
// class, the walk over the log with one judgement per situation and side,
// and the log reset before a bout decided at the charge.
#include <gtest/gtest.h>

#include "ai/bout_learn.h"
#include "ai/bout_log.h"
#include "learning_fixture.h"

namespace {

constexpr int kA = 5;
constexpr int kB = 9;
constexpr int kPatternA = 3;
constexpr int kPatternB = 12;

class BoutLearn : public LearningWorld {
 protected:
  void SetUp() override {
    LearningWorld::SetUp();
    rank(kA, 0, 0);  // a far above b: a's class against b is 0, b's against a 9
    rank(kB, 50, 4);
    tatiai_pattern_a = kPatternA;
    tatiai_pattern_b = kPatternB;
  }
  // Appends an entry as the log would hold it.
  static void entry(int actor, int other, int action, int yotsu, int belt_mr, int joutai_class) {
    const auto i = static_cast<std::size_t>(bout_log.log_len++);
    bout_log.log_actor[i] = actor;
    bout_log.log_other[i] = other;
    bout_log.log_waza[i] = static_cast<std::uint8_t>(action);
    bout_log.log_yotsu[i] = static_cast<std::uint8_t>(yotsu);
    bout_log.log_belt_mr[i] = static_cast<std::uint8_t>(belt_mr);
    bout_log.log_belt_hr[i] = bout_log.log_belt_mo[i] = bout_log.log_belt_ho[i] = 0;
    bout_log.log_joutai_class[i] = static_cast<std::uint8_t>(joutai_class);
  }
  static int key(int action, int yotsu, int belt_mr, int joutai) {
    return situation_key(action, yotsu, belt_mr, 0, 0, 0, joutai);
  }
};

// Only the class of the winner against the loser lets the draws of 50 succeed.
TEST_F(BoutLearn, MeetingsAndChargePlansByWinner) {
  take_extension();
  for (const int winner : {kA, kB}) {
    SCOPED_TRACE(winner);
    const int loser = winner == kA ? kB : kA;
    const int pw = winner == kA ? kPatternA : kPatternB;
    const int pl = winner == kA ? kPatternB : kPatternA;
    const int g = winner == kA ? 0 : 9;
    chances(50, 50);
    AIhyoka_updownkakuritu[0][static_cast<std::size_t>(g)] = 51;
    AIhyoka_updownkakuritu[1][static_cast<std::size_t>(g)] = 51;
    for (auto [w, o] : {std::pair{kA, kB}, {kB, kA}, {kA, kA}, {kB, kB}}) {
      set_charge_score(w, o, kPatternA, 2);
      set_charge_score(w, o, kPatternB, 2);
    }
    const int meets = meet_count[kA][kB];
    const int a_uses = tatiai_bosuu[kA][kPatternA];
    const int wins = tatiai_kouka[winner][pw];
    const int loser_wins = tatiai_kouka[loser][pl];
    const int loser_wins_against = rbetut_kouka_at(loser, winner, pl);

    draws({50, 50, 50, 50});
    bout_result_learn(kA, kB, winner);
    EXPECT_EQ(draws_made(), 4u);
    EXPECT_EQ(charge_score(winner, loser, pw), 3);
    EXPECT_EQ(charge_score(loser, winner, pl), 1);
    EXPECT_EQ(charge_score(winner, winner, pw), 3);
    EXPECT_EQ(charge_score(loser, loser, pl), 1);
    EXPECT_EQ(charge_score(winner, loser, pl), 2);
    EXPECT_EQ(meet_count[kA][kB], meets + 1);
    EXPECT_EQ(meet_count[kB][kA], meets + 1);
    EXPECT_EQ(tatiai_bosuu[kA][kPatternA], a_uses + 1);
    EXPECT_EQ(tatiai_bosuu_run[kB][kPatternB], a_uses + 1);
    EXPECT_EQ(tatiai_kouka[winner][pw], wins + 1);
    EXPECT_EQ(tatiai_kouka_run[winner][pw], wins + 1);
    EXPECT_EQ(tatiai_kouka[loser][pl], loser_wins);
    EXPECT_EQ(rbetut_bosuu_at(kB, kA, kPatternB), a_uses + 1);
    EXPECT_EQ(rbetut_kouka_at(winner, loser, pw), 1);
    EXPECT_EQ(rbetut_kouka_at(loser, winner, pl), loser_wins_against);
  }
}

TEST_F(BoutLearn, EachSituationIsJudgedOncePerSide) {
  // Charge scores that cannot move, so every draw below is an action's.
  set_charge_score(kB, kA, kPatternB, 3);
  set_charge_score(kB, kB, kPatternB, 3);
  const int push = slot_of(key(kOsi, 0, 0, 1));
  const int grab = slot_of(key(kKumi, 0, 0, 2));
  const int reversal = slot_of(key(kMigiKaesi, 1, 1, 1));
  const int later = slot_of(key(kKumi, 0, 0, 3));
  for (int n : {push, grab, reversal}) {
    set_score(kA, kB, n, 2);
    set_score(kA, kA, n, 2);
    set_score(kB, kA, n, 3);
    set_score(kB, kB, n, 2);
  }
  set_score(kA, kB, later, 2);
  const int seme = slot_of(key(kSeme, 1, 1, 1));
  set_score(kA, kB, seme, 2);

  for (int i = 0; i < 3; ++i) entry(kA, kB, kOsi, 0, 0, 1);  // the loser pushes three times alike
  entry(kB, kA, kOsi, 0, 0, 1);                              // the winner in the same situation
  entry(kA, kB, kKumi, 0, 0, 2);
  entry(kB, kA, kMigiKaesi, 1, 1, 1);
  entry(kB, kA, kMigiKaesi, 1, 1, 1);
  entry(kA, kB, kSeme, 1, 1, 1);  // judged when it was logged, not here
  bout_log.log_len++;             // an empty entry ends the walk
  entry(kA, kB, kKumi, 0, 0, 3);

  draws({});
  bout_result_learn(kA, kB, kB);
  EXPECT_EQ(score(kA, kB, push), 1);
  EXPECT_EQ(score(kA, kA, push), 1);
  EXPECT_EQ(score(kB, kA, push), 3);
  EXPECT_EQ(score(kB, kB, push), 3);
  EXPECT_EQ(score(kA, kB, grab), 1);
  EXPECT_EQ(score(kB, kA, reversal), 3);
  EXPECT_EQ(score(kB, kB, reversal), 3);
  EXPECT_EQ(score(kA, kB, seme), 2);
  EXPECT_EQ(score(kA, kB, later), 2);
  // loser: push 2 + grab 2; winner: push 1 (his record against a is at 3) + reversal 1
  EXPECT_EQ(draws_made(), 6u);
}

// The next bout is decided at the charge: the reset before it leaves nothing
// of the last bout's log to learn from.
TEST_F(BoutLearn, BoutDecidedAtTheChargeLearnsNoActions) {
  const int push = slot_of(key(kOsi, 0, 0, 1));
  set_score(kA, kB, push, 2);
  entry(kA, kB, kOsi, 0, 0, 1);
  bout_log_reset();
  bout_result_learn(kA, kB, kB);
  EXPECT_EQ(score(kA, kB, push), 2);
  EXPECT_EQ(meet_count[kA][kB], 1);
  EXPECT_EQ(charge_score(kB, kA, kPatternB), 1);
}

TEST_F(BoutLearn, MemoryShortCountsOnly) {
  go_memory_short();
  entry(kA, kB, kOsi, 0, 0, 1);
  draws({});
  bout_result_learn(kA, kB, kA);
  EXPECT_EQ(draws_made(), 0u);
  EXPECT_EQ(meet_count[kB][kA], 1);
  EXPECT_EQ(tatiai_bosuu[kB][kPatternB], 1);
  EXPECT_EQ(tatiai_kouka[kA][kPatternA], 1);
}

TEST_F(BoutLearn, BadArgumentsLearnNothing) {
  tatiai_pattern_b = 20;
  bout_result_learn(kA, kB, 3);
  EXPECT_EQ(meet_count[kA][kB], 0);
  bout_result_learn(kA, kB, kA);  // a plan out of range is not counted
  EXPECT_EQ(meet_count[kA][kB], 1);
  EXPECT_EQ(tatiai_bosuu[kA][kPatternA], 1);
  int b_uses = 0;
  for (int p = 0; p < kTatiaiPatterns; ++p) b_uses += tatiai_bosuu[kB][p];
  EXPECT_EQ(b_uses, 0);
}

}  // namespace
