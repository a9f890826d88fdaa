/*
 * Edits one wrestler's record in place while its sheet is on the screen, with a copy kept to go
 * back to. rikisi_param_edit sets up the state and loops; rikisi_param_input_run serves cursor,
 * mouse and number entry and hands back one int: an accepted value, a control code added to
 * param_max, or -1 when the window is gone. Typed values go through param_value_store, which keeps
 * dependent values in step. Edits set edited_flag; an apply checks the stable before clearing it,
 * and a revert copies the backups over the live data.
 */
#include "screens/wrestlers/editor/param_editor.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "model/editor_flags.h"
#include "model/paths.h"
#include "model/saturate.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "persist/user_files.h"
#include "platform/kit.h"
#include "screens/wrestlers/editor/param_sheet.h"
#include "screens/wrestlers/editor/sikona_input.h"
#include "ui/apply_undo.h"
#include "ui/assets.h"
#include "ui/frame.h"
#include "ui/key_entry.h"
#include "ui/name_input.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/stepped_value.h"
#include "world/derived_lists.h"
#include "world/elders.h"
#include "world/hometown_picker.h"

// Control codes are returned as param_max plus the code in a 32-bit int, so the sum must not
// overflow even at the highest bound.
static_assert(std::int64_t{kParamBoundTop} + kParamFill <= INT32_MAX, "the control codes must fit above the bounds");

// The state a revert returns to. Its heyaID also serves as the former stable, both for the refusal
// in heya_clicked and for the list rebuilt by param_apply_checked.
RikisiRecord rikisi_backup{};
// Ring names live in a table of their own, outside the record, so this copy has to be taken and
// put back together with rikisi_backup.
std::array<char, 12> sikona_backup{};

namespace {

using N = NouryokuBlock;

constexpr int kPauseMs = 200;
constexpr int kCursorPauseMs = 100;
constexpr int kAgeTop = 39;
constexpr int kEntryX = 586, kEntryY = 301, kEntryLength = 3;  // the number entry in the input panel

// A reference into the live table, without a range check; rikisi_param_edit tests the slot once
// before anything here uses it.
RikisiRecord& record(int rikisi) { return rikisi_table[static_cast<std::size_t>(rikisi)]; }

// The current values fill to potentials sets equal to their potentials.
// clang-format off
constexpr std::array<std::int32_t N::*, 29> kFilled{
    &N::tossinnryoku,    &N::kerutikara,       &N::migiwanryoku,     &N::hidariwanryoku,   &N::baransu,
    &N::tatiaijutu,      &N::tuki,             &N::migiwakikatasa,   &N::hidariwakikatasa, &N::ategai,
    &N::migikaesi,       &N::hidarikaesi,      &N::migisibori,       &N::hidarisibori,     &N::migikakaekomi,
    &N::hidarikakaekomi, &N::hikituke,         &N::migiakuryoku,     &N::hidariakuryoku,   &N::nebari,
    &N::asihakobi,       &N::migiuwatenage,    &N::hidariuwatenage,  &N::migisitatenage,   &N::hidarisitatenage,
    &N::migikotenage,    &N::hidarikotenage,   &N::migisukuinage,    &N::hidarisukuinage,
};
// clang-format on

// The potential of a filled value: the cell beside it on the sheet.
std::int32_t N::*potential_of(std::int32_t N::*cur) {
  // param_fill_to_potentials uses the answer without testing it for nullptr, so every field listed
  // in kFilled needs a row in param_rows.
  for (const ParamRow& row : param_rows) {
    if (row.cur.field == cur) return row.pot.field;
  }
  return nullptr;
}

// The agility worked out again; stamina moves by the change.
void agility_recompute(NouryokuBlock& n) {
  // The old agility must be read before it is overwritten, as stamina moves by the difference:
  // from 60 to 65 adds 5, from 65 to 60 takes 5 away. The difference is formed in 64 bits so that
  // it cannot overflow.
  const std::int32_t old = n.binnshousei;
  n.binnshousei = binnshousei_value(n);
  saturating_add(n.sutamina, std::int64_t{n.binnshousei} - old);
}

// A cursor key's move: the codes from_low..from_high go to `to`, or move by
// `by`; a rule with neither stops the key there. The first rule that holds wins.
struct CursorMove {
  int key;
  int from_low, from_high;
  int to = -1;
  int by = 0;
};
constexpr int kUp = KEY_INPUT_UP, kRight = KEY_INPUT_RIGHT, kDown = KEY_INPUT_DOWN, kLeft = KEY_INPUT_LEFT;
// clang-format off
constexpr CursorMove kCursorMoves[] = {
    {kUp, 103, 103, 101},     {kUp, 125, 125, 123},  {kUp, 129, 129, 126},      {kUp, 4, 4, 2},
    {kUp, 24, 24, 22},        {kUp, 1, 36, -1, -1},  {kUp, 101, 136, -1, -1},

    {kRight, 2, 2, 18},       {kRight, 24, 24, 36},  {kRight, 27, 28, 36},      {kRight, 107, 107, 123},
    {kRight, 0, 36, -1, 100}, {kRight, 100, 112, -1, -84}, {kRight, 113, 115, 28}, {kRight, 116, 123, -1, -87},
    {kRight, 124, 128, 36},

    {kDown, 101, 101, 103},   {kDown, 123, 123, 125}, {kDown, 126, 126, 129},   {kDown, 2, 2, 4},
    {kDown, 22, 22, 24},      {kDown, 0, 35, -1, 1},  {kDown, 100, 135, -1, 1},

    {kLeft, 18, 18, 2},       {kLeft, 123, 123, 107}, {kLeft, 103, 103},        {kLeft, 100, 136, -1, -100},
    {kLeft, 29, 36, -1, 87},  {kLeft, 16, 28, -1, 84},
};
// clang-format on
constexpr std::array<int, 4> kCursorKeys{kUp, kRight, kDown, kLeft};

// A refusal on the kit's notice: the red line(s) from (3,97) 19 apart, the
// green `answer` at (3,173) (0: none, its line only said to press a key and
// the kit's wait line stands for it), until a press.
template <class... Args>
void refusal_show(int first, int lines, int answer, const Args&... args) {
  // Only the first line is formatted with the arguments; the lines after it are shown as they
  // stand and must not hold format fields.
  std::vector<NoticeText> shown{{format_checked(ui(first), {FormatArg(args)...}), 3, 97, colour_warning()}};
  for (int i = 1; i < lines; ++i) shown.push_back({ui(first + i), 3, 97 + 19 * i, colour_warning()});
  if (answer != 0) shown.push_back({ui(answer), 3, 173, colour_choice()});
  if (notice_page(shown) == -1) window_gone_check();
}

// Counts the live records themselves, so a stable just chosen on the sheet is already included.
int members_of(int heya) {
  return static_cast<int>(std::count_if(rikisi_table.begin(), rikisi_table.end(),
                                        [heya](const RikisiRecord& r) { return r.heyaID == heya; }));
}

}  // namespace

// Writes the value into the cell under the cursor, param_code. An unknown or derived cell is left
// alone, since a derived value has no input of its own to store.
void param_value_store(int rikisi, std::int32_t v) {
  const ParamCell* cell = param_cell(param_code);
  if (cell == nullptr || cell->kind == ParamKind::derived) return;
  NouryokuBlock& n = record(rikisi).nouryoku;
  switch (cell->kind) {
    // The sheet shows this value turned round: 30 typed is stored as 70. The subtraction runs in
    // 64 bits and is then clamped to 32.
    case ParamKind::reversed: n.*cell->field = saturate_i32(100 - std::int64_t{v}); break;
    // Stamina moves with its base, so the difference is taken while the field still holds the old
    // value: a base going from 40 to 50 adds 10.
    case ParamKind::stamina_base:
      saturating_add(n.sutamina, std::int64_t{v} - n.*cell->field);
      n.*cell->field = v;
      break;
    // The input is stored first because agility_recompute reads the whole block to work out the
    // new agility.
    case ParamKind::agility_input:
      n.*cell->field = v;
      agility_recompute(n);
      break;
    default: n.*cell->field = v; break;
  }
}

void param_fill_to_potentials(int rikisi) {
  NouryokuBlock& n = record(rikisi).nouryoku;
  for (auto cur : kFilled) n.*cur = n.*potential_of(cur);
}

// Returns the new code, or -1 when the key does nothing there. Single-cell exceptions stand before
// the ranges that contain them, and reordering the table would lose them: down from 2 gives 4,
// although the later range would give 3. Right from 105 gives 21 (by -84) and left from 21 gives
// 105 again. Left from 103 meets a rule with neither target nor step and stays.
int param_cursor_moved(int key, int code) {
  for (const CursorMove& m : kCursorMoves) {
    if (m.key != key || code < m.from_low || code > m.from_high) continue;
    if (m.to >= 0) return m.to;
    return m.by != 0 ? code + m.by : -1;
  }
  return -1;
}

// The history counts as filled up to its first -1. Every six entries from there on lower the
// answer by one year and a remainder is dropped: 60 unfilled entries give 43 - 10 = 33, and so do
// 65.
std::int32_t param_age_low(const RikisiRecord& r) {
  int n = 0;
  while (n < kHistBasho && r.hist_touzai[static_cast<std::size_t>(n)] != -1) ++n;
  return 43 - (kHistBasho - n) / 6;
}

// Tests the stable as it stands on the sheet and changes lists and flags only once both tests have
// passed. After a refusal edited_flag stays set and the edit remains pending. from_dialog only
// selects the texts of the refusal.
bool param_apply_checked(int rikisi, bool from_dialog) {
  RikisiRecord& r = record(rikisi);
  heya_member_count_rebuild();
  heya_tosiyori_counts_make();
  const int heya = r.heyaID;
  if (members_of(heya) > kHeyaMemberMax) {
    refusal_show(from_dialog ? 6529 : 6534, 1, from_dialog ? 6530 : 6535, heya_name_of(heya).data());
    return false;
  }
  // heya_id_valid has to come first, since it guards the index into the elder counts. A stable
  // without an elder is refused like an invalid one.
  if (!heya_id_valid(heya) || heya_tosiyori_count[static_cast<std::size_t>(heya)] == 0) {
    refusal_show(from_dialog ? 6531 : 6536, 2, from_dialog ? 6533 : 6538);
    return false;
  }
  edited_flag = 0;
  heya_member_list_rebuild(heya);
  // A move touches two stables, so the one left behind is rebuilt too. This needs the old
  // rikisi_backup: the backup may be renewed only after this line, or the former stable would be
  // forgotten.
  heya_member_list_rebuild(rikisi_backup.heyaID);
  // Only values that came from a loaded file set these two maxima anew. The mark is then cleared,
  // so a later apply without another load leaves them alone.
  if (rikisi_file_loaded == 1) {
    binnshousei_na_max[static_cast<std::size_t>(rikisi)] = r.nouryoku.binnshousei_na;
    sutamina_na_max[static_cast<std::size_t>(rikisi)] = r.nouryoku.sutamina_na;
    rikisi_file_loaded = 0;
  }
  return true;
}

void param_backup_take(int rikisi) {
  rikisi_backup = record(rikisi);
  sikona_backup = sikona_table[static_cast<std::size_t>(rikisi)];
}

// The backup is renewed only after a successful apply, so a refused one still reverts to the
// earlier state.
bool param_apply(int rikisi, bool from_dialog) {
  if (!param_apply_checked(rikisi, from_dialog)) return false;
  param_backup_take(rikisi);
  return true;
}

// The member counts are rebuilt after the record is back, because the revert may have returned the
// wrestler to another stable.
void param_revert(int rikisi) {
  record(rikisi) = rikisi_backup;
  sikona_table[static_cast<std::size_t>(rikisi)] = sikona_backup;
  heya_member_count_rebuild();
  edited_flag = 0;
  rikisi_file_loaded = 0;
}

namespace {

constexpr UiRect kHometownRect{187, 56, 347, 72};
constexpr UiRect kRingNameRect{187, 24, 267, 40};
constexpr UiRect kAgeRect{299, 24, 331, 40};
constexpr UiRect kRoukaRect{347, 24, 379, 40};
constexpr UiRect kHeyaRect{187, 72, 283, 88};

// The file and fill buttons: the left entry of the panel row and the result above param_max.
struct FileButton {
  int entry;
  int result;
};
constexpr std::array<FileButton, 4> kFileButtons{{
    {20, kParamFilesDelete},
    {16, kParamFileLoad},
    {12, kParamFileSave},
    {38, kParamFill},
}};

// The age runs from its lower end to 39, the decline age from 25 to 35, the
// stable through the 54 slots; a left click steps up, a right click down,
// each end wrapping to the other.
SteppedValue age_field(const RikisiRecord& r) { return {kAgeRect, kAgeRect, {param_age_low(r), kAgeTop}}; }
constexpr SteppedValue kRoukaField{kRoukaRect, kRoukaRect, {25, 35}};
constexpr SteppedValue kHeyaField{kHeyaRect, kHeyaRect, {0, kHeyaCount - 1}};

KeyEntrySpec number_entry(int x, int y, int length) { return {length, false, true, x, y, 640, 480}; }

// An apply's outcome as the leave dialog takes it: a refusal whose wait saw
// the window go ends the editor.
int fix_result(bool applied) {
  if (applied) return kFixDone;
  return window_gone_check() ? kFixGone : kFixRefused;
}

// Back, apply and revert of the sheet, with its leave dialog.
ApplyUndo editor_apply_undo(int rikisi, std::function<void()> redraw) {
  ApplyUndo a;
  a.changed = &edited_flag;
  a.take_copy = [rikisi] { param_backup_take(rikisi); };
  a.restore = [rikisi] { param_revert(rikisi); };
  // apply_fix leaves the backup untouched, while keep_fix, the dialog's way, goes through
  // param_apply and renews it. The lambdas hold rikisi by value, so they stay valid after this
  // function returns.
  a.apply_fix = [rikisi] { return fix_result(param_apply_checked(rikisi, false)); };
  a.keep_fix = [rikisi] { return fix_result(param_apply(rikisi, true)); };
  a.redraw = std::move(redraw);
  a.labels = {6705, 6706, 6707};
  a.confirm = {6525, 6526, 6527, 6528};
  a.stay_restarts = true;
  a.pause_ms = 0;
  return a;
}

// A click on the stable: the step, unless the wrestler was the only member of
// his stable at entry or the last apply.
void heya_clicked(int rikisi) {
  const int hit = ui_rect_clicked(kHeyaRect);
  if (hit == 0) return;
  // The test uses the stable in the backup, not the one on the sheet. Stepping does not rebuild
  // heya_member_count, so the number is not disturbed by the steps. A count of 1 means that he is
  // the only member and that leaving would empty the stable.
  const int from = rikisi_backup.heyaID;
  if (heya_id_valid(from) && heya_member_count[static_cast<std::size_t>(from)] <= 1) {
    refusal_show(hit == 1 ? 6521 : 6523, 1, 0, ring_name_of(rikisi_backup).data(), heya_name_of(from).data());
    return;
  }
  RikisiRecord& r = record(rikisi);
  // heyaID is 8 bits wide and the stepper works on 32, so it steps a copy. The result lies within
  // 0 to kHeyaCount - 1 and the cast back loses nothing.
  std::int32_t heya = r.heyaID;
  if (!stepped_value_clicked(kHeyaField, heya)) return;
  r.heyaID = static_cast<std::int8_t>(heya);
  edited_flag = 1;
}

// The ring name typed over the sheet, or in the English interface after the
// choice of the kanji keyboard, whose name leaves the sheet unmarked.
void ring_name_change(int rikisi) {
  if (langmode != 0) ClearDrawScreen();
  auto typed = [rikisi] {
    sikona_input_with_sheet(rikisi);
    return game_state == kGameStateQuit ? -1 : 1;
  };
  name_input(sikona_table[static_cast<std::size_t>(rikisi)], typed, true);
}

}  // namespace

// The cursor box is drawn before the sheet so that the cell's figures appear on top of it. If the
// sheet returns 0, the pass ends without presenting the half-made picture. A negative handle
// leaves out the number entry.
void param_sheet_pass_draw(int rikisi, int entry_x, int entry_y, int handle) {
  ClearDrawScreen();
  DrawBox(param_cursor_box_x(), param_cursor_y, param_cursor_box_x() + kParamCellWidth,
          param_cursor_y + kParamCellHeight, colour_cursor(), 1);
  if (rikisi_param_sheet_draw(rikisi) == 0) return;
  DrawFormatString(476, 322, colour_black(), ui(6539), param_min, param_max);
  if (handle >= 0) key_entry_draw(number_entry(entry_x, entry_y, 0), handle);
  present_frame();
}

int rikisi_param_input_run(int rikisi, int entry_x, int entry_y, int entry_length) {
  const KeyEntrySpec spec = number_entry(entry_x, entry_y, entry_length);
  int handle = key_entry_make(spec, "");
  // The redraw captures handle by reference because renew replaces it; a copy would go on drawing
  // an entry already deleted.
  const ApplyUndo undo = editor_apply_undo(rikisi, [&] { param_sheet_pass_draw(rikisi, entry_x, entry_y, handle); });
  auto renew = [&] {
    key_entry_delete(handle);
    handle = key_entry_make(spec, "");
  };
  // Each return goes through here so that the number entry is deleted exactly once.
  auto end = [&](int result) {
    key_entry_delete(handle);
    return result;
  };
  RikisiRecord& r = record(rikisi);
  for (;;) {
    // The number typed, taken when it lies within the bounds.
    if (const int state = key_entry_check(handle); state != kKeyEntryTyping) {
      const std::string typed = key_entry_text(handle);
      const std::int32_t v = std::atoi(typed.c_str());
      // atoi turns an empty entry into 0, so emptiness is tested on its own; otherwise a bare
      // confirm could store 0 wherever the bounds admit it. A cancelled, empty or out-of-range
      // entry is replaced by a fresh one and the loop goes on.
      if (state == kKeyEntryConfirmed && !typed.empty() && v >= param_min && v <= param_max) return end(v);
      renew();
    }
    for (const int key : kCursorKeys) {
      // Only a count of exactly 1 moves the cursor. The keys are tried one after another against
      // the updated param_code, so two pressed together make two moves.
      if (key_held(key) != 1) continue;
      const int to = param_cursor_moved(key, param_code);
      if (to < 0) continue;
      param_code = to;
      rikisi_param_cursor_set(rikisi);
      WaitTimer(kCursorPauseMs);
    }
    // Covers the two blocks of codes, one from 0 and one from kParamPotential, with kParamRows
    // codes each. A click on the present cell or on one that cannot be selected does nothing.
    for (const int base : {0, kParamPotential}) {
      for (int code = base; code < base + kParamRows; ++code) {
        if (code == param_code || !param_code_selectable(code)) continue;
        const int x = param_cell_x(code), y = param_cell_y(code);
        if (ui_rect_clicked(x, y, x + kParamCellWidth, y + kParamCellHeight) == 0) continue;
        param_code = code;
        rikisi_param_cursor_set(rikisi);
      }
    }
    if (ui_rect_clicked(kHometownRect) == 1) {
      // Three outcomes: -1 ends the editor, 0 or more is the chosen hometown, and any other
      // negative answer leaves the record as it is. The entry is renewed in the last two cases,
      // which drops digits typed before.
      const int row = hometown_pick(kEditPicker);
      if (row == -1) return end(-1);
      if (row >= 0) {
        r.hometown_no = row;
        edited_flag = 1;
      }
      renew();
    }
    if (ui_rect_clicked(kRingNameRect) == 1) {
      ring_name_change(rikisi);
      if (game_state == kGameStateQuit) return end(-1);
      renew();
    }
    for (const FileButton& b : kFileButtons) {
      // Half the left entry is the panel row: entry 38 is row 19. The code is added to param_max,
      // and as accepted values never exceed param_max, the caller can tell the two apart.
      if (ui_panel_row_clicked(b.entry / 2)) return end(param_max + b.result);
    }
    for (const int side : {2, 3}) {
      if (ui_button_b_clicked(side) != 1) continue;
      // Button 2 sets rinne and button 3 clears it; either press marks the sheet as edited, even
      // when the value was already so.
      r.rinne = side == 2 ? 1 : 0;
      edited_flag = 1;
      WaitTimer(kPauseMs);
    }
    // The field is built anew on each pass because its lower end is worked out from the record's
    // history.
    if (stepped_value_clicked(age_field(r), r.age)) edited_flag = 1;
    if (stepped_value_clicked(kRoukaField, r.rouka_age)) edited_flag = 1;
    heya_clicked(rikisi);
    // Runs after the edits so that it sees the edited_flag of this same pass. An apply or revert
    // that neither leaves nor loses the window goes on to the redraw below.
    switch (apply_undo_turn(undo)) {
      case ApplyUndoTurn::leave: return end(param_max + kParamLeave);
      case ApplyUndoTurn::gone: return end(-1);
      default: break;
    }
    param_sheet_pass_draw(rikisi, entry_x, entry_y, handle);
    if (window_gone_check()) return end(-1);
    input_wait_turn();
  }
}

void rikisi_param_edit(int rikisi) {
  if (!rikisi_slot_valid(rikisi)) return;
  edited_flag = 0;
  rikisi_file_loaded = 0;
  apply_undo_begin(editor_apply_undo(rikisi, {}));
  int& portrait = asset_handle[kSlotEditorPortrait];
  // The slot outlives the editor, so the portrait of an earlier visit is freed before its handle
  // is overwritten; otherwise that image would leak.
  if (portrait != -1) DeleteGraph(portrait);
  portrait = LoadGraph(numbered_path(paths.rikisi_n_png, rikisi).c_str());
  // The cursor is set before the first picture, since the drawing pass reads its position and
  // bounds. That picture is drawn with handle -1 because no number entry exists yet.
  param_code = 0;
  rikisi_param_cursor_set(rikisi);
  param_sheet_pass_draw(rikisi, 0, 0, -1);
  for (;;) {
    const int r = rikisi_param_input_run(rikisi, kEntryX, kEntryY, kEntryLength);
    if (game_state == kGameStateQuit) return;
    // Takes off the param_max that the input run added, so nothing may move the cursor between the
    // return and this line. The 64-bit subtraction cannot overflow for a low value under a high
    // bound. With param_max 100 a typed 70 gives -30, which matches no control code and is stored
    // below.
    const std::int64_t above = std::int64_t{r} - param_max;
    if (above == kParamLeave) return;
    if (above == kParamFilesDelete) {
      user_rikisi_file_delete();
    } else if (above == kParamFileLoad) {
      user_rikisi_file_load(rikisi);
    } else if (above == kParamFileSave) {
      user_rikisi_file_save(rikisi);
    } else if (above == kParamFill) {
      param_fill_to_potentials(rikisi);
      edited_flag = 1;
    } else {
      param_value_store(rikisi, r);
      edited_flag = 1;
    }
    if (window_gone_check()) return;
    Sleep(1);
  }
}
