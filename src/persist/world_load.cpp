#include "persist/world_load.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <vector>

#include "bout/driver/prev_banduke.h"
#include "model/archive_records.h"
#include "model/field_table.h"

#include "model/file_io.h"
#include "model/le.h"
#include "model/learning.h"
#include "model/paths.h"
#include "model/sakusen.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/block_io.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "schedule/archive.h"
#include "tournament_rules/prizes.h"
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

void notice_wait(std::initializer_list<NoticeLine> lines) { notice_show(lines, true); }
void mode_notice_show(const std::array<int, 3>& e) {
  notice_wait({{e[0], 10, 240}, {e[1], 250, 304}, {e[2], 250, 336}});
}
void mode_gap_notice_show(int first) {
  notice_wait(
      {{first, 250, 208}, {first + 1, 250, 240}, {first + 2, 250, 304}, {first + 3, 250, 320}, {first + 4, 250, 336}});
}

}  // namespace

// The lines on the kit's notice, presented; then (with `wait`) a press.
// Without a wait the game works on under the notice, so it is on the display
// before this returns.
void notice_show(std::initializer_list<NoticeLine> lines, bool wait) {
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

bool learning_files_present(const char* folder, std::string* missing) {
  for (const HeldLearningTable& t : held_learning_tables()) {
    const std::string path = path_join(folder, t.file);
    if (!file_has_size(path.c_str(), t.bytes)) {
      if (missing != nullptr) *missing = path;
      return false;
    }
  }
  return true;
}

bool learning_tables_read(const char* folder, std::string* unread) {
  for (const HeldLearningTable& t : held_learning_tables()) {
    const std::string path = path_join(folder, t.file);
    const bool ok = file_read_exact(path.c_str(), t.table, t.bytes);
    refresh_if_stale();
    if (!ok) {
      if (unread != nullptr) *unread = path;
      return false;
    }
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

namespace {

std::int32_t slot_or_none(std::int32_t slot) { return rikisi_slot_valid(slot) ? slot : -1; }

// The promotions of the running list that the progress views mark, made
// again from the records: a new yokozuna, an oozeki promoted for the first
// time (his ceremony's first showing), and an oozeki back after one
// tournament at sekiwake.
void promotions_restore() {
  using namespace banduke_class;
  shoushin_count = ozeki_count = 0;
  for (std::int32_t s = 0; s < kRikisiCount; ++s) {
    const RikisiRecord& r = rikisi_table[static_cast<std::size_t>(s)];
    const int now = r.banduke_nameid, was = r.hist_nameid[0];
    if (was < 0 || now >= was || now > oozeki) continue;
    const bool ozeki_before = std::find(r.hist_nameid.begin(), r.hist_nameid.end(), oozeki) != r.hist_nameid.end();
    if (now == oozeki && was == sekiwake && r.hist_nameid[1] == oozeki) {
      ozeki_list[static_cast<std::size_t>(ozeki_count++)] = s;
    } else if (now == yokoduna || !ozeki_before) {
      shoushin_list[static_cast<std::size_t>(shoushin_count++)] = s;
    }
  }
}

// What a run keeps only in memory from the last tournament, put back from
// the world's files: the promotions above, its three prize winners from the
// result trailer of the ranking-list archive (on the withdrawal-aware path
// the running list's block follows that trailer), the champions-tournament
// mark of the tournament after one, and the progress views' review, which is
// read again. A trailer that cannot be read leaves the prizes unawarded.
// False when the window went.
bool last_tournament_restore() {
  review_data_forget();
  promotions_restore();
  tournament_held_flag = year % tournament_year_period() == 0 && month == 9 ? 1 : 0;
  shukunshou_rikisi = kantoushou_rikisi = ginoushou_rikisi = -1;
  if (basho_count < 1) return true;
  const std::int64_t from_end =
      static_cast<std::int64_t>(kBandukeTrailerBytes) + (kyuujousettei == 1 ? std::int64_t{kBandukeBlockBytes} : 0);
  std::vector<std::uint8_t> bytes(kBandukeTrailerBytes);
  const BandukeTailRead got = banduke_archive_tail_read(from_end, bytes.data(), bytes.size(), true);
  if (got == kBandukeTailWindowGone) return false;
  if (got != kBandukeTailRead) return true;
  auto trailer = std::make_unique<BandukeTrailer>();
  fields_read(banduke_trailer_fields(), trailer.get(), bytes.data());
  shukunshou_rikisi = slot_or_none(trailer->shukunshou);
  kantoushou_rikisi = slot_or_none(trailer->kantoushou);
  ginoushou_rikisi = slot_or_none(trailer->ginoushou);
  return true;
}

}  // namespace

bool loaded_lists_rebuild() {
  heya_member_count_rebuild();
  banduke_order_rebuild();
  if (window_gone_check()) return false;
  heya_members_rebuild();
  if (window_gone_check()) return false;
  ranking_lists_rebuild();
  if (window_gone_check()) return false;
  saved_state_clamp();
  return last_tournament_restore() && !window_gone_check();
}
