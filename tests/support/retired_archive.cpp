/*
 * Builds archive records in memory and writes them to the game's data folder as the bytes their
 * field tables give. The builders return plain records that a test may alter before handing them
 * to retired_archive_write or results_archive_write. Both writers first remove old files and then
 * append record by record, choosing the numbered file from the record's running index. file_bytes
 * and row_bytes give the bytes to compare with afterwards.
 */
#include "support/retired_archive.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "model/paths.h"
#include "model/saved.h"
#include "model/text_field.h"
#include "platform/win_files.h"

namespace testing_support {

namespace {

// File 0 has the plain name and file 1 carries the number 2, so no file is numbered 1.
std::string family_file(const char* first, const char* numbered, int file) {
  return file == 0 ? std::string(first) : numbered_path(numbered, file + 1);
}

// Removes every file of a family.
void family_clear(const char* first, const char* numbered) {
  // Needed because family_append adds to whatever exists: a leftover file would put old records
  // ahead of the new ones. Removing a name that does not exist is no error.
  for (int f = 0; f < 1001; ++f) std::filesystem::remove(plat::host_path(family_file(first, numbered, f).c_str()));
}

// Appends `bytes` to record `index` of a family split `per_file` a file.
void family_append(const char* first, const char* numbered, int per_file, int index, const std::string& bytes) {
  // With 2 records a file, index 5 goes to file 2, whose name carries the number 3. A `per_file`
  // of 0 sends everything to file 0.
  const int file = per_file > 0 ? index / per_file : 0;
  // Append mode creates a missing file but never seeks to `index`, so callers must pass the
  // indexes in rising order.
  std::ofstream out(plat::host_path(family_file(first, numbered, file).c_str()), std::ios::binary | std::ios::app);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

template <class Rec>
std::string stored(std::span<const FieldDesc> fields, const Rec& rec) {
  // A stored record is as long as the struct, and bytes that no field covers stay zero.
  std::string bytes(sizeof(Rec), '\0');
  fields_write(fields, &rec, reinterpret_cast<std::uint8_t*>(bytes.data()));
  return bytes;
}

}  // namespace

RetireRikisiRecord retired_row(std::int32_t id, std::int8_t heya, std::int8_t nameid, std::int8_t suuji,
                               std::int32_t retire_year) {
  RetireRikisiRecord r{};
  r.rikisiID = id;
  char text[16];
  std::snprintf(text, sizeof text, "R%d", id);
  text_field_set(r.sikona, text);
  std::snprintf(text, sizeof text, "H%d", id % 7);
  text_field_set(r.hometown, text);
  std::snprintf(text, sizeof text, "S%d", heya);
  text_field_set(r.heya_name, text);
  r.heyaID = heya;
  r.nyuumon_year = 1;
  r.nyuumon_month = 1;
  r.retire_year = retire_year;
  r.retire_month = 11;
  r.saikoui_nameid = nameid;
  r.saikoui_suuji = suuji;
  r.wintotal = 300;
  r.losttotal = 200;
  // Classes 0 to 4 get makuuti figures, which stay below the totals of 300 and 200; lower classes
  // get none.
  r.makuuti_win = nameid <= 4 ? 100 : 0;
  r.makuuti_lost = nameid <= 4 ? 80 : 0;
  // -1 marks the history places without a tournament; the loop then fills the first six, with
  // sides 1 and 2 in turn.
  r.hist_touzai.fill(-1);
  for (int k = 0; k < 6; ++k) {
    const auto h = static_cast<std::size_t>(k);
    r.hist_touzai[h] = static_cast<std::int8_t>(1 + k % 2);
    r.hist_nameid[h] = nameid;
    r.hist_suuji[h] = suuji;
    r.hist_win[h] = 8;
    r.hist_lost[h] = 7;
  }
  r.age = 30;
  return r;
}

KyuujouEntry absence_row(std::int32_t id, std::int8_t nameid, std::int32_t days) {
  KyuujouEntry e{};
  // Year 5 lies between the entry year 1 and the default retirement year 10 of retired_row.
  e.rikisiID = id;
  e.year = 5;
  e.month = 3;
  e.banduke_nameid = nameid;
  e.banduke_suuji = 1;
  e.kyuujou_days = days;
  return e;
}

// Absence rows of all retirees form one running sequence, and each index row holds only an id and
// a count. A wrestler's first row is therefore the sum of the counts before his: with 2, 0 and 3
// absences, the third man's rows start at row 2.
void retired_archive_write(const std::vector<Retiree>& retirees, ArchiveSplit split) {
  std::filesystem::create_directories(plat::host_path(paths.data_dat_folder));
  family_clear(paths.retirerikisi_dat, paths.retirerikisi_n_dat);
  family_clear(paths.r_kiroku_dat, paths.r_kiroku_n_dat);
  family_clear(paths.r_kyuujou_dat, paths.r_kyuujou_n_dat);
  // The index and the first absence file are then created empty, so they exist even when there are
  // no retirees or no absences.
  std::filesystem::remove(plat::host_path(paths.r_kyuujou_index_dat));
  { std::ofstream(plat::host_path(paths.r_kyuujou_index_dat), std::ios::binary); }
  { std::ofstream(plat::host_path(paths.r_kyuujou_dat), std::ios::binary); }
  // Each family counts its own records. A retiree without a kiroku leaves no gap in that family,
  // so his successors' places there differ from their career rows.
  int rows = 0;
  int kiroku = 0;
  int absences = 0;
  for (const Retiree& w : retirees) {
    for (const KyuujouEntry& e : w.absences) {
      family_append(paths.r_kyuujou_dat, paths.r_kyuujou_n_dat, split.kyuujou, absences++,
                    stored(kyuujou_entry_fields(), e));
    }
    // Written for a retiree without absences too, with count 0, which keeps the index in step with
    // the career rows.
    const KyuujouIndexEntry index{w.row.rikisiID, static_cast<std::int32_t>(w.absences.size())};
    // With `per_file` 0 the file is always file 0, so the second path is not used.
    family_append(paths.r_kyuujou_index_dat, paths.r_kyuujou_index_dat, 0, 0, stored(kyuujou_index_fields(), index));
    family_append(paths.retirerikisi_dat, paths.retirerikisi_n_dat, split.rikisi, rows++, row_bytes(w.row));
    if (w.kiroku) {
      auto k = std::make_unique<RetireKirokuRecord>();
      k->rikisiID = w.row.rikisiID;
      k->rikisi.rikisiID = w.row.rikisiID;
      k->rikisi.nouryoku.sinchou_senzai = 185;
      k->rikisi.nouryoku.taijuu_senzai = 150;
      k->rikisi.nouryoku.konjou = 70;
      k->rikisi.nouryoku.ganko_rev = 30;
      k->binnshousei_na_max = 40;
      k->sutamina_na_max = 90;
      // Runs last, so it can change any value set above, the ids included. An empty function must
      // not be called, hence the test.
      if (w.kiroku_edit) w.kiroku_edit(*k);
      family_append(paths.r_kiroku_dat, paths.r_kiroku_n_dat, split.kiroku, kiroku++,
                    stored(retire_kiroku_fields(), *k));
    }
  }
  // The count in memory has to agree with the career rows on disk.
  retire_count = rows;
}

std::string file_bytes(const std::string& game_path) {
  // Binary mode keeps line ends as stored. When the file does not open, the iterators meet at once
  // and the string is empty.
  std::ifstream in(plat::host_path(game_path.c_str()), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string row_bytes(const RetireRikisiRecord& row) { return stored(retire_rikisi_fields(), row); }

std::vector<RikisibetuEntry> results_block(std::int32_t year, std::int32_t month) {
  std::vector<RikisibetuEntry> rows(kRikisiCount);
  for (RikisibetuEntry& r : rows) {
    r = {};
    // Zeroing alone would leave 0, which is a real slot number, so the ids and opponents are set
    // to -1 by hand.
    r.rikisiID = -1;
    r.year = year;
    r.month = month;
    for (int d = 0; d < kBashoDays; ++d) r.block.aite_id[d] = r.block.aite[d] = -1;
  }
  return rows;
}

// `d` counts from 0 and must stay below kBashoDays. The row's own rikisiID is not touched; the
// caller sets it.
void results_bout(RikisibetuEntry& row, int d, std::int32_t aite_id, std::int32_t aite, bool won, const char* name) {
  row.block.aite_id[d] = aite_id;
  row.block.aite[d] = aite;
  std::memset(row.block.aite_sikona[d], 0, 12);
  // At most 11 bytes are copied into the zeroed 12, so a long name is cut and still ends in a
  // zero.
  std::memcpy(row.block.aite_sikona[d], name, std::min<std::size_t>(std::strlen(name), 11));
  row.block.winflag[d] = won ? 1 : 0;
  row.block.lostflag[d] = won ? 0 : 1;
  std::memset(row.block.kimarite[d], 0, kKimariteBytes);
  std::memcpy(row.block.kimarite[d], "yori", 4);
  row.block.time[d] = 12;
}

void results_archive_write(const std::vector<std::vector<RikisibetuEntry>>& blocks, std::size_t per_file) {
  auto path = [](std::size_t f) {
    return std::string("data\\dat\\r_rikisibetu") + (f == 0 ? std::string{} : std::to_string(f + 1)) + ".dat";
  };
  std::filesystem::create_directories(plat::host_path("data\\dat"));
  for (std::size_t f = 0; f < 4; ++f) std::filesystem::remove(plat::host_path(path(f).c_str()));
  std::vector<std::uint8_t> bytes(kRikisibetuEntryBytes);
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    // `per_file` must be at least 1. With 2, blocks 0 and 1 go to r_rikisibetu.dat and block 2 to
    // r_rikisibetu2.dat.
    std::FILE* out = plat::open_file(path(i / per_file).c_str(), "ab");
    if (out == nullptr) continue;
    for (const RikisibetuEntry& r : blocks[i]) {
      fields_write(rikisibetu_entry_fields(), &r, bytes.data());
      std::fwrite(bytes.data(), 1, bytes.size(), out);
    }
    std::fclose(out);
  }
}

}  // namespace testing_support
