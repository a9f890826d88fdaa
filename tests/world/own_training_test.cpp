// Own-stable training: the draws of one wrestler's step, the worked cases of
// the gain, upkeep and sum rules, the weight and stamina steps, and what the
// run leaves in the training amounts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/world.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "world/own_training.h"

namespace {

using namespace testing_support;

constexpr int kSlot = 5;
using N = NouryokuBlock;

class OwnTraining : public ::testing::Test {
 protected:
  void SetUp() override {
    program_restart();
    game_mode[kGameModePlayMode] = 1;
    game_mode[kGameModeOwnKeikoLimit] = 600;
    own_heya = 0;
    heya_members[0].fill(-1);
    heya_members[0][0] = kSlot;
    heya_member_count[0] = 1;
    heya_training_capacity[0] = 100;
    seichou_kind[kSlot] = 1;
    seichou_work[kSlot] = 1;
    quiet();
  }

  // A wrestler for whom a step with no amounts draws only the weight drift
  // (GetRand(10)) and the charge's idle loss (GetRand(1)): everything at 10,
  // potentials 99, grown to his height and weight, well before rouka_age.
  RikisiRecord& quiet() {
    RikisiRecord& r = rikisi_table[kSlot];
    r.heyaID = 0;
    r.age = 22;
    r.rouka_age = 35;
    N& n = r.nouryoku;
    for (const NouryokuColumn& c : nouryoku_csv_columns) {
      n.*c.value = 10;
      if (c.senzai != nullptr) n.*c.senzai = 99;
    }
    n.sinchou = n.sinchou_senzai = 180;
    n.taijuu = n.taijuu_senzai = 120;
    n.binnshousei = 10;
    n.sutamina = 10;
    keikoryou[kSlot].fill(0);
    return r;
  }
  static N& n() { return rikisi_table[kSlot].nouryoku; }
  static std::vector<int> quiet_then(std::vector<int> tail) {
    std::vector<int> v = {10, 1};
    v.insert(v.end(), tail.begin(), tail.end());
    return v;
  }
};

TEST_F(OwnTraining, DrawOrderOfAWholeStep) {
  struct Case {
    const char* what;
    int age, rouka_age;
    std::vector<int> bounds;
  };
  // clang-format off
  const std::vector<Case> cases = {
      // Height, weight, then the rows in table order with every gain active.
      {"young, every row trained with 10", 18, 30,
       {6, 4, 10,                   // height, weight
        10, 2, 10, 10, 10, 10,      // agility base, charge, the four basic rows
        2, 2, 2, 2, 2, 2, 2, 2, 2,  // tachiai .. squeezes
        2, 2, 10, 10, 10,           // arm-wraps, pulling, grips
        6, 2,                       // spirit, flexibility
        10, 10, 10, 10, 10, 10, 10, 10}},
      // Past rouka_age only the spirit gains; the ageing draw follows.
      {"veteran past rouka_age", 35, 30, {10, 6, 4}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    RikisiRecord& r = rikisi_table[kSlot];
    r.age = c.age;
    r.rouka_age = c.rouka_age;
    n().sinchou = 170;
    n().taijuu = 100;
    n().sutamina = 30;
    for (int e = 0; e <= 36; ++e) keikoryou[kSlot][e] = 10;
    plat::test::script_rand(std::vector<int>(c.bounds.size(), 0));
    own_heya_keiko_run();
    EXPECT_EQ(plat::test::rand_bounds(), c.bounds);
  }
}

TEST_F(OwnTraining, WorkedCasesOfTheRows) {
  struct Case {
    const char* what;
    std::int32_t N::*field;
    int start;
    int entry, amount;  // the amount trained (entry of keikoryou)
    int kind;
    // Draws after the weight drift: the charge's idle loss (GetRand(1), given
    // 0) comes after the agility base's row and before all the others.
    std::vector<int> draws;
    std::vector<int> bounds;
    int expected;
  };
  const std::vector<Case> cases = {
      {"amount 7, draw 2 gives half", &N::hikituke, 10, 20, 7, 1, {0, 2}, {1, 7}, 13},
      {"amount 7, draw 5 gives the draw", &N::hikituke, 10, 20, 7, 1, {0, 5}, {1, 7}, 15},
      {"amount 1 gives nothing", &N::hikituke, 10, 20, 1, 1, {0}, {1}, 10},
      {"right arm 65 trained with 1 loses draw + 8", &N::migiwanryoku, 65, 6, 1, 1, {0, 2}, {1, 2}, 55},
      {"right arm 65 trained with 3 has no upkeep", &N::migiwanryoku, 65, 6, 3, 1, {0, 0}, {1, 3}, 66},
      {"leg drive 119 untrained has no upkeep", &N::kerutikara, 119, 5, 0, 1, {0}, {1}, 119},
      {"leg drive 140 untrained loses draw + 8", &N::kerutikara, 140, 5, 0, 1, {0, 1}, {1, 2}, 131},
      {"kind 3: thrust amount 5 acts as 15", &N::tuki, 10, 10, 5, 3, {0, 1}, {1, 2}, 14},
      {"kind 1: thrust amount 5", &N::tuki, 10, 10, 5, 1, {0, 1}, {1, 2}, 12},
      {"spirit gains when the draw is below the amount", &N::konjou, 10, 24, 3, 1, {0, 2}, {1, 6}, 11},
      {"spirit misses when the draw reaches the amount", &N::konjou, 10, 24, 3, 1, {0, 3}, {1, 6}, 10},
      {"tenacity below 50 adds the amount", &N::nebari, 10, 25, 9, 1, {0}, {1}, 19},
      {"agility base capped at 40", &N::binnshousei_na, 38, 3, 9, 1, {9, 0}, {9, 1}, 40},
      {"charge trained with 1: GetRand(2) + kind, no idle loss", &N::tossinnryoku, 10, 4, 1, 3, {2}, {2}, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    n().*c.field = c.start;
    keikoryou[kSlot][c.entry] = c.amount;
    seichou_kind[kSlot] = c.kind;
    std::vector<int> script = {5};  // no weight drift
    script.insert(script.end(), c.draws.begin(), c.draws.end());
    plat::test::script_rand(script);
    own_heya_keiko_run();
    std::vector<int> bounds = {10};
    bounds.insert(bounds.end(), c.bounds.begin(), c.bounds.end());
    EXPECT_EQ(plat::test::rand_bounds(), bounds);
    EXPECT_EQ(n().*c.field, c.expected);
  }
}

TEST_F(OwnTraining, PotentialsBoundTheTechniques) {
  n().migiuwatenage_senzai = 12;
  n().tuki = 30;
  n().tuki_senzai = 20;  // above its potential from an edit: cut back untrained
  keikoryou[kSlot][29] = 9;
  plat::test::script_rand({5, 0, 9});
  own_heya_keiko_run();
  EXPECT_EQ(n().migiuwatenage, 12);
  EXPECT_EQ(n().tuki, 20);
}

TEST_F(OwnTraining, SumAtTheLimitGainsOneInSixWhateverTheAmount) {
  n().kerutikara = 110;  // 110 + 4 x 10 = 150
  game_mode[kGameModeOwnKeikoLimit] = 150;
  plat::test::script_rand({5, 0, 0, 3, 0, 4, 0});
  own_heya_keiko_run();
  // The five basic rows each draw GetRand(5), untrained; 0 gives a point.
  EXPECT_EQ(plat::test::rand_bounds(), quiet_then({5, 5, 5, 5, 5}));
  EXPECT_EQ(n().kerutikara, 111);
  EXPECT_EQ(n().migiwanryoku, 10);
  EXPECT_EQ(n().hidariwanryoku, 11);
  EXPECT_EQ(n().baransu, 10);
  EXPECT_EQ(n().asihakobi, 11);

  // One point below the limit the rows follow their own rule: no amount, no draw.
  SetUp();
  n().kerutikara = 110;
  game_mode[kGameModeOwnKeikoLimit] = 151;
  plat::test::script_rand({5, 0});
  own_heya_keiko_run();
  EXPECT_EQ(plat::test::rand_bounds(), quiet_then({}));
  EXPECT_EQ(n().kerutikara, 110);
}

TEST_F(OwnTraining, AmountsAreScaledByKindAndDivisor) {
  struct Case {
    int kind, work, tuki_after;
  };
  // Thrust amount 5: x3 is 15 (GetRand(2) + 3), a divisor of 0 counts as 1,
  // a divisor of 3 leaves 1 (below 3: nothing).
  const std::vector<Case> cases = {{3, 1, 13}, {3, 0, 13}, {3, -2, 13}, {1, 3, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.work);
    SetUp();
    seichou_kind[kSlot] = c.kind;
    seichou_work[kSlot] = c.work;
    keikoryou[kSlot][10] = 5;
    plat::test::script_rand({5, 0, 0});
    own_heya_keiko_run();
    EXPECT_EQ(n().tuki, c.tuki_after);
    EXPECT_EQ(keikoryou[kSlot][10], 0);  // a skill amount is used up
  }
}

TEST_F(OwnTraining, WeightFollowsLoadAgainstStamina) {
  struct Case {
    int load, sutamina, taijuu_after;
  };
  const std::vector<Case> cases = {
      {0, 100, 116},   // + 100/10 + 6
      {10, 100, 100},  // balanced: only the random steps
      {30, 100, 74},   // - 200/10 - 6
      {40, 100, 70},   // - 36, then the floor of 70
      {0, 2000, 120},  // + 206, then the potential
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.load);
    SetUp();
    RikisiRecord& r = rikisi_table[kSlot];
    r.age = 30;
    n().taijuu = 100;
    n().sutamina = c.sutamina;
    keikoryou[kSlot][49] = c.load;
    plat::test::script_rand({5});
    own_heya_keiko_run();
    EXPECT_EQ(n().taijuu, c.taijuu_after);
  }
}

TEST_F(OwnTraining, StaminaIsCappedByTheStableCapacity) {
  struct Case {
    int capacity;
    int sutamina_na_after, sutamina_after;
  };
  // Agility comes to 10: 60 - 20 - 26 + 1 - 2 x (200 - 186), bounded.
  const std::vector<Case> cases = {
      {8, -10, 80},    // C = 80 - 80 - 10
      {0, -90, 10},    // 0 is raised to 10
      {100, 50, 140},  // below the cap: untouched
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.capacity);
    SetUp();
    n().sinchou = n().sinchou_senzai = 200;
    n().taijuu = n().taijuu_senzai = 200;
    n().binnshousei_na = 1;
    n().sutamina_na = 50;
    heya_training_capacity[0] = c.capacity;
    plat::test::script_rand({5, 0});
    own_heya_keiko_run();
    EXPECT_EQ(n().binnshousei, 10);
    EXPECT_EQ(n().sutamina_na, c.sutamina_na_after);
    EXPECT_EQ(n().sutamina, c.sutamina_after);
  }
}

TEST_F(OwnTraining, VeteranStaminaBaseCappedAt30ThenAges) {
  RikisiRecord& r = rikisi_table[kSlot];
  r.age = 36;
  r.rouka_age = 30;
  n().sutamina_na = 50;
  n().sutamina = 30;
  n().binnshousei_na = 41;
  plat::test::script_rand({5, 0, 2});  // drift, idle loss, ageing
  own_heya_keiko_run();
  EXPECT_EQ(plat::test::rand_bounds(), quiet_then({4}));
  EXPECT_EQ(n().sutamina_na, 28);
  EXPECT_EQ(n().binnshousei_na, 38);  // capped at 40 by its row, then ages by 2
}

TEST_F(OwnTraining, AmountsAfterTheStep) {
  for (int e = 0; e < 63; ++e) keikoryou[kSlot][e] = e + 1;
  seichou_kind[kSlot] = 3;
  plat::test::seed_rand(7);
  own_heya_keiko_run();
  const std::vector<int> menu = {3, 5, 6, 7, 8, 23, 24, 25, 26};
  for (int e = 0; e < 63; ++e) {
    const bool kept = e > 36 || std::find(menu.begin(), menu.end(), e) != menu.end();
    EXPECT_EQ(keikoryou[kSlot][e], kept ? e + 1 : 0) << "entry " << e;
  }
}

TEST_F(OwnTraining, NobodyTrainsWithoutPlayModeOrMembers) {
  struct Case {
    const char* what;
    int play_mode, count;
    std::vector<int> members;
  };
  const std::vector<Case> cases = {
      {"play_mode 0", 0, 1, {kSlot}},
      {"empty stable", 1, 0, {kSlot}},
      {"list entries outside the slots", 1, 3, {-1, 708, 9999}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    game_mode[kGameModePlayMode] = c.play_mode;
    heya_member_count[0] = c.count;
    for (std::size_t i = 0; i < c.members.size(); ++i) heya_members[0][i] = c.members[i];
    keikoryou[kSlot][10] = 20;
    const RikisiRecord before = rikisi_table[kSlot];
    plat::test::script_rand({});
    own_heya_keiko_run();
    EXPECT_TRUE(plat::test::rand_bounds().empty());
    EXPECT_EQ(rikisi_compare(before, rikisi_table[kSlot], kSlot), "");
    EXPECT_EQ(keikoryou[kSlot][10], 20);
  }
}

}  // namespace
