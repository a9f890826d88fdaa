// The balance-settings sheet over blsettei: the 37 ability ratios (code k the
// multiplier of ability k in the sheet's order, 100 + k its divisor) and the
// six bout random ranges (codes 300-305), picked with the mouse or the arrow
// keys and typed in; saved, restored, or left through the confirm page. The
// sheet never blocks: every pass redraws and presents.
#pragma once

#include <array>
#include <cstdint>

extern std::array<std::int32_t, 88> blsettei_undo;  // the block at entry or at the last save
extern std::int32_t sheet_changed;                  // 1 while changes are neither saved nor restored

struct BlsetteiCursor {
  std::int32_t code = 0;
  std::int32_t x = 233, y = 104;  // the cursor box's top-left corner
  std::int32_t entry_min = 1, entry_max = 300;
};
extern BlsetteiCursor blsettei_cursor;

// The blsettei slot of a field code (-1 for no field).
int blsettei_slot_of(std::int32_t code);
// The cursor's code after an arrow key (scan code 200, 205, 208 or 203).
std::int32_t blsettei_arrow_move(std::int32_t code, int key);

void blsettei_edit();
// The typed value for the cursor's field, the leave code (entry_max + 1), or
// -1 with game_state 1 when the window is gone.
std::int32_t blsettei_input_run(int x, int y, int length);
void blsettei_cursor_set();
void blsettei_sheet_draw();
// One pass's picture: cleared, the cursor box, the sheet, the entry bounds,
// the key input `handle` at (x, y); presented.
void blsettei_screen_draw(int handle, int x, int y);
