// A retired wrestler's rows of the results archive (r_rikisibetu family,
// one block of 708 rows per tournament, block b = year * 6 + month / 2 - 6),
// from his entry to his retirement, and his record against every opponent
// built from them. The rows are read once per shown wrestler: the block of
// each tournament by its number, his row at the slot found in the first
// block that holds him; a row of another wrestler makes that block's ids be
// searched, a block of another date (a gap in the archive) falls back to a
// walk of the archive from its first row.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/record_files.h"

// Bytes of one tournament's block of the archive (kRikisibetuBlockBytes):
// the system tab and the stables tab set it before they open the list, and
// the blocks in each file are rolling_file_limit / it + 1 (a size below 1
// counts as kRikisibetuBlockBytes).
extern std::int32_t r_rikisibetu_block_size;
std::int32_t rikisibetu_blocks_per_file();

struct RetiredCareerRows {
  enum Status : int { ok, first_missing } status = ok;
  std::vector<RikisibetuEntry> rows;  // in tournament order
};

// The walk: every row of the archive from its first file, the rows of `id`
// dated from `entry_key` to `retire_key` (year * 12 + month) kept; a row dated
// after `retire_key` ends it; a missing numbered file ends it.
RetiredCareerRows retired_career_rows_walk(std::int32_t id, std::int32_t entry_key, std::int32_t retire_key);
// The same rows by block numbers (falling back to the walk as said above).
RetiredCareerRows retired_career_rows_read(std::int32_t id, std::int32_t entry_key, std::int32_t retire_key);

// The rows of the shown wrestler (retire_record), read when the wrestler
// changes or retire_detail_reuse is not 1, kept otherwise.
const RetiredCareerRows& retired_career_rows();
void retired_career_rows_drop();

// One opponent of the opponents page, as data/temp_sibetu.dat stores it.
struct TaisenEntry {
  std::int32_t aite_id;                 // 0
  std::array<char, 12> aite_sikona;     // 4
  std::int32_t win;                     // 16 bouts won against him
  std::int32_t lost;                    // 20 bouts lost
  std::array<char, 12> aite_heya_name;  // 24
};
inline constexpr int kTaisenEntryBytes = 36;
static_assert(sizeof(TaisenEntry) == kTaisenEntryBytes);
static_assert(offsetof(TaisenEntry, win) == 16);
static_assert(offsetof(TaisenEntry, aite_heya_name) == 24);

// The opponents of `rows` in first-meeting order with the sums; a stable name
// from rikisi_table when the slot still holds the opponent, else from his
// archive record through the opening's index, else "???".
std::vector<TaisenEntry> taisen_table_build(const std::vector<RikisibetuEntry>& rows);
// The table as stored bytes.
std::vector<std::uint8_t> taisen_file_bytes(const std::vector<TaisenEntry>& table);
