// What the bout-run, choice and exchange tests share: two wrestlers (slots
// 1 = a, 2 = b) with plain abilities, a bout state in the middle of a bout
// with a acting, a text table in which entry n reads "E<n>", the default
// random ranges and settings, scripted draws.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ai/bout_log.h"
#include "ai/deep_log.h"
#include "ai/learned_scores.h"
#include "bout/driver/bout_run.h"
#include "bout/driver/choice.h"
#include "bout/driver/day_lists.h"
#include "bout/engine/bout.h"
#include "model/learning.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/situation_index.h"
#include "model/world.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "support/wrestler_slots.h"

namespace driver_test {

using N = NouryokuBlock;
using testing_support::Abilities;
using testing_support::rec;
using testing_support::set_abilities;

inline constexpr int kA = 1;
inline constexpr int kB = 2;
inline constexpr int kEntry = 4;  // day_record_count of the bout

inline SakusenRecord& tactic(int slot) { return sakusen_table[static_cast<std::size_t>(slot)]; }
inline std::string tag_now() { return std::string(kimarite_tag.data()); }
inline DaySideLists& lists(int slot) { return day_side_lists[slot == kA ? 0 : 1]; }

// Charge patterns by number (power p % 4, aim p / 4) and the same default
// plans for every style: osi and kumi apart, seme, grips and throws engaged.
inline void pattern_tables_fill() {
  for (int p = 0; p < kTatiaiPatternCount; ++p) {
    tatiai_pattern_table.power[static_cast<std::size_t>(p)] = p % 4;
    tatiai_pattern_table.nerai[static_cast<std::size_t>(p)] = p / 4;
  }
  for (std::size_t s = 0; s < 24; ++s) {
    waza_pattern_table.blocks[0][s] = {1, 2, 1, 2, 1};
    waza_pattern_table.blocks[1][s] = {2, 1, 2, 1, 999};
    waza_pattern_table.blocks[4][s] = {8, 4, 14, 5, 19};
    waza_pattern_table.blocks[5][s] = {3, 1, 1, 1, 999};
  }
}

class DriverTest : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    bout_rand_range = {3, 20, 80, 40, 3, 3};
    gyakutensettei = {10, 10, 100};
    tatiaisettei = {7, 79, 7};
    AIwazarandomritu.fill(0);
    nagehandan = 99;
    fast_forward_mode = 1;
    memoryfusokuflag = 1;  // no learned scores unless a test takes them
    for (int slot : {kA, kB}) {
      RikisiRecord& r = rec(slot);
      r.banduke_nameid = banduke_class::maegasira;
      r.nouryoku.baransu = 90;  // full balance 10
      r.nouryoku.taijuu = 150;
      r.nouryoku.sekkyokusei = 100;
      r.nouryoku.binnshousei = 50;
      r.nouryoku.konjou = 50;
      r.nouryoku.nebari = 50;
      r.nouryoku.asihakobi = 50;
      r.nouryoku.sutamina = 150;
      r.nouryoku.kerutikara = 40;
      r.sakusen = 3;
      tactic(slot).mode = sakusen_mode::kitei;
    }
    day_record_count = kEntry;
    mid_bout();
  }

  // a acting against b in the centre, both upright, steady and fit.
  static void mid_bout() {
    BoutContext& c = bout_context;
    c = BoutContext{};
    c.phase = kHanare;
    c.joutai_self = c.joutai_opp = 2;
    c.muki_self = c.muki_opp = 1;
    c.balance_self = c.balance_opp = 10;
    c.stamina_self = c.stamina_opp = 100;
    acting_side = 1;
    acting_rikisi = kA;
    other_rikisi = kB;
    bout_steps = 0;
    chosen_waza = -1;
    edge_saves = {};
    exhaustion_shown = {};
    kimarite_tag.fill('\0');
    bout_log_reset();
    deep_log_reset();
  }
  // Normal memory mode: both score tables held and the situation index built.
  static void take_scores() {
    memoryfusokuflag = 0;
    ASSERT_TRUE(learning_table_take(kScoreTables[0]));
    ASSERT_TRUE(learning_table_take(kScoreTables[1]));
    ASSERT_EQ(ai_index_table_build(), kSituationSlots);
  }

  static void script(const std::vector<int>& values) {
    plat::test::script_rand(values);
    plat::test::clear_rand_record();
  }
  static std::vector<int> bounds() { return plat::test::rand_bounds(); }
};

}  // namespace driver_test
