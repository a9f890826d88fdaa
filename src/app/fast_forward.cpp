#include "app/fast_forward.h"

#include <array>

#include "model/saved.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

constexpr int kFirstDay = 11;  // the calendar day of tournament day index 0
constexpr int kDayRows = 15;
constexpr int kLastMonth = 11;  // the November tournament closes the year

// Year choices: the left button of each row (its right neighbour answers too),
// its caption and the years skipped.
struct YearChoice {
  int button;
  int caption;
  std::int32_t years;
};
constexpr std::array<YearChoice, 8> kYearChoices = {{
    {10, 699, 1},
    {14, 700, 3},
    {18, 701, 5},
    {22, 702, 10},
    {26, 703, 15},
    {30, 704, 20},
    {34, 705, 30},
    {38, 706, 50},
}};

int day_row_y(int i) { return 50 + 20 * i; }
// Day index of the running tournament day; negative before a tournament.
std::int32_t day_index() { return day - kFirstDay; }
// Rows of tournament days that have begun are inert, but for row 0.
bool day_row_active(int i) { return i == 0 || i > day_index(); }

// The notice: no wait, the season's next screen replaces it.
void start_notice() {
  ClearDrawScreen();
  DrawString(150, 264, ui(711), colour_text());
  present_frame();
  window_gone_check();
}

// A click on day row i: the next tournament, or a day of the running (or,
// outside a tournament, the next) one. A year target two years on lies
// beyond the day target, so the day target is what ends the run.
void day_target_set(int i) {
  if (month % 2 == 1 && i <= day_index()) {
    if (month == kLastMonth) {
      fast_forward_year = year + 1;
      fast_forward_month = 1;
    } else {
      fast_forward_year = year;
      fast_forward_month = month + 2;
    }
    fast_forward_day = kFastForwardNoDay;
    return;
  }
  fast_forward_year = year + 2;
  fast_forward_day = i;
}

}  // namespace

void fast_forward_menu_draw() {
  ui_panel_frame_draw();
  ui_font_set(Face::small);
  DrawString(300, 6, ui(693), colour_text());
  ui_font_set(Face::normal);
  if (day_index() >= 0 && day_index() < kDayRows) {
    DrawFormatString(187, 24, colour_text(), ui(694), year, month, day - 10);
  } else {
    DrawFormatString(187, 24, colour_text(), ui(695), year, month);
  }
  for (int i = 0; i < kDayRows; ++i) {
    if (i > day_index()) {
      DrawFormatString(350, day_row_y(i), colour_choice(), ui(697), i + 1);
    } else if (i == 0) {
      DrawString(350, day_row_y(i), ui(696), colour_choice());  // the next tournament
    }
  }
  const auto at = [](int button) { return button_table_a.left[static_cast<std::size_t>(button)]; };
  const auto top = [](int button) { return button_table_a.top[static_cast<std::size_t>(button)]; };
  DrawString(at(4), top(4), ui(698), colour_panel_choice());
  for (const YearChoice& c : kYearChoices)
    DrawString(at(c.button), top(c.button), ui(c.caption), colour_panel_choice());
  for (int k = 0; k < 4; ++k) DrawString(187, 369 + 16 * k, ui(707 + k), colour_text());
  present_frame();
  window_gone_check();
}

void fast_forward_menu_run() {
  if (game_state == kGameStateNoWorld || game_state == kGameStateQuit) return;
  if (fast_forward_target_reached()) {
    fast_forward_mode = kFastForwardOff;
    fast_forward_day = kFastForwardNoDay;
  }
  if (fast_forward_mode != kFastForwardOff) return;
  fast_forward_menu_draw();
  for (;;) {
    if (window_gone_check()) return;
    wait_input_release_press();
    if (ui_panel_row_clicked(2)) {
      WaitTimer(200);
      return;
    }
    for (const YearChoice& c : kYearChoices) {
      if (!ui_panel_row_clicked(c.button / 2)) continue;
      fast_forward_start();
      fast_forward_year = year + c.years;
      // The same month N years on: the run stops where the player left off.
      fast_forward_month = month;
      fast_forward_day = kFastForwardNoDay;
      start_notice();
      return;
    }
    for (int i = 0; i < kDayRows; ++i) {
      if (!day_row_active(i) || ui_rect_clicked(300, day_row_y(i), 450, day_row_y(i) + 16) != 1) continue;
      fast_forward_start();
      day_target_set(i);
      start_notice();
      return;
    }
  }
}
