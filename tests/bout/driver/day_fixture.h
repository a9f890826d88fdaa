// What the day-of-bouts tests share: the settings start-up gives, the charge
// patterns and styles of the bout tests, a text table in which entry n reads
// "E<n>", and two kinds of world: a small one laid out by hand (slot s at
// ranking position s, nobody paired) and a generated one with the first
// day's card from the draft.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ai/deep.h"
#include "bout/driver/fight.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/test_support.h"
#include "schedule/draft.h"
#include "support/screen_fixture.h"
#include "support/wrestler_slots.h"
#include "world/derived_lists.h"
#include "world/generation.h"
#include "driver_fixture.h"

namespace day_test {

using testing_support::rec;
inline constexpr std::size_t kDay0 = 0;  // day index of day 11

class DayTest : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    settings_start();
    year = 1;
    month = 1;
    day = 11;
    game_state = kGameStateRunning;
    fast_forward_mode = kFastForwardOff;
    memoryfusokuflag = 1;  // no learned-score tables
  }

  static void settings_start() {
    bout_rand_range = {3, 20, 80, 40, 3, 3};
    gyakutensettei = {10, 10, 100};
    tatiaisettei = {7, 79, 7};
    blsettei = kBlsetteiDefault;
    staminaminsettei = kStaminaminDefault;
    nagehandan = 99;
    deepAIsettei = {kDeepRateDefault, kDeepUnitsDefault, 0};
    driver_test::pattern_tables_fill();
  }

  // Slot s at position s (touzai alternating from east), rank classes by
  // division, plain abilities, no bout for anybody on day index 0.
  static void small_world() {
    for (int s = 0; s < kRikisiCount; ++s) {
      RikisiRecord& r = rec(s);
      r.rikisiID = 1000 + s;
      r.sikona_no = s;
      sikona_table[static_cast<std::size_t>(s)] = {'S'};
      r.banduke_jun = s;
      banduke_order[static_cast<std::size_t>(s)] = s;
      r.touzai = static_cast<std::int8_t>(s % 2 == 0 ? 1 : 2);
      r.banduke_nameid =
          static_cast<std::int8_t>(s < 40 ? std::min(4, s / 2) : 5 + (s >= 68) + (s >= 188) + (s >= 388) + (s >= 628));
      r.heyaID = static_cast<std::int8_t>(1 + s % 53);
      r.aite.fill(-1);
      r.torikumi_no.fill(-1);
      NouryokuBlock& n = r.nouryoku;
      for (const NouryokuColumn& c : nouryoku_csv_columns) n.*c.value = 50;
      n.binnshousei = 50;
      n.sinchou = 180;
      n.taijuu = 150;
      n.baransu = 90;
      n.sutamina = 150;
      r.sakusen = s % 24;
    }
  }
  static void pair(int a, int b, std::size_t d = kDay0) {
    rec(a).aite[d] = b;
    rec(b).aite[d] = a;
  }

  // A generated world of 708 wrestlers in their stables on the first ranking
  // list, a few withdrawn, and the draft's first day.
  void generated_world() {
    ASSERT_TRUE(folder.copy_supplied("data")) << "build the 'supplied' target first";
    plat::test::seed_rand(5);
    ASSERT_EQ(rikisi_world_generate(), 0);
    banduke_order_rebuild();
    heya_members_rebuild();
    for (int s = 0; s < kRikisiCount; ++s) {
      sakusen_record_defaults(sakusen_table[static_cast<std::size_t>(s)]);
      rec(s).kansenflag = 0;  // nothing shown
    }
    for (int pos : {3, 45, 100, 101, 300, 650})
      kyuujou_flag[static_cast<std::size_t>(banduke_order[static_cast<std::size_t>(pos)])] = 1;
    torikumi_plan_next_kyuujou();
    ASSERT_EQ(game_state, kGameStateRunning);
  }
};

}  // namespace day_test
