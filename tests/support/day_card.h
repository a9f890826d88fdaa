// A tournament day's card for the day screens' tests: ranking position p
// in slot 707 - p (so mixing positions and slots shows), ranks, sides and
// stables by position, ring names "R<p>", rank names "K<class>", stables
// "H<h>" without members, nobody paired; day 13 of month 5 of year 3, no fast
// forward, the bout editor offered.
#pragma once

#include <cstdio>
#include <vector>

#include "bout/driver/fight.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/world.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"

namespace testing_support {

class DayCardTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    for (int p = 0; p < kRikisiCount; ++p) {
      RikisiRecord& r = at(p);
      banduke_order[static_cast<std::size_t>(p)] = slot(p);
      r.banduke_jun = p;
      r.banduke_nameid = static_cast<std::int8_t>(p < 8 ? p / 2 : p < 40 ? 4 : 5);
      r.banduke_suuji = static_cast<std::int8_t>(p < 8 ? 0 : 1 + p % 16);
      r.touzai = static_cast<std::uint8_t>(1 + p % 2);
      r.sikona_no = slot(p);
      r.rikisiID = 5000 + p;
      r.heyaID = static_cast<std::int8_t>(1 + p % 20);
      r.aite.fill(-1);
      std::snprintf(sikona_table[static_cast<std::size_t>(slot(p))].data(), 12, "R%d", p);
      std::snprintf(banduke_label[static_cast<std::size_t>(slot(p))].data(), 5, "L");
    }
    for (int h = 0; h < kHeyaCount; ++h) {
      std::snprintf(heya_name[static_cast<std::size_t>(h)].data(), 12, "H%d", h);
      heya_member_count[static_cast<std::size_t>(h)] = 0;
      heya_members[static_cast<std::size_t>(h)].fill(-1);
    }
    for (int c = 0; c < 10; ++c) std::snprintf(banduke_name[static_cast<std::size_t>(c)].data(), 12, "K%d", c);
    own_heya = 0;
    year = 3;
    month = 5;
    day = 13;
    fast_forward_mode = kFastForwardOff;
    fast_forward_year = 0;
    fast_forward_month = 1;
    game_mode[kGameModePlayMode] = 0;
    game_mode[kGameModeOwnHeyaOnly] = 0;
    click_tables_fill();
  }

  static int slot(int p) { return 707 - p; }
  static RikisiRecord& at(int p) { return rikisi_table[static_cast<std::size_t>(slot(p))]; }
  static std::size_t today() { return static_cast<std::size_t>(day - 11); }
  // Positions p and q meet on day index d (today by default).
  static void pair(int p, int q, int d = -1) {
    const std::size_t i = d < 0 ? today() : static_cast<std::size_t>(d);
    at(p).aite[i] = slot(q);
    at(q).aite[i] = slot(p);
  }
  static void absent_opponent(int p) { at(p).aite[today()] = kNoOpponent; }
  // The own stable's members, by position.
  static void members(const std::vector<int>& positions) {
    for (std::size_t i = 0; i < positions.size(); ++i) {
      heya_members[0][i] = slot(positions[i]);
      at(positions[i]).heyaID = 0;
    }
    heya_member_count[0] = static_cast<std::int32_t>(positions.size());
  }
  // `bouts` bouts among the positions from 100 on, neighbours paired.
  static void bouts_below(int bouts) {
    for (int b = 0; b < bouts; ++b) pair(100 + 2 * b, 101 + 2 * b);
  }
  // The top edge of row r of the whole bout list.
  static int list_y(int r) { return 344 - 16 * r; }
};

}  // namespace testing_support
