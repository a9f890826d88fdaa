#include "world/hometown_picker.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "ui/choice.h"
#include "ui/frame.h"
#include "ui/paged_list.h"
#include "ui/palette.h"
#include "ui/present.h"

std::int32_t hometown_page = 0;

namespace {

void hometown_page_program_start() { hometown_page = 0; }
[[maybe_unused]] const bool registered = world_reset_register(&hometown_page_program_start);

constexpr int kPauseMs = 200;
constexpr int kKeyBytes = 8;
constexpr int kOwnKeyButton = 25;  // searches with the picker's own entry, not with its caption

// The texts of one kind of picker page.
struct PageTexts {
  int help_first;         // five help lines from this entry
  int row_format;         // %s: a hometown
  int prefecture_format;  // %s: a prefecture
};
constexpr PageTexts kFoundingTexts{5, 3786, 3787};
constexpr PageTexts kEditTexts{10, 3788, 3789};

// The towns, a page of twenty rows; the arrow keys turn the page.
UiRect row_rect(int position) { return {187, 24 + 16 * position, 637, 39 + 16 * position}; }
constexpr PagedList kTowns{
    .count = kHometownCount,
    .per_page = kHometownPageRows,
    .item_rect = row_rect,
    .right_button_too = true,
    .next_key = KEY_INPUT_DOWN,
    .previous_key = KEY_INPUT_UP,
};

constexpr std::int32_t kLastPage = (kHometownCount - 1) / kHometownPageRows;

// The first row of the page shown, the page kept within the table.
std::int32_t page_first_row() { return std::clamp(hometown_page, 0, kLastPage) * kHometownPageRows; }

int page_draw(const PageTexts& t) {
  ui_frame_screen();
  for (int i = 0; i < 5; ++i) DrawString(187, 369 + 16 * i, ui(t.help_first + i), colour_text());
  for (int position = 0; position < kTowns.per_page; ++position) {
    const std::int32_t r = paged_list_item(kTowns, page_first_row(), position);
    if (r < 0) continue;
    DrawFormatStringToHandle(187, 24 + 16 * position, colour_choice(), font_small, ui(t.row_format),
                             hometown_table[static_cast<std::size_t>(r)].data());
  }
  for (int i = 0; i < kPrefectureButtons; ++i) {
    DrawFormatStringToHandle(prefecture_button_x(i), prefecture_button_y(i), colour_choice(), font_small,
                             ui(t.prefecture_format), prefecture_name_table[static_cast<std::size_t>(i)].data());
  }
  present_frame();
  return window_gone_check() ? 0 : 1;
}

// The picked row's confirmation: 0 yes, 1 no, -1 when the window is gone.
int row_confirmed(const HometownPicker& picker, int r) {
  const int first = picker.confirm_first;
  ui_frame_screen();
  DrawString(187, 369, ui(first), colour_text());
  DrawFormatString(187, 385, colour_text(), ui(first + 1), hometown_table[static_cast<std::size_t>(r)].data());
  DrawString(187, 401, ui(first + 2), colour_text());
  DrawString(187, 417, ui(first + 3), colour_text());
  DrawString(187, 449, ui(first + 4), colour_choice());
  present_frame();
  return ui_choose({{187, 449, 287, 465}, {319, 449, 431, 465}});
}

// The next look at the input: a new press, or the next 1 ms turn of a polling picker.
void next_input(const HometownPicker& picker) {
  if (!picker.polls) {
    wait_input_release_press();
    return;
  }
  refresh_if_stale();
  Sleep(1);
}

}  // namespace

int hometown_page_draw() { return page_draw(kFoundingTexts); }
int hometown_page_draw_edit() { return page_draw(kEditTexts); }

const HometownPicker kFoundingPicker{&hometown_page_draw, 6379, 6381, false, false};
const HometownPicker kEditPicker{&hometown_page_draw_edit, 6514, 6516, true, true};

int prefecture_button_x(int i) { return button_table_a.left[static_cast<std::size_t>(i % 2)]; }
int prefecture_button_y(int i) { return button_table_a.top[0] + (i / 2) * 16 - 40; }

int prefecture_first_row(const HometownPicker& picker, int i) {
  if (i < 0 || i >= kPrefectureButtons) return -1;
  const char* source =
      i == kOwnKeyButton ? ui(picker.own_key_entry) : prefecture_name_table[static_cast<std::size_t>(i)].data();
  const std::string_view whole = text_field_view(source, kKeyBytes);
  const std::string_view key = whole.substr(0, plat::cp932_cut_length(whole, kKeyBytes));
  if (key.empty()) return -1;
  // A Japanese row is an address that names its prefecture first, so the key
  // may stand anywhere in it; an English row reads "<prefecture> <town>" and
  // towns bear prefectures' names ("Hokkaido Fukushima"), so there the key
  // must begin the row.
  const bool anywhere = langmode == 0;
  for (int r = 0; r < kHometownCount; ++r) {
    const auto& row = hometown_table[static_cast<std::size_t>(r)];
    const std::string_view text = text_field_view(row.data(), row.size());
    if (anywhere ? plat::cp932_contains(text, key) : text.starts_with(key)) return r;
  }
  return -1;
}

int hometown_pick(const HometownPicker& picker) {
  auto redraw = [&] {
    picker.page_draw();
    WaitTimer(kPauseMs);
  };
  redraw();
  for (;;) {
    next_input(picker);
    if (window_gone_check()) return -1;
    for (int i = 0; i < kPrefectureButtons; ++i) {
      const int x = prefecture_button_x(i);
      const int y = prefecture_button_y(i);
      if (ui_rect_clicked(x, y, x + 70, y + 12) != 1) continue;
      const int row = prefecture_first_row(picker, i);
      if (row < 0) continue;
      hometown_page = row / kHometownPageRows;
      redraw();
    }
    if (picker.esc_closes && key_held(KEY_INPUT_ESCAPE) == 1) return kHometownPickClosed;
    if (std::int32_t first = page_first_row(); paged_list_turn(kTowns, first)) {
      hometown_page = first / kHometownPageRows;
      redraw();
    }
    if (const std::int32_t r = paged_list_item_hit(kTowns, page_first_row()); r >= 0) {
      const int answer = row_confirmed(picker, r);
      if (answer < 0) return -1;
      if (answer == 0) {
        WaitTimer(kPauseMs);
        return r;
      }
      redraw();
    }
    if (game_state == kGameStateQuit) return -1;
  }
}
