// The tactic screens' fixture: one wrestler in slot 3 with a K set in
// tachiai group 1 and the new-world S set, the left panel's click tables,
// the file calls back on the stand-ins after each test.
#pragma once

#include <cstdint>

#include "model/editor_flags.h"
#include "model/sakusen.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/wrestlers/tactics/tactic_screen.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"
#include "ui/palette.h"

namespace tactics_test {

using namespace testing_support;

inline constexpr std::int32_t kSlot = 3;
inline constexpr Point kNowhere{620, 470};  // a press that hits nothing (a notice's key)

class TacticsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    click_tables_fill();
    game_state = kGameStateRunning;
    sakusen_edited = 0;
    s_edit_page = 0;
    s_edit_list = 0;
    saved_k = sakusen_k_files;
    saved_s = sakusen_s_files;
    RikisiRecord& r = rec();
    r.sikona_no = kSlot;
    text_field_set(sikona_table[kSlot], "Taro");
    r.sakusen = 5;
    r.tatiai_kitei = {4, 5, 6, 7, 8};
    r.k_open_style = 2;
    r.k_waza = {4, 8, 14, 21, 9};
    r.k_waza_limit = {1, 10, 999, 5, 999};
    sakusen_record_defaults(set());
    set().k_tatiai = {4, 5, 6, 7, 8};
    set().mode = sakusen_mode::kset;
    text_field_set(k_name_table[kSlot], "Kname");
    limits().fill(0);
  }
  void TearDown() override {
    sakusen_k_files = saved_k;
    sakusen_s_files = saved_s;
    ScreenTest::TearDown();
  }
  static RikisiRecord& rec() { return rikisi_table[kSlot]; }
  static SakusenRecord& set() { return sakusen_table[kSlot]; }
  static std::array<std::int8_t, kSakusenLimitBytes>& limits() { return sakusen_limit_table[kSlot]; }
  static void rclick(int x, int y) { plat::test::queue_click(x, y, 2); }
  static void rclick(Point p) { rclick(p.x, p.y); }
  // A press held through the 200 ms pause after an action.
  // A left press at (x, y) held for `ms`: a slow click by default.
  static void held_press(int x, int y, int ms = 300) {
    plat::test::queue_mouse_move(x, y);
    plat::test::queue_mouse_down(1);
    plat::test::queue_wait(ms);
    plat::test::queue_mouse_up(1);
  }
  SakusenFileCalls saved_k{}, saved_s{};
};

}  // namespace tactics_test
