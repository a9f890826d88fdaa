// Per-stable settings: the points bounds, the offer flags one and all, the
// control mode and the bulk tactic modes by each wrestler's own stable, the
// memory-short refusals, and both languages.
#include <gtest/gtest.h>

#include <cstdint>

#include "model/sakusen.h"
#include "platform/cp932.h"
#include "screens/stables/heya_settings.h"
#include "stables_fixture.h"

namespace stables_test {
namespace {

class HeyaSettings : public StableScreens {
 protected:
  static void back() { tap(5, 52); }
  static void slot(int i) { tap_button_a(i); }
};

TEST_F(HeyaSettings, PointsStopAtTheirBounds) {
  struct Case {
    std::int32_t points;
    int slot;  // 12 up, 13 down
    int clicks;
    std::int32_t want;
  };
  const Case cases[] = {
      {9999, 12, 1, 10099}, {9999, 12, 2, 10099}, {9950, 12, 2, 10050}, {-1000, 13, 1, -1000},
      {-999, 13, 1, -1099}, {-999, 13, 2, -1099}, {500, 13, 2, 300},
  };
  for (const Case& c : cases) {
    heya_table[3].points = c.points;
    for (int i = 0; i < c.clicks; ++i) slot(c.slot);
    back();
    heya_settei_edit(3);
    EXPECT_EQ(heya_table[3].points, c.want) << c.points << " slot " << c.slot << " x" << c.clicks;
  }
  EXPECT_TRUE(drawn_at(fmt(4339, -1099), 187, 56));
}

TEST_F(HeyaSettings, OffersAndControlMode) {
  slot(1);   // offers on
  slot(20);  // network AI
  slot(18);  // learning AI
  back();
  heya_settei_edit(3);
  EXPECT_EQ(heya_table[3].offer_flag, 1);
  EXPECT_EQ(heya_control_mode[3], 1);
  EXPECT_EQ(heya_table[4].offer_flag, 0);

  // Memory-short mode refuses the learning AI and keeps the mode highlighted before.
  memoryfusokuflag = 1;
  heya_control_mode[3] = 2;
  slot(18);
  tap(300, 300);  // the notice
  back();
  heya_settei_edit(3);
  EXPECT_EQ(heya_control_mode[3], 2);
  EXPECT_TRUE(drawn_at(fmt(677), 187, 369));
  memoryfusokuflag = 0;

  // All stables: a click outside the answers keeps the question; yes applies.
  slot(5);
  tap(300, 300);
  slot(4);  // yes
  back();
  heya_settei_edit(3);
  for (const HeyaRecord& h : heya_table) EXPECT_EQ(h.offer_flag, 1);
  slot(4);
  slot(8);  // no
  back();
  heya_settei_edit(3);
  for (const HeyaRecord& h : heya_table) EXPECT_EQ(h.offer_flag, 1);
  EXPECT_TRUE(drawn_at(fmt(687), button_table_a.left[0], button_table_a.top[0]));
}

TEST_F(HeyaSettings, BulkTacticsGoByTheWrestlersOwnStable) {
  rikisi_table[4].heyaID = 3;  // joined stable 3 after the member list was made
  rikisi_table[3].heyaID = 9;  // left it: still on the list
  struct Case {
    int slot;
    std::int8_t want;
  };
  for (const Case c : {Case{26, sakusen_mode::deep}, Case{24, sakusen_mode::gakushuu}, Case{25, sakusen_mode::kitei}}) {
    for (auto& s : sakusen_table) s.mode = sakusen_mode::sset;
    plat::test::clear_drawn_text();
    slot(c.slot);
    tap(300, 300);  // the notice
    back();
    heya_settei_edit(3);
    EXPECT_EQ(sakusen_table[4].mode, c.want);
    EXPECT_EQ(sakusen_table[57].mode, c.want);
    EXPECT_EQ(sakusen_table[3].mode, sakusen_mode::sset);
    EXPECT_EQ(sakusen_table[5].mode, sakusen_mode::sset);
  }
  EXPECT_TRUE(drawn_at(fmt(683, "H3"), 187, 369));
  EXPECT_TRUE(drawn_at(fmt(684, "H3"), 187, 401));

  // Memory-short mode refuses the learning AI for all; an empty stable still shows the notice.
  memoryfusokuflag = 1;
  for (auto& s : sakusen_table) s.mode = sakusen_mode::sset;
  slot(24);
  tap(300, 300);
  back();
  heya_settei_edit(3);
  EXPECT_EQ(sakusen_table[4].mode, sakusen_mode::sset);
  EXPECT_TRUE(drawn_at(fmt(681), 187, 369));
  memoryfusokuflag = 0;
  for (auto& r : rikisi_table) {
    if (r.heyaID == 8) r.heyaID = 9;
  }
  plat::test::clear_drawn_text();
  slot(26);
  tap(300, 300);
  back();
  heya_settei_edit(8);
  EXPECT_TRUE(drawn_at(fmt(685, "H8"), 187, 369));
}

TEST_F(HeyaSettings, BothLanguagesFit) {
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    text_field_set(heya_name[3], plat::cp932_from_utf8(lang == 0 ? "大日本山岳" : "Takanohana"));
    for (std::int8_t suuji : {0, 1, 12}) {
      for (auto& r : rikisi_table) r.banduke_suuji = suuji;
      heya_settei_draw(3);
    }
    for (const int s : {24, 25, 26, 4, 5}) {
      slot(s);
      tap(40, 140);  // a notice's press, or "yes" (slot 4) of a confirmation
    }
    back();
    heya_settei_edit(3);
    check_drawn_text();
    check_format_mismatches();
  }
}

}  // namespace
}  // namespace stables_test
