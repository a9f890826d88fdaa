// A settings screen as data: its picture (title, lines, the choice rows of
// one setting, stepped fields, the back label, the help lines) and its loop
// (the fields, the screen's own tests, the choice rows, the back button),
// with the files it writes on a choice and on leaving.
#pragma once

#include <cstdint>
#include <span>

#include "ui/frame.h"
#include "ui/settings_frame.h"
#include "ui/stepped_field.h"

// Row `row` of the left panel (slots 2 row and 2 row + 1) chooses `value`.
struct ChoiceRow {
  int row;
  std::int32_t value;
  int label;
};

struct SettingsScreen {
  int title;
  int title_x = 100;
  void (*frame_draw)() = nullptr;     // the page drawn first (nullptr: settings_frame_draw)
  bool frame_fills_panel = false;     // a frame of the screen's own fills the panel as the settings frame does
  std::span<const ScreenText> lines;  // the main area's fixed lines
  // The title, the lines and the fields' formats in the current face at the
  // 12-pixel size rather than in the small font.
  bool small_in_plain_face = false;
  void (*more_draw)() = nullptr;  // the lines that follow the values
  // The choice rows of `choice`, its file rewritten on every choice (nullptr: none).
  std::span<const ChoiceRow> rows;
  SettingRef choice;
  int other_row = -1;          // the row lit when no row holds the value (-1: none)
  bool lit_left_only = false;  // the lit row's left slot alone is lit
  const char* choice_file = nullptr;
  int choice_pause_ms = 200;
  void (*chosen)() = nullptr;  // after a choice, before the redraw
  // Stepped fields, tested before everything else; drawn while `fields_shown`
  // (nullptr: always).
  std::span<const StepField> fields;
  bool (*fields_shown)() = nullptr;
  // The screen's own tests after the fields: true when one was hit; the
  // screen then pauses and is drawn again.
  bool (*press)() = nullptr;
  int press_pause_ms = 200;  // the pause after a hit
  int back_slot = 16;
  int back_label = 0;
  // A back label on a rectangle of its own, green at its top-left, in the
  // slot's place (kNoRect: the slot).
  UiRect back_area = kNoRect;
  std::span<const ScreenText> help;  // drawn last, each in its face (the present one: 16 pixels)
  // Written in this order when the player leaves with the back button, then a pause.
  std::span<const char* const> leave_files;
  bool leave_pauses = false;  // the pause on leaving without files too
  // After a change: the pause, then the picture (otherwise the picture first).
  bool pause_then_redraw = false;
};

void settings_screen_draw(const SettingsScreen& s);
// Runs the screen until the player leaves it, a write fails or the window
// goes (game_state is 1 then).
void settings_screen_run(const SettingsScreen& s);
