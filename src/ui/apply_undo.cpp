/*
 * Runs the back, apply and undo buttons of an edit screen around one undo copy and the screen's
 * changed flag. apply_undo_begin has to run before the first turn, since undo and the
 * confirmation's restore write that copy back. A turn tests back first: it leaves at once when
 * nothing has changed and otherwise asks. Apply and undo follow only while the flag is 1.
 */
#include "ui/apply_undo.h"

#include "model/shell.h"
#include "model/ui_text.h"
#include "platform/kit.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

constexpr int kBack = 0, kApply = 2, kUndo = 4, kStay = 6;  // the panel rows

// A label at the top-left corner of row `row`'s left slot.
void label_draw(int row, int text, unsigned colour) {
  // Two table entries make a row, so row 2 (apply) has its label at entry 4.
  DrawString(button_table_a.left[2 * row], button_table_a.top[2 * row], ui(text), colour);
}

// A screen without a correction goes on as if one had succeeded.
int fix_run(const std::function<int()>& fix) { return fix ? fix() : kFixDone; }

enum class Answer { keep, restore, stay, gone };

Answer confirmation(const ApplyUndo& s) {
  ClearDrawScreen();
  label_draw(kBack, s.confirm[0], colour_text());
  label_draw(kApply, s.confirm[1], colour_choice());
  label_draw(kUndo, s.confirm[2], colour_choice());
  label_draw(kStay, s.confirm[3], colour_choice());
  present_frame();
  for (;;) {
    if (ui_panel_row_clicked(kApply)) return Answer::keep;
    if (ui_panel_row_clicked(kUndo)) return Answer::restore;
    if (ui_panel_row_clicked(kStay)) return Answer::stay;
    if (window_gone_check()) return Answer::gone;
    Sleep(1);
  }
}

}  // namespace

void apply_undo_begin(const ApplyUndo& screen) { screen.take_copy(); }

void apply_undo_labels_draw(const ApplyUndo& screen, unsigned colour) {
  label_draw(kBack, screen.labels[0], colour);
  if (*screen.changed != 1) return;
  label_draw(kApply, screen.labels[1], colour);
  label_draw(kUndo, screen.labels[2], colour);
}

ApplyUndoTurn apply_undo_turn(const ApplyUndo& s) {
  if (ui_panel_row_clicked(kBack)) {
    if (*s.changed != 1) {
      WaitTimer(s.leave_pause_ms);
      return ApplyUndoTurn::leave;
    }
    for (;;) {
      const Answer answer = confirmation(s);
      if (answer == Answer::gone) return ApplyUndoTurn::gone;
      if (answer == Answer::restore) {
        s.restore();
        WaitTimer(s.leave_pause_ms);
        return ApplyUndoTurn::leave;
      }
      if (answer == Answer::keep) {
        const int fixed = fix_run(s.keep_fix);
        if (fixed == kFixGone) return ApplyUndoTurn::gone;
        if (fixed == kFixDone) {
          WaitTimer(s.leave_pause_ms);
          return ApplyUndoTurn::leave;
        }
      }
      s.redraw();  // back to editing, or a refused keep
      WaitTimer(s.leave_pause_ms);
      if (s.stay_restarts) return ApplyUndoTurn::stayed;
      // Goes on to the apply and undo tests below, so the same turn can still end as acted.
      break;
    }
  }
  if (*s.changed != 1) return ApplyUndoTurn::none;
  ApplyUndoTurn result = ApplyUndoTurn::none;
  if (ui_panel_row_clicked(kApply)) {
    const int fixed = fix_run(s.apply_fix);
    if (fixed == kFixGone) return ApplyUndoTurn::gone;
    if (fixed == kFixDone) {
      // Taken only once the correction has gone through, so a later undo returns to the corrected
      // state.
      s.take_copy();
      *s.changed = 0;
    }
    s.redraw();
    WaitTimer(s.pause_ms);
    result = ApplyUndoTurn::acted;
  }
  // The flag is read again because an apply just above may have cleared it; undo is then not
  // tested this turn.
  if (*s.changed == 1 && ui_panel_row_clicked(kUndo)) {
    s.restore();
    *s.changed = 0;
    s.redraw();
    WaitTimer(s.pause_ms);
    result = ApplyUndoTurn::acted;
  }
  return result;
}
