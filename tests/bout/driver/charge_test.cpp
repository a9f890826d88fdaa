// The charge: plan choice by tactic mode, the finishing rules, the accepted
// offer, the thrust penalty, the stamina rule, the training credit, the
// charge table row by row, the day-list entry and the bout decided at the
// charge.
#include <cstring>
#include <string>
#include <vector>

#include "ai/deep.h"
#include "ai/deep_log.h"
#include "ai/learned_scores.h"
#include "charge_fixture.h"

namespace charge_test {
namespace {

// ---- plan choice ------------------------------------------------------------------

TEST_F(ChargeTest, PercentageRollSplitsTheDrawByTheSettings) {
  // Each case fixes the three percentages in force, the scripted roll r and the candidate offset
  // that must come back.
  struct Case {
    std::array<std::uint8_t, 3> settings;
    int r;
    int offset;
  };
  // The settings act as running limits: with {7, 79, 7} a roll below 7 gives offset 0, below 7 +
  // 79 = 86 offset 1, below 86 + 7 = 93 offset 2, and the rest offset 3. The cases sit on both
  // sides of these limits. With all settings 0 even roll 0 falls through to offset 3, and a first
  // setting of 100 takes the highest roll, 99.
  const Case cases[] = {
      {{7, 79, 7}, 6, 0},  {{7, 79, 7}, 7, 1},  {{7, 79, 7}, 85, 1}, {{7, 79, 7}, 86, 2},
      {{7, 79, 7}, 92, 2}, {{7, 79, 7}, 93, 3}, {{0, 0, 0}, 0, 3},   {{100, 0, 0}, 99, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    tatiaisettei = c.settings;
    script({c.r});
    EXPECT_EQ(charge_roll_offset(), c.offset);
    // The bound passed to the generator is inclusive, so 99 means one draw from 0 to 99.
    EXPECT_EQ(bounds(), std::vector<int>{99});
  }
}

// Each mode reads its own candidate list, and the three lists hold different numbers, so the
// resulting plan shows which list was used.
TEST_F(ChargeTest, FirstPlanComesFromTheListOfTheTacticMode) {
  struct Case {
    int mode;
    std::vector<int> draws;
    int plan;
  };
  // Roll 50 picks candidate 1 of each list.
  const Case cases[] = {
      {sakusen_mode::kitei, {50}, 11},
      {sakusen_mode::kset, {50}, 6},
      {sakusen_mode::sset, {50}, 16},
      {sakusen_mode::gakushuu, {50}, 11},  // no learned scores held: played as the default mode
      {9, {}, 7},                          // an unknown mode keeps the plan and draws nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    rec(kA).tatiai_kitei = {10, 11, 12, 13, 14};
    tactic(kA).k_tatiai = {5, 6, 7, 8, 9};
    tactic(kA).s_tatiai = {15, 16, 17, 18, 19};
    tactic(kA).mode = static_cast<std::int8_t>(c.mode);
    // 7 stands in none of the three lists, so it can survive only if the mode left the plan alone.
    std::int32_t plan = 7;
    script(c.draws);
    charge_plan_first(kA, kB, plan);
    EXPECT_EQ(plan, c.plan);
    // Counting the draws matters as much as the plan: one draw too many or too few would shift the
    // random sequence for every later stage of the bout.
    EXPECT_EQ(bounds().size(), c.draws.size());
  }
}

// Roll 0 picks candidate 25, which is cut to the last pattern, 19; roll 50 picks candidate -3,
// which is lifted to 0. The plan is later used as an index into the pattern table, so it has to
// stay within 0 to 19.
TEST_F(ChargeTest, CandidateOutsideThePatternsIsKeptInRange) {
  tactic(kA).mode = sakusen_mode::kset;
  tactic(kA).k_tatiai = {25, -3, 0, 0, 0};
  std::int32_t plan = 0;
  script({0});
  charge_plan_first(kA, kB, plan);
  EXPECT_EQ(plan, 19);
  script({50});
  charge_plan_first(kA, kB, plan);
  EXPECT_EQ(plan, 0);
}

TEST_F(ChargeTest, PlansOfBothSidesAreChosenAThenBWithFreshEvents) {
  rec(kA).tatiai_kitei = {10, 11, 12, 13, 14};
  tactic(kB).mode = sakusen_mode::kset;
  tactic(kB).k_tatiai = {5, 6, 7, 8, 9};
  // These two values play the part of leftovers from an earlier bout. Choosing the plans has to
  // clear them, since the raised event and the adapted type are read again by later stages.
  charge_events_a.raised = 1;
  adapted_type_b = 12;
  // The first roll belongs to a and the second to b: 0 gives a's candidate 0, which is 10, and 99
  // gives b's candidate 3, which is 8.
  script({0, 99});
  charge_plans_choose(kA, kB);
  EXPECT_EQ(tatiai_pattern_a, 10);
  EXPECT_EQ(tatiai_pattern_b, 8);  // candidate 4 is never drawn
  EXPECT_EQ(charge_events_a.raised, 0);
  EXPECT_EQ(adapted_type_b, 0);
}

// Adds held score tables to the common set-up, so that mode gakushuu really searches the learned
// scores. The search makes twenty probes: probe k adds its draw to k, wraps at 20 and keeps the
// best-scoring pattern found so far.
class LearnedChargeTest : public ChargeTest {
 protected:
  void SetUp() override {
    ChargeTest::SetUp();
    memoryfusokuflag = 0;
    // Without held tables the learning mode is played as the default one and the tests would
    // exercise the wrong path, so a failure here ends the set-up at once.
    ASSERT_TRUE(learning_table_take(kScoreTables[0]));
    ASSERT_TRUE(learning_table_take(kScoreTables[1]));
    tactic(kA).mode = sakusen_mode::gakushuu;
    // With a threshold of 1, a single earlier meeting is enough to switch from the general record
    // to the one kept for this opponent.
    learn_threshold[kA] = 1;
  }
  // Stores score s for pattern p in the record of wrestler w against o. Passing the same slot for
  // both fills the wrestler's general record.
  static void set_charge_score(int w, int o, int p, int s) { record_score_store(tatiai_record(w, o), p, s); }
  // Runs one search with twenty scripted draws and returns the plan. It also checks that all
  // twenty probes drew with bound 19, whatever the scores were.
  static int choose(const std::vector<int>& draws) {
    script(draws);
    // 99 lies outside the patterns, so a search that wrote no plan would be noticed.
    std::int32_t plan = 99;
    charge_plan_first(kA, kB, plan);
    EXPECT_EQ(bounds(), std::vector<int>(20, 19));
    return plan;
  }
};

// With every score equal, the first probe sets the mark and no later one beats it: probe 0 with
// draw 7 tries pattern 7, and the others try patterns 1 to 19.
TEST_F(LearnedChargeTest, NoScoresTakeTheFirstProbe) {
  std::vector<int> draws(20, 0);
  draws[0] = 7;
  EXPECT_EQ(choose(draws), 7);
}

// The two records favour different patterns, 9 in the general one and 4 in the one against b, so
// the answer tells which was read. With no meetings the count 0 is below the threshold 1; raising
// it to 1 reaches the threshold and switches the record.
TEST_F(LearnedChargeTest, MeetingsBelowTheThresholdReadTheGeneralRecord) {
  set_charge_score(kA, kA, 9, 3);
  set_charge_score(kA, kB, 4, 3);
  const std::vector<int> each_once(20, 0);  // probe k tries pattern k
  EXPECT_EQ(choose(each_once), 9);
  meet_count[kA][kB] = 1;
  EXPECT_EQ(choose(each_once), 4);
}

// A later probe has to score strictly higher to replace the plan. Patterns 5 and 0 both hold 2, so
// pattern 5 stays because probe 0 reached it first.
TEST_F(LearnedChargeTest, ProbePastTheLastPatternWrapsAndTiesKeepTheEarliest) {
  set_charge_score(kA, kA, 0, 2);
  set_charge_score(kA, kA, 5, 2);
  std::vector<int> draws(20, 0);
  draws[0] = 5;   // pattern 5
  draws[1] = 19;  // 1 + 19 = 20: pattern 0, the same score, not taken
  EXPECT_EQ(choose(draws), 5);
}

// Zero weights and biases make all network outputs equal. The aim is drawn first with bound 4 and
// the power second with bound 3, and the plan is aim * 4 + power: 4 * 4 + 3 = 19.
TEST_F(ChargeTest, NetworkAnswerMakesThePlanAimFirst) {
  for (auto& row : deep_w_in) row.fill(0.0);
  for (auto& row : deep_w_out) row.fill(0.0);
  deep_b_hidden.fill(0.0);
  deep_b_out.fill(0.0);
  tactic(kA).mode = sakusen_mode::deep;
  std::int32_t plan = 0;
  script({4, 3});  // every output ties: the drawn start is the answer
  charge_plan_first(kA, kB, plan);
  EXPECT_EQ(plan, 19);
  EXPECT_EQ(bounds(), (std::vector<int>{4, 3}));
}

// ---- finishing ---------------------------------------------------------------------

TEST_F(ChargeTest, VariationForLearningNetworkAndHandSidesOnly) {
  // The expected events are given in the order raised, softened, changed, henka_barred.
  struct Case {
    const char* name;
    int mode, sousaflag, rank, plan;
    std::vector<int> draws;  // the variation's, then both aggressiveness draws
    int final_plan;
    ChargeEvents events;
  };
  // Plan 4 is aim 1 with power 0 and plan 7 is aim 1 with power 3, so a variation to power 2 gives
  // plan 6 in both. The variation draw exists only where the side and its power qualify, which is
  // why the last two cases script two draws instead of three. The remaining zeros are one
  // aggressiveness draw for each side, which do nothing at sekkyokusei 100.
  const Case cases[] = {
      {"hand power 0 raised", sakusen_mode::kitei, 1, 4, 4, {0, 0, 0}, 6, {1, 0, 0, 0}},
      {"hand power 0 kept", sakusen_mode::kitei, 1, 4, 4, {1, 0, 0}, 4, {}},
      {"network side-step softened", sakusen_mode::deep, 0, 2, 7, {0, 0, 0}, 6, {0, 1, 0, 0}},
      {"oozeki side-step only barred", sakusen_mode::deep, 0, 1, 7, {0, 0, 0}, 6, {0, 0, 0, 1}},
      {"hand power 1 untouched", sakusen_mode::kitei, 1, 4, 5, {0, 0}, 5, {}},
      {"computer default mode", sakusen_mode::kitei, 0, 4, 4, {0, 0}, 4, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the events left by the previous case, which would otherwise still be set when the
    // next one is checked.
    charge_bout_reset();
    tactic(kA).mode = static_cast<std::int8_t>(c.mode);
    rec(kA).sousaflag = static_cast<std::int8_t>(c.sousaflag);
    rec(kA).banduke_nameid = static_cast<std::int8_t>(c.rank);
    plans(c.plan, 2);
    script(c.draws);
    charge_plans_finish(kA, kB);
    EXPECT_EQ(tatiai_pattern_a, c.final_plan);
    EXPECT_EQ(charge_events_a.raised, c.events.raised);
    EXPECT_EQ(charge_events_a.softened, c.events.softened);
    EXPECT_EQ(charge_events_a.henka_barred, c.events.henka_barred);
    EXPECT_EQ(bounds().size(), c.draws.size());
    // The bout state and the network's targets hold the plans as chosen.
    EXPECT_EQ(bout_context.tatiai_power_a, c.plan % 4);
    EXPECT_EQ(deep_log.dlog_power_a, c.plan % 4);
    EXPECT_EQ(deep_log.dlog_nerai_a, c.plan / 4);
  }
}

// Up to three draws are made. The first must exceed sekkyokusei, the second must not be 0, and the
// third picks the new power. A failed test ends the rule, so later draws are not consumed.
TEST_F(ChargeTest, AggressivenessRuleStopsAtTheFirstFailedTest) {
  struct Case {
    const char* name;
    int rank;
    bool raised;
    std::vector<int> draws;
    int plan, final_plan;
    int changed;
  };
  // With sekkyokusei 50 a draw of 50 stops the rule and 51 passes. Plan 9 is aim 2, whose patterns
  // are 8 to 11: a third draw of 0 gives power 2, plan 10, and 1 gives power 3, plan 11. A plan
  // already raised goes to 11 even on a third draw of 0. Rank 1 refuses the side-step and keeps
  // plan 9 with no change recorded.
  const Case cases[] = {
      {"aggressive enough", 4, false, {50}, 9, 9, 0},
      {"second draw fails", 4, false, {51, 0}, 9, 9, 0},
      {"power 2 of the group", 4, false, {51, 1, 0}, 9, 10, 1},
      {"already power 2, still changed", 4, false, {51, 1, 0}, 10, 10, 1},
      {"raised plan side-steps instead", 4, true, {51, 1, 0}, 9, 11, 1},
      {"third draw 1 side-steps", 4, false, {51, 1, 1}, 9, 11, 1},
      {"oozeki never side-steps", 1, false, {51, 1, 1}, 9, 9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rec(kA).nouryoku.sekkyokusei = 50;
    rec(kA).banduke_nameid = static_cast<std::int8_t>(c.rank);
    ChargeEvents events{};
    events.raised = c.raised ? 1 : 0;
    std::int32_t plan = c.plan;
    script(c.draws);
    charge_plan_aggressiveness(kA, plan, events);
    EXPECT_EQ(plan, c.final_plan);
    EXPECT_EQ(events.changed, c.changed);
    EXPECT_EQ(bounds().size(), c.draws.size());
  }
}

// For ranks 0 and 1 a power 3 plan drops by one to power 2 of the same aim, as 19 becomes 18. Rank
// 2 keeps its side-step, and a plan of another power is left alone without setting the event. The
// rule needs no draw.
TEST_F(ChargeTest, RankBarTurnsTopRankSideStepsIntoPowerTwo) {
  struct Case {
    int rank, plan, final_plan, barred;
  };
  const Case cases[] = {{0, 11, 10, 1}, {1, 19, 18, 1}, {2, 11, 11, 0}, {0, 8, 8, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plan);
    rec(kA).banduke_nameid = static_cast<std::int8_t>(c.rank);
    ChargeEvents events{};
    std::int32_t plan = c.plan;
    script({});
    charge_plan_rank_bar(kA, plan, events);
    EXPECT_EQ(plan, c.final_plan);
    EXPECT_EQ(events.henka_barred, c.barred);
    EXPECT_TRUE(bounds().empty());
  }
}

// ---- the charge table -------------------------------------------------------------------

// With every ability 0 each contest term is its draw, so the scripted draws
// decide each test in turn (a's term first); balances start at baransu/10 + 1:
// 11 for a, 9 for b.
struct RowCase {
  // One expected outcome of the table. ring_pos is signed from a's side whoever acts, positive
  // when b has been driven back. joutai_self and joutai_opp follow the acting side, while the
  // balances and the unsteady flags belong to a and b.
  int power_a, power_b;
  std::vector<int> draws;
  int actor, ring_pos, joutai_self, joutai_opp, balance_a, balance_b;
  bool unsteady_a, unsteady_b;
};
// First row traced: a's strength term 1 beats b's 0, so a acts; then a's posture term 0 is below
// b's 1, which gives joutai 2 for a and 1 for b. A successful side-step costs the charger 5
// balance at power 0, 3 at power 1 and 1 at power 2: in the 0/3 row with draws 0, 0, 0, 1, a falls
// from 11 to 6.
const RowCase kRowCases[] = {
    {0, 0, {1, 0, 0, 1}, 1, 0, 2, 1, 11, 9, false, false},
    {0, 0, {0, 0, 0, 0}, 2, 0, 1, 1, 11, 9, false, false},  // a tie lets b act
    {0, 1, {0, 0, 1, 0, 1, 1}, 1, +1, 1, 1, 11, 9, false, false},
    {0, 1, {0, 0, 0, 0, 1, 1}, 2, 0, 2, 1, 11, 9, false, false},
    {0, 2, {2, 1, 0, 1}, 1, +3, 2, 0, 11, 9, false, false},
    {0, 2, {0, 0, 0, 0, 1, 0, 1, 1}, 1, +1, 2, 1, 11, 9, false, false},
    {0, 2, {0, 0, 0, 0, 0, 0}, 2, 0, 1, 1, 11, 9, false, false},
    {0, 3, {1, 0, 1, 0}, 1, +3, 2, 0, 11, 9, false, true},
    {0, 3, {0, 0, 0, 1}, 2, 0, 2, 0, 6, 9, false, true},
    {1, 0, {0, 1, 1, 0}, 2, -2, 2, 1, 11, 9, false, false},
    {1, 0, {0, 0, 0, 0, 1, 1}, 1, 0, 2, 1, 11, 9, false, false},
    {1, 1, {1, 0, 1, 0}, 1, 0, 1, 1, 11, 9, false, false},
    {1, 1, {0, 0, 1, 0}, 2, 0, 2, 1, 11, 9, false, false},
    {1, 2, {0, 0, 1, 0, 0, 1}, 1, +1, 2, 1, 11, 9, false, false},
    {1, 2, {0, 0, 0, 0, 1, 0, 0, 0}, 1, 0, 1, 1, 11, 9, false, false},
    {1, 2, {0, 0, 0, 0, 0, 0}, 2, 0, 1, 1, 11, 9, false, false},
    {1, 3, {1, 0, 1, 0}, 1, +2, 2, 0, 11, 9, false, true},
    {1, 3, {0, 0, 1, 0}, 2, 0, 1, 2, 8, 9, false, true},
    {2, 0, {0, 1, 0, 0}, 2, -3, 2, 1, 11, 9, false, false},
    {2, 0, {0, 0, 0, 0, 0, 1, 1, 0}, 2, -1, 2, 0, 11, 9, false, false},
    {2, 0, {0, 0, 0, 0, 0, 0}, 1, 0, 1, 1, 11, 9, false, false},
    {2, 1, {0, 1, 1, 0}, 2, -2, 2, 1, 11, 9, false, false},
    {2, 1, {0, 0, 0, 1, 0, 0}, 2, -1, 1, 1, 11, 9, false, false},
    {2, 1, {0, 0, 0, 0, 0, 1, 0, 0}, 2, 0, 1, 1, 11, 9, false, false},
    {2, 1, {0, 0, 0, 0, 0, 0}, 1, 0, 1, 1, 11, 9, false, false},
    {2, 2, {1, 0, 0, 1}, 1, +2, 2, 1, 11, 9, false, false},
    {2, 2, {0, 0, 0, 0}, 2, 0, 1, 1, 11, 9, false, false},
    {2, 3, {1, 0, 1, 0}, 1, +1, 2, 0, 11, 9, false, true},
    {2, 3, {0, 0, 1, 0}, 2, 0, 1, 1, 10, 9, false, true},
    {2, 3, {0, 0, 0, 0}, 2, 0, 2, 1, 10, 9, false, true},
    {3, 0, {1, 0, 1, 0}, 1, 0, 2, 1, 11, 4, true, false},
    {3, 0, {0, 0, 0, 0}, 2, -3, 2, 0, 11, 9, true, false},
    {3, 1, {1, 0, 0, 0}, 1, 0, 0, 2, 11, 6, true, false},
    {3, 1, {0, 0, 1, 0}, 2, -2, 1, 2, 11, 9, true, false},
    {3, 2, {0, 0, 0, 0}, 1, -1, 2, 0, 11, 8, false, true},  // a tie lets the side-stepper act
    {3, 2, {0, 1, 0, 1}, 2, 0, 2, 0, 11, 9, false, true},
    {3, 3, {1, 0, 1, 0}, 1, 0, 1, 0, 11, 9, true, true},
    {3, 3, {0, 0, 0, 0}, 2, 0, 1, 0, 11, 9, true, true},
};

TEST_F(ChargeTest, ChargeTableRows) {
  for (const RowCase& c : kRowCases) {
    SCOPED_TRACE(std::to_string(c.power_a) + "/" + std::to_string(c.power_b) + " draws " +
                 std::to_string(c.draws.size()) + " actor " + std::to_string(c.actor));
    // Each row needs a fresh bout state, because the table writes ring position, balances and
    // postures into it. The set-up has to come before the row's own values, which it would
    // overwrite.
    SetUp();
    // 80 / 10 + 1 = 9 for b against 100 / 10 + 1 = 11 for a, so a mix-up of the two sides shows in
    // the balances.
    rec(kB).nouryoku.baransu = 80;
    bout_context.tatiai_power_a = c.power_a;
    bout_context.tatiai_power_b = c.power_b;
    script(c.draws);
    charge_table_apply(kA, kB);
    EXPECT_EQ(bounds().size(), c.draws.size());
    // Together with the count above, this shows that the row used its script exactly, with no
    // contest skipped and none added.
    EXPECT_EQ(plat::test::scripted_left(), 0);
    // Stops here on a mismatch, because the checks below use the actor to decide whether self
    // means a or b.
    ASSERT_EQ(acting_side, c.actor);
    EXPECT_EQ(acting_rikisi, c.actor == 1 ? kA : kB);
    EXPECT_EQ(other_rikisi, c.actor == 1 ? kB : kA);
    const BoutContext& x = bout_context;
    EXPECT_EQ(x.ring_pos, c.ring_pos);
    EXPECT_EQ(x.joutai_self, c.joutai_self);
    EXPECT_EQ(x.joutai_opp, c.joutai_opp);
    const bool a_acts = c.actor == 1;
    EXPECT_EQ(a_acts ? x.balance_self : x.balance_opp, c.balance_a);
    EXPECT_EQ(a_acts ? x.balance_opp : x.balance_self, c.balance_b);
    EXPECT_EQ(a_acts ? x.kuzure_self : x.kuzure_opp, c.unsteady_a ? 1 : 0);
    EXPECT_EQ(a_acts ? x.muki_self : x.muki_opp, c.unsteady_a ? 0 : 1);
    EXPECT_EQ(a_acts ? x.kuzure_opp : x.kuzure_self, c.unsteady_b ? 1 : 0);
    EXPECT_EQ(a_acts ? x.muki_opp : x.muki_self, c.unsteady_b ? 0 : 1);
  }
}

// A tie and the nearest value beside it are tested for each term, so one wrong weight changes the
// actor or the posture.
TEST_F(ChargeTest, ContestTermsAddTheirAbilitiesWithTheirWeights) {
  struct Case {
    const char* name;
    int power_a, power_b;
    Abilities a, b;
    std::vector<int> draws;
    int actor, joutai_self;
    int first_bound;
  };
  // clang-format off
  const Case cases[] = {
      // S(x,2): draw + taijuu + juunansei + 2 tossinnryoku + kerutikara + tatiaijutu.
      {"S2 tie", 0, 0, {{&N::taijuu, 1}, {&N::juunansei, 2}, {&N::tossinnryoku, 4}, {&N::kerutikara, 8},
        {&N::tatiaijutu, 16}}, {{&N::taijuu, 35}}, {0, 0, 0, 0}, 2, 1, kRangeS},
      {"S2 above", 0, 0, {{&N::taijuu, 1}, {&N::juunansei, 2}, {&N::tossinnryoku, 4}, {&N::kerutikara, 8},
        {&N::tatiaijutu, 16}}, {{&N::taijuu, 34}}, {0, 0, 0, 0}, 1, 2, kRangeS},
      // S(x,1/2) halves tossinnryoku by integer division.
      {"S half tie", 2, 2, {{&N::tossinnryoku, 5}}, {{&N::taijuu, 2}}, {0, 0, 0, 0}, 2, 1, kRangeS},
      {"S half above", 2, 2, {{&N::tossinnryoku, 5}}, {{&N::taijuu, 1}}, {0, 0, 0, 0}, 1, 1, kRangeS},
      // P(x) = draw + sinchou - tatiaijutu - binnshousei; a acts on the strength contest first.
      {"P tie", 1, 1, {{&N::sinchou, 10}, {&N::tatiaijutu, 3}, {&N::binnshousei, 4}}, {{&N::sinchou, 3}},
       {30, 0, 0, 0}, 1, 1, kRangeS},
      {"P below", 1, 1, {{&N::sinchou, 10}, {&N::tatiaijutu, 3}, {&N::binnshousei, 4}}, {{&N::sinchou, 4}},
       {30, 0, 0, 0}, 1, 2, kRangeS},
      // Q(x,1/4) and Q(x,1/2) divide binnshousei by integer division.
      {"Q quarter tie", 2, 3, {{&N::binnshousei, 1}}, {{&N::binnshousei, 7}}, {0, 0, 0, 0}, 2, 2, kRangeQ},
      {"Q quarter above", 2, 3, {{&N::binnshousei, 2}}, {{&N::binnshousei, 7}}, {0, 0, 0, 0}, 1, 2, kRangeQ},
      {"Q half tie", 0, 3, {{&N::binnshousei, 7}}, {{&N::binnshousei, 3}}, {0, 0, 0, 0}, 2, 1, kRangeQ},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    set_abilities(kA, c.a);
    set_abilities(kB, c.b);
    bout_context.tatiai_power_a = c.power_a;
    bout_context.tatiai_power_b = c.power_b;
    script(c.draws);
    charge_table_apply(kA, kB);
    EXPECT_EQ(acting_side, c.actor);
    EXPECT_EQ(bout_context.joutai_self, c.joutai_self);
    // Two contests with one draw for each side make four draws. The first pair must share the
    // range of the first contest.
    ASSERT_EQ(bounds().size(), 4u);
    EXPECT_EQ(bounds()[0], c.first_bound);
    EXPECT_EQ(bounds()[1], c.first_bound);
  }
}

// The three contests have distinct ranges in the fixture, so the recorded bounds identify which
// contest was held and in what order.
TEST_F(ChargeTest, PostureContestDrawsThePostureRange) {
  bout_context.tatiai_power_a = 0;
  bout_context.tatiai_power_b = 0;
  script({1, 0, 0, 0});
  charge_table_apply(kA, kB);
  EXPECT_EQ(bounds(), (std::vector<int>{kRangeS, kRangeS, kRangeP, kRangeP}));
}

// ---- resolution ----------------------------------------------------------------------

TEST_F(ChargeTest, AcceptedOfferMakesTheFavouredSideUnbeatable) {
  struct Case {
    const char* name;
    int offer_a, offer_b, hand_a;
    int plan_a, plan_b, power_a, power_b;
  };
  const Case cases[] = {
      {"offer for a", 1, 0, 0, 4, 10, 1, 2},  // a's full charge becomes 1 by the stamina rule
      {"offer for hand-operated a", 1, 0, 1, 4, 10, 0, 2},
      {"offer for b", 0, 1, 0, 6, 8, 2, 1},
      {"both: b's over a's", 1, 1, 0, 6, 8, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    rec(kA).offer_today = static_cast<std::int8_t>(c.offer_a);
    rec(kB).offer_today = static_cast<std::int8_t>(c.offer_b);
    rec(kA).sousaflag = static_cast<std::int8_t>(c.hand_a);
    set_abilities(kA, {{&N::kerutikara, 60}, {&N::migiwanryoku, 60}});
    set_abilities(kB, {{&N::kerutikara, 60}, {&N::migiwanryoku, 60}});
    // Both sides start at power 1, so each plan has to move, one down and one up.
    plans(5, 9);
    charge_resolve(kA, kB);
    // The pattern keeps the power set by the offer, while the power in the bout state and the day
    // list can differ from it: in the first case pattern 4 has power 0 but a charges at 1.
    EXPECT_EQ(tatiai_pattern_a, c.plan_a);
    EXPECT_EQ(tatiai_pattern_b, c.plan_b);
    EXPECT_EQ(bout_context.tatiai_power_a, c.power_a);
    EXPECT_EQ(bout_context.tatiai_power_b, c.power_b);
    EXPECT_EQ(day_tatiai_power_a[3], c.power_a);
    // With both offers set, b's is applied last and decides the final abilities, so b is tested
    // first here.
    const N& fav = rec(c.offer_b == 1 ? kB : kA).nouryoku;
    const N& other = rec(c.offer_b == 1 ? kA : kB).nouryoku;
    EXPECT_EQ(fav.sekkyokusei, 200);
    EXPECT_EQ(fav.binnshousei, 500);
    EXPECT_EQ(fav.nebari, 200);
    EXPECT_EQ(fav.baransu, 99);
    EXPECT_EQ(fav.sutamina, 199);
    for (std::int32_t v :
         {other.sekkyokusei, other.binnshousei, other.nebari, other.kerutikara, other.migiwanryoku, other.baransu})
      EXPECT_EQ(v, 1);
    EXPECT_EQ(other.sutamina, 30);
    // After both overrides the first favoured keeps the helpless leg drive.
    if (c.offer_a == 1 && c.offer_b == 1) {
      // a's offer first made b the helpless side and set its kerutikara to 1. b's own offer then
      // raises other abilities but does not restore this one.
      EXPECT_EQ(fav.kerutikara, 1);
    }
  }
}

// Two separate rules are checked. A computer side with sutamina below 100 charges at power 1
// instead of 0, and any aim other than 0 divides tuki by 3, here 9 to 3.
TEST_F(ChargeTest, ThrustPenaltyAndStaminaRule) {
  struct Case {
    const char* name;
    int plan, sousaflag, sutamina;
    int power, tuki;
  };
  const Case cases[] = {
      {"tired computer side charges at 1", 0, 0, 99, 1, 9}, {"fresh computer side keeps full charge", 0, 0, 100, 0, 9},
      {"hand side keeps full charge", 0, 1, 50, 0, 9},      {"grip aim divides tuki", 4, 0, 99, 1, 3},
      {"side-step is never raised", 7, 0, 50, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    rec(kA).sousaflag = static_cast<std::int8_t>(c.sousaflag);
    set_abilities(kA, {{&N::sutamina, c.sutamina}, {&N::tuki, 9}});
    plans(c.plan, 2);
    charge_resolve(kA, kB);
    // The stamina rule changes the power in the bout state and leaves the chosen pattern as it
    // was.
    EXPECT_EQ(tatiai_pattern_a, c.plan);
    EXPECT_EQ(bout_context.tatiai_power_a, c.power);
    EXPECT_EQ(rec(kA).nouryoku.tuki, c.tuki);
  }
}

// The aim and the power each change training entries, and the changes add up. Plan 7, aim 1 with
// power 3, gains one in entry 11 and loses one in entry 2.
TEST_F(ChargeTest, TrainingCreditByAimThenPower) {
  struct Case {
    const char* name;
    int plan, rank, e2_start;
    std::vector<int> draws;
    std::array<int, 5> gain;  // entries 2, 4, 11, 12, 27
  };
  // Rank 6 doubles the gains. The last case starts entry 2 at 1, where the side-step's cost is not
  // taken, so the entry stays at 1 and does not reach 0.
  const Case cases[] = {
      {"power 2 no aim", 2, 4, 5, {}, {0, 1, 0, 0, 1}},
      {"lower divisions twice", 2, 6, 5, {}, {0, 2, 0, 0, 2}},
      {"morozasi right, power 1 high", 17, 4, 5, {0, 1}, {0, 0, 1, 0, 1}},
      {"morozasi left, full charge", 16, 4, 5, {1, 0}, {1, 0, 0, 1, 0}},
      {"hidariyotsu, full charge", 8, 4, 5, {1}, {0, 1, 0, 1, 0}},
      {"side-step costs one", 7, 4, 5, {}, {-1, 0, 1, 0, 0}},
      {"side-step never below 1", 3, 4, 1, {}, {0, 1, 0, 0, 0}},
  };
  constexpr std::array<int, 5> kEntries = {2, 4, 11, 12, 27};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    rec(kA).banduke_nameid = static_cast<std::int8_t>(c.rank);
    keikoryou[kA][2] = c.e2_start;
    plans(c.plan, 2);
    script(c.draws);
    charge_resolve(kA, kB);
    for (std::size_t i = 0; i < kEntries.size(); ++i)
      EXPECT_EQ(keikoryou[kA][kEntries[i]], (kEntries[i] == 2 ? c.e2_start : 0) + c.gain[i]) << kEntries[i];
    // b's plan 2 has no aim and power 2, so b earns one in entries 4 and 27 in every case,
    // whatever a does.
    EXPECT_EQ(keikoryou[kB][4], 1);
    EXPECT_EQ(keikoryou[kB][27], 1);
  }
}

// Only b's settings vary; a stays in the default mode and has to keep 30 + 5 = 35 throughout,
// which shows that the tags are worked out per side.
TEST_F(ChargeTest, TacticTagOfEachSide) {
  struct Case {
    const char* name;
    int mode, sousaflag, ff, adapted;
    bool scores_held;
    int tag;
  };
  // Hand operation replaces the mode's own tag: K set gives 99 by computer and 98 by hand.
  // Fast-forward mode 2 cancels that, so the hand-operated side is tagged 35 again. An adapted
  // type is stored as its own number.
  const Case cases[] = {
      {"default mode: 30 + style", sakusen_mode::kitei, 0, 1, 0, false, 35},
      {"hand-operated", sakusen_mode::kitei, 1, 1, 0, false, 98},
      {"hand-operated while fast-forwarding", sakusen_mode::kitei, 1, 2, 0, false, 35},
      {"K set", sakusen_mode::kset, 0, 1, 0, false, 99},
      {"K set by hand", sakusen_mode::kset, 1, 1, 0, false, 98},
      {"network by hand", sakusen_mode::deep, 1, 1, 0, false, 96},
      {"adapted", sakusen_mode::sset, 0, 1, 12, false, 12},
      {"learning without scores", sakusen_mode::gakushuu, 0, 1, 0, false, 35},
      {"learning by hand", sakusen_mode::gakushuu, 1, 1, 0, true, 97},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (c.scores_held) {
      memoryfusokuflag = 0;
      ASSERT_TRUE(learning_table_take(kScoreTables[0]));
      ASSERT_TRUE(learning_table_take(kScoreTables[1]));
    }
    tactic(kB).mode = static_cast<std::int8_t>(c.mode);
    rec(kB).sousaflag = static_cast<std::int8_t>(c.sousaflag);
    fast_forward_mode = c.ff;
    adapted_type_b = static_cast<std::uint8_t>(c.adapted);
    plans(2, 2);
    charge_resolve(kA, kB);
    EXPECT_EQ(day_offer_b[3], c.tag);
    EXPECT_EQ(day_offer_a[3], 35);
    // TearDown runs once, after the last case, so the learning state is reset inside the loop to
    // keep one case from affecting the next.
    learning_state_reset();
  }
}

// day_record_count is 3 in the fixture, so this bout belongs in entry 3 of every list. The entries
// on either side must stay 0.
TEST_F(ChargeTest, DayListsHoldTheChargeAtTheBoutsEntry) {
  // The two sides get opposite event flags, so a value written to the wrong side's list would
  // show.
  charge_events_a = {1, 0, 1, 0};
  charge_events_b = {0, 1, 0, 1};
  rec(kA).nouryoku.sutamina = 50;
  plans(12, 9);                      // a: aim 3 power 0 (charges at 1); b: aim 2 power 1
  script({0, 0, 0, 1, 0, 0, 0, 0});  // credits, then b wins the strength contests
  charge_resolve(kA, kB);
  ASSERT_EQ(acting_side, 2);
  const std::size_t k = 3;
  EXPECT_EQ(day_tatiai_nerai_a[k], 3);
  EXPECT_EQ(day_tatiai_nerai_b[k], 2);
  // Pattern 12 has power 0, but a's sutamina of 50 turns the charge into power 1; the list takes
  // the power actually used.
  EXPECT_EQ(day_tatiai_power_a[k], 1);
  EXPECT_EQ(day_tatiai_power_b[k], 1);
  EXPECT_EQ(day_first_a[k], 0);
  EXPECT_EQ(day_first_b[k], 1);
  EXPECT_EQ(day_charge_raised_a[k], 1);
  EXPECT_EQ(day_charge_changed_a[k], 1);
  EXPECT_EQ(day_charge_softened_b[k], 1);
  EXPECT_EQ(day_henka_barred_b[k], 1);
  EXPECT_EQ(day_charge_softened_a[k], 0);
  EXPECT_EQ(day_henka_barred_a[k], 0);
  for (const DayList* list : {&day_offer_a, &day_tatiai_nerai_a, &day_first_b, &day_charge_raised_a}) {
    EXPECT_EQ((*list)[k - 1], 0);
    EXPECT_EQ((*list)[k + 1], 0);
  }
}

// ---- decided at the charge -------------------------------------------------------------

TEST_F(ChargeTest, SideStepThatLeavesTheChargerWithoutBalanceDecidesTheBout) {
  struct Case {
    const char* name;
    int power_a, power_b, baransu;
    std::vector<int> draws;
    int result;
  };
  const Case cases[] = {
      {"full charger below 50", 3, 0, 49, {1, 0, 1, 0}, 1},       {"full charger at 50", 3, 0, 50, {1, 0, 1, 0}, 0},
      {"power 1 charger below 30", 3, 1, 29, {1, 0, 1, 0}, 1},    {"power 1 charger at 30", 3, 1, 30, {1, 0, 1, 0}, 0},
      {"power 2 charger below 10", 3, 2, 9, {1, 0, 1, 0}, 1},     {"power 2 charger at 10", 3, 2, 10, {1, 0, 1, 0}, 0},
      {"b side-steps a full charger", 0, 3, 49, {0, 0, 0, 0}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // The low balance goes to the side that does not side-step.
    rec(c.power_a == 3 ? kB : kA).nouryoku.baransu = c.baransu;
    // A marker with its terminating zero: an undecided charge must leave the tag untouched, and a
    // decided one must replace it with text entry 5263.
    std::memcpy(kimarite_tag.data(), "OLD", 4);
    bout_context.tatiai_power_a = c.power_a;
    bout_context.tatiai_power_b = c.power_b;
    script(c.draws);
    charge_table_apply(kA, kB);
    EXPECT_EQ(charge_decided(kA, kB), c.result);
    EXPECT_STREQ(kimarite_tag.data(), c.result != 0 ? "E5263" : "OLD");
  }
}

// The result is 1 for a, 2 for b and 0 when the bout goes on. Ring position is tested first, out
// at 4 or -4, then the actor's balance, then the opponent's. With both balances at 0 the actor
// therefore loses.
TEST_F(ChargeTest, EndTestsInOrder) {
  struct Case {
    int ring_pos, balance_self, balance_opp, acting, result;
  };
  // clang-format off
  const Case cases[] = {
      {-4, 0, 0, 1, 2}, {4, 0, 0, 2, 1},  // ring-out before any fall
      {3, 0, 0, 1, 2},  {0, 0, 0, 2, 1},  // the actor falls first
      {0, 5, 0, 1, 1},  {0, 5, 0, 2, 2},  {-3, 1, 1, 1, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ring_pos * 100 + c.balance_self * 10 + c.acting);
    bout_context.ring_pos = c.ring_pos;
    bout_context.balance_self = c.balance_self;
    bout_context.balance_opp = c.balance_opp;
    // Balances are stored as self and opponent, so the acting side is needed to turn a fall into a
    // winner: opponent balance 0 gives 1 when a acts and 2 when b acts.
    acting_side = c.acting;
    EXPECT_EQ(charge_end_result(), c.result);
  }
}

// The stages in bout_run's order for a side-stepper against a full charger
// whose balance cannot take it: every draw in its place, no exchange needed.
TEST_F(ChargeTest, WholeChargeDecidedBySideStep) {
  // All five candidates are equal, so the plan is the same whatever the roll: side-step for a,
  // full charge for b.
  rec(kA).tatiai_kitei = {3, 3, 3, 3, 3};
  rec(kB).tatiai_kitei = {0, 0, 0, 0, 0};
  rec(kB).nouryoku.baransu = 40;
  // In order: two plan rolls, two adaptation draws, two aggressiveness draws, one training credit
  // draw, then two contests of two draws each, both won by a with 1 against 0.
  script({0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0});
  charge_plans_choose(kA, kB);
  charge_adapt(kA, kB);  // ganko_rev 0: the draws fail
  charge_plans_finish(kA, kB);
  charge_resolve(kA, kB);
  EXPECT_EQ(bounds(), (std::vector<int>{99, 99, 100, 100, 100, 100, 1, kRangeQ, kRangeQ, kRangeQ, kRangeQ}));
  EXPECT_EQ(acting_side, 1);
  // b starts at 40 / 10 + 1 = 5 and loses 5 to the side-step.
  EXPECT_EQ(bout_context.balance_opp, 0);
  EXPECT_EQ(charge_decided(kA, kB), 1);
  EXPECT_STREQ(kimarite_tag.data(), "E5263");
  EXPECT_EQ(day_first_a[3], 1);
  EXPECT_EQ(day_offer_a[3], 35);
}

}  // namespace
}  // namespace charge_test
