/*
 * Archives the career of a retiring wrestler and looks archived careers up by id.
 * retire_archives_write appends to four files as one unit: all are opened first, and any failure
 * puts every opened one back to its old length. It then empties the slot's withdrawal file and
 * raises retire_count. retirerikisi_lookup keeps a sorted index in memory and reads the archive
 * again when that count has changed. It returns the result and also leaves it in the three lookup
 * variables.
 */
#include "people/retire_archive.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "model/file_io.h"
#include "model/paths.h"
#include "model/saturate.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/prompts.h"

namespace {

constexpr int kArchiveFailedMessage = 11076;
constexpr int kLookupNotice = 11403;              // 11403, 11404: the search is running
constexpr int kLookupArchiveMissing = 11405;      // 11405, 11406: data/dat/retirerikisi.dat is missing
constexpr std::size_t kLookupBlockRecords = 870;  // about 1 MiB a read

// The index of the career archive: one entry per rikisiID, from its first
// record in file order, sorted by id.
struct IndexEntry {
  std::int32_t id;
  std::int32_t retire_age;
  std::int32_t saikoui_nameid;
  std::int32_t saikoui_suuji;
};
// filled is set even when the archive gave no entries, so a missing archive is not searched for
// again at each lookup.
struct LookupIndex {
  bool filled = false;
  std::int32_t retire_count = 0;  // the archive's count when it was read
  std::vector<IndexEntry> entries;
};
LookupIndex lookup_index;

// Unlike retirerikisi_index_clear, this also resets the three published results, since a world
// reset must leave none of the old answers.
void lookup_reset() {
  lookup_index = {};
  lookup_retire_age = 0;
  lookup_saikoui_nameid = 0;
  lookup_saikoui_suuji = 0;
}
[[maybe_unused]] const bool registered = world_reset_register(&lookup_reset);

// Appends the whole records of one member to `out`. False when it cannot
// be opened or a read fails (the series ends there, as at a missing file).
bool lookup_member_read(const std::string& path, std::vector<IndexEntry>& out) {
  std::FILE* f = plat::open_file(path.c_str(), "rb");
  if (f == nullptr) return false;
  // The block is a whole number of records, so no record is split between two reads.
  std::vector<std::uint8_t> block(kLookupBlockRecords * kRetireRikisiRecordBytes);
  auto rec = std::make_unique<RetireRikisiRecord>();
  for (;;) {
    const std::size_t got = std::fread(block.data(), 1, block.size(), f);
    // The condition leaves out an incomplete record at the end of the file.
    for (std::size_t at = 0; at + kRetireRikisiRecordBytes <= got; at += kRetireRikisiRecordBytes) {
      fields_read(retire_rikisi_fields(), rec.get(), block.data() + at);
      out.push_back({rec->rikisiID, rec->age, rec->saikoui_nameid, rec->saikoui_suuji});
    }
    // A short read means the end of the file or an error. A file that fills its last block exactly
    // takes one more read, which returns nothing.
    if (got < block.size()) break;
  }
  // The error state has to be read before the file is closed. Records gathered before an error
  // stay in out.
  const bool read_whole = std::ferror(f) == 0;
  std::fclose(f);
  return read_whole;
}

// Reads the archive into the index, with the notice; the message when its
// first member is missing. False when the window went.
bool lookup_index_fill() {
  lookup_index = {};
  // Set before reading, together with the count, so that a failed or interrupted read is not
  // repeated until retire_count changes or the index is cleared.
  lookup_index.filled = true;
  lookup_index.retire_count = retire_count;
  ClearDrawScreen();
  DrawString(100, 300, ui(kLookupNotice), colour_text());
  DrawString(100, 350, ui(kLookupNotice + 1), colour_text());
  present_frame();
  std::vector<IndexEntry>& entries = lookup_index.entries;
  for (int n = 1; n <= kArchiveFamilyFiles; ++n) {
    if (!lookup_member_read(retire_family_path(RetireFamily::rikisi, n), entries)) {
      // Only a failure on the first member is reported. A later one is the normal end of the
      // series.
      if (n == 1) message_pair(kLookupArchiveMissing, kLookupArchiveMissing + 1, colour_white());
      break;
    }
    if (window_gone_check()) {
      entries.clear();
      return false;
    }
  }
  // Sorted by id with the file order kept among equal ids: the first of each id stays.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const IndexEntry& a, const IndexEntry& b) { return a.id < b.id; });
  // unique drops only neighbouring duplicates and therefore needs the sort. Ids 7, 3, 7 become 3,
  // 7, 7 and then 3, 7, with the 7 that came first in the archive.
  entries.erase(std::unique(entries.begin(), entries.end(),
                            [](const IndexEntry& a, const IndexEntry& b) { return a.id == b.id; }),
                entries.end());
  return !window_gone_check();
}

template <std::size_t W, std::size_t N>
void text_copy(std::array<char, W>& dst, const std::array<char, N>& src) {
  text_field_set(dst, text_field_view(src.data(), N));
}

// One file opened for appending, with what it held before.
struct Target {
  std::string path;
  std::int64_t before = -1;  // -1: created by this append
  std::FILE* f = nullptr;
  bool opened = false;
};

bool target_open(Target& t, std::string path) {
  t.path = std::move(path);
  // The length must be taken before opening, because mode "ab" creates a missing file and the
  // difference between new and empty would be lost.
  t.before = file_length(t.path);
  t.f = plat::open_file(t.path.c_str(), "ab");
  t.opened = t.f != nullptr;
  return t.opened;
}

bool bytes_write(Target& t, const std::uint8_t* data, std::size_t size) {
  // Nothing to write counts as success, which is the case for a wrestler without withdrawals.
  return size == 0 || std::fwrite(data, 1, size, t.f) == size;
}

template <class Rec>
bool record_write(Target& t, std::span<const FieldDesc> fields, const Rec& rec) {
  // The buffer starts zeroed and is written whole, so bytes that no field covers go out as zeros.
  std::vector<std::uint8_t> bytes(sizeof(Rec));
  fields_write(fields, &rec, bytes.data());
  return bytes_write(t, bytes.data(), bytes.size());
}

// Closes every target; true when every close succeeded.
bool targets_close(std::span<Target> targets) {
  bool ok = true;
  for (Target& t : targets) {
    if (t.f != nullptr && std::fclose(t.f) != 0) ok = false;
    t.f = nullptr;
  }
  return ok;
}

// Puts every target back as it was: cut to its old size, or removed when the
// append created it.
void targets_restore(std::span<Target> targets) {
  // Call this after targets_close, since data still buffered would otherwise be written after the
  // cut. opened stays true after closing, and so still marks the files to restore.
  for (Target& t : targets) {
    if (t.opened) file_cut_back(t.path, t.before);
  }
}

}  // namespace

std::int32_t lookup_retire_age = 0;
std::int32_t lookup_saikoui_nameid = 0;
std::int32_t lookup_saikoui_suuji = 0;

std::string retire_family_path(RetireFamily family, int n) {
  // The first member has a plain name, and numbers appear in the name from 2 on.
  switch (family) {
    case RetireFamily::kyuujou: return n <= 1 ? paths.r_kyuujou_dat : numbered_path(paths.r_kyuujou_n_dat, n);
    case RetireFamily::rikisi: return n <= 1 ? paths.retirerikisi_dat : numbered_path(paths.retirerikisi_n_dat, n);
    case RetireFamily::kiroku: return n <= 1 ? paths.r_kiroku_dat : numbered_path(paths.r_kiroku_n_dat, n);
  }
  return {};
}

// Gives the number of the member to append to. The caller treats 0 or less as a failure.
int retire_family_target(RetireFamily family) {
  return numbered_file_pick([family](int n) { return retire_family_path(family, n); }, kArchiveFamilyFiles,
                            rolling_file_limit, 0);
}

void retire_rikisi_record_build(int slot, RetireRikisiRecord& out) {
  const auto s = static_cast<std::size_t>(slot);
  const RikisiRecord& r = rikisi_table[s];
  // Everything is reset first, so a name whose index is out of range below simply keeps its
  // default.
  out = {};
  out.rikisiID = r.rikisiID;
  // The ring name is found through sikona_no, which need not equal the slot.
  if (r.sikona_no >= 0 && r.sikona_no < kRikisiCount)
    text_copy(out.sikona, sikona_table[static_cast<std::size_t>(r.sikona_no)]);
  if (r.hometown_no >= 0 && r.hometown_no < kHometownCount) {
    text_copy(out.hometown, hometown_table[static_cast<std::size_t>(r.hometown_no)]);
  }
  if (heya_id_valid(r.heyaID)) text_copy(out.heya_name, heya_name[static_cast<std::size_t>(r.heyaID)]);
  out.heyaID = r.heyaID;
  out.nyuumon_year = r.nyuumon_year;
  out.nyuumon_month = r.nyuumon_month;
  out.retire_year = year;
  out.retire_month = month;
  out.saikoui_nameid = r.saikoui_nameid;
  out.saikoui_suuji = r.saikoui_suuji;
  out.makuuti_win = r.makuuti_win;
  out.makuuti_lost = r.makuuti_lost;
  out.yuushoukaisuu = r.yuushoukaisuu;
  out.kinbosisuu = r.kinbosisuu;
  out.shukunshousuu = r.shukunshousuu;
  out.kantoushousuu = r.kantoushousuu;
  out.ginoushousuu = r.ginoushousuu;
  out.wintotal = r.wintotal;
  out.losttotal = r.losttotal;
  out.renshou = r.renshou;
  out.renpai = r.renpai;
  out.hist_yuushou = r.hist_yuushou;
  out.hist_touzai = r.hist_touzai;
  out.hist_nameid = r.hist_nameid;
  out.hist_suuji = r.hist_suuji;
  out.hist_win = r.hist_win;
  out.hist_lost = r.hist_lost;
  out.tournament_flag = r.tournament_flag;
  out.tournament_win = r.tournament_win;
  out.age = r.age;
}

// Must run while the slot still holds the retiring wrestler, because his record, his counters and
// his withdrawal file are all found by slot.
int retire_archives_write(int slot) {
  const auto s = static_cast<std::size_t>(slot);
  const std::string withdrawals = numbered_path(paths.kyuujou_n_dat, slot);
  std::vector<std::uint8_t> rows;
  if (!file_read_all(withdrawals.c_str(), rows)) rows.clear();  // a missing file holds no rows
  constexpr auto kRowBytes = static_cast<std::size_t>(kKyuujouEntryBytes);
  // The division drops an incomplete row at the end, and the resize cuts the data to match, so
  // count always agrees with the bytes appended.
  const std::size_t count = rows.size() / kRowBytes;
  rows.resize(count * kRowBytes);

  // The four targets, all opened before anything is written.
  std::array<Target, 4> t;
  const int kyuujou_n = retire_family_target(RetireFamily::kyuujou);
  const int rikisi_n = retire_family_target(RetireFamily::rikisi);
  const int kiroku_n = retire_family_target(RetireFamily::kiroku);
  // The chain stops at the first failure. Targets after it stay unopened and are left alone by the
  // restore.
  bool ok = kyuujou_n > 0 && rikisi_n > 0 && kiroku_n > 0 &&
            target_open(t[0], retire_family_path(RetireFamily::kyuujou, kyuujou_n)) &&
            target_open(t[1], paths.r_kyuujou_index_dat) &&
            target_open(t[2], retire_family_path(RetireFamily::rikisi, rikisi_n)) &&
            target_open(t[3], retire_family_path(RetireFamily::kiroku, kiroku_n));

  if (ok) {
    const RikisiRecord& r = rikisi_table[s];
    // Records how many withdrawal rows are appended for this wrestler, which may be 0.
    const KyuujouIndexEntry index{r.rikisiID, static_cast<std::int32_t>(count)};
    auto career = std::make_unique<RetireRikisiRecord>();
    retire_rikisi_record_build(slot, *career);
    auto copy = std::make_unique<RetireKirokuRecord>();
    copy->rikisiID = r.rikisiID;
    // The complete record is kept here as well, beside the selected career fields, together with
    // counters held in tables outside it.
    copy->rikisi = r;
    copy->sanyaku_basho = sanyaku_basho[s];
    copy->makuuti_basho = makuuti_basho[s];
    copy->sekitori_basho = sekitori_basho[s];
    copy->sutamina_na_max = sutamina_na_max[s];
    copy->binnshousei_na_max = binnshousei_na_max[s];
    ok = bytes_write(t[0], rows.data(), rows.size()) && record_write(t[1], kyuujou_index_fields(), index) &&
         record_write(t[2], retire_rikisi_fields(), *career) && record_write(t[3], retire_kiroku_fields(), *copy);
  }
  // The close stands first so that it runs even when a write has already failed.
  ok = targets_close(t) && ok;
  if (!ok) targets_restore(t);

  // The recruit of the slot starts without a withdrawal history.
  file_write_swapped(withdrawals.c_str(), "", 0);
  if (window_gone_check()) return -1;
  if (ok) {
    // Raising the count also makes a filled lookup index stale, so the next lookup will include
    // this wrestler.
    lifetime_count_add(retire_count);
    return 0;
  }
  // A failed archive does not stop the pass: the message is shown and 0 returned, unless the
  // window has gone. The count stays as it was.
  message_pair(kArchiveFailedMessage, kArchiveFailedMessage + 1, colour_white());
  return window_gone_check() ? -1 : 0;
}

// Forces a fresh read at the next lookup even if retire_count is the same as before.
void retirerikisi_index_clear() { lookup_index = {}; }

RetireLookup retirerikisi_lookup(std::int32_t id) {
  RetireLookup result;
  if (!lookup_index.filled || lookup_index.retire_count != retire_count) {
    // An interrupted fill may leave entries behind, so they are dropped and the lookup finds
    // nothing.
    if (!lookup_index_fill()) lookup_index.entries.clear();
  }
  const std::vector<IndexEntry>& entries = lookup_index.entries;
  // The binary search relies on the order made by lookup_index_fill. It returns the first id not
  // below the key, so equality still has to be tested.
  const auto it = std::lower_bound(entries.begin(), entries.end(), id,
                                   [](const IndexEntry& e, std::int32_t key) { return e.id < key; });
  if (it != entries.end() && it->id == id) result = {true, it->retire_age, it->saikoui_nameid, it->saikoui_suuji};
  // Written on a miss too, with the defaults of RetireLookup, so the previous wrestler's values do
  // not linger.
  lookup_retire_age = result.retire_age;
  lookup_saikoui_nameid = result.saikoui_nameid;
  lookup_saikoui_suuji = result.saikoui_suuji;
  return result;
}
