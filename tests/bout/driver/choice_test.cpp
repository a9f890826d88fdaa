// The action choice: which branch chooses, the default plans and their use
// counts, the learned-score scan and its random action, and the hand prompt.
#include <vector>

#include "bout/driver/presentation.h"
#include "model/situation_index.h"
#include "platform/kit.h"
#include "driver_fixture.h"

namespace driver_test {
namespace {

using ChoiceTest = DriverTest;

// ---- branch --------------------------------------------------------------------------

struct BranchCase {
  int mode;
  int sousaflag;
  int ff;
  BoutKind kind;
  bool scores;  // learned scores held
  ChoiceBranch expected;
};

// The hand branch does not depend on whether anybody watches the bout: its
// prompt is drawn in any case.
TEST_F(ChoiceTest, BranchFollowsModeHandFlagAndBoutKind) {
  // clang-format off
  const std::vector<BranchCase> cases = {
      {sakusen_mode::gakushuu, 0, 1, kBoutLive, true, kBranchLearning},
      {sakusen_mode::gakushuu, 0, 1, kBoutLive, false, kBranchPlan},  // memory-short: plays as kitei
      {sakusen_mode::deep, 1, 1, kBoutLive, false, kBranchNetwork},
      {sakusen_mode::deep, 0, 1, kBoutPractice, false, kBranchNone},
      {sakusen_mode::kitei, 0, 1, kBoutLive, false, kBranchPlan},
      {sakusen_mode::kset, 1, 1, kBoutLive, false, kBranchHand},
      {sakusen_mode::kitei, 1, 1, kBoutLive, false, kBranchHand},
      {sakusen_mode::kitei, 1, 2, kBoutLive, false, kBranchPlan},    // fast-forwarding
      {sakusen_mode::kitei, 1, 1, kBoutPractice, false, kBranchPlan},
      {sakusen_mode::sset, 1, 1, kBoutLive, false, kBranchRule},     // hand flag only for kitei/kset
      {7, 0, 1, kBoutLive, false, kBranchRule},                      // unknown mode
      {-3, 0, 1, kBoutPractice, false, kBranchNone},
  };
  // clang-format on
  for (const BranchCase& c : cases) {
    learning_state_reset();
    memoryfusokuflag = 1;
    if (c.scores) take_scores();
    tactic(kA).mode = static_cast<std::int8_t>(c.mode);
    rec(kA).sousaflag = static_cast<std::int8_t>(c.sousaflag);
    fast_forward_mode = c.ff;
    EXPECT_EQ(choice_branch(kA, c.kind), c.expected) << "mode " << c.mode << " hand " << c.sousaflag << " ff " << c.ff;
  }
}

// ---- default plans ---------------------------------------------------------------------

TEST_F(ChoiceTest, KiteiPlanIsTheStyleRowAsStored) {
  waza_pattern_table.blocks[0][3] = {1, 2, 1, 1, 2};
  waza_pattern_table.blocks[1][3] = {3, 0, 999, 1, 2};
  waza_pattern_table.blocks[4][3] = {8, 14, 4, 9, 21};
  waza_pattern_table.blocks[5][3] = {2, 2, 1, 7, 999};
  default_plan_fill(1, kA, 3);
  const DefaultPlan& p = default_plans[0];
  EXPECT_EQ(p.hanare_waza, (PlanRow{1, 2, 1, 1, 2}));
  EXPECT_EQ(p.hanare_limit, (PlanRow{3, 0, 999, 1, 2}));
  EXPECT_EQ(p.kumiai_waza, (PlanRow{8, 14, 4, 9, 21}));
  EXPECT_EQ(p.kumiai_limit, (PlanRow{2, 2, 1, 7, 999}));

  // A style outside 0..23 has no row: no usable slot.
  waza_pattern_table.blocks[0][30] = {1, 1, 1, 1, 1};
  waza_pattern_table.blocks[1][30] = {5, 5, 5, 5, 5};
  default_plan_fill(1, kA, 30);
  EXPECT_EQ(default_plans[0].hanare_limit, (PlanRow{}));
}

TEST_F(ChoiceTest, KsetPlanByOpeningStyle) {
  tactic(kB).mode = sakusen_mode::kset;
  rec(kB).k_waza = {4, 8, 14, 10, 20};
  rec(kB).k_waza_limit = {1, 10, 999, 2, 3};
  struct Case {
    int style;
    PlanRow waza;
    PlanRow limit;
  };
  for (const Case& c : std::vector<Case>{{0, {1, 1, 1, 1, 1}, {999, 999, 999, 999, 999}},
                                         {1, {1, 2, 1, 2, 1}, {1, 1, 1, 1, 1}},
                                         {2, {2, 2, 2, 2, 2}, {999, 999, 999, 999, 999}},
                                         {7, {1, 2, 1, 2, 1}, {1, 1, 1, 1, 1}}}) {
    rec(kB).k_open_style = c.style;
    default_plan_fill(2, kB, 3);
    EXPECT_EQ(default_plans[1].hanare_waza, c.waza) << c.style;
    EXPECT_EQ(default_plans[1].hanare_limit, c.limit) << c.style;
    EXPECT_EQ(default_plans[1].kumiai_waza, (PlanRow{4, 8, 14, 10, 20}));
    EXPECT_EQ(default_plans[1].kumiai_limit, (PlanRow{1, 10, 999, 2, 3}));
  }
  // A side in another mode (an adapted one plays sset) has no plan.
  tactic(kB).mode = sakusen_mode::sset;
  default_plan_fill(2, kB, 3);
  EXPECT_EQ(default_plans[1].kumiai_limit, (PlanRow{}));
  EXPECT_EQ(default_plans[1].hanare_limit, (PlanRow{}));
}

// The actions one exchange gives when every step applies: the first action.
int plan_exchange(int side) {
  PlanCursor cursor;
  return plan_next_action(side, cursor);
}

TEST_F(ChoiceTest, PlanPlaysSlotsInTurnAndRestartsAfterTheLast) {
  default_plans[0].hanare_waza = {1, 2, 1, 2, 9};
  default_plans[0].hanare_limit = {2, 1, 1, 1, 1};
  std::vector<int> played;
  for (int i = 0; i < 8; ++i) played.push_back(plan_exchange(1));
  EXPECT_EQ(played, (std::vector<int>{1, 1, 2, 1, 2, 9, 1, 1}));
  // Side b's counts and the grip-phase counts are separate.
  EXPECT_EQ(plan_counts(2, kHanare)[0], 0);
  EXPECT_EQ(plan_counts(1, kKumiai)[0], 0);
}

TEST_F(ChoiceTest, FailedStepMovesOnAndFiveFailuresEndTheExchange) {
  default_plans[0].kumiai_waza = {14, 15, 16, 17, 18};
  default_plans[0].kumiai_limit = {3, 3, 3, 3, 3};
  bout_context.phase = kKumiai;
  PlanCursor cursor;
  std::vector<int> tried;
  for (int act = plan_next_action(1, cursor); act >= 0; act = plan_next_action(1, cursor)) tried.push_back(act);
  EXPECT_EQ(tried, (std::vector<int>{14, 15, 16, 17, 18}));
  const std::int32_t* counts = plan_counts(1, kKumiai);
  EXPECT_EQ(std::vector<int>(counts, counts + 5), (std::vector<int>{1, 1, 1, 1, 1}));
}

TEST_F(ChoiceTest, PlanWithoutUsableSlotGivesNoActionAtOnce) {
  bout_context.phase = kKumiai;
  default_plans[0].kumiai_waza = {14, 15, 16, 40, 18};
  default_plans[0].kumiai_limit = {0, 0, 0, 5, 0};  // the one slot with uses holds no action
  PlanCursor cursor;
  EXPECT_EQ(plan_next_action(1, cursor), -1);
  EXPECT_EQ(cursor.attempts, 0);
}

TEST_F(ChoiceTest, ClosingInGivesYotsuWithoutCounting) {
  bout_context.phase = kSekkin;
  default_plans[0].hanare_limit = {1, 1, 1, 1, 1};
  EXPECT_EQ(plan_exchange(1), kYotsu);
  EXPECT_EQ(plan_counts(1, kHanare)[0], 0);
}

// ---- learning branch -----------------------------------------------------------------

class LearningChoiceTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    take_scores();
    tatiai_pattern_a = 5;  // aim 1
  }
  // The score of action n in the present situation, for a against b.
  static void score(int n, int s) {
    bout_log_begin();
    const LogSituation sit = situation_from_snapshot(step_snapshot, kB);
    const int slot = ai_index_table[static_cast<std::size_t>(situation_key_of(n, sit))];
    ASSERT_GE(slot, 0) << n;
    record_score_store(learned_record(kA, learn_record_opponent(kA, kB)), slot, s);
  }
};

TEST_F(LearningChoiceTest, TieGoesToTheFirstActionFromTheDrawnStart) {
  score(1, 2);
  score(2, 2);
  script({1});  // start 2 (kumi), then 3, ..., 21, 0, 1
  EXPECT_EQ(learning_choose(1, true), kKumi);
  EXPECT_EQ(bounds(), (std::vector<int>{1, 99}));
  script({0});  // start 1 (osi)
  EXPECT_EQ(learning_choose(1, true), kOsi);
}

TEST_F(LearningChoiceTest, PlanAimedAtNoFormationBarsKumiOnlyInLiveBouts) {
  tatiai_pattern_a = 2;  // aim 0
  score(1, 1);
  score(2, 3);
  script({1, 50});
  EXPECT_EQ(learning_choose(1, true), kOsi);
  script({1, 50});
  EXPECT_EQ(learning_choose(1, false), kKumi);
}

TEST_F(LearningChoiceTest, GripStartRedrawsNineAndAimBarsGripFights) {
  bout_context.phase = kKumiai;
  bout_context.migite_self = kSasi;  // migiyotsu (y 1) with a plan aimed at it
  bout_context.hidarite_self = kSoto;
  score(kMigiKaesi, 3);
  score(kSeme, 1);
  script({5, 5, 0});  // start 9 twice, then 4
  EXPECT_EQ(learning_scan(1, true), kSeme);
  EXPECT_EQ(bounds(), (std::vector<int>{17, 17, 17}));

  // A source that only ever gives 9 does not hang the scan: after 32 draws it
  // starts at 10 (barred by the aim), so the next scored action is seme.
  script(std::vector<int>(40, 5));
  EXPECT_EQ(learning_scan(1, true), kSeme);
  EXPECT_EQ(bounds().size(), 32u);
}

TEST_F(LearningChoiceTest, RandomActionRateIsChosenByLossMargin) {
  score(kOsi, 3);
  // Losses against b in rows 0-3, a win in row 4: k = 3. Row 0's later win
  // does not count (only a row's first decided meeting does), nor does a
  // meeting with someone else.
  for (std::size_t row = 0; row < 4; ++row) {
    rec(kA).hist_aite[row][3] = kB;
    rec(kA).recent_lostflag[row][3] = 1;
  }
  rec(kA).hist_aite[0][9] = kB;
  rec(kA).recent_winflag[0][9] = 1;
  rec(kA).hist_aite[4][5] = kB;
  rec(kA).recent_winflag[4][5] = 1;
  rec(kA).hist_aite[5][1] = 77;
  rec(kA).recent_lostflag[5][1] = 1;
  AIwazarandomritu[3] = 60;

  script({0, 60});
  EXPECT_EQ(learning_choose(1, true), kOsi);
  EXPECT_EQ(bounds().size(), 2u);

  // The random action is drawn from all 22 again and again until it is no
  // grip fight and has a score slot: 12 is a grip fight, miai (9) and yotsu
  // (3) have no slot, kumi has one apart.
  script({0, 59, 12, 9, 3, 2});
  EXPECT_EQ(learning_choose(1, true), kKumi);
  EXPECT_EQ(bounds(), (std::vector<int>{1, 99, 21, 21, 21, 21}));
}

TEST_F(LearningChoiceTest, NoScoreSlotAndNoRandomGivesNone) {
  learning_state_reset();
  memoryfusokuflag = 1;  // tables gone: every record is missing
  script({0});
  EXPECT_EQ(learning_choose(1, true), -1);

  // No action has a slot in this situation: a random action is due, but
  // there is none to draw, so nothing is drawn after the rate's roll.
  ai_index_table.fill(-1);
  AIwazarandomritu.fill(100);
  script({0, 0, 2, 2});
  EXPECT_EQ(learning_choose(1, true), -1);
  EXPECT_EQ(bounds(), (std::vector<int>{1, 99}));
}

// ---- hand branch ---------------------------------------------------------------------

class HandTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    button_table_a = {};
    for (int i = 0; i < 40; ++i) {
      const int r = i / 2;
      button_table_a.left[static_cast<std::size_t>(i)] = i % 2 == 0 ? 3 : 92;
      button_table_a.right[static_cast<std::size_t>(i)] = i % 2 == 0 ? 90 : 183;
      button_table_a.top[static_cast<std::size_t>(i)] = 97 + 19 * r;
      button_table_a.bottom[static_cast<std::size_t>(i)] = 114 + 19 * r;
    }
  }
  static void click_button(int i) { plat::test::queue_click(10 + (i % 2) * 90, 100 + 19 * (i / 2)); }
  // One choice, then the wait of the bout's step before the next choice.
  static int choose() {
    const int act = hand_choose(kA, kB);
    Sleep(1);
    return act;
  }
};

TEST_F(HandTest, ButtonsAndKeysApart) {
  click_button(3);
  EXPECT_EQ(choose(), kKumi);
  plat::test::queue_key_press(72);  // keypad 8
  EXPECT_EQ(choose(), kOsi);
  plat::test::queue_key_press(23);  // I
  EXPECT_EQ(choose(), kKumi);
}

TEST_F(HandTest, GripButtonsFollowTheArmsGrip) {
  bout_context.phase = kKumiai;
  bout_context.migite_self = kSasi;
  bout_context.hidarite_self = kUwate;
  click_button(6);
  EXPECT_EQ(choose(), kMigiSukuinage);
  click_button(10);
  EXPECT_EQ(choose(), kMigiKaesi);
  click_button(19);
  EXPECT_EQ(choose(), kHidariMakikae);
  plat::test::queue_key_press(2);  // 1: left grip fight
  EXPECT_EQ(choose(), kHidariMakikae);
  // The left arm holds the belt already: its grip button does nothing and
  // the wait goes on to the next input.
  click_button(16);
  click_button(0);
  EXPECT_EQ(choose(), kSeme);
  bout_context.hidarite_self = kNasi;
  click_button(14);
  EXPECT_EQ(choose(), kSpecial);  // a free arm throws nothing
}

// The suggestion's key is the action's own, whatever the phase and the arms
// hold at the moment (free arms, both on the belt).
TEST_F(HandTest, SuggestedKeyIsFixedPerAction) {
  const std::vector<int> keys = {0, 8, 5, 0, 6, 4, 6, 4, 8, 0, 3, 1, 3, 1, 9, 7, 9, 7, 9, 7, 9, 7};
  for (const int phase : {kHanare, kKumiai}) {
    for (const int grip : {kNasi, kUwate}) {
      bout_context.phase = phase;
      bout_context.migite_self = bout_context.hidarite_self = grip;
      std::vector<int> shown;
      for (int n = 0; n < kBoutActionCount; ++n) shown.push_back(hand_key_number(n));
      EXPECT_EQ(shown, keys) << "phase " << phase << ", grip " << grip;
    }
  }
  EXPECT_EQ(hand_key_number(-1), 0);
  EXPECT_EQ(hand_key_number(kBoutActionCount), 0);
}

// The time limit gives the special action, and the step's message then
// tells it as the computer's moves are, not as the player's instruction; a
// choice of the player (a free arm's special too) is told as his.
TEST_F(HandTest, TimeLimitGivesSpecialToldAsNoInstruction) {
  plat::test::set_close_when_dry(false);
  player_choice_timeout_ms = 300;
  auto_advance_wait_ms = 1;
  struct Case {
    const char* name;
    bool click;
    int first_line;
  };
  for (const Case& c : {Case{"timed out", false, 5512}, Case{"a free arm clicked", true, 5508}}) {
    SCOPED_TRACE(c.name);
    bout_context.phase = kKumiai;
    bout_context.migite_self = kNasi;
    rec(kA).kansenflag = 0;  // the prompt unwatched; the step's message watched
    if (c.click) click_button(6);
    const int start = GetNowCount();
    EXPECT_EQ(hand_choose(kA, kB), kSpecial);
    if (!c.click) {
      EXPECT_GT(GetNowCount() - start, 300);
      EXPECT_LT(GetNowCount() - start, 320);
    }
    rec(kA).kansenflag = 1;
    plat::test::clear_drawn_text();
    plat::test::queue_quick_key_press(KEY_INPUT_RETURN);
    ASSERT_TRUE(exchange_step_message(kA, kB, kBranchHand, 0));
    EXPECT_TRUE(testing_support::find_entry(c.first_line));
    EXPECT_FALSE(testing_support::find_entry(c.first_line == 5512 ? 5508 : 5512));
  }
}

TEST_F(HandTest, ClosedWindowEndsTheWait) {
  plat::test::queue_close();
  EXPECT_EQ(hand_choose(kA, kB), -1);
  EXPECT_EQ(game_state, kGameStateQuit);
}

}  // namespace
}  // namespace driver_test
