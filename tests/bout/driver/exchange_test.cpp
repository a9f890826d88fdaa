// One exchange: the action part (its count, the step chain, what an applied
// step credits) and the end of the exchange (the edge rules, the end test,
// the wear, who acts next, exhaustion and collapse).
#include <map>
#include <vector>

#include "bout/presets/sakusen_rules.h"
#include "driver_fixture.h"

namespace driver_test {
namespace {

// ---- the action part -----------------------------------------------------------------

using ExchangeTest = DriverTest;

TEST_F(ExchangeTest, ExchangeWithoutActionStillCounts) {
  tactic(kA).mode = sakusen_mode::sset;  // every rule slot at percent 0: nothing fires
  const auto training = keikoryou[kA];
  deep_log.deep_log_len = 7;
  ASSERT_EQ(exchange_play(kA, kB, kBoutLive), kBoutGoesOn);
  EXPECT_EQ(bout_steps, 1);
  EXPECT_EQ(deep_log.deep_log_len, 8);
  EXPECT_EQ(chosen_waza, -1);
  EXPECT_EQ(bout_log.log_len, 0);
  EXPECT_EQ(keikoryou[kA], training);
  EXPECT_EQ(lists(kA).osi[kEntry], 0);
}

// A rule whose stored action is no action at all fires like any other: its
// use counts and the bout step refuses it, so the exchange passes unlogged.
TEST_F(ExchangeTest, RuleActionOutsideTheActionsIsRefusedByTheStep) {
  take_scores();  // the action log keeps entries only with the scores held
  tactic(kA).mode = sakusen_mode::sset;
  bout_context.phase = kKumiai;
  tactic(kA).kumiai_waza[0] = 22;
  tactic(kA).kumiai_percent[0] = 100;
  tactic(kA).kumiai_waza[1] = kMiai;  // would apply, were the scan to go on
  tactic(kA).kumiai_percent[1] = 100;
  ASSERT_EQ(exchange_play(kA, kB, kBoutLive), kBoutGoesOn);
  EXPECT_EQ(chosen_waza, -1);
  EXPECT_EQ(bout_log.log_len, 0);
  EXPECT_EQ(sakusen_use_count[0][kKumiaiList][0], 1);
  EXPECT_EQ(sakusen_use_count[0][kKumiaiList][1], 0);
}

TEST_F(ExchangeTest, RingPositionIsClampedBeforeTheSnapshot) {
  take_scores();                 // the action log keeps entries only with the scores held
  bout_context.phase = kSekkin;  // yotsu always applies here
  bout_context.ring_pos = 6;
  ASSERT_EQ(exchange_play(kA, kB, kBoutLive), kBoutGoesOn);
  EXPECT_EQ(step_snapshot.snap_ring_pos, 4);
  EXPECT_EQ(chosen_waza, kYotsu);
  EXPECT_EQ(bout_log.log_len, 1);
  EXPECT_LE(bout_context.ring_pos, 4);
}

TEST_F(ExchangeTest, PlanTriesSlotsUntilOneApplies) {
  take_scores();                 // the action log keeps entries only with the scores held
  bout_context.phase = kKumiai;  // four free arms: no throw applies
  default_plans[0].kumiai_waza = {14, 15, 16, 17, kMiai};
  default_plans[0].kumiai_limit = {1, 1, 1, 1, 1};
  ASSERT_EQ(exchange_play(kA, kB, kBoutLive), kBoutGoesOn);
  EXPECT_EQ(chosen_waza, kMiai);
  EXPECT_EQ(bout_log.log_len, 1);  // only the applied step is logged
  EXPECT_EQ(bout_steps, 1);

  // Five throws that fail: the exchange has no action; the last one tried
  // stays the exchange's action in a live bout, none in a practice bout.
  default_plans[0].kumiai_waza = {14, 15, 16, 17, 18};
  default_plans[0].kumiai_limit = {2, 2, 2, 2, 2};
  ASSERT_EQ(exchange_play(kA, kB, kBoutLive), kBoutGoesOn);
  EXPECT_EQ(chosen_waza, 18);
  EXPECT_EQ(bout_log.log_len, 1);
  ASSERT_EQ(exchange_play(kA, kB, kBoutPractice), kBoutGoesOn);
  EXPECT_EQ(chosen_waza, -1);
  EXPECT_EQ(bout_steps, 3);
}

// Nobody watches this bout (no watch flag, no viewing group), yet the
// hand-operated actor is asked and his key decides the exchange.
TEST_F(ExchangeTest, HandOperatedActorIsAskedInAnUnshownBout) {
  rec(kA).sousaflag = 1;
  default_plans[0].hanare_waza = {kKumi, kKumi, kKumi, kKumi, kKumi};
  default_plans[0].hanare_limit = {9, 9, 9, 9, 9};
  plat::test::queue_key_press(72);  // keypad 8: osi
  ASSERT_EQ(exchange_play(kA, kB, kBoutLive), kBoutGoesOn);
  EXPECT_EQ(chosen_waza, kOsi);
  EXPECT_EQ(lists(kA).osi[kEntry], 1);
}

TEST_F(ExchangeTest, PracticeBoutCreditsNothing) {
  take_scores();  // the action log keeps entries only with the scores held
  bout_context.phase = kSekkin;
  const auto training = keikoryou[kA];
  deep_log.deep_log_len = 3;
  ASSERT_EQ(exchange_play(kA, kB, kBoutPractice), kBoutGoesOn);
  EXPECT_EQ(chosen_waza, kYotsu);
  EXPECT_EQ(bout_log.log_len, 1);       // the action log learns in practice too
  EXPECT_EQ(deep_log.deep_log_len, 3);  // the network's log does not
  EXPECT_EQ(keikoryou[kA], training);
}

// ---- bookkeeping of an applied step -------------------------------------------------------

struct CreditCase {
  int action;
  int right, left;  // the actor's arms as the step left them
  int joutai_self;  // against joutai_opp 2
  std::vector<int> draws;
  std::map<int, int> added;  // training column -> amount
};

TEST_F(ExchangeTest, TrainingAmountsByActionAndRank) {
  const int kT = 9, kTuki = 10, kAtegai = 13, kMkaesi = 14, kHkaesi = 15, kMsibori = 16, kMkakae = 18, kHkakae = 19,
            kHiki = 20, kMaku = 21, kHaku = 22;
  const std::vector<CreditCase> lower_ranks = {
      // rank class 6..9: 2 per column, the extra always
      {kOsi, kNasi, kNasi, 2, {}, {{kTuki, 2}}},
      {kMigiKotenage, kSoto, kNasi, 2, {}, {{33, 2}, {kMkakae, 1}}},
      {kHidariSukuinage, kNasi, kSasi, 2, {}, {{36, 2}, {kHkaesi, 1}}},
  };
  const std::vector<CreditCase> upper_ranks = {
      {kOsi, kNasi, kNasi, 2, {}, {{kTuki, 1}}},
      {kKumi, kNasi, kNasi, 2, {}, {{kAtegai, 1}}},
      {kYotsu, kSasi, kSoto, 2, {}, {}},
      {kMiai, kNasi, kNasi, 2, {}, {}},
      {kSpecial, kNasi, kNasi, 2, {}, {}},
      {kMigiSitate, kSitate, kSoto, 2, {}, {{kMaku, 1}}},
      {kHidariUwate, kSasi, kUwate, 2, {}, {{kHaku, 1}}},
      {kHidariKaesi, kSasi, kSasi, 2, {}, {{kT, 1}}},
      {kMigiSitatenage, kSitate, kSoto, 2, {}, {{31, 1}}},
      {kMigiKotenage, kSoto, kNasi, 2, {0}, {{33, 1}, {kMkakae, 1}}},
      {kMigiKotenage, kSoto, kNasi, 2, {1}, {{33, 1}}},
      {kMigiSukuinage, kSasi, kNasi, 2, {2}, {{35, 1}}},
      {kMigiSukuinage, kSasi, kNasi, 2, {0}, {{35, 1}, {kMkaesi, 1}}},
      // seme: by each arm as the step left it
      {kSeme, kSoto, kUwate, 2, {}, {{kMsibori, 1}, {kHiki, 1}}},
      {kSeme, kSoto, kSasi, 1, {}, {{kMkakae, 1}, {kHkaesi, 1}}},
      {kSeme, kSasi, kSoto, 1, {}, {{kMkaesi, 1}, {kHkakae, 1}}},
      {kSeme, kNasi, kSitate, 2, {}, {{kHiki, 1}}},
  };
  for (const auto& [rank, cases] : {std::pair{6, lower_ranks}, std::pair{5, upper_ranks}}) {
    rec(kA).banduke_nameid = static_cast<std::int8_t>(rank);
    for (const CreditCase& c : cases) {
      keikoryou[kA] = {};
      bout_context.migite_self = c.right;
      bout_context.hidarite_self = c.left;
      bout_context.joutai_self = c.joutai_self;
      bout_context.joutai_opp = 2;
      script(c.draws);
      applied_step_credit(kA, c.action);
      std::map<int, int> added;
      for (int col = 0; col < kKeikoryouCols; ++col)
        if (keikoryou[kA][static_cast<std::size_t>(col)] != 0)
          added[col] = keikoryou[kA][static_cast<std::size_t>(col)];
      EXPECT_EQ(added, c.added) << "rank " << rank << " action " << c.action;
      EXPECT_EQ(bounds().size(), c.draws.size()) << "rank " << rank << " action " << c.action;
      EXPECT_EQ(keikoryou[kB], (std::array<std::int32_t, kKeikoryouCols>{}));
    }
  }
}

TEST_F(ExchangeTest, DayCountsStopAt99AndGripFlagsStay) {
  lists(kA).osi[kEntry] = 98;
  applied_step_credit(kA, kOsi);
  applied_step_credit(kA, kOsi);
  EXPECT_EQ(lists(kA).osi[kEntry], 99);
  EXPECT_EQ(lists(kA).osi[kEntry + 1], 0);

  bout_context.migite_self = kUwate;
  bout_context.hidarite_self = kSasi;
  applied_step_credit(kA, kMigiUwate);
  bout_context.migite_self = kSoto;
  bout_context.hidarite_self = kSitate;
  applied_step_credit(kA, kHidariSitate);
  EXPECT_EQ(lists(kA).grip[kEntry], 2);
  EXPECT_EQ(lists(kA).uwate_migi[kEntry], 1);  // kept though the grip was lost
  EXPECT_EQ(lists(kA).sitate_hidari[kEntry], 1);
  EXPECT_EQ(lists(kA).sitate_migi[kEntry], 0);
  EXPECT_EQ(lists(kA).uwate_hidari[kEntry], 0);

  // The other side's step counts for the other side.
  acting_side = 2;
  acting_rikisi = kB;
  other_rikisi = kA;
  for (int action : {kSeme, kMigiUwatenage, kMigiMakikae}) applied_step_credit(kA, action);
  EXPECT_EQ(lists(kB).seme[kEntry], 1);
  EXPECT_EQ(lists(kB).nage[kEntry], 1);
  EXPECT_EQ(lists(kB).gripfight[kEntry], 1);
  EXPECT_EQ(lists(kA).seme[kEntry], 0);
}

TEST_F(ExchangeTest, FormationIsTakenAfterTheSecondExchange) {
  struct Case {
    int right, left, own, other;
  };
  acting_side = 2;
  acting_rikisi = kB;
  other_rikisi = kA;
  for (const Case& c : std::vector<Case>{{kSasi, kSoto, 1, 1},
                                         {kSoto, kSasi, 2, 2},
                                         {kSoto, kSoto, 3, 4},
                                         {kSasi, kSasi, 4, 3},
                                         {kUwate, kSoto, 0, 0},
                                         {kNasi, kSasi, 0, 0}}) {
    lists(kA).yotsu[kEntry] = lists(kB).yotsu[kEntry] = 9;
    bout_context.migite_self = c.right;
    bout_context.hidarite_self = c.left;
    bout_steps = 2;
    applied_step_credit(kA, kMiai);
    EXPECT_EQ(lists(kB).yotsu[kEntry], c.own) << c.right << "/" << c.left;
    EXPECT_EQ(lists(kA).yotsu[kEntry], c.other) << c.right << "/" << c.left;
  }
  lists(kA).yotsu[kEntry] = 0;
  bout_steps = 3;
  applied_step_credit(kA, kMiai);
  EXPECT_EQ(lists(kA).yotsu[kEntry], 0);
}

// ---- the end of an exchange ----------------------------------------------------------------

class ExchangeEndTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    // Without a draw of their own: who acts next alternates (b is hand-operated).
    rec(kB).sousaflag = 1;
  }
  // b acting against a (the acting frame as it is, only the roles set).
  static void b_acts() {
    acting_side = 2;
    acting_rikisi = kB;
    other_rikisi = kA;
  }
};

TEST_F(ExchangeEndTest, EdgeReversalWithoutBeltByFootworkBand) {
  struct Case {
    int footwork;
    std::vector<int> draws;
    std::vector<int> bounds;
    bool reversal;
  };
  const std::vector<Case> cases = {
      {49, {50, 50, 49}, {100, 100, 100}, true},
      {49, {50, 50, 50}, {100, 100, 100}, false},
      {49, {49}, {100}, false},  // the chain stops at the first failing draw
      {50, {9}, {100}, true},
      {50, {10}, {100}, false},
      {97, {1}, {100}, true},
      {97, {2}, {100}, false},
      {98, {0}, {100}, true},
      {120, {1}, {100}, false},
  };
  for (const Case& c : cases) {
    mid_bout();
    b_acts();
    bout_context.phase = kSekkin;  // no edge rule of a phase
    bout_context.ring_pos = -4;    // a at the edge
    rec(kB).nouryoku.asihakobi = c.footwork;
    script(c.draws);
    const int r = exchange_end(kA, kB, kBoutLive);
    std::vector<int> b = bounds();
    b.resize(std::min(b.size(), c.bounds.size()));
    EXPECT_EQ(b, c.bounds) << c.footwork;
    if (c.reversal) {
      EXPECT_EQ(r, 1) << c.footwork;  // the actor b loses through his balance
      EXPECT_EQ(bout_context.ring_pos, -3);
      EXPECT_EQ(bout_context.balance_self, -1);
      EXPECT_EQ(tag_now(), "E5520");
    } else {
      EXPECT_EQ(r, 2) << c.footwork;  // a forced out
    }
  }
}

TEST_F(ExchangeEndTest, ReversalLoosensOneOfTwoBeltGrips) {
  bout_context.phase = kSekkin;
  bout_context.ring_pos = 4;  // b at the edge; F is a's footwork
  rec(kA).nouryoku.asihakobi = 98;
  bout_context.migite_opp = kUwate;
  bout_context.hidarite_opp = kSitate;
  script({0, 1});
  EXPECT_EQ(exchange_end(kA, kB, kBoutLive), 2);
  EXPECT_EQ(bout_context.migite_opp, kUwate);
  EXPECT_EQ(bout_context.hidarite_opp, kSasi);
  EXPECT_EQ(bout_context.ring_pos, 3);
  EXPECT_EQ(tag_now(), "E5522");

  // With one belt grip nothing falls back, and no arm is drawn.
  mid_bout();
  bout_context.phase = kSekkin;
  bout_context.ring_pos = 4;
  bout_context.migite_opp = kUwate;
  bout_context.hidarite_opp = kSoto;
  script({0});
  EXPECT_EQ(exchange_end(kA, kB, kBoutLive), 2);
  EXPECT_EQ(bout_context.migite_opp, kUwate);
  EXPECT_EQ(bounds(), (std::vector<int>{100}));
}

TEST_F(ExchangeEndTest, GrappleEdgeSavesGrowHarderAndTheThirdReturnsToTheCentre) {
  set_abilities(kA, {{&N::taijuu, 180}});  // 30 heavier than b
  const std::vector<int> expected_bound = {130, 180, 230};
  for (int save = 0; save < 3; ++save) {
    mid_bout();
    edge_saves = {0, save};
    bout_context.phase = kKumiai;
    bout_context.migite_self = kUwate;  // the actor holds the belt: no reversal without belt
    bout_context.ring_pos = 4;
    // Below full only for the third save, which restores it (a lower balance
    // would give an off-balance interlude instead of the alternation).
    bout_context.balance_opp = save == 2 ? 4 : 10;
    bout_context.joutai_opp = save == 2 ? 0 : 2;
    script({49});
    EXPECT_EQ(exchange_end(kA, kB, kBoutLive), kBoutGoesOn) << save;
    EXPECT_EQ(bounds().front(), expected_bound[static_cast<std::size_t>(save)]);
    EXPECT_EQ(edge_saves[1], save + 1);
    EXPECT_EQ(lists(kB).edge_save[kEntry], save + 1);
    // The roles alternated at the end: the values are seen from b now.
    if (save < 2) {
      EXPECT_EQ(bout_context.ring_pos, 3);
    } else {
      EXPECT_EQ(bout_context.ring_pos, 0);
      EXPECT_EQ(bout_context.balance_self, 10);  // b's balance to full before the wear
      EXPECT_EQ(bout_context.joutai_self, 2);
    }
  }
  mid_bout();
  bout_context.phase = kKumiai;
  bout_context.migite_self = kUwate;
  bout_context.ring_pos = 4;
  script({50});  // not below his tenacity
  EXPECT_EQ(exchange_end(kA, kB, kBoutLive), 1);
}

TEST_F(ExchangeEndTest, ApartTheEdgeManNeedsTheQuickerDrawFirst) {
  struct Case {
    int ring_pos;
    std::vector<int> draws;
    std::vector<int> bounds;
    int result;
    int ring_after;  // when the bout goes on, seen after the alternation
  };
  // Agility 50 each, G0 = G1 = 10; the actor is the wrestler not at the edge.
  const std::vector<Case> cases = {
      {-4, {30, 20, 100, 99}, {50, 50, 250, 500}, 1, 0},                // a reverses: b loses by his balance
      {-4, {30, 20, 7, 7, 1, 0}, {50, 50, 250, 500, 500, 500}, 0, -2},  // a escapes
      {-4, {20, 20}, {50, 50}, 2, 0},                                   // a tie favours b: a is out
      {4, {20, 30, 99, 100}, {50, 50, 500, 250}, 2, 0},                 // b reverses, a loses (mirrored order)
      {4, {20, 30, 9, 9, 0, 1}, {50, 50, 500, 250, 500, 500}, 0, 2},    // b escapes
  };
  for (const Case& c : cases) {
    mid_bout();
    if (c.ring_pos < 0) b_acts();
    bout_context.migite_self = kUwate;  // no reversal without belt
    bout_context.ring_pos = c.ring_pos;
    script(c.draws);
    const int r = exchange_end(kA, kB, kBoutLive);
    std::vector<int> b = bounds();
    b.resize(std::min(b.size(), c.bounds.size()));
    EXPECT_EQ(b, c.bounds) << c.ring_pos << " " << c.draws.size();
    EXPECT_EQ(r, c.result) << c.ring_pos << " " << c.draws.size();
    if (r == 0) {
      EXPECT_EQ(bout_context.ring_pos, c.ring_after);
    }
    if (c.result != 0 && c.draws.size() == 4) {
      EXPECT_EQ(tag_now(), c.ring_pos < 0 ? "E5530" : "E5533");
    }
  }
  EXPECT_EQ(lists(kA).edge_escape[kEntry], 1);
  EXPECT_EQ(lists(kB).edge_escape[kEntry], 1);
}

TEST_F(ExchangeEndTest, OfferSettledBoutHasNoEdgeChance) {
  rec(kA).offer_today = 1;
  bout_context.ring_pos = -4;
  script({});
  EXPECT_EQ(exchange_end(kA, kB, kBoutLive), 2);
  EXPECT_TRUE(bounds().empty());
  // The practice bout knows no offer: the edge rules run.
  mid_bout();
  bout_context.ring_pos = -4;
  script({0});
  exchange_end(kA, kB, kBoutPractice);
  EXPECT_FALSE(bounds().empty());
}

TEST_F(ExchangeEndTest, EndTestOrder) {
  struct Case {
    int ring_pos, balance_self, balance_opp;
    bool b_acting;
    int result;
  };
  for (const Case& c : std::vector<Case>{{3, 10, 10, false, 0},
                                         {-3, 10, 10, false, 0},
                                         {4, 0, 10, true, 1},  // ring-out first
                                         {0, 0, 0, true, 1},   // the actor's fall before the other's
                                         {0, 10, 0, true, 2},
                                         {0, 0, 10, false, 2},
                                         {0, 10, 0, false, 1}}) {
    mid_bout();
    bout_context.phase = kSekkin;
    if (c.b_acting) b_acts();
    bout_context.migite_self = kUwate;
    bout_context.ring_pos = c.ring_pos;
    bout_context.balance_self = c.balance_self;
    bout_context.balance_opp = c.balance_opp;
    script({0, 0, 0, 0});
    EXPECT_EQ(exchange_end(kA, kB, kBoutLive), c.result)
        << c.ring_pos << " " << c.balance_self << " " << c.balance_opp << " " << c.b_acting;
  }
}

TEST_F(ExchangeEndTest, PushBreaksPostureAboveFightingSpirit) {
  for (const auto& [draw, joutai] : {std::pair{51, 1}, std::pair{50, 2}}) {
    mid_bout();
    chosen_waza = kOsi;
    script({draw});
    exchange_end(kA, kB, kBoutLive);
    EXPECT_EQ(bounds().front(), 100);
    EXPECT_EQ(bout_context.joutai_self, joutai) << draw;  // a's other (b) acts next
  }
}

TEST_F(ExchangeEndTest, WearAndRecoveryThenTheTurnAlternates) {
  bout_context.balance_opp = 5;
  script({4, 1, 30, 0});
  EXPECT_EQ(exchange_end(kA, kB, kBoutLive), kBoutGoesOn);
  EXPECT_EQ(bounds(), (std::vector<int>{5, 2, 100, 300}));
  EXPECT_EQ(acting_rikisi, kB);
  EXPECT_EQ(acting_side, 2);
  EXPECT_EQ(bout_context.stamina_self, 98);  // b: GetRand(150 / 60) + 1 = 2
  EXPECT_EQ(bout_context.stamina_opp, 95);   // a: GetRand(150 / 30) + 1 = 5
  EXPECT_EQ(bout_context.balance_self, 10);  // 5 + 60 / 10 + 1, cut to full
}

TEST_F(ExchangeEndTest, WhoActsNext) {
  // Off-balance interlude: the unsteady b takes a special step, a acts again.
  bout_context.balance_opp = 3;
  bout_context.pose_migi_opp = 1;
  script({0, 0, 100});  // stamina, stamina, recovery d = 90 - 100
  EXPECT_EQ(exchange_end(kA, kB, kBoutLive), kBoutGoesOn);
  EXPECT_EQ(acting_rikisi, kA);
  EXPECT_EQ(bout_context.pose_migi_opp, 0);
  EXPECT_EQ(std::string(bout_line.data()), "E12008");

  // Speed interlude: a quicker by 1 and GetRand(150) gives 0.
  mid_bout();
  set_abilities(kA, {{&N::binnshousei, 51}});
  script({0, 0, 0});
  EXPECT_EQ(exchange_end(kA, kB, kBoutLive), kBoutGoesOn);
  EXPECT_EQ(acting_rikisi, kA);
  EXPECT_EQ(lists(kB).special[kEntry], 1);
  EXPECT_EQ(disp_side, 0);
  EXPECT_EQ(bounds(), (std::vector<int>{5, 2, 150}));

  // In the closing-in phase the draw is made but gives no interlude.
  mid_bout();
  bout_context.phase = kSekkin;
  script({0, 0, 0, 300});
  exchange_end(kA, kB, kBoutLive);
  EXPECT_EQ(bounds(), (std::vector<int>{5, 2, 150, 300}));
  EXPECT_EQ(acting_rikisi, kB);
  set_abilities(kA, {{&N::binnshousei, 50}});

  // The other waits unless he stands near his own edge or is hand-operated.
  struct Case {
    int ring_pos;
    int sousaflag;
    int next;
  };
  set_abilities(kB, {{&N::sekkyokusei, 0}});
  for (const Case& c : std::vector<Case>{{1, 0, kA}, {2, 0, kB}, {0, 1, kB}}) {
    mid_bout();
    rec(kB).sousaflag = static_cast<std::int8_t>(c.sousaflag);
    bout_context.ring_pos = c.ring_pos;
    script({0, 0, 201});
    exchange_end(kA, kB, kBoutLive);
    EXPECT_EQ(acting_rikisi, c.next) << c.ring_pos << " " << c.sousaflag;
  }
  EXPECT_EQ(lists(kB).miai[kEntry], 1);

  // a waits as the other only when he is not near his own edge (-2).
  for (const auto& [ring, next] : {std::pair{-1, kB}, std::pair{-2, kA}}) {
    mid_bout();
    b_acts();
    set_abilities(kA, {{&N::sekkyokusei, 0}});
    bout_context.ring_pos = ring;
    script({0, 0, 201});
    exchange_end(kA, kB, kBoutLive);
    EXPECT_EQ(acting_rikisi, next) << ring;
  }
  EXPECT_EQ(lists(kA).miai[kEntry], 1);
}

TEST_F(ExchangeEndTest, ExhaustionHalvesLegDriveEveryExchange) {
  bout_context.stamina_self = -1;  // a, the other once the turn alternates
  std::vector<int> leg;
  for (int i = 0; i < 3; ++i) {
    script({0, 0});
    ASSERT_EQ(exchange_end(kA, kB, kBoutLive), kBoutGoesOn);
    leg.push_back(rec(kA).nouryoku.kerutikara);
    EXPECT_EQ(bout_context.joutai_opp, 0);
    EXPECT_EQ(bout_context.kuzure_opp, 1);
    // Back to a acting with his stamina still below 0 and above the collapse.
    actor_switch(kA, kB);
    bout_context.stamina_self = -1;
  }
  EXPECT_EQ(leg, (std::vector<int>{21, 11, 6}));
}

TEST_F(ExchangeEndTest, StaminaCollapseOfTheOtherIsTestedFirst) {
  bout_context.stamina_self = -10;
  bout_context.stamina_opp = -10;
  script({0, 0});
  // After the alternation b acts and a is the other: a collapses.
  EXPECT_EQ(exchange_end(kA, kB, kBoutLive), 2);
  EXPECT_EQ(tag_now(), "E5556");
  EXPECT_EQ(bout_context.balance_opp, 0);

  mid_bout();
  bout_context.stamina_opp = -10;  // b, the actor after the alternation
  script({0, 0});
  EXPECT_EQ(exchange_end(kA, kB, kBoutLive), 1);
  EXPECT_EQ(tag_now(), "E5559");
  EXPECT_EQ(bout_context.balance_self, 0);
}

}  // namespace
}  // namespace driver_test
