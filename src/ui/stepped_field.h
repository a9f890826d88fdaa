// A stepped number field as data: its click rectangle, its bounds and step
// (the kit's StepRule: the wrap at either bound, the coarse step, an early
// wrap), or a step routine for the sequences no rule describes; whether the
// right button steps it down; the pause after a change; the global element
// it changes; and how its value is shown. A screen of stepped fields is a
// table of these in the order its loop tests them.
#pragma once

#include <cstdint>
#include <span>

#include "ui/frame.h"
#include "ui/settings_frame.h"
#include "ui/stepped_value.h"

struct StepField;
// The value after one step (up on a left click, down on a right one).
using StepRoutine = std::int32_t (*)(const StepField& field, std::int32_t value, bool up);
// Draws the field's value its own way.
using ShowRoutine = void (*)(const StepField& field, std::int32_t value);

struct StepField {
  UiRect box;
  StepRule rule;
  bool right_click = false;  // the right button steps down
  int pause_ms = 200;
  SettingRef value;
  StepRoutine step = nullptr;  // nullptr: the rule
  // Shown: entry `format` with the value, green, 12-pixel font, at (x, y);
  // `show` in its place when set; nothing when both are 0.
  int format = 0;
  int x = 0, y = 0;
  ShowRoutine show = nullptr;
};

// The value one step on, by the field's routine or its rule.
std::int32_t step_field_next(const StepField& field, std::int32_t value, bool up);
// Tests the field's buttons (the left one, then the right one where the field
// takes it) after a press; on a hit steps the value once and returns true.
// The caller shows the change and pauses the field's pause_ms.
bool step_field_clicked(const StepField& field);
// The first field of the table whose button was hit, stepped; nullptr when none was.
const StepField* step_fields_clicked(std::span<const StepField> fields);
// With `plain_face` a format is drawn in the current face and size rather
// than in the small font.
void step_field_draw(const StepField& field, bool plain_face = false);
void step_fields_draw(std::span<const StepField> fields, bool plain_face = false);
