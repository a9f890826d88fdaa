/*
 * Holds the two balance tables and refills them from their settings files. Both get their defaults
 * during static initialisation, and a world reset runs the same function again. balance_files_read
 * alternates window checks with the two file reads, stops at the first failure and then sets
 * game_state to quit.
 */
#include "tournament_rules/day_tables.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "model/paths.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/world_reset.h"
#include "ui/present.h"

std::array<std::int32_t, kMahouClasses> mahou_table{};
std::array<std::int32_t, kIntikiClasses> intiki_table{};

namespace {
void day_tables_defaults() {
  mahou_table.fill(kMahouDefault);
  intiki_table.fill(kIntikiDefault);
}
[[maybe_unused]] const bool registered = [] {
  day_tables_defaults();
  return world_reset_register(&day_tables_defaults);
}();

constexpr int kLineChars = 300;
constexpr int kFirstValueLine = 5;  // then every second line
constexpr std::int32_t kTableMax = 1000;

// clang-format off
constexpr std::array<const char*, 24> kMahouLines = {
    "番付に応じて各能力値(身長・体重・積極性・敏捷性・スタミナ・頑固を除く)に魔法をかけます",
    "もともとは平幕優勝を減らすために発明された魔法です",
    "100なら魔法なし、1～1000なら取組時に その数/100 が各能力値に乗算されます",
    "本割のみに適用されます。また、日ごとに読み込みます。",
    "現横綱の場合、6行目(この下の行)に数字を入れておいてください",
    "100",
    "現大関の場合", "100", "現関脇の場合", "100", "現小結の場合", "100", "現前頭の場合", "100",
    "現十両の場合", "100", "現幕下の場合", "100", "現三段目の場合", "100", "現序二段の場合", "100",
    "現序の口の場合", "100",
};
// The values must stay at indices 5, 7, 9 and 11, because balance_file_read finds them by line
// number.
constexpr std::array<const char*, 12> kIntikiLines = {
    "現在三役以上の力士について、過去にも三役経験があった場合の立会術ボーナスです",
    "平幕優勝を減らすためのインチキです",
    "0ならインチキなし、1～1000なら取組時にその数が立会術に加算されます",
    "本割のみに適用されます。また、日ごとに読み込みます。",
    "現横綱の場合、6行目(この下の行)に数字を入れておいてください",
    "0",
    "現大関の場合", "0", "現関脇の場合", "0", "現小結の場合", "0",
};
// clang-format on

// One balance file into `table`, each value clamped to [low, kTableMax].
// False when the window is gone or the file can be neither read nor made
// (which ends the game on it).
bool balance_file_read(const char* path, const std::string& default_text, std::span<std::int32_t> table,
                       std::int32_t low) {
  std::FILE* f = nullptr;
  if (!settings_csv_open_or_end(path, default_text, f)) return false;
  std::int64_t value = 0;
  for (int line = 0; signed_line_read(f, kLineChars, value); ++line) {
    const int k = line - kFirstValueLine;
    if (k < 0 || k % 2 != 0 || k / 2 >= static_cast<int>(table.size())) continue;
    // Clamped while still 64 bits wide, so a huge number becomes 1000 instead of wrapping in the
    // cast.
    table[static_cast<std::size_t>(k / 2)] = static_cast<std::int32_t>(std::clamp<std::int64_t>(value, low, kTableMax));
  }
  std::fclose(f);
  return true;
}

}  // namespace

std::string mahou_default_text() { return settings_lines_text(kMahouLines); }
std::string intiki_default_text() { return settings_lines_text(kIntikiLines); }

int balance_files_read() {
  // If the second file fails, mahou_table keeps the values just read.
  const bool read = !window_gone_check() && balance_file_read(paths.mahou_csv, mahou_default_text(), mahou_table, 1) &&
                    !window_gone_check() &&
                    balance_file_read(paths.intiki_csv, intiki_default_text(), intiki_table, 0) && !window_gone_check();
  if (read) return 0;
  game_state = kGameStateQuit;
  return -1;
}
