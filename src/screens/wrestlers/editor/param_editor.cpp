#include "screens/wrestlers/editor/param_editor.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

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
#include "ui/assets.h"
#include "ui/frame.h"
#include "ui/name_input.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/stepped_value.h"
#include "world/derived_lists.h"
#include "world/elders.h"
#include "world/hometown_picker.h"

RikisiRecord rikisi_backup{};
std::array<char, 12> sikona_backup{};

namespace {

using N = NouryokuBlock;

constexpr int kPauseMs = 200;
constexpr int kCursorPauseMs = 100;
constexpr int kAgeTop = 39;

RikisiRecord& record(int rikisi) { return rikisi_table[static_cast<std::size_t>(rikisi)]; }

// The current values fill to potentials sets equal to their potentials.
constexpr std::array<std::int32_t N::*, 29> kFilled{
    &N::tossinnryoku,    &N::kerutikara,       &N::migiwanryoku,     &N::hidariwanryoku,   &N::baransu,
    &N::tatiaijutu,      &N::tuki,             &N::migiwakikatasa,   &N::hidariwakikatasa, &N::ategai,
    &N::migikaesi,       &N::hidarikaesi,      &N::migisibori,       &N::hidarisibori,     &N::migikakaekomi,
    &N::hidarikakaekomi, &N::hikituke,         &N::migiakuryoku,     &N::hidariakuryoku,   &N::nebari,
    &N::asihakobi,       &N::migiuwatenage,    &N::hidariuwatenage,  &N::migisitatenage,   &N::hidarisitatenage,
    &N::migikotenage,    &N::hidarikotenage,   &N::migisukuinage,    &N::hidarisukuinage,
};

// The potential of a filled value: the cell beside it on the sheet.
std::int32_t N::*potential_of(std::int32_t N::*cur) {
  for (const ParamRow& row : param_rows) {
    if (row.cur.field == cur) return row.pot.field;
  }
  return nullptr;
}

// The agility worked out again; stamina moves by the change.
void agility_recompute(NouryokuBlock& n) {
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
constexpr std::array<int, 4> kCursorKeys{kUp, kRight, kDown, kLeft};

// A refusal on a cleared screen: the red line(s) from (3,97) 19 apart, the
// green one at (3,173), presented until a press.
template <class... Args>
void refusal_show(int first, int lines, int answer, const Args&... args) {
  ClearDrawScreen();
  DrawFormatString(3, 97, colour_warning(), ui(first), args...);
  for (int i = 1; i < lines; ++i) DrawString(3, 97 + 19 * i, ui(first + i), colour_warning());
  DrawString(3, 173, ui(answer), colour_choice());
  present_frame();
  wait_input_release_press();
}

int members_of(int heya) {
  return static_cast<int>(std::count_if(rikisi_table.begin(), rikisi_table.end(),
                                        [heya](const RikisiRecord& r) { return r.heyaID == heya; }));
}

}  // namespace

void param_value_store(int rikisi, std::int32_t v) {
  const ParamCell* cell = param_cell(param_code);
  if (cell == nullptr || cell->kind == ParamKind::derived) return;
  NouryokuBlock& n = record(rikisi).nouryoku;
  switch (cell->kind) {
    case ParamKind::reversed:
      n.*cell->field = saturate_i32(100 - std::int64_t{v});
      break;
    case ParamKind::stamina_base:
      saturating_add(n.sutamina, std::int64_t{v} - n.*cell->field);
      n.*cell->field = v;
      break;
    case ParamKind::agility_input:
      n.*cell->field = v;
      agility_recompute(n);
      break;
    default:
      n.*cell->field = v;
      break;
  }
}

void param_fill_to_potentials(int rikisi) {
  NouryokuBlock& n = record(rikisi).nouryoku;
  for (auto cur : kFilled) n.*cur = n.*potential_of(cur);
}

int param_cursor_moved(int key, int code) {
  for (const CursorMove& m : kCursorMoves) {
    if (m.key != key || code < m.from_low || code > m.from_high) continue;
    if (m.to >= 0) return m.to;
    return m.by != 0 ? code + m.by : -1;
  }
  return -1;
}

std::int32_t param_age_low(const RikisiRecord& r) {
  int n = 0;
  while (n < kHistBasho && r.hist_touzai[static_cast<std::size_t>(n)] != -1) ++n;
  return 43 - (kHistBasho - n) / 6;
}

bool param_apply(int rikisi, bool from_dialog) {
  RikisiRecord& r = record(rikisi);
  heya_member_count_rebuild();
  heya_tosiyori_counts_make();
  const int heya = r.heyaID;
  if (members_of(heya) > kHeyaMemberMax) {
    refusal_show(from_dialog ? 6529 : 6534, 1, from_dialog ? 6530 : 6535, heya_name_of(heya).data());
    return false;
  }
  if (!heya_id_valid(heya) || heya_tosiyori_count[static_cast<std::size_t>(heya)] == 0) {
    refusal_show(from_dialog ? 6531 : 6536, 2, from_dialog ? 6533 : 6538);
    return false;
  }
  edited_flag = 0;
  heya_member_list_rebuild(heya);
  heya_member_list_rebuild(rikisi_backup.heyaID);
  if (rikisi_file_loaded == 1) {
    binnshousei_na_max[static_cast<std::size_t>(rikisi)] = r.nouryoku.binnshousei_na;
    sutamina_na_max[static_cast<std::size_t>(rikisi)] = r.nouryoku.sutamina_na;
    rikisi_file_loaded = 0;
  }
  rikisi_backup = r;
  sikona_backup = sikona_table[static_cast<std::size_t>(rikisi)];
  return true;
}

void param_revert(int rikisi) {
  record(rikisi) = rikisi_backup;
  sikona_table[static_cast<std::size_t>(rikisi)] = sikona_backup;
  heya_member_count_rebuild();
  edited_flag = 0;
  rikisi_file_loaded = 0;
}
