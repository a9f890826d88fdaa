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
#include "ui/basho_picker.h"
#include "ui/frame.h"
#include "ui/present.h"

namespace {

inline constexpr int kCellWidth = 200;
inline constexpr std::int32_t kListsPerPage = 20;

enum class View { both, current, archived };
enum class Pass { redraw, leave };

// ---- inputs: each gives the value its row acts on, -1 when not hit --------------------
using Hit = std::int32_t (*)(std::int32_t arg);

std::int32_t left_in(const UiRect& r) { return ui_rect_clicked(r) == 1 ? 0 : -1; }
constexpr std::array<UiRect, 4> kRects = {{
    {200, 460, 280, 476},  // 0 the stable/faction list
    {300, 460, 380, 476},  // 1 the elder-stock list
    {3, 56, 62, 78},       // 2 the current view's tab
    {63, 56, 126, 78},     // 3 the archived view's tab
}};
std::int32_t rect_hit(std::int32_t arg) { return left_in(kRects[static_cast<std::size_t>(arg)]); }
std::int32_t key_hit(std::int32_t key) { return key_held(key) != 0 ? 0 : -1; }
std::int32_t enter_hit(std::int32_t) {
  return key_held(KEY_INPUT_RETURN) != 0 || key_held(KEY_INPUT_NUMPADENTER) != 0 ? 0 : -1;
}
std::int32_t button_hit(std::int32_t entry) { return ui_button_a_clicked(entry) == 1 ? 0 : -1; }
// Division buttons 0, 2, ..., 10: the division hit.
std::int32_t division_hit(std::int32_t) {
  for (std::int32_t d = 0; d < 6; ++d)
    if (ui_button_a_clicked(2 * d) == 1) return d;
  return -1;
}
std::int32_t mode_hit(std::int32_t entry) { return langmode == 0 ? button_hit(entry) : -1; }
std::int32_t caption_hit(std::int32_t) { return ui_panel_caption_button_clicked() == 1 ? 0 : -1; }
std::int32_t prev_hit(std::int32_t) { return ui_panel_prev_arrow_clicked() == 1 ? 0 : -1; }
std::int32_t next_hit(std::int32_t) { return ui_panel_next_arrow_clicked() == 1 ? 0 : -1; }
// A cell of the shown page, slots tried in slot order: the slot.
std::int32_t cell_hit(std::int32_t) {
  const BandukeLayout& l = banduke_layout;
  for (std::int32_t s = 0; s < kRikisiCount; ++s) {
    const auto i = static_cast<std::size_t>(s);
    if (l.page[i] != banduke_scroll) continue;
    if (ui_rect_clicked(l.x[i], l.y[i], l.x[i] + kCellWidth, l.y[i] + 2 * l.size[i]) == 1) return s;
  }
  return -1;
}
// The other tabs: the screen chosen.
std::int32_t tab_hit(std::int32_t) {
  const ScreenId id = ui_tab_row_clicked(kTabBanduke);
  return id == ScreenId::none ? -1 : static_cast<std::int32_t>(id);
}

// ---- conditions ---------------------------------------------------------------------------
using Test = bool (*)();
bool archived_view() { return banduke_view_archived != 0; }
bool archive_reachable() { return banduke_view_archived == 0 && basho_count > 0; }
bool not_first_page() { return banduke_scroll > 0; }
bool not_last_page() { return banduke_scroll < banduke_last_page; }
bool nearer_held() { return banduke_archive_pick > 1; }
bool further_held() { return banduke_archive_pick < basho_count; }
bool not_first_archived_page() { return banduke_archive_scroll > 0; }
bool not_last_archived_page() { return banduke_archive_scroll < banduke_archive_row_count; }

// ---- effects, given the hit's value ------------------------------------------------------
using Effect = Pass (*)(std::int32_t value);
Pass leave_for(ScreenId id) {
  screen_id = id;
  return Pass::leave;
}
Pass heya_list(std::int32_t) { return leave_for(ScreenId::heya_list); }
Pass tosiyori_list(std::int32_t) { return leave_for(ScreenId::tosiyori_list); }
Pass show_current(std::int32_t) {
  banduke_view_archived = 0;
  return Pass::redraw;
}
Pass show_archived(std::int32_t) {
  banduke_view_archived = 1;
  return Pass::redraw;
}
Pass moved(std::int32_t& value, std::int32_t by) {
  value += by;
  return Pass::redraw;
}
Pass page_up(std::int32_t) { return moved(banduke_scroll, -1); }
Pass page_down(std::int32_t) { return moved(banduke_scroll, 1); }
// The own-stable tab opens on the wrestler, in its view of every wrestler
// in ranking order, on his page of 20 positions with his row selected.
Pass wrestler_select(std::int32_t slot) {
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
Pass division_jump(std::int32_t division) {
  banduke_scroll = division_first_page(division, banduke_division_page);
  return Pass::redraw;
}
Pass mode_set(std::int32_t mode) {
  game_mode[kGameModeBandukeView] = mode;
  return Pass::redraw;
}
Pass graded_current(std::int32_t) {
  banduke_scroll = 0;
  return mode_set(kBandukeGraded);
}
Pass uniform_current(std::int32_t) {
  banduke_scroll = 0;
  return mode_set(kBandukeUniform);
}
Pass archive_pick(std::int32_t) {
  const std::int32_t picked = past_basho_pick_archive();
  if (picked >= 1 && picked <= basho_count) banduke_archive_pick = picked;
  banduke_archive_scroll = 0;
  return Pass::redraw;
}
Pass archive_nearer(std::int32_t) {
  banduke_archive_scroll = 0;
  return moved(banduke_archive_pick, -1);
}
Pass archive_further(std::int32_t) {
  banduke_archive_scroll = 0;
  return moved(banduke_archive_pick, 1);
}
Pass archived_page_up(std::int32_t) { return moved(banduke_archive_scroll, -1); }
Pass archived_page_down(std::int32_t) { return moved(banduke_archive_scroll, 1); }
Pass archived_division_jump(std::int32_t division) {
  banduke_archive_scroll = division_first_page(division, banduke_archive_division_row);
  return Pass::redraw;
}
Pass graded_archived(std::int32_t) { return mode_set(kBandukeGraded); }
Pass uniform_archived(std::int32_t) {
  banduke_archive_scroll = 0;
  return mode_set(kBandukeUniform);
}
Pass tab_leave(std::int32_t id) { return leave_for(static_cast<ScreenId>(id)); }
Pass season_leave(std::int32_t) { return leave_for(ScreenId::proceed); }

// ---- the loop's table, tested in order; the first row whose input and
// condition hold acts (a failed condition lets the tests go on) -------------------------
struct Row {
  View view;
  Hit hit;
  std::int32_t arg;
  Test condition;  // nullptr: none
  Effect effect;
};
constexpr std::array<Row, 20> kRows = {{
    {View::both, rect_hit, 0, nullptr, heya_list},
    {View::both, rect_hit, 1, nullptr, tosiyori_list},
    {View::both, rect_hit, 2, archived_view, show_current},
    {View::both, rect_hit, 3, archive_reachable, show_archived},
    {View::current, key_hit, KEY_INPUT_UP, not_first_page, page_up},
    {View::current, key_hit, KEY_INPUT_DOWN, not_last_page, page_down},
    {View::current, cell_hit, 0, nullptr, wrestler_select},
    {View::current, division_hit, 0, nullptr, division_jump},
    {View::current, mode_hit, 20, nullptr, graded_current},
    {View::current, mode_hit, 21, nullptr, uniform_current},
    {View::archived, caption_hit, 0, nullptr, archive_pick},
    {View::archived, prev_hit, 0, nearer_held, archive_nearer},
    {View::archived, next_hit, 0, further_held, archive_further},
    {View::archived, key_hit, KEY_INPUT_UP, not_first_archived_page, archived_page_up},
    {View::archived, key_hit, KEY_INPUT_DOWN, not_last_archived_page, archived_page_down},
    {View::archived, division_hit, 0, nullptr, archived_division_jump},
    {View::archived, mode_hit, 20, nullptr, graded_archived},
    {View::archived, mode_hit, 21, nullptr, uniform_archived},
    {View::both, tab_hit, 0, nullptr, tab_leave},
    {View::both, enter_hit, 0, nullptr, season_leave},
}};

enum class Outcome { none, redraw, leave };

Outcome press_handle() {
  const View view = banduke_view_archived != 0 ? View::archived : View::current;
  for (const Row& row : kRows) {
    if (row.view != View::both && row.view != view) continue;
    const std::int32_t value = row.hit(row.arg);
    if (value < 0) continue;
    if (row.condition != nullptr && !row.condition()) continue;
    return row.effect(value) == Pass::leave ? Outcome::leave : Outcome::redraw;
  }
  return Outcome::none;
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
