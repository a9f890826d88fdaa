#include "app/system_tab.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "app/continue_game.h"
#include "app/fast_forward.h"
#include "app/formation_guide.h"
#include "bout/driver/viewing_filters.h"
#include "model/paths.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "newworld/new_world.h"
#include "persist/save_screen.h"
#include "persist/slot_screens.h"
#include "persist/wrestler_csv.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "screens/records/tosiyori_history.h"
#include "screens/settings/balance_sheet.h"
#include "screens/settings/settings_screens.h"
#include "screens/stables/price_option.h"
#include "screens/wrestlers/retired/retire_career.h"
#include "screens/wrestlers/retired/retire_list.h"
#include "tournament_rules/withdrawal_screens.h"
#include "ui/action_row.h"
#include "ui/assets.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/settings_frame.h"

namespace {

bool japanese() { return langmode == 0; }
bool japanese_shown(std::int32_t) { return japanese(); }

// What a row's routine returns: the tab is done, or it stays (redrawn).
enum Press : int { kDone = 0, kStay = 1 };

// ---- the choices that do more than call one routine --------------------------------
// The slot screens run with the music stopped; it starts again from the top
// when the (possibly just loaded) world has it on.
void with_music_paused(void (*screen)()) {
  const int music = asset_handle[kSlotMusic];
  if (CheckSoundMem(music) == 1) StopSoundMem(music);
  screen();
  if (CheckSoundMem(music) != 1 && bgm_on == 1) PlaySoundMem(music, DX_PLAYTYPE_LOOP, 1);
}
void slot_save_choice() { with_music_paused(slot_save_run); }
void slot_load_choice() { with_music_paused(slot_load_run); }

void retired_archive_choice() {
  r_rikisibetu_block_size = kRikisibetuBlockBytes;
  retirerikisi_list_browse(-1);
}

// Routines whose result the tab does not use.
void csv_import_choice() { rikisi_csv_import(); }
void bout_filter_choice() { bout_filter_edit(); }

// After the fast-forward menu: done when a fast forward started or the
// window went; otherwise the tab stays, redrawn.
int fast_forward_choice(std::int32_t) {
  fast_forward_run();
  if (fast_forward_mode == kFastForwardOn) {
    screen_id = ScreenId::season;
    return kDone;
  }
  return system_tab_draw() == 0 ? kDone : kStay;
}

// ---- the menu, the strip and the left panel --------------------------------------------
// Menu row r is drawn at (350, 50 + 24r) and answers either button inside
// (187, 50 + 24r)-(637, 66 + 24r); a row hidden in this language answers, but
// calls nothing.
struct MenuLine {
  int entry;
  bool japanese_only;
  RowRoutine run;
};
constexpr std::array<MenuLine, 13> kMenuLines = {{
    {7249, false, row_call<new_game_start>},
    {7250, false, row_call<slot_save_choice>},
    {7251, false, row_call<slot_load_choice>},
    {7252, false, row_call<save_dat_write>},
    {7253, false, row_call<bgm_option_edit>},
    {7254, false, row_call<memorysettei_edit>},
    {7255, true, row_call<bout_filter_choice>},
    {7256, true, row_call<aiguidesettei_edit>},
    {7257, true, row_call<csvsettei_edit>},
    {7258, false, row_call<windowsettei_edit>},
    {7259, false, fast_forward_choice},
    {7260, false, row_call<yotsu_guide_run>},
    {7262, false, row_call<retired_archive_choice>},
}};
constexpr std::array<ActionRow, kMenuLines.size()> kMenuRows = [] {
  std::array<ActionRow, kMenuLines.size()> rows{};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const MenuLine& l = kMenuLines[r];
    const int top = 50 + 24 * static_cast<int>(r);
    rows[r] = {.area = {187, top, 637, top + 16},
               .label = {l.entry, 350, top, Ink::green},
               .shown = l.japanese_only ? japanese_shown : nullptr,
               .run = l.run,
               .either_button = true,
               .hidden_answers = true};
  }
  return rows;
}();

// Strip line k is drawn at (350, 376 + 24k) and answers either button inside
// (300, 376 + 24k)-(550, 392 + 24k).
constexpr ActionRow strip_row(int k, int entry, RowRoutine run) {
  const int top = 376 + 24 * k;
  return {.area = {300, top, 550, top + 16}, .label = {entry, 350, top, Ink::green}, .run = run, .either_button = true};
}
constexpr std::array<ActionRow, 4> kStripRows = {{
    strip_row(0, 7263, row_call<shuumeijunsettei_edit>),
    strip_row(1, 7264, row_call<tosiyori_history_browse_b>),
    strip_row(2, 7265, row_call<tosiyori_history_browse>),
    strip_row(3, 7266, row_call<tosiyori_kabu_price_option_edit>),
}};

// A left-panel row: its even slot's caption; a row hidden in this language
// neither shows nor answers.
constexpr ActionRow panel_row(int slot, int entry, bool japanese_only, RowRoutine run) {
  return {
      .slot = slot, .label = {entry, 0, 0, Ink::green}, .shown = japanese_only ? japanese_shown : nullptr, .run = run};
}
// In the order of the hit tests: the first three come before the continue
// caption, the rest after it.
constexpr std::array<ActionRow, 3> kPanelFirst = {{
    panel_row(0, 7287, false, row_call<langmode_edit>),
    panel_row(2, 7286, false, row_call<deepaisettei_edit>),
    panel_row(6, 7284, false, row_call<areamode_edit>),
}};
constexpr std::array<ActionRow, 15> kPanelRest = {{
    panel_row(38, 7269, false, row_call<blsettei_edit>),
    panel_row(36, 7270, false, row_call<tournament_period_edit>),
    panel_row(34, 7271, true, row_call<warisettei_edit>),
    panel_row(32, 7272, true, row_call<tatiaisettei_edit>),
    panel_row(30, 7273, true, row_call<retiresettei2_edit>),
    panel_row(28, 7274, true, row_call<gyakutensettei_edit>),
    panel_row(26, 7275, true, row_call<shousinsettei_edit>),
    panel_row(24, 7276, true, row_call<staminaminsettei_edit>),
    panel_row(22, 7277, true, row_call<kyuujoushousaisettei_edit>),
    panel_row(20, 7278, true, row_call<heyadokuritusettei_edit>),
    panel_row(18, 7279, true, row_call<rinnesettei_edit>),
    panel_row(16, 7280, false, row_call<videokirokusettei_edit>),
    panel_row(12, 7281, true, row_call<rikisi_csv_export>),
    panel_row(10, 7282, true, row_call<csv_import_choice>),
    panel_row(4, 7285, true, row_call<randommodesettei_edit>),
}};

// The continue caption sits 48 pixels above left-panel button 0.
int continue_x() { return button_table_a.left[0]; }
int continue_y() { return button_table_a.top[0] - 48; }

// The continue caption: back into a running season, else the saved world.
void continue_choice() {
  if (game_state != kGameStateNoWorld) {
    screen_id = ScreenId::season;
    return;
  }
  saved_game_continue();
}

// The hit tests of one press in their fixed order; at most one matches.
int press_handle() {
  constexpr int kNone = -1;
  if (const int first = action_rows_press(kPanelFirst, 0, kNone); first != kNone) return first;
  if (ui_rect_clicked(continue_x(), continue_y(), continue_x() + 176, continue_y() + 16) == 1) {
    continue_choice();
    return kDone;
  }
  for (std::span<const ActionRow> rows :
       {std::span<const ActionRow>(kPanelRest), std::span<const ActionRow>(kStripRows),
        std::span<const ActionRow>(kMenuRows)}) {
    if (const int result = action_rows_press(rows, 0, kNone); result != kNone) return result;
  }
  return kStay;
}

}  // namespace

std::int32_t system_tab_draw() {
  ClearDrawScreen();
  ui_frame_boxes_draw();  // the top strip stays black: no tabs, no season line
  DrawStringToHandle(100, 5, ui(7247), colour_text(), font_small);
  DrawString(370, 24, ui(7248), colour_text());
  action_rows_draw(kMenuRows, 0);
  action_rows_draw(kStripRows, 0);
  DrawString(continue_x(), continue_y(), ui(game_state != kGameStateNoWorld ? 7267 : 7268), colour_choice());
  action_rows_draw(kPanelFirst, 0);
  action_rows_draw(kPanelRest, 0);
  ScreenFlip();
  return window_gone_check() ? 0 : 1;
}

void system_tab_run() {
  system_tab_draw();
  last_present_time = GetNowCount();
  for (;;) {
    if (window_gone_check()) return;
    wait_input_release_press();
    if (press_handle() == kDone) return;
    WaitTimer(1);
  }
}

void tournament_period_edit() {
  const std::string now = format_checked(ui(944), {FormatArg(tournament_year_settei)});
  if (!settings_number_entry(187, 400, {{187, 329, now}, {187, 349, ui(12009)}, {187, 369, ui(2)}}, 1, 5000,
                             tournament_year_settei)) {
    return;
  }
  settings_file_write(paths.tournament_year_settei_dat);
}
