/*
 * Maps byte positions in a numbered file family to real files and reads records from them.
 * family_path names a file, family_measure fills the size table from those names, family_locate
 * turns a position into a file and an offset from that table alone, and family_read repeats
 * locate, open and read until it has its count. The table must be measured before either lookup,
 * and again after the files change, because neither asks the disk for sizes.
 */
#include "screens/wrestlers/retired/retire_files.h"

#include <algorithm>
#include <cstdio>

#include "model/paths.h"
#include "model/shell.h"
#include "platform/win_files.h"
#include "ui/prompts.h"

namespace {

struct FamilyNames {
  const char* first;     // file 0
  const char* numbered;  // file f >= 1, with f + 1
};
FamilyNames family_names(RetiredFamily family) {
  switch (family) {
    case RetiredFamily::rikisi: return {paths.retirerikisi_dat, paths.retirerikisi_n_dat};
    case RetiredFamily::jiheya: return {paths.retirerikisi_jiheya_dat, paths.retirerikisi_jiheya_n_dat};
    case RetiredFamily::saikoui: return {paths.retirerikisi_saikoui_dat, paths.retirerikisi_saikoui_n_dat};
    case RetiredFamily::kiroku: return {paths.r_kiroku_dat, paths.r_kiroku_n_dat};
    case RetiredFamily::kyuujou: return {paths.r_kyuujou_dat, paths.r_kyuujou_n_dat};
  }
  return {paths.retirerikisi_dat, paths.retirerikisi_n_dat};
}

}  // namespace

std::string family_path(RetiredFamily family, int file) {
  const FamilyNames names = family_names(family);
  return file <= 0 ? std::string(names.first) : numbered_path(names.numbered, file + 1);
}

void family_sizes_clear(FamilySizes& sizes) { sizes.fill(-2); }

bool family_measure(RetiredFamily family, FamilySizes& sizes) {
  family_sizes_clear(sizes);
  for (int j = 0; j < kFamilyFiles; ++j) {
    const std::int32_t size = file_size_get(family_path(family, j).c_str());
    if (size < 0) {
      sizes[static_cast<std::size_t>(j)] = -2;
      // A missing file 0 ends up here too and still returns true, so the caller has to look at
      // sizes[0] to learn that the family is empty.
      return !window_gone_check();
    }
    sizes[static_cast<std::size_t>(j)] = size;
  }
  return !window_gone_check();
}

FamilySpot family_locate(const FamilySizes& sizes, std::int64_t position, std::int32_t record_bytes) {
  FamilySpot spot;
  if (position < 0 || record_bytes <= 0) return spot;
  std::int64_t before = 0;  // sizes of the files before j
  for (int j = 0; j < kFamilyFiles; ++j) {
    const std::int64_t size = sizes[static_cast<std::size_t>(j)];
    if (size < 0) return spot;  // the family ends here
    const std::int64_t offset = position - before;
    if (offset < 0) return spot;  // in the cut-off tail of an earlier file
    // The whole record must fit. With sizes 100 and 60 and records of 20 bytes, position 100 gives
    // file 1 at offset 0, while position 90 fits neither file and comes back not found.
    if (size >= offset + record_bytes) return {true, j, offset};
    before += size;
  }
  return spot;
}

FamilyReadResult family_read(RetiredFamily family, const FamilySizes& sizes, std::int64_t position,
                             std::int32_t record_bytes, std::int32_t count, std::vector<std::uint8_t>& out) {
  FamilyReadResult result;
  out.clear();
  if (record_bytes <= 0) return result;
  while (result.records < count) {
    const FamilySpot spot = family_locate(sizes, position, record_bytes);
    if (!spot.found) break;
    // With sizes 100 and 60, 20-byte records, position 60 and a count of 5, the first turn takes 2
    // records from file 0 and the second 3 from file 1. A found spot has room for one record, so
    // take is at least 1.
    const std::int64_t fits = (sizes[static_cast<std::size_t>(spot.file)] - spot.offset) / record_bytes;
    const std::int64_t take = std::min<std::int64_t>(fits, count - result.records);
    std::FILE* f = plat::open_file(family_path(family, spot.file).c_str(), "rb");
    if (f == nullptr) {
      result.status = FamilyRead::open_failed;
      result.failed_file = spot.file;
      break;
    }
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(take * record_bytes));
    std::size_t got = 0;
    if (std::fseek(f, static_cast<long>(spot.offset), SEEK_SET) == 0)
      got = std::fread(out.data() + at, 1, out.size() - at, f);
    std::fclose(f);
    const std::int64_t whole = static_cast<std::int64_t>(got) / record_bytes;
    out.resize(at + static_cast<std::size_t>(whole * record_bytes));
    result.records += static_cast<std::int32_t>(whole);
    if (whole < take) break;  // the file is shorter than its measured size
    position += whole * record_bytes;
  }
  return result;
}
