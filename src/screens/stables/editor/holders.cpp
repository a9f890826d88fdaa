/*
 * Puts a new holder on a vacant elder row or lets an attached elder trade names with his stable's
 * master. A new holder is either typed in through a series of edit forms or picked from the
 * retired-wrestler lists; both ways end in own_heya_join, which places him in the player's stable,
 * and new_holder_logged, which reads the finished row for the log and result. The chooser takes
 * its candidate from the detail_pick values of the wrestler on screen, so it must be drawn before
 * a pick is read.
 */
#include "screens/stables/editor/holders.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

#include "model/heya.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "people/elder_rows.h"
#include "platform/kit.h"
#include "screens/stables/editor/forms.h"
#include "screens/stables/editor/moving.h"
#include "screens/stables/editor/row_menu.h"
#include "screens/wrestlers/retired/retire_detail.h"
#include "screens/wrestlers/retired/retire_index.h"
#include "screens/wrestlers/retired/retire_list.h"
#include "screens/wrestlers/retired/retire_pages.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

constexpr int kPauseMs = 200;
// The chooser's list position is a byte offset, so one step is the size of a record.
constexpr std::int32_t kRetiredRow = static_cast<std::int32_t>(kRetireRikisiRecordBytes);

// The event lines and the exchange's result line, as the log keeps them.
constexpr const char* kExchangeLine = "%s親方と%s親方が名跡交換し、元%sが%s部屋を継承しました。(編集)\n";
constexpr const char* kExchangeShown = "%s親方と%s親方が名跡交換し、元%sが%s部屋を継承しました。";
constexpr const char* kTakenLine = "年寄株%sは元%sが襲名しました(編集)\n";
constexpr const char* kJoinedLine = "%s一門%s部屋に部屋付親方として所属します(編集)\n";

struct ExchangeTexts {
  int reserved = 10197, limited_master = 10199, question = 10201, second = 10203;
  int cancel = 10204, confirm = 10205, fail = 10206, last = 10209;
};
struct MenuTexts {
  int back = 10210, master = 10211, attached = 10212, typed = 10213, retired = 10214;
};
struct TypedTexts {
  int fail = 10336, taken = 10338, joined = 10339, last = 10340;
};
struct ChooserTexts {
  int wait = 10623, none = 10625, build = 10627, caption = 10655, back = 10656, take = 10657;
  int holds = 10658, question = 10660, stable = 10661, third = 10662, cancel = 10663, confirm = 10664;
  int fail = 10665, taken = 10667, joined = 10668, last = 10669;
};
constexpr ExchangeTexts kExchange{};
constexpr MenuTexts kMenu{};
constexpr TypedTexts kTyped{};
constexpr ChooserTexts kChooser{};

constexpr UiRect kMenuBack{100, 200, 180, 216};
// Shares its top left corner with kMenuRetired. The two never appear together, because moving
// needs a held row and giving needs a vacant one.
constexpr UiRect kMenuMove{400, 200, 544, 216};
constexpr UiRect kMenuTyped{250, 200, 314, 216};
constexpr UiRect kMenuRetired{400, 200, 528, 216};

TosiyoriRecord& row_of(std::int32_t row) { return tosiyori_table[static_cast<std::size_t>(row)]; }
bool held(const TosiyoriRecord& t) { return t.heyaID >= 0; }
// The range test comes first because held reads the table.
bool vacant_row(std::int32_t row) { return tosiyori_row_valid(row) && !held(row_of(row)); }

template <class... Args>
std::string entry(int n, const Args&... args) {
  return format_checked(ui(n), {FormatArg(args)...});
}

// ---- a new holder -------------------------------------------------------------------------
// The player's stable with no elder row left: it was closed.
bool own_heya_closed() {
  // The range tests must precede the count, which is indexed by own_heya.
  return own_heya < 0 || own_heya >= kHeyaCount || heya_tosiyori_count[static_cast<std::size_t>(own_heya)] == 0;
}

// He joins the player's stable as an attached elder, in the first faction
// headed by it (the row's own faction number when none is).
void own_heya_join(TosiyoriRecord& t) {
  t.shuuninnen = year;
  t.heyaID = static_cast<std::int8_t>(own_heya);
  // The first match wins. If the stable heads no faction the loop changes nothing, and the row
  // keeps the number it had while vacant.
  for (int f = 0; f < kItimonCount; ++f) {
    if (itimon_table[static_cast<std::size_t>(f)].omo_heyaID == own_heya) {
      t.itimonID = static_cast<std::int8_t>(f);
      break;
    }
  }
  // The row may still carry flags from an earlier holder; a newcomer starts as neither master nor
  // riji.
  t.sisyou_flag = 0;
  t.riji_flag = 0;
}

// The faction's name; empty for a row in no faction.
std::string faction_name(const TosiyoriRecord& t) {
  const ItimonRecord* f = faction_record(t.itimonID);
  return f != nullptr ? text_of(f->itimon_name) : std::string();
}

// The epilogue of a new holder and its result: entries `taken` and
// `joined` (the same arguments as the two event lines) and `last`.
void new_holder_logged(std::int32_t row, int fail, int taken, int joined, int last) {
  // Must run after own_heya_join, since the faction named in the log is read from the row's new
  // itimonID.
  const TosiyoriRecord& t = row_of(row);
  const std::string name = text_of(t.tosiyori_name);
  const std::string sikona = text_of(t.geneki_sikona);
  const std::string faction = faction_name(t);
  const std::string stable = text_of(heya_name_of(own_heya));
  const std::array<std::int32_t, 1> changed{row};
  // Both lines end in a newline and go out as one string, so a single append writes the pair and a
  // single failure check covers it.
  const std::string lines = event_line(kTakenLine, {FormatArg(name), FormatArg(sikona)}) +
                            event_line(kJoinedLine, {FormatArg(faction), FormatArg(stable)});
  if (!editor_epilogue(changed, lines, fail)) return;
  editor_notice(
      {{100, 200, entry(taken, name, sikona)}, {100, 230, entry(joined, faction, stable)}, {250, 272, ui(last)}});
}

// ---- the retired-wrestler chooser ---------------------------------------------------------
// The detail screen of the three lists' positions with the chooser's strip
// over it. False when a list file failed (its message shown) or the window went.
bool chooser_draw(std::int32_t row, std::array<std::int32_t, 3>& positions) {
  // The detail screen paints everything first; the boxes then cover its help, caption and button
  // strips to make room for the chooser's own labels.
  if (retirerikisi_detail_show(positions[0], positions[1], positions[2]) == 0) return false;
  const unsigned black = colour_black();
  // The strip's help lines (to y 416) blacked out; the snapshot notice at
  // (187,417), drawn when a snapshot is missing, stays whole.
  DrawBox(187, 369, 637, 417, black, 1);
  DrawBox(3, 3, 637, 21, black, 1);
  DrawBox(3, 24, 182, 54, black, 1);
  const int top = button_table_b.top[0];
  DrawBox(button_table_b.left[0] - 11, top, 637, top + 17, black, 1);
  DrawStringToHandle(240, 5, entry(kChooser.caption, text_of(row_of(row).tosiyori_name)).c_str(), colour_text(),
                     font_small);
  DrawString(kChooserBack.x1, kChooserBack.y1, ui(kChooser.back), colour_choice());
  DrawString(kChooserDecide.x1, kChooserDecide.y1, ui(kChooser.take), colour_choice());
  present_frame();
  return true;
}

// The confirmation and the change for the wrestler the detail screen shows.
void retired_holder_take(std::int32_t row) {
  TosiyoriRecord& t = row_of(row);
  // The name is copied out of the shared pick buffer before the confirmation, so the question, the
  // row and the log use the same one.
  const std::string sikona = text_of(detail_pick_sikona);
  if (!editor_confirm({{100, 200, entry(kChooser.question, text_of(t.tosiyori_name), sikona)},
                       {100, 225, entry(kChooser.stable, text_of(heya_name_of(own_heya)))},
                       {100, 250, ui(kChooser.third)}},
                      kChooser.cancel, kChooser.confirm)) {
    return;
  }
  t.age = detail_pick_age;
  // The category depends on the kind of row as well as on the wrestler's entitlement;
  // retired_holder_cate combines the two.
  t.cate = retired_holder_cate(row, detail_pick_cate);
  // This sets heyaID, which is what makes the row held.
  own_heya_join(t);
  t.geneki_rikisiID = detail_pick_rikisiID;
  text_field_set(t.geneki_sikona, sikona);
  // A freed row from 200 on has no name left: it takes the holder's ring name, so no elder is nameless.
  if (row >= kTosiyoriIchidaiStart) text_field_set(t.tosiyori_name, sikona);
  t.jinbou = 0;
  new_holder_logged(row, kChooser.fail, kChooser.taken, kChooser.joined, kChooser.last);
}

// The holder menu: moving the holder (its label says whether he is the
// stable's master) while the stock is held, giving it while it is vacant and
// the own stable stands.
bool master_held(std::int32_t row) { return held(row_of(row)) && row_of(row).sisyou_flag == 1; }
bool attached_held(std::int32_t row) { return held(row_of(row)) && row_of(row).sisyou_flag != 1; }
bool givable(std::int32_t row) { return !held(row_of(row)) && !own_heya_closed(); }
// The master and attached entries share one area and one routine and differ only in label; their
// conditions exclude each other, so at most one of them is shown.
constexpr std::array<ActionRow, 5> kHolderMenu = {{
    editor_choice(kMenuBack, kMenu.back, nullptr, nullptr),
    editor_choice(kMenuMove, kMenu.master, master_held, row_call_with<tosiyori_heya_move_choose>),
    editor_choice(kMenuMove, kMenu.attached, attached_held, row_call_with<tosiyori_heya_move_choose>),
    editor_choice(kMenuTyped, kMenu.typed, givable, row_call_with<tosiyori_kabu_give_retired>),
    editor_choice(kMenuRetired, kMenu.retired, givable, row_call_with<tosiyori_kabu_give_from_retired_list>),
}};

}  // namespace

// On a named stock an entitlement of 5 or 6 gives 1, while 1 to 3 stay and anything else, such as
// 0 or 4, becomes 3. Rows between the stocks and kTosiyoriLimitedStart give 4 whatever the
// entitlement. From there on 5 and 6 stay and the rest becomes 6, so an entitlement of 2 gives 2,
// 4 or 6 depending on the row.
std::int8_t retired_holder_cate(std::int32_t row, std::int32_t entitlement) {
  const bool yokoduna_or_oozeki = entitlement == 5 || entitlement == 6;
  if (row < kTosiyoriStockEnd) {
    if (yokoduna_or_oozeki) return 1;
    return static_cast<std::int8_t>(entitlement >= 1 && entitlement <= 3 ? entitlement : 3);
  }
  if (row < kTosiyoriLimitedStart) return 4;
  return static_cast<std::int8_t>(yokoduna_or_oozeki ? entitlement : 6);
}

void tosiyori_name_exchange(std::int32_t row) {
  if (!tosiyori_stock_row(row)) return;
  TosiyoriRecord& t = row_of(row);
  // Only an attached elder without an heir of his own can trade. As his flag is 0, the search
  // below for a flag of 1 cannot find his own row.
  if (!held(t) || t.sisyou_flag != 0 || tosiyori_lined_up(t)) return;
  std::int32_t m = -1;
  for (int r = 0; r < kTosiyoriCount && m < 0; ++r) {
    if (row_of(r).sisyou_flag == 1 && row_of(r).heyaID == t.heyaID) m = r;
  }
  if (m < 0) return;
  TosiyoriRecord& master = row_of(m);
  // A master whose heir is this very elder may trade, as the exchange carries out that succession;
  // an heir of either kind other than him blocks it.
  if (master.keishousha_rikisi >= 0 || (master.keishousha_tosiyoriID >= 0 && master.keishousha_tosiyoriID != row)) {
    editor_refusal(kExchange.reserved, kExchange.reserved + 1);
    return;
  }
  // A row from kTosiyoriIchidaiStart on has no lasting name of its own to hand over, so its master
  // cannot trade.
  if (m >= kTosiyoriIchidaiStart) {
    editor_refusal(kExchange.limited_master, kExchange.limited_master + 1);
    return;
  }
  // Taken before the swap, because afterwards the ring name sits in the other row.
  const std::string master_name = text_of(master.tosiyori_name);
  const std::string own_name = text_of(t.tosiyori_name);
  const std::string sikona = text_of(t.geneki_sikona);
  if (!editor_confirm({{{100, 200, entry(kExchange.question, master_name, own_name, sikona, master_name)}, true},
                       {100, 250, ui(kExchange.second)}},
                      kExchange.cancel, kExchange.confirm)) {
    return;
  }
  // The holders trade rows; the rows keep their names.
  std::swap(t, master);
  std::swap(t.tosiyori_name, master.tosiyori_name);
  // The flags travelled with the records, so they are set again: row m stays the master's row, now
  // with the new man in it.
  master.sisyou_flag = 1;
  t.sisyou_flag = 0;
  for (TosiyoriRecord* r : {&t, &master}) {
    // A reservation of the master's row for `row` has just moved into `row` itself and would name
    // its own row; it is fulfilled, so both rows are cleared.
    r->keishousha_rikisi = -1;
    r->keishousha_tosiyoriID = -1;
  }
  const std::initializer_list<FormatArg> args{FormatArg(master_name), FormatArg(own_name), FormatArg(sikona),
                                              FormatArg(master_name)};
  const std::array<std::int32_t, 2> changed{row, m};
  // Both rows changed holders, so both are passed for a history row.
  if (!editor_epilogue(changed, event_line(kExchangeLine, args), kExchange.fail)) return;
  editor_notice({{{0, 369, event_line(kExchangeShown, args)}, true}, {{250, 240, ui(kExchange.last)}}});
}

void tosiyori_holder_menu_run(std::int32_t row) {
  if (!tosiyori_row_valid(row)) return;
  editor_menu_run(kHolderMenu, row);
}

void tosiyori_kabu_give_retired(std::int32_t row) {
  if (!vacant_row(row)) return;
  // Any result but 0 from the name form ends the whole entry before the other values are asked
  // for.
  if (tosiyori_holder_rename(row) != 0) return;
  for (void (*edit)(std::int32_t) :
       {tosiyori_value_edit_unsigned, tosiyori_category_edit, tosiyori_value_edit_signed}) {
    edit(row);
    // Stops the series once the game is quitting. The join follows the last form, so an
    // interrupted entry does not reach the step that places him in a stable.
    if (game_state == kGameStateQuit) return;
  }
  TosiyoriRecord& t = row_of(row);
  // A typed holder has no wrestler record behind him, unlike one taken from the lists, whose
  // rikisiID is kept.
  t.geneki_rikisiID = -1;
  own_heya_join(t);
  new_holder_logged(row, kTyped.fail, kTyped.taken, kTyped.joined, kTyped.last);
}

void tosiyori_kabu_give_from_retired_list(std::int32_t row) {
  if (!vacant_row(row)) return;
  if (game_state == kGameStateNoWorld) {
    screen_id = ScreenId::system_tab;
    return;
  }
  ClearDrawScreen();
  DrawString(100, 300, ui(kChooser.wait), colour_text());
  DrawString(100, 350, ui(kChooser.wait + 1), colour_text());
  present_frame();
  // Checked before the build, and it also keeps the start position below from going negative.
  if (retire_count < 1) {
    if (notice_page({{ui(kChooser.none), 0, 0, colour_text()}, {ui(kChooser.none + 1), 270, 220, colour_text()}}) == -1)
      window_gone_check();
    return;
  }
  if (retirerikisi_derived_build(-1, rolling_file_limit, kChooser.build) == 0) return;
  retire_list_mode = 2;
  // Starts at the last record of the first list: with 10 records the offset is 9 record sizes. The
  // other two lists start at their beginning.
  std::array<std::int32_t, 3> positions{(retire_count - 1) * kRetiredRow, 0, 0};
  retire_detail_tab = 0;
  retire_side_view = 3;
  retire_detail_reuse = 0;
  if (!chooser_draw(row, positions)) return;
  for (;;) {
    if (wait_input_release_press() == -1 && window_gone_check()) return;
    if (ui_rect_clicked(kChooserBack) == 1) return;
    // An empty list shows nobody: there is no one to take the name.
    if (retire_list_count(std::clamp(retire_list_mode, 0, 2)) > 0 && ui_rect_clicked(kChooserDecide) == 1) {
      // -1 means that the wrestler shown holds no elder row. Otherwise the notice names the row he
      // has, and the chooser is drawn again so that another can be picked.
      if (detail_pick_tosiyori_row == -1) {
        retired_holder_take(row);
        return;
      }
      editor_notice({{100, 200, entry(kChooser.holds, text_of(row_of(detail_pick_tosiyori_row).tosiyori_name))},
                     {100, 300, ui(kChooser.holds + 1)}});
      if (game_state == kGameStateQuit) return;
      WaitTimer(kPauseMs);
      if (!chooser_draw(row, positions)) return;
      continue;
    }
    // Each control gets its turn on every press: -1 ends the chooser, 0 means it was not used, and
    // anything else has changed the view, which is drawn again at once.
    for (int k = 0; k < kRetireListControls; ++k) {
      const int acted = retire_list_control(k, positions);
      if (acted == -1 || game_state == kGameStateQuit) return;
      if (acted == 0) continue;
      if (!chooser_draw(row, positions)) return;
      // The page number waits until the input is released; the other controls only pause for 200
      // ms.
      if (k == kRetireListPageNumber) {
        wait_input_release();
      } else {
        WaitTimer(kPauseMs);
      }
    }
  }
}
