/*
 * Decides whether a bout is shown and runs the screen that edits the switches behind that
 * decision. The show test and the screen both read bout_filters through bout_filter_on, and a
 * click writes it at once, so there is nothing to confirm or cancel. Both variants of the screen
 * share one draw and one edit routine, and differ only in their VariantTexts.
 */
#include "bout/driver/viewing_filters.h"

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

constexpr int kFilled = 1;
constexpr int kRows = 7;
constexpr int kBackButton = 16;  // 17 answers too
constexpr int kLastTenBouts = 10;

// The texts of a variant: title, the first of the fourteen captions, the back
// label, the first of the three strip lines, and the wait field (0: none).
struct VariantTexts {
  int title, first_caption, back, first_line, wait_field;
};
// The captions run on from first_caption in button order, two to a row: 738-751 here, 758-771 in a
// bout.
constexpr VariantTexts kSystemTab = {737, 738, 752, 753, 0};
constexpr VariantTexts kInBout = {756, 758, 772, 773, 757};

// Groups 2-6 match a wrestler of rank class group + 3.
constexpr int kFirstDivisionGroup = kFilterJyuuryou;
// Group 2 is class 5 and group 6 is class 9.
constexpr int kFirstDivisionClass = 5;
constexpr int kMakuutiLastClass = 4;

bool slot_valid(int s) { return s >= 0 && s < static_cast<int>(rikisi_table.size()); }

std::int32_t rank_class(int s) { return rikisi_table[static_cast<std::size_t>(s)].banduke_nameid; }

// The wrestlers of a bout: both, or the one of a default win (b = -1).
struct BoutSides {
  int a, b;
  bool any(std::int32_t low, std::int32_t high) const {
    // The sign test comes first because the -1 of a default win must not index the table.
    const auto in = [&](int s) { return s >= 0 && rank_class(s) >= low && rank_class(s) <= high; };
    return in(a) || in(b);
  }
  bool watched() const {
    const auto w = [](int s) { return s >= 0 && rikisi_table[static_cast<std::size_t>(s)].kansenflag == 1; };
    return w(a) || w(b);
  }
};

bool group_matches(int group, const BoutSides& sides, std::int32_t left) {
  switch (group) {
    case kFilterLastTen: return left <= kLastTenBouts;
    // The last ten are left out here, so this switch alone does not show them. With count 20,
    // index 9 leaves 11 and can match; index 10 leaves 10 and belongs to the last-ten group. The
    // lower classes below have no such limit.
    case kFilterMakuuti: return left > kLastTenBouts && sides.any(0, kMakuutiLastClass);
    default: {
      const std::int32_t c = kFirstDivisionClass + (group - kFirstDivisionGroup);
      return sides.any(c, c);
    }
  }
}

bool passes(const BoutSides& sides, std::int32_t count, std::int32_t index) {
  // A watched wrestler shows the bout even with every switch off.
  if (sides.watched()) return true;
  const std::int32_t left = count - index;
  for (int g = 0; g < kFilterGroupCount; ++g) {
    if (bout_filter_on(g) && group_matches(g, sides, left)) return true;
  }
  return false;
}

std::size_t at(int button) { return static_cast<std::size_t>(button); }

void filter_screen_draw(const VariantTexts& t) {
  ui_panel_frame_draw();
  ui_font_set(Face::small);
  DrawString(260, 6, ui(t.title), colour_text());
  ui_font_set(Face::normal);
  const ButtonTable& b = button_table_a;
  for (int r = 0; r < kRows; ++r) {
    // Button 2r means on and 2r + 1 means off, so one of each pair is lit. Row 0 shows group 6.
    ui_button_a_fill(bout_filter_on(kRows - 1 - r) ? 2 * r : 2 * r + 1, colour_panel_lit());
  }
  // The division drops the extra millisecond of the stored wait: 5001 shows as 5.
  if (t.wait_field != 0) DrawFormatString(3, 77, colour_panel_choice(), ui(t.wait_field), auto_advance_wait_ms / 1000);
  for (int i = 0; i < 2 * kRows; ++i) DrawString(b.left[at(i)], b.top[at(i)], ui(t.first_caption + i), colour_black());
  DrawString(b.left[at(kBackButton)], b.top[at(kBackButton)], ui(t.back), colour_panel_choice());
  for (int k = 0; k < 3; ++k) DrawString(187, 369 + 16 * k, ui(t.first_line + k), colour_text());
  present_frame();
  // Handles messages right after presenting, so a closed window is known before the edit loop
  // waits for input.
  window_gone_check();
}

std::int32_t filter_screen_edit(const VariantTexts& t) {
  filter_screen_draw(t);
  for (;;) {
    if (game_state == kGameStateQuit) return 0;
    wait_input_release_press();
    if (window_gone_check()) return 0;
    if (t.wait_field != 0 && ui_rect_clicked(3, 77, 183, 96) == 1) {
      auto_advance_wait_prompt();
      // The prompt cleared the whole screen, so it is drawn anew with the new wait.
      filter_screen_draw(t);
    }
    for (int i = 0; i < 2 * kRows; ++i) {
      if (ui_button_a_clicked(i) != 1) continue;
      // Button 5 is the off button of row 2, so it sets group 6 - 2 = 4 to 0. Clicking the lit
      // button stores the same value again.
      bout_filters[at(kRows - 1 - i / 2)] = i % 2 == 0 ? 1 : 0;
      filter_screen_draw(t);
    }
    if (ui_panel_row_clicked(kBackButton / 2)) return 0;
  }
}

}  // namespace

bool bout_filter_on(int group) {
  return group >= 0 && group < kFilterGroupCount && bout_filters[static_cast<std::size_t>(group)] == 1;
}

bool bout_passes_filters(int a, int b, std::int32_t count, std::int32_t index) {
  // Both slots must be in the table: with one outside it, even a watched opponent does not show
  // the bout. A default win therefore needs the overload below.
  return slot_valid(a) && slot_valid(b) && passes({a, b}, count, index);
}

bool bout_passes_filters(int a, std::int32_t count, std::int32_t index) {
  return slot_valid(a) && passes({a, -1}, count, index);
}

void bout_filter_draw() { filter_screen_draw(kSystemTab); }
std::int32_t bout_filter_edit() { return filter_screen_edit(kSystemTab); }
void bout_filter_draw_in_bout() { filter_screen_draw(kInBout); }
std::int32_t bout_filter_edit_in_bout() { return filter_screen_edit(kInBout); }

void auto_advance_wait_prompt() {
  ClearDrawScreen();
  DrawBox(0, 0, 639, 479, colour_black(), kFilled);
  const unsigned g = colour_choice();
  DrawString(0, 0, ui(8505), g);
  DrawString(0, 16, ui(8506), g);
  DrawString(0, 32, ui(8507), g);
  DrawFormatString(0, 48, g, ui(8508), auto_advance_wait_ms / 1000);
  DrawString(0, 64, ui(8509), g);
  DrawString(130, 64, ui(8510), g);
  ScreenFlip();  // no pump: input typed from here on belongs to the entry
  // The entry accepts 0 to 60 and cannot be cancelled.
  const std::int32_t seconds = KeyInputNumber(110, 64, 60, 0, 0);
  if (seconds < 0) {  // the entry's minimum - 1: the window is gone
    game_state = kGameStateQuit;
    return;
  }
  // An entry of 0 stores 1, so the wait is never zero.
  auto_advance_wait_ms = seconds * 1000 + 1;
}
