#include "screens/stables/editor/reserve.h"

#include <array>
#include <cstddef>
#include <string>

#include "model/saved.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "people/elder_rows.h"
#include "people/stable_counts.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "screens/stables/editor/forms.h"
#include "screens/stables/links.h"
#include "screens/stables/tosiyori_list.h"
#include "screens/wrestlers/browser.h"
#include "screens/wrestlers/rikisi_page.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

constexpr int kPauseMs = 200;
constexpr const char* kElderLine = "年寄株%sは%s親方が継承する予定になりました(編集)\n";
constexpr const char* kSuccessorLine = "年寄株%sは%sが継承する予定になりました(編集)\n";
constexpr const char* kOwnerLine = "年寄株%sは%sが所有しました(編集)\n";

// A warning of three lines, entries first .. first + 2, with its cancel
// (first + 3) and confirm (first + 4) labels.
struct Warning {
  int first;
};
// The warning that a reservation is replaced: entry first names the reserved
// wrestler, first + 1 the reserved elder, then a line, cancel and confirm.
struct ReplaceWarning {
  int first;
};

struct ElderTexts {
  int row_name = 10574, back = 10575, decide = 10576;
  int self = 10577, reserved_elsewhere = 10579, vacant = 10581;
  Warning master{10583};
  Warning other_stable{10588};
  ReplaceWarning replace{10593};
  int fail = 10598, result = 10600;
};
constexpr ElderTexts kElder{};

// The candidate's lines, all grey.
// clang-format off
constexpr TosiyoriDetailTexts kCandidate{
    .title = 10553, .heir = 10554, .heir_of = 10555, .holder_caption = 10556, .vacant = 10572, .holder = 10557,
    .holder_plain = 10558, .head_faction = 10559, .head_faction_name = 10560, .faction = 10561, .faction_name = 10562,
    .stable_caption = 10563, .master_stable = 10564, .stable = 10565, .cate = 10566, .director = 10573,
    .lower_post = 0, .no_post = 0, .links = false};
// clang-format on

struct RikisiTexts {
  int stable = 10602, row_name = 10603, back = 10604, decide = 10605;
  int reserved_elsewhere = 10606;
  Warning other_stable{10608};
  ReplaceWarning replace{10613};
  int fail = 10618, result_successor = 10620, result_owner = 10621;
};
constexpr RikisiTexts kRikisi{};

// What each chooser blacks out of the picture it borrows: the tabs, the
// controls it does not offer and the lines it draws anew, each box (end
// exclusive) over the whole of what it hides: the buttons' pictures, the
// texts' last rows and the page's stable line up to the wrestler number.
constexpr std::array<UiRect, 5> kElderBlackouts{{
    {440, 345, 637, 361},
    {3, 3, 637, 21},
    {3, 24, 182, 54},
    {200, 460, 637, 476},
    {187, 24, 637, 90},
}};
// clang-format off
constexpr std::array<UiRect, 7> kRikisiBlackouts{{
    {187, 369, 637, 477}, {3, 3, 637, 21}, {3, 24, 182, 54}, {187, 89, 220, 105}, {425, 89, 458, 105},
    {465, 24, 637, 41}, {187, 72, 357, 88},
}};
// clang-format on

// The stock row the chooser on screen serves; its drawing routines take no
// argument, as the browser's controls call them back.
std::int32_t stock_row = 0;

TosiyoriRecord& row_of(std::int32_t r) { return tosiyori_table[static_cast<std::size_t>(r)]; }
std::string name_of(std::int32_t r) { return row_of(r).tosiyori_name.data(); }
std::string ring_name(std::int32_t slot) { return ring_name_of(slot).data(); }
bool master(const TosiyoriRecord& t) { return t.heyaID != -1 && t.sisyou_flag == 1; }

// The first row in row order whose reservation names elder row `c`
// (keishousha_tosiyoriID) or wrestler `w` (keishousha_rikisi); -1 none.
std::int32_t reserving_elder(std::int32_t c) {
  for (int r = 0; r < kTosiyoriCount; ++r) {
    if (row_of(r).keishousha_tosiyoriID == c) return r;
  }
  return -1;
}
std::int32_t reserving_rikisi(std::int32_t w) {
  for (int r = 0; r < kTosiyoriCount; ++r) {
    if (row_of(r).keishousha_rikisi == w) return r;
  }
  return -1;
}

void blackouts_fill(const auto& boxes) {
  for (const UiRect& b : boxes) DrawBox(b.x1, b.y1, b.x2, b.y2, colour_black(), 1);
}

void buttons_draw(int back, int decide) {
  DrawString(kChooserBack.x1, kChooserBack.y1, ui(back), colour_choice());
  DrawString(kChooserDecide.x1, kChooserDecide.y1, ui(decide), colour_choice());
}

bool confirmed(Warning w) {
  return editor_confirm({{100, 200, ui(w.first)}, {100, 225, ui(w.first + 1)}, {100, 250, ui(w.first + 2)}},
                        w.first + 3, w.first + 4);
}

// True when row `r` has no reservation, or the player confirms replacing it.
bool replace_confirmed(std::int32_t r, ReplaceWarning w) {
  const TosiyoriRecord& t = row_of(r);
  if (!tosiyori_lined_up(t)) return true;
  const std::string name = name_of(r);
  std::string line;
  if (t.keishousha_rikisi != -1) {
    line = format_checked(ui(w.first), {FormatArg(name), FormatArg(ring_name(t.keishousha_rikisi))});
  } else {
    const std::int32_t e = t.keishousha_tosiyoriID;
    line = format_checked(ui(w.first + 1), {FormatArg(name), FormatArg(tosiyori_row_valid(e) ? name_of(e) : "")});
  }
  return editor_confirm({{10, 200, line}, {100, 250, ui(w.first + 2)}}, w.first + 3, w.first + 4);
}

// A reservation made: the epilogue, then the result with its two names.
void reservation_log(std::int32_t r, const char* line, const std::string& heir, int fail, int result, int last) {
  const std::string name = name_of(r);
  const std::array<std::int32_t, 1> changed{r};
  if (!editor_epilogue(changed, event_line(line, {FormatArg(name), FormatArg(heir)}), fail)) return;
  editor_notice({{100, 200, format_checked(ui(result), {FormatArg(name), FormatArg(heir)})}, {250, 240, ui(last)}});
}

// ---- the elder chooser ---------------------------------------------------------------------
void elder_picture_draw() {
  const std::int32_t c = tosiyori_list_row;
  tosiyori_kabu_history_show(c);
  blackouts_fill(kElderBlackouts);
  tosiyori_details_draw(c, kCandidate);
  small_format(240, 5, colour_text(), kElder.row_name, name_of(stock_row).c_str());
  buttons_draw(kElder.back, kElder.decide);
}

// The decision for stock row r on the candidate tosiyori_list_row.
void elder_decide(std::int32_t r) {
  const std::int32_t c = tosiyori_list_row;
  heya_tosiyori_recount();
  if (c == r) {
    editor_refusal(kElder.self, kElder.self + 1);
    return;
  }
  if (const std::int32_t j = reserving_elder(c); j >= 0) {
    editor_notice(
        {{100, 200, format_checked(ui(kElder.reserved_elsewhere), {FormatArg(name_of(c)), FormatArg(name_of(j))})},
         {100, 300, ui(kElder.reserved_elsewhere + 1)}});
    return;
  }
  const TosiyoriRecord& candidate = row_of(c);
  if (candidate.heyaID == -1) {
    editor_refusal(kElder.vacant, kElder.vacant + 1);
    return;
  }
  TosiyoriRecord& t = row_of(r);
  if (master(candidate) && !confirmed(kElder.master)) return;
  if ((t.heyaID == -1 || candidate.heyaID != t.heyaID) && !confirmed(kElder.other_stable)) return;
  if (!replace_confirmed(r, kElder.replace)) return;
  t.keishousha_rikisi = -1;
  t.keishousha_tosiyoriID = c;
  reservation_log(r, kElderLine, name_of(c), kElder.fail, kElder.result, kElder.result + 1);
}

// ---- the wrestler chooser -------------------------------------------------------------------
constexpr BrowserParts kBrowserParts{false, false};

void rikisi_picture_draw() {
  const std::int32_t w = selected_rikisi;
  rikisi_page_tab = 3;
  ClearDrawScreen();
  ui_frame_draw();
  rikisi_page_draw(w);
  if (game_state == kGameStateQuit) return;
  blackouts_fill(kRikisiBlackouts);
  // The page's view tabs.
  const int tabs_x = button_table_b.left[0] - 11, tabs_y = button_table_b.top[0];
  DrawBox(tabs_x, tabs_y, 637, tabs_y + 17, colour_black(), 1);
  const std::int32_t heya = rikisi_table[static_cast<std::size_t>(w)].heyaID;
  DrawFormatString(187, 72, colour_text(), ui(kRikisi.stable), heya_name_of(heya).data());
  small_format(150, 5, colour_text(), kRikisi.row_name, name_of(stock_row).c_str());
  buttons_draw(kRikisi.back, kRikisi.decide);
}

// The decision for stock row r on the wrestler selected_rikisi.
void rikisi_decide(std::int32_t r) {
  const std::int32_t w = selected_rikisi;
  heya_tosiyori_recount();
  if (const std::int32_t i = reserving_rikisi(w); i >= 0) {
    editor_notice(
        {{100, 200, format_checked(ui(kRikisi.reserved_elsewhere), {FormatArg(ring_name(w)), FormatArg(name_of(i))})},
         {100, 300, ui(kRikisi.reserved_elsewhere + 1)}});
    return;
  }
  TosiyoriRecord& t = row_of(r);
  const bool successor = master(t);
  if (successor && rikisi_table[static_cast<std::size_t>(w)].heyaID != t.heyaID && !confirmed(kRikisi.other_stable)) {
    return;
  }
  if (!replace_confirmed(r, kRikisi.replace)) return;
  t.keishousha_tosiyoriID = -1;
  t.keishousha_rikisi = w;
  reservation_log(r, successor ? kSuccessorLine : kOwnerLine, ring_name(w), kRikisi.fail,
                  successor ? kRikisi.result_successor : kRikisi.result_owner, kRikisi.result_owner + 1);
}

// ---- the chooser's loop ---------------------------------------------------------------------
// A chooser: its picture, its controls after a press (1 when one acted and
// the picture is drawn anew, 0 none, -1 the window is gone) and its decision
// for the stock row.
struct Chooser {
  void (*draw)();
  int (*controls)();
  void (*decide)(std::int32_t row);
};

int elder_controls() {
  if (!tosiyori_list_navigate()) return window_gone_check() ? -1 : 0;
  WaitTimer(kPauseMs);
  elder_picture_draw();
  present_frame();
  return 1;
}
int rikisi_controls() { return rikisi_browser_input(kBrowserParts, rikisi_picture_draw); }

constexpr Chooser kElderChooser{elder_picture_draw, elder_controls, elder_decide};
constexpr Chooser kRikisiChooser{rikisi_picture_draw, rikisi_controls, rikisi_decide};

// Back returns; the decision ends the chooser whatever it comes to.
void chooser_run(const Chooser& chooser, std::int32_t row) {
  stock_row = row;
  chooser.draw();
  present_frame();
  for (;;) {
    if (wait_input_release_press() == -1 && window_gone_check()) return;
    for (;;) {
      if (ui_rect_clicked(kChooserBack) == 1) return;
      if (ui_rect_clicked(kChooserDecide) == 1) {
        chooser.decide(row);
        return;
      }
      const int acted = chooser.controls();
      if (acted == -1) return;
      if (acted == 1) break;
      WaitTimer(1);
    }
  }
}

}  // namespace

void tosiyori_kabu_reserve_for_tosiyori(std::int32_t row) {
  if (!tosiyori_row_valid(row) || !tosiyori_row_valid(tosiyori_list_row)) return;
  tosiyori_history_forget();
  chooser_run(kElderChooser, row);
}

void tosiyori_kabu_reserve_for_rikisi(std::int32_t row) {
  if (tosiyori_row_valid(row) && rikisi_slot_valid(selected_rikisi)) chooser_run(kRikisiChooser, row);
}
