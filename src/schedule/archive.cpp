#include "schedule/archive.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "model/field_table.h"
#include "model/heya.h"
#include "model/le.h"
#include "model/shell.h"
#include "platform/win_files.h"
#include "ui/present.h"
#include "ui/prompts.h"

namespace {

// Messages: the two ranking-list files the block could not be appended to
// (the first and a numbered one, or two numbered ones), and any other
// archive file that could not be written.
inline constexpr int kMsgFirstFileFailed = 7786;
inline constexpr int kMsgNumberedFileFailed = 7788;
inline constexpr int kMsgArchiveFailed = 13860;

// The probe of the ranking-list files has no upper number; this bound only
// keeps the loop finite.
inline constexpr std::int32_t kBandukeProbeBound = 1000000;

inline constexpr int kLayoutTop = 72;
inline constexpr int kLayoutBottom = 366;
inline constexpr int kEastX = 187;
inline constexpr int kWestX = 411;

// One group of the layout: the class it places, the positions it scans and
// what happens around it (the division-page slot is -1 for none).
struct LayoutGroup {
  int rank_class;
  int first, end;
  bool new_page;
  int division_page;
  bool close_odd_row;
  bool window_check;
};
inline constexpr std::array<LayoutGroup, 10> kLayoutGroups = {{
    {0, 0, 40, false, -1, true, false},
    {1, 0, 40, false, -1, true, false},
    {2, 0, 40, false, -1, true, false},
    {3, 0, 40, false, -1, false, false},
    {4, 0, 40, true, -1, false, true},
    {5, 40, 68, true, 0, false, true},
    {6, 68, 188, true, 1, false, true},
    {7, 188, 388, true, 2, false, true},
    {8, 388, 628, true, 3, false, true},
    {9, 628, 708, true, 4, false, false},
}};


// Copies a fixed-width text cell, terminated on a character boundary.
void put_text(std::uint8_t* dst, const char* src, std::size_t width) {
  std::memcpy(dst, src, width);
  text_terminate(reinterpret_cast<char*>(dst), width);
}

// The ring name of a wrestler slot; slot 0's for a slot out of range.
const char* ring_name_of(std::int32_t slot) {
  const RikisiRecord& r = rikisi_table[rikisi_slot_valid(slot) ? slot : 0];
  return sikona_table[rikisi_slot_valid(r.sikona_no) ? r.sikona_no : 0].data();
}
const char* heya_name_of(std::int32_t id) { return heya_name[heya_id_valid(id) ? id : 0].data(); }

bool append_file(const char* path, const std::uint8_t* data, std::size_t size) {
  std::FILE* f = plat::open_file(path, "ab");
  if (f == nullptr) return false;
  const bool written = std::fwrite(data, 1, size, f) == size;
  return std::fclose(f) == 0 && written;
}

// Shows the message of a failed archive write and ends the game.
void archive_failed(int first_entry) {
  message_pair(first_entry, first_entry + 1);
  game_state = kGameStateQuit;
}

void block_build(std::vector<std::uint8_t>& b) {
  b.assign(kBandukeBlockBytes, 0);
  for (int s = 0; s < kRikisiCount; ++s) {
    const RikisiRecord& r = rikisi_table[s];
    le::put_i32(&b[0 + 4 * s], banduke_layout.page[s]);
    le::put_i32(&b[2832 + 4 * s], banduke_layout.x[s]);
    le::put_i32(&b[5664 + 4 * s], banduke_layout.y[s]);
    le::put_i32(&b[8496 + 4 * s], banduke_layout.size[s]);
    le::put_i8(&b[11328 + s], r.banduke_nameid);
    le::put_i8(&b[12036 + s], r.banduke_suuji);
    le::put_i32(&b[12744 + 4 * s], r.banduke_jun);
    le::put_i32(&b[15576 + 4 * s], r.age);
    put_text(&b[18408 + 12 * s], ring_name_of(s), 12);
    put_text(&b[26904 + 7 * s], hometown_label[s].data(), 7);
    put_text(&b[31860 + 12 * s], heya_name_of(r.heyaID), 12);
  }
  le::put_i32(&b[40356], banduke_last_page);
  for (int i = 0; i < 5; ++i) le::put_i32(&b[40360 + 4 * i], banduke_division_page[i]);
}

// Appends the block to the newest file or starts the next one. False when
// the game must stop (game_state is then 1).
bool block_append(const std::vector<std::uint8_t>& block) {
  const std::int32_t newest = banduke_archive_newest();
  if (newest < 0) return false;
  const std::int32_t size = file_size_get(banduke_archive_path(newest).data());
  if (size < 0) {
    game_state = kGameStateQuit;
    return false;
  }
  const std::int32_t target = size < rolling_file_limit ? newest : newest + 1;
  if (!append_file(banduke_archive_path(target).data(), block.data(), block.size())) {
    archive_failed(newest == 1 ? kMsgFirstFileFailed : kMsgNumberedFileFailed);
    return false;
  }
  return true;
}

bool shozoku_append() {
  std::vector<std::uint8_t> b(kShozokuSnapshotBytes, 0);
  std::int32_t y = 0, m = 0;
  banduke_snapshot_date(y, m);
  le::put_i32(&b[0], y);
  le::put_i32(&b[4], m);
  for (int s = 0; s < kRikisiCount; ++s) {
    le::put_i32(&b[8 + 5 * s], rikisi_table[s].rikisiID);
    le::put_i8(&b[12 + 5 * s], rikisi_table[s].heyaID);
  }
  return append_file("data/dat/shozoku.dat", b.data(), b.size());
}

std::array<char, 48> tosiyori_archive_path(int n) {
  std::array<char, 48> path{};
  if (n <= 1) {
    std::snprintf(path.data(), path.size(), "data/dat/tosiyori.dat");
  } else {
    std::snprintf(path.data(), path.size(), "data/dat/tosiyori%d.dat", n);
  }
  return path;
}

// The elder file that takes the next snapshot: the first, in number order,
// that is missing or at most the limit; the last one when all are above it.
// 0 when the window went during the probe.
int tosiyori_archive_target() {
  for (int n = 1; n <= kTosiyoriArchiveFiles; ++n) {
    const std::int32_t size = file_size_get(tosiyori_archive_path(n).data());
    if (size == -1) return 0;
    if (size < 0 || size <= rolling_file_limit) return n;
  }
  return kTosiyoriArchiveFiles;
}

// 1 written, 0 window gone, -1 the file failed.
int tosiyori_snapshot_append() {
  const int n = tosiyori_archive_target();
  if (n == 0) return 0;
  std::vector<std::uint8_t> b(kTosiyoriSnapshotBytes, 0);
  std::int32_t y = 0, m = 0;
  banduke_snapshot_date(y, m);
  le::put_i32(&b[0], y);
  le::put_i32(&b[4], m);
  std::size_t at = 8;
  for (const TosiyoriRecord& t : tosiyori_table) {
    tosiyori_write(t, &b[at]);
    at += kTosiyoriRecordBytes;
  }
  for (const ItimonRecord& i : itimon_table) {
    itimon_write(i, &b[at]);
    at += kItimonRecordBytes;
  }
  for (const HeyaRecord& h : heya_table) {
    heya_write(h, &b[at]);
    at += kHeyaRecordBytes;
  }
  for (const auto& name : heya_name) {
    std::memcpy(&b[at], name.data(), name.size());
    at += name.size();
  }
  return append_file(tosiyori_archive_path(n).data(), b.data(), b.size()) ? 1 : -1;
}

}  // namespace

bool banduke_layout_build(const std::array<int, 10>& sizes) {
  int page = 0;
  int y = kLayoutTop;
  for (const LayoutGroup& g : kLayoutGroups) {
    const int size = sizes[g.rank_class];
    const int row = 2 * size + 2;
    if (g.new_page) {
      ++page;
      y = kLayoutTop;
    }
    if (g.division_page >= 0) banduke_division_page[g.division_page] = page;
    int placed = 0;
    for (int pos = g.first; pos < g.end; ++pos) {
      if (y > kLayoutBottom - 2 * size) {
        ++page;
        y = kLayoutTop;
      }
      const std::int32_t s = banduke_order[pos];
      if (!rikisi_slot_valid(s) || rikisi_table[s].banduke_nameid != g.rank_class) continue;
      const int side = rikisi_table[s].touzai;
      if (side != 1 && side != 2) continue;
      banduke_layout.page[s] = page;
      banduke_layout.x[s] = side == 1 ? kEastX : kWestX;
      banduke_layout.y[s] = y;
      banduke_layout.size[s] = size;
      ++placed;
      if (side == 2) y += row;
    }
    if (g.close_odd_row && placed % 2 == 1) y += row;
    if (g.window_check && window_gone_check()) return false;
  }
  banduke_last_page = page;
  return true;
}

std::array<char, 48> banduke_archive_path(std::int32_t n) {
  std::array<char, 48> path{};
  if (n <= 1) {
    std::snprintf(path.data(), path.size(), "data/dat/bandukekiroku.dat");
  } else {
    std::snprintf(path.data(), path.size(), "data/dat/bandukekiroku%d.dat", n);
  }
  return path;
}

std::int32_t banduke_archive_newest() {
  std::int32_t newest = 1;
  for (std::int32_t n = 2; n <= kBandukeProbeBound; ++n) {
    const std::int32_t size = file_size_get(banduke_archive_path(n).data());
    if (size == -1) return -1;
    if (size < 0) break;
    newest = n;
  }
  return newest;
}

void banduke_snapshot_date(std::int32_t& out_year, std::int32_t& out_month) {
  if (game_state == kGameStateNoWorld) {
    out_year = 1;
    out_month = 1;
    return;
  }
  out_year = year;
  out_month = month + 2;
  if (out_month > 12) {
    out_year = year + 1;
    out_month = 1;
  }
}

void hyoji_tosiyori_row_build(int row, std::array<std::uint8_t, kHyojiTosiyoriRowBytes>& out) {
  out.fill(0);
  if (row < 0 || row >= kTosiyoriCount) return;
  const TosiyoriRecord& t = tosiyori_table[row];
  std::uint8_t* b = out.data();
  le::put_i32(b + 0, year);
  le::put_i32(b + 4, month);
  le::put_i32(b + 8, t.geneki_rikisiID);
  put_text(b + 12, t.geneki_sikona.data(), 12);
  le::put_i32(b + 24, t.keishousha_rikisi);
  put_text(b + 28, ring_name_of(t.keishousha_rikisi), 12);
  le::put_i8(b + 40, t.itimonID);
  const int itimon = t.itimonID >= 0 && t.itimonID < kItimonCount ? t.itimonID : 0;
  put_text(b + 41, itimon_table[itimon].itimon_name.data(), 12);
  le::put_i8(b + 53, t.heyaID);
  put_text(b + 54, heya_name_of(t.heyaID), 12);
  le::put_u8(b + 66, t.sisyou_flag);
  le::put_i32(b + 67, t.keishousha_tosiyoriID);
  const std::int32_t succ = t.keishousha_tosiyoriID;
  put_text(b + 71, tosiyori_table[succ >= 0 && succ < kTosiyoriCount ? succ : 0].tosiyori_name.data(), 12);
}

bool hyoji_tosiyori_row_append(int row) {
  if (row < 0 || row >= kTosiyoriStockEnd) return false;
  std::array<std::uint8_t, kHyojiTosiyoriRowBytes> b{};
  hyoji_tosiyori_row_build(row, b);
  std::array<char, 48> path{};
  std::snprintf(path.data(), path.size(), "data/dat/hyoji_tosiyori%d.dat", row);
  return append_file(path.data(), b.data(), b.size());
}

std::int32_t banduke_result_trailer_append(std::int32_t champion, std::int32_t shukunshou,
                                           std::int32_t kantoushou, std::int32_t ginoushou) {
  std::vector<std::uint8_t> b(kBandukeTrailerBytes, 0);
  for (int s = 0; s < kRikisiCount; ++s) {
    std::int32_t wins = 0, losses = 0;
    for (int d = 0; d < kBashoDays; ++d) {
      wins += rikisi_table[s].winflag[d] == 1 ? 1 : 0;
      losses += rikisi_table[s].lostflag[d] == 1 ? 1 : 0;
    }
    le::put_i32(&b[4 * s], wins);
    le::put_i32(&b[2832 + 4 * s], losses);
  }
  le::put_i32(&b[5664], champion);
  le::put_i32(&b[5668], shukunshou);
  le::put_i32(&b[5672], kantoushou);
  le::put_i32(&b[5676], ginoushou);
  const std::int32_t newest = banduke_archive_newest();
  if (newest < 0) return 0;
  return append_file(banduke_archive_path(newest).data(), b.data(), b.size()) ? 1 : -1;
}

std::int32_t banduke_archive_write() {
  if (window_gone_check()) return 0;
  if (!banduke_layout_build()) return 0;
  std::vector<std::uint8_t> block;
  block_build(block);
  if (!block_append(block)) return 0;
  if (window_gone_check()) return 0;
  if (!shozoku_append()) {
    archive_failed(kMsgArchiveFailed);
    return 0;
  }
  if (window_gone_check()) return 0;
  if (game_state == kGameStateNoWorld) {
    for (int row = 0; row < kTosiyoriStockEnd; ++row) {
      if (!hyoji_tosiyori_row_append(row)) {
        archive_failed(kMsgArchiveFailed);
        return 0;
      }
      if (window_gone_check()) return 0;
    }
  }
  const int elder = tosiyori_snapshot_append();
  if (elder == 0) return 0;
  if (elder < 0) {
    archive_failed(kMsgArchiveFailed);
    return 0;
  }
  if (window_gone_check()) return 0;
  return 1;
}
