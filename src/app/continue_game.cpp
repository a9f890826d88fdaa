#include "app/continue_game.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/file_io.h"
#include "model/le.h"
#include "model/learning.h"
#include "model/paths.h"
#include "model/sakusen.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "persist/save_file.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "world/derived_lists.h"
#include "world/new/new_world.h"

namespace {

constexpr const char* kSavePath = paths.save_dat;
constexpr std::int32_t kItimonSerialFirst = 54;

struct NoticeLine {
  int entry;
  int x, y;
};

// A message page: grey lines on black, presented, then (with `wait`) a press.
void notice_show(std::initializer_list<NoticeLine> lines, bool wait) {
  ClearDrawScreen();
  DrawBox(0, 0, 639, 479, colour_black(), 1);
  const unsigned grey = colour_text();
  for (const NoticeLine& l : lines) DrawString(l.x, l.y, ui(l.entry), grey);
  present_frame();
  if (wait) wait_input_release_press();
}

// The one report for a save that cannot be continued: a file that is
// missing, refused by its checks or of the wrong size.
void not_loaded_report() {
  notice_show({{7293, 250, 208}, {7294, 250, 240}, {7295, 250, 272}}, true);
  screen_id = ScreenId::system_tab;
}

// The file at the game path opened for reading at its start when it holds
// exactly `bytes`; nullptr when it cannot be opened or its size differs.
std::FILE* open_sized(const char* path, std::size_t bytes) {
  std::FILE* f = plat::open_file(path, "rb");
  if (f == nullptr) return nullptr;
  if (std::fseek(f, 0, SEEK_END) == 0 && std::ftell(f) == static_cast<long>(bytes) &&
      std::fseek(f, 0, SEEK_SET) == 0) {
    return f;
  }
  std::fclose(f);
  return nullptr;
}

bool file_has_size(const char* path, std::size_t bytes) {
  std::FILE* f = open_sized(path, bytes);
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}

// One read of the whole file into `dst`; false when it is missing, of another
// size or cannot be read.
bool file_read_exact(const char* path, void* dst, std::size_t bytes) {
  std::FILE* f = open_sized(path, bytes);
  if (f == nullptr) return false;
  const bool ok = std::fread(dst, 1, bytes, f) == bytes;
  std::fclose(f);
  return ok;
}

// data/dat/training.dat: 708 rows of 200 little-endian integers, read into
// `raw` and put into keiko_plan only once the save has been accepted.
bool keiko_plan_stage(std::vector<std::uint8_t>& raw) {
  raw.resize(kKeikoPlanBytes);
  return file_read_exact(paths.training_dat, raw.data(), raw.size());
}
void keiko_plan_commit(const std::vector<std::uint8_t>& raw) {
  const std::uint8_t* at = raw.data();
  for (auto& row : keiko_plan) {
    for (auto& cell : row) {
      cell = le::i32(at);
      at += 4;
    }
  }
}

std::string learning_path(const char* file) { return path_join(paths.aidata_now_folder, file); }

// Calls fn(ref) for each learning table this run's memory mode holds (none
// when memory is short, the two score tables, with the extension also the
// four per-opponent tables); a table that was not allocated is never touched
// and needs no file. False at the first call that fails.
template <class Fn>
bool each_held_learning_table(Fn fn) {
  if (memoryfusokuflag != 0) return true;
  for (const auto& ref : kScoreTables) {
    if (*ref.table != nullptr && !fn(ref)) return false;
  }
  if (memorykakuchouflag != 1) return true;
  for (const auto& ref : kExtensionTables) {
    if (*ref.table != nullptr && !fn(ref)) return false;
  }
  return true;
}

// Every learning file the load will need is there with its size, so that a
// missing one is found before the world is replaced.
bool learning_files_present() {
  return each_held_learning_table(
      [](const auto& ref) { return file_has_size(learning_path(ref.file).c_str(), ref.bytes); });
}

bool learning_tables_read() {
  return each_held_learning_table([](const auto& ref) {
    const bool ok = file_read_exact(learning_path(ref.file).c_str(), *ref.table, ref.bytes);
    refresh_if_stale();
    return ok;
  });
}

// The reconciliation's three-line notice.
void mode_notice_show(int first) {
  notice_show({{first, 10, 240}, {first + 1, 250, 304}, {first + 2, 250, 336}}, true);
}
// The five-line notices of a mode this run holds and the save lacks.
void mode_gap_notice_show(int first) {
  notice_show({{first, 250, 208},
               {first + 1, 250, 240},
               {first + 2, 250, 304},
               {first + 3, 250, 320},
               {first + 4, 250, 336}},
              true);
}

}  // namespace

void memory_modes_reconcile() {
  const int f = memoryfusokuflag;
  const int k = memorykakuchouflag;
  std::uint8_t& sf = memoryfusokuflag_saved;
  std::uint8_t& sk = memorykakuchouflag_saved;

  if (f == 1 && sf == 1 && sk == 1) mode_notice_show(7298);
  if (f == 1 && sf == 0 && sk == 1) mode_notice_show(7301);
  if (f == 1 && sf == 0 && sk == 0) mode_notice_show(7304);
  if (f == 0 && k == 0 && sf == 0 && sk == 1) mode_notice_show(7307);

  if (sf == 0 && f == 1) sf = 1;
  if (sk == 1 && f == 1) sk = 0;
  if (sk == 1 && k == 0) sk = 0;

  if (f != sf) {
    // This run holds the learning tables; the save was made without them.
    mode_gap_notice_show(7310);
  } else if (f == 1) {
    // No learning tables in this run: learned tactics fall back to the default.
    for (SakusenRecord& s : sakusen_table) {
      if (s.mode == sakusen_mode::gakushuu) s.mode = sakusen_mode::kitei;
    }
  }
  if (k != sk) mode_gap_notice_show(7315);
}

void saved_game_continue() {
  notice_show({{7290, 250, 208}, {7291, 250, 240}}, false);
  if (window_gone_check()) return;

  // Every file is checked before anything changes: the training plan is
  // staged, the learning files must be there with their sizes, and the save's
  // size, version and wrestler table are checked before its tables are
  // applied. A refused save is reported like a missing one.
  std::vector<std::uint8_t> plan;
  if (!keiko_plan_stage(plan) || !learning_files_present()) {
    not_loaded_report();
    return;
  }
  refresh_if_stale();
  if (save_file_read(kSavePath) != 0) {
    not_loaded_report();
    return;
  }
  keiko_plan_commit(plan);
  refresh_if_stale();

  memory_modes_reconcile();
  refresh_if_stale();
  if (window_gone_check()) return;
  refresh_if_stale();

  if (itimon_serial_next < kItimonSerialFirst) itimon_serial_next = kItimonSerialFirst;
  bug_flags_trace("a", plat::cp932_from_utf8("前回の続きロード後\n").c_str());

  if (!learning_tables_read()) {
    not_loaded_report();
    return;
  }

  heya_member_count_rebuild();
  banduke_order_rebuild();
  if (window_gone_check()) return;
  heya_members_rebuild();
  if (window_gone_check()) return;
  ranking_lists_rebuild();
  if (window_gone_check()) return;

  fast_forward_mode = kFastForwardOff;
  fast_forward_day = kFastForwardNoDay;
  screen_id = ScreenId::season;
  notice_show({{7320, 250, 208}, {7321, 250, 240}}, true);
}
