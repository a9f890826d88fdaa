#include "app/continue_game.h"

#include <cstdint>
#include <string>
#include <vector>

#include "model/file_io.h"
#include "model/keiko_plan.h"
#include "model/paths.h"
#include "model/saved.h"
#include "model/shell.h"
#include "persist/save_file.h"
#include "persist/working_set.h"
#include "persist/world_load.h"
#include "platform/cp932.h"
#include "ui/present.h"
#include "world/derived_lists.h"

namespace {

constexpr const char* kSavePath = paths.save_dat;

constexpr int kDamagedFile = 7289;  // a file's path (%s)

// No save to continue (a fresh install, or one never saved), or a world
// whose files could not all be put back.
void not_loaded_report() {
  notice_show({{7293, 250, 208}, {7294, 250, 240}, {7295, 250, 272}}, true);
  screen_id = ScreenId::system_tab;
}

// A save that cannot be continued for one of its files (`path`, a game
// path), missing, refused by its checks or of the wrong size: the report
// names it and says what the player can do. Nothing has changed.
void file_fault_report(const char* path) {
  notice_show({{7293, 250, 208},
               {kContinueFileFault, 250, 240},
               {{kDamagedFile, 250, 272}, path},
               {kContinueFileFault + 1, 250, 304},
               {kContinueFileFault + 2, 250, 320},
               {7295, 250, 352}},
              true);
  screen_id = ScreenId::system_tab;
}

// A save of another version than this program's.
void wrong_version_report() {
  notice_show({{7296, 250, 208}, {7297, 250, 240}}, true);
  screen_id = ScreenId::system_tab;
}

// The report of a save refused by save_file_read's result (or its version check's).
void refused_report(int result) {
  if (result == kSaveWrongVersion) {
    wrong_version_report();
  } else if (result == -1) {
    not_loaded_report();
  } else {
    file_fault_report(kSavePath);
  }
}

// A file of the saved world that a save's commit cannot stand behind (it
// lost committed bytes, or names a path that is not the commit's): the
// report names it and tells the player his ways on. Nothing has changed.
constexpr int kDamagedFirst = 7288;  // a file of the saved game is damaged
constexpr int kDamagedWayOn = 7292;  // what the player can do
void damaged_report(const std::string& path) {
  notice_show({{kDamagedFirst, 250, 208},
               {{kDamagedFile, 250, 240}, path.c_str()},
               {kDamagedWayOn, 250, 272},
               {7295, 250, 304}},
              true);
  screen_id = ScreenId::system_tab;
}

// The continue entry's own texts of the memory-mode notices.
constexpr MemoryNotices kMemoryNotices{
    {{{7298, 7299, 7300}, {7301, 7302, 7303}, {7304, 7305, 7306}, {7307, 7308, 7309}}}, 7310, 7315};

}  // namespace

void continue_memory_modes_reconcile() { memory_modes_reconcile(kMemoryNotices); }

void saved_game_continue() {
  notice_show({{7290, 250, 208}, {7291, 250, 240}}, false);
  if (window_gone_check()) return;

  // The world's files back to the save's commit (start-up did so already;
  // a committed file found damaged now, or a save not yet completed, refuses
  // the save, by its file).
  std::string damaged;
  switch (working_set_restore(&damaged)) {
    case kCommitDamaged: damaged_report(damaged); return;
    case kRestoreFailed: not_loaded_report(); return;
    // A save not all put in place is never continued mixed: the game ends,
    // and the next start completes it once the file can be written.
    case kCommitPending: save_incomplete_end(damaged); return;
    default: break;
  }

  // Every file is checked before anything changes: the save's version
  // first (a save of another version has its own report, whatever else is
  // missing), then the training plan is staged, the learning files must be
  // there with their sizes, and the save's size, version and wrestler table
  // are checked before its tables are applied. Any other refused save is
  // reported like a missing one.
  if (const int version = save_file_version_check(kSavePath); version != 0) {
    refused_report(version);
    return;
  }
  std::vector<std::uint8_t> plan;
  if (!keiko_plan_stage(paths.training_dat, plan)) {
    file_fault_report(paths.training_dat);
    return;
  }
  if (std::string missing; !learning_files_present(paths.aidata_now_folder, &missing)) {
    file_fault_report(missing.c_str());
    return;
  }
  refresh_if_stale();
  if (const int read = save_file_read(kSavePath); read != 0) {
    refused_report(read);
    return;
  }
  keiko_plan_commit(plan);
  refresh_if_stale();

  memory_modes_reconcile(kMemoryNotices);
  refresh_if_stale();
  if (window_gone_check()) return;
  refresh_if_stale();

  itimon_serial_floor();
  bug_flags_trace("a", plat::cp932_from_utf8("前回の続きロード後\n").c_str());

  if (std::string unread; !learning_tables_read(paths.aidata_now_folder, &unread)) {
    file_fault_report(unread.c_str());
    return;
  }

  if (!loaded_lists_rebuild()) return;

  fast_forward_mode = kFastForwardOff;
  fast_forward_day = kFastForwardNoDay;
  screen_id = ScreenId::season;
  notice_show({{7320, 250, 208}, {7321, 250, 240}}, true);
}
