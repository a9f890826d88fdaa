/*
 * Lets the player browse three lists of retired wrestlers, keeping one position per list. An
 * opening builds the derived lists, draws, then waits for a press and runs it through a table of
 * controls until one of them or the window ends the loop. A control tests its own area and view,
 * changes the shared position, page, tab or view state, sets retire_detail_reuse for the redraw
 * and reports whether it acted. The list's own controls take their positions as an argument, so
 * another screen can drive them with its own set, though list mode and pages stay shared.
 */
#include "screens/wrestlers/retired/retire_list.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "bout/driver/past_bout.h"
#include "model/record_files.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world_reset.h"
#include "platform/kit.h"
#include "screens/wrestlers/retired/retire_detail.h"
#include "screens/wrestlers/retired/retire_index.h"
#include "screens/wrestlers/retired/retire_pages.h"
#include "screens/wrestlers/retired/retire_search.h"
#include "ui/basho_picker.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/prompts.h"

std::int32_t retire_number_entry = 0;

namespace {

// Positions are a row number times this size, not bare row numbers: the fourth row lies at 3 *
// kRow.
constexpr std::int32_t kRow = static_cast<std::int32_t>(kRetireRikisiRecordBytes);
constexpr int kPause = 150;
constexpr int kPleaseWait = 11823;      // 11823, 11824
constexpr int kNoRetiree = 11825;       // 11826 the press, said by the kit's wait line
constexpr int kTaisenPageHelp = 11855;  // 11855-11857
constexpr int kOpponentIdHelp = 11858;  // 11858-11861

// The three positions of one opening.
std::array<std::int32_t, 3> list_position{};
// Kept apart from a control's result because a control may end the list while reporting that it
// did nothing. Cleared before each pass and tested after each control.
bool leave = false;  // the pass ends the list

// The clamp keeps a stray retire_list_mode from indexing outside the three-entry arrays.
int mode() { return std::clamp(retire_list_mode, 0, 2); }
// A reference into the current mode's slot, so each list keeps its own page when the mode changes.
std::int32_t& page() { return retire_list_page[static_cast<std::size_t>(mode())]; }
std::int32_t list_size() { return retire_list_count(mode()); }
bool side_views_shown() { return retire_detail_tab != 2 && retire_detail_tab != 5; }
// The list shown holds a wrestler: only then are a tab's page controls drawn.
bool wrestler_shown() { return retire_list_count(std::clamp(retire_list_mode, 0, 2)) > 0; }
// Orders tournaments by time: 2001/11 gives 24023 and 2002/1 gives 24025. Months start at 1, so
// two different dates do not share a key.
std::int32_t basho_key(std::int32_t y, std::int32_t m) { return y * 12 + m; }

// Clears the screen, draws the help lines and takes a number; `max` + 1 on cancel.
std::int32_t number_entry(std::initializer_list<int> help, int first_y, std::int32_t max, std::int32_t min) {
  ClearDrawScreen();
  int y = first_y;
  for (const int entry : help) {
    DrawString(187, y, ui(entry), colour_text());
    y += 16;
  }
  present_frame();
  // The maximum comes before the minimum here. Since a cancel returns max + 1, callers must test
  // the upper bound before using the number.
  retire_number_entry = KeyInputNumber(342, 449, max, min, 1);
  return retire_number_entry;
}

// ---- the controls, tested in this order on every press -------------------------------
// Each returns true when it acted; it sets retire_detail_reuse itself.
using Control = bool (*)();

// The constant true lets a control set the flag and report its action in one return.
bool set_reuse(int v) {
  retire_detail_reuse = v;
  return true;
}
bool step_down(std::int32_t& v) {
  if (v <= 0) return false;
  --v;
  return true;
}
// `below` is itself reachable: with 9, v goes from 8 to 9 and then stays. At the bound the result
// is false, so no redraw follows.
bool step_up(std::int32_t& v, std::int32_t below) {
  if (v >= below) return false;
  ++v;
  return true;
}
// The page back / on pair at (200,350)-(224,362) and (296,350)-(320,362).
bool strip_pages(std::int32_t& v, std::int32_t below) {
  if (!wrestler_shown()) return false;
  bool acted = false;
  // The step stands left of || so that short-circuiting cannot skip it.
  if (ui_rect_clicked(200, 350, 224, 362) == 1) acted = step_down(v) || acted;
  if (ui_rect_clicked(296, 350, 320, 362) == 1) acted = step_up(v, below) || acted;
  // When no page moved, the && leaves retire_detail_reuse as it was.
  return acted && set_reuse(1);
}
bool corner_pages(std::int32_t& v, std::int32_t below) {
  bool acted = false;
  if (ui_corner_prev_arrow_clicked() == 1) acted = step_down(v) || acted;
  if (ui_corner_next_arrow_clicked() == 1) acted = step_up(v, below) || acted;
  return acted && set_reuse(1);
}

bool export_control() {
  if (retire_detail_tab != 1 || !wrestler_shown() || ui_rect_clicked(330, 330, 435, 342) != 1) return false;
  // Without a found record the click writes nothing, but still counts as an action and redraws.
  if (retire_kiroku_found) retirerikisi_user_file_export();
  return set_reuse(1);
}
bool elder_pages_control() { return retire_detail_tab == 2 && strip_pages(retire_elder_page, 99); }
bool absence_pages_control() { return retire_detail_tab == 4 && strip_pages(kyuujou_page, 99); }
bool taisen_page_number_control() {
  if (retire_detail_tab != 3 || !wrestler_shown() || ui_rect_clicked(356, 350, 416, 362) != 1) return false;
  const std::int32_t n = number_entry({kTaisenPageHelp, kTaisenPageHelp + 1, kTaisenPageHelp + 2}, 417, 10'000'000, 1);
  // Zero-based last page at 15 bouts a page: 31 bouts give 30 / 15 = 2. The max keeps an empty
  // list at page 0.
  const std::int32_t last = std::max(0, retire_taisen_count - 1) / 15;
  // The typed page is one-based. With 31 bouts, 3 gives page 2 and 9 is cut to 2 as well; a cancel
  // returns 10,000,001 and keeps the old page.
  if (n >= 1 && n <= 10'000'000) retire_taisen_page = n > last + 1 ? last : n - 1;
  // Acts even on a cancel, because number_entry has cleared the screen and it must be drawn again.
  return set_reuse(1);
}
bool taisen_pages_control() {
  // With no bouts, -1 / 15 truncates to 0, so the page cannot move on.
  return retire_detail_tab == 3 && strip_pages(retire_taisen_page, (retire_taisen_count - 1) / 15);
}
bool tabs_control() {
  constexpr std::array<std::array<int, 2>, 6> kX = {
      {{187, 251}, {267, 331}, {347, 411}, {427, 491}, {507, 571}, {587, 639}}};
  for (int t = 0; t < 6; ++t) {
    const auto& x = kX[static_cast<std::size_t>(t)];
    if (t != retire_detail_tab && ui_rect_clicked(x[0], 387, x[1], 403) == 1) {
      retire_detail_tab = t;
      // Opening tab 3 is the one tab change that sets the flag to 0.
      return set_reuse(t == 3 ? 0 : 1);
    }
  }
  return false;
}
bool side_views_control() {
  if (!side_views_shown()) return false;
  for (int v = 0; v < 5; ++v) {
    // The boxes are 34 pixels apart: view 2 covers x 534 to 567.
    if (v != retire_side_view && ui_rect_clicked(466 + 34 * v, 45, 499 + 34 * v, 61) == 1) {
      retire_side_view = v;
      return set_reuse(1);
    }
  }
  return false;
}
// The list's own controls, shared with the elder-stock screen's chooser, over
// the three positions of their caller (retire_list_control).
using Positions = std::array<std::int32_t, 3>;
std::int32_t& shown(Positions& p) { return p[static_cast<std::size_t>(mode())]; }

bool list_modes_control(Positions&) {
  constexpr std::array<UiRect, 3> kTabs = {{{3, 56, 62, 78}, {63, 56, 126, 78}, {127, 56, 183, 78}}};
  for (int m = 0; m < 3; ++m) {
    if (m != retire_list_mode && ui_rect_clicked(kTabs[static_cast<std::size_t>(m)]) == 1) {
      retire_list_mode = m;
      return set_reuse(0);
    }
  }
  return false;
}
// Three results: 1 acted, 0 nothing, -1 end the list. The found position counts in the all-list,
// so the mode must become 0 along with it.
int search_control(Positions& p) {
  if (ui_panel_caption_button_clicked() != 1) return 0;
  const std::int32_t r = retirerikisi_search(p[0]);
  if (r == -1) return -1;
  p[0] = r;
  retire_list_mode = 0;
  set_reuse(0);
  return 1;
}
bool row_up_control(Positions& p) {
  // A position below kRow is the first row, which has nothing above it.
  if (key_held(KEY_INPUT_UP) == 0 || shown(p) < kRow) return false;
  shown(p) -= kRow;
  return set_reuse(0);
}
bool row_down_control(Positions& p) {
  // The last row of five lies at 4 * kRow. For an empty list the bound is negative, so position 0
  // already stops here.
  if (key_held(KEY_INPUT_DOWN) == 0 || shown(p) >= (list_size() - 1) * kRow) return false;
  shown(p) += kRow;
  return set_reuse(0);
}
bool list_rows_control(Positions& p) {
  for (int r = 0; r < 20; ++r) {
    if (ui_panel_row_clicked(r)) {
      // The last page may be partly filled: with 45 wrestlers, page 2 accepts rows 0 to 4 and
      // refuses row 5, since 2 * 20 + 5 is 45.
      if (page() * 20 + r >= list_size()) return false;
      shown(p) = (page() * 20 + r) * kRow;
      return set_reuse(0);
    }
  }
  return false;
}
bool list_page_number_control(Positions& p) {
  if (ui_rect_clicked(187, 450, 340, 466) != 1) return false;
  std::int32_t n = prompt_number();
  if (n == -1) return false;  // the window went
  if (n != kPromptCancelled) {
    // With 45 wrestlers the last page is 44 / 20 + 1 = 3, so an entry of 7 becomes 3 and selects
    // row 40. An empty list still gives page 1.
    n = std::min(std::max(n, 1), (list_size() - 1) / 20 + 1);
    page() = n - 1;
    shown(p) = page() * 20 * kRow;
  }
  return set_reuse(0);
}
// Turning a page also selects its first row, which keeps the chosen wrestler on the visible page.
bool list_page_back_control(Positions& p) {
  if (ui_panel_prev_arrow_clicked() != 1 || page() <= 0) return false;
  --page();
  shown(p) = page() * 20 * kRow;
  return set_reuse(0);
}
bool list_page_on_control(Positions& p) {
  if (ui_panel_next_arrow_clicked() != 1 || page() >= (list_size() - 1) / 20) return false;
  ++page();
  shown(p) = page() * 20 * kRow;
  return set_reuse(0);
}

// The case numbers are shared with shared_list_control<K> and with outside callers of
// retire_list_control, so renumbering here must be matched there.
int list_control(int k, Positions& positions) {
  switch (k) {
    case 0: return list_modes_control(positions) ? 1 : 0;
    case 1: return search_control(positions);
    case 2: return row_up_control(positions) ? 1 : 0;
    case 3: return row_down_control(positions) ? 1 : 0;
    case 4: return list_rows_control(positions) ? 1 : 0;
    case 5: return list_page_number_control(positions) ? 1 : 0;
    case 6: return list_page_back_control(positions) ? 1 : 0;
    case 7: return list_page_on_control(positions) ? 1 : 0;
    default: return 0;
  }
}
// Turns each case into a plain function that fits the table, and converts the -1 result into
// `leave`.
template <int K>
bool shared_list_control() {
  const int r = list_control(K, list_position);
  if (r == -1) leave = true;
  return r == 1;
}
bool profile_pages_control() {
  // The corner arrows also serve the day view and the head-to-head view; retire_side_view decides
  // which control answers them.
  return side_views_shown() && retire_side_view == 1 && corner_pages(retirerikisi_profile_page, 9);
}
bool back_control() {
  if (ui_rect_clicked(3, 27, 183, 43) != 1) return false;
  leave = true;
  // False avoids a redraw; the loop looks at `leave` before it looks at this result.
  return false;
}
bool day_view() { return side_views_shown() && retire_side_view == 0; }
bool find_opponent_control() {
  if (!day_view()) return false;
  for (int i = 0; i < 15; ++i) {
    // Day i owns two buttons: 2 * i + 4 looks up the opponent, 2 * i + 5 belongs to his bouts and
    // the replay.
    if (ui_button_b_clicked(2 * i + 4) != 1) continue;
    const std::int32_t r =
        retirerikisi_find(retire_replay_block.aite_id[static_cast<std::size_t>(i)], list_position[0]);
    if (r == -1) {
      leave = true;
      return false;
    }
    // The current position was passed as the fallback, so an opponent without a retired record
    // comes back as this same value and nothing changes.
    if (r == list_position[0]) return false;
    list_position[0] = r;
    retire_list_mode = 0;
    return set_reuse(0);
  }
  return false;
}
bool opponent_bouts_control() {
  if (!day_view()) return false;
  for (int i = 0; i < 15; ++i) {
    if (ui_button_b_clicked(2 * i + 5) != 1) continue;
    retire_h2h_opponent = retire_replay_block.aite_id[static_cast<std::size_t>(i)];
    retire_side_view = 2;
    // The old page number belonged to the previous opponent's bouts.
    retire_h2h_page = 0;
    return set_reuse(0);
  }
  return false;
}
bool replay_day_control() {
  if (!day_view()) return false;
  const RetireReplayBlock& b = retire_replay_block;
  for (int i = 0; i < 15; ++i) {
    // The same button as in opponent_bouts_control: an answer of 1 lists the bouts, 2 replays the
    // day.
    if (ui_button_b_clicked(2 * i + 5) != 2) continue;
    const auto d = static_cast<std::size_t>(i);
    past_bout_show(b.rikisiID, b.aite_id[d], b.year, b.month, b.sikona.data(), b.aite_sikona[d].data());
    return set_reuse(1);
  }
  return false;
}
bool choose_tournament_control() {
  if (!day_view() || ui_button_b_clicked(2) != 1) return false;
  const std::int32_t r = past_basho_pick_retire();
  if (r >= 1) {
    // Undoes year * 12 + month: 24023 gives 2001 and 11. This holds for months 1 to 11; a 12 would
    // decode as month 0 of the next year.
    retire_basho_year = r / 12;
    retire_basho_month = r % 12;
  }
  return set_reuse(1);
}
bool earlier_tournament_control() {
  // The "next" arrow goes back in time, and stops once the tournament shown is no later than his
  // entry month.
  if (!day_view() || ui_corner_next_arrow_clicked() != 1 ||
      basho_key(retire_record.nyuumon_year, retire_record.nyuumon_month) >=
          basho_key(retire_basho_year, retire_basho_month)) {
    return false;
  }
  // Tournaments are two months apart: from 2002/1 the month becomes -1, which wraps to 2001/11.
  retire_basho_month -= 2;
  if (retire_basho_month < 1) {
    retire_basho_month = 11;
    --retire_basho_year;
  }
  return set_reuse(1);
}
bool later_tournament_control() {
  // The "previous" arrow goes forward in time, up to his retirement month.
  if (!day_view() || ui_corner_prev_arrow_clicked() != 1 ||
      basho_key(retire_basho_year, retire_basho_month) >=
          basho_key(retire_record.retire_year, retire_record.retire_month)) {
    return false;
  }
  retire_basho_month += 2;
  // From month 11 the sum is 13, which wraps to month 1 of the next year.
  if (retire_basho_month > 12) {
    retire_basho_month = 1;
    ++retire_basho_year;
  }
  return set_reuse(1);
}
bool career_row_control() {
  if (!side_views_shown() || retire_side_view != 1) return false;
  for (int i = 0; i < 18; ++i) {
    // Either button of a career row opens the day view at that row's tournament.
    if (ui_button_b_clicked(2 * i + 4) != 1 && ui_button_b_clicked(2 * i + 5) != 1) continue;
    retire_side_view = 0;
    retire_basho_year = retire_replay_block.row_year[static_cast<std::size_t>(i)];
    retire_basho_month = retire_replay_block.row_month[static_cast<std::size_t>(i)];
    return set_reuse(1);
  }
  return false;
}
bool h2h_view() { return side_views_shown() && retire_side_view == 2; }
bool replay_bout_control() {
  if (!h2h_view()) return false;
  const RetireReplayBlock& b = retire_replay_block;
  for (int i = 0; i < 15; ++i) {
    if (ui_button_b_clicked(2 * i + 11) != 2) continue;
    const auto d = static_cast<std::size_t>(i);
    // One opponent serves all the rows here, while the tournament differs by row; in the day view
    // it is the other way round.
    past_bout_show(b.rikisiID, b.opponent_id, b.row_year[d], b.row_month[d], b.sikona.data(), b.opponent_sikona.data());
    return set_reuse(1);
  }
  return false;
}
bool opponent_by_id_control() {
  if (!h2h_view() || ui_button_b_clicked(8) != 1) return false;
  const std::int32_t n = number_entry({kOpponentIdHelp, kOpponentIdHelp + 1, kOpponentIdHelp + 2, kOpponentIdHelp + 3},
                                      401, 2'147'483'646, 0);
  // A cancel returns 2,147,483,647, which still fits 32 bits and is kept out by the upper bound; a
  // larger maximum would overflow.
  if (n >= 0 && n <= 2'147'483'646) retire_h2h_opponent = n;
  return set_reuse(0);
}
bool h2h_pages_control() { return h2h_view() && corner_pages(retire_h2h_page, (retire_h2h_count - 1) / 15); }

// In the order of the screen's table; rows 1-27.
// clang-format off
constexpr std::array<Control, 27> kControls = {
    export_control,          elder_pages_control,        absence_pages_control,    taisen_page_number_control,
    taisen_pages_control,    tabs_control,               side_views_control,       shared_list_control<0>,
    shared_list_control<1>,  shared_list_control<2>,     shared_list_control<3>,   shared_list_control<4>,
    shared_list_control<5>,  shared_list_control<6>,     shared_list_control<7>,   profile_pages_control,
    back_control,            find_opponent_control,      opponent_bouts_control,   replay_day_control,
    choose_tournament_control, earlier_tournament_control, later_tournament_control, career_row_control,
    replay_bout_control,     opponent_by_id_control,     h2h_pages_control,
};
// clang-format on
constexpr std::size_t kPageNumberRow = 7 + kRetireListPageNumber;  // no pause, a wait for the release

bool draw() {
  // A 0 from the detail screen ends the browse, and the unfinished frame is not presented.
  if (retirerikisi_detail_show(list_position[0], list_position[1], list_position[2]) == 0) return false;
  present_frame();
  return true;
}

void list_program_start() {
  list_position = {};
  retire_number_entry = 0;
}
// The variable exists for its initialiser, which registers the reset during static initialisation;
// its value is not read.
[[maybe_unused]] const bool registered = world_reset_register(&list_program_start);

}  // namespace

int retire_list_control(int k, std::array<std::int32_t, 3>& positions) { return list_control(k, positions); }

std::int32_t retirerikisi_find(std::int32_t id, std::int32_t fallback) {
  const std::int32_t p = retired_position_of(id);
  // Only -2, a failed read or a lost window, becomes -1. A plain "not found" gives the fallback,
  // so callers can tell the two apart.
  if (p == -2) return -1;
  return p >= 0 ? p : fallback;
}

void retirerikisi_list_browse(std::int32_t h) {
  if (game_state == kGameStateNoWorld) {
    screen_id = ScreenId::system_tab;
    return;
  }
  ClearDrawScreen();
  DrawString(100, 300, ui(kPleaseWait), colour_text());
  DrawString(100, 350, ui(kPleaseWait + 1), colour_text());
  // Presented before the build, which reads the archive and would otherwise leave the old picture
  // standing.
  present_frame();
  if (retire_count < 1) {
    notice_page({{ui(kNoRetiree), 250, 208, colour_text()}});
    window_gone_check();
    return;
  }
  retire_list_mode = 2;
  retire_taisen_page = 0;
  retire_detail_reuse = 0;
  // The all-list starts at its last record, for example 29 * kRow for 30 retirees; the other two
  // start at their first row.
  list_position = {(retire_count - 1) * kRow, 0, 0};
  // The build has already shown its own failure message, so the list simply returns to its caller.
  if (retirerikisi_derived_build(h) == 0) return;
  if (!draw()) return;
  for (;;) {
    wait_input_release_press();
    if (window_gone_check()) {
      game_state = kGameStateQuit;
      return;
    }
    leave = false;
    // An action does not end the pass: the screen is redrawn and the remaining rows are tested
    // against the changed state, so the table's order matters.
    for (std::size_t row = 0; row < kControls.size(); ++row) {
      const bool acted = kControls[row]();
      // Must come before the `acted` test, because leaving controls return false.
      if (leave || game_state == kGameStateQuit) return;
      if (!acted) continue;
      if (!draw()) return;
      // The page number control waits for the input to be released; the others get a fixed pause
      // of 150 milliseconds.
      if (row == kPageNumberRow) {
        wait_input_release();
      } else {
        WaitTimer(kPause);
      }
    }
  }
}
