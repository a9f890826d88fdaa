/*
 * Holds the page and selection state the stable screens share, the functions that open one screen
 * on an item from another, and common drawing and input helpers. An opener sets the target's state
 * before it stores screen_id. The running screen's screen_loop then finds screen_id changed from
 * the value it entered with and returns, so the screen now named there can be run with its
 * selection in place.
 */
#include "screens/stables/links.h"

#include <cstddef>
#include <string>

#include "model/saved.h"
#include "model/shell.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/format.h"
#include "screens/stables/grid.h"
#include "screens/stables/tosiyori_list.h"
#include "ui/frame.h"
#include "ui/present.h"

std::int32_t heya_panel_page = 0;
std::int32_t itimon_list_page = 0;
std::int32_t itimon_list_pos = 0;
std::int32_t selected_itimon = 0;
std::int32_t itimon_member_page = 0;
std::int32_t tosiyori_list_row = 0;
std::int32_t tosiyori_list_page = 0;
std::int32_t tosiyori_list_pos = 0;
std::int32_t tosiyori_history_page = 0;

namespace {
constexpr int kListPageEntries = 20;  // the browser's banzuke list
constexpr std::int32_t kElderView = 3;
constexpr std::int32_t kKeyEnter = 28, kKeyPadEnter = 156;

void state_program_start() {
  for (std::int32_t* v : {&heya_panel_page, &itimon_list_page, &itimon_list_pos, &selected_itimon, &itimon_member_page,
                          &tosiyori_list_row, &tosiyori_list_page, &tosiyori_list_pos, &tosiyori_history_page}) {
    *v = 0;
  }
}
// Exists for its initializer, which registers the reset before main runs; nothing reads the value.
[[maybe_unused]] const bool registered = world_reset_register(&state_program_start);
}  // namespace

// Splits the number into page and slot: with 40 slots, stable 45 is page 1, slot 5. No range check
// is made, so the caller passes a valid stable.
void heya_tab_open(int heya) {
  heya_page_no = heya / kGridSlots;
  heya_page_row = heya % kGridSlots;
  selected_heya = heya;
  screen_id = ScreenId::heya_tab;
}

void heya_list_open(int itimon) {
  itimon_list_page = itimon / kGridSlots;
  itimon_list_pos = itimon % kGridSlots;
  selected_itimon = itimon;
  screen_id = ScreenId::heya_list;
}

void tosiyori_list_open(int row) {
  // Drops the cached history, so the file is read again and a missing one is reported again.
  tosiyori_history_forget();
  tosiyori_list_page = row / kGridSlots;
  tosiyori_list_pos = row % kGridSlots;
  tosiyori_list_row = row;
  screen_id = ScreenId::tosiyori_list;
}

void own_heya_tab_open(int rikisi, bool successor) {
  // Twenty list entries make a page and each takes two row steps: banduke_jun 25 gives j = 45, so
  // page 45 / 20 - 1 = 1 and row 5 * 2 = 10.
  const std::int32_t j = rikisi_table[static_cast<std::size_t>(rikisi)].banduke_jun + kListPageEntries;
  rikisi_page_no = j / kListPageEntries - 1;
  rikisi_page_row = j % kListPageEntries * 2;
  selected_rikisi = rikisi;
  rikisi_list_mode = 0;
  if (successor) rikisi_page_tab = kElderView;
  screen_id = ScreenId::own_heya_tab;
}

bool editors_offered() { return play_mode() == kPlayModeComputerTraining && game_mode[kGameModeOwnHeyaOnly] == 0; }

int heya_master_row(int heya) {
  for (int r = 0; r < kTosiyoriCount; ++r) {
    const TosiyoriRecord& t = tosiyori_table[static_cast<std::size_t>(r)];
    if (t.heyaID == heya && t.sisyou_flag == 1) return r;
  }
  return -1;
}

// With first = 100, category 3 gives 102 and category 7 gives 104.
int cate_mark_entry(int first, std::int8_t cate) {
  if (cate >= 1 && cate <= 4) return first + cate - 1;
  if (cate >= 5) return first + 4;
  return 0;
}

bool line_page_clicked(std::int32_t& page, std::int32_t last) {
  constexpr UiRect kPrev{200, 350, 224, 362}, kNext{296, 350, 320, 362};
  if (ui_rect_clicked(kPrev) == 1) {
    if (page > 0) --page;
    // At either end the page stays put but the click still counts, so the caller does not test it
    // against later controls.
    return true;
  }
  if (ui_rect_clicked(kNext) == 1) {
    if (page < last) ++page;
    return true;
  }
  return false;
}

void rank_column_draw(const std::vector<std::int32_t>& slots, int inset, int font, unsigned colour,
                      const std::function<std::string(std::int32_t slot, const char* rank)>& make) {
  const std::vector<std::string> texts =
      rank_column_fitted(slots, button_table_b.left[0], button_table_b.left[1] - inset, font,
                         [&](std::size_t row, const char* rank) { return make(slots[row], rank); });
  // Even rectangles hold the ranks, odd ones the ring names; the bound stops before a pair that
  // button_table_b does not have.
  for (std::size_t n = 0; n < texts.size() && 2 * n + 1 < button_table_b.left.size(); ++n) {
    const int x = button_table_b.left[2 * n], y = button_table_b.top[2 * n];
    if (font < 0) {
      DrawString(x, y, texts[n].c_str(), colour);
    } else {
      DrawStringToHandle(x, y, texts[n].c_str(), colour, font);
    }
  }
}

void small_text(int x, int y, unsigned colour, int entry) { DrawStringToHandle(x, y, ui(entry), colour, font_small); }

bool tab_or_enter_chosen(int own_tab) {
  const ScreenId tab = ui_tab_row_clicked(own_tab);
  if (tab != ScreenId::none) {
    screen_id = tab;
    return true;
  }
  if (key_held(kKeyEnter) == 1 || key_held(kKeyPadEnter) == 1) {
    screen_id = ScreenId::proceed;
    return true;
  }
  return false;
}

void screen_loop(ScreenAnswer (*input)(), void (*show)(), int pause_ms, bool pause_first) {
  const ScreenId entered = screen_id;
  show();
  if (window_gone_check()) return;
  for (;;) {
    // A -1 without a closed window falls through to `input` like a press.
    if (wait_input_release_press() == -1 && window_gone_check()) return;
    const ScreenAnswer a = input();
    // `input` may have run another screen that ended the game or stored a new screen_id, so both
    // are checked whatever it answered.
    if (a == ScreenAnswer::leave || game_state == kGameStateQuit || screen_id != entered) return;
    if (a == ScreenAnswer::redraw) {
      if (pause_first) WaitTimer(pause_ms);
      show();
      if (!pause_first) WaitTimer(pause_ms);
      if (window_gone_check()) return;
    } else {
      WaitTimer(1);
    }
  }
}
