#include "ui/settings_screen.h"

#include <string>

#include "model/shell.h"
#include "model/ui_text.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {
constexpr int kLeavePauseMs = 200;
// The line that says which button leaves (Esc has no use on these screens):
// a format of the back label's text, in the small font, above the left
// panel's field, or below a back label of its own that stands there.
constexpr int kLeaveHint = 14411;
constexpr int kLeaveHintX = 6, kLeaveHintY = 30;

void leave_hint_draw(const SettingsScreen& s, bool own_area) {
  const std::string hint = format_checked(ui(kLeaveHint), {FormatArg(ui(s.back_label))});
  const int small = ui_font_size(Face::small);
  const bool above_own = own_area && s.back_area.y1 < kLeaveHintY + small + 2;
  ui_font_set(Face::small);
  DrawString(kLeaveHintX, above_own ? s.back_area.y2 + 3 : kLeaveHintY, hint.c_str(), colour_text());
  ui_font_set(Face::normal);
}

void title_and_lines_draw(const SettingsScreen& s) {
  if (!s.small_in_plain_face) {
    settings_title_draw(s.title, s.title_x);
    screen_texts_draw(s.lines);
    return;
  }
  ui_font_set(Face::small);
  DrawString(s.title_x, 6, ui(s.title), colour_text());
  screen_texts_draw(s.lines);
  ui_font_set(Face::normal);
}

void fields_draw(const SettingsScreen& s) {
  if (s.fields_shown != nullptr && !s.fields_shown()) return;
  if (s.small_in_plain_face) ui_font_set(Face::small);
  step_fields_draw(s.fields, s.small_in_plain_face);
  if (s.small_in_plain_face) ui_font_set(Face::normal);
}

bool own_back_area(const SettingsScreen& s) { return s.back_area.x2 >= s.back_area.x1; }
bool back_clicked(const SettingsScreen& s) {
  return own_back_area(s) ? ui_rect_clicked(s.back_area) == 1 : ui_panel_row_clicked(s.back_slot / 2);
}
}  // namespace

void settings_screen_draw(const SettingsScreen& s) {
  if (s.frame_draw != nullptr) {
    s.frame_draw();
  } else {
    settings_frame_draw();
  }
  title_and_lines_draw(s);
  if (s.more_draw != nullptr) s.more_draw();
  fields_draw(s);
  if (!s.rows.empty()) {
    const std::int32_t v = s.choice.get();
    int lit = s.other_row;
    for (const ChoiceRow& r : s.rows) {
      if (r.value == v) lit = r.row;
    }
    if (lit >= 0) choice_highlight_draw(lit, s.lit_left_only);
    for (const ChoiceRow& r : s.rows) slot_label_draw(2 * r.row, r.label, Ink::black);
  }
  // The back label stands on the panel's fill where the frame fills the panel.
  const bool filled = s.frame_draw == nullptr || s.frame_fills_panel;
  if (own_back_area(s)) {
    screen_text_draw({s.back_label, s.back_area.x1, s.back_area.y1, Ink::green});
  } else {
    slot_label_draw(s.back_slot, s.back_label, filled ? Ink::panel_choice : Ink::green);
  }
  leave_hint_draw(s, own_back_area(s));
  screen_texts_draw(s.help);
  settings_present();
}

void settings_screen_run(const SettingsScreen& s) {
  // A change is presented before its pause, so the picture shows it while
  // the screen pauses; screens that pause first draw it afterwards.
  const auto show_change = [&](int pause_ms) {
    if (!s.pause_then_redraw) settings_screen_draw(s);
    if (pause_ms > 0) WaitTimer(pause_ms);
    if (s.pause_then_redraw) settings_screen_draw(s);
  };
  settings_screen_draw(s);
  for (;;) {
    if (game_state == kGameStateQuit) return;
    if (wait_input_release_press() == -1 && window_gone_check()) return;
    if (const StepField* f = step_fields_clicked(s.fields); f != nullptr) {
      show_change(f->pause_ms);
      continue;
    }
    if (s.press != nullptr && s.press()) {
      if (window_gone_check()) return;
      show_change(s.press_pause_ms);
      continue;
    }
    bool chose = false;
    for (const ChoiceRow& r : s.rows) {
      if (!ui_panel_row_clicked(r.row)) continue;
      s.choice.set(r.value);
      if (s.choice_file != nullptr && !settings_file_write(s.choice_file)) return;
      if (s.chosen != nullptr) s.chosen();
      show_change(s.choice_pause_ms);
      chose = true;
      break;
    }
    if (chose) continue;
    if (back_clicked(s)) {
      for (const char* file : s.leave_files) {
        if (!settings_file_write(file)) return;
      }
      if (!s.leave_files.empty() || s.leave_pauses) WaitTimer(kLeavePauseMs);
      return;
    }
  }
}
