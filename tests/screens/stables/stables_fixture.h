// The stable screens' fixture: a running world of 54 named stables, 708
// wrestlers spread over them in ranking order, no elders (each test places
// its own), the frame's pictures, the "E<n>" table with the screens' formats echoed, and the
// lookups the tests share.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"
#include "ui/frame.h"
#include "world/derived_lists.h"

namespace stables_test {

using namespace testing_support;

template <class... Args>
std::string fmt(int entry, const Args&... args) {
  return format_checked(ui(entry), {FormatArg(args)...});
}

// Inputs as a player gives them: each one followed by time for the screen's
// pause after it, so the next is not pressed during the pause.
inline void settle() { plat::test::queue_wait(300); }
inline void tap(int x, int y) {
  click(x, y);
  settle();
}
inline void tap(Point p) { tap(p.x, p.y); }
inline void tap_centre(int left, int top, int right, int bottom) {
  click_centre(left, top, right, bottom);
  settle();
}
inline void tap_button_a(int i) {
  click_button_a(i);
  settle();
}
inline void key(int scan_code) {
  press(scan_code);
  settle();
}
inline void typed(const std::string& utf8) {
  type(utf8);
  settle();
}

class StableScreens : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    click_tables_fill();
    fonts_create();
    // The frame's pictures: the panel arrows show where they answer.
    ASSERT_TRUE(pictures_load()) << "build 'supplied' first";
    ASSERT_TRUE(echo_formats("stable_screens"));
    ASSERT_TRUE(echo_formats("post_edit"));
    ASSERT_TRUE(echo_formats("row_menu"));
    ASSERT_TRUE(echo_formats("faction_edit"));
    ASSERT_TRUE(echo_formats("shozoku_history"));
    ASSERT_TRUE(echo_formats("stable_move"));
    game_state = kGameStateRunning;
    year = 20;
    month = 5;
    for (int h = 0; h < kHeyaCount; ++h) {
      text_field_set(heya_name[static_cast<std::size_t>(h)], "H" + std::to_string(h));
      heya_table[static_cast<std::size_t>(h)].founded_year = 1;
      heya_table[static_cast<std::size_t>(h)].founded_month = 1;
    }
    for (int f = 0; f < kItimonCount; ++f) itimon_table[static_cast<std::size_t>(f)].omo_heyaID = -1;
    for (auto& t : tosiyori_table) {
      t.heyaID = -1;
      t.itimonID = -1;
      t.keishousha_rikisi = -1;
      t.keishousha_tosiyoriID = -1;
      t.geneki_rikisiID = -1;
    }
    for (int s = 0; s < kRikisiCount; ++s) {
      RikisiRecord& r = rikisi_table[static_cast<std::size_t>(s)];
      r.heyaID = static_cast<std::int8_t>(s % kHeyaCount);
      r.banduke_jun = s;
      r.sikona_no = s;
      r.age = 20 + s % 15;
      banduke_order[static_cast<std::size_t>(s)] = s;
      text_field_set(sikona_table[static_cast<std::size_t>(s)], "R" + std::to_string(s));
    }
    heya_member_count_rebuild();
    heya_members_rebuild();
  }
  // Elder row `row` held in `heya` under faction `itimon`.
  static TosiyoriRecord& elder(int row, int heya, int itimon, bool master) {
    TosiyoriRecord& t = tosiyori_table[static_cast<std::size_t>(row)];
    t.heyaID = static_cast<std::int8_t>(heya);
    t.itimonID = static_cast<std::int8_t>(itimon);
    t.sisyou_flag = master ? 1 : 0;
    t.age = 50 + row % 20;
    t.shuuninnen = 10;
    t.cate = 1;
    text_field_set(t.tosiyori_name, "T" + std::to_string(row));
    text_field_set(t.geneki_sikona, "G" + std::to_string(row));
    return t;
  }
  static void faction(int f, int head) {
    text_field_set(itimon_table[static_cast<std::size_t>(f)].itimon_name, "F" + std::to_string(f));
    itimon_table[static_cast<std::size_t>(f)].omo_heyaID = static_cast<std::int8_t>(head);
  }
  // A tab click that ends a screen loop (the system tab).
  static void leave_by_tab() { tap(40, 12); }
  static std::string sikona(int slot) { return sikona_table[static_cast<std::size_t>(slot)].data(); }
};

// The sweeps' fixture: the world left at program start, for the longest
// world to lay out its own, with the frame's pictures.
class StableSweeps : public StableScreens {
 protected:
  void SetUp() override {
    StableScreens::SetUp();
    world_reset_all();
    assets_load();  // the reset emptied the picture slots
  }
  // The picture on the screen kept as <suite>.<what>.<language> (build/test/frames), to look at.
  static void keep(std::uint8_t lang, const std::string& what) {
    const std::string suite = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
    frame_keep(suite + "." + what + (lang == 0 ? ".jpn" : ".eng"));
  }
};

}  // namespace stables_test
