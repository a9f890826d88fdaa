/*
 * Computes the next value of a number changed by clicks, from a rule, from a table of cases, or
 * for a run of numbers led by its first element. Sums are made in 64 bits and clamped before
 * narrowing, so a step near the 32-bit limits cannot overflow.
 */
#include "ui/stepped_value.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "model/ui_text.h"
#include "platform/kit.h"

std::int32_t step_apply(const StepRule& rule, std::int32_t value, bool up) {
  const std::int64_t v = value;
  if (up && v >= rule.high) return rule.wraps ? rule.low : rule.high;
  if (up && rule.wraps && v >= rule.wrap_up_from) return rule.low;
  if (!up && v <= rule.low) return rule.wraps ? rule.high : rule.low;
  // The comparisons differ so that steps reverse: with step 10, coarse step 50 and coarse_from
  // 100, up takes 100 to 150, down takes 150 back to 100, and the next down gives 90.
  const bool coarse = up ? v >= rule.coarse_from : v > rule.coarse_from;
  const std::int64_t step = coarse ? rule.coarse_step : rule.step;
  const std::int64_t next = up ? v + step : v - step;
  if (!rule.wraps) return static_cast<std::int32_t>(std::clamp<std::int64_t>(next, rule.low, rule.high));
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(next, INT32_MIN, INT32_MAX));
}

std::int32_t step_table_apply(const StepTable& table, std::int32_t value, bool up) {
  const auto& rows = up ? table.up : table.down;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const StepCase& row = rows[i];
    // The first matching row wins, and the last row catches whatever is left, its bound unread. A
    // row with add 0 jumps to its fixed value.
    const bool holds = i + 1 == rows.size() || (up ? value < row.bound : value > row.bound);
    if (!holds) continue;
    if (row.add == 0) return row.to;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{value} + row.add, INT32_MIN, INT32_MAX));
  }
  return value;
}

namespace {

template <class T>
void group_step(std::span<T> run, const StepRule& rule, std::int32_t ceiling, bool up) {
  if (run.empty()) return;
  const std::int32_t first = run[0];
  const std::int32_t next = step_apply(rule, first, up);
  // Moving against the click's direction means the first element wrapped. The run is then
  // renumbered consecutively from it; otherwise all elements shift by the same amount, so {3, 5,
  // 9} stepped up by 1 becomes {4, 6, 10} if the ceiling allows.
  const bool wrapped = up ? next < first : next > first;
  for (std::size_t i = 0; i < run.size(); ++i) {
    const std::int64_t v = wrapped ? std::int64_t{next} + static_cast<std::int64_t>(i)
                                   : std::int64_t{run[i]} + (std::int64_t{next} - first);
    run[i] = static_cast<T>(std::clamp<std::int64_t>(v, rule.low, ceiling));
  }
}

}  // namespace

void step_group(std::span<std::int32_t> run, const StepRule& rule, std::int32_t ceiling, bool up) {
  group_step(run, rule, ceiling, up);
}
void step_group(std::span<std::uint8_t> run, const StepRule& rule, std::int32_t ceiling, bool up) {
  group_step(run, rule, ceiling, up);
}

bool stepped_value_clicked(const SteppedValue& field, std::int32_t& value) {
  // With one shared rectangle the right button steps down; with two, a left click on the second
  // does.
  const bool one_button = field.up == field.down;
  const std::int32_t on_up = ui_rect_clicked(field.up);
  bool up = false;
  if (on_up == 1) {
    up = true;
  } else if (one_button ? on_up == 2 : ui_rect_clicked(field.down) == 1) {
    up = false;
  } else {
    return false;
  }
  value = step_apply(field.rule, value, up);
  if (field.pause_ms > 0) WaitTimer(field.pause_ms);
  return true;
}

void stepped_value_draw(const SteppedValue& field, std::int32_t value, unsigned colour) {
  if (field.format == 0) return;
  DrawFormatString(field.x, field.y, colour, ui(field.format), value + field.shown_offset);
}
