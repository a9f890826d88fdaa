// The balance files read before every tournament day's bouts.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "model/shell.h"
#include "platform/cp932.h"
#include "support/screen_fixture.h"
#include "tournament_rules/day_tables.h"

namespace {

class BalanceFiles : public testing_support::ScreenTest {};

// A file of `lines` lines (CR LF) whose value line `at` (from 0) holds
// `value` and the other value lines 100; the lines between are help text
// whose digits are never read.
std::string file_with(int lines, int at, const std::string& value) {
  std::string utf8;
  for (int i = 0; i < lines; ++i) {
    const bool value_line = i >= 5 && i % 2 == 1;
    utf8 += (i == at ? value : value_line ? "100" : "現横綱の場合、6行目に 555") + std::string("\r\n");
  }
  return plat::cp932_from_utf8(utf8);
}

TEST_F(BalanceFiles, ValueLinesAreReadClampedAndParsedAsTheirLeadingNumber) {
  struct Case {
    const char* line;
    std::int32_t mahou;   // read from mahou.csv line 5
    std::int32_t intiki;  // read from intiki.csv line 5
  };
  // clang-format off
  const Case cases[] = {
      {"250", 250, 250},       {"0", 1, 0},        {"-5", 1, 0},          {"5000", 1000, 1000},
      {"1-2", 1, 1},           {"現横綱", 1, 0},   {" 1 2 0 \t", 120, 120}, {"--5", 1, 0},
      {"値は-30です", 1, 0},   {"７", 1, 0},  // full-width digits are not digits
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    folder.write_file("data/mahou.csv", file_with(24, 5, c.line));
    folder.write_file("data/intiki.csv", file_with(12, 5, c.line));
    ASSERT_EQ(balance_files_read(), 0);
    EXPECT_EQ(mahou_table[0], c.mahou);
    EXPECT_EQ(intiki_table[0], c.intiki);
    EXPECT_EQ(mahou_table[1], 100);
    EXPECT_EQ(intiki_table[1], 100);
    EXPECT_EQ(game_state, kGameStateNoWorld);
  }
}

TEST_F(BalanceFiles, EachValueLineFillsItsRankClassAndAShortFileKeepsTheRest) {
  std::string mahou;
  for (int k = 0; k < 10; ++k) mahou += std::to_string(110 + k) + "\nlabel\n";
  folder.write_file("data/mahou.csv", "a\nb\nc\nd\ne\n" + mahou);
  folder.write_file("data/intiki.csv", "a\nb\nc\nd\ne\n7\nf\n8\n");  // lines 9 and 11 missing
  intiki_table = {1, 2, 3, 4};
  ASSERT_EQ(balance_files_read(), 0);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(mahou_table[static_cast<std::size_t>(k)], 110 + k) << k;
  EXPECT_EQ(intiki_table, (std::array<std::int32_t, 4>{7, 8, 3, 4}));
}

// A line holds 300 characters besides its end; a longer one is cut there.
TEST_F(BalanceFiles, ALongLineIsCutAndItsRestIsTheNextLine) {
  const std::string x300(300, 'x');
  const std::string lines_4_on[] = {
      x300 + "42\n999\n",  // cut after 300: the 42 becomes line 5
      x300 + "\n42\n",     // exactly 300 and its line feed: one line
      x300 + "\r\n42",     // or its CR LF, before a last line without an end
  };
  for (const std::string& rest : lines_4_on) {
    SCOPED_TRACE(testing::PrintToString(rest.substr(300)));
    folder.write_file("data/mahou.csv", "a\nb\nc\nd\n" + rest);
    folder.write_file("data/intiki.csv", "a\nb\nc\nd\n" + rest);
    ASSERT_EQ(balance_files_read(), 0);
    EXPECT_EQ(mahou_table[0], 42);
    EXPECT_EQ(intiki_table[0], 42);
  }
}

TEST_F(BalanceFiles, MissingFilesAreWrittenWithTheirDefaults) {
  mahou_table.fill(7);
  intiki_table.fill(7);
  ASSERT_EQ(balance_files_read(), 0);
  EXPECT_EQ(folder.read_file("data/mahou.csv"), mahou_default_text());
  EXPECT_EQ(folder.read_file("data/intiki.csv"), intiki_default_text());
  EXPECT_EQ(mahou_table, (std::array<std::int32_t, 10>{100, 100, 100, 100, 100, 100, 100, 100, 100, 100}));
  EXPECT_EQ(intiki_table, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
  const std::string text = plat::utf8_from_cp932(mahou_default_text());
  EXPECT_EQ(text.substr(0, text.find("\r\n")),
            "番付に応じて各能力値(身長・体重・積極性・敏捷性・スタミナ・頑固を除く)に魔法をかけます");
}

TEST_F(BalanceFiles, AFileThatCanNeitherBeReadNorWrittenEndsTheGame) {
  std::filesystem::create_directories(folder / "data/intiki.csv");
  folder.write_file("data/mahou.csv", "");
  EXPECT_EQ(balance_files_read(), -1);
  EXPECT_EQ(game_state, kGameStateQuit);
}

}  // namespace
