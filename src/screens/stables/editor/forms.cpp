/*
 * Draws and runs the forms of the editor's operations and closes a change once the tables are
 * written. Questions and menus clear the screen, present it once and then poll for clicks until a
 * choice or a gone window ends them, while refusals and results go through the kit's notice page.
 * An operation asks with editor_confirm, changes its tables, calls editor_epilogue and shows its
 * notice only if that returned true.
 */
#include "screens/stables/editor/forms.h"

#include <vector>

#include "model/heya.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "people/renewal.h"
#include "people/stable_counts.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "schedule/archive.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

// These areas serve both as click targets and, by their top left corner, as label positions.
constexpr UiRect kCancel{100, 100, 180, 116};
constexpr UiRect kConfirm{400, 100, 448, 116};
constexpr int kScreenRight = 640;

void lines_draw(std::initializer_list<FormLine> lines) {
  ClearDrawScreen();
  for (const FormLine& l : lines) {
    if (l.fitted) {
      fitted_string(l.text.x, l.text.y, kScreenRight, l.text.text, ink_colour(l.text.ink));
    } else {
      shown_text_draw(l.text);
    }
  }
}

// The lines on the kit's notice (a form's closing line may stand above its
// result: the notice lays them out from the top down), and a press.
void notice_wait(std::initializer_list<FormLine> lines) {
  std::vector<NoticeText> shown;
  for (const FormLine& l : lines) shown.push_back({l.text.text, l.text.x, l.text.y, ink_colour(l.text.ink), l.fitted});
  if (notice_page(shown) == -1) window_gone_check();
}

}  // namespace

void editor_refusal(int first, int second) { notice_wait({{{100, 200, ui(first)}}, {{100, 300, ui(second)}}}); }

bool editor_confirm(std::initializer_list<FormLine> lines, int cancel_entry, int confirm_entry) {
  lines_draw(lines);
  DrawString(kCancel.x1, kCancel.y1, ui(cancel_entry), colour_choice());
  DrawString(kConfirm.x1, kConfirm.y1, ui(confirm_entry), colour_choice());
  present_frame();
  if (wait_input_release_press() == -1 && window_gone_check()) return false;
  for (;;) {
    if (ui_rect_clicked(kCancel) == 1) return false;
    if (ui_rect_clicked(kConfirm) == 1) return true;
    if (window_gone_check()) return false;
    WaitTimer(1);
  }
}

void editor_menu_run(std::span<const ActionRow> choices, std::int32_t row) {
  ClearDrawScreen();
  action_rows_draw(choices, row);
  present_frame();
  if (wait_input_release_press() == -1 && window_gone_check()) return;
  // -1 means that no choice was pressed, so a routine returning it would keep the menu open.
  for (;;) {
    // Every choice's routine returns 0.
    if (action_rows_press(choices, row, -1) != -1) return;
    if (window_gone_check()) return;
    WaitTimer(1);
  }
}

void editor_notice(std::initializer_list<FormLine> lines) { notice_wait(lines); }

bool editor_epilogue(std::span<const std::int32_t> changed, const std::string& line, int fail) {
  // The recount comes first so that the history rows are appended after the counts match the
  // changed tables.
  heya_tosiyori_recount();
  for (const std::int32_t row : changed) {
    // Rows past the named stocks may be passed in; they simply get no history row.
    if (row >= 0 && row < kTosiyoriStockEnd) hyoji_tosiyori_row_append(row);
    if (window_gone_check()) return false;
  }
  return event_line_append(line, fail) == kEventWritten;
}

std::string event_line(const char* utf8_format, std::initializer_list<FormatArg> args) {
  return format_checked(plat::cp932_from_utf8(utf8_format).c_str(), args);
}
