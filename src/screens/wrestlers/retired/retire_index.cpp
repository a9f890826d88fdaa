#include "screens/wrestlers/retired/retire_index.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "model/le.h"
#include "model/paths.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/world_reset.h"
#include "platform/win_files.h"
#include "ui/palette.h"
#include "ui/present.h"

std::int32_t retirerikisi_jiheya_count = 0;
std::int32_t retirerikisi_saikoui_count = 0;
FamilySizes retirerikisi_file_size{};
FamilySizes retirerikisi_jiheya_file_size{};
FamilySizes retirerikisi_saikoui_file_size{};

namespace {

constexpr std::int32_t kRow = static_cast<std::int32_t>(kRetireRikisiRecordBytes);
constexpr std::int32_t kKiroku = static_cast<std::int32_t>(kRetireKirokuRecordBytes);
constexpr std::size_t kBlockRecords = 870;  // about 1 MiB a read

// Messages of the build: pairs of entries counted from the caller's first.
constexpr int kJiheyaCreateFailed = 0;
constexpr int kSaikouiCreateFailed = 10;
// The pass over the archive: file 0, file 1 reached from it, a later file.
constexpr int kPassFirstFailed = 2;
constexpr int kPassSecondFailed = 4;
constexpr int kPassLaterFailed = 8;
constexpr int kFindArchiveMissing = 11862;

struct IdEntry {
  std::int32_t id;
  std::int32_t position;  // all-list position of his first record
  std::int32_t record;    // its record number in the archive
};
struct AbsenceEntry {
  std::int32_t id;
  std::int32_t first_row;  // rows of every wrestler before him
};

struct Opening {
  bool fields_read = false;
  std::vector<RetiredRecordFields> fields;  // every record read, in file order
  FamilySizes fields_sizes{};               // the archive's size table they were read by
  bool ids_read = false;
  std::vector<IdEntry> ids;            // sorted by id, the first record of each
  int absence_state = 0;               // 0 not read, 1 read, else an AbsenceTotals status
  std::vector<AbsenceEntry> absences;  // sorted by id, the first index row of each
  std::int32_t absence_rows_all = 0;   // rows of every index row
  FamilySizes kyuujou_sizes{};
  int kiroku_state = 0;  // 0 not measured, 1 measured
  FamilySizes kiroku_sizes{};
  bool kiroku_ids_read = false;
  std::vector<IdEntry> kiroku_ids;  // positions in r_kiroku
  bool kiroku_failure_shown = false;
};
Opening opening;

void opening_reset() {
  opening = {};
  retirerikisi_jiheya_count = 0;
  retirerikisi_saikoui_count = 0;
  family_sizes_clear(retirerikisi_file_size);
  family_sizes_clear(retirerikisi_jiheya_file_size);
  family_sizes_clear(retirerikisi_saikoui_file_size);
}
[[maybe_unused]] const bool registered = world_reset_register(&opening_reset);

// Sorted by id with the file order kept among equal ids; the first of each stays.
template <class E>
void first_of_each_id(std::vector<E>& v) {
  std::stable_sort(v.begin(), v.end(), [](const E& a, const E& b) { return a.id < b.id; });
  v.erase(std::unique(v.begin(), v.end(), [](const E& a, const E& b) { return a.id == b.id; }), v.end());
}
template <class E>
const E* id_find(const std::vector<E>& v, std::int32_t id) {
  const auto it = std::lower_bound(v.begin(), v.end(), id, [](const E& e, std::int32_t key) { return e.id < key; });
  return it != v.end() && it->id == id ? &*it : nullptr;
}

// One record of the archive as the pass meets it.
struct PassRow {
  const std::uint8_t* bytes;
  std::int32_t position;
  std::int32_t record;
};

// Reads the first `limit` records of the archive file by file in large
// blocks (a later file of non-positive measured size ends the pass), calling
// `row` for each. 1 done; 0 a file cannot be opened (`failed_file`); -1 the
// window went (game_state 1).
template <class F>
int archive_pass(const FamilySizes& sizes, std::int32_t limit, int& failed_file, F&& row) {
  std::vector<std::uint8_t> block(kBlockRecords * kRow);
  std::int32_t record = 0;
  std::int64_t before = 0;
  for (int j = 0; j < kFamilyFiles && record < limit; ++j) {
    const std::int32_t size = sizes[static_cast<std::size_t>(j)];
    if (j == 0 && size < 0) {  // the archive's first file is missing
      failed_file = 0;
      return 0;
    }
    if (size <= 0) break;
    std::FILE* f = plat::open_file(family_path(RetiredFamily::rikisi, j).c_str(), "rb");
    if (f == nullptr) {
      failed_file = j;
      return 0;
    }
    std::int64_t offset = 0;
    const std::int64_t whole = size / kRow * kRow;
    while (offset < whole && record < limit) {
      const std::size_t want =
          static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(block.size()), whole - offset));
      const std::size_t got = std::fread(block.data(), 1, want, f);
      for (std::size_t at = 0; at + kRow <= got && record < limit; at += kRow) {
        row(PassRow{block.data() + at, static_cast<std::int32_t>(before + offset + static_cast<std::int64_t>(at)),
                    record});
        ++record;
      }
      if (got < want) break;
      offset += static_cast<std::int64_t>(got);
    }
    std::fclose(f);
    before += size;
    if (window_gone_check()) return -1;
  }
  return 1;
}

// What the search tests of one archive row.
RetiredRecordFields fields_of(const PassRow& p) {
  RetiredRecordFields f{p.position,
                        le::i32(p.bytes + offsetof(RetireRikisiRecord, rikisiID)),
                        le::i8(p.bytes + offsetof(RetireRikisiRecord, heyaID)),
                        {},
                        {}};
  std::memcpy(f.sikona.data(), p.bytes + offsetof(RetireRikisiRecord, sikona), f.sikona.size());
  text_terminate(f.sikona.data(), f.sikona.size());
  std::memcpy(f.hometown.data(), p.bytes + offsetof(RetireRikisiRecord, hometown), f.hometown.size());
  text_terminate(f.hometown.data(), f.hometown.size());
  return f;
}

int pass_failure_entry(int file) {
  return file == 0 ? kPassFirstFailed : file == 1 ? kPassSecondFailed : kPassLaterFailed;
}

// Empties a derived family: its first file created empty, its numbered files
// deleted from 2 on up to the first that cannot be.
bool family_recreate(RetiredFamily family) {
  std::FILE* f = plat::open_file(family_path(family, 0).c_str(), "wb");
  if (f == nullptr) return false;
  std::fclose(f);
  for (int n = 1; n <= kFamilyFiles; ++n) {
    if (DeleteFileA(family_path(family, n).c_str()) == 0) break;
  }
  return true;
}

// Appends the rows in order under the rolling rule: a file takes rows while
// its size after the append stays within `file_limit` (one row at least).
// The rows written, or -1 when a file cannot be written.
std::int32_t rows_write(RetiredFamily family, const std::vector<const std::uint8_t*>& rows, std::int32_t file_limit) {
  const std::size_t per_file = static_cast<std::size_t>(std::max<std::int32_t>(1, file_limit / kRow));
  std::vector<std::uint8_t> chunk;
  std::size_t done = 0;
  for (int file = 0; file < kFamilyFiles && done < rows.size(); ++file) {
    const std::size_t take = std::min(per_file, rows.size() - done);
    chunk.resize(take * kRow);
    for (std::size_t i = 0; i < take; ++i) std::copy_n(rows[done + i], kRow, chunk.data() + i * kRow);
    std::FILE* f = plat::open_file(family_path(family, file).c_str(), "ab");
    if (f == nullptr) return -1;
    const bool ok = std::fwrite(chunk.data(), 1, chunk.size(), f) == chunk.size();
    if (std::fclose(f) != 0 || !ok) return -1;
    done += take;
    if (window_gone_check()) return static_cast<std::int32_t>(done);
  }
  return static_cast<std::int32_t>(done);
}

bool ids_from_archive(int& failed_file) {
  opening.ids.clear();
  const int r = archive_pass(retirerikisi_file_size, INT32_MAX, failed_file, [](const PassRow& p) {
    opening.ids.push_back({le::i32(p.bytes + offsetof(RetireRikisiRecord, rikisiID)), p.position, p.record});
  });
  first_of_each_id(opening.ids);
  opening.ids_read = r == 1;
  return r == 1;
}

// The absence index read whole into its sums; the r_kyuujou family measured.
void absences_read() {
  std::FILE* f = plat::open_file(paths.r_kyuujou_index_dat, "rb");
  if (f == nullptr) {
    opening.absence_state = 2 + AbsenceTotals::index_missing;
    return;
  }
  std::vector<std::uint8_t> bytes;
  std::uint8_t buffer[1 << 16];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
    bytes.insert(bytes.end(), buffer, buffer + got);
  std::fclose(f);
  std::int64_t sum = 0;
  KyuujouIndexEntry e{};
  for (std::size_t at = 0; at + kKyuujouIndexEntryBytes <= bytes.size(); at += kKyuujouIndexEntryBytes) {
    fields_read(kyuujou_index_fields(), &e, bytes.data() + at);
    opening.absences.push_back({e.rikisiID, static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, INT32_MAX))});
    sum += std::max(0, e.count);  // a negative count in a garbled index moves nothing back
  }
  opening.absence_rows_all = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, INT32_MAX));
  first_of_each_id(opening.absences);
  family_measure(RetiredFamily::kyuujou, opening.kyuujou_sizes);
  opening.absence_state = opening.kyuujou_sizes[0] < 0 ? 2 + AbsenceTotals::rows_missing : 1;
}

void kiroku_measure() {
  if (opening.kiroku_state != 0) return;
  family_measure(RetiredFamily::kiroku, opening.kiroku_sizes);
  opening.kiroku_state = 1;
}

// The ids of every r_kiroku record, one short read each. False when a file
// that was measured cannot be opened.
bool kiroku_ids_read(int& failed_file) {
  opening.kiroku_ids_read = true;
  std::int64_t before = 0;
  std::int32_t record = 0;
  for (int j = 0; j < kFamilyFiles; ++j) {
    const std::int32_t size = opening.kiroku_sizes[static_cast<std::size_t>(j)];
    if (size < 0) break;
    std::FILE* f = plat::open_file(family_path(RetiredFamily::kiroku, j).c_str(), "rb");
    if (f == nullptr) {
      failed_file = j;
      return false;
    }
    for (std::int64_t at = 0; at + kKiroku <= size; at += kKiroku) {
      std::uint8_t id[4];
      if (std::fseek(f, static_cast<long>(at + offsetof(RetireKirokuRecord, rikisiID)), SEEK_SET) != 0 ||
          std::fread(id, 1, 4, f) != 4)
        break;
      opening.kiroku_ids.push_back(
          {le::i32(id), static_cast<std::int32_t>(std::min<std::int64_t>(before + at, INT32_MAX)), record++});
    }
    std::fclose(f);
    before += size;
  }
  first_of_each_id(opening.kiroku_ids);
  return true;
}

}  // namespace

int saikoui_order_key(std::int8_t nameid, std::int8_t suuji) {
  if (nameid < 0 || nameid > 5) return -1;
  if (nameid < 4) return nameid * 100;
  return nameid * 100 + std::clamp<int>(suuji, 1, 19);
}

int retirerikisi_derived_build(std::int32_t h, std::int32_t file_limit, int first_entry) {
  // The message pair `k` entries on from the caller's first.
  auto failed = [first_entry](int k) {
    message_pair(first_entry + k, first_entry + k + 1, colour_white());
    window_gone_check();
  };
  opening_reset();
  if (!family_measure(RetiredFamily::rikisi, retirerikisi_file_size)) return 0;
  if (!family_recreate(RetiredFamily::jiheya)) {
    failed(kJiheyaCreateFailed);
    return 0;
  }
  if (window_gone_check()) return 0;
  if (!family_recreate(RetiredFamily::saikoui)) {
    failed(kSaikouiCreateFailed);
    return 0;
  }
  if (window_gone_check()) return 0;

  // One pass: the index, the stable's rows, the ranked rows with their keys.
  std::vector<std::uint8_t> kept;  // the rows of either list, back to back
  struct Ranked {
    int key;
    std::size_t at;
  };
  std::vector<std::size_t> own;
  std::vector<Ranked> ranked;
  int failed_file = -1;
  const int r = archive_pass(retirerikisi_file_size, retire_count, failed_file, [&](const PassRow& p) {
    opening.ids.push_back({le::i32(p.bytes + offsetof(RetireRikisiRecord, rikisiID)), p.position, p.record});
    opening.fields.push_back(fields_of(p));
    const std::int8_t heya = le::i8(p.bytes + offsetof(RetireRikisiRecord, heyaID));
    const bool stable_matches = h == -1 || heya == h;
    const int key = stable_matches ? saikoui_order_key(le::i8(p.bytes + offsetof(RetireRikisiRecord, saikoui_nameid)),
                                                       le::i8(p.bytes + offsetof(RetireRikisiRecord, saikoui_suuji)))
                                   : -1;
    const bool is_own = h >= 0 && heya == h;
    if (!is_own && key < 0) return;
    const std::size_t at = kept.size();
    kept.insert(kept.end(), p.bytes, p.bytes + kRow);
    if (is_own) own.push_back(at);
    if (key >= 0) ranked.push_back({key, at});
  });
  first_of_each_id(opening.ids);
  if (r == -1) return 0;
  if (r == 0) {
    failed(pass_failure_entry(failed_file));
    opening.ids.clear();
    return 0;
  }
  opening.ids_read = true;
  opening.fields_read = true;
  opening.fields_sizes = retirerikisi_file_size;

  // A counting sort keeps the archive order within each key.
  std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.key < b.key; });
  std::vector<const std::uint8_t*> rows;
  for (const std::size_t at : own) rows.push_back(kept.data() + at);
  const std::int32_t own_written = rows_write(RetiredFamily::jiheya, rows, file_limit);
  if (own_written < 0) {
    failed(kJiheyaCreateFailed);
    return 0;
  }
  if (window_gone_check()) return 0;
  rows.clear();
  for (const Ranked& k : ranked) rows.push_back(kept.data() + k.at);
  const std::int32_t ranked_written = rows_write(RetiredFamily::saikoui, rows, file_limit);
  if (ranked_written < 0) {
    failed(kSaikouiCreateFailed);
    return 0;
  }
  if (window_gone_check()) return 0;
  retirerikisi_jiheya_count = own_written;
  retirerikisi_saikoui_count = ranked_written;
  if (!family_measure(RetiredFamily::saikoui, retirerikisi_saikoui_file_size)) return 0;
  if (!family_measure(RetiredFamily::jiheya, retirerikisi_jiheya_file_size)) return 0;
  return 1;
}

std::int32_t retired_position_of(std::int32_t id) {
  if (!opening.ids_read) {
    if (!family_measure(RetiredFamily::rikisi, retirerikisi_file_size)) return -2;
    int failed_file = -1;
    if (!ids_from_archive(failed_file)) {
      if (game_state == kGameStateQuit) return -2;
      message_pair(kFindArchiveMissing, kFindArchiveMissing + 1, colour_white());
      window_gone_check();
      return -2;
    }
  }
  const IdEntry* e = id_find(opening.ids, id);
  return e != nullptr ? e->position : -1;
}

const std::vector<RetiredRecordFields>& retired_record_fields() { return opening.fields; }

int retired_record_fields_read(int& failed_file) {
  // Read again when the archive has been measured otherwise since.
  if (opening.fields_read && opening.fields_sizes == retirerikisi_file_size) return 1;
  opening.fields.clear();
  const int r = archive_pass(retirerikisi_file_size, INT32_MAX, failed_file,
                             [](const PassRow& p) { opening.fields.push_back(fields_of(p)); });
  opening.fields_read = r == 1;
  opening.fields_sizes = retirerikisi_file_size;
  return r;
}

void retired_index_drop() { opening_reset(); }

void retired_absence_index_drop() {
  opening.absence_state = 0;
  opening.absences.clear();
  opening.absence_rows_all = 0;
}

AbsenceTotals retired_absence_rows(std::int32_t id, std::vector<KyuujouEntry>& rows) {
  rows.clear();
  AbsenceTotals t;
  if (opening.absence_state == 0) {
    absences_read();
    t.first_failure = opening.absence_state != 1;
  }
  if (opening.absence_state != 1) {
    t.status = static_cast<AbsenceTotals::Status>(opening.absence_state - 2);
    return t;
  }
  const AbsenceEntry* e = id_find(opening.absences, id);
  // No index row: his rows would follow every other wrestler's.
  std::int64_t row = e != nullptr ? e->first_row : opening.absence_rows_all;
  std::vector<std::uint8_t> bytes;
  KyuujouEntry k{};
  for (;;) {
    constexpr std::int32_t kChunk = 32;
    const FamilyReadResult got = family_read(RetiredFamily::kyuujou, opening.kyuujou_sizes, row * kKyuujouEntryBytes,
                                             kKyuujouEntryBytes, kChunk, bytes);
    std::int32_t i = 0;
    for (; i < got.records; ++i) {
      fields_read(kyuujou_entry_fields(), &k, bytes.data() + static_cast<std::size_t>(i) * kKyuujouEntryBytes);
      if (k.rikisiID != id) break;
      rows.push_back(k);
      const std::int32_t days = std::max(0, k.kyuujou_days);
      t.days = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{t.days} + days, INT32_MAX));
      if (k.banduke_nameid <= 4) {
        t.days_makuuti =
            static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{t.days_makuuti} + days, INT32_MAX));
      }
    }
    if (i < kChunk) break;
    row += kChunk;
  }
  return t;
}

AbsenceTotals retired_absence_totals(std::int32_t id) {
  std::vector<KyuujouEntry> rows;
  return retired_absence_rows(id, rows);
}

KirokuLookup retired_kiroku_read(std::int32_t id, RetireKirokuRecord& out) {
  KirokuLookup result;
  out = {};
  kiroku_measure();
  std::vector<std::uint8_t> bytes;
  auto read_at = [&](std::int64_t position) {
    const FamilyReadResult got = family_read(RetiredFamily::kiroku, opening.kiroku_sizes, position, kKiroku, 1, bytes);
    if (got.status == FamilyRead::open_failed) {
      result.status = KirokuLookup::open_failed;
      result.failed_file = got.failed_file;
      return false;
    }
    if (got.records != 1) return false;
    fields_read(retire_kiroku_fields(), &out, bytes.data());
    return out.rikisiID == id;
  };
  if (opening.kiroku_sizes[0] < 0) {  // the family's first file is missing
    result.status = KirokuLookup::open_failed;
    result.failed_file = 0;
  }
  const IdEntry* archived =
      opening.ids_read && result.status != KirokuLookup::open_failed ? id_find(opening.ids, id) : nullptr;
  if (archived != nullptr && read_at(std::int64_t{archived->record} * kKiroku)) {
    result.status = KirokuLookup::found;
    return result;
  }
  if (result.status != KirokuLookup::open_failed) {
    if (!opening.kiroku_ids_read && !kiroku_ids_read(result.failed_file)) result.status = KirokuLookup::open_failed;
    const IdEntry* e = id_find(opening.kiroku_ids, id);
    if (result.status != KirokuLookup::open_failed && e != nullptr && read_at(e->position)) {
      result.status = KirokuLookup::found;
      return result;
    }
  }
  out = {};
  if (result.status == KirokuLookup::open_failed) {
    result.first_failure = !opening.kiroku_failure_shown;
    opening.kiroku_failure_shown = true;
  } else {
    result.status = KirokuLookup::not_found;
  }
  return result;
}
