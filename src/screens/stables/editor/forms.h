// The forms every operation of the manual editor shares — the refusal
// notice, the confirmation, the result and the failure of the event log —
// and the epilogue that follows each change: the recount, a history row for
// each changed named stock, the event line.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "platform/format.h"
#include "ui/action_row.h"
#include "ui/frame.h"
#include "ui/settings_frame.h"

// One line of a form. A `fitted` line that would run past the screen's
// right edge is drawn at a smaller size (a line of several names).
struct FormLine {
  ShownText text;
  bool fitted = false;
};

// Text entries `first` at (100,200) and `second` at (100,300) on the kit's
// notice (notice_page), and a press. Nothing changes.
void editor_refusal(int first, int second);
// The question lines on a cleared screen in their ink, the green cancel label
// `cancel_entry` at (100,100) and confirm label `confirm_entry` at
// (400,100); waits for a left click on (100,100)-(180,116) or
// (400,100)-(448,116), other clicks ignored. True on confirm; false on cancel
// or when the window is gone (game_state 1).
bool editor_confirm(std::initializer_list<FormLine> lines, int cancel_entry, int confirm_entry);
// The lines in their ink on the kit's notice (notice_page), and a press.
void editor_notice(std::initializer_list<FormLine> lines);

// A choice of an editor menu: its label drawn in green at its area's top
// left, offered while `shown` holds for the menu's row; `run` (nullptr:
// back) is called with the row.
constexpr ActionRow editor_choice(UiRect area, int entry, bool (*shown)(std::int32_t row), RowRoutine run) {
  return {.area = area, .label = {entry, area.x1, area.y1, Ink::green}, .shown = shown, .run = run};
}
// The offered choices on a cleared screen; after a press the areas are
// polled in order until one is clicked with the left button, and its choice
// runs for `row`. Returns when it has, or when the window is gone (game_state 1).
void editor_menu_run(std::span<const ActionRow> choices, std::int32_t row);

// After a change in the tables: heya_tosiyori_recount, one history row for
// each of `changed` that is a named stock (0-105), then `line` appended to
// the event log. When the log cannot be opened the failure pair (fail,
// fail + 1) is shown and game_state is 1; the changes stay. False then, or
// when the window is gone.
bool editor_epilogue(std::span<const std::int32_t> changed, const std::string& line, int fail);

// An event line: `utf8_format` (one of the editor's literals) in CP932 with
// the arguments, which are never read as formats.
std::string event_line(const char* utf8_format, std::initializer_list<FormatArg> args);
