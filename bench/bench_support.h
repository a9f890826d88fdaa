// What the benchmarks share: a scratch working folder and a synthetic
// hometown table.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "ai/learned_scores.h"
#include "model/learning.h"
#include "model/shell.h"
#include "model/situation_index.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "ui/assets.h"

namespace bench_support {

// The headless kit's drawn-text record serves only tests: a small one stays
// in the caches (set once, before any benchmark runs).
inline const bool kSmallTextRecord = (plat::test::drawn_text_limit(20000), true);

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

// What a scratch folder holds besides data/dat.
enum class Holds { nothing_more, hometowns, supplied };

// A scratch working folder with data/dat and, as asked, the synthetic
// data/hometownstring.dat or the supplied data and lang folders (with the
// folders a new world writes to); current while it lives, removed at its end.
class Folder {
 public:
  explicit Folder(Holds holds = Holds::nothing_more) : home_(std::filesystem::current_path()) {
    namespace fs = std::filesystem;
    std::string templ = (fs::temp_directory_path() / "sorelund-bench-XXXXXX").string();
    dir_ = mkdtemp(templ.data());
    if (holds == Holds::supplied) {
      for (const char* d : {"data", "lang"}) {
        fs::copy(fs::path(SORELUND_BUILD_DIR) / "supplied" / d, dir_ / d, fs::copy_options::recursive);
      }
      for (const char* d : {"data/csv", "data/heyabetu", "input", "output"}) fs::create_directories(dir_ / d);
    }
    fs::create_directories(dir_ / "data" / "dat");
    if (holds == Holds::hometowns)
      std::ofstream(dir_ / "data" / "hometownstring.dat", std::ios::binary) << hometown_dat();
    fs::current_path(dir_);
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

// The world and the learning tables at program start, then both score tables
// of normal mode held and the situation index built; with `scores_filled` the
// tables hold a new world's starting scores.
inline void learning_world_start(bool scores_filled) {
  plat::test::reset();
  shell_state_reset();
  world_state_reset();
  learning_state_reset();
  memoryfusokuflag = 0;
  memorykakuchouflag = 0;
  learning_table_take(kScoreTables[0]);
  learning_table_take(kScoreTables[1]);
  ai_index_table_build();
  if (scores_filled) learning_new_world_fill();
}

// The headless kit started on a world at program start, with the English
// text table of the folder (Holds::supplied), the fonts and the button
// tables, and a world running. False when the text table does not load.
inline bool headless_world_start() {
  setenv("SORELUND_HEADLESS", "1", 1);
  plat::test::reset();
  world_reset_all();
  DxLib_Init();
  langmode = 1;
  if (ui_text_load() != 0) return false;
  ui_text_tables_copy();
  fonts_create();
  click_tables_fill();
  game_state = kGameStateRunning;
  return true;
}

}  // namespace bench_support
