// The stable screens walked in both languages on the world with the longest
// data under the layout check: the stables tab with its panel pages, the
// per-stable settings and both grid pages, the faction list, the elder-stock
// list on each kind of row with its row menu and choosers, and the own-stable
// tab in both views with the chooser drawn on it.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/heya.h"
#include "model/keiko_plan.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/world.h"
#include "model/wrestler_page.h"
#include "people/stable_counts.h"
#include "platform/kit.h"
#include "screens/stables/editor/factions.h"
#include "screens/stables/editor/moving.h"
#include "screens/stables/editor/reserve.h"
#include "screens/stables/editor/row_menu.h"
#include "screens/stables/links.h"
#include "screens/stables/stable_screens.h"
#include "support/longest_world.h"
#include "ui/frame.h"
#include "stables_fixture.h"

namespace stables_test {
namespace {

constexpr int kOtherElders = 12;    // attached to stable 0: two pages of its panel
constexpr int kFirstOtherRow = 60;  // the longest world leaves rows 60 on empty
constexpr int kStockRows = 106;

class StablesSweep : public StableSweeps {
 protected:
  // Stable 0's other elders, the first with a wrestler lined up, a director
  // among them; every stock's history there (empty).
  void elders_add(std::uint8_t lang) {
    for (int k = 0; k < kOtherElders; ++k) {
      TosiyoriRecord& t = tosiyori_table[static_cast<std::size_t>(kFirstOtherRow + k)];
      t.heyaID = 0;
      t.itimonID = 0;
      t.sisyou_flag = 0;
      t.age = 99;
      t.shuuninnen = 99;
      t.cate = static_cast<std::int8_t>(1 + k % 5);
      t.jinbou = 100;
      text_field_set(t.tosiyori_name, longest_name(lang, 900 + k));
      text_field_set(t.geneki_sikona, longest_name(lang, 950 + k));
    }
    tosiyori_table[kFirstOtherRow].keishousha_rikisi = 0;
    tosiyori_table[0].riji_flag = 1;
    tosiyori_table[0].keishousha_rikisi = 54;
    heya_tosiyori_recount();
    for (int r = 0; r < kStockRows; ++r) folder.write_file("data/dat/hyoji_tosiyori" + std::to_string(r) + ".dat", "");
  }
  static void grid_next() {
    const UiRect next = ui_fixed_button_rect(kPanelNextArrow);
    tap_centre(next.x1, next.y1, next.x2, next.y2);
  }
  static void panel_next_page() { tap_centre(296, 350, 320, 362); }
  static void back() { tap_centre(5, 30, 85, 46); }  // a chooser's back
};

TEST_F(StablesSweep, EveryViewAsAPlayerSeesIt) {
  sweep([&](std::uint8_t lang) {
    // The last picture of each screen is kept to look at.
    elders_add(lang);
    for (const std::int32_t play_mode : {0, 1}) {
      SCOPED_TRACE(play_mode);
      game_mode[kGameModePlayMode] = play_mode;
      // The stables tab: stable 0 with both pages of its elders, its
      // settings, then the second grid page.
      heya_tab_open(0);
      heya_panel_page = 0;
      panel_next_page();
      if (play_mode == 0) {
        tap_centre(187, 111, 219, 126);  // the per-stable settings
        tap(10, 55);                     // back to the stables tab
      }
      grid_next();
      tap_button_a(13);  // stable 53
      leave_by_tab();
      screen_id = ScreenId::heya_tab;
      heya_tab_run();
      keep(lang, "heya_tab." + std::to_string(play_mode));

      // The faction list on faction 0, its members' second page.
      heya_list_open(0);
      panel_next_page();
      tap_button_a(1);
      leave_by_tab();
      screen_id = ScreenId::heya_list;
      heya_list_run();
      keep(lang, "heya_list." + std::to_string(play_mode));

      // The elder-stock list: a master's stock with an heir and a post, an
      // attached elder's, a stock held by no stable, a vacant one, a row past
      // the stocks and the second list page.
      for (const int row : {0, kFirstOtherRow, 55, 100, 150, 250, 399}) {
        SCOPED_TRACE(row);
        tosiyori_list_open(row);
        leave_by_tab();
        screen_id = ScreenId::tosiyori_list;
        tosiyori_list_run();
        keep(lang, "tosiyori_list." + std::to_string(row) + "." + std::to_string(play_mode));
      }
    }
    // The manual editors on the elder-stock list: the row menu of a master's
    // stock, an attached elder's and a one-generation name; the elder-move
    // chooser on the stable panel; the faction chooser; each left at once.
    game_mode[kGameModePlayMode] = 0;
    for (const int row : {0, kFirstOtherRow, 250}) {
      tap_centre(100, 200, 180, 216);
      tosiyori_row_menu_run(row);
    }
    back();
    tosiyori_heya_move_choose(kFirstOtherRow);
    back();
    itimon_edit(1);
    EXPECT_EQ(game_state, kGameStateRunning);  // every press answered: the input never ran out
  });
}

// The own-stable tab, whose picture is the wrestler page, in both views and
// in both play modes, and the stock-reservation chooser drawn on it.
TEST_F(StablesSweep, TheOwnStableTabAsAPlayerSeesIt) {
  sweep([&](std::uint8_t lang) {
    elders_add(lang);
    for (const std::int32_t play_mode : {0, 1}) {
      game_mode[kGameModePlayMode] = play_mode;
      for (const std::int32_t view : {0, 1}) {
        SCOPED_TRACE(play_mode * 10 + view);
        rikisi_page_training = view;
        selected_rikisi = 0;
        leave_by_tab();
        screen_id = ScreenId::own_heya_tab;
        own_heya_tab_run();
        keep(lang, "own_heya_tab." + std::to_string(view) + "." + std::to_string(play_mode));
      }
    }
    game_mode[kGameModePlayMode] = 0;
    back();
    tosiyori_kabu_reserve_for_rikisi(0);
    EXPECT_EQ(game_state, kGameStateRunning);
  });
}

// The training plan on the own-stable tab's training view, in both play
// modes: every cell at its widest step with the total under the stamina
// (yellow), and a plan of 40 steps at a stamina of 200 (red); a click on a
// cell of each column, each drawing the grid again.
TEST_F(StablesSweep, TheTrainingPlanAsAPlayerSeesIt) {
  sweep([&](std::uint8_t lang) {
    constexpr int kWidest = 0, kOver = kHeyaCount;  // both of the player's stable
    for (const KeikoPlanCell& c : kKeikoPlanCells)
      keiko_plan[kWidest][static_cast<std::size_t>(c.slot)] = kKeikoStepMax;
    for (int i = 0; i < kKeikoTotalMax / kKeikoStepMax; ++i) {
      keiko_plan[kOver][static_cast<std::size_t>(kKeikoPlanCells[static_cast<std::size_t>(4 * i)].slot)] =
          kKeikoStepMax;
    }
    rikisi_table[kOver].nouryoku.sutamina = kKeikoTotalMax * kKeikoPointsPerStep;
    rikisi_page_training = 1;
    for (const std::int32_t play_mode : {0, 1}) {
      game_mode[kGameModePlayMode] = play_mode;
      for (const int slot : {kWidest, kOver}) {
        SCOPED_TRACE(play_mode * 1000 + slot);
        selected_rikisi = slot;
        for (const std::size_t i : {std::size_t{0}, std::size_t{20}, std::size_t{34}}) {
          const KeikoPlanCell& c = kKeikoPlanCells[i];
          tap_centre(keiko_cell_x(c), keiko_cell_y(c), keiko_cell_x(c) + kKeikoCellWidth,
                     keiko_cell_y(c) + kKeikoCellHeight);
        }
        leave_by_tab();
        screen_id = ScreenId::own_heya_tab;
        own_heya_tab_run();
        keep(lang, "training_plan." + std::to_string(slot) + "." + std::to_string(play_mode));
      }
    }
    EXPECT_EQ(game_state, kGameStateRunning);
  });
}

}  // namespace
}  // namespace stables_test
