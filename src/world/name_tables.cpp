#include "world/name_tables.h"

#include <cstdio>
#include <cstring>

#include "model/shell.h"
#include "platform/cp932.h"
#include "platform/win_files.h"

// The fragment and stable tables are converted by the world generation; until
// then these builders leave the supplied files as they are.
void namestring_heyabetu_build() {}
void namestring_csv_defaults_write() {}
void namestring_dat_build() {}

namespace {
constexpr int kRijiRows = 10;
constexpr int kRijiRowBytes = 21;
constexpr const char* kRijiDefaultsJpn[kRijiRows] = {
    "理事長", "事業部長", "審判部長", "巡業部長", "広報部長",
    "指導普及部長", "地方場所部長", "生活指導部長", "相撲教習所長", "監事"};
constexpr const char* kRijiDefaultsEng[kRijiRows] = {
    "Chairman", "Business", "Judging", "Tours", "Publicity",
    "Training", "Regional", "Conduct", "School", "Auditor"};
}  // namespace

// Writes the director-title file with its defaults when it is missing, then
// converts it into data/namestring_riji.dat (ten rows of 21 bytes).
void namestring_riji_build() {
  const char* csv = langmode == 0 ? "data\\namestring_riji.csv" : "data\\namestring_riji_eng.csv";
  std::FILE* in = plat::open_file(csv, "rb");
  if (in == nullptr) {
    std::FILE* out = plat::open_file(csv, "wb");
    if (out == nullptr) return;
    for (int i = 0; i < kRijiRows; ++i) {
      const std::string line =
          plat::cp932_from_utf8(langmode == 0 ? kRijiDefaultsJpn[i] : kRijiDefaultsEng[i]) + "\r\n";
      std::fwrite(line.data(), 1, line.size(), out);
    }
    if (std::fclose(out) != 0) return;
    in = plat::open_file(csv, "rb");
    if (in == nullptr) return;
  }
  char rows[kRijiRows * kRijiRowBytes] = {};
  char line[256];
  for (int i = 0; i < kRijiRows && std::fgets(line, sizeof line, in) != nullptr; ++i) {
    std::size_t len = std::strcspn(line, "\r\n");
    len = plat::cp932_cut_length(std::string_view(line, len), kRijiRowBytes - 1);
    std::memcpy(rows + i * kRijiRowBytes, line, len);
  }
  std::fclose(in);
  if (std::FILE* out = plat::open_file("data\\namestring_riji.dat", "wb")) {
    std::fwrite(rows, 1, sizeof rows, out);
    std::fclose(out);
  }
}

int riji_title_load() {
  std::FILE* f = plat::open_file("data\\namestring_riji.dat", "rb");
  if (f == nullptr) return -1;
  char block[kRijiRows * kRijiRowBytes] = {};
  const std::size_t got = std::fread(block, 1, sizeof block, f);
  (void)got;
  std::fclose(f);
  for (int i = 0; i < kRijiRows; ++i) {
    const char* row = block + i * kRijiRowBytes;
    const std::size_t len =
        plat::cp932_cut_length(std::string_view(row, strnlen(row, kRijiRowBytes)), kRijiRowBytes - 1);
    riji_title[i].fill(0);
    std::memcpy(riji_title[i].data(), row, len);
  }
  return 0;
}
