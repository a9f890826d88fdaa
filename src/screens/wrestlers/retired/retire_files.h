// The numbered file families the retired-wrestler screens read: each is an
// unnumbered first file X.dat and X2.dat ... X1000.dat after it (file f >= 1
// named with f + 1), a headerless run of fixed-size records. A record is
// addressed by its byte position counted across the family's files (its
// offset within its file plus the sizes of the earlier files); the size
// table of a family, measured once, turns a position into a file and an
// offset. A position outside the family's files is "not found".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kFamilyFiles = 1000;

enum class RetiredFamily : int {
  rikisi,   // data\dat\retirerikisi*.dat          RetireRikisiRecord, one per retirement
  jiheya,   // data\dat\retirerikisi_jiheya*.dat   the same rows, one stable's
  saikoui,  // data\dat\retirerikisi_saikoui*.dat  the same rows, sekitori by highest rank
  kiroku,   // data\dat\r_kiroku*.dat              RetireKirokuRecord, one per retirement
  kyuujou,  // data\dat\r_kyuujou*.dat             KyuujouEntry, the absences moved at retirement
};

// Byte sizes of files 0..999 as file_size_get gave them; the first negative
// entry (a missing file) ends the family, and every entry after it is
// negative too.
using FamilySizes = std::array<std::int32_t, kFamilyFiles>;

// The game path of file `file` (0..999) of a family.
std::string family_path(RetiredFamily family, int file);

// Measures the family into `sizes`: file 0, then 1, 2, ... up to the first
// missing one. False when the window went during the probe (game_state 1).
bool family_measure(RetiredFamily family, FamilySizes& sizes);
// A table of a family with no file at all.
void family_sizes_clear(FamilySizes& sizes);

// Where the record of `record_bytes` bytes at `position` lies: the first file
// j whose size reaches position - (sizes of files before j) + record_bytes.
struct FamilySpot {
  bool found = false;
  int file = -1;
  std::int64_t offset = 0;  // within the file
};
FamilySpot family_locate(const FamilySizes& sizes, std::int64_t position, std::int32_t record_bytes);

// Reads up to `count` records of `record_bytes` bytes from `position` on,
// across the files, into `out` (resized to the records read, whole ones
// only). The read ends at the first record not found or short.
enum class FamilyRead : int {
  done,         // `out` holds what the family has from there (maybe nothing)
  open_failed,  // a file the read needed cannot be opened; `failed_file` names it
};
struct FamilyReadResult {
  FamilyRead status = FamilyRead::done;
  int failed_file = -1;
  std::int32_t records = 0;
};
FamilyReadResult family_read(RetiredFamily family, const FamilySizes& sizes, std::int64_t position,
                             std::int32_t record_bytes, std::int32_t count, std::vector<std::uint8_t>& out);
