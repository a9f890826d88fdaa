/*
 * Turns a press on a table of fields into one changed setting, and draws the current values. A
 * click reads the setting through its SettingRef, steps it and stores it at once; redrawing and
 * pausing are left to the caller.
 */
#include "ui/stepped_field.h"

#include "model/shell.h"
#include "model/ui_text.h"
#include "platform/kit.h"
#include "ui/palette.h"

std::int32_t step_field_next(const StepField& field, std::int32_t value, bool up) {
  if (field.step != nullptr) return field.step(field, value, up);
  return step_apply(field.rule, value, up);
}

bool step_field_clicked(const StepField& field) {
  const std::int32_t hit = ui_rect_clicked(field.box);
  // 1 is a left click and steps up; 2 is a right click, ignored unless the field takes it.
  if (hit != 1 && !(hit == 2 && field.right_click)) return false;
  field.value.set(step_field_next(field, field.value.get(), hit == 1));
  return true;
}

const StepField* step_fields_clicked(std::span<const StepField> fields) {
  // Stops at the first hit, so table order decides between overlapping boxes.
  for (const StepField& f : fields) {
    if (step_field_clicked(f)) return &f;
  }
  return nullptr;
}

void step_field_draw(const StepField& field, bool plain_face) {
  const std::int32_t v = field.value.get();
  if (field.show != nullptr) {
    field.show(field, v);
  } else if (field.format != 0 && plain_face) {
    DrawFormatString(field.x, field.y, colour_choice(), ui(field.format), v);
  } else if (field.format != 0) {
    DrawFormatStringToHandle(field.x, field.y, colour_choice(), font_small, ui(field.format), v);
  }
}

void step_fields_draw(std::span<const StepField> fields, bool plain_face) {
  for (const StepField& f : fields) step_field_draw(f, plain_face);
}
