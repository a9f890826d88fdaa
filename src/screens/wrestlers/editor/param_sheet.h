// The parameter sheet: one page of every number of a wrestler that the
// parameter editor changes (the 37 abilities with their potentials, ring
// name, age, decline age, hometown, stable and reincarnation mark), the
// selected value's cursor position and the bounds of what may be typed for
// it. One table of rows gives every cell's field, texts, bounds and kind; the
// sheet, the cursor, the bounds and the editor's store all read it.
#pragma once

#include <array>
#include <climits>
#include <cstdint>

#include "model/rikisi.h"

// The selected attribute code: 0-36 the current value of row 0-36, 100 + r
// the potential of row r.
extern std::int32_t param_code;
extern std::int32_t param_cursor_x, param_cursor_y;  // top-left corner of the selected cell
// Where the cursor's box is drawn across: under the selected value, which for
// a current value lies four pixels left of its cell (the cell answers the
// clicks).
int param_cursor_box_x();
extern std::int32_t param_min, param_max;  // inclusive bounds of a typed value

inline constexpr int kParamRows = 37;
inline constexpr int kParamPotential = 100;  // row r's potential has the code r + 100
inline constexpr int kParamCellWidth = 20;
inline constexpr int kParamCellHeight = 12;
// The highest upper bound: the input cycle's control codes lie above it.
inline constexpr std::int32_t kParamBoundTop = INT32_MAX - 8;

// One end of a cell's bounds: the field's value (0 without a field), plus
// `bonus` times the stable bonus, plus `add`.
struct ParamBound {
  std::int32_t NouryokuBlock::*field = nullptr;
  int bonus = 0;
  int add = 0;
};

// How a cell's value is shown and stored.
enum class ParamKind {
  plain,          // shown and stored as it is
  derived,        // worked out from others: shown dimmed, never selected
  reversed,       // shown and typed as 100 - the stored value (ganko)
  bonus_shown,    // shown with the stable bonus added, stored as typed
  agility_input,  // stored as typed, then agility worked out again
  stamina_base,   // stored as typed, the current stamina moved by the change
};

struct ParamCell {
  std::int32_t NouryokuBlock::*field = nullptr;  // nullptr: the row has no such cell
  int entry = 0;                                 // draws the value shown, %d
  ParamBound low, high;                          // inclusive
  int panel = 0;                                 // draws the value in the input panel, %d
  ParamKind kind = ParamKind::plain;
};
struct ParamRow {
  ParamCell cur;  // the current value, code r
  ParamCell pot;  // the potential, code r + 100
};
extern const std::array<ParamRow, kParamRows> param_rows;

// The cell of a code; nullptr for a code the sheet does not have.
const ParamCell* param_cell(int code);
// The code can be selected (it has a cell that is not derived).
bool param_code_selectable(int code);
// member_bonus of the wrestler's stable times the stable-bonus factor; 0
// for a stable out of range.
std::int32_t param_stable_bonus(int rikisi);
// The code's value as the sheet shows it.
std::int32_t param_value_shown(int rikisi, int code);
// The code's inclusive bounds (hi at most kParamBoundTop); false, with lo
// and hi untouched, for a code that cannot be selected.
bool param_bounds(int rikisi, int code, std::int32_t& lo, std::int32_t& hi);
// The top-left corner of the code's cell (every code 0-36, 100-136).
int param_cell_x(int code);
int param_cell_y(int code);
// The x of row `row`'s label, which shows its current value: 187, 287 or 387.
int param_row_x(int row);

// Turns param_code into the cursor position and, for a code with bounds,
// param_min and param_max.
void rikisi_param_cursor_set(int rikisi);
// Draws the page (not the cursor box, the bounds line or the typed digits)
// into the back buffer without clearing or presenting it. 0 when the window
// is gone (game_state is then 1), else 1.
int rikisi_param_sheet_draw(int rikisi);

// Parts of the page the ring-name entry draws too, with its text entries
// `shift` above the editor's.
void param_rinne_switch_draw(int rikisi, int shift);
// The text entries of the wrestler's ring name, age, decline age, hometown
// and stable; a hometown entry of 0 leaves that line out.
struct ParamIdentityEntries {
  int sikona, age, rouka, hometown, heya;
};
// Draws them in the large font at the top of the sheet.
void param_identity_draw(int rikisi, const ParamIdentityEntries& entries);
void param_rows_draw(int rikisi, int shift);
// The wrestler's portrait from the editor's slot, while portraits are on.
void param_portrait_draw(int rikisi);
// The left panel's captions (large, green); the apply and revert captions
// only while edited_flag is 1, the fill caption only `with_fill`.
void param_captions_draw(int shift, bool with_fill);
