// A number the player steps with clicks: the option screens' values and a
// list's page. One rule for every such value: a step up from the upper bound
// (or beyond it) wraps to the lower bound, a step down from the lower bound
// wraps to the upper one; a value that does not wrap stays within its bounds.
// A value may step finely below a threshold and coarsely from it on, and a
// wrapping value may wrap upwards before it reaches its upper bound.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <span>

#include "ui/frame.h"

struct StepRule {
  std::int32_t low = 0, high = 0;
  std::int32_t step = 1;
  bool wraps = true;
  // A step up from `coarse_from` or more, and a step down from above it,
  // is `coarse_step` (e.g. 99 -> 100 -> 110 up, 110 -> 100 -> 99 down).
  std::int32_t coarse_from = INT32_MAX;
  std::int32_t coarse_step = 1;
  // A wrapping step up from this value or more goes to `low` (a value the
  // steps up never reach, only the wrap down to `high`).
  std::int32_t wrap_up_from = INT32_MAX;
};

// `value` after one step: up when `up`, else down.
std::int32_t step_apply(const StepRule& rule, std::int32_t value, bool up);

// A cycle that a StepRule cannot say (1, 2, ..., 10, 999, 1): rows tried in
// order, the first whose test holds giving the new value. A step up tests
// value < bound, a step down value > bound; the last row holds for any value.
struct StepCase {
  std::int32_t bound;
  std::int32_t add;  // the value + add; with 0 the value becomes `to`
  std::int32_t to;
};
struct StepTable {
  std::array<StepCase, 3> up;
  std::array<StepCase, 3> down;
};
std::int32_t step_table_apply(const StepTable& table, std::int32_t value, bool up);

// A run of candidates stepped as one group by its first value: when `rule`
// wraps the first value, the run becomes the new first value, + 1, + 2, ...;
// otherwise each value moves by the step. Every value ends within the
// rule's low bound and `ceiling`.
void step_group(std::span<std::int32_t> run, const StepRule& rule, std::int32_t ceiling, bool up);
void step_group(std::span<std::uint8_t> run, const StepRule& rule, std::int32_t ceiling, bool up);

// A value's buttons and how it is shown. With `down` the same rectangle as
// `up`, the left button steps up and the right button down; otherwise each
// rectangle takes the left button.
struct SteppedValue {
  UiRect up;
  UiRect down;
  StepRule rule;
  int format = 0;        // text entry drawing the value with its one %d (0: not drawn)
  int x = 0, y = 0;      // where the value is drawn
  int shown_offset = 0;  // added to the value when drawn (page 0 shown as 1)
  int pause_ms = 200;    // after a step (0: none)
};

// Tests the value's buttons after a press; on a hit steps `value`, pauses and
// returns true.
bool stepped_value_clicked(const SteppedValue& field, std::int32_t& value);
// Draws the value with its format in `colour` (the current font).
void stepped_value_draw(const SteppedValue& field, std::int32_t value, unsigned colour);
