#include "app/system_tab.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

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
#include "platform/kit.h"
#include "screens/records/tosiyori_history.h"
#include "screens/settings/balance_sheet.h"
#include "screens/settings/settings_screens.h"
#include "screens/stables/price_option.h"
#include "screens/wrestlers/retired/retire_career.h"
#include "screens/wrestlers/retired/retire_list.h"
#include "tournament_rules/withdrawal_screens.h"
#include "ui/assets.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/prompts.h"

namespace {

constexpr std::int32_t kPeriodCancelled = 5001;
constexpr std::int32_t kPeriodWindowGone = 0;

bool japanese() { return langmode == 0; }
bool shown(bool japanese_only) { return !japanese_only || japanese(); }

using Choice = void (*)();

// ---- the choices that do more than call one routine --------------------------------
// The slot screens run with the music stopped; it starts again from the top
// when the (possibly just loaded) world has it on.
void with_music_paused(Choice screen) {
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

// ---- the menu, the strip and the left panel --------------------------------------------
struct MenuRow {
  int entry;
  bool japanese_only;
  Choice choice;  // nullptr: the fast forward, which may keep the tab open
};
// Row r is drawn at (350, 50 + 24r) and answers inside (187, 50 + 24r)-(637, 66 + 24r).
constexpr std::array<MenuRow, 13> kMenuRows = {{
    {7249, false, new_game_start},
    {7250, false, slot_save_choice},
    {7251, false, slot_load_choice},
    {7252, false, save_dat_write},
    {7253, false, bgm_option_edit},
    {7254, false, memorysettei_edit},
    {7255, true, bout_filter_choice},
    {7256, true, aiguidesettei_edit},
    {7257, true, csvsettei_edit},
    {7258, false, windowsettei_edit},
    {7259, false, nullptr},
    {7260, false, yotsu_guide_run},
    {7262, false, retired_archive_choice},
}};

struct StripRow {
  int entry;
  Choice choice;
};
// Line k is drawn at (350, 376 + 24k) and answers inside (300, 376 + 24k)-(550, 392 + 24k).
constexpr std::array<StripRow, 4> kStripRows = {{
    {7263, shuumeijunsettei_edit},
    {7264, tosiyori_history_browse_b},
    {7265, tosiyori_history_browse},
    {7266, tosiyori_kabu_price_option_edit},
}};

struct PanelOption {
  int button;  // even: the caption's button; button + 1 answers too
  int entry;
  bool japanese_only;
  Choice choice;
};
// In the order of the hit tests: the first three come before the continue
// caption, the rest after it.
constexpr std::array<PanelOption, 3> kPanelFirst = {{
    {0, 7287, false, langmode_edit},
    {2, 7286, false, deepaisettei_edit},
    {6, 7284, false, areamode_edit},
}};
constexpr std::array<PanelOption, 15> kPanelRest = {{
    {38, 7269, false, blsettei_edit},
    {36, 7270, false, tournament_period_edit},
    {34, 7271, true, warisettei_edit},
    {32, 7272, true, tatiaisettei_edit},
    {30, 7273, true, retiresettei2_edit},
    {28, 7274, true, gyakutensettei_edit},
    {26, 7275, true, shousinsettei_edit},
    {24, 7276, true, staminaminsettei_edit},
    {22, 7277, true, kyuujoushousaisettei_edit},
    {20, 7278, true, heyadokuritusettei_edit},
    {18, 7279, true, rinnesettei_edit},
    {16, 7280, false, videokirokusettei_edit},
    {12, 7281, true, rikisi_csv_export},
    {10, 7282, true, csv_import_choice},
    {4, 7285, true, randommodesettei_edit},
}};

int menu_top(int r) { return 50 + 24 * r; }
int strip_top(int k) { return 376 + 24 * k; }

// The continue caption sits 48 pixels above left-panel button 0.
int continue_x() { return button_table_a.left[0]; }
int continue_y() { return button_table_a.top[0] - 48; }

void panel_captions_draw(std::span<const PanelOption> options) {
  for (const PanelOption& o : options) {
    if (!shown(o.japanese_only)) continue;
    DrawString(button_table_a.left[o.button], button_table_a.top[o.button], ui(o.entry), colour_choice());
  }
}

// The first shown option whose row takes the left button, or nullptr.
const PanelOption* panel_hit(std::span<const PanelOption> options) {
  for (const PanelOption& o : options) {
    if (!shown(o.japanese_only)) continue;
    if (ui_panel_row_clicked(o.button / 2)) return &o;
  }
  return nullptr;
}

// The continue caption: back into a running season, else the saved world.
void continue_choice() {
  if (game_state != kGameStateNoWorld) {
    screen_id = ScreenId::season;
    return;
  }
  saved_game_continue();
}

// After the fast-forward menu: true when the tab is done (a fast forward
// started, or the window went), false to stay on the redrawn tab.
bool fast_forward_choice() {
  fast_forward_run();
  if (fast_forward_mode == kFastForwardOn) {
    screen_id = ScreenId::season;
    return true;
  }
  return system_tab_draw() == 0;
}

enum class Press { stay, done };

// The hit tests of one press in their fixed order; at most one matches.
Press press_handle() {
  if (const PanelOption* o = panel_hit(kPanelFirst)) {
    o->choice();
    return Press::done;
  }
  if (ui_rect_clicked(continue_x(), continue_y(), continue_x() + 176, continue_y() + 16) == 1) {
    continue_choice();
    return Press::done;
  }
  if (const PanelOption* o = panel_hit(kPanelRest)) {
    o->choice();
    return Press::done;
  }
  for (int k = 0; k < static_cast<int>(kStripRows.size()); ++k) {
    if (ui_rect_clicked(300, strip_top(k), 550, strip_top(k) + 16) != 0) {
      kStripRows[static_cast<std::size_t>(k)].choice();
      return Press::done;
    }
  }
  for (int r = 0; r < static_cast<int>(kMenuRows.size()); ++r) {
    if (ui_rect_clicked(187, menu_top(r), 637, menu_top(r) + 16) == 0) continue;
    const MenuRow& row = kMenuRows[static_cast<std::size_t>(r)];
    if (row.choice == nullptr) return fast_forward_choice() ? Press::done : Press::stay;
    // A row hidden in this language answers, but calls nothing.
    if (shown(row.japanese_only)) row.choice();
    return Press::done;
  }
  return Press::stay;
}

}  // namespace

std::int32_t system_tab_draw() {
  ClearDrawScreen();
  ui_frame_boxes_draw();  // the top strip stays black: no tabs, no season line
  DrawStringToHandle(100, 5, ui(7247), colour_text(), font_small);
  DrawString(370, 24, ui(7248), colour_text());
  for (int r = 0; r < static_cast<int>(kMenuRows.size()); ++r) {
    const MenuRow& row = kMenuRows[static_cast<std::size_t>(r)];
    if (shown(row.japanese_only)) DrawString(350, menu_top(r), ui(row.entry), colour_choice());
  }
  for (int k = 0; k < static_cast<int>(kStripRows.size()); ++k) {
    DrawString(350, strip_top(k), ui(kStripRows[static_cast<std::size_t>(k)].entry), colour_choice());
  }
  DrawString(continue_x(), continue_y(), ui(game_state != kGameStateNoWorld ? 7267 : 7268), colour_choice());
  panel_captions_draw(kPanelFirst);
  panel_captions_draw(kPanelRest);
  ScreenFlip();
  return window_gone_check() ? 0 : 1;
}

void system_tab_run() {
  system_tab_draw();
  last_present_time = GetNowCount();
  for (;;) {
    if (window_gone_check()) return;
    wait_input_release_press();
    if (press_handle() == Press::done) return;
    WaitTimer(1);
  }
}

void tournament_period_edit() {
  const std::int32_t years = tournament_year_prompt();
  if (years == kPeriodCancelled || years == kPeriodWindowGone) return;
  tournament_year_settei = years;
  if (settings_row_save(paths.tournament_year_settei_dat) != 0) file_unwritable_end(paths.tournament_year_settei_dat);
}
