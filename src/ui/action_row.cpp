/*
 * Draws a table of clickable rows and hands a press to the first row it hit. Both walk the table
 * in order with the same shown test, so the context passed for drawing should be the one passed
 * for the press.
 */
#include "ui/action_row.h"

namespace {

bool shown(const ActionRow& row, std::int32_t context) { return row.shown == nullptr || row.shown(context); }

// Whether the press hit the row; an input's row takes the value it found into `value`.
bool row_hit(const ActionRow& row, std::int32_t& value) {
  if (row.input != nullptr) {
    value = row.input();
    return value >= 0;
  }
  // Two slots make one panel row: slot 8 is tested as row 4.
  if (row.slot >= 0) return ui_panel_row_clicked(row.slot / 2);
  const std::int32_t hit = ui_rect_clicked(row.area);
  return hit == 1 || (hit != 0 && row.either_button);
}

}  // namespace

void action_rows_draw(std::span<const ActionRow> rows, std::int32_t context) {
  for (const ActionRow& row : rows) {
    if (row.label.entry == 0 || !shown(row, context)) continue;
    if (row.slot >= 0) {
      slot_label_draw(row.slot, row.label.entry, row.label.ink);
    } else {
      screen_text_draw(row.label);
    }
  }
}

int action_rows_press(std::span<const ActionRow> rows, std::int32_t context, int none) {
  for (const ActionRow& row : rows) {
    const bool is_shown = shown(row, context);
    if (!is_shown && !row.hidden_answers) continue;
    // Starts as the context again for each row, because an input that misses leaves its negative
    // result here.
    std::int32_t value = context;
    if (!row_hit(row, value)) continue;
    return is_shown && row.run != nullptr ? row.run(value) : 0;
  }
  return none;
}
