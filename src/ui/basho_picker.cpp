#include "ui/basho_picker.h"

#include "model/saved.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

constexpr int kFilled = 1;
constexpr int kNoEntry = 0;
constexpr int kBashoPerYear = 6;

// The texts of one picker. date entries of kNoEntry are not drawn.
struct PickerTexts {
  int year_title, year_date, year_prompt_a, year_prompt_b;
  int year_refused_a, year_refused_b;
  int basho_title, basho_date, basho_year_line, basho_row, basho_prompt_a, basho_prompt_b;
  int basho_refused_a, basho_refused_b;
  bool press_first;  // waits for a new press before the year screen
};

constexpr PickerTexts kArchiveTexts = {641, 642, 643, 644, 645, 4330, 646, 647, 648, 649, 650, 651, 652, 4331, true};
constexpr PickerTexts kHistoryTexts = {228, 229, 230, 231, 232, 3944, 233, 234, 235, 236, 237, 238, 239, 3945, false};
constexpr PickerTexts kRetireTexts = {11476, kNoEntry, 11478, 11479, 11480, 11481, 11482, kNoEntry,
                                      11484, 11485,    11486, 11487, 11488, 11489, false};

// The picker's pages stand inside the frame's border, their lines from x 8.
constexpr int kLeft = 8;

void screen_begin(int title, int date) {
  ui_frame_plain_draw();
  DrawString(210, 6, ui(title), colour_text());
  if (date != kNoEntry) DrawFormatString(kLeft, 64, colour_text(), ui(date), year, month);
}

void two_lines(int first, int second, unsigned color) {
  DrawString(kLeft, 443, ui(first), color);
  DrawString(kLeft, 459, ui(second), color);
}

// Presents a screen that asks for a number. No pump: input typed from here on
// belongs to the entry (an entry drops what was typed before it opened).
void entry_screen_show() {
  ScreenFlip();
  last_present_time = GetNowCount();
}

// A refusal is a notice of its own (the kit's), then a press.
void refusal_show(int first, int second) {
  notice_page({{ui(first), 250, 208, colour_text()}, {ui(second), 250, 240, colour_text()}});
}

void entry_window_gone() { game_state = kGameStateQuit; }

// The chosen year, 0 for going back, or -1 when the window is gone.
std::int32_t year_ask(const PickerTexts& t) {
  for (bool retry = false;; retry = true) {
    if (window_gone_check()) return -1;
    if (t.press_first) {
      wait_input_release_press();
    } else if (retry) {
      Sleep(1);
    }
    screen_begin(t.year_title, t.year_date);
    two_lines(t.year_prompt_a, t.year_prompt_b, colour_choice());
    entry_screen_show();
    // The entry gives -1 (its minimum - 1) when the window is gone.
    const std::int32_t y = KeyInputNumber(kLeft + 520, 459, year, 0, 0);
    if (y < 0) {
      entry_window_gone();
      return -1;
    }
    if (y == 0) return 0;
    // No tournament of the current year has ended before month 3.
    if (y >= 1 && y <= year && (y < year || month >= 3)) return y;
    refusal_show(t.year_refused_a, t.year_refused_b);
  }
}

// The chosen year and month, or 0 for no choice.
std::int32_t basho_pick(const PickerTexts& t) {
  const std::int32_t y = year_ask(t);
  if (y <= 0) return 0;
  screen_begin(t.basho_title, t.basho_date);
  DrawFormatString(kLeft, 80, colour_text(), ui(t.basho_year_line), y);
  for (int k = 0; k < kBashoPerYear; ++k) {
    DrawFormatString(kLeft, 112 + 32 * k, colour_text(), ui(t.basho_row), k + 1,
                     basho_name_table[static_cast<std::size_t>(k)].data());
  }
  two_lines(t.basho_prompt_a, t.basho_prompt_b, colour_choice());
  entry_screen_show();
  const std::int32_t n = KeyInputNumber(kLeft + 436, 459, kBashoPerYear, 0, 0);
  if (n < 0) entry_window_gone();
  if (n <= 0) return 0;
  const std::int32_t basho_month = 2 * n - 1;
  if (y == year && basho_month >= month) {  // not held yet, or still running
    refusal_show(t.basho_refused_a, t.basho_refused_b);
    return 0;
  }
  return y * 12 + basho_month;
}

}  // namespace

std::int32_t past_basho_pick_archive() {
  const std::int32_t picked = basho_pick(kArchiveTexts);
  if (picked == 0) return banduke_archive_pick;
  // The months between, rounded up to whole two-month steps: in an even month
  // the list made after the last tournament is index 0, so July is 1 in August.
  const std::int32_t months_back = year * 12 + month - picked;
  return (months_back + 1) / 2;
}

std::int32_t past_basho_pick() { return basho_pick(kHistoryTexts); }

std::int32_t past_basho_pick_retire() { return basho_pick(kRetireTexts); }
