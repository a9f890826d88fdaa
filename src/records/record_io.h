// Whole record files of a fixed count: read into a table (a short file
// leaves the places it does not hold as they were) and rewritten through a
// temporary file, so a failed write leaves the old file whole. Also the
// name the records store where there is no wrestler or stable to name.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

#include "model/field_table.h"
#include "model/file_io.h"
#include "model/text_field.h"
#include "model/world.h"
#include "platform/win_files.h"

// The name of an empty place, an unknown opponent or an unknown stable.
inline constexpr char kRecordNone[] = "none";

// The stable name a record stores for stable `heya`: kRecordNone for an id
// outside the stables.
inline std::array<char, 12> record_heya_name(std::int32_t heya) {
  if (heya_id_valid(heya)) return heya_name[static_cast<std::size_t>(heya)];
  std::array<char, 12> none{};
  text_field_set(none, kRecordNone);
  return none;
}

// False when the file cannot be opened; reads at most `out.size()` records
// of `bytes` each, only its first bytes of a longer file.
template <class R>
bool record_file_read(const char* path, std::span<const FieldDesc> fields, std::size_t bytes, std::span<R> out) {
  std::FILE* f = plat::open_file(path, "rb");
  if (f == nullptr) return false;
  std::vector<std::uint8_t> data(bytes * out.size());
  const std::size_t got = std::fread(data.data(), 1, data.size(), f);
  std::fclose(f);
  for (std::size_t e = 0; e < got / bytes; ++e) fields_read(fields, &out[e], data.data() + e * bytes);
  return true;
}

// False when the file could not be replaced (it is then as it was). The
// record tables are world files: the new one takes the old one's place by a
// swap (file_write_swapped).
template <class R>
bool record_file_replace(const char* path, std::span<const FieldDesc> fields, std::size_t bytes,
                         std::span<const R> records) {
  std::vector<std::uint8_t> data(bytes * records.size());
  for (std::size_t e = 0; e < records.size(); ++e) fields_write(fields, &records[e], data.data() + e * bytes);
  return file_write_swapped(path, data.data(), data.size()) == 0;
}
