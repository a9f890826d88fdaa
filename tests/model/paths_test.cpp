// The table of paths: each file named once in one spelling, and the routines
// that build numbered and joined paths.
#include "model/paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <set>
#include <string>
#include <type_traits>

namespace {

static_assert(std::is_trivially_copyable_v<GamePaths> && sizeof(GamePaths) % sizeof(const char*) == 0);
using PathList = std::array<const char*, sizeof(GamePaths) / sizeof(const char*)>;

// A path as the file system of the game sees it: case and separator do not matter.
std::string folded(std::string_view path) {
  std::string out;
  for (char c : path) out += c == '/' ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::size_t count_of(std::string_view text, std::string_view part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(Paths, EveryPathIsNamedOnceInOneSpelling) {
  const PathList table = std::bit_cast<PathList>(paths);
  std::set<std::string> seen;
  for (const char* p : table) {
    ASSERT_NE(p, nullptr);
    const std::string_view path(p);
    SCOPED_TRACE(p);
    EXPECT_FALSE(path.empty());
    EXPECT_EQ(path.find('/'), std::string_view::npos);
    EXPECT_NE(path.back(), '\\');
    EXPECT_NE(path.front(), '\\');
    EXPECT_EQ(path.find("\\\\"), std::string_view::npos);
    // A numbered family has one number; nothing else is a format.
    EXPECT_EQ(count_of(path, "%"), count_of(path, "%d"));
    EXPECT_LE(count_of(path, "%d"), 1u);
    EXPECT_TRUE(seen.insert(folded(path)).second) << "named twice";
  }
  for (const char* name : kKirokuFiles) EXPECT_TRUE(seen.insert(folded(name)).second) << name;
  for (const char* name : kSlotCsvFiles) EXPECT_TRUE(seen.insert(folded(name)).second) << name;
  for (std::string_view name : kKirokuFiles) EXPECT_EQ(path_name(name), name);
  for (std::string_view name : kSlotCsvFiles) EXPECT_EQ(path_name(name), name);
}

// The running world keeps the histories a save slot holds under the same names.
TEST(Paths, TheWorldsCsvHistoriesAreTheSlotsNames) {
  const PathList table = std::bit_cast<PathList>(paths);
  for (const char* name : kSlotCsvFiles) {
    const std::string path = path_join(paths.data_csv_folder, name);
    EXPECT_NE(std::find_if(table.begin(), table.end(), [&](const char* p) { return path == p; }), table.end()) << path;
  }
}

TEST(Paths, NumberedJoinedAndNamedPaths) {
  EXPECT_EQ(numbered_path(paths.tosiyori_n_dat, 7), "data\\dat\\tosiyori7.dat");
  EXPECT_EQ(numbered_path(paths.kyuujou_n_dat, 0), "data\\dat\\kyuujou0.dat");
  EXPECT_EQ(numbered_path(paths.sikonakakuritu_n_csv, -1), "data\\heyabetu\\sikonakakuritu-1.csv");
  EXPECT_EQ(numbered_path(paths.save_dat, 3), "data\\save.dat");  // no number to fill in
  EXPECT_EQ(path_join(numbered_path(paths.slot_csv_folder, 5), "banduke.csv"), "save\\save5\\csv\\banduke.csv");
  EXPECT_EQ(path_join(paths.temp_folder, "x"), "temp\\x");
  EXPECT_EQ(path_name(paths.namestring_heyabetu_dat), "namestring_heyabetu.dat");
  EXPECT_EQ(path_name("data/csv/a.csv"), "a.csv");
  EXPECT_EQ(path_name(paths.bug_txt), "bug.txt");
}

}  // namespace
