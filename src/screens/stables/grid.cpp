/*
 * Moves and draws a two-column grid whose place is a page and a slot, both held by the caller.
 * After a press, the clicks and keys either change that place in one step or leave it alone. A
 * slot past the last entry is neither chosen nor labelled.
 */
#include "screens/stables/grid.h"

#include <cstddef>
#include <string>

#include "platform/kit.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {
constexpr std::int32_t kKeyUp = 200, kKeyDown = 208, kKeyLeft = 203, kKeyRight = 205;
constexpr int kLine = 2;  // slots on a line

// With 54 entries, page 1 ends at slot 13: 40 + 13 = 53.
bool holds(const SlotGrid& grid, std::int32_t page, std::int32_t pos) {
  return pos >= 0 && pos < kGridSlots && grid_entry(page, pos) < grid.count;
}
}  // namespace

std::int32_t grid_last_page(const SlotGrid& grid) { return (grid.count - 1) / kGridSlots; }

bool grid_arrows_or_slot(const SlotGrid& grid, std::int32_t& page, std::int32_t& pos) {
  if (page > 0 && ui_panel_prev_arrow_clicked() == 1) {
    --page;
    pos = 0;
    return true;
  }
  if (page < grid_last_page(grid) && ui_panel_next_arrow_clicked() == 1) {
    ++page;
    pos = 0;
    return true;
  }
  for (int i = 0; i < kGridSlots; ++i) {
    if (holds(grid, page, i) && ui_button_a_clicked(i) == 1) {
      pos = i;
      return true;
    }
  }
  return false;
}

bool grid_keys(const SlotGrid& grid, std::int32_t& page, std::int32_t& pos) {
  // The target is worked out in copies, so a move onto a slot without an entry changes nothing.
  // Down from slot 39 of page 0 gives page 1, slot 39 - 38 = 1; Up from there goes back to 39.
  std::int32_t to_page = page, to_pos = pos;
  if (key_held(kKeyUp) == 1) {
    if (pos >= kLine) {
      to_pos = pos - kLine;
    } else if (page > 0) {
      --to_page;
      to_pos = pos + kGridSlots - kLine;
    }
  } else if (key_held(kKeyDown) == 1) {
    if (pos < kGridSlots - kLine) {
      to_pos = pos + kLine;
    } else if (page < grid_last_page(grid)) {
      ++to_page;
      to_pos = pos - (kGridSlots - kLine);
    }
  } else if (key_held(kKeyRight) == 1) {
    if (pos % kLine == 0) to_pos = pos + 1;
  } else if (key_held(kKeyLeft) == 1) {
    if (pos % kLine == 1) to_pos = pos - 1;
  }
  if ((to_page == page && to_pos == pos) || !holds(grid, to_page, to_pos)) return false;
  page = to_page;
  pos = to_pos;
  return true;
}

void grid_draw(const SlotGrid& grid, std::int32_t page, std::int32_t pos, void (*label)(std::int32_t entry, int slot)) {
  DrawBox(3, 76, 183, 475, colour_panel(), 1);
  // Filled after the panel, which would cover it, and before the labels, which it would cover.
  ui_button_a_fill(pos, colour_panel_lit());
  for (int i = 0; i < kGridSlots; ++i) {
    if (holds(grid, page, i)) label(grid_entry(page, i), i);
  }
}

void grid_label_draw(int slot, int size, const std::string& text) {
  const auto s = static_cast<std::size_t>(slot);
  const int right = slot % 2 == 0 ? button_table_a.left[s + 1] - ui_half_space(size) : button_table_a.right[s];
  // The caller's font size is put back at the end.
  const int was = GetFontSize();
  SetFontSize(size);
  fitted_string(button_table_a.left[s], button_table_a.top[s], right, text, colour_black());
  SetFontSize(was);
}
