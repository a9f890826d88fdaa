#include "screens/wrestlers/banzuke/banduke_tab.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/saved.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/kit.h"
#include "screens/wrestlers/banzuke/banduke_archived.h"
#include "screens/wrestlers/banzuke/banduke_current.h"
#include "screens/wrestlers/banzuke/banduke_layout.h"
#include "ui/action_row.h"
#include "ui/basho_picker.h"
#include "ui/frame.h"
#include "ui/present.h"

namespace {

inline constexpr int kCellWidth = 200;
inline constexpr std::int32_t kListsPerPage = 20;

enum class View { both, current, archived };
enum Pass : int { kRedraw, kLeave };

// ---- inputs no rectangle says: each gives the value its row acts on, -1 when not hit ----------
std::int32_t key_up_hit() { return key_held(KEY_INPUT_UP) != 0 ? 0 : -1; }
std::int32_t key_down_hit() { return key_held(KEY_INPUT_DOWN) != 0 ? 0 : -1; }
std::int32_t enter_hit() { return key_held(KEY_INPUT_RETURN) != 0 || key_held(KEY_INPUT_NUMPADENTER) != 0 ? 0 : -1; }
// Division buttons 0, 2, ..., 10: the division hit.
std::int32_t division_hit() {
  for (std::int32_t d = 0; d < 6; ++d)
    if (ui_button_a_clicked(2 * d) == 1) return d;
  return -1;
}
// The view's two mode buttons, offered in Japanese only.
std::int32_t graded_hit() { return langmode == 0 && ui_button_a_clicked(20) == 1 ? 0 : -1; }
std::int32_t uniform_hit() { return langmode == 0 && ui_button_a_clicked(21) == 1 ? 0 : -1; }
std::int32_t caption_hit() { return ui_panel_caption_button_clicked() == 1 ? 0 : -1; }
std::int32_t prev_hit() { return ui_panel_prev_arrow_clicked() == 1 ? 0 : -1; }
std::int32_t next_hit() { return ui_panel_next_arrow_clicked() == 1 ? 0 : -1; }
// A cell of the shown page, slots tried in slot order: the slot.
std::int32_t cell_hit() {
  const BandukeLayout& l = banduke_layout;
  for (std::int32_t s = 0; s < kRikisiCount; ++s) {
    const auto i = static_cast<std::size_t>(s);
    if (l.page[i] != banduke_scroll) continue;
    if (ui_rect_clicked(l.x[i], l.y[i], l.x[i] + kCellWidth, l.y[i] + 2 * l.size[i]) == 1) return s;
  }
  return -1;
}
// The other tabs: the screen chosen.
std::int32_t tab_hit() {
  const ScreenId id = ui_tab_row_clicked(kTabBanduke);
  return id == ScreenId::none ? -1 : static_cast<std::int32_t>(id);
}

// ---- when a row is tested: its view, and its own condition ------------------------------------
bool archived() { return banduke_view_archived != 0; }
bool current_shown(std::int32_t) { return !archived(); }
bool archived_shown(std::int32_t) { return archived(); }
bool archive_reachable(std::int32_t) { return !archived() && basho_count > 0; }
bool not_first_page(std::int32_t) { return !archived() && banduke_scroll > 0; }
bool not_last_page(std::int32_t) { return !archived() && banduke_scroll < banduke_last_page; }
bool nearer_held(std::int32_t) { return archived() && banduke_archive_pick > 1; }
bool further_held(std::int32_t) { return archived() && banduke_archive_pick < basho_count; }
bool not_first_archived_page(std::int32_t) { return archived() && banduke_archive_scroll > 0; }
bool not_last_archived_page(std::int32_t) { return archived() && banduke_archive_scroll < banduke_archive_row_count; }

// ---- effects, given the hit's value ------------------------------------------------------
int leave_for(ScreenId id) {
  screen_id = id;
  return kLeave;
}
int heya_list(std::int32_t) { return leave_for(ScreenId::heya_list); }
int tosiyori_list(std::int32_t) { return leave_for(ScreenId::tosiyori_list); }
int show_current(std::int32_t) {
  banduke_view_archived = 0;
  return kRedraw;
}
int show_archived(std::int32_t) {
  banduke_view_archived = 1;
  return kRedraw;
}
int moved(std::int32_t& value, std::int32_t by) {
  value += by;
  return kRedraw;
}
int page_up(std::int32_t) { return moved(banduke_scroll, -1); }
int page_down(std::int32_t) { return moved(banduke_scroll, 1); }
// The own-stable tab opens on the wrestler, in its view of every wrestler
// in ranking order, on his page of 20 positions with his row selected.
int wrestler_select(std::int32_t slot) {
  const std::int32_t jun = rikisi_table[static_cast<std::size_t>(slot)].banduke_jun;
  rikisi_list_mode = 0;
  selected_rikisi = slot;
  rikisi_page_no = jun / kListsPerPage;
  rikisi_page_row = 2 * (jun % kListsPerPage);
  return leave_for(ScreenId::own_heya_tab);
}
std::int32_t division_first_page(std::int32_t division, const std::array<std::int32_t, 5>& firsts) {
  return division == 0 ? 0 : firsts[static_cast<std::size_t>(division - 1)];
}
int division_jump(std::int32_t division) {
  banduke_scroll = division_first_page(division, banduke_division_page);
  return kRedraw;
}
int mode_set(std::int32_t mode) {
  game_mode[kGameModeBandukeView] = mode;
  return kRedraw;
}
int graded_current(std::int32_t) {
  banduke_scroll = 0;
  return mode_set(kBandukeGraded);
}
int uniform_current(std::int32_t) {
  banduke_scroll = 0;
  return mode_set(kBandukeUniform);
}
int archive_pick(std::int32_t) {
  // The picker waits for a new press before its first screen: the page says
  // so in its message strip meanwhile.
  strip_wait_line_draw();
  present_frame();
  const std::int32_t picked = past_basho_pick_archive();
  if (picked >= 1 && picked <= basho_count) banduke_archive_pick = picked;
  banduke_archive_scroll = 0;
  return kRedraw;
}
int archive_nearer(std::int32_t) {
  banduke_archive_scroll = 0;
  return moved(banduke_archive_pick, -1);
}
int archive_further(std::int32_t) {
  banduke_archive_scroll = 0;
  return moved(banduke_archive_pick, 1);
}
int archived_page_up(std::int32_t) { return moved(banduke_archive_scroll, -1); }
int archived_page_down(std::int32_t) { return moved(banduke_archive_scroll, 1); }
int archived_division_jump(std::int32_t division) {
  banduke_archive_scroll = division_first_page(division, banduke_archive_division_row);
  return kRedraw;
}
int graded_archived(std::int32_t) { return mode_set(kBandukeGraded); }
int uniform_archived(std::int32_t) {
  banduke_archive_scroll = 0;
  return mode_set(kBandukeUniform);
}
int tab_leave(std::int32_t id) { return leave_for(static_cast<ScreenId>(id)); }
int season_leave(std::int32_t) { return leave_for(ScreenId::proceed); }

// ---- the loop's table, tested in order; the first row tested in this view
// and state that the press hit acts ---------------------------------------------------------------
constexpr ActionRow at(UiRect area, bool (*shown)(std::int32_t), RowRoutine run) {
  return {.area = area, .shown = shown, .run = run};
}
constexpr ActionRow on(std::int32_t (*input)(), bool (*shown)(std::int32_t), RowRoutine run) {
  return {.shown = shown, .run = run, .input = input};
}
constexpr std::array<ActionRow, 20> kRows = {{
    at({200, 460, 280, 476}, nullptr, heya_list),             // the stable/faction list
    at({300, 460, 380, 476}, nullptr, tosiyori_list),         // the elder-stock list
    at({3, 56, 62, 78}, archived_shown, show_current),        // the current view's tab
    at({63, 56, 126, 78}, archive_reachable, show_archived),  // the archived view's tab
    on(key_up_hit, not_first_page, page_up),
    on(key_down_hit, not_last_page, page_down),
    on(cell_hit, current_shown, wrestler_select),
    on(division_hit, current_shown, division_jump),
    on(graded_hit, current_shown, graded_current),
    on(uniform_hit, current_shown, uniform_current),
    on(caption_hit, archived_shown, archive_pick),
    on(prev_hit, nearer_held, archive_nearer),
    on(next_hit, further_held, archive_further),
    on(key_up_hit, not_first_archived_page, archived_page_up),
    on(key_down_hit, not_last_archived_page, archived_page_down),
    on(division_hit, archived_shown, archived_division_jump),
    on(graded_hit, archived_shown, graded_archived),
    on(uniform_hit, archived_shown, uniform_archived),
    on(tab_hit, nullptr, tab_leave),
    on(enter_hit, nullptr, season_leave),
}};

enum class Outcome { none, redraw, leave };

Outcome press_handle() {
  constexpr int kNone = -1;
  const int pass = action_rows_press(kRows, 0, kNone);
  if (pass == kNone) return Outcome::none;
  return pass == kLeave ? Outcome::leave : Outcome::redraw;
}

// One picture of the view in force; false when the window went.
bool picture_draw() {
  if (banduke_view_archived == 0) return banduke_current_draw();
  if (basho_count > 0) banduke_archived_draw();
  return game_state != kGameStateQuit;
}

}  // namespace

void banduke_tab_run() {
  for (;;) {
    if (!picture_draw()) return;
    last_present_time = GetNowCount();
    for (;;) {
      wait_input_release_press();
      if (window_gone_check()) return;
      const Outcome o = press_handle();
      if (o == Outcome::leave) return;
      if (o == Outcome::redraw) break;
      Sleep(1);
    }
  }
}
