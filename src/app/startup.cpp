#include "app/startup.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>

#include "ai/deep.h"
#include "ai/mt.h"
#include "app/dispatch.h"
#include "app/memory_plan.h"
#include "model/file_io.h"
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
#include "platform/folder_lock.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "ui/assets.h"
#include "ui/fonts.h"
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

// The exit status of an ending on a failure (game_fail).
constexpr int kExitFailed = -1;

// Set once the text table is read: the failures before it are said in
// English, from the texts here.
bool g_text_read = false;

// A failure before the text table is read: English words, and the working
// folder as the system gives it (plat::working_folder_host).
int early_failure(const std::string& text) {
  game_fail_host(text);
  return kExitFailed;
}

// The English words of the failures said before the text table is read:
// the English table's entries, word for word (a test holds them to it).
constexpr StartupEarlyText kEarlyTexts[] = {
    {13870, "A file could not be written, so the game ends."},
    {13871, "Check that it can be written (no folder of that name, not read-only)"},
    {13872, "and that the disk has room, then start the game again."},
    {13873, "One of the game's files could not be read, so the game ends."},
    {13874, "Lay out the working folder again (run.sh does so),"},
    {13875, "then start the game again."},
    {13877, "There is not enough memory, so the game ends."},
    {13878, "The saved world is as it was when last saved."},
    {13879, "Close other programs to free memory, then start the game again."},
};

std::string early_text(int entry) {
  for (const StartupEarlyText& t : kEarlyTexts) {
    if (t.entry == entry) return t.text;
  }
  return {};
}

// The three lines of a failure from `first` before the text table, the file
// named after the first: what failed, the file in the working folder, what
// the player can do.
int early_file_failure(int first, const char* path) {
  return early_failure(early_text(first) + "\nFile: " + path_shown(path) + " (in the working folder " +
                       plat::working_folder_host() + ")\n" + early_text(first + 1) + "\n" + early_text(first + 2));
}

// The game plays only in a working folder laid out for it, which holds its
// data/ and lang/ folders: elsewhere (an empty folder, one inside data/) it
// says so before it takes the lock or writes anything. 0 in a working
// folder; else the ending's exit status.
int working_folder_ending() {
  std::error_code ec;
  if (std::filesystem::is_directory("data", ec) && std::filesystem::is_directory("lang", ec)) return 0;
  return early_failure("The folder " + plat::working_folder_host() +
                       " is not a working folder of the game: it has no data and lang folders.\n"
                       "Lay one out with run.sh (./run.sh <folder> makes the folder and starts the game "
                       "in it), or start the game in the working folder run.sh laid out.");
}

// One running game to a working folder: its lock, taken before anything in
// the folder is read or written. 0 when taken; else the ending's exit status.
int folder_lock_ending() {
  switch (plat::folder_lock_take()) {
    case plat::FolderLock::taken: return 0;
    case plat::FolderLock::in_use:
      return early_failure("The working folder " + plat::working_folder_host() +
                           " is in use by another copy of the game.\n"
                           "End that copy, or wait until it has ended, then start the game again.");
    case plat::FolderLock::unwritable: break;
  }
  const std::string why = std::strerror(errno);
  return early_failure("The working folder " + plat::working_folder_host() + " cannot be written: its file " +
                       plat::kFolderLockFile + " could not be opened for writing (" + why +
                       ").\nMake the folder and its files writable, then start the game again.");
}

// A file the start-up must make (a settings default, the network's weights,
// the memory files, a slot's file, a tuning CSV) could not be made: the one
// that failed last is named.
int unwritable_ending() {
  file_unwritable_end(file_failure_last());
  return kExitFailed;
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
  g_text_read = false;
  if (const int ending = working_folder_ending(); ending != 0) return ending;
  if (const int ending = folder_lock_ending(); ending != 0) return ending;

  // What an interrupted save left: its files completed or its temporaries
  // removed (a save that cannot be completed yet is said once the text table
  // is read); a slot swap cut short finished, an unfinished slot save's
  // staging removed; a wrestler export cut short completed or its staging
  // removed.
  // Then the world's files back to the save's commit, before anything reads
  // them (the network's weights among them).
  const bool save_completed = save_files_recover();
  const std::string save_pending = save_completed ? std::string() : file_failure_last();
  slot_files_recover();
  wrestler_csv_recover();
  working_set_restore();

  // The network's generator, seeded from the clock.
  mt_seed(static_cast<std::uint32_t>(std::time(nullptr)));

  // Language, character set, screen size.
  if (settings_row_load(paths.langmode_dat) < 0) {
    return early_file_failure(kUnwritableFirst, paths.langmode_dat);
  }
  SetUseCharCodeFormat(DX_CHARCODEFORMAT_SHIFTJIS);
  if (settings_row_load(paths.areamode_dat) < 0) {
    return early_file_failure(kUnwritableFirst, paths.areamode_dat);
  }
  if (areamode == 1) {
    SetGraphMode(1024, 768, 16, 60);
  } else {
    SetGraphMode(640, 480, 16, 60);
  }

  // Interface text, English ring names, the tables copied from the text.
  if (ui_text_load() != 0) {
    return early_file_failure(kUnreadableFirst, langmode != 0 ? paths.lang_eng_dat : paths.lang_jpn_dat);
  }
  g_text_read = true;
  // A save that still cannot be completed ends the start: its files stay
  // as they are, to be completed by a start once the file can be written.
  if (!save_completed) {
    save_incomplete_end(save_pending);
    return kExitFailed;
  }
  if (sikona_eng_load() != 0) {
    file_unreadable_end(paths.sikonastring_eng_csv);
    return kExitFailed;
  }
  ui_text_tables_copy();

  // Network weights.
  if (network_weights_load() != 0) return unwritable_ending();

  // Memory plan.
  if (memory_plan_run() != 0) return unwritable_ending();

  // Settings files (with the ranking names in their place), the bout
  // random ranges, the save slots' files.
  switch (settings_files_load()) {
    case 0: break;
    case -2: file_unreadable_end(file_failure_last()); return kExitFailed;
    default: return unwritable_ending();
  }
  bout_rand_range_copy();
  if (save_slot_files_create() != 0) return unwritable_ending();

  // The pump, twice.
  for (int i = 0; i < 2; ++i) {
    if (window_gone_check()) return -1;
  }

  // The two tuning CSVs; a window gone while data/nagehandan.csv is handled
  // ends with -1, while data/cateyouken.csv is handled with 0.
  switch (tuning_csvs_load()) {
    case 0: break;
    case -2: return quit_with(-1);
    case -3: return quit_with(0);
    case -4: file_refused_end(file_failure_last(), kPlayerCsvMaxBytes); return kExitFailed;
    default: return unwritable_ending();
  }

  // Kit set-up.
  SetMainWindowText(kWindowTitle);
  if (windowsettei == 1) {
    ChangeWindowMode(1);
    SetWindowUserCloseEnableFlag(0);
    SetAlwaysRunFlag(1);
  }
  if (SetWindowIconID(kIconResource) == -1 || SetOutApplicationLogValidFlag(0) == -1 || DxLib_Init() == -1) {
    failure_lines_end({ui(13880), ui(13881)});
    return kExitFailed;
  }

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
    game_fail(std::string(ui(212)) + "\n" + format_checked(ui(3925), {FormatArg(AI_RECORD_BYTES), FormatArg(count)}));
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
  ui_font_set(Face::normal);
  WaitTimer(1);

  // The system tab comes first; the name tables.
  screen_id = ScreenId::system_tab;
  namestring_heyabetu_build();
  namestring_csv_defaults_write();
  namestring_dat_build();
  namestring_riji_build();
  if (riji_title_load() != 0) {
    // A window closed before the tables were built is the window's ending.
    if (!plat::window_open()) return -1;
    message_pair_quit(3933, colour_white());
    DxLib_End();
    return -1;
  }

  // 28.
  if (window_gone_check()) return -1;

  // The dispatcher, then shutdown.
  SetMouseDispFlag(1);
  screen_dispatch();
  DxLib_End();
  return game_failed ? kExitFailed : 0;
}

std::span<const StartupEarlyText> startup_early_texts() { return kEarlyTexts; }

int startup_memory_failure() {
  // The world on disk is as it was: a save that was cut short is completed
  // or undone by the next start, as after a kill.
  if (g_text_read) {
    memory_failure_end();
  } else {
    game_fail(early_text(kMemoryFirst) + "\n" + early_text(kMemoryFirst + 1) + "\n" + early_text(kMemoryFirst + 2));
  }
  DxLib_End();
  return kExitFailed;
}
