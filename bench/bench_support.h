// What the benchmarks share: a scratch working folder and a synthetic
// hometown table.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/world.h"

namespace bench_support {

// 2724 rows of 28 bytes: group 0 has 72 rows, groups 1-52 have 51 each.
inline std::string hometown_dat() {
  std::string bytes(static_cast<std::size_t>(kHometownCount) * kHometownBytes, '\0');
  std::size_t row = 0;
  for (int g = 0; g < kHometownGroups; ++g) {
    const int rows = g == 0 ? kHometownCount - 52 * 51 : 51;
    for (int i = 0; i < rows; ++i, ++row) {
      char name[kHometownBytes];
      std::snprintf(name, sizeof name, "g%02d-%d", g, i);
      bytes.replace(row * kHometownBytes, std::char_traits<char>::length(name), name);
    }
  }
  return bytes;
}

// A scratch working folder with data/dat (and, if asked, the synthetic
// data/hometownstring.dat), current while it lives and removed at its end.
class Folder {
 public:
  explicit Folder(bool with_hometowns = false) : home_(std::filesystem::current_path()) {
    std::string templ = (std::filesystem::temp_directory_path() / "sorelund-bench-XXXXXX").string();
    dir_ = mkdtemp(templ.data());
    std::filesystem::create_directories(dir_ / "data" / "dat");
    if (with_hometowns) std::ofstream(dir_ / "data" / "hometownstring.dat", std::ios::binary) << hometown_dat();
    std::filesystem::current_path(dir_);
  }
  ~Folder() {
    std::filesystem::current_path(home_);
    std::filesystem::remove_all(dir_);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path home_;
  std::filesystem::path dir_;
};

}  // namespace bench_support
