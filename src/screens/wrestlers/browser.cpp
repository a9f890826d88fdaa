#include "screens/wrestlers/browser.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "bout/driver/past_bout.h"
#include "model/record_files.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/wrestler_page.h"
#include "platform/kit.h"
#include "screens/wrestlers/rikisi_page.h"
#include "screens/wrestlers/rikisi_search.h"
#include "screens/wrestlers/tournament_rows.h"
#include "ui/fonts.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "world/derived_lists.h"

namespace {

constexpr int kListRows = 20;     // rows of a list page
constexpr int kDayRows = 15;      // view 0: the days of a tournament
constexpr int kCareerRows = 18;   // view 1: tournaments a page
constexpr int kMeetingRows = 15;  // view 2: the last fifteen tournaments
constexpr int kPauseMs = 200;

std::size_t at(std::int32_t i) { return static_cast<std::size_t>(i); }
RikisiRecord& rec(std::int32_t slot) { return rikisi_table[at(slot)]; }
std::string name_of(std::int32_t slot) { return text_of(ring_name_of(slot)); }

// What a control did: nothing (the press was not for it), a change that the
// caller's picture must show, or a picture it presented itself.
enum Outcome : int { kNone = 0, kChanged = 1, kShown = 2 };

// ---- list places ----------------------------------------------------------------------
// A remembered place as one entry number of its list, and back.
std::int32_t place_entry(const RikisiListPlace& p) {
  return (p.page == nullptr ? 0 : *p.page) * kListRows + *p.row / 2;
}
void place_set(const RikisiListPlace& p, std::int32_t entry) {
  if (p.page != nullptr) *p.page = entry / kListRows;
  *p.row = 2 * (entry % kListRows);
}
// The place moved onto the list's last entry when it lies past it (entry 0
// when the list is empty).
void place_clamp(const RikisiListPlace& p) { place_set(p, std::clamp(place_entry(p), 0, std::max(p.count - 1, 0))); }

// The wrestler at the place of list `mode` on its current page, or -1.
std::int32_t place_slot(int mode) {
  const RikisiListPlace p = rikisi_list_place(mode);
  return p.row == nullptr ? -1 : rikisi_page_list_slot(mode, *p.row / 2);
}

bool select(std::int32_t slot) {
  if (!rikisi_slot_valid(slot)) return false;
  selected_rikisi = slot;
  return true;
}

// The banzuke list's place on wrestler `slot`.
void banduke_place_follow(std::int32_t slot) {
  const std::int32_t jun = rec(slot).banduke_jun;
  if (jun < 0 || jun >= kRikisiCount) return;
  rikisi_page_no = jun / kListRows;
  rikisi_page_row = 2 * (jun % kListRows);
}

// The list shown takes its controls: a known mode, and the reincarnation
// list only while play_mode is 0.
bool list_open(int mode) {
  return mode >= 0 && mode <= 4 && (mode != kListRinne || play_mode() == kPlayModeComputerTraining);
}

// ---- the left panel ------------------------------------------------------------------------
// The list tabs' hit areas, by list mode.
constexpr std::array<UiRect, 5> kListTabs = {{
    {3, 56, 41, 78},
    {42, 56, 79, 78},
    {80, 56, 116, 78},
    {117, 56, 151, 78},
    {152, 56, 184, 78},
}};

int list_switch(int mode) {
  if (rikisi_list_mode == mode) return kNone;
  rikisi_list_mode = mode;
  if (mode == kListKansen) {
    kansen_sousa_restore();
    kansen_list_rebuild();
  }
  rikisi_list_place_select(mode);
  return kChanged;
}

int list_tabs() {
  for (int m = 0; m < static_cast<int>(kListTabs.size()); ++m) {
    if (m == kListRinne && play_mode() != kPlayModeComputerTraining) continue;
    if (ui_rect_clicked(kListTabs[at(m)]) == 1) return list_switch(m);
  }
  return kNone;
}

int list_rows() {
  const int mode = rikisi_list_mode;
  if (!list_open(mode)) return kNone;
  // Only the rows drawn with a wrestler answer.
  for (int i = 0; i < kListRows; ++i) {
    const std::int32_t s = rikisi_page_list_slot(mode, i);
    if (s < 0) continue;
    if (!ui_panel_row_clicked(i)) continue;
    *rikisi_list_place(mode).row = 2 * i;
    selected_rikisi = s;
    return kChanged;
  }
  return kNone;
}

// A page step by `by` (-1 or 1) of the list shown; the own-stable list has one page.
int page_step(int by) {
  const int mode = rikisi_list_mode;
  if (!list_open(mode) || mode == kListOwnHeya) return kNone;
  const RikisiListPlace p = rikisi_list_place(mode);
  const std::int32_t last = (p.count + kListRows - 1) / kListRows - 1;
  if (by < 0 ? *p.page <= 0 : *p.page >= last) return kNone;
  *p.page += by;
  *p.row = 0;
  select(rikisi_page_list_slot(mode, 0));
  return kChanged;
}
// The own-stable list draws no arrows: they do not answer there.
bool arrows_shown() { return rikisi_list_mode != kListOwnHeya; }
int page_back() { return arrows_shown() && ui_panel_prev_arrow_clicked() == 1 ? page_step(-1) : kNone; }
int page_forward() { return arrows_shown() && ui_panel_next_arrow_clicked() == 1 ? page_step(1) : kNone; }

int search() {
  if (rikisi_list_mode != kListBanduke || ui_panel_caption_button_clicked() == 0) return kNone;
  const std::int32_t r = rikisi_search();
  if (game_state == kGameStateQuit) return kShown;
  if (select(r)) banduke_place_follow(r);
  return kChanged;
}

// A key step by `by` entries of the list shown, across its pages: up while
// a place lies above, down while an entry lies below.
int key_step(int key, int by) {
  const int mode = rikisi_list_mode;
  if (key_held(key) == 0 || !list_open(mode)) return kNone;
  const RikisiListPlace p = rikisi_list_place(mode);
  const std::int32_t entry = place_entry(p) + by;
  if (entry < 0 || (by > 0 && entry >= p.count)) return kNone;
  place_set(p, entry);
  select(place_slot(mode));
  return kChanged;
}
int key_up() { return key_step(KEY_INPUT_UP, -1); }
int key_down() { return key_step(KEY_INPUT_DOWN, 1); }

// ---- the watch buttons ---------------------------------------------------------------------
constexpr UiRect kWatchOn = {556, 24, 588, 40};
constexpr UiRect kWatchOff = {588, 24, 636, 40};

// The watch list's place made to hold an entry, and the wrestler there (-1
// when the list is empty).
std::int32_t watch_place_slot() {
  kansen_list_rebuild();
  place_clamp(rikisi_list_place(kListKansen));
  return kansen_count > 0 ? place_slot(kListKansen) : -1;
}

// After a change of the watch flag: the list again, and while it is shown the
// wrestler at its place.
int watch_list_renew() {
  kansen_list_rebuild();
  if (rikisi_list_mode == kListKansen) rikisi_list_place_select(kListKansen);
  return kChanged;
}

int watch_on() {
  RikisiRecord& r = rec(selected_rikisi);
  if (r.kansenflag != 0 || ui_rect_clicked(kWatchOn) != 1) return kNone;
  const std::int32_t c = watch_place_slot();
  r.kansenflag = 1;
  const RikisiListPlace p = rikisi_list_place(kListKansen);
  // The new entry lands before c: the place follows c down.
  if (c >= 0 && rec(c).banduke_jun > r.banduke_jun) place_set(p, place_entry(p) + 1);
  return watch_list_renew();
}

// The refusal of a hand-operated wrestler: the caller's picture with the
// notice under it.
int watch_off_refused(void (*draw)()) {
  draw();
  if (game_state == kGameStateQuit) return kShown;
  ui_font_set(Face::normal);
  // The notice takes the strip's bottom line, over the list links there.
  DrawBox(184, 459, 637, 477, colour_black(), 1);
  DrawString(187, 459, ui(7335), colour_warning());
  present_frame();
  WaitTimer(kPauseMs);
  return kShown;
}

int watch_off(void (*draw)()) {
  RikisiRecord& r = rec(selected_rikisi);
  if (r.kansenflag != 1 || ui_rect_clicked(kWatchOff) != 1) return kNone;
  if (r.sousaflag == 1) return watch_off_refused(draw);
  const std::int32_t c = watch_place_slot();
  r.kansenflag = 0;
  const RikisiListPlace p = rikisi_list_place(kListKansen);
  const std::int32_t entry = place_entry(p);
  // The entry taken out stands before c, or is c itself at the end of the
  // list: the place moves up with it.
  const bool last_taken = c == selected_rikisi && kansen_count > 1 && entry == kansen_count - 1;
  if (c >= 0 && (rec(c).banduke_jun > r.banduke_jun || last_taken) && entry > 0) place_set(p, entry - 1);
  return watch_list_renew();
}

// ---- the side panel ----------------------------------------------------------------------------
UiRect view_tab(int v) { return {466 + 34 * v, 45, 499 + 34 * v, 61}; }

int view_tabs() {
  for (int v = 0; v < 5; ++v) {
    if (ui_rect_clicked(view_tab(v)) != 1) continue;
    if (rikisi_page_tab == v) return kNone;
    rikisi_page_tab = v;
    return kChanged;
  }
  return kNone;
}

// View 0's row of day d: the opponent slot o (kAiteNone: no bout), whether
// the row is there at all, and whether o is still the wrestler of that day.
struct DayRow {
  bool shown;
  std::int32_t o;
  bool same_wrestler;
};
DayRow day_row(int d) {
  const RikisiRecord& r = rec(selected_rikisi);
  const std::int32_t n = history_pick;
  if (n == 0) return {day - 11 >= d, r.aite[at(d)], true};
  if (n < 0 || n > basho_count) return {false, kAiteNone, false};
  // The histories hold 180 tournaments; past them there is no opponent.
  const std::int32_t o = n <= kHistBasho ? r.hist_aite[at(n - 1)][at(d)] : kAiteNone;
  const bool same = rikisi_slot_valid(o) && rec(o).rikisiID == panel_basho_bouts.past_bout_aite_id[at(d)];
  return {true, o, same};
}
bool followable(const DayRow& row) { return row.shown && rikisi_slot_valid(row.o) && row.same_wrestler; }

void opponent_select(std::int32_t o) {
  selected_rikisi = o;
  banduke_place_follow(o);
  if (rec(o).heyaID != own_heya) rikisi_list_mode = kListBanduke;
}

void head_to_head_open(std::int32_t o) {
  rikisi_page_tab = 2;
  aite_select[at(selected_rikisi)] = o;
  if (rec(selected_rikisi).heyaID != own_heya) rikisi_list_mode = kListBanduke;
}

void day_replay(int d, const DayRow& row) {
  if (history_pick == 0) {
    const std::int32_t s = selected_rikisi;
    past_bout_show(rec(s).rikisiID, rec(row.o).rikisiID, year, month, name_of(s).c_str(), name_of(row.o).c_str());
    return;
  }
  const PastBoutContext& c = panel_basho_bouts;
  past_bout_show(c.past_bout_rikisiID, c.past_bout_aite_id[at(d)], c.past_bout_year, c.past_bout_month,
                 text_of(c.past_bout_sikona).c_str(), text_of(c.past_bout_aite_sikona[at(d)]).c_str());
}

int day_rows() {
  for (int d = 0; d < kDayRows; ++d) {
    const DayRow row = day_row(d);
    // The replay: not of an absent opponent, nor of a day of the running
    // tournament without a bout; past_bout_show tells when none was recorded.
    const bool running = history_pick == 0;
    const bool replayable = row.shown && row.o != kAiteAbsent && (!running || rikisi_slot_valid(row.o));
    // A row with nothing to follow or replay does not answer.
    if (!followable(row) && !replayable) continue;
    const int left = followable(row) ? ui_button_b_clicked(2 * d + 4) : 0;
    const int right = left == 0 ? ui_button_b_clicked(2 * d + 5) : 0;
    if (left == 0 && right == 0) continue;
    if (left == 1) {
      opponent_select(row.o);
      return kChanged;
    }
    if (right == 1 && followable(row)) {
      head_to_head_open(row.o);
      return kChanged;
    }
    if (right == 2 && replayable) {
      day_replay(d, row);
      return kChanged;
    }
    return kNone;
  }
  return kNone;
}

int basho_arrows() {
  if (ui_corner_prev_arrow_clicked() == 1 && history_pick > 0) {
    --history_pick;
    return kChanged;
  }
  if (ui_corner_next_arrow_clicked() == 1 && history_pick < basho_count) {
    ++history_pick;
    return kChanged;
  }
  return kNone;
}

int career_rows() {
  const RikisiRecord& r = rec(selected_rikisi);
  const std::int32_t page = history_page[at(selected_rikisi)];
  if (page < 0 || page > history_last_page[at(selected_rikisi)]) return kNone;
  // Only the rows drawn with a tournament answer.
  for (int i = 0; i < kCareerRows; ++i) {
    const std::int64_t k = std::int64_t{kCareerRows} * page + i;
    if (k >= kHistBasho || r.hist_touzai[static_cast<std::size_t>(k)] == -1) continue;
    if (ui_button_b_clicked(2 * i + 4) != 1 && ui_button_b_clicked(2 * i + 5) != 1) continue;
    history_pick = static_cast<std::int32_t>(k) + 1;
    rikisi_page_tab = 0;
    return kChanged;
  }
  return kNone;
}

int career_arrows() {
  std::int32_t& page = history_page[at(selected_rikisi)];
  if (ui_corner_prev_arrow_clicked() == 1 && page > 0) {
    --page;
    return kChanged;
  }
  if (ui_corner_next_arrow_clicked() == 1 && page < history_last_page[at(selected_rikisi)]) {
    ++page;
    return kChanged;
  }
  return kNone;
}

int meeting_rows() {
  const std::int32_t s = selected_rikisi, o = aite_select[at(s)];
  for (int i = 0; i < kMeetingRows; ++i) {
    if (ui_button_b_clicked(2 * i + 11) != 2) continue;
    const BashoBack when = basho_back(i + 1);
    if (!rikisi_slot_valid(o) || when.year < 1) return kNone;
    past_bout_show(rec(o).rikisiID, rec(s).rikisiID, when.year, when.month, name_of(o).c_str(), name_of(s).c_str());
    return kChanged;
  }
  return kNone;
}

int swap() {
  const std::int32_t old = selected_rikisi, o = aite_select[at(old)];
  if (ui_button_b_clicked(2) != 1 || !rikisi_slot_valid(o)) return kNone;
  rikisi_list_mode = kListBanduke;
  selected_rikisi = o;
  banduke_place_follow(o);
  aite_select[at(o)] = old;
  return kChanged;
}

int opponent_choose() {
  if (ui_corner_caption_button_clicked() == 0) return kNone;
  const std::int32_t o = rikisi_opponent_search();
  if (game_state == kGameStateQuit) return kShown;
  aite_select[at(selected_rikisi)] = o;
  return kChanged;
}

// The controls of each view, in the order they are tested.
using Control = int (*)();
constexpr std::array<Control, 2> kDayControls = {day_rows, basho_arrows};
constexpr std::array<Control, 2> kCareerControls = {career_rows, career_arrows};
constexpr std::array<Control, 3> kMeetingControls = {meeting_rows, swap, opponent_choose};
constexpr std::array<Control, 7> kLeftPanel = {list_tabs, list_rows, page_back, page_forward, search, key_up, key_down};

template <std::size_t N>
int first_acting(const std::array<Control, N>& controls) {
  for (const Control c : controls) {
    if (const int out = c(); out != kNone) return out;
  }
  return kNone;
}

int side_panel() {
  if (const int out = view_tabs(); out != kNone) return out;
  switch (rikisi_page_tab) {
    case 0: return first_acting(kDayControls);
    case 1: return first_acting(kCareerControls);
    case 2: return first_acting(kMeetingControls);
    default: return kNone;
  }
}

int left_panel(bool watch_buttons, void (*draw)()) {
  if (const int out = first_acting(kLeftPanel); out != kNone) return out;
  if (!watch_buttons) return kNone;
  if (const int out = watch_on(); out != kNone) return out;
  return watch_off(draw);
}

}  // namespace

void kansen_sousa_restore() {
  for (RikisiRecord& r : rikisi_table) {
    if (r.sousaflag == 1) r.kansenflag = 1;
  }
}

bool rikisi_list_place_select(int mode) {
  const RikisiListPlace p = rikisi_list_place(mode);
  if (p.row == nullptr) return false;
  if (mode == kListOwnHeya) {
    if (*p.row / 2 >= p.count || *p.row < 0) *p.row = 0;
  } else {
    place_clamp(p);
  }
  return p.count > 0 && select(place_slot(mode));
}

void rikisi_list_selected_follow() {
  if (rikisi_list_mode != kListOwnHeya || !rikisi_slot_valid(selected_rikisi)) return;
  if (rec(selected_rikisi).heyaID == own_heya) return;
  rikisi_list_mode = kListBanduke;
  banduke_place_follow(selected_rikisi);
}

int rikisi_browser_input(const BrowserParts& parts, void (*draw)()) {
  if (!rikisi_slot_valid(selected_rikisi)) return window_gone_check() ? -1 : 0;
  int out = parts.side_panel ? side_panel() : kNone;
  if (out == kNone) out = left_panel(parts.watch_buttons, draw);
  if (out == kNone) return window_gone_check() ? -1 : 0;
  if (game_state == kGameStateQuit) return -1;
  if (out == kChanged) {
    draw();
    if (game_state == kGameStateQuit) return -1;
    present_frame();
    WaitTimer(kPauseMs);
  }
  return game_state == kGameStateQuit ? -1 : 1;
}
