// Growth step: the exact draws of one wrestler, ageing, derived agility and
// stamina, the bounds, and which wrestlers the per-pass run trains.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "model/world.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "world/growth.h"

namespace {

using namespace testing_support;

class Growth : public ::testing::Test {
 protected:
  void SetUp() override {
    program_restart();
    year = 3;
    month = 5;
  }
  // A plain wrestler in slot 0 with room to grow everywhere.
  RikisiRecord& young(int age, int rouka_age) {
    RikisiRecord& r = rikisi_table[0];
    r.heyaID = 1;
    r.age = age;
    r.rouka_age = rouka_age;
    NouryokuBlock& n = r.nouryoku;
    n.sinchou = 175;
    n.sinchou_senzai = 185;
    n.taijuu = 100;
    n.taijuu_senzai = 150;
    n.binnshousei_na = 30;
    n.sutamina_na = 10;
    return r;
  }
  static void script_zeros(int count) { plat::test::script_rand(std::vector<int>(count, 0)); }
};

std::vector<int> ordinary_first_25() {
  return {3, 3, 4, 4, 4, 2, 3, 2, 2, 2, 3, 3, 2, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 10, 10};
}

TEST_F(Growth, DrawOrderAndBounds) {
  struct Case {
    const char* what;
    int age, rouka_age, sainou, gate;
    std::vector<int> bounds;
  };
  auto with = [](std::vector<int> head, std::vector<int> mid, std::vector<int> tail) {
    head.insert(head.end(), mid.begin(), mid.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  const std::vector<Case> cases = {
      {"young ordinary, gate open", 18, 30, 0, 65, with({4, 10, 6}, ordinary_first_25(), {99, 3, 3, 3, 3})},
      {"talent 3 grows as ordinary, gate shut", 18, 30, 3, 66, with({4, 10, 6}, ordinary_first_25(), {99})},
      {"past rouka_age: stamina decline draw", 18, 17, 0, 66, with({4, 10, 6, 4}, ordinary_first_25(), {99})},
      {"exceptional", 25, 30, 2, 0,
       with({4, 10}, {15, 15, 15, 15, 15, 3, 15, 3, 3, 10, 10, 10, 3, 3, 15, 15, 15, 15, 15, 5, 5, 5, 5, 20, 20},
            {99, 5, 5, 5, 5})},
      {"gifted", 27, 30, 1, 0,
       with({4, 10}, {8, 8, 8, 8, 8, 3, 8, 3, 3, 7, 7, 7, 3, 3, 8, 8, 8, 8, 8, 5, 5, 5, 5, 15, 15}, {99, 5, 5, 5, 5})},
      {"veteran column ignores talent", 29, 40, 2, 0, with({10}, {2, 2, 2, 2, 2, 2}, {99, 3, 3, 3, 3})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    RikisiRecord& r = young(c.age, c.rouka_age);
    r.sainou = static_cast<std::int8_t>(c.sainou);
    // Zeros everywhere except the gate draw, which follows the first 25 gains.
    std::vector<int> script(c.bounds.size(), 0);
    for (std::size_t i = 0; i < c.bounds.size(); ++i) {
      if (c.bounds[i] == 99) script[i] = c.gate;
    }
    plat::test::script_rand(script);
    rikisi_growth_apply(0);
    EXPECT_EQ(plat::test::rand_bounds(), c.bounds);
    EXPECT_EQ(plat::test::scripted_left(), 0);
  }
}

TEST_F(Growth, ScriptedDrawsLandOnTheirAbilities) {
  RikisiRecord& r = young(18, 30);
  // weight +3, weight 7-5, height +4, then 25 gains 1..25, gate open, 4 throws 26..29.
  std::vector<int> s = {3, 7, 4};
  for (int i = 1; i <= 25; ++i) s.push_back(i % 3);
  s.push_back(10);
  s.insert(s.end(), {1, 2, 3, 0});
  r.nouryoku.nebari_senzai = 99;
  r.nouryoku.asihakobi_senzai = 99;
  r.nouryoku.tossinnryoku_senzai = 99;
  r.nouryoku.migisitatenage_senzai = 99;
  r.nouryoku.hidarisitatenage_senzai = 99;
  plat::test::script_rand(s);
  rikisi_growth_apply(0);
  const NouryokuBlock& n = r.nouryoku;
  EXPECT_EQ(n.taijuu, 105);
  EXPECT_EQ(n.sinchou, 179);
  EXPECT_EQ(n.tossinnryoku, 1);    // gain row 1
  EXPECT_EQ(n.asihakobi, 24 % 3);  // row 24
  EXPECT_EQ(n.nebari, 25 % 3);     // row 25
  EXPECT_EQ(n.migisitatenage, 1);  // first gated row
  EXPECT_EQ(n.hidarisitatenage, 2);
  EXPECT_EQ(n.kerutikara, 0);  // row 2 drew 2; its potential 0 cuts it back
}

TEST_F(Growth, AgeingStartsAfterRoukaAge) {
  struct Case {
    int age, na_before, na_after, tossin_before, tossin_after;
  };
  const Case cases[] = {
      {30, 41, 41, 10, 10},  // age == rouka_age: no decline
      {31, 41, 36, 10, 8},  {31, 40, 38, 3, 1}, {31, 3, 1, 2, 2}, {31, 2, 2, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "age " << c.age << " na " << c.na_before);
    SetUp();
    RikisiRecord& r = young(c.age, 30);
    r.nouryoku.binnshousei_na = c.na_before;
    r.nouryoku.tossinnryoku = c.tossin_before;
    r.nouryoku.tossinnryoku_senzai = 99;
    script_zeros(40);
    rikisi_growth_apply(0);
    EXPECT_EQ(r.nouryoku.binnshousei_na, c.na_after);
    EXPECT_EQ(r.nouryoku.tossinnryoku, c.tossin_after);
  }
}

TEST_F(Growth, StaminaBaseHasNoLowerBound) {
  RikisiRecord& r = young(35, 30);
  r.nouryoku.sutamina_na = -50;     // stamina still -50 + agility + 80 > 20
  plat::test::script_rand({5, 3});  // weight unchanged, then the stamina decline
  rikisi_growth_apply(0);
  EXPECT_EQ(r.nouryoku.sutamina_na, -53);
}

TEST_F(Growth, DerivedAgilityAndStamina) {
  struct Case {
    int sinchou, taijuu, na, agility;
  };
  const Case cases[] = {{185, 150, 20, 51}, {185, 180, 20, 13}, {150, 110, 10, 66}, {150, 200, 10, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sinchou << "cm " << c.taijuu << "kg");
    SetUp();
    RikisiRecord& r = young(30, 40);
    NouryokuBlock& n = r.nouryoku;
    n.sinchou = c.sinchou;
    n.sinchou_senzai = 200;
    n.taijuu = n.taijuu_senzai = c.taijuu;
    n.binnshousei_na = c.na;
    n.sutamina_na = 7;
    std::vector<int> s(40, 0);
    s[0] = 5;  // weight moves by 0
    plat::test::script_rand(s);
    rikisi_growth_apply(0);
    EXPECT_EQ(n.binnshousei, c.agility);
    EXPECT_EQ(n.sutamina, 7 + c.agility + 80);
  }
}

TEST_F(Growth, BoundsAndStableBonus) {
  RikisiRecord& r = young(30, 40);
  NouryokuBlock& n = r.nouryoku;
  n.taijuu = 65;
  n.taijuu_senzai = 60;  // below the floor: the floor wins
  n.tuki = 90;
  n.tuki_senzai = 50;   // cut back to its potential
  n.sekkyokusei = 300;  // never bounded
  n.nebari = n.nebari_senzai = 50;
  heya_table[1].member_bonus = 2;  // 10 points off for the step, then on again
  script_zeros(40);
  rikisi_growth_apply(0);
  EXPECT_EQ(n.taijuu, 70);
  EXPECT_EQ(n.tuki, 50);
  EXPECT_EQ(n.sekkyokusei, 300);
  EXPECT_EQ(n.nebari, 50);

  // A new world's date takes nothing off but still adds the bonus.
  year = 1;
  month = 1;
  n.nebari = 50;
  script_zeros(40);
  rikisi_growth_apply(0);
  EXPECT_EQ(n.nebari, 60);
  EXPECT_EQ(n.sekkyokusei, 310);
}

TEST_F(Growth, RunTrainsByPlayModeAndAlwaysTotals) {
  // Slot 0 in the player's stable, slot 1 elsewhere; zero weight grows to the floor.
  own_heya = 0;
  for (RikisiRecord& r : rikisi_table) r.heyaID = 3;
  rikisi_table[0].heyaID = 0;
  rikisi_table[0].nouryoku.tuki = 7;
  rikisi_table[0].nouryoku.tuki_senzai = 7;
  rikisi_table[0].nouryoku.hidarisukuinage_senzai = 11;
  keiko_sum_a.fill(-1);
  keiko_sum_b.fill(-1);

  game_mode[kGameModePlayMode] = 1;
  com_keiko_run();
  EXPECT_EQ(rikisi_table[0].nouryoku.taijuu, 0);  // left to his own training
  EXPECT_EQ(rikisi_table[1].nouryoku.taijuu, 70);
  EXPECT_EQ(rikisi_table[707].nouryoku.taijuu, 70);
  EXPECT_EQ(keiko_sum_a[0], 7);
  EXPECT_EQ(keiko_sum_b[0], 7 + 11);

  game_mode[kGameModePlayMode] = 0;
  com_keiko_run();
  EXPECT_EQ(rikisi_table[0].nouryoku.taijuu, 70);
}

TEST_F(Growth, TotalsCountThe34Terms) {
  NouryokuBlock& n = rikisi_table[5].nouryoku;
  // Every stored value 1, the potentials 2: 34 terms, 29 of them paired.
  std::array<std::int32_t, sizeof(NouryokuBlock) / sizeof(std::int32_t)> ones{};
  ones.fill(1);
  std::memcpy(&n, ones.data(), sizeof n);
  n.sinchou_senzai = n.tossinnryoku_senzai = n.nebari_senzai = n.asihakobi_senzai = n.hidarisukuinage_senzai = 2;
  keiko_sums_compute(5);
  EXPECT_EQ(keiko_sum_a[5], 34);
  EXPECT_EQ(keiko_sum_b[5], 34 + 4);  // height's potential is not counted
}

}  // namespace
