// The edit screens' apply and undo on the left panel: back, apply and undo
// are the button_table_a rows of entries 0/1, 4/5 and 8/9; apply and undo are
// drawn and answer only while the screen's changed flag is 1. An undo copy is
// taken on entry and at every apply. Back with changes not yet applied opens
// the leave confirmation on a black screen: its title at entry 0's label
// place, then keeping the changes (4/5), restoring the undo copy (8/9) and
// going back to editing (12/13).
#pragma once

#include <array>
#include <cstdint>
#include <functional>

// What a correction made on apply or on keeping gives back.
inline constexpr int kFixDone = 1;     // go on
inline constexpr int kFixRefused = 0;  // nothing is applied or left; the flag stays 1
inline constexpr int kFixGone = -1;    // the window went during its notice

struct ApplyUndo {
  std::int32_t* changed = nullptr;  // the screen's changed flag
  std::function<void()> take_copy;  // the undo copy of what the screen edits
  std::function<void()> restore;    // the undo copy written back
  std::function<int()> apply_fix;   // made before an apply takes its copy (kFix...; may be empty)
  std::function<int()> keep_fix;    // made when leaving keeps the changes (kFix...; may be empty)
  std::function<void()> redraw;     // the screen's whole picture, presented
  std::array<int, 3> labels{};      // text entries of back, apply and undo
  std::array<int, 4> confirm{};     // the confirmation: title, keep, restore, back to editing
  // Back to editing ends the turn (the screen starts its loop again); otherwise
  // apply and undo are still tested in the same turn.
  bool stay_restarts = false;
  int pause_ms = 200;        // after an apply or an undo
  int leave_pause_ms = 200;  // before leaving, and after going back to editing
};

// The undo copy taken on entry.
void apply_undo_begin(const ApplyUndo& screen);
// The labels at the top-left corners of entries 0, 4 and 8 in `colour` (the
// choice green, or colour_panel_choice on the panel's fill); apply and undo
// only while the flag is 1.
void apply_undo_labels_draw(const ApplyUndo& screen, unsigned colour);

enum class ApplyUndoTurn {
  none,    // no button hit
  acted,   // applied, undone or refused: redrawn and paused
  stayed,  // back to editing with `stay_restarts`: the caller starts its turn again
  leave,   // the caller returns
  gone,    // the window is gone: game_state is 1, the edits stay as they are
};

// One turn's tests of back, then apply and undo (apply first), after a press.
ApplyUndoTurn apply_undo_turn(const ApplyUndo& screen);
