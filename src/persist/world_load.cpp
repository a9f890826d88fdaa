#include "persist/world_load.h"

#include <cstdio>
#include <initializer_list>

#include "model/file_io.h"
#include "model/le.h"
#include "model/learning.h"
#include "model/paths.h"
#include "model/sakusen.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/block_io.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/settings_frame.h"
#include "world/derived_lists.h"

namespace {

constexpr std::int32_t kItimonSerialFirst = 54;

// The file at the game path opened for reading at its start when it holds
// exactly `bytes`; nullptr when it cannot be opened or its size differs.
std::FILE* open_sized(const char* path, std::size_t bytes) {
  std::FILE* f = plat::open_file(path, "rb");
  if (f == nullptr) return nullptr;
  if (std::fseek(f, 0, SEEK_END) == 0 && std::ftell(f) == static_cast<long>(bytes) && std::fseek(f, 0, SEEK_SET) == 0) {
    return f;
  }
  std::fclose(f);
  return nullptr;
}

// The lines on the kit's notice, presented; then (with `wait`) a press.
// Without a wait the game works on under the notice, so it is on the display
// before this returns.
void notice_lines_show(std::initializer_list<NoticeLine> lines, bool wait) {
  std::vector<NoticeText> shown;
  for (const NoticeLine& l : lines) {
    ScreenText t = l.text;
    std::string path;
    if (l.path != nullptr) {
      path = path_shown(l.path);
      t.text = path.c_str();
    }
    shown.push_back({screen_text_string(t), t.x, t.y, ink_colour(t.ink)});
  }
  if (wait) {
    notice_page(shown);
  } else {
    notice_page_shown(shown);
  }
}

void notice_wait(std::initializer_list<NoticeLine> lines) { notice_show(lines, true); }
void mode_notice_show(const std::array<int, 3>& e) {
  notice_wait({{e[0], 10, 240}, {e[1], 250, 304}, {e[2], 250, 336}});
}
void mode_gap_notice_show(int first) {
  notice_wait(
      {{first, 250, 208}, {first + 1, 250, 240}, {first + 2, 250, 304}, {first + 3, 250, 320}, {first + 4, 250, 336}});
}

}  // namespace

void notice_show(std::initializer_list<NoticeLine> lines, bool wait) { notice_lines_show(lines, wait); }

bool file_has_size(const char* path, std::size_t bytes) {
  std::FILE* f = open_sized(path, bytes);
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}

bool file_read_exact(const char* path, void* dst, std::size_t bytes) {
  std::FILE* f = open_sized(path, bytes);
  if (f == nullptr) return false;
  const bool ok = plat::block_read(f, dst, bytes);
  std::fclose(f);
  return ok;
}

std::vector<HeldLearningTable> held_learning_tables() {
  std::vector<HeldLearningTable> held;
  if (memoryfusokuflag != 0) return held;
  for (const auto& ref : kScoreTables) {
    if (*ref.table != nullptr) held.push_back({*ref.table, ref.bytes, ref.file});
  }
  if (memorykakuchouflag != 1) return held;
  for (const auto& ref : kExtensionTables) {
    if (*ref.table != nullptr) held.push_back({*ref.table, ref.bytes, ref.file});
  }
  return held;
}

bool learning_files_present(const char* folder) {
  for (const HeldLearningTable& t : held_learning_tables()) {
    if (!file_has_size(path_join(folder, t.file).c_str(), t.bytes)) return false;
  }
  return true;
}

bool learning_tables_read(const char* folder) {
  for (const HeldLearningTable& t : held_learning_tables()) {
    const bool ok = file_read_exact(path_join(folder, t.file).c_str(), t.table, t.bytes);
    refresh_if_stale();
    if (!ok) return false;
  }
  return true;
}

void memory_modes_reconcile(const MemoryNotices& notices) {
  const int f = memoryfusokuflag;
  const int k = memorykakuchouflag;
  std::uint8_t& sf = memoryfusokuflag_saved;
  std::uint8_t& sk = memorykakuchouflag_saved;

  if (f == 1 && sf == 1 && sk == 1) mode_notice_show(notices.modes[0]);
  if (f == 1 && sf == 0 && sk == 1) mode_notice_show(notices.modes[1]);
  if (f == 1 && sf == 0 && sk == 0) mode_notice_show(notices.modes[2]);
  if (f == 0 && k == 0 && sf == 0 && sk == 1) mode_notice_show(notices.modes[3]);

  if (sf == 0 && f == 1) sf = 1;
  if (sk == 1 && f == 1) sk = 0;
  if (sk == 1 && k == 0) sk = 0;

  if (f != sf) {
    // This run holds the learning tables; the save was made without them.
    mode_gap_notice_show(notices.fusoku_gap);
  } else if (f == 1) {
    // No learning tables in this run: learned tactics fall back to the default.
    for (SakusenRecord& s : sakusen_table) {
      if (s.mode == sakusen_mode::gakushuu) s.mode = sakusen_mode::kitei;
    }
  }
  if (k != sk) mode_gap_notice_show(notices.kakuchou_gap);
}

void itimon_serial_floor() {
  if (itimon_serial_next < kItimonSerialFirst) itimon_serial_next = kItimonSerialFirst;
}

bool loaded_lists_rebuild() {
  heya_member_count_rebuild();
  banduke_order_rebuild();
  if (window_gone_check()) return false;
  heya_members_rebuild();
  if (window_gone_check()) return false;
  ranking_lists_rebuild();
  if (window_gone_check()) return false;
  saved_state_clamp();
  return true;
}
