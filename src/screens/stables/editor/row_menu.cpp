/*
 * Runs the menu of one elder row from a table of choices: each has its click rectangle, its label,
 * the test that shows it and the operation called with the row number. Four of those operations
 * are the field edits here. An edit checks the row, asks for a value on a cleared screen where
 * there is a choice to make, stores it in tosiyori_table and then calls heya_tosiyori_recount, so
 * the counts are made from the new value. A cancelled entry returns before the store.
 */
#include "screens/stables/editor/row_menu.h"

#include <array>
#include <cstddef>
#include <vector>

#include "model/heya.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "people/elder_rows.h"
#include "people/stable_counts.h"
#include "platform/kit.h"
#include "screens/stables/editor/closing.h"
#include "screens/stables/editor/forms.h"
#include "screens/stables/editor/heirs.h"
#include "screens/stables/editor/holders.h"
#include "screens/stables/editor/post_edit.h"
#include "ui/frame.h"
#include "ui/present.h"
#include "ui/prompts.h"
#include "ui/settings_frame.h"

namespace {

constexpr int kEntryX = 310;
constexpr int kEntryY = 449;
constexpr int kRingNameBytes = 10;

TosiyoriRecord& row_of(std::int32_t row) { return tosiyori_table[static_cast<std::size_t>(row)]; }
bool held(const TosiyoriRecord& t) { return t.heyaID >= 0; }

// ---- the menu -----------------------------------------------------------------------------
void ring_name_run(std::int32_t row) { tosiyori_holder_rename(row); }

bool held_row(std::int32_t row) { return held(row_of(row)); }
// The opposite of held_row: the two holder menu choices share one rectangle and differ in label,
// so exactly one of these tests must pass for a row.
bool vacant_row(std::int32_t row) { return !held(row_of(row)); }
// Rows between the stock rows and kTosiyoriLimitedStart are left out: a one-generation name can
// only have category 4, so there is nothing to choose.
bool category_shown(std::int32_t row) {
  return held(row_of(row)) && (row < kTosiyoriStockEnd || row >= kTosiyoriLimitedStart);
}
// A holder linked to a wrestler by geneki_rikisiID does not get the ring name choice; only a
// holder with a negative id does.
bool ring_name_shown(std::int32_t row) { return held(row_of(row)) && row_of(row).geneki_rikisiID < 0; }
// A name can be exchanged only on a stock row whose elder is not a stable's master and has no
// successor of either kind reserved.
bool exchange_shown(std::int32_t row) {
  const TosiyoriRecord& t = row_of(row);
  return row < kTosiyoriStockEnd && held(t) && t.sisyou_flag == 0 && t.keishousha_rikisi == -1 &&
         t.keishousha_tosiyoriID == -1;
}

// In the order the clicks are tested; the holder menu's label says whether the row is held.
constexpr std::array<ActionRow, 11> kMenu = {{
    editor_choice({100, 200, 180, 216}, 10186, nullptr, nullptr),
    editor_choice({250, 250, 362, 266}, 10192, category_shown, row_call_with<tosiyori_category_edit>),
    editor_choice({250, 275, 362, 291}, 10193, ring_name_shown, row_call_with<ring_name_run>),
    editor_choice({250, 300, 314, 316}, 10194, held_row, row_call_with<tosiyori_value_edit_unsigned>),
    editor_choice({250, 325, 314, 341}, 10195, held_row, row_call_with<tosiyori_value_edit_signed>),
    editor_choice({250, 375, 362, 391}, 10196, held_row, row_call_with<tosiyori_post_edit>),
    editor_choice({400, 250, 480, 266}, 10191, exchange_shown, row_call_with<tosiyori_name_exchange>),
    editor_choice({250, 200, 378, 216}, 10187, nullptr, row_call_with<tosiyori_kabu_release>),
    editor_choice({400, 200, 512, 216}, 10188, held_row, row_call_with<tosiyori_holder_menu_run>),
    editor_choice({400, 200, 512, 216}, 10190, vacant_row, row_call_with<tosiyori_holder_menu_run>),
    editor_choice({400, 150, 512, 166}, 10189, held_row, row_call_with<tosiyori_kabu_vacate>),
}};

// ---- the field edits ----------------------------------------------------------------------
void lines_draw(const std::vector<ScreenText>& lines) {
  ClearDrawScreen();
  screen_texts_draw(lines);
}

// The number typed for a field, false when cancelled or the window went.
bool number_asked(const std::vector<ScreenText>& lines, std::int32_t min_value, std::int32_t max_value,
                  std::int32_t& out) {
  // number_entry_at takes the maximum before the minimum, the reverse of this function's order.
  lines_draw(lines);
  return number_entry_at(kEntryX, kEntryY, max_value, min_value, out);
}

// The category prompt of a stock row (first entry 10309) or of another row
// (10315): six lines, the first with the current category, the second with
// the elder name.
std::vector<ScreenText> category_lines(int first, const TosiyoriRecord& t) {
  // cate is widened from its small type so that it is formatted as a number. The entries run on
  // from `first`: 10309 to 10314, or 10315 to 10320.
  return {main_line(337, first, std::int32_t{t.cate}),
          main_line(369, first + 1, t.tosiyori_name.data()),
          main_line(385, first + 2),
          main_line(401, first + 3),
          main_line(433, first + 4),
          main_line(449, first + 5)};
}

// A value prompt (popularity from 10321, age from 10326): the current value,
// the elder name, three help lines.
std::vector<ScreenText> value_lines(int first, std::int32_t value, const TosiyoriRecord& t) {
  return {main_line(369, first, value), main_line(401, first + 1, t.tosiyori_name.data()), main_line(417, first + 2),
          main_line(433, first + 3), main_line(449, first + 4)};
}

}  // namespace

void tosiyori_row_menu_run(std::int32_t row) {
  if (!tosiyori_row_valid(row)) return;
  editor_menu_run(kMenu, row);
}

void tosiyori_category_edit(std::int32_t row) {
  if (!tosiyori_row_valid(row)) return;
  TosiyoriRecord& t = row_of(row);
  // 4 is for rows such as 250, which pass neither test below and get it without a prompt. Row 50
  // is asked for 1 to 3, row 350 for 5 or 6.
  std::int32_t cate = 4;
  if (row < kTosiyoriStockEnd) {
    if (!number_asked(category_lines(10309, t), 1, 3, cate)) return;
  } else if (row < kTosiyoriIchidaiStart || row >= kTosiyoriLimitedStart) {
    if (!number_asked(category_lines(10315, t), 5, 6, cate)) return;
  }
  t.cate = static_cast<std::int8_t>(cate);
  heya_tosiyori_recount();
}

void tosiyori_value_edit_signed(std::int32_t row) {
  if (!tosiyori_row_valid(row)) return;
  TosiyoriRecord& t = row_of(row);
  std::int32_t value = 0;
  if (!number_asked(value_lines(10321, t.jinbou, t), -9999999, 9999999, value)) return;
  t.jinbou = value;
  heya_tosiyori_recount();
}

void tosiyori_value_edit_unsigned(std::int32_t row) {
  if (!tosiyori_row_valid(row)) return;
  TosiyoriRecord& t = row_of(row);
  std::int32_t value = 0;
  if (!number_asked(value_lines(10326, t.age, t), 0, 999999, value)) return;
  t.age = value;
  heya_tosiyori_recount();
}

std::int32_t tosiyori_holder_rename(std::int32_t row) {
  if (!tosiyori_row_valid(row)) return -1;
  TosiyoriRecord& t = row_of(row);
  std::vector<ScreenText> lines{main_line(369, 10331, t.geneki_sikona.data())};
  // A stock name stays when its holder is renamed, so it is shown beside the ring name; for rows
  // from 200 on the two are set together below.
  if (row < kTosiyoriStockEnd) lines.push_back(main_line(401, 10332, t.tosiyori_name.data()));
  for (int i = 0; i < 3; ++i) lines.push_back(main_line(417 + 16 * i, 10333 + i));
  std::array<char, kRingNameBytes + 2> name{};
  // Asks again until a name is typed. The buffer is cleared on each pass so nothing is left from
  // the last try, and an empty answer tests the window, so that a closed window ends the loop.
  for (;;) {
    lines_draw(lines);
    name.fill('\0');
    if (!text_entry_at(kEntryX, kEntryY, kRingNameBytes, name.data())) return -1;
    if (name[0] != '\0') break;
    if (window_gone_check()) return -1;
    WaitTimer(1);
  }
  text_field_set(t.geneki_sikona, name.data());
  if (row >= kTosiyoriIchidaiStart) text_field_set(t.tosiyori_name, name.data());
  heya_tosiyori_recount();
  return 0;
}
