// Synthetic retired-wrestler archives, written through the archive writers'
// field tables: the career records (retirerikisi family), the records at
// retirement (r_kiroku family), the absence index and the absence rows
// (r_kyuujou family), split over numbered files where a test asks for it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/record_files.h"

namespace testing_support {

// A plausible career record: ring name "R<id>", hometown "H<id mod 7>",
// stable slot `heya` named "S<heya>", highest rank (nameid, suuji), entered
// year 1 month 1, retired in year `retire_year` month 11, a few tournaments
// of history.
RetireRikisiRecord retired_row(std::int32_t id, std::int8_t heya, std::int8_t nameid, std::int8_t suuji,
                               std::int32_t retire_year = 10);

// A wrestler of the archive and what retirement moved for him.
struct Retiree {
  RetireRikisiRecord row;
  std::vector<KyuujouEntry> absences;  // in the r_kyuujou family before his index row
  bool kiroku = true;                  // a RetireKirokuRecord of his is written
  // Changes his RetireKirokuRecord before it is written (a plausible one: height
  // 185, weight 150, the other abilities low).
  std::function<void(RetireKirokuRecord&)> kiroku_edit;
};
// Absence row of `id`: `days` absent at rank class `nameid`.
KyuujouEntry absence_row(std::int32_t id, std::int8_t nameid, std::int32_t days);

// Writes the archive of `retirees` in retirement order into data/dat/ of the
// current folder, replacing what was there, and sets retire_count. Each
// family takes `per_file` records a file (file 0 unnumbered, file f named
// f + 1); 0 keeps each family in one file.
struct ArchiveSplit {
  int rikisi = 0;
  int kiroku = 0;
  int kyuujou = 0;
};
void retired_archive_write(const std::vector<Retiree>& retirees, ArchiveSplit split = {});

// A tournament of the results archive (r_rikisibetu family): 708 rows dated
// (year, month), every slot empty (rikisiID -1, no bouts) until set.
std::vector<RikisibetuEntry> results_block(std::int32_t year, std::int32_t month);
// Day d of `row`: against `aite_id` in slot `aite`, won or lost, by "yori" in 12 s.
void results_bout(RikisibetuEntry& row, int d, std::int32_t aite_id, std::int32_t aite, bool won,
                  const char* name = "Opp");
// Writes the blocks in order into data/dat/r_rikisibetu*.dat of the current
// folder, `per_file` blocks a file, replacing the first four files.
void results_archive_write(const std::vector<std::vector<RikisibetuEntry>>& blocks, std::size_t per_file = 1000);

// The bytes of a whole file of the current folder ("" when missing).
std::string file_bytes(const std::string& game_path);
// The stored bytes of a career record.
std::string row_bytes(const RetireRikisiRecord& row);

}  // namespace testing_support
