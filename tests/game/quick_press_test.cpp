// Quick presses on the screens that take many clicks: every press and
// release that lands between two of a screen's polls counts once, whether
// two of them land together or the screen's pumps (a busy window's display)
// take longer than the press did before the screen reaches the place hit.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "model/keiko_plan.h"
#include "model/sakusen.h"
#include "model/wrestler_page.h"
#include "platform/core.h"
#include "platform/kit.h"
#include "platform/system_internal.h"
#include "platform/test_support.h"
#include "screens/stables/own_heya_tab.h"
#include "screens/stables/stables_fixture.h"
#include "screens/wrestlers/editor/editor_world.h"
#include "screens/wrestlers/editor/param_editor.h"
#include "screens/wrestlers/editor/param_sheet.h"
#include "screens/wrestlers/tactics/sakusen_s.h"
#include "screens/wrestlers/tactics/tactics_fixture.h"
#include "season/bout_editor.h"
#include "season/day_screens.h"
#include "season/game_main.h"
#include "support/day_card.h"
#include "support/generated_world.h"
#include "support/screen_fixture.h"
#include "ui/present.h"
#include "world/hometown_picker.h"

namespace {

namespace t = plat::test;
using testing_support::click;
using testing_support::click_button_a;

int pump_ms = 0;  // each case's pumps, set again after its fixture's reset
void pumps_set() { t::set_pump_ms(pump_ms); }

// Time for the screen to answer before the next input comes (or the input
// runs dry), its slow pumps' drawing included: `pumps` of them.
void answer_time(int pumps = 1000) { t::queue_wait(400 + pumps * pump_ms); }

int press_ms = 0;  // how long each quick press is down

// `presses` quick clicks landing together, and `pumps` for the answer.
void quick_clicks(int x, int y, int presses, int buttons = MOUSE_INPUT_LEFT, int pumps = 1000) {
  t::queue_quick_clicks(x, y, presses, buttons, press_ms);
  answer_time(pumps);
}

// Each screen's usual fixture, set up and torn down by hand so that one
// table can hold them all.
struct DayWorld : testing_support::DayCardTest {
  void TestBody() override {}
  using DayCardTest::bouts_below;
  using DayCardTest::list_y;
  using DayCardTest::pair;
  using DayCardTest::SetUp;
  using DayCardTest::slot;
  using DayCardTest::TearDown;
};

struct TacticsWorld : tactics_test::TacticsTest {
  void TestBody() override {}
  void SetUp() override {
    TacticsTest::SetUp();
    testing_support::set_entry(8478, "R");  // the last column's headers, too narrow for "E<n>"
    testing_support::set_entry(8479, "in");
    set().mode = sakusen_mode::sset;
    for (int i = 0; i < 5; ++i) set().s_tatiai[i] = static_cast<std::uint8_t>(4 + i);  // group 1: unlocked
  }
  using TacticsTest::limits;
  using TacticsTest::set;
  using TacticsTest::TearDown;
};

constexpr int kEditorSlot = 5;

struct EditorWorld : editor_test::EditorTest {
  void TestBody() override {}
  void SetUp() override {
    EditorTest::SetUp();
    rikisi_backup = testing_support::rec(kEditorSlot);
    sikona_backup = sikona_table[kEditorSlot];
    param_code = 0;
    rikisi_param_cursor_set(kEditorSlot);
  }
  using EditorTest::TearDown;
  // One input cycle of the editor, ended by the fill button (which changes
  // nothing by itself) after the presses.
  static void cycle() {
    answer_time();
    click_button_a(38);
    rikisi_param_input_run(kEditorSlot, 586, 301, 3);
  }
};

struct StableWorld : stables_test::StableScreens {
  void TestBody() override {}
  using StableScreens::SetUp;
  using StableScreens::TearDown;
};

struct Screen {
  const char* name;
  // Sets the screen up, queues `presses` quick presses landing together and
  // runs it to its end; returns what the presses changed.
  std::function<int(int presses)> run;
  std::vector<int> after;  // the value after 1, 2 presses
};

int s_set_field(int presses) {
  TacticsWorld w;
  w.SetUp();
  pumps_set();
  s_edit_list = 1;
  s_edit_page = 3;
  const int slot = 32;  // row 2 of page 3
  w.set().kumiai_percent[slot] = 60;
  quick_clicks(258, 125 + 40, presses);  // the percent field (x 252-267): 10 up a press
  click_button_a(0);
  click_button_a(4);  // leaves keeping the changes
  sakusen_s_edit(tactics_test::kSlot);
  SakusenRule r{};
  sakusen_rule_get(w.set(), w.limits(), 1, slot, r);
  w.TearDown();
  return r.percent;
}

int bout_editor_place(int presses) {
  DayWorld w;
  w.SetUp();
  pumps_set();
  game_state = kGameStateRunning;
  DayWorld::pair(0, 1);
  DayWorld::pair(2, 3);
  click(620, 460);  // the press the editor waits for before its loop
  // Row 0's first place: the first press takes its wrestler, the second puts him back.
  quick_clicks(300, DayWorld::list_y(0) + 8, presses);
  day_torikumi_list_show();
  const int hand = torikumi_edit_hand == DayWorld::slot(0) ? 1 : 0;
  const int placed = torikumi_edit_first[0] == DayWorld::slot(0) ? 1 : 0;
  w.TearDown();
  return hand * 10 + placed;
}

int param_age(int presses) {
  EditorWorld w;
  w.SetUp();
  pumps_set();
  RikisiRecord& r = testing_support::rec(kEditorSlot);
  r.age = 39;
  quick_clicks(310, 30, presses, MOUSE_INPUT_RIGHT);  // the age: one down a press
  EditorWorld::cycle();
  const int age = r.age;
  w.TearDown();
  return age;
}

int tab_row(int presses) {
  DayWorld w;
  w.SetUp();
  pumps_set();
  DayWorld::bouts_below(3);
  firstday_view = kDayViewList;
  quick_clicks(48 + 90 * 4, 12, presses);  // the records tab
  firstday();
  const int left = screen_id == ScreenId::kiroku_tab ? 1 : 0;
  w.TearDown();
  return left;
}

int paged_list(int presses) {
  EditorWorld w;
  w.SetUp();
  pumps_set();
  const int home = testing_support::rec(kEditorSlot).hometown_no;
  click(200, 60);  // the hometown: the picker of the towns, a page at a time
  answer_time();
  t::queue_quick_key_presses(KEY_INPUT_DOWN, presses, press_ms);  // a page on a press
  answer_time();
  click(200, 24 + 5);  // the first row shown
  click(190, 455);     // taken
  EditorWorld::cycle();
  const int picked = testing_support::rec(kEditorSlot).hometown_no;
  w.TearDown();
  return picked == home ? -1 : picked / kHometownPageRows;
}

int training_cell(int presses) {
  StableWorld w;
  w.SetUp();
  pumps_set();
  own_heya = 0;
  selected_rikisi = 54;  // a wrestler of stable 0
  rikisi_page_training = 1;
  const KeikoPlanCell& cell = kKeikoPlanCells[4];
  // A step up a press. The page pumps some 740 times as it is drawn: the
  // first picture and a pass for each press take three times that.
  quick_clicks(keiko_cell_x(cell) + 5, keiko_cell_y(cell) + 5, presses, MOUSE_INPUT_LEFT, 3000);
  click(3 + 90 * kTabSystem + 45, 12);  // leaves
  screen_id = ScreenId::own_heya_tab;
  own_heya_tab_run();
  const int step = keiko_plan[54][static_cast<std::size_t>(cell.slot)];
  w.TearDown();
  return step;
}

TEST(QuickPress, EveryPressBetweenTwoPollsCountsOnceOnEveryScreen) {
  const std::vector<Screen> screens = {
      {"the S-set editor's field", s_set_field, {70, 80}},
      {"the bout editor's place", bout_editor_place, {10, 1}},
      {"the parameter editor's age", param_age, {38, 37}},
      {"a tab row", tab_row, {1, 1}},
      {"a paged list", paged_list, {1, 2}},
      {"the own stable's training grid", training_cell, {1, 2}},
  };
  for (const Screen& s : screens) {
    for (const int ms : {0, 2 * plat::kLatchedHoldMinMs}) {
      pump_ms = ms;
      // A press at once, a quick click or a touchpad tap, and a slow click
      // (shorter than a desktop's key repeat delay: still one press).
      for (const int held : {0, 120, 400}) {
        press_ms = held;
        for (const int presses : {1, 2}) {
          SCOPED_TRACE(std::string(s.name) + ", " + std::to_string(presses) + " presses of " + std::to_string(held) +
                       " ms, pumps of " + std::to_string(ms) + " ms");
          EXPECT_EQ(s.run(presses), s.after[static_cast<std::size_t>(presses - 1)]);
        }
      }
    }
  }
}

// Presses the player makes while a fast-forwarded year runs, in a real
// window (the SDL backend on its offscreen driver, full screen): Enter 60
// times at 40 ms from half a second in, then held (with the desktop's
// auto-repeat) to the end. None of them is an answer to the screens after
// it: the run stops at the next January's first-day newspaper, as it does
// with no presses, no screen after the fast-forward taking a press, and no
// bout of that day is fought.
class FastForwardPresses : public testing_support::ScreenTest {};

TEST_F(FastForwardPresses, AYearFastForwardedStopsAtTheFirstDaysNewspaper) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  ASSERT_TRUE(testing_support::generated_world_found(folder));
  restart_kit([] { ChangeWindowMode(0); });
  testing_support::layout_check(false);  // the window backend keeps no record of what is drawn
  if (!t::use_window_backend()) GTEST_SKIP() << "SDL video cannot start here";
  for (RikisiRecord& r : rikisi_table) r.kansenflag = 0;
  bout_filters.fill(0);
  fast_forward_start();
  fast_forward_year = year + 1;
  fast_forward_month = month;
  fast_forward_day = kFastForwardNoDay;
  const std::int32_t to_year = fast_forward_year, to_month = fast_forward_month;
  game_state = kGameStateRunning;

  constexpr int kPresses = 60, kEveryMs = 40, kWaitedMs = 1500;
  int first_at = -1, sent = 0, repeated_at = 0, reached_at = -1;
  std::uint64_t taken_at_target = 0;
  bool quit = false;
  t::add_present_hook([&](const std::uint32_t*) {
    plat::Backend& b = plat::backend();
    const int now = b.clock_ms();
    const int enter = plat::sdl_scancode_from_name("Return");
    if (!fast_forward_target_reached()) {
      if (first_at < 0) first_at = now + 500;
      for (; sent < kPresses && now >= first_at + kEveryMs * sent; ++sent) {
        plat::sdl_send_key(b, enter, true, false);
        plat::sdl_send_key(b, enter, false, false);
      }
      if (sent == kPresses && repeated_at == 0) {
        plat::sdl_send_key(b, enter, true, false);
        repeated_at = now;
      } else if (repeated_at > 0 && now - repeated_at >= kEveryMs) {
        plat::sdl_send_key(b, enter, true, true);
        repeated_at = now;
      }
      return;
    }
    // The screen the run stopped at has waited long enough: the window goes.
    if (reached_at < 0) reached_at = now, taken_at_target = presses_taken;
    if (!quit && now - reached_at >= kWaitedMs) quit = plat::sdl_send_quit(b);
  });
  game_main();
  EXPECT_TRUE(quit);
  EXPECT_EQ(sent, kPresses) << "the year ended before the presses were made";
  EXPECT_GT(repeated_at, 0);
  EXPECT_EQ(year, to_year);
  EXPECT_EQ(month, to_month);
  EXPECT_EQ(day, 11);
  EXPECT_EQ(presses_taken, taken_at_target) << "a screen after the fast-forward took a press made during it";
  EXPECT_TRUE(std::all_of(rikisi_table.begin(), rikisi_table.end(), [](const RikisiRecord& r) {
    return r.winflag[0] == 0 && r.lostflag[0] == 0;
  })) << "a bout of the first day was fought";
  t::reset();
  for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION"})
    unsetenv(name);
}

}  // namespace
