/*
 * Lays the ranking list out on pages and appends it, with snapshots of stable membership and of
 * the elders, to growing archive files. banduke_archive_write drives this: the layout goes into
 * shared world state first, then block_build copies it beside the fields of rikisi_table. The
 * results of a list come later through banduke_result_trailer_append, so lists and trailers
 * alternate in a file. banduke_archive_tail_read relies on that pattern when it reads backwards
 * across files. A window check that ends the work does not undo what is already appended.
 */
#include "schedule/archive.h"

#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/field_table.h"
#include "model/file_io.h"
#include "model/heya.h"
#include "model/paths.h"
#include "model/shell.h"
#include "platform/win_files.h"
#include "ui/palette.h"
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

bool append_file(const char* path, const std::uint8_t* data, std::size_t size) {
  return file_append_checked(path, data, size) == 0;
}

// Appends the stored form of a record described by `fields`.
template <class R>
bool append_record(const char* path, std::span<const FieldDesc> fields, const R& rec) {
  // The record takes sizeof(R) bytes in the file, and bytes that no field writes stay zero.
  std::vector<std::uint8_t> bytes(sizeof(R));
  fields_write(fields, &rec, bytes.data());
  return append_file(path, bytes.data(), bytes.size());
}

// Copies the layout as it stands, so banduke_layout_build must have run for the current ranking
// list.
void block_build(BandukeBlock& b) {
  b.layout = banduke_layout;
  for (int s = 0; s < kRikisiCount; ++s) {
    const RikisiRecord& r = rikisi_table[s];
    b.banduke_nameid[s] = r.banduke_nameid;
    b.banduke_suuji[s] = r.banduke_suuji;
    b.banduke_jun[s] = r.banduke_jun;
    b.age[s] = r.age;
    b.sikona[s] = ring_name_of(s);
    b.hometown[s] = hometown_label[s];
    b.heya_name[s] = heya_name_of(r.heyaID);
  }
  b.last_page = banduke_last_page;
  b.division_page = banduke_division_page;
}

// Appends the block to the newest file or starts the next one. False when
// the game must stop (game_state is then 1).
bool block_append(const BandukeBlock& block, std::int32_t file_limit) {
  const std::int32_t newest = banduke_archive_newest();
  if (newest < 0) return false;
  const std::int32_t size = file_size_get(banduke_archive_path(newest).c_str());
  if (size < 0) {
    file_unwritable_end(banduke_archive_path(newest));
    return false;
  }
  // The limit is tested before the append, so a file may end up above it by one block: a newest
  // file one byte short of the limit still takes the list, and one exactly at it starts the next
  // number.
  const std::int32_t target = size < file_limit ? newest : newest + 1;
  if (!append_record(banduke_archive_path(target).c_str(), banduke_block_fields(), block)) {
    // The choice goes by newest, not target: the messages speak of a pair of files, the first and
    // a numbered one or two numbered ones.
    message_pair_file_end(newest == 1 ? kMsgFirstFileFailed : kMsgNumberedFileFailed, banduke_archive_path(target));
    return false;
  }
  return true;
}

bool shozoku_append() {
  auto snap = std::make_unique<ShozokuSnapshot>();
  // Stamped with the date of the coming tournament, not the one just held.
  banduke_snapshot_date(snap->year, snap->month);
  for (int s = 0; s < kRikisiCount; ++s) {
    snap->rows[s].rikisiID = rikisi_table[s].rikisiID;
    snap->rows[s].heyaID = rikisi_table[s].heyaID;
  }
  return append_record(paths.shozoku_dat, shozoku_snapshot_fields(), *snap);
}

}  // namespace

std::string tosiyori_archive_path(int n) {
  return n <= 1 ? paths.tosiyori_dat : numbered_path(paths.tosiyori_n_dat, n);
}

namespace {

// The elder file that takes the next snapshot: the first, in number order,
// that is missing or at most the limit; the last one when all are above it.
// 0 when the window went during the probe.
int tosiyori_archive_target() {
  // As in the result archives, a negative pick means the window went and becomes 0, which is no
  // file number.
  const int n =
      numbered_file_pick(tosiyori_archive_path, kTosiyoriArchiveFiles, rolling_file_limit, kTosiyoriArchiveFiles);
  return n < 0 ? 0 : n;
}

// 1 written, 0 window gone, -1 the file failed.
int tosiyori_snapshot_append() {
  const int n = tosiyori_archive_target();
  if (n == 0) return 0;
  auto snap = std::make_unique<TosiyoriSnapshot>();
  banduke_snapshot_date(snap->year, snap->month);
  snap->tosiyori = tosiyori_table;
  snap->itimon = itimon_table;
  snap->heya = heya_table;
  snap->heya_name = heya_name;
  return append_record(tosiyori_archive_path(n).c_str(), tosiyori_snapshot_fields(), *snap) ? 1 : -1;
}

}  // namespace

// Places one wrestler at the cursor if he belongs to the current pass. East and west share a row:
// east leaves y alone and west moves it down, so east has to be offered before his west partner.
void banduke_layout_offer(BandukeLayoutCursor& c, std::int32_t slot, int rank_class, std::int32_t x) {
  const int size = c.sizes[static_cast<std::size_t>(c.rank_class)];
  // The page turns before the slot is looked at, so an empty or foreign slot can turn it too. The
  // pair stays together, as west is tested with the same y and size as east.
  if (c.y > kBandukeLayoutBottom - 2 * size) {
    ++c.page;
    c.y = kBandukeLayoutTop;
  }
  if (!rikisi_slot_valid(slot) || rank_class != c.rank_class) return;
  if (x != kBandukeEastX && x != kBandukeWestX) return;
  const auto s = static_cast<std::size_t>(slot);
  c.layout.page[s] = c.page;
  c.layout.x[s] = x;
  c.layout.y[s] = c.y;
  c.layout.size[s] = size;
  ++c.placed;
  // A row is two characters' height and a gap of 2: with size 10, y moves down by 22.
  if (x == kBandukeWestX) c.y += 2 * size + 2;
}

// Runs the passes in table order and lets meet offer the wrestlers of each. The layout is filled
// along the way, but division_page and last_page are set only when all passes are through; after
// false the layout may be partly new beside the old page numbers.
bool banduke_layout_walk(BandukeLayout& layout, std::int32_t& last_page, std::array<std::int32_t, 5>& division_page,
                         const std::array<int, 10>& sizes,
                         const std::function<bool(const BandukeLayoutPass&, BandukeLayoutCursor&)>& meet) {
  BandukeLayoutCursor c{layout, sizes};
  std::array<std::int32_t, 5> firsts = division_page;
  for (const BandukeLayoutPass& pass : kBandukeLayoutPasses) {
    if (pass.new_page) {
      ++c.page;
      c.y = kBandukeLayoutTop;
    }
    // Taken after the page turn above, so it is the page the division begins on. Divisions without
    // such a pass keep their former value.
    if (pass.division_page >= 0) firsts[static_cast<std::size_t>(pass.division_page)] = c.page;
    c.rank_class = pass.rank_class;
    c.placed = 0;
    if (!meet(pass, c)) return false;
    // An odd count means the last wrestler stands without a partner and y was not moved past him.
    // With three placed in turn as east, west, east, this closes the second row so the next pass
    // does not write over it.
    if (pass.close_odd_row && c.placed % 2 == 1) c.y += 2 * sizes[static_cast<std::size_t>(pass.rank_class)] + 2;
  }
  division_page = firsts;
  last_page = c.page;
  return true;
}

bool banduke_layout_build(const std::array<int, 10>& sizes) {
  return banduke_layout_walk(
      banduke_layout, banduke_last_page, banduke_division_page, sizes,
      [](const BandukeLayoutPass& pass, BandukeLayoutCursor& c) {
        const auto division = static_cast<std::size_t>(pass.division);
        for (int pos = kDivisionStart[division]; pos < kDivisionStart[division + 1]; ++pos) {
          const std::int32_t s = banduke_order[static_cast<std::size_t>(pos)];
          if (!rikisi_slot_valid(s)) {
            // An empty place is still offered, with class -1, so that it takes part in the page
            // test but is not placed.
            banduke_layout_offer(c, s, -1, 0);
            continue;
          }
          const RikisiRecord& r = rikisi_table[static_cast<std::size_t>(s)];
          // touzai 1 is the east column and 2 the west; other values give 0, which is neither
          // side.
          const std::int32_t x = r.touzai == 1 ? kBandukeEastX : r.touzai == 2 ? kBandukeWestX : 0;
          banduke_layout_offer(c, s, r.banduke_nameid, x);
        }
        // The window is looked at after the pass's whole division has been offered; a false here
        // ends the walk.
        return !(pass.window_check && window_gone_check());
      });
}

std::string banduke_archive_path(std::int32_t n) {
  return n <= 1 ? paths.bandukekiroku_dat : numbered_path(paths.bandukekiroku_n_dat, n);
}

// Counts up from 2 to the first number without a file: with 1, 2 and 3 present and 4 missing the
// answer is 3. A file behind a gap is not found, so the numbers must stay consecutive. The answer
// is 1 even when no file exists yet, and -1 when the window went.
std::int32_t banduke_archive_newest() {
  std::int32_t newest = 1;
  for (std::int32_t n = 2; n <= kBandukeProbeBound; ++n) {
    const std::int32_t size = file_size_get(banduke_archive_path(n).c_str());
    if (size == -1) return -1;
    if (size < 0) break;
    newest = n;
  }
  return newest;
}

namespace {
// A file of the ranking-list family holds whole lists, each followed by its
// results, and may end with the running list alone; any other length is a
// damaged file whose records would be read out of line.
bool banduke_file_whole(std::int64_t length) {
  // Two lists with one trailer between them leave one block as the rest, which is whole; an empty
  // file leaves 0 and passes too.
  const std::int64_t rest = length % static_cast<std::int64_t>(kBandukeBlockBytes + kBandukeTrailerBytes);
  return rest == 0 || rest == static_cast<std::int64_t>(kBandukeBlockBytes);
}
}  // namespace

// Reads size bytes starting from_end bytes before the end of the whole family, as if its files
// were one. The bytes must lie in a single file: if they run past its end, the answer is short
// with split_is_short and failed without it. What out holds counts only with kBandukeTailRead.
BandukeTailRead banduke_archive_tail_read(std::int64_t from_end, std::uint8_t* out, std::size_t size,
                                          bool split_is_short) {
  const std::int32_t newest = banduke_archive_newest();
  if (newest < 0) return kBandukeTailWindowGone;
  std::int64_t needed = from_end;
  for (std::int32_t n = newest; n >= 1; --n) {
    const BandukeTailRead failed = n == 1 ? kBandukeTailFirstFailed : kBandukeTailNumberedFailed;
    const std::string path = banduke_archive_path(n);
    const std::int32_t length = file_size_get(path.c_str());
    if (length == -1) return kBandukeTailWindowGone;
    if (length < 0) return failed;
    if (!banduke_file_whole(length)) return split_is_short ? kBandukeTailShort : failed;
    // This file is too short to reach back far enough, so its length is taken off and the search
    // goes on in the one before. With 500 bytes wanted and 200 here, the read starts 300 before
    // the end of the previous file.
    if (length < needed) {
      needed -= length;
      continue;
    }
    if (split_is_short && needed < static_cast<std::int64_t>(size)) return kBandukeTailShort;
    std::FILE* f = plat::open_file(path.c_str(), "rb");
    if (f == nullptr) return failed;
    const bool read =
        std::fseek(f, static_cast<long>(length - needed), SEEK_SET) == 0 && std::fread(out, 1, size, f) == size;
    std::fclose(f);
    return read ? kBandukeTailRead : failed;
  }
  // Even the first file was used up, so the family does not reach back that far.
  return kBandukeTailShort;
}

// Gives the date of the tournament the new list is for, two months on: month 9 becomes 11 of the
// same year, and month 11 would be 13 and becomes month 1 of the next year. Before a world exists
// it is year 1, month 1.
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

void hyoji_tosiyori_row_build(int row, HyojiTosiyoriRow& out) {
  // A row out of range leaves the record cleared.
  out = {};
  if (row < 0 || row >= kTosiyoriCount) return;
  const TosiyoriRecord& t = tosiyori_table[row];
  out.year = year;
  out.month = month;
  out.geneki_rikisiID = t.geneki_rikisiID;
  out.geneki_sikona = t.geneki_sikona;
  out.keishousha_rikisi = t.keishousha_rikisi;
  out.keishousha_sikona = ring_name_of(t.keishousha_rikisi);
  out.itimonID = t.itimonID;
  // The id is stored as it is, but an id out of range takes its name from entry 0, which keeps the
  // table access in bounds. The succeeding elder below is treated the same way.
  const int itimon = t.itimonID >= 0 && t.itimonID < kItimonCount ? t.itimonID : 0;
  out.itimon_name = itimon_table[itimon].itimon_name;
  out.heyaID = t.heyaID;
  out.heya_name = heya_name_of(t.heyaID);
  out.sisyou_flag = t.sisyou_flag;
  out.keishousha_tosiyoriID = t.keishousha_tosiyoriID;
  const std::int32_t succ = t.keishousha_tosiyoriID;
  out.keishousha_tosiyori = tosiyori_table[succ >= 0 && succ < kTosiyoriCount ? succ : 0].tosiyori_name;
}

bool hyoji_tosiyori_row_append(int row) {
  if (row < 0 || row >= kTosiyoriStockEnd) return false;
  HyojiTosiyoriRow r{};
  hyoji_tosiyori_row_build(row, r);
  return append_record(numbered_path(paths.hyoji_tosiyori_n_dat, row).c_str(), hyoji_tosiyori_row_fields(), r);
}

// Returns 1 when written, 0 when the window went during the probe and -1 when the append failed;
// the message is left to the caller. It must run before the next list is appended, or the results
// would stand behind the wrong list.
std::int32_t banduke_result_trailer_append(std::int32_t champion, std::int32_t shukunshou, std::int32_t kantoushou,
                                           std::int32_t ginoushou) {
  auto t = std::make_unique<BandukeTrailer>();
  for (int s = 0; s < kRikisiCount; ++s) {
    t->wins[s] = basho_win_count(rikisi_table[s]);
    t->losses[s] = basho_loss_count(rikisi_table[s]);
  }
  t->yuushou = champion;
  t->shukunshou = shukunshou;
  t->kantoushou = kantoushou;
  t->ginoushou = ginoushou;
  const std::int32_t newest = banduke_archive_newest();
  if (newest < 0) return 0;
  return append_record(banduke_archive_path(newest).c_str(), banduke_trailer_fields(), *t) ? 1 : -1;
}

// Returns 1 when everything is written and 0 when the game must stop. The steps are not undone: if
// the elder snapshot fails, the list and the membership snapshot are already in their files.
std::int32_t banduke_archive_write(std::int32_t file_limit) {
  if (window_gone_check()) return 0;
  if (!banduke_layout_build()) return 0;
  auto block = std::make_unique<BandukeBlock>();
  block_build(*block);
  if (!block_append(*block, file_limit)) return 0;
  if (window_gone_check()) return 0;
  if (!shozoku_append()) {
    message_pair_file_end(kMsgArchiveFailed, file_failure_last());
    return 0;
  }
  if (window_gone_check()) return 0;
  // Only a world still being made writes these rows, one to each elder's own file.
  if (game_state == kGameStateNoWorld) {
    for (int row = 0; row < kTosiyoriStockEnd; ++row) {
      if (!hyoji_tosiyori_row_append(row)) {
        message_pair_file_end(kMsgArchiveFailed, file_failure_last());
        return 0;
      }
      if (window_gone_check()) return 0;
    }
  }
  const int elder = tosiyori_snapshot_append();
  // The window went, so there is no file failure to report.
  if (elder == 0) return 0;
  if (elder < 0) {
    message_pair_file_end(kMsgArchiveFailed, file_failure_last());
    return 0;
  }
  if (window_gone_check()) return 0;
  return 1;
}
