#include "app/startup.h"

#include <ctime>
#include <string>

#include "ai/deep.h"
#include "ai/mt.h"
#include "app/dispatch.h"
#include "app/memory_plan.h"
#include "model/learning.h"
#include "model/paths.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/situation_index.h"
#include "model/ui_text.h"
#include "model/world_reset.h"
#include "persist/save_screen.h"
#include "persist/slot_files.h"
#include "persist/working_set.h"
#include "persist/wrestler_csv.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "ui/assets.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "world/dialogue.h"
#include "world/name_tables.h"

int (*startup_index_builder)() = ai_index_table_build;

namespace {

void startup_index_builder_program_start() { startup_index_builder = ai_index_table_build; }
[[maybe_unused]] const bool registered = world_reset_register(&startup_index_builder_program_start);

constexpr const char* kWindowTitle = "Sorelund Sumo";
constexpr const char* kVersion = "4.11";
constexpr const char* kBuild = "014";
constexpr int kIconResource = 101;

// Ends start-up through game_state: every loop returns and the program ends.
int quit_with(int exit_code) {
  game_state = kGameStateQuit;
  return exit_code;
}

// A fatal message: its two lines are drawn by the caller; present and wait.
void fatal_page_wait() {
  ScreenFlip();
  wait_input_release_press();
}

// The interface font of the Japanese interface, as the kit is given it (CP932).
const char* mincho_face() {
  static const std::string face = plat::cp932_from_utf8("MS 明朝");
  return face.c_str();
}

// The network settings come first so that a missing weights file is
// initialised with the configured number of hidden units.
int network_weights_load() {
  if (settings_row_load(paths.deepaisettei_dat) < 0) return -1;
  // A missing file or one of the wrong size gets fresh weights.
  if (deep_load() == 0) return 0;
  deep_init_weights();
  return deep_save();
}

}  // namespace

int WinMain(void*, void*, char*, int) {
  // What an interrupted save left: its files completed or its temporaries
  // removed; a slot swap cut short finished, an unfinished slot save's staging
  // removed; a wrestler export cut short completed or its staging removed.
  // Then the world's files back to the save's commit, before anything reads
  // them (the network's weights among them).
  save_files_recover();
  slot_files_recover();
  wrestler_csv_recover();
  working_set_restore();

  // The network's generator, seeded from the clock.
  mt_seed(static_cast<std::uint32_t>(std::time(nullptr)));

  // Language, character set, screen size.
  if (settings_row_load(paths.langmode_dat) < 0) return quit_with(0);
  SetUseCharCodeFormat(DX_CHARCODEFORMAT_SHIFTJIS);
  if (settings_row_load(paths.areamode_dat) < 0) return quit_with(0);
  if (areamode == 1) {
    SetGraphMode(1024, 768, 16, 60);
  } else {
    SetGraphMode(640, 480, 16, 60);
  }

  // Interface text, English ring names, the tables copied from the text.
  if (ui_text_load() != 0) return 0;
  if (sikona_eng_load() != 0) return 0;
  ui_text_tables_copy();

  // Network weights.
  if (network_weights_load() != 0) return quit_with(0);

  // Memory plan.
  if (memory_plan_run() != 0) return quit_with(0);

  // Settings files (with the ranking names in their place), the bout
  // random ranges, the save slots' files.
  if (settings_files_load() != 0) return quit_with(0);
  bout_rand_range_copy();
  if (save_slot_files_create() != 0) return quit_with(0);

  // The pump, twice.
  for (int i = 0; i < 2; ++i) {
    if (window_gone_check()) return -1;
  }

  // The two tuning CSVs; a window gone while data/nagehandan.csv is handled
  // ends with -1, while data/cateyouken.csv is handled with 0.
  switch (tuning_csvs_load()) {
    case 0: break;
    case -2: return quit_with(-1);
    default: return quit_with(0);
  }

  // Kit set-up.
  SetMainWindowText(kWindowTitle);
  if (windowsettei == 1) {
    ChangeWindowMode(1);
    SetWindowUserCloseEnableFlag(0);
    SetAlwaysRunFlag(1);
  }
  if (SetWindowIconID(kIconResource) == -1) return -1;
  if (SetOutApplicationLogValidFlag(0) == -1) return -1;
  if (DxLib_Init() == -1) return -1;

  // Back buffer and fonts.
  SetDrawScreen(DX_SCREEN_BACK);
  fonts_create();

  // Memory notices, then the page that stays while the tables are prepared.
  memory_notices_show();
  ClearDrawScreen();
  DrawString(0, 240, ui(211), colour_text());
  ScreenFlip();
  if (window_gone_check()) return -1;

  // Situation index.
  const int count = startup_index_builder();
  if ((count + 3) / 4 != AI_RECORD_BYTES) {
    ClearDrawScreen();
    DrawString(250, 208, ui(212), colour_warning());
    DrawFormatString(250, 240, colour_text(), ui(3925), AI_RECORD_BYTES, count);
    fatal_page_wait();
    DxLib_End();
    return -1;
  }

  // Dialogue tables, images and sounds, click tables.
  kaiwadata_load();
  if (game_state == kGameStateQuit) return -1;  // a dialogue file is missing: its message was shown
  assets_load();
  click_tables_fill();

  // Opening page.
  PlayMusic(paths.opening_ogg, DX_PLAYTYPE_BACK);
  ClearDrawScreen();
  DrawString(187, 369, ui(225), colour_text());
  DrawString(187, 385, ui(226), colour_text());
  DrawString(187, 401, ui(227), colour_text());
  ScreenFlip();
  WaitTimer(1000);

  // Title, until a press (a window closed here is caught before the dispatcher starts).
  ClearDrawScreen();
  LoadGraphScreen(0, 0, paths.title_jpg, 0);
  DrawStringToHandle(600, 400, kVersion, colour_black(), font_small);
  DrawStringToHandle(600, 430, kBuild, colour_black(), font_small);
  DrawString(250, 400, ui(3932), colour_choice());
  ScreenFlip();
  wait_input_release_press();

  // 24.
  ClearDrawScreen();
  DrawString(187, 401, ui(12010), colour_text());
  ScreenFlip();
  WaitTimer(1);

  // Interface font by language; the opening music ends.
  ChangeFont(langmode == 0 ? mincho_face() : "MS Gothic", DX_CHARSET_DEFAULT);
  WaitTimer(1);
  StopMusic();
  WaitTimer(1);
  SetFontSize(16);
  WaitTimer(1);

  // The system tab comes first; the name tables.
  screen_id = ScreenId::system_tab;
  namestring_heyabetu_build();
  namestring_csv_defaults_write();
  namestring_dat_build();
  namestring_riji_build();
  if (riji_title_load() != 0) {
    message_pair(3933, 3934, colour_white());
    DxLib_End();
    return -1;
  }

  // 28.
  if (window_gone_check()) return -1;

  // The dispatcher, then shutdown.
  SetMouseDispFlag(1);
  screen_dispatch();
  DxLib_End();
  return 0;
}
