#include "season/day_screens.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "bout/driver/fight.h"
#include "bout/driver/past_bout.h"
#include "bout/driver/practice.h"
#include "model/paths.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "schedule/banduke_work.h"
#include "season/bout_editor.h"
#include "season/progress_screen.h"
#include "season/title_race.h"
#include "ui/assets.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"

std::int32_t firstday_view = kDayViewLineUp;
std::int32_t lastday_view = kDayViewLineUp;
std::int32_t day_list_page = 0;
PastBoutReplay lastday_replay = &past_bout_show;
ProgressDisplay firstday_progress_display = &fast_forward_progress_show;

namespace {

// The day (year, month, day) whose rematch has been refused once; 0 none.
// Only where the bout editor is not offered does the next start fight it.
std::int32_t rematch_refused_on = 0;

void day_screens_program_start() {
  firstday_view = kDayViewLineUp;
  lastday_view = kDayViewLineUp;
  day_list_page = 0;
  lastday_replay = &past_bout_show;
  firstday_progress_display = &fast_forward_progress_show;
  rematch_refused_on = 0;
}
[[maybe_unused]] const bool registered = world_reset_register(&day_screens_program_start);

constexpr int kFilled = 1;
constexpr int kPageBouts = 20;
const char* const kDayPicture = paths.yuushouarasoihyoji_jpg;

std::size_t at(std::int32_t i) { return static_cast<std::size_t>(i); }
RikisiRecord& rec(std::int32_t slot) { return rikisi_table[at(slot)]; }
std::size_t today() { return at(day - 11); }
const char* own_heya_name() { return heya_name[at(own_heya)].data(); }
bool present(std::int32_t slot) { return rikisi_slot_valid(slot); }
bool won_today(std::int32_t slot) { return rec(slot).winflag[today()] == 1; }
std::string kimarite_today(std::int32_t slot) { return kimarite_shown(rec(slot).kimarite[today()]); }
bool editor_offered() { return play_mode() == kPlayModeComputerTraining && game_mode[kGameModeOwnHeyaOnly] == 0; }
bool enter_held() { return key_held(KEY_INPUT_RETURN) != 0 || key_held(KEY_INPUT_NUMPADENTER) != 0; }
std::int32_t day_key() { return (year * 100 + month) * 100 + day; }

// Today's opponent of `slot`: a wrestler, kNoOpponent, or -1 for no bout.
std::int32_t opponent_today(std::int32_t slot) {
  const std::int32_t o = rec(slot).aite[today()];
  return present(o) || o == kNoOpponent ? o : -1;
}

// ---- the rows ------------------------------------------------------------------------------
// A row shown: its first wrestler (the member in the line-up), the second
// (kNoOpponent when absent) and its top edge.
struct DayRow {
  std::int32_t first, second, y;
};

std::int32_t last_page() { return day_bout_count / kPageBouts; }

// The own stable's members with a bout today, member i at (count - i) x 16 + 24.
std::vector<DayRow> line_up_rows() {
  std::vector<DayRow> rows;
  const std::int32_t count = heya_listed_count(own_heya);
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t s = heya_members[at(own_heya)][at(i)];
    if (!present(s) || opponent_today(s) == -1) continue;
    rows.push_back({s, opponent_today(s), (count - i) * 16 + 24});
  }
  return rows;
}

// The bouts of the page shown, the page first kept within the list; row r
// is the bout bouts - 1 - (page x 20 + r) at y 344 - 16 r, so the top bout
// of the page stands lowest.
std::vector<DayRow> list_rows() {
  if (day_list_page > last_page()) day_list_page = last_page();
  std::vector<DayRow> rows;
  for (int r = 0; r < kPageBouts; ++r) {
    const std::int32_t b = day_bout_count - 1 - (day_list_page * kPageBouts + r);
    if (b < 0) break;
    if (!present(day_bout_a[at(b)])) continue;
    rows.push_back({day_bout_a[at(b)], day_bout_b[at(b)], 344 - 16 * r});
  }
  return rows;
}

std::vector<DayRow> rows_of(std::int32_t view) {
  if (view == kDayViewLineUp) return line_up_rows();
  if (view == kDayViewList) return list_rows();
  return {};
}

// ---- drawing ---------------------------------------------------------------------------------
// The entries both screens draw in the same places.
struct DayScreenText {
  int title, title_x;
  // The line-up: the member, his record, the opponent, his record; an absent opponent and his record place.
  int member, member_record, opponent, opponent_record, absent, absent_record;
  // The whole list: the page; a wrestler with a rank number, without one; the records; an absent second.
  // The first wrestler's name at first_x, left of first_next where the row goes on.
  int page, first_numbered, first_plain, first_x, first_next, first_record;
  int second_numbered, second_plain, second_record, second_absent, second_absent_record;
  // The line at (187, 401) in every view (-1 none).
  int help;
  // The message strip: the first day (and its second line, -1 none), days 2-14 (the day), the last day.
  int first_day, first_day_second, middle_day, last_day, last_day_second;
  // The left panel: the line-up button (the stable's name), the list button
  // and its text while the bout editor is not offered.
  int line_up_button, list_button, list_button_no_editor;
  // A row's middle, given how far right the second wrestler's side stands.
  void (*line_up_row)(const DayRow&, int second_shift);
  void (*list_row)(const DayRow&, int second_shift);
  void (*below_list)(const std::vector<DayRow>&);
  // How far right of its given places the second wrestler's side of a row
  // stands in a view (his mark, name, record and the places that answer).
  int (*second_shift)(std::int32_t view);
  // Input: the re-entry mark, the screen's view, whether a right click on the
  // head-to-head place replays; a press the screen takes before the rest
  // (nullptr none; true when taken), and the start (true: by Enter).
  std::int32_t mark;
  std::int32_t* view;
  bool replay;
  bool (*first_press)(std::int32_t view);
  void (*proceed)(bool by_enter);
};

// The line-up of a day on which none of the player's wrestlers has a bout says so at its top row.
constexpr int kNoBoutToday = 14400;

void line_up_draw(const DayScreenText& t, const std::vector<DayRow>& rows) {
  LoadGraphScreen(187, 24, kDayPicture, 0);
  DrawFormatString(t.title_x, 24, colour_text(), ui(t.title), own_heya_name());
  if (rows.empty()) DrawString(199, 40, ui(kNoBoutToday), colour_text());
  const int shift = t.second_shift(kDayViewLineUp);
  for (const DayRow& r : rows) {
    DrawFormatString(279, r.y, colour_choice(), ui(t.member), sikona_of_slot(r.first));
    day_record_draw(199, r.y, t.member_record, r.first);
    t.line_up_row(r, shift);
    if (present(r.second)) {
      DrawFormatString(462 + shift, r.y, colour_choice(), ui(t.opponent), sikona_of_slot(r.second));
      day_record_draw(550 + shift, r.y, t.opponent_record, r.second);
    } else {
      DrawString(462 + shift, r.y, ui(t.absent), colour_text());
      DrawString(550 + shift, r.y, ui(t.absent_record), colour_text());
    }
  }
}

void list_draw(const DayScreenText& t, const std::vector<DayRow>& rows) {
  ui_font_set(Face::small);
  DrawFormatString(355, 24, colour_text(), ui(t.page), last_page() - day_list_page + 1, last_page() + 1);
  std::vector<std::int32_t> firsts, seconds;
  for (const DayRow& r : rows) {
    firsts.push_back(r.first);
    if (present(r.second)) seconds.push_back(r.second);
  }
  const DayRankColumn first_column =
      day_rank_column(firsts, t.first_x, t.first_next, [&](std::int32_t) { return t.first_plain; });
  const int shift = t.second_shift(kDayViewList);
  const int x = 462 + shift, next = 574 + shift;
  const DayRankColumn second_column = day_rank_column(seconds, x, next, [&](std::int32_t) { return t.second_plain; });
  for (const DayRow& r : rows) {
    day_ranked_name_draw(t.first_x, r.y, t.first_next, r.first, t.first_numbered, first_column, colour_choice());
    day_record_draw(199, r.y, t.first_record, r.first);
    t.list_row(r, shift);
    if (present(r.second)) {
      day_ranked_name_draw(x, r.y, next, r.second, t.second_numbered, second_column, colour_choice());
      day_record_draw(next, r.y, t.second_record, r.second);
    } else {
      DrawString(x, r.y, ui(t.second_absent), colour_text());
      DrawString(next, r.y, ui(t.second_absent_record), colour_text());
    }
  }
  t.below_list(rows);
  ui_font_set(Face::normal);
}

void strip_draw(const DayScreenText& t) {
  if (month % 2 == 0) return;
  if (day == 11) {
    DrawString(187, 369, ui(t.first_day), colour_text());
    if (t.first_day_second >= 0 && play_mode() != kPlayModeOwnWrestler)
      DrawFormatString(187, 385, colour_text(), ui(t.first_day_second), own_heya_name());
  } else if (day >= 12 && day <= 24) {
    DrawFormatString(187, 369, colour_text(), ui(t.middle_day), day - 10);
  } else if (day == 25) {
    DrawString(187, 369, ui(t.last_day), colour_text());
    // "The title is decided today" only while it is still open.
    if (t.last_day_second >= 0 && !makuuti_title_won_before_last_day(makuuti_counts()))
      DrawString(187, 385, ui(t.last_day_second), colour_text());
  }
}

void panel_draw(const DayScreenText& t, std::int32_t view) {
  DrawBox(3, 76, 183, 475, colour_panel(), kFilled);
  ui_choice_row_fill(view, colour_panel_lit());
  DrawFormatString(button_table_a.left[0], button_table_a.top[0], colour_black(), ui(t.line_up_button),
                   own_heya_name());
  DrawString(button_table_a.left[4], button_table_a.top[4],
             ui(editor_offered() ? t.list_button : t.list_button_no_editor), colour_black());
}

// The whole picture of a screen in `view`, presented. False when the window went.
bool day_screen_draw(const DayScreenText& t, std::int32_t view, const std::vector<DayRow>& rows) {
  frame_screen_begin();
  if (view == kDayViewLineUp) line_up_draw(t, rows);
  if (view == kDayViewList) list_draw(t, rows);
  if (t.help >= 0) DrawString(187, 401, ui(t.help), colour_text());
  strip_draw(t);
  panel_draw(t, view);
  ui_tab_game_draw_active();
  present_frame();
  return !window_gone_check();
}

// ---- input shared by both screens -----------------------------------------------------------
// Where a row answers: the first wrestler, the second, the head-to-head place.
struct RowRects {
  UiRect first, second, head_to_head;
};
constexpr RowRects kLineUpRects{{279, 0, 373, 16}, {462, 0, 542, 16}, {379, 0, 443, 16}};
constexpr RowRects kListRects{{279, 0, 359, 16}, {462, 0, 542, 16}, {389, 0, 437, 12}};
std::int32_t clicked(const UiRect& r, std::int32_t y) { return ui_rect_clicked(r.x1, r.y1 + y, r.x2, r.y2 + y); }

enum RowHit : int { kRowNone = 0, kRowLeft = 1, kRowWindowGone = 2 };

// The rows of `view` after a press: a wrestler or a head-to-head page opened
// (state set, game_state `mark`), a right click on the head-to-head place
// replayed when `replay` (game_state `mark`, screen_id 6). The second's place
// and the head-to-head place's right edge stand `shift` further right.
RowHit rows_hit(std::int32_t view, const std::vector<DayRow>& rows, std::int32_t mark, bool replay, int shift) {
  if (view != kDayViewLineUp && view != kDayViewList) return kRowNone;
  const bool line_up = view == kDayViewLineUp;
  RowRects rects = line_up ? kLineUpRects : kListRects;
  rects.second.x1 += shift;
  rects.second.x2 += shift;
  rects.head_to_head.x2 += shift;
  for (const DayRow& r : rows) {
    if (window_gone_check()) return kRowWindowGone;
    const bool second = present(r.second);
    if (second) {
      const std::int32_t h = clicked(rects.head_to_head, r.y);
      if (h == 2 && replay) {
        lastday_replay(rec(r.first).rikisiID, rec(r.second).rikisiID, year, month, sikona_of_slot(r.first),
                       sikona_of_slot(r.second));
        if (game_state == kGameStateQuit) return kRowWindowGone;
        game_state = mark;
        screen_id = ScreenId::season;
        return kRowLeft;
      }
      if (h == 1) {
        season_rikisi_open(line_up ? kOpenHeadToHeadMember : kOpenHeadToHeadOther, r.first, r.second, mark);
        return kRowLeft;
      }
    }
    if (clicked(rects.first, r.y) == 1) {
      season_rikisi_open(line_up ? kOpenMember : kOpenOther, r.first, -1, mark);
      return kRowLeft;
    }
    if (second && clicked(rects.second, r.y) == 1) {
      season_rikisi_open(kOpenOther, r.second, -1, mark);
      return kRowLeft;
    }
  }
  return kRowNone;
}

// Leaves to be entered again in `view`: game_state `mark`, screen_id 6.
void reenter(std::int32_t mark, std::int32_t& view_of_screen, std::int32_t view) {
  view_of_screen = view;
  game_state = mark;
  screen_id = ScreenId::season;
}

// The list's page keys. True when the page changed.
bool page_keys(std::int32_t view) { return view == kDayViewList && day_page_keys(day_list_page, last_page()); }

// The view buttons of the left panel: row 0 the line-up, row 2 the list; -1 neither.
std::int32_t view_button() {
  if (ui_panel_row_clicked(0)) return kDayViewLineUp;
  if (ui_panel_row_clicked(2)) return kDayViewList;
  return -1;
}

// The wait after a screen's picture, taking a press in this order: the
// screen's own press, the page keys, the rows, the view buttons, the tabs,
// then the proceed tab or Enter.
void day_wait(const DayScreenText& t, const std::vector<DayRow>& rows) {
  const std::int32_t view = *t.view;
  const int shift = t.second_shift(view);
  for (;;) {
    if (wait_input_release_press() == -1 && window_gone_check()) return;
    if (t.first_press != nullptr && t.first_press(view)) return;
    if (page_keys(view)) {
      reenter(t.mark, *t.view, view);
      return;
    }
    if (rows_hit(view, rows, t.mark, t.replay, shift) != kRowNone) return;
    if (const std::int32_t v = view_button(); v >= 0) {
      reenter(t.mark, *t.view, v);
      return;
    }
    const ScreenId tab = ui_tab_row_clicked(kTabGame);
    if (tab != ScreenId::none && tab != ScreenId::proceed) {
      game_state = t.mark;
      screen_id = tab;
      return;
    }
    if (tab == ScreenId::proceed || enter_held()) {
      t.proceed(tab != ScreenId::proceed);
      return;
    }
    WaitTimer(1);
  }
}

// ---- the hub ----------------------------------------------------------------------------------
constexpr int kHubVs = 4869, kHubVsLit = 4872, kHubMemberWins = 4873, kHubOpponentWins = 4874;
constexpr int kListNoPair = 4877, kListVs = 4878, kListFirstWins = 4879, kListSecondWins = 4880;
constexpr int kListRematch = 4881, kListRematchFirstWins = 4882, kListRematchSecondWins = 4883;
constexpr int kHubHelp = 3603, kHubEditorButton = 3604, kHubRematchLine = 3605;  // and 3606
constexpr int kHubStartByTab = 3615, kHubStartByEnter = 3617;
constexpr int kHubRefusedByTab = 3616, kHubRefusedByTabLine = 4888;
constexpr int kHubRefusedByEnter = 3618, kHubRefusedByEnterLine = 4889;
constexpr UiRect kEditorButton{580, 369, 639, 385};

void head_to_head_counts(const DayRow& r, int first_entry, int second_entry, unsigned colour, int x1, int x2) {
  day_head_to_head_draw(r.y, r.first, r.second, {first_entry, x1, second_entry, x2}, colour);
}

// A row's middle mark: the no-bout mark for an absent opponent, else the vs
// mark alone (drawn over the no-bout mark, that would show through it).
void hub_line_up_row(const DayRow& r, int) {
  if (!present(r.second)) {
    DrawString(403, r.y, ui(kHubVs), colour_text());
    return;
  }
  DrawString(403, r.y, ui(kHubVsLit), colour_choice());
  head_to_head_counts(r, kHubMemberWins, kHubOpponentWins, colour_text(), 379, 427);
}

void hub_list_row(const DayRow& r, int) {
  if (day_rematch(r.first, r.second)) {
    DrawString(415, r.y, ui(kListRematch), colour_warning());
    head_to_head_counts(r, kListRematchFirstWins, kListRematchSecondWins, colour_warning(), 391, 439);
    return;
  }
  if (!present(r.second)) {
    DrawString(415, r.y, ui(kListNoPair), colour_text());
    return;
  }
  DrawString(415, r.y, ui(kListVs), colour_choice());
  head_to_head_counts(r, kListFirstWins, kListSecondWins, colour_text(), 391, 439);
}

bool page_has_rematch(const std::vector<DayRow>& rows) {
  for (const DayRow& r : rows)
    if (day_rematch(r.first, r.second)) return true;
  return false;
}

void hub_below_list(const std::vector<DayRow>& rows) {
  DrawString(187, 401, ui(kHubHelp), colour_text());
  if (editor_offered()) DrawString(580, 369, ui(kHubEditorButton), colour_choice());
  if (page_has_rematch(rows)) {
    DrawString(187, 417, ui(kHubRematchLine), colour_warning());
    DrawString(187, 433, ui(kHubRematchLine + 1), colour_warning());
  }
}

// Any bout of the day a rematch; the messages are pumped each bout. -1 when the window went.
int day_has_rematch() {
  for (std::int32_t b = 0; b < day_bout_count; ++b) {
    if (window_gone_check()) return -1;
    if (present(day_bout_a[at(b)]) && day_rematch(day_bout_a[at(b)], day_bout_b[at(b)])) return 1;
  }
  return 0;
}

// The proceed tab or Enter on the hub: the day's bouts start (game_state
// 2), or a rematch refuses the start and the hub is entered again in view 1:
// every time while the bout editor is offered to change the pairing, else
// once this day. game_state 1 when the window went.
void hub_start(bool by_enter) {
  const int rematch = day_has_rematch();
  if (rematch < 0) return;
  if (rematch == 1 && (editor_offered() || rematch_refused_on != day_key())) {
    rematch_refused_on = day_key();
    if (notice_page({{ui(by_enter ? kHubRefusedByEnter : kHubRefusedByTab), 277, 390, colour_text()},
                     {ui(by_enter ? kHubRefusedByEnterLine : kHubRefusedByTabLine), 277, 406, colour_text()}}) == -1 &&
        window_gone_check())
      return;
    reenter(kGameStateHub, firstday_view, kDayViewNone);
    return;
  }
  ClearDrawScreen();
  ui_frame_draw();
  DrawString(187, 369, ui(by_enter ? kHubStartByEnter : kHubStartByTab), colour_text());
  present_frame();
  if (!window_gone_check()) game_state = kGameStateRunning;
}

// The editor button of the list, while the editor is offered.
bool hub_editor_press(std::int32_t view) {
  if (view != kDayViewList || !editor_offered() || ui_rect_clicked(kEditorButton) != 1) return false;
  WaitTimer(200);
  day_torikumi_list_show();
  if (game_state != kGameStateQuit) reenter(kGameStateHub, firstday_view, kDayViewList);
  return true;
}

// clang-format off
const DayScreenText kHubText{
    .title = 3595, .title_x = 300,
    .member = 4868, .member_record = 3596, .opponent = 4870, .opponent_record = 3597, .absent = 4871,
    .absent_record = 3598,
    .page = 3599, .first_numbered = 4875, .first_plain = 4876, .first_x = 279, .first_next = 391,
    .first_record = 3600,
    .second_numbered = 4884, .second_plain = 4885, .second_record = 3601, .second_absent = 4886,
    .second_absent_record = 3602,
    .help = -1,
    .first_day = 3607, .first_day_second = 3608, .middle_day = 3609, .last_day = 3610, .last_day_second = 3611,
    .line_up_button = 3612, .list_button = 3613, .list_button_no_editor = 3614,
    .line_up_row = &hub_line_up_row, .list_row = &hub_list_row, .below_list = &hub_below_list,
    .second_shift = [](std::int32_t) { return 0; },
    .mark = kGameStateHub, .view = &firstday_view, .replay = false, .first_press = &hub_editor_press,
    .proceed = &hub_start};
// clang-format on

// ---- the results -------------------------------------------------------------------------------
constexpr int kResultsKimarite = 4852, kResultsMemberWon = 4853, kResultsOpponentWon = 4856;
constexpr int kResultsFirstKimarite = 4859, kResultsFirstWon = 4860, kResultsSecondWon = 4861;
constexpr int kResultsListHelp = 3588, kResultsHelp = 3589;

// The technique's column of a view: from x 379 (the line-up) or 389 (the
// list) to the second wrestler's win mark at x 446, in the view's size.
struct KimariteColumn {
  int x, entry, size;
};
KimariteColumn kimarite_column(std::int32_t view) {
  return view == kDayViewList ? KimariteColumn{389, kResultsFirstKimarite, ui_font_size(Face::small)}
                              : KimariteColumn{379, kResultsKimarite, ui_font_size(Face::normal)};
}
constexpr int kResultsSecondMarkX = 446;

// The second wrestler's side stands as far right as the widest kimarite of
// the text table and a half-width space would reach past the column, so that
// every kimarite keeps the view's size and stops a space short of his mark.
int results_second_shift(std::int32_t view) {
  const KimariteColumn c = kimarite_column(view);
  const int size = GetFontSize();
  SetFontSize(c.size);
  int widest = 0;
  for (const std::string& name : kimarite_names()) {
    widest = std::max(widest, GetDrawStringWidth(format_checked(ui(c.entry), {FormatArg(name)}).c_str(), -1));
  }
  SetFontSize(size);
  return std::max(0, c.x + widest + ui_half_space(c.size) - kResultsSecondMarkX);
}

void results_kimarite_draw(std::int32_t view, const DayRow& r) {
  const KimariteColumn c = kimarite_column(view);
  DrawFormatString(c.x, r.y, colour_text(), ui(c.entry), kimarite_today(r.first).c_str());
}

void results_line_up_row(const DayRow& r, int second_shift) {
  results_kimarite_draw(kDayViewLineUp, r);
  if (won_today(r.first) || !present(r.second)) DrawString(363, r.y, ui(kResultsMemberWon), colour_text());
  if (present(r.second) && won_today(r.second)) {
    DrawString(kResultsSecondMarkX + second_shift, r.y, ui(kResultsOpponentWon), colour_text());
  }
}

void results_list_row(const DayRow& r, int second_shift) {
  results_kimarite_draw(kDayViewList, r);
  if (won_today(r.first) || !present(r.second)) DrawString(373, r.y, ui(kResultsFirstWon), colour_text());
  else DrawString(kResultsSecondMarkX + second_shift, r.y, ui(kResultsSecondWon), colour_text());
}

void results_below_list(const std::vector<DayRow>&) { DrawString(487, 369, ui(kResultsListHelp), colour_text()); }

// clang-format off
const DayScreenText kResultsText{
    .title = 3578, .title_x = 332,
    .member = 4851, .member_record = 3579, .opponent = 4855, .opponent_record = 3580, .absent = 4857,
    .absent_record = 3581,
    .page = 3582, .first_numbered = 3583, .first_plain = 4858, .first_x = 264, .first_next = 373,
    .first_record = 3584,
    .second_numbered = 4863, .second_plain = 4864, .second_record = 3585, .second_absent = 3586,
    .second_absent_record = 3587,
    .help = kResultsHelp,
    .first_day = 3590, .first_day_second = -1, .middle_day = 3591, .last_day = 3592, .last_day_second = -1,
    .line_up_button = 3593, .list_button = 3594, .list_button_no_editor = 3594,
    .line_up_row = &results_line_up_row, .list_row = &results_list_row, .below_list = &results_below_list,
    .second_shift = &results_second_shift,
    .mark = kGameStateResults, .view = &lastday_view, .replay = true, .first_press = nullptr,
    .proceed = [](bool) { game_state = kGameStateRunning; }};
// clang-format on

}  // namespace

// ---- opening a wrestler ---------------------------------------------------------------------
namespace {
// Per way of opening: the own-stable tab's list (1 members, 0 ranking list) and whether the head-to-head page shows.
struct OpenRow {
  std::int32_t list_mode;
  bool head_to_head;
};
constexpr std::array<OpenRow, 4> kOpenRows{{{1, false}, {0, false}, {1, true}, {0, true}}};
constexpr std::int32_t kHeadToHeadView = 2;

std::int32_t member_index(std::int32_t slot) {
  const auto& members = heya_members[at(own_heya)];
  for (std::int32_t i = 0; i < heya_listed_count(own_heya); ++i)
    if (members[at(i)] == slot) return i;
  return 0;
}
}  // namespace

void season_rikisi_open(SeasonOpen how, std::int32_t slot, std::int32_t opponent, std::int32_t mark) {
  const OpenRow& row = kOpenRows[at(how)];
  selected_rikisi = slot;
  rikisi_list_mode = row.list_mode;
  if (row.list_mode == 1) {
    own_list_row = 2 * member_index(slot);
  } else {
    const std::int32_t p = rec(slot).banduke_jun;
    rikisi_page_no = p / 20;
    rikisi_page_row = 2 * (p % 20);
  }
  if (row.head_to_head) {
    rikisi_page_tab = kHeadToHeadView;
    aite_select[at(slot)] = opponent;
  }
  screen_id = ScreenId::own_heya_tab;
  game_state = mark;
}

const char* day_rank_name(std::int32_t slot) { return rank_class_name(rec(slot).banduke_nameid); }

DayRankColumn day_rank_column(const std::vector<std::int32_t>& slots, int x, int next,
                              const std::function<int(std::int32_t slot)>& plain) {
  std::vector<std::int32_t> plain_slots;
  for (const std::int32_t s : slots)
    if (rec(s).banduke_suuji == 0) plain_slots.push_back(s);
  const auto make = [&](std::size_t row, const char* rank) {
    const std::int32_t s = plain_slots[row];
    return format_checked(ui(plain(s)), {FormatArg(rank), FormatArg(sikona_of_slot(s))});
  };
  // The numbered ranks show their short labels (M3).
  const std::vector<std::string> texts = plain_slots.size() < slots.size()
                                             ? rank_column_beside_labels(plain_slots, x, next, -1, make)
                                             : rank_column_fitted(plain_slots, x, next, -1, make);
  DayRankColumn column;
  for (std::size_t i = 0; i < plain_slots.size(); ++i) column[plain_slots[i]] = texts[i];
  return column;
}

void day_ranked_name_draw(int x, int y, int next, std::int32_t slot, int numbered, const DayRankColumn& column,
                          unsigned colour) {
  const int right = next - ui_half_space();
  const int number = rec(slot).banduke_suuji;
  const auto plain = column.find(slot);
  const std::string text = number != 0
                               ? format_checked(ui(numbered), {FormatArg(banduke_label[at(slot)].data()),
                                                               FormatArg(number), FormatArg(sikona_of_slot(slot))})
                           : plain != column.end() ? plain->second
                                                   : std::string();
  fitted_string(x, y, right, text, colour);
}

void day_record_draw(int x, int y, int entry, std::int32_t slot) {
  DrawFormatString(x, y, colour_text(), ui(entry), static_cast<int>(now_win_count[at(slot)]),
                   static_cast<int>(now_lost_count[at(slot)]));
}

void day_head_to_head_draw(int y, std::int32_t first, std::int32_t second, const HeadToHeadPlaces& places,
                           unsigned colour) {
  DrawFormatString(places.first_x, y, colour, ui(places.first_entry), rec(first).aite_win[at(second)]);
  DrawFormatString(places.second_x, y, colour, ui(places.second_entry), rec(second).aite_win[at(first)]);
}

bool day_page_keys(std::int32_t& page, std::int32_t last) {
  if (key_held(KEY_INPUT_DOWN) != 0 && page > 0) {
    --page;
    return true;
  }
  if (key_held(KEY_INPUT_UP) != 0 && page < last) {
    ++page;
    return true;
  }
  return false;
}

bool day_screens_setup() {
  if (!day_running_order_make()) return false;
  now_counts_rebuild();
  return true;
}

bool day_rematch(std::int32_t first, std::int32_t second) {
  if (!present(first) || !present(second)) return false;
  for (int e = 0; e <= day - 12; ++e)
    if (rec(first).aite[at(e)] == second) return true;
  return false;
}

void firstday() {
  if (!day_screens_setup()) return;
  game_state = kGameStateRunning;
  if (fast_forward_target_reached()) fast_forward_end();
  if (day_has_rematch() == 1) {
    fast_forward_end();
    firstday_view = kDayViewList;
    const int music = asset_handle[kSlotMusic];
    if (bgm_on == 1 && CheckSoundMem(music) != 1) PlaySoundMem(music, DX_PLAYTYPE_LOOP, 1);
  }
  if (game_state == kGameStateQuit) return;
  if (fast_forward_mode == kFastForwardOn) {
    firstday_progress_display();
    window_gone_check();
    return;
  }
  const std::vector<DayRow> rows = rows_of(firstday_view);
  if (day_screen_draw(kHubText, firstday_view, rows)) day_wait(kHubText, rows);
}

void lastday() {
  if (!day_screens_setup()) return;
  game_state = kGameStateRunning;
  if (fast_forward_target_reached()) fast_forward_end();
  if (fast_forward_mode == kFastForwardOn) return;
  const std::vector<DayRow> rows = rows_of(lastday_view);
  if (day_screen_draw(kResultsText, lastday_view, rows)) day_wait(kResultsText, rows);
}
