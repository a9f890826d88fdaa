#include "ui/stepped_value.h"

#include <algorithm>
#include <cstdint>

#include "model/ui_text.h"
#include "platform/kit.h"

std::int32_t step_apply(const StepRule& rule, std::int32_t value, bool up) {
  const std::int64_t v = value;
  if (up && v >= rule.high) return rule.wraps ? rule.low : rule.high;
  if (up && rule.wraps && v >= rule.wrap_up_from) return rule.low;
  if (!up && v <= rule.low) return rule.wraps ? rule.high : rule.low;
  const bool coarse = up ? v >= rule.coarse_from : v > rule.coarse_from;
  const std::int64_t step = coarse ? rule.coarse_step : rule.step;
  const std::int64_t next = up ? v + step : v - step;
  if (!rule.wraps) return static_cast<std::int32_t>(std::clamp<std::int64_t>(next, rule.low, rule.high));
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(next, INT32_MIN, INT32_MAX));
}

bool stepped_value_clicked(const SteppedValue& field, std::int32_t& value) {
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
