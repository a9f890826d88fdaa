#include "ui/action_row.h"

bool action_row_shown(const ActionRow& row, std::int32_t context) { return row.shown == nullptr || row.shown(context); }

void action_rows_draw(std::span<const ActionRow> rows, std::int32_t context) {
  for (const ActionRow& row : rows) {
    if (row.label.entry == 0 || !action_row_shown(row, context)) continue;
    if (row.slot >= 0) {
      slot_label_draw(row.slot, row.label.entry, row.label.ink);
    } else {
      screen_text_draw(row.label);
    }
  }
}

namespace {
bool row_clicked(const ActionRow& row) {
  if (row.slot >= 0) return slot_pair_clicked(row.slot);
  const std::int32_t hit = ui_rect_clicked(row.area);
  return hit == 1 || (hit != 0 && row.either_button);
}
}  // namespace

const ActionRow* action_rows_hit(std::span<const ActionRow> rows, std::int32_t context) {
  for (const ActionRow& row : rows) {
    if (!row.hidden_answers && !action_row_shown(row, context)) continue;
    if (row_clicked(row)) return &row;
  }
  return nullptr;
}

int action_row_run(const ActionRow& row, std::int32_t context) {
  if (row.run == nullptr || !action_row_shown(row, context)) return 0;
  return row.run(context);
}
