// The charge-pattern and style tables built from assets/names/patterns.tsv:
// the supplied files' layout and the refusals of a bad source.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "patterns.h"
#include "tool_lib.h"

namespace {

// Checks the charge-pattern and style tables in two ways: the built files are read back byte by
// byte, and the builder is run on short sources put together in memory. i32 reads one number from
// a table, and action and limit turn a phase, a style and a slot into the offset it reads from.
// The first test needs the built files under data_dir and stops at a wrong size, because the reads
// after it do not check their bounds.
const std::string data_dir = std::string(SORELUND_BUILD_DIR) + "/supplied/data/";

// Joins four little-endian bytes, starting with the last so that it ends up highest. The cast to
// unsigned char keeps a byte of 0x80 or more from spreading its sign over the others.
std::int32_t i32(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  for (int b = 3; b >= 0; --b) v = v << 8 | static_cast<unsigned char>(s[at + static_cast<std::size_t>(b)]);
  return static_cast<std::int32_t>(v);
}
// A phase takes 4000 bytes: 100 styles of five four-byte actions, then as many limits. Phase 2,
// style 6, slot 1 is at 8000 + 4 * 31 = 8124, and its limit 2000 bytes further on.
std::int32_t action(const std::string& waza, int phase, int style, int slot) {
  return i32(waza, static_cast<std::size_t>(4000 * phase + 4 * (5 * style + slot)));
}
std::int32_t limit(const std::string& waza, int phase, int style, int slot) {
  return i32(waza, static_cast<std::size_t>(4000 * phase + 2000 + 4 * (5 * style + slot)));
}

TEST(Patterns, SuppliedTablesFollowTheirLayout) {
  for (const char* lang : {"", "_eng"}) {
    SCOPED_TRACE(lang);
    std::string tatiai, waza;
    ASSERT_TRUE(tool::file_read(data_dir + "tatiaipattern" + lang + ".dat", tatiai));
    ASSERT_TRUE(tool::file_read(data_dir + "wazapattern" + lang + ".dat", waza));
    ASSERT_EQ(tatiai.size(), 780u);
    ASSERT_EQ(waza.size(), 15200u);
    for (int p = 0; p < 20; ++p) {
      // Two columns of 20 numbers come before 20 names of 31 bytes: 80 + 80 + 620 = 780. Pattern 7
      // has 1 in the first column and 3 in the second.
      EXPECT_EQ(i32(tatiai, static_cast<std::size_t>(4 * p)), p / 4);
      EXPECT_EQ(i32(tatiai, static_cast<std::size_t>(80 + 4 * p)), p % 4);
      EXPECT_NE(tatiai[160 + 31 * static_cast<std::size_t>(p)], '\0');
      EXPECT_EQ(tatiai[160 + 31 * static_cast<std::size_t>(p) + 30], '\0');
    }
    for (int s = 0; s < 100; ++s) {
      const char first = waza[12000 + 32 * static_cast<std::size_t>(s)];
      EXPECT_EQ(first != '\0', s < 24) << s;
      EXPECT_EQ(waza[12000 + 32 * static_cast<std::size_t>(s) + 31], '\0');
      for (int k = 0; k < 5; ++k) {
        const int apart = action(waza, 0, s, k), grip = action(waza, 2, s, k);
        if (s >= 24) {
          // The OR is zero only if all four numbers are, so one check covers a slot of an unused
          // style.
          EXPECT_EQ(apart | grip | limit(waza, 0, s, k) | limit(waza, 2, s, k), 0);
          continue;
        }
        EXPECT_TRUE(apart == 1 || apart == 2 || apart == 9) << s;
        EXPECT_TRUE(grip >= 4 && grip <= 21) << s;
        EXPECT_EQ(action(waza, 1, s, k), 3);
      }
    }
  }
  // A belt style of the right-inside grip holds the left outer and right inner grip.
  std::string waza;
  ASSERT_TRUE(tool::file_read(data_dir + "wazapattern.dat", waza));
  EXPECT_EQ(action(waza, 2, 6, 0), 6);
  EXPECT_EQ(action(waza, 2, 6, 1), 5);
  EXPECT_EQ(action(waza, 2, 6, 3), 16);
}

TEST(Patterns, BadSourcesAreRefused) {
  std::string all_tachiai = "[tachiai]\n";
  for (int p = 0; p < 20; ++p) all_tachiai += std::to_string(p) + "\tあ\tA\n";
  std::string styles = "[styles]\n";
  for (int s = 1; s < 24; ++s) {
    styles += std::to_string(s) + "\tい\tB\t1:1 1:1 1:1 1:1 1:1\t3:999 3:999 3:999 3:999 3:999\t8:2 8:2 8:2 8:2 8:2\n";
  }
  // Limits of 10 and 999 pass here, while 11 is refused below.
  const std::string good0 = "0\tう\tC\t1:999 2:1 9:1 1:1 1:1\t3:999 3:999 3:999 3:999 3:999\t4:1 5:1 8:3 14:2 8:10\n";
  tool::PatternFiles files;
  std::vector<std::string> errors;
  ASSERT_TRUE(tool::pattern_files_build(all_tachiai + styles + good0, "p.tsv", files, errors)) << errors.front();
  // Style 0 stands last in the source but still lands first in the table: slot 3 while apart comes
  // from its fourth pair, 1:1.
  EXPECT_EQ(i32(files.waza_jpn, 4 * 3 + 0), 1);
  EXPECT_EQ(i32(files.waza_jpn, 2000 + 0), 999);
  EXPECT_EQ(i32(files.waza_eng, 8000 + 4 * 3), 14);

  struct Case {
    const char* what;
    std::string row0;  // style 0's line
  };
  const std::vector<Case> bad = {
      {"a grip action while apart",
       "0\tう\tC\t4:1 2:1 9:1 1:1 1:1\t3:999 3:999 3:999 3:999 3:999\t4:1 5:1 8:3 14:2 8:1\n"},
      {"a limit of 11", "0\tう\tC\t1:11 2:1 9:1 1:1 1:1\t3:999 3:999 3:999 3:999 3:999\t4:1 5:1 8:3 14:2 8:1\n"},
      {"four pairs", "0\tう\tC\t1:1 2:1 9:1 1:1\t3:999 3:999 3:999 3:999 3:999\t4:1 5:1 8:3 14:2 8:1\n"},
      {"a name of 32 bytes",
       "0\t" + std::string(32, 'n') + "\tC\t1:1 1:1 1:1 1:1 1:1\t3:999 3:999 3:999 3:999 3:999\t8:1 8:1 8:1 8:1 8:1\n"},
      {"style 0 missing", ""},
      {"style 1 twice", "1\tう\tC\t1:1 1:1 1:1 1:1 1:1\t3:999 3:999 3:999 3:999 3:999\t8:1 8:1 8:1 8:1 8:1\n"},
  };
  for (const Case& c : bad) {
    errors.clear();
    EXPECT_FALSE(tool::pattern_files_build(all_tachiai + styles + c.row0, "p.tsv", files, errors)) << c.what;
  }
}

}  // namespace
