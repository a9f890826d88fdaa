// Name tables: the line-to-row conversion, topping up from the defaults, the
// language choices, the failure messages and where a failure stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"
#include "world/name_defaults.h"
#include "world/name_tables.h"

namespace {

using namespace testing_support;

// Checks how lists of names, one to a line, become tables of fixed-width rows. Tests write text
// files into the fixture's folder, run the converter or one of the builders on top of it, then
// compare the resulting .csv and .dat files byte for byte. Where a failure message is expected, a
// Return key press is queued before the call, because the message is shown before the call
// returns. Drawn text and game_state outlast a call, so tests that make several calls clear or
// reset them in between.
std::string sj(const char* utf8) { return plat::cp932_from_utf8(utf8); }
// Padding for expected rows. The count constructor is needed because a literal of zero bytes would
// end at its first one.
std::string nuls(std::size_t n) { return std::string(n, '\0'); }
std::string lines(int count, const std::string& text) {
  std::string s;
  for (int i = 0; i < count; ++i) s += text + "\r\n";
  return s;
}
// Counts LF bytes only, so CR LF counts once and a last line without its end is not counted. The
// top-up measures a file the same way.
std::size_t line_ends(const std::string& s) { return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n')); }

class NameTables : public ScreenTest {
 protected:
  // Both language tables go into the folder, so a test can change langmode and load the texts
  // again.
  void SetUp() override {
    ScreenTest::SetUp();
    folder.write_text_table("lang/lang_jpn.dat");
    folder.write_text_table("lang/lang_eng.dat");
    ASSERT_EQ(ui_text_load(), 0);
  }
  // langmode has to change before the load, or the texts in memory would stay those of the
  // previous language.
  void set_english() {
    langmode = 1;
    ASSERT_EQ(ui_text_load(), 0);
  }
  static bool any_shown() { return !plat::test::drawn_text().empty(); }
};

TEST_F(NameTables, LinesBecomeFixedRows) {
  const std::string yama = sj("山"), kawa = sj("川");
  struct Case {
    const char* what;
    std::string text;
    // t is the most text bytes kept from a line, r the row width and l the table's upper size in
    // bytes. With 4, 5 and 15, seven lines give 15 / 5 = 3 rows. The limit is no fixed size: an
    // empty file gives an empty table.
    int t, r, l;
    std::string table;
  };
  // In the double-byte case "a" and the first kanji take 3 bytes. The second kanji would need
  // bytes 4 and 5, past the limit of 4, so the row ends with two zeros instead of half a
  // character.
  const std::vector<Case> cases = {
      {"CR LF", "ab\r\ncd\r\n", 4, 5, 25, "ab" + nuls(3) + "cd" + nuls(3)},
      {"LF only", "ab\ncd\n", 4, 5, 25, "ab" + nuls(3) + "cd" + nuls(3)},
      {"last line without its end is padded", "ab\r\ncd", 4, 5, 25, "ab" + nuls(3) + "cd" + nuls(3)},
      {"exactly T bytes", "abcd\r\nx\r\n", 4, 5, 25, "abcd" + nuls(1) + "x" + nuls(4)},
      {"over-long line: the rest is dropped, the next row keeps its place", "abcdefg\r\nx\r\n", 4, 5, 25,
       "abcd" + nuls(1) + "x" + nuls(4)},
      {"double-byte character across the cut is left out whole", "a" + yama + kawa + "\r\nx\r\n", 4, 5, 25,
       "a" + yama + nuls(2) + "x" + nuls(4)},
      {"ten-byte text in twelve-byte rows", yama + yama + "\r\n", 10, 12, 4800, yama + yama + nuls(8)},
      {"empty line keeps its row", "ab\r\n\r\ncd\r\n", 4, 5, 25, "ab" + nuls(3) + nuls(5) + "cd" + nuls(3)},
      {"empty file", "", 4, 5, 25, ""},
      {"more lines than the table holds", lines(7, "z"), 4, 5, 15, "z" + nuls(4) + "z" + nuls(4) + "z" + nuls(4)},
  };
  for (const Case& c : cases) {
    // The same two files serve every case, so a table left over or appended to would show up in
    // the next comparison.
    folder.write_file("data/t.csv", c.text);
    EXPECT_EQ(fixed_row_convert("data\\t.csv", "data\\t.dat", c.t, c.r, c.l), kConvertDone) << c.what;
    EXPECT_EQ(folder.read_file("data/t.dat"), c.table) << c.what;
  }
  EXPECT_FALSE(any_shown());
}

TEST_F(NameTables, ConversionFailuresAreReportedAndKeepTheOldTable) {
  plat::test::queue_key_press(KEY_INPUT_RETURN);
  // The braces hold the first entries of two message pairs: 3774 when the text is missing, 3776
  // when the table cannot be written.
  EXPECT_EQ(fixed_row_convert("data\\none.csv", "data\\t.dat", 4, 5, 25, {3774, 3776}), kConvertNoText);
  EXPECT_TRUE(message_pair_shown(3774));

  plat::test::clear_drawn_text();
  plat::test::queue_key_press(KEY_INPUT_RETURN);
  // The text exists now, so the conversion gets past the missing-text result and fails on the
  // table.
  folder.write_file("data/t.csv", "ab\r\n");
  std::filesystem::create_directories(folder / "data/t.dat");  // cannot be replaced by a file
  EXPECT_EQ(fixed_row_convert("data\\t.csv", "data\\t.dat", 4, 5, 25, {3774, 3776}), kConvertNoTable);
  EXPECT_TRUE(message_pair_shown(3776));
  // A table that cannot be written ends the game, naming the file.
  EXPECT_TRUE(game_failed);
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_TRUE(find_drawn("E13876 data/t.dat") != nullptr);

  // The failed write left the state at quit; it is put back before the next call.
  game_state = kGameStateNoWorld;
  plat::test::clear_drawn_text();
  // data/t.dat is still a directory here, so this result shows that a missing text is reported
  // ahead of an unwritable table.
  EXPECT_EQ(fixed_row_convert("data\\none.csv", "data\\t.dat", 4, 5, 25), kConvertNoText);  // silent
  EXPECT_FALSE(any_shown());
}

TEST_F(NameTables, FragmentFilesAreCreatedOrToppedUp) {
  // Three starting points at once: the mae list is missing, the ato list is 40 lines short and the
  // mid list is longer than its table.
  std::string frag_lines, sixty;
  for (int i = 0; i < 100; ++i) frag_lines += std::string(kFragmentDefaults[static_cast<std::size_t>(i)]) + "\r\n";
  for (int i = 0; i < 60; ++i) sixty += "x\r\n";
  folder.write_file("data/namestring_ato.csv", sixty);
  const std::string mid3000 = lines(3000, sj("札幌"));
  folder.write_file("data/namestring_mid.csv", mid3000);

  // The defaults must be written before the tables are built: the build reads the mae text, which
  // this call creates.
  EXPECT_EQ(namestring_csv_defaults_write(), 0);
  EXPECT_EQ(namestring_dat_build(), 0);

  // Missing: all 100 defaults; 100 rows of 5 bytes.
  EXPECT_EQ(folder.read_file("data/namestring_mae.csv"), frag_lines);
  const std::string mae = folder.read_file("data/namestring_mae.dat");
  ASSERT_EQ(mae.size(), 500u);
  EXPECT_EQ(mae.substr(0, 5), sj("山") + nuls(3));
  // 60 lines receive the first 40 defaults.
  const std::string ato = folder.read_file("data/namestring_ato.csv");
  // The expected tail is cut to the length actually appended, so this line proves only the
  // content. The count of 100 line ends below proves that all 40 lines came.
  EXPECT_EQ(ato, sixty + frag_lines.substr(0, ato.size() - sixty.size()));
  EXPECT_EQ(line_ends(ato), 100u);
  EXPECT_EQ(ato.substr(sixty.size(), 4), sj("山") + "\r\n");
  // More than the table holds: left alone, cut to 2724 rows.
  EXPECT_EQ(folder.read_file("data/namestring_mid.csv"), mid3000);
  // 2724 rows of 9 bytes.
  EXPECT_EQ(folder.read_file("data/namestring_mid.dat").size(), 24516u);
  EXPECT_FALSE(any_shown());
}

TEST_F(NameTables, TopUpCountsLineEndsOnly) {
  const std::string first = std::string(kFragmentDefaults[0]) + "\r\n";
  struct Case {
    const char* what;
    std::string before;
    std::size_t appended_lines;
  };
  // "a\r\nb" has one line end, so 99 lines are added and the first default joins the "b". In the
  // 0xFF case only the line end before that byte counts, so again 99 are added although the file
  // holds three.
  const std::vector<Case> cases = {
      {"a last line without its end is continued by the first default", "a\r\nb", 99},
      {"0xFF ends the count", "a\r\n\xff\r\nb\r\n", 99},
      {"a full file is left alone", lines(100, "x"), 0},
      {"a longer file is left alone", lines(140, "x"), 0},
  };
  for (const Case& c : cases) {
    folder.write_file("data/namestring_mae.csv", c.before);
    namestring_csv_defaults_write();
    const std::string after = folder.read_file("data/namestring_mae.csv");
    ASSERT_EQ(after.substr(0, c.before.size()), c.before) << c.what;
    EXPECT_EQ(line_ends(after) - line_ends(c.before), c.appended_lines) << c.what;
    if (c.appended_lines > 0) {
      EXPECT_EQ(after.substr(c.before.size(), first.size()), first) << c.what;
    }
  }
}

// Only the ato text is missing. The new mae table beside the untouched mid table shows the order:
// mae, ato, mid.
TEST_F(NameTables, AFailedFragmentTableStopsTheLaterOnes) {
  folder.write_file("data/namestring_mae.csv", "a\r\n");
  folder.write_file("data/namestring_mid.csv", "b\r\n");
  folder.write_file("data/namestring_mid.dat", "old");
  plat::test::queue_key_press(KEY_INPUT_RETURN);

  EXPECT_EQ(namestring_dat_build(), -1);
  EXPECT_TRUE(message_pair_shown(3778));
  EXPECT_EQ(folder.read_file("data/namestring_mae.dat"), "a" + nuls(4));
  EXPECT_EQ(folder.read_file("data/namestring_mid.dat"), "old");
  EXPECT_EQ(game_state, kGameStateNoWorld);  // the program goes on
}

TEST_F(NameTables, StableFragmentsByLanguage) {
  // Japanese: topped up with the first 106 lines of the default list.
  folder.write_file("data/heyabetu/namestring_heyabetu.csv", sj("甲\r\n乙\r\n"));
  EXPECT_EQ(namestring_heyabetu_build(), 0);
  const std::string text = folder.read_file("data/heyabetu/namestring_heyabetu.csv");
  EXPECT_EQ(line_ends(text), 108u);
  const std::string head = sj("甲\r\n乙\r\n凪坂\r\n");
  EXPECT_EQ(text.substr(0, head.size()), head);
  const std::string dat = folder.read_file("data/heyabetu/namestring_heyabetu.dat");
  // 2 supplied lines and 106 defaults make 108 rows of 5 bytes.
  ASSERT_EQ(dat.size(), 540u);
  EXPECT_EQ(dat.substr(3 * 5, 5), sj("凪") + nuls(3));
  EXPECT_EQ(dat.substr(6 * 5, 5), std::string(kFragmentDefaults[0]) + nuls(3));
  EXPECT_EQ(dat.substr(107 * 5, 5), sj("馬") + nuls(3));  // default line 105
}

TEST_F(NameTables, MissingStableFileIsReportedNeverCreated) {
  struct Case {
    int langmode;
    int first_entry;
  };
  // Each language reports the missing file through its own message pair.
  for (const Case c : {Case{0, 11923}, Case{1, 11928}}) {
    plat::test::clear_drawn_text();
    langmode = static_cast<std::uint8_t>(c.langmode);
    ASSERT_EQ(ui_text_load(), 0);
    plat::test::queue_key_press(KEY_INPUT_RETURN);
    EXPECT_EQ(namestring_heyabetu_build(), -1);
    EXPECT_TRUE(message_pair_shown(c.first_entry)) << c.langmode;
    EXPECT_FALSE(folder.exists("data/heyabetu/namestring_heyabetu.csv"));
    EXPECT_FALSE(folder.exists("data/heyabetu/namestring_heyabetu.dat"));
  }

  // English converts an existing file without topping it up.
  folder.write_file("data/heyabetu/namestring_heyabetu.csv", "ab\r\ncd\r\n");
  // langmode is still 1 from the loop's last pass, which makes this the English case.
  EXPECT_EQ(namestring_heyabetu_build(), 0);
  EXPECT_EQ(folder.read_file("data/heyabetu/namestring_heyabetu.csv"), "ab\r\ncd\r\n");
  EXPECT_EQ(folder.read_file("data/heyabetu/namestring_heyabetu.dat"), "ab" + nuls(3) + "cd" + nuls(3));
}

class DirectorsAndElders : public NameTables {
 protected:
  // The suffix selects the language's files: empty for Japanese, "_eng" for English.
  void elders_supply(const std::string& suffix) {
    folder.write_file("data/namestring_tosiyori_genekisikona" + suffix + ".csv", "Ring\r\n");
    folder.write_file("data/namestring_tosiyori" + suffix + ".csv", "Elder\r\n");
  }
};

TEST_F(DirectorsAndElders, JapaneseDefaultsBecomeTheTitles) {
  elders_supply("");
  EXPECT_EQ(namestring_riji_build(), 0);
  ASSERT_EQ(riji_title_load(), 0);
  EXPECT_EQ(std::string(riji_title[0].data()), sj("理事長"));
  EXPECT_EQ(std::string(riji_title[9].data()), sj("第九部長"));
  // Ten titles in rows of 21 bytes. The elder tables below use rows of 12: "Elder" is 5 bytes and
  // 7 zeros.
  EXPECT_EQ(folder.read_file("data/namestring_riji.dat").size(), 10u * 21u);
  EXPECT_EQ(folder.read_file("data/namestring_tosiyori.dat"), "Elder" + nuls(7));
  EXPECT_EQ(folder.read_file("data/namestring_tosiyori_genekisikona.dat"), "Ring" + nuls(8));
  EXPECT_FALSE(folder.exists("data/namestring_riji_eng.csv"));
}

TEST_F(DirectorsAndElders, EnglishTitlesAreWrittenOnceThenKept) {
  set_english();
  elders_supply("_eng");
  EXPECT_EQ(namestring_riji_build(), 0);
  ASSERT_EQ(riji_title_load(), 0);
  EXPECT_EQ(std::string(riji_title[0].data()), "Chairman");
  EXPECT_EQ(std::string(riji_title[1].data()), "1st director");
  EXPECT_EQ(std::string(riji_title[9].data()), "9th director");
  EXPECT_FALSE(folder.exists("data/namestring_riji.csv"));

  // The player's edit survives the next start; an over-long title is cut.
  folder.write_file("data/namestring_riji_eng.csv", "Head of the whole association\r\nSecond\r\n");
  EXPECT_EQ(namestring_riji_build(), 0);
  EXPECT_EQ(folder.read_file("data/namestring_riji_eng.csv"), "Head of the whole association\r\nSecond\r\n");
  ASSERT_EQ(riji_title_load(), 0);
  // A title keeps 20 bytes, leaving the last of its row's 21 as the terminator.
  EXPECT_EQ(std::string(riji_title[0].data()), "Head of the whole as");
  EXPECT_EQ(std::string(riji_title[1].data()), "Second");
  // The first load put a title here. The edited file has only two lines, so the second load must
  // blank the rest.
  EXPECT_EQ(riji_title[2][0], '\0');
  EXPECT_FALSE(any_shown());
}

TEST_F(DirectorsAndElders, MissingRingNamesStopBeforeTheElderNames) {
  folder.write_file("data/namestring_tosiyori.csv", "Elder\r\n");
  plat::test::queue_key_press(KEY_INPUT_RETURN);
  EXPECT_EQ(namestring_riji_build(), -1);
  EXPECT_TRUE(message_pair_shown(11919));
  // The title table is already written when the ring names fail, so the order is titles, ring
  // names, elder names.
  EXPECT_TRUE(folder.exists("data/namestring_riji.dat"));
  EXPECT_FALSE(folder.exists("data/namestring_tosiyori.dat"));

  // Now only the elder names are missing, and the message moves on from 11919 to 11923, the entry
  // the Japanese stable file also uses.
  plat::test::clear_drawn_text();
  folder.write_file("data/namestring_tosiyori_genekisikona.csv", "Ring\r\n");
  std::filesystem::remove(folder / "data/namestring_tosiyori.csv");
  plat::test::queue_key_press(KEY_INPUT_RETURN);
  EXPECT_EQ(namestring_riji_build(), -1);
  EXPECT_TRUE(message_pair_shown(11923));
}

TEST_F(DirectorsAndElders, MissingTitleTableFailsTheLoad) { EXPECT_EQ(riji_title_load(), -1); }

TEST_F(NameTables, AGoneWindowStopsEveryBuilder) {
  // With 0 polls allowed, the window counts as gone from the first check, so no key press is
  // queued for any builder.
  plat::test::set_window_gone_after_polls(0);
  EXPECT_EQ(namestring_heyabetu_build(), -1);
  EXPECT_EQ(namestring_csv_defaults_write(), -1);
  EXPECT_EQ(namestring_dat_build(), -1);
  EXPECT_EQ(namestring_riji_build(), -1);
  EXPECT_EQ(game_state, kGameStateQuit);
  // Neither default list is left behind, though both are created when the window is there.
  EXPECT_FALSE(folder.exists("data/namestring_mae.csv"));
  EXPECT_FALSE(folder.exists("data/namestring_riji.csv"));
}

}  // namespace
