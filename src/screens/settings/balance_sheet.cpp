/*
 * Runs an edit loop over blsettei in which a value typed for the field under the cursor is stored
 * and drawn back. blsettei_edit takes a snapshot, then repeatedly calls blsettei_input_run, which
 * redraws, moves the cursor and returns a typed value or a leave code; the value goes into the
 * slot that blsettei_slot_of gives for the cursor's code. That field code is the common key from
 * which position, entry bounds, slot and texts are derived. blsettei_undo and sheet_changed carry
 * the save and restore state, and the range slots are mirrored into bout_rand_range after an edit
 * or a restore.
 */
#include "screens/settings/balance_sheet.h"

#include <array>
#include <cstdint>
#include <cstdlib>

#include "model/paths.h"
#include "model/settings.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world_reset.h"
#include "platform/kit.h"
#include "ui/frame.h"
#include "ui/key_entry.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/settings_frame.h"

std::array<std::int32_t, 88> blsettei_undo{};
std::int32_t sheet_changed = 0;
BlsetteiCursor blsettei_cursor;

namespace {

void program_start() {
  blsettei_undo.fill(0);
  sheet_changed = 0;
  blsettei_cursor = {};
}
// Initialising this constant is what registers the reset; the bool itself is not read, hence the
// attribute.
[[maybe_unused]] const bool registered = world_reset_register(&program_start);

constexpr int kFilled = 1;  // DrawBox: a filled box
constexpr int kNoCancel = 0, kSingleByte = 1, kDigitsOnly = 1;
// The key input's mode indicator, asked for at the screen's corner: drawn in
// the frame's inside corner.
constexpr int kModeX = 640, kModeY = 480;
constexpr int kAbilities = 37;
constexpr int kDivisors = 100;  // code of the first divisor
constexpr int kRanges = 300;    // code of the first random range
// The ranges sit in slots 78 to 83, clear of the ability pairs, which end at slot 73.
constexpr int kRangeSlot = 78;
constexpr int kRangeCount = 6;

// The grid's three columns: their first code and their x.
struct Column {
  int first, last;
};
// The columns hold 16, 13 and 8 abilities, 37 together. column_of repeats these limits, so both
// must change together.
constexpr std::array<Column, 3> kColumns = {{{0, 15}, {16, 28}, {29, 36}}};

int column_of(int k) { return k <= 15 ? 0 : k <= 28 ? 1 : 2; }
int row_of(int k) { return k - kColumns[static_cast<std::size_t>(column_of(k))].first; }
// The ratio pair of ability k: the sheet's order leaves the slot order from 26 on.
int pair_of(int k) { return k < 26 ? k : k < 29 ? k + 8 : k - 3; }
// The label entries are not contiguous: 8528 and 8549 are skipped. So k = 3 gives 8527, k = 4
// gives 8529, and k = 24 gives 8550.
int label_entry(int k) { return k < 4 ? 8524 + k : k < 24 ? 8525 + k : 8526 + k; }

// A divisor stands 22 pixels right of its multiplier. Code 120 is k = 20 in column 1, so x is 255
// + 100 = 355; it is row 4 there, so cell_y gives 168.
int cell_x(std::int32_t code) {
  const int k = code % kDivisors;
  return (code >= kDivisors ? 255 : 233) + 100 * column_of(k);
}
int cell_y(std::int32_t code) { return 104 + 16 * row_of(code % kDivisors); }

int b_left(int slot) { return button_table_b.left[static_cast<std::size_t>(slot)]; }
int b_top(int slot) { return button_table_b.top[static_cast<std::size_t>(slot)]; }
int b_right(int slot) { return button_table_b.right[static_cast<std::size_t>(slot)]; }
int b_bottom(int slot) { return button_table_b.bottom[static_cast<std::size_t>(slot)]; }

bool is_grid(std::int32_t code) {
  return (code >= 0 && code < kAbilities) || (code >= kDivisors && code < kDivisors + kAbilities);
}

// bout_rand_range is a second copy of the six range slots, so this has to run after whatever
// changes blsettei.
void ranges_follow() {
  for (int i = 0; i < kRangeCount; ++i) {
    bout_rand_range[static_cast<std::size_t>(i)] = blsettei[static_cast<std::size_t>(kRangeSlot + i)];
  }
}

void restore() {
  blsettei = blsettei_undo;
  ranges_follow();
  sheet_changed = 0;
}

// The block written whole; false with game_state 1 when it cannot be.
bool save() {
  // The snapshot moves forward here, so a later restore goes back to this save and not to the
  // values at entry.
  sheet_changed = 0;
  blsettei_undo = blsettei;
  return settings_file_write(paths.blsettei_dat);
}

constexpr int kArrowPauseMs = 100;
constexpr std::array<int, 4> kArrows = {KEY_INPUT_UP, KEY_INPUT_RIGHT, KEY_INPUT_DOWN, KEY_INPUT_LEFT};

enum class Confirm { leave, back, gone };

// The handle comes by reference because both ways of leaving delete the key input and set it to
// -1, which tells the caller's cleanup not to delete it again. Going back, or losing the window,
// keeps it alive. Labels sit at twice the panel row's number: row 2 is slot 4, row 4 is slot 8,
// row 6 is slot 12.
Confirm confirm_page(int& handle) {
  ClearDrawScreen();
  slot_label_draw(0, 8511, Ink::grey);
  slot_label_draw(4, 8512, Ink::green);
  slot_label_draw(8, 8513, Ink::green);
  slot_label_draw(12, 8514, Ink::green);
  present_frame();
  for (;;) {
    refresh_if_stale();
    WaitTimer(1);
    if (ui_panel_row_clicked(2)) {
      DeleteKeyInput(handle);
      handle = -1;
      return save() ? Confirm::leave : Confirm::gone;
    }
    if (ui_panel_row_clicked(4)) {
      restore();
      WaitTimer(200);
      DeleteKeyInput(handle);
      handle = -1;
      return Confirm::leave;
    }
    if (ui_panel_row_clicked(6)) {
      WaitTimer(200);
      // Nothing is redrawn here; the caller's current pass goes on to draw the sheet over this
      // page.
      return Confirm::back;
    }
    if (window_gone_check()) return Confirm::gone;
  }
}

// The caller owns the returned handle and has to delete it.
int key_input_new(int length) {
  const int h = MakeKeyInput(length, kNoCancel, kSingleByte, kDigitsOnly);
  SetActiveKeyInput(h);
  return h;
}

// The entry text as a decimal number (empty: 0).
std::int32_t entry_value(int handle) {
  // The buffer holds 15 characters and the terminator, so the input length must stay below 16;
  // blsettei_edit asks for 3.
  char text[16] = {};
  GetKeyInputString(text, handle);
  return static_cast<std::int32_t>(std::strtol(text, nullptr, 10));
}

// The code is stored first because blsettei_cursor_set derives the position and bounds from it.
void cursor_to(std::int32_t code) {
  blsettei_cursor.code = code;
  blsettei_cursor_set();
}

}  // namespace

// A multiplier takes the even slot of its pair and the divisor the odd one after it. Code 126 is
// ability 26, pair 34, slot 69; code 302 is slot 80. Codes 37 to 99 fall between the runs and give
// -1.
int blsettei_slot_of(std::int32_t code) {
  if (code >= 0 && code < kAbilities) return 2 * pair_of(code);
  if (code >= kDivisors && code < kDivisors + kAbilities) return 2 * pair_of(code - kDivisors) + 1;
  if (code >= kRanges && code < kRanges + kRangeCount) return kRangeSlot + code - kRanges;
  return -1;
}

// Up and down follow the ability order and so run on from one column into the next, as from 15 to
// 16. Left and right alternate between multiplier and divisor and cross columns on the same row. A
// move that leads nowhere returns the code unchanged, which is also what happens for the range
// codes.
std::int32_t blsettei_arrow_move(std::int32_t c, int key) {
  switch (key) {
    case KEY_INPUT_UP:
      if ((c >= 1 && c <= 36) || (c >= 101 && c <= 136)) return c - 1;
      break;
    case KEY_INPUT_DOWN:
      if ((c >= 0 && c <= 35) || (c >= 100 && c <= 135)) return c + 1;
      break;
    case KEY_INPUT_RIGHT:
      if (c >= 0 && c <= 36) return c + 100;
      // Same row, next column: 100 goes to 16 and 112 to 28. Rows 13 to 15 have no neighbour there
      // and land on the column's last cell, 28.
      if (c >= 100 && c <= 112) return c - 84;
      if (c >= 113 && c <= 115) return 28;
      // The third column is shorter still: 116 goes to 29 and 123 to 36, and the rows below that
      // land on 36.
      if (c >= 116 && c <= 123) return c - 87;
      if (c >= 124 && c <= 128) return 36;
      break;
    case KEY_INPUT_LEFT:
      if (c >= 100 && c <= 136) return c - 100;
      if (c >= 16 && c <= 28) return c + 84;
      if (c >= 29 && c <= 36) return c + 87;
      break;
    default: break;
  }
  return c;
}

void blsettei_cursor_set() {
  if (window_gone_check()) return;
  BlsetteiCursor& c = blsettei_cursor;
  if (c.code >= kRanges && c.code < kRanges + kRangeCount) {
    // Range i owns two button slots, 2i for its text and 2i + 1 for the box that is clicked and
    // marked, so code 302 uses slot 5.
    const int slot = 2 * (c.code - kRanges) + 1;
    c.x = b_left(slot) + 20;
    c.y = b_top(slot);
    c.entry_min = 1;
    c.entry_max = 999;
    return;
  }
  c.x = cell_x(c.code);
  c.y = cell_y(c.code);
  c.entry_min = 1;
  c.entry_max = 300;
}

// Neither clears nor presents. The caller draws the cursor box first, so that the cell's text
// lands on top of it.
void blsettei_sheet_draw() {
  const unsigned bars = colour_frame();
  DrawBox(0, 0, 639, 2, bars, kFilled);
  DrawBox(637, 0, 639, 479, bars, kFilled);
  DrawBox(0, 477, 639, 479, bars, kFilled);
  DrawBox(0, 0, 2, 479, bars, kFilled);
  DrawBox(0, 21, 639, 23, bars, kFilled);
  DrawBox(184, 21, 186, 479, bars, kFilled);
  DrawBox(184, 366, 639, 368, bars, kFilled);
  const unsigned grey = colour_text();
  DrawStringToHandle(260, 6, ui(8516), grey, font_small);

  DrawStringToHandle(b_left(0) + 60, b_top(0) - 16, ui(8517), grey, font_small);
  for (int i = 0; i < kRangeCount; ++i) {
    DrawFormatStringToHandle(b_left(2 * i) + 40, b_top(2 * i), grey, font_small, ui(8518 + i),
                             blsettei[static_cast<std::size_t>(kRangeSlot + i)]);
  }
  for (int k = 0; k < kAbilities; ++k) {
    const int c = column_of(k);
    const int y = 104 + 16 * row_of(k);
    const auto p = static_cast<std::size_t>(2 * pair_of(k));
    DrawFormatStringToHandle(187 + 100 * c, y, grey, font_small, ui(label_entry(k)), blsettei[p]);
    // The red divisor does not read on the cursor's box: under it, it takes a colour that does.
    const int x = 255 + 100 * c;
    const bool under_cursor = blsettei_cursor.x == x && blsettei_cursor.y == y;
    DrawFormatStringToHandle(x, y, under_cursor ? colour_on(colour_warning(), colour_cursor()) : colour_warning(),
                             font_small, ui(8563 + k), blsettei[p + 1]);
  }
  for (int k = 0; k < 4; ++k) DrawStringToHandle(187, 369 + 16 * k, ui(8602 + k), grey, font_small);
  DrawStringToHandle(187, 436, ui(8606), grey, font_small);
  DrawStringToHandle(187, 452, ui(8607), grey, font_small);

  DrawBox(b_left(30) - 10, b_top(30) - 10, b_right(35), b_bottom(35) + 10, colour_panel(), kFilled);
  const unsigned black = colour_black();
  // A half-width space after a three-digit value at b_left(32) + 20 (+ 48 would meet it).
  DrawStringToHandle(b_left(32) + 52, b_top(32), ui(8609), black, font_large);
  DrawBox(b_left(33) + 20, b_top(33) - 2, b_right(33) - 20, b_bottom(33) + 2, black, kFilled);
  const std::int32_t code = blsettei_cursor.code;
  const int slot = blsettei_slot_of(code);
  if (is_grid(code)) {
    const int k = code % kDivisors;
    const bool divisor = code >= kDivisors;
    DrawFormatStringToHandle(b_left(30), b_top(30) - 5, black, font_large, ui(divisor ? 8611 : 8610),
                             nouryoku_name_table[static_cast<std::size_t>(k)].data());
    // The multiplier texts run from 8618 to 8654 and the divisor texts start right after at 8655,
    // both indexed by k.
    DrawFormatStringToHandle(b_left(32) + 20, b_top(32), black, font_large, ui((divisor ? 8655 : 8618) + k),
                             blsettei[static_cast<std::size_t>(slot)]);
  } else if (slot >= 0) {
    DrawStringToHandle(b_left(30), b_top(30) - 5, ui(8612 + code - kRanges), black, font_large);
  }

  const unsigned green = colour_choice();
  DrawStringToHandle(button_table_a.left[0], button_table_a.top[0], ui(8692), green, font_large);
  // These two labels appear under the same condition under which blsettei_input_run accepts clicks
  // on their rows, 2 and 4.
  if (sheet_changed == 1) {
    DrawStringToHandle(button_table_a.left[4], button_table_a.top[4], ui(8693), green, font_large);
    DrawStringToHandle(button_table_a.left[8], button_table_a.top[8], ui(8694), green, font_large);
  }
}

void blsettei_screen_draw(int handle, int x, int y) {
  ClearDrawScreen();
  const BlsetteiCursor& c = blsettei_cursor;
  DrawBox(c.x, c.y, c.x + 20, c.y + 12, colour_cursor(), kFilled);
  blsettei_sheet_draw();
  // The bounds come after the sheet because the sheet fills the panel area they stand in.
  DrawFormatString(b_left(34), b_top(34) + 5, colour_black(), ui(8515), c.entry_min, c.entry_max);
  key_entry_mode_draw(kModeX, kModeY);
  DrawKeyInputString(x, y, handle);
  present_frame();
}

std::int32_t blsettei_input_run(int x, int y, int length) {
  int handle = key_input_new(length);
  // Common exit for a lost window or a failed save. The handle is -1 if confirm_page has already
  // deleted it.
  const auto gone = [&]() {
    if (handle != -1) DeleteKeyInput(handle);
    game_state = kGameStateQuit;
    return -1;
  };
  for (;;) {
    ProcessMessage();
    BlsetteiCursor& c = blsettei_cursor;
    if (CheckKeyInput(handle) == 1) {
      const std::int32_t v = entry_value(handle);
      DeleteKeyInput(handle);
      // An empty entry reads as 0, below entry_min, so it is refused like an out-of-range number
      // and a fresh input is opened.
      if (v >= c.entry_min && v <= c.entry_max) return v;
      handle = key_input_new(length);
    }
    for (int i = 0; i < kRangeCount; ++i) {
      if (ui_button_b_clicked(2 * i + 1) == 1) cursor_to(kRanges + i);
    }
    // c refers to the global cursor, so with two arrows held the second move starts from where the
    // first one ended. The pause follows only a real move.
    for (const int key : kArrows) {
      if (key_held(key) != 1) continue;
      const std::int32_t next = blsettei_arrow_move(c.code, key);
      if (next == c.code) continue;
      cursor_to(next);
      WaitTimer(kArrowPauseMs);
    }
    for (std::int32_t code = 0; code < kDivisors + kAbilities; ++code) {
      if (!is_grid(code) || code == c.code) continue;
      if (ui_rect_clicked(cell_x(code), cell_y(code), cell_x(code) + 19, cell_y(code) + 11) != 0) {
        cursor_to(code);
        break;
      }
    }
    // One above the largest accepted value, so it cannot be mistaken for an entry: 301 on a grid
    // cell, 1000 on a range. It is taken after this pass's cursor moves, and blsettei_edit
    // computes the same number from the same cursor.
    const std::int32_t leave = c.entry_max + 1;
    if (sheet_changed == 0) {
      if (ui_panel_row_clicked(0)) {
        DeleteKeyInput(handle);
        return leave;
      }
    } else if (ui_panel_row_clicked(0)) {
      const Confirm answer = confirm_page(handle);
      if (answer == Confirm::leave) return leave;
      if (answer == Confirm::gone) return gone();
    } else if (ui_panel_row_clicked(2)) {
      if (!save()) return gone();
    } else if (ui_panel_row_clicked(4)) {
      restore();
    }
    if (game_state == kGameStateQuit) return gone();
    blsettei_screen_draw(handle, x, y);
    input_wait_turn();
    if (window_gone_check()) return gone();
  }
}

void blsettei_edit() {
  sheet_changed = 0;
  blsettei_undo = blsettei;
  blsettei_cursor = {};
  ClearDrawScreen();
  const BlsetteiCursor& c = blsettei_cursor;
  DrawBox(c.x, c.y, c.x + 20, c.y + 12, colour_cursor(), kFilled);
  blsettei_sheet_draw();
  present_frame();
  // Places the key input inside the black box that blsettei_sheet_draw fills at button slot 33.
  const int x = b_left(33) + 30;
  const int y = b_top(33);
  while (!window_gone_check()) {
    refresh_if_stale();
    WaitTimer(1);
    const std::int32_t v = blsettei_input_run(x, y, 3);
    if (game_state == kGameStateQuit || v == blsettei_cursor.entry_max + 1) return;
    // The slot is looked up after the input returns, since the cursor may have moved while the
    // value was being typed.
    const int slot = blsettei_slot_of(blsettei_cursor.code);
    if (slot >= 0) blsettei[static_cast<std::size_t>(slot)] = v;
    ranges_follow();
    sheet_changed = 1;
    if (window_gone_check()) return;
    WaitTimer(1);
  }
}
