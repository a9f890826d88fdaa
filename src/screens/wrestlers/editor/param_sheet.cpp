/*
 * Draws a wrestler's parameter page and answers, for an attribute code, which cell it means, where
 * it sits, what it shows and what may be typed. A constant table of rows drives all of it: a code
 * picks a cell through param_cell, and the bounds and shown values are worked out from the record
 * on each call, so nothing about the wrestler is cached except the bounds of the selection. The
 * selection lives in globals; whoever changes param_code calls rikisi_param_cursor_set next, so
 * that position and bounds follow it. The drawing functions only read the record and these
 * globals, and paint in a fixed order because later boxes and texts cover earlier ones.
 */
#include "screens/wrestlers/editor/param_sheet.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "model/editor_flags.h"
#include "model/heya.h"
#include "model/saturate.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "screens/wrestlers/career_rows.h"
#include "ui/apply_undo.h"
#include "ui/assets.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/settings_frame.h"
#include "world/growth.h"

// Code 0 and the corner of its cell, (233, 104), agree from the start, but the bounds stay 0 to 0
// until rikisi_param_cursor_set fills them.
std::int32_t param_code = 0;
std::int32_t param_cursor_x = 233, param_cursor_y = 104;
std::int32_t param_min = 0, param_max = 0;

namespace {

using N = NouryokuBlock;
using K = ParamKind;

// With no field and no bonus, bound_value gives back just `value`.
constexpr ParamBound at(int value) { return {nullptr, 0, value}; }
constexpr ParamBound of(std::int32_t N::*field) { return {field, 0, 0}; }
// The lowest value is one above the stable bonus: with a bonus of 6 it is 7, with none it is 1.
constexpr ParamBound bonus_plus_one() { return {nullptr, 1, 1}; }

// A row whose current value runs from 1 to its potential and whose potential
// runs from the current value to `pot_max`.
constexpr ParamRow trained(std::int32_t N::*cur, std::int32_t N::*pot, int label, int pot_entry, int pot_max,
                           int panel_cur, int panel_pot) {
  // Each cell is bounded by the other, so a typed value within bounds cannot put the current value
  // above the potential. With 30 and 70 stored and a pot_max of 99, the current value may be 1 to
  // 70 and the potential 30 to 99.
  return {{cur, label, at(1), of(pot), panel_cur, K::plain},
          {pot, pot_entry, of(cur), at(pot_max), panel_pot, K::plain}};
}
// A row with a current value only.
constexpr ParamRow single(std::int32_t N::*cur, int label, ParamBound low, ParamBound high, int panel,
                          K kind = K::plain) {
  // The empty second cell has a null field; param_cell then answers nullptr for the potential's
  // code and param_rows_draw skips it.
  return {{cur, label, low, high, panel, kind}, {}};
}

}  // namespace

// row: current value (field, label entry, bounds, panel entry, kind); potential (the same).
const std::array<ParamRow, kParamRows> param_rows{{
    /* 0 */ {{&N::sinchou, 6546, at(160), of(&N::sinchou_senzai), 6632, K::agility_input},
             {&N::sinchou_senzai, 6585, of(&N::sinchou), at(220), 6667, K::plain}},
    /* 1 */
    {{&N::taijuu, 6547, at(70), of(&N::taijuu_senzai), 6633, K::agility_input},
     {&N::taijuu_senzai, 6586, of(&N::taijuu), at(250), 6668, K::plain}},
    /* 2 */ single(&N::sekkyokusei, 6548, bonus_plus_one(), at(300), 6634),
    /* 3 */
    {{&N::binnshousei, 6549, {}, {}, 0, K::derived},
     {&N::binnshousei_na, 6588, at(10), at(300), 6669, K::agility_input}},
    /* 4 */ trained(&N::tossinnryoku, &N::tossinnryoku_senzai, 6551, 6589, 99, 6635, 6670),
    /* 5 */ trained(&N::kerutikara, &N::kerutikara_senzai, 6552, 6590, 199, 6636, 6671),
    /* 6 */ trained(&N::migiwanryoku, &N::migiwanryoku_senzai, 6553, 6591, 99, 6637, 6672),
    /* 7 */ trained(&N::hidariwanryoku, &N::hidariwanryoku_senzai, 6554, 6592, 99, 6638, 6673),
    /* 8 */ trained(&N::baransu, &N::baransu_senzai, 6555, 6593, 99, 6639, 6674),
    /* 9 */ trained(&N::tatiaijutu, &N::tatiaijutu_senzai, 6556, 6594, 99, 6640, 6675),
    /* 10 */ trained(&N::tuki, &N::tuki_senzai, 6557, 6595, 99, 6641, 6676),
    /* 11 */ trained(&N::migiwakikatasa, &N::migiwakikatasa_senzai, 6558, 6596, 99, 6642, 6677),
    /* 12 */ trained(&N::hidariwakikatasa, &N::hidariwakikatasa_senzai, 6559, 6597, 99, 6643, 6678),
    /* 13 */ trained(&N::ategai, &N::ategai_senzai, 6560, 6598, 99, 6644, 6679),
    /* 14 */ trained(&N::migikaesi, &N::migikaesi_senzai, 6561, 6599, 99, 6645, 6680),
    /* 15 */ trained(&N::hidarikaesi, &N::hidarikaesi_senzai, 6562, 6600, 99, 6646, 6681),
    /* 16 */ trained(&N::migisibori, &N::migisibori_senzai, 6563, 6601, 99, 6647, 6682),
    /* 17 */ trained(&N::hidarisibori, &N::hidarisibori_senzai, 6564, 6602, 99, 6648, 6683),
    /* 18 */ trained(&N::migikakaekomi, &N::migikakaekomi_senzai, 6565, 6603, 99, 6649, 6684),
    /* 19 */ trained(&N::hidarikakaekomi, &N::hidarikakaekomi_senzai, 6566, 6604, 99, 6650, 6685),
    /* 20 */ trained(&N::hikituke, &N::hikituke_senzai, 6567, 6605, 199, 6651, 6686),
    /* 21 */ trained(&N::migiakuryoku, &N::migiakuryoku_senzai, 6568, 6606, 99, 6652, 6687),
    /* 22 */ trained(&N::hidariakuryoku, &N::hidariakuryoku_senzai, 6569, 6607, 99, 6653, 6688),
    /* 23 */
    {{&N::sutamina, 6570, {}, {}, 0, K::derived}, {&N::sutamina_na, 6608, at(0), at(99), 6689, K::stamina_base}},
    /* 24 */ single(&N::konjou, 6572, bonus_plus_one(), at(300), 6654),
    /* 25 */
    {{&N::nebari, 6573, bonus_plus_one(), {&N::nebari_senzai, 1, 1}, 6655, K::plain},
     {&N::nebari_senzai, 6610, {&N::nebari, -1, 0}, at(99), 6690, K::bonus_shown}},
    /* 26 */ trained(&N::asihakobi, &N::asihakobi_senzai, 6574, 6611, 99, 6656, 6691),
    /* 27 */ single(&N::juunansei, 6575, at(1), at(99), 6657),
    /* 28 */ single(&N::ganko_rev, 6576, at(1), at(99), 6658, K::reversed),
    /* 29 */ trained(&N::migiuwatenage, &N::migiuwatenage_senzai, 6577, 6613, 99, 6659, 6692),
    /* 30 */ trained(&N::hidariuwatenage, &N::hidariuwatenage_senzai, 6578, 6614, 99, 6660, 6693),
    /* 31 */ trained(&N::migisitatenage, &N::migisitatenage_senzai, 6579, 6615, 99, 6661, 6694),
    /* 32 */ trained(&N::hidarisitatenage, &N::hidarisitatenage_senzai, 6580, 6616, 99, 6662, 6695),
    /* 33 */ trained(&N::migikotenage, &N::migikotenage_senzai, 6581, 6617, 99, 6663, 6696),
    /* 34 */ trained(&N::hidarikotenage, &N::hidarikotenage_senzai, 6582, 6618, 99, 6664, 6697),
    /* 35 */ trained(&N::migisukuinage, &N::migisukuinage_senzai, 6583, 6619, 99, 6665, 6698),
    /* 36 */ trained(&N::hidarisukuinage, &N::hidarisukuinage_senzai, 6584, 6620, 99, 6666, 6699),
}};

namespace {

// The three columns of rows: the first row, where its line starts, and the
// x of its label, current-value cell and potential cell.
struct ParamColumn {
  int first_row, y, label_x, cur_x, pot_x;
};
// Must stay in ascending order of first_row, which column_of relies on. Within a column pot_x is
// 22 beyond cur_x, more than kParamCellWidth, and the cursor test in param_rows_draw depends on
// that gap.
constexpr std::array<ParamColumn, 3> kColumns{{
    {0, 104, 187, 233, 255},
    {16, 104, 287, 333, 355},
    {29, 104, 387, 433, 455},
}};
constexpr int kRowStep = 16;

// Tests the last column first, so the first match is the right one: rows 0-15, 16-28 and 29-36.
const ParamColumn& column_of(int row) {
  if (row >= kColumns[2].first_row) return kColumns[2];
  return row >= kColumns[1].first_row ? kColumns[1] : kColumns[0];
}
// Counts from the column's own first row: row 20 is the fifth of the second column, at 104 + 16 *
// 4 = 168.
int row_y(int row) { return column_of(row).y + kRowStep * (row - column_of(row).first_row); }

// Does not validate: 104 gives row 4, but 50 comes back as 50, which is no row. Check
// code_in_range before using the result as a table index.
int row_of(int code) { return code >= kParamPotential ? code - kParamPotential : code; }
// The codes 37 to 99 between the two ranges are refused, as are negative ones.
bool code_in_range(int code) {
  return (code >= 0 && code < kParamRows) || (code >= kParamPotential && code < kParamPotential + kParamRows);
}

// The slot is not checked here, so callers must pass a valid index into rikisi_table.
const RikisiRecord& record(int rikisi) { return rikisi_table[static_cast<std::size_t>(rikisi)]; }

// Sums in 64 bits and clamps only at the end, so extreme stored values cannot overflow. For the
// low bound of code 125, a nebari of 40 and a bonus of 6 give 40 - 6 + 0 = 34.
std::int32_t bound_value(const ParamBound& b, const NouryokuBlock& n, std::int32_t bonus) {
  const std::int64_t field = b.field != nullptr ? n.*b.field : 0;
  return saturate_i32(field + std::int64_t{b.bonus} * bonus + b.add);
}

// The cell must have a field, since it is dereferenced unchecked. A reversed 30 shows as 70, and
// the bounds 1 to 99 map onto themselves under that reversal; a bonus_shown 50 with a bonus of 6
// shows as 56.
std::int32_t value_shown(const ParamCell& cell, const NouryokuBlock& n, std::int32_t bonus) {
  const std::int64_t v = n.*cell.field;
  if (cell.kind == K::reversed) return saturate_i32(100 - v);
  if (cell.kind == K::bonus_shown) return saturate_i32(v + bonus);
  return n.*cell.field;
}

// The frame of the sheet: bars only, so that the cursor box drawn before it stays in sight.
constexpr std::array<std::array<int, 4>, 7> kFrameBars{{
    {0, 0, 639, 2},
    {637, 0, 639, 479},
    {0, 477, 639, 479},
    {0, 0, 2, 479},
    {0, 21, 639, 23},      // under the title
    {184, 21, 186, 479},   // right of the left column
    {184, 366, 639, 368},  // above the message strip
}};

// The panel is painted before the cell is looked up, so a code without a cell leaves it blank
// instead of showing the previous selection.
void input_panel_draw(int rikisi) {
  const int font = font_large;
  DrawBox(466, 275, 635, 342, colour_panel(), 1);
  const int row = row_of(param_code);
  const ParamCell* cell = param_cell(param_code);
  if (cell == nullptr) return;
  // Both codes of a row share one name from the table; the choice of text entry is what tells
  // current value and potential apart.
  DrawFormatStringToHandle(476, 280, colour_black(), font, ui(param_code < kParamPotential ? 6630 : 6631),
                           nouryoku_name_table[static_cast<std::size_t>(row)].data());
  // Derived cells carry panel entry 0 and get no value here.
  if (cell->panel != 0) {
    DrawFormatStringToHandle(496, 301, colour_black(), font, ui(cell->panel), param_value_shown(rikisi, param_code));
  }
  // A half-width space after a three-digit value at x 496 (x 524 would meet it).
  DrawStringToHandle(528, 301, ui(6629), colour_black(), font);
  DrawBox(576, 299, 615, 318, colour_black(), 1);
}

// The left panel's captions below back, apply and revert: green in the 16-pixel font at their slots.
constexpr ScreenText caption(int slot, int entry) {
  return {.entry = entry, .ink = Ink::green, .face = Face::large, .slot = slot};
}
// The slot also identifies the caption: param_captions_draw finds the fill caption by comparing it
// with kFillCaptionSlot, so the two must change together.
constexpr std::array<ScreenText, 4> kCaptions{{
    caption(12, 6708),  // save to a file
    caption(16, 6709),  // load from a file
    caption(20, 6710),  // delete files
    caption(38, 6711),  // fill to potentials
}};
constexpr int kFillCaptionSlot = 38;

}  // namespace

// A code in range can still have no cell: 102 gives nullptr because row 2 has no potential.
// Otherwise the pointer leads into the constant table and stays valid.
const ParamCell* param_cell(int code) {
  if (!code_in_range(code)) return nullptr;
  const ParamRow& row = param_rows[static_cast<std::size_t>(row_of(code))];
  const ParamCell& cell = code >= kParamPotential ? row.pot : row.cur;
  return cell.field != nullptr ? &cell : nullptr;
}

// Rows 3 and 23 are derived, so codes 3 and 23 are refused while their base values, 103 and 123,
// can be selected.
bool param_code_selectable(int code) {
  const ParamCell* cell = param_cell(code);
  return cell != nullptr && cell->kind != K::derived;
}

// The stable id is checked before it indexes heya_table, and the product is formed in 64 bits
// before clamping.
std::int32_t param_stable_bonus(int rikisi) {
  const int heya = record(rikisi).heyaID;
  if (!heya_id_valid(heya)) return 0;
  return saturate_i32(std::int64_t{heya_table[static_cast<std::size_t>(heya)].member_bonus} * kHeyaBonusFactor);
}

// A code without a cell also gives 0, so the result alone does not tell a missing cell from a
// stored zero.
std::int32_t param_value_shown(int rikisi, int code) {
  const ParamCell* cell = param_cell(code);
  return cell != nullptr ? value_shown(*cell, record(rikisi).nouryoku, param_stable_bonus(rikisi)) : 0;
}

// The selectable check comes first because it also guarantees that param_cell is not null below.
bool param_bounds(int rikisi, int code, std::int32_t& lo, std::int32_t& hi) {
  if (!param_code_selectable(code)) return false;
  const ParamCell& cell = *param_cell(code);
  const NouryokuBlock& n = record(rikisi).nouryoku;
  const std::int32_t bonus = param_stable_bonus(rikisi);
  lo = bound_value(cell.low, n, bonus);
  // Capping the top keeps param_max + 5, the highest control code of the input cycle, inside 32
  // bits.
  hi = std::min(bound_value(cell.high, n, bonus), kParamBoundTop);
  return true;
}

// Works from the code's layout alone, without asking whether the cell exists: 102 gets a position
// although row 2 has no potential.
int param_cell_x(int code) {
  const ParamColumn& c = column_of(row_of(code));
  return code >= kParamPotential ? c.pot_x : c.cur_x;
}
int param_cell_y(int code) { return row_y(row_of(code)); }
int param_row_x(int row) { return column_of(row).label_x; }

int param_cursor_box_x() {
  // A row's text puts its current value seven half-width columns of the small
  // font after the label (x + 42), four pixels left of the value's cell.
  if (!code_in_range(param_code) || param_code >= kParamPotential) return param_cursor_x;
  // For code 0 this is 187 + 42 = 229, against the cell's 233.
  return column_of(row_of(param_code)).label_x + 42;
}

// An invalid code changes nothing. For a code in range that cannot be selected the position moves,
// but param_min and param_max keep the previous selection's bounds. Bounds may depend on the
// paired value, the bonus or both, so they go stale when those change until this runs again.
void rikisi_param_cursor_set(int rikisi) {
  if (!code_in_range(param_code)) return;
  param_cursor_x = param_cell_x(param_code);
  param_cursor_y = param_cell_y(param_code);
  param_bounds(rikisi, param_code, param_min, param_max);
}

void param_identity_draw(int rikisi, const ParamIdentityEntries& e) {
  const RikisiRecord& r = record(rikisi);
  const int font = font_large;
  DrawFormatStringToHandle(187, 24, colour_text(), font, ui(e.sikona), ring_name_of(r).data());
  DrawFormatStringToHandle(299, 24, colour_text(), font, ui(e.age), r.age);
  DrawFormatStringToHandle(339, 24, colour_warning(), font, ui(e.rouka), r.rouka_age);
  if (e.hometown != 0)
    DrawFormatStringToHandle(187, 56, colour_text(), font, ui(e.hometown), hometown_row_name(r.hometown_no));
  DrawFormatStringToHandle(187, 72, colour_text(), font, ui(e.heya), heya_name_of(r.heyaID).data());
}

// Only a rinne of exactly 1 lights the left half; any other value lights the right one. Each state
// has its own pair of text entries, and the background goes down first so the half lit before is
// wiped.
void param_rinne_switch_draw(int rikisi, int shift) {
  const int font = font_small;
  DrawBox(476, 45, 635, 76, colour_panel(), 1);
  if (record(rikisi).rinne == 1) {
    DrawBox(476, 61, 555, 76, colour_panel_lit(), 1);
    DrawStringToHandle(476, 61, ui(6541 + shift), colour_black(), font);
    DrawStringToHandle(556, 61, ui(6542 + shift), colour_caption_off(), font);
  } else {
    DrawBox(556, 61, 635, 76, colour_panel_lit(), 1);
    DrawStringToHandle(556, 61, ui(6544 + shift), colour_black(), font);
    DrawStringToHandle(476, 61, ui(6543 + shift), colour_caption_off(), font);
  }
  DrawStringToHandle(476, 45, ui(6545 + shift), colour_black(), font);
}

// `shift` moves only the text entries, so another page can reuse the same rows and positions with
// its own texts.
void param_rows_draw(int rikisi, int shift) {
  const NouryokuBlock& n = record(rikisi).nouryoku;
  const std::int32_t bonus = param_stable_bonus(rikisi);
  for (int r = 0; r < kParamRows; ++r) {
    const ParamRow& row = param_rows[static_cast<std::size_t>(r)];
    const int y = row_y(r);
    const unsigned cur_colour = row.cur.kind == K::derived ? colour_derived() : colour_text();
    // The line ends a half-width space before the potential's
    // cell, or the next column: a four-digit stamina, or a label of eight
    // letters with its space, is drawn smaller.
    const int right =
        (row.pot.field != nullptr ? column_of(r).pot_x : column_of(r).label_x + 100) - ui_half_space(Face::small);
    // Label and value are one string, fitted to end before `right`: in row 0 that is a half-width
    // space short of 255, in row 2, without a potential, the same short of 287.
    small_fitted_string(column_of(r).label_x, y, right,
                        format_checked(ui(row.cur.entry + shift), {FormatArg(value_shown(row.cur, n, bonus))}),
                        cur_colour);
    if (row.pot.field == nullptr) continue;
    // The red potential does not read on the cursor's box: under it, it takes a colour that does.
    const int pot_x = column_of(r).pot_x;
    // True only for the selected potential itself. With code 100 the cursor is at 255 and the
    // distance is 0; with code 0 it is at 233, and 22 is not below the cell width of 20.
    const bool under_cursor = y == param_cursor_y && std::abs(pot_x - param_cursor_x) < kParamCellWidth;
    DrawFormatStringToHandle(pot_x, y, under_cursor ? colour_on(colour_warning(), colour_cursor()) : colour_warning(),
                             font_small, ui(row.pot.entry + shift), value_shown(row.pot, n, bonus));
  }
}

// The portrait, scaled to the room between the second column's potentials
// (x 355, four digits of the small font at most, each as wide as a
// half-width space) with a half-width space and the input panel (x 466) with
// two pixels, its bottom on the frame's rule: a full box would hide the
// potentials.
constexpr int kPortraitLeft = 355 + 4 * ui_half_space(Face::small) + ui_half_space(Face::small), kPortraitRight = 464;

void param_portrait_draw(int rikisi) {
  if (portrait_on != 1) return;
  const NouryokuBlock& n = record(rikisi).nouryoku;
  // Height and weight are read from the record on each draw, so an edit reaches the portrait with
  // the next pass.
  portrait_scaled_draw(asset_handle[kSlotEditorPortrait], kPortraitLeft, 367, kPortraitRight - kPortraitLeft, n.sinchou,
                       n.taijuu);
}

void param_captions_draw(int shift, bool with_fill) {
  ApplyUndo labels;
  // Hands over the flag's address rather than its value.
  labels.changed = &edited_flag;
  labels.labels = {6705 + shift, 6706 + shift, 6707 + shift};
  apply_undo_labels_draw(labels, colour_choice());
  // Taken by copy because the table is constant and the entry is shifted before drawing.
  for (ScreenText c : kCaptions) {
    if (c.slot == kFillCaptionSlot && !with_fill) continue;
    c.entry += shift;
    screen_text_draw(c);
  }
}

// The window is checked after the frame and again at the end, so a 0 can leave the page partly
// drawn in the back buffer.
int rikisi_param_sheet_draw(int rikisi) {
  for (const auto& b : kFrameBars) DrawBox(b[0], b[1], b[2], b[3], colour_frame(), 1);
  if (window_gone_check()) return 0;
  DrawStringToHandle(260, 6, ui(6540), colour_text(), font_small);
  param_rinne_switch_draw(rikisi, 0);
  param_rows_draw(rikisi, 0);
  param_portrait_draw(rikisi);
  for (int i = 0; i < 5; ++i) {
    // The first three lines lie 16 apart; the fourth starts 35 below the third, leaving a gap in
    // the strip.
    static constexpr std::array<int, 5> kHelpY{369, 385, 401, 436, 452};
    DrawStringToHandle(187, kHelpY[static_cast<std::size_t>(i)], ui(6623 + i), colour_text(), font_large);
  }
  input_panel_draw(rikisi);
  // The entries go in by position, in the struct's order of ring name, age, decline age, hometown
  // and stable, which is not their numeric order.
  param_identity_draw(rikisi, {6704, 6702, 6703, 6700, 6701});
  param_captions_draw(0, true);
  if (window_gone_check()) return 0;
  return 1;
}
