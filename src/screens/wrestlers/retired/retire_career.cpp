/*
 * Collects a retired wrestler's tournament rows from the numbered archive files and sums them into
 * a table of his opponents. retired_career_rows keeps the last result and otherwise calls
 * retired_career_rows_read, which works out where each tournament's block lies. When a block is
 * not where it should be, the slower retired_career_rows_walk reads the files from the start
 * instead. taisen_table_build turns the rows into one entry per opponent, and taisen_file_bytes
 * lays these out as bytes.
 */
#include "screens/wrestlers/retired/retire_career.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

#include "model/field_table.h"
#include "model/paths.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/win_files.h"
#include "screens/wrestlers/retired/retire_detail.h"
#include "screens/wrestlers/retired/retire_files.h"
#include "screens/wrestlers/retired/retire_index.h"
#include "screens/wrestlers/retired/retire_pages.h"

std::int32_t r_rikisibetu_block_size = kRikisibetuBlockBytes;

std::int32_t rikisibetu_blocks_per_file() {
  // A size of zero or less is replaced before the division. The + 1 counts the block that starts
  // at or below the limit and may run past it: a limit of 1000 with blocks of 300 gives 4.
  return rolling_file_limit / (r_rikisibetu_block_size > 0 ? r_rikisibetu_block_size : kRikisibetuBlockBytes) + 1;
}

namespace {

constexpr std::size_t kRowBytes = kRikisibetuEntryBytes;

constexpr std::array<FieldDesc, 5> kTaisenEntryFields = {{
    FIELD_DESC(TaisenEntry, aite_id, i32, 0),
    FIELD_DESC(TaisenEntry, aite_sikona, text, 12),
    FIELD_DESC(TaisenEntry, win, i32, 0),
    FIELD_DESC(TaisenEntry, lost, i32, 0),
    FIELD_DESC(TaisenEntry, aite_heya_name, text, 12),
}};
static_assert(fields_cover(kTaisenEntryFields, kTaisenEntryBytes));

// Makes dates comparable as single numbers. Month 12 of year 3 is 48, so going back needs (key -
// 1) for both year and month.
std::int32_t date_key(std::int32_t y, std::int32_t m) { return y * 12 + m; }
// Six tournaments a year, in the odd months, counted from year 1: month 1 of year 1 is block 0,
// month 3 is block 1, and month 1 of year 2 is block 6. Earlier dates come out negative.
std::int64_t block_of(std::int32_t y, std::int32_t m) { return std::int64_t{y} * 6 + m / 2 - 6; }

// File f of the archive (0 the unnumbered first).
std::FILE* archive_open(int f) {
  // The second file, f = 1, carries the number 2; no file is asked for under the number 1.
  const std::string path =
      f == 0 ? std::string(paths.r_rikisibetu_dat) : numbered_path(paths.r_rikisibetu_n_dat, f + 1);
  return plat::open_file(path.c_str(), "rb");
}

bool row_read(std::FILE* f, RikisibetuEntry& out) {
  std::array<std::uint8_t, kRowBytes> b;
  // The end of the file and a row cut short both count as no row.
  if (std::fread(b.data(), 1, b.size(), f) != b.size()) return false;
  fields_read(rikisibetu_entry_fields(), &out, b.data());
  return true;
}

// The 708 rows of block b, or fewer when the file ends first; false when its file cannot be opened.
bool block_read(std::int64_t b, std::vector<RikisibetuEntry>& out, std::vector<std::uint8_t>& bytes) {
  // Emptied first, so a block outside the archive returns true with no rows, which the caller
  // tells apart by the empty list.
  out.clear();
  if (b < 0) return true;
  const std::int32_t per_file = rikisibetu_blocks_per_file();
  const int f = static_cast<int>(b / per_file);
  if (f >= kFamilyFiles) return true;
  std::FILE* file = archive_open(f);
  if (file == nullptr) return false;
  bytes.resize(static_cast<std::size_t>(kRikisibetuBlockBytes));
  std::size_t got = 0;
  // The block number is made relative to its file: with 4 blocks per file, block 9 is block 1 of
  // file 2.
  if (std::fseek(file, static_cast<long>((b - std::int64_t{f} * per_file) * kRikisibetuBlockBytes), SEEK_SET) == 0)
    got = std::fread(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  // The division drops an incomplete row at the end.
  out.resize(got / kRowBytes);
  for (std::size_t i = 0; i < out.size(); ++i)
    fields_read(rikisibetu_entry_fields(), &out[i], bytes.data() + i * kRowBytes);
  return true;
}

// One row at slot s of block b (false when there is none).
bool slot_read(std::int64_t b, int s, RikisibetuEntry& out) {
  const std::int32_t per_file = rikisibetu_blocks_per_file();
  const int f = static_cast<int>(b / per_file);
  // The sign needs its own test, since division rounds toward zero and block -1 would otherwise
  // pass as file 0.
  if (b < 0 || f >= kFamilyFiles) return false;
  std::FILE* file = archive_open(f);
  if (file == nullptr) return false;
  const std::int64_t at = (b - std::int64_t{f} * per_file) * kRikisibetuBlockBytes + std::int64_t{s} * kRowBytes;
  const bool ok = std::fseek(file, static_cast<long>(at), SEEK_SET) == 0 && row_read(file, out);
  std::fclose(file);
  return ok;
}

// The last rows read, with the id and the two date keys they were read for.
struct Shown {
  bool held = false;
  std::int32_t id = -1, entry = 0, retire = 0;
  RetiredCareerRows rows;
} shown;

void block_size_program_start() { r_rikisibetu_block_size = kRikisibetuBlockBytes; }
// Initialised for its side effect: the block size's reset is registered before the program runs.
[[maybe_unused]] const bool registered = world_reset_register(&block_size_program_start);

}  // namespace

// Depends on the rows lying in date order, as it stops at the first one after the retirement. A
// missing later file simply ends the archive; only a missing first file is reported.
RetiredCareerRows retired_career_rows_walk(std::int32_t id, std::int32_t entry_key, std::int32_t retire_key) {
  RetiredCareerRows r;
  RikisibetuEntry row{};
  for (int f = 0; f < kFamilyFiles; ++f) {
    std::FILE* file = archive_open(f);
    if (file == nullptr) {
      if (f == 0) r.status = RetiredCareerRows::first_missing;
      return r;
    }
    while (row_read(file, row)) {
      const std::int32_t key = date_key(row.year, row.month);
      if (key > retire_key) {
        std::fclose(file);
        return r;
      }
      if (key >= entry_key && row.rikisiID == id) r.rows.push_back(row);
    }
    std::fclose(file);
  }
  return r;
}

RetiredCareerRows retired_career_rows_read(std::int32_t id, std::int32_t entry_key, std::int32_t retire_key) {
  RetiredCareerRows r;
  {
    // Opened only to tell a missing archive from a career without rows.
    std::FILE* first = archive_open(0);
    if (first == nullptr) {
      r.status = RetiredCareerRows::first_missing;
      return r;
    }
    std::fclose(first);
  }
  std::vector<RikisibetuEntry> block;
  std::vector<std::uint8_t> bytes;
  int slot = -1;
  // Tournaments are two months apart, so the key moves by 2.
  for (std::int32_t key = entry_key; key <= retire_key; key += 2) {
    const std::int32_t y = (key - 1) / 12, m = (key - 1) % 12 + 1;
    const std::int64_t b = block_of(y, m);
    RikisibetuEntry row{};
    bool have = slot >= 0 && slot_read(b, slot, row);
    // A row of another date means the blocks are not laid out as computed, so all rows gathered so
    // far are dropped for the full walk.
    if (have && date_key(row.year, row.month) != key) return retired_career_rows_walk(id, entry_key, retire_key);
    if (!have || row.rikisiID != id) {
      // His slot is not known yet, or another wrestler holds it: the block's ids.
      if (b < 0) continue;  // before the archive's first tournament
      // A block not where its number puts it (a gap, or files split otherwise): the walk.
      if (!block_read(b, block, bytes) || block.empty() || date_key(block.front().year, block.front().month) != key)
        return retired_career_rows_walk(id, entry_key, retire_key);
      have = false;
      for (std::size_t i = 0; i < block.size(); ++i) {
        if (block[i].rikisiID != id) continue;
        row = block[i];
        // Remembered for the next tournament, where one row is then read instead of a whole block.
        slot = static_cast<int>(i);
        have = true;
        break;
      }
      // The block is in its place but he is not in it, so this tournament adds no row.
      if (!have) continue;
    }
    r.rows.push_back(row);
  }
  return r;
}

const RetiredCareerRows& retired_career_rows() {
  const RetireRikisiRecord& rec = retire_record;
  const std::int32_t entry = date_key(rec.nyuumon_year, rec.nyuumon_month);
  const std::int32_t retire = date_key(rec.retire_year, rec.retire_month);
  // The kept rows serve again only when reuse is switched on and the wrestler and both dates
  // match. The returned reference shows new content after the next read or drop.
  if (!shown.held || retire_detail_reuse != 1 || shown.id != rec.rikisiID || shown.entry != entry ||
      shown.retire != retire) {
    shown.rows = retired_career_rows_read(rec.rikisiID, entry, retire);
    shown.held = true;
    shown.id = rec.rikisiID;
    shown.entry = entry;
    shown.retire = retire;
  }
  return shown.rows;
}

void retired_career_rows_drop() { shown = {}; }

// Opponents stand in the order of their first meeting. The map holds positions and not pointers,
// because the table moves as it grows.
std::vector<TaisenEntry> taisen_table_build(const std::vector<RikisibetuEntry>& rows) {
  std::vector<TaisenEntry> table;
  std::unordered_map<std::int32_t, std::size_t> at;
  std::vector<std::uint8_t> bytes;
  for (const RikisibetuEntry& row : rows) {
    const BashoResultBlock& d = row.block;
    for (int i = 0; i < kBashoDays; ++i) {
      const std::int32_t aite_id = d.aite_id[i];
      const int win = d.winflag[i] == 1 ? 1 : 0, lost = d.lostflag[i] == 1 ? 1 : 0;
      if (const auto found = at.find(aite_id); found != at.end()) {
        // Later meetings add to the score only; name and stable stay as the first meeting gave
        // them.
        table[found->second].win += win;
        table[found->second].lost += lost;
        continue;
      }
      if (aite_id < 0) continue;  // no bout, or an absent opponent
      TaisenEntry e{};
      e.aite_id = aite_id;
      std::memcpy(e.aite_sikona.data(), d.aite_sikona[i], 12);
      // The copied field may fill all 12 bytes, so the last one is forced to end the string.
      e.aite_sikona[11] = '\0';
      e.win = win;
      e.lost = lost;
      // Stays when the opponent is neither in his old slot nor found among the retired.
      std::strcpy(e.aite_heya_name.data(), "???");
      const std::int32_t slot = d.aite[i];
      // The stable comes from the live table only while the slot still holds the same id;
      // otherwise the opponent's retired record is looked up.
      if (slot >= 0 && slot < kRikisiCount && rikisi_table[static_cast<std::size_t>(slot)].rikisiID == aite_id) {
        e.aite_heya_name = heya_name_of(rikisi_table[static_cast<std::size_t>(slot)].heyaID);
      } else if (const std::int32_t pos = retired_position_of(aite_id); pos >= 0) {
        const FamilyReadResult got = family_read(RetiredFamily::rikisi, retirerikisi_file_size, pos,
                                                 static_cast<std::int32_t>(kRetireRikisiRecordBytes), 1, bytes);
        if (got.records == 1) {
          RetireRikisiRecord rec{};
          fields_read(retire_rikisi_fields(), &rec, bytes.data());
          e.aite_heya_name = rec.heya_name;
        }
      }
      // The size before push_back is the position the new entry is about to take.
      at.emplace(aite_id, table.size());
      table.push_back(e);
    }
  }
  return table;
}

std::vector<std::uint8_t> taisen_file_bytes(const std::vector<TaisenEntry>& table) {
  // Entries lie back to back at a fixed size, and an empty table gives no bytes.
  std::vector<std::uint8_t> b(table.size() * kTaisenEntryBytes);
  for (std::size_t i = 0; i < table.size(); ++i)
    fields_write(kTaisenEntryFields, &table[i], b.data() + i * kTaisenEntryBytes);
  return b;
}
