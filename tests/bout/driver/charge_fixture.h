// What the charge tests share: two plain wrestlers (slots 1 = a, 2 = b) in
// the default tactic mode, every ability 0 and balance 100, a pattern table
// whose pattern p has power p mod 4 and aim p div 4, the default charge
// percentages, distinct random ranges for the three contests, the bout state
// of a bout's set-up, and a text table in which entry n reads "E<n>".
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "bout/driver/charge.h"
#include "bout/driver/day_lists.h"
#include "bout/engine/bout.h"
#include "model/learning.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "support/wrestler_slots.h"

namespace charge_test {

using N = NouryokuBlock;
using testing_support::Abilities;
using testing_support::rec;
using testing_support::set_abilities;

inline constexpr int kA = 1;
inline constexpr int kB = 2;
// bout_rand_range: the strength contest uses entry 0, agility entry 4, posture entry 5.
inline constexpr int kRangeS = 30;
inline constexpr int kRangeQ = 44;
inline constexpr int kRangeP = 55;

inline SakusenRecord& tactic(int slot) { return sakusen_table[static_cast<std::size_t>(slot)]; }

class ChargeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::program_restart();
    testing_support::text_table_fill();
    for (int p = 0; p < kTatiaiPatternCount; ++p) {
      tatiai_pattern_table.power[static_cast<std::size_t>(p)] = p % 4;
      tatiai_pattern_table.nerai[static_cast<std::size_t>(p)] = p / 4;
    }
    tatiaisettei = {7, 79, 7};
    bout_rand_range = {kRangeS, 20, 80, 40, kRangeQ, kRangeP};
    fast_forward_mode = 1;
    own_heya = 0;
    for (int slot : {kA, kB}) {
      RikisiRecord& r = rec(slot);
      r.heyaID = static_cast<std::int8_t>(10 + slot);
      r.banduke_nameid = banduke_class::maegasira;
      r.nouryoku.baransu = 100;
      r.nouryoku.sekkyokusei = 100;  // the aggressiveness rule never fires
      r.nouryoku.sutamina = 150;
      r.sakusen = 5;
      tactic(slot).mode = sakusen_mode::kitei;
    }
    bout_context = BoutContext{};
    bout_context.joutai_self = bout_context.joutai_opp = 2;
    bout_context.muki_self = bout_context.muki_opp = 1;
    bout_context.balance_self = bout_context.balance_opp = 10;
    day_record_count = 3;
  }
  void TearDown() override { learning_tables_release(); }

  // Scripts the draws and starts recording their bounds.
  static void script(const std::vector<int>& values) {
    plat::test::script_rand(values);
    plat::test::clear_rand_record();
  }
  static std::vector<int> bounds() { return plat::test::rand_bounds(); }
  static void plans(int pa, int pb) {
    tatiai_pattern_a = pa;
    tatiai_pattern_b = pb;
  }
};

}  // namespace charge_test
