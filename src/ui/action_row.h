// A row that acts when clicked, as data: where it stands (a rectangle of its
// own, a left-panel row, or an input no place says), the text drawn on it,
// whether it is shown, and the routine a press on it runs. A screen's rows are
// a table of these in the order its presses are tested; one routine draws the
// table, one runs the row a press hit.
#pragma once

#include <cstdint>
#include <span>

#include "ui/frame.h"
#include "ui/settings_frame.h"

// The routine of a row, given the table's context (a record's row, or 0);
// what it returns is the screen's own.
using RowRoutine = int (*)(std::int32_t context);
// Adapt a routine without a result: one that takes no context, one that takes it.
template <void (*F)()>
int row_call(std::int32_t) {
  F();
  return 0;
}
template <void (*F)(std::int32_t)>
int row_call_with(std::int32_t context) {
  F(context);
  return 0;
}

struct ActionRow {
  // A left-panel row (>= 0, an even slot): slots `slot` and slot + 1 take the left button,
  // the label stands at slot's top-left corner. -1: `area`.
  int slot = -1;
  UiRect area = kNoRect;
  // Drawn at its place (a panel row reads only the entry and the ink); entry 0: nothing.
  ScreenText label{};
  bool (*shown)(std::int32_t context) = nullptr;  // nullptr: always
  RowRoutine run = nullptr;                       // nullptr: nothing runs
  bool either_button = false;                     // the rectangle takes the right button too
  bool hidden_answers = false;                    // hidden, it still takes its click (and runs nothing)
  // An input no place says (a key, a cell of a page, the tab row): the value
  // it found, handed to the routine in the context's place; -1 when not hit.
  std::int32_t (*input)() = nullptr;
};

// The labels of the shown rows.
void action_rows_draw(std::span<const ActionRow> rows, std::int32_t context);
// Runs the first row, in table order, that the press hit and returns what its
// routine returns; `none` when no row was hit. A hidden row is hit only when
// it answers hidden, and then runs nothing (0), as does a row without a routine.
int action_rows_press(std::span<const ActionRow> rows, std::int32_t context, int none);
