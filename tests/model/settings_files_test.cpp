// The settings files, the save-slot files and the tuning CSVs of start-up.
#include "model/settings_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ai/deep.h"
#include "model/le.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/working_folder.h"

namespace {

using testing_support::WorkingFolder;

// Little-endian byte strings for the expected file contents.
std::string B(std::initializer_list<int> v) {
  // Each int becomes one byte, so values have to fit in a byte. Appending character by character
  // keeps zero bytes, which building from a C string would cut off.
  std::string s;
  for (int x : v) s += static_cast<char>(x);
  return s;
}
// Each int takes four bytes, low byte first: I({64, 1}) gives 40 00 00 00 01 00 00 00 in hex.
std::string I(std::initializer_list<int> v) {
  std::string s;
  for (int x : v) {
    std::uint8_t b[4];
    le::put_i32(b, x);
    s.append(reinterpret_cast<const char*>(b), 4);
  }
  return s;
}
std::string D(double x) {
  std::uint8_t b[8];
  le::put_f64(b, x);
  return std::string(reinterpret_cast<const char*>(b), 8);
}
std::string repeat(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// The length of bytes is part of the expectation, since the string may hold zeros anywhere. Paths
// here use forward slashes.
struct ExpectedFile {
  const char* file;
  std::string bytes;
};

// Every settings file of a first start, in read order, with its default bytes.
std::vector<ExpectedFile> first_start_files() {
  // The order has to match kSettingsRows, because the first-start test pairs the two by index. The
  // values stand in file order, which for some rows differs from the order in the global array.
  return {
      {"data/langmode.dat", B({0})},
      {"data/areamode.dat", B({0})},
      {"data/memorysettei.dat", B({0})},
      {"data/memorysettei2.dat", B({1})},
      {"data/sigma.dat", I({9, 8, 35, 25, 20, 5, 15, 4, 49, 20, 35, 20})},
      {"data/aiguidesettei.dat", B({1})},
      {"data/shuumeijunsettei.dat", B({0})},
      {"data/heyadokuritusettei.dat", B({0})},
      {"data/csvsettei.dat", I({0})},
      {"data/warisettei.dat", I({0})},
      {"data/AIkotesukui.dat", I({1})},
      {"data/AIwazarandomritu.dat", repeat(I({0}), 7)},
      {"data/AIhyoka_updownkakuritu.dat", repeat(I({100}), 20)},
      {"data/deepAIsettei.dat", D(0.001) + I({64, 1})},
      {"data/randommodesettei.dat", I({0})},
      {"data/windowsettei.dat", I({0})},
      {"data/tournament_year_settei.dat", I({4})},
      {"data/kyuujousettei.dat", B({1})},
      {"data/kyuujoushousaisettei.dat",
       I({20, 11, 10, 11, 7, 13, 6, 10, 10, 10, 10, 50, 25, 30, 30, 20, 10, 4, 3, 2, 5})},
      {"data/sikonasettei.dat", B({0})},
      {"data/videokirokusettei.dat", B({0})},
      {"data/rinnesettei.dat", B({0})},
      {"data/retiresettei2.dat", I({5, 6, 8, 4, 5, 6, 7, 7, 3})},
      {"data/maxmodesettei.dat", B({0})},
      {"data/staminaminsettei.dat", I({50})},
      {"data/warihenshousaisettei.dat", B({2, 8, 14})},
      {"data/gyakutensettei.dat", I({10, 10, 100})},
      {"data/tatiaisettei.dat", B({7, 79, 7})},
      {"data/shousinsettei3.dat", B({0})},
      {"data/shousinsettei2.dat", B({3, 37, 12})},
      {"data/shousinsettei.dat", I({8, 0, 10, 10, 10, 10, 35, 34, 33, 32, 99, 4, 3, 2, 100, 100, 65, 100, 10, 8, 7})},
      {"data/blsettei.dat", repeat(I({100}), 74) + I({0, 0, 0, 0, 3, 20, 80, 40, 3, 3, 0, 0, 0, 0})},
  };
}

// Each test gets a new fixture object and so its own WorkingFolder, which is built before SetUp
// runs and can be filled there.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::test::reset();
    world_reset_all();
    folder.write_supplied_minimum();
  }

  // Steps 2, 4 and 9, then step 10.
  void first_start() {
    // These four rows are loaded singly because settings_files_load leaves them out. A result of 1
    // means the file was missing and has been created with its default; 0 would mean an existing
    // file was read.
    for (const char* f :
         {"data\\langmode.dat", "data\\areamode.dat", "data\\memorysettei.dat", "data\\memorysettei2.dat"}) {
      ASSERT_EQ(settings_row_load(f), 1) << f;
    }
    ASSERT_EQ(settings_files_load(), 0);
  }

  // Makes the file impossible to create (its temporary file's place is taken).
  void block(const std::string& rel) { std::filesystem::create_directories(folder / (rel + ".tmp")); }

  WorkingFolder folder;
};

// Checks each row against the table order, the bytes written and the size worked out from the
// row's fields, then samples the globals to show that the defaults reached memory as well as disk.
TEST_F(SettingsTest, FirstStartWritesEveryFileWithItsDefaultAndTheGlobals) {
  first_start();
  const auto expected = first_start_files();
  // Has to be fatal: the loop below indexes kSettingsRows by the length of the expected list.
  ASSERT_EQ(expected.size(), kSettingsRows.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // The table's paths may hold backslashes, so they are turned into forward slashes before the
    // comparison.
    std::string row_file = kSettingsRows[i].file;
    std::replace(row_file.begin(), row_file.end(), '\\', '/');
    EXPECT_EQ(row_file, expected[i].file) << "row " << i;
    EXPECT_EQ(folder.read_file(expected[i].file), expected[i].bytes) << expected[i].file;
    EXPECT_EQ(settings_row_bytes(kSettingsRows[i]), expected[i].bytes.size()) << expected[i].file;
  }
  EXPECT_EQ(memorykakuchouflag, 1);
  EXPECT_EQ(staminaminsettei, 50);
  // The file keeps element 0 last. Its 21 ints start with 20 and end with 2, 5, so 20 lands in
  // element 1, 2 in element 20 and the final 5 in element 0.
  EXPECT_EQ(kyuujoushousaisettei[0], 5);
  EXPECT_EQ(kyuujoushousaisettei[1], 20);
  EXPECT_EQ(kyuujoushousaisettei[20], 2);
  // Stored the same way: the file bytes 3, 37, 12 become 12, 3, 37 in memory.
  EXPECT_EQ(shousinsettei2, (std::array<std::uint8_t, 3>{12, 3, 37}));
  EXPECT_EQ(AIhyoka_updownkakuritu[1][9], 100);
  EXPECT_DOUBLE_EQ(deepAIsettei.deep_rate, 0.001);
  EXPECT_EQ(deepAIsettei.deep_units, 64);
  EXPECT_EQ(banduke_name[3][0], 'R');  // the ranking names were read in between
}

TEST_F(SettingsTest, SecondLoadReadsTheFilesBackUnchanged) {
  first_start();
  // Without this the globals would still hold the first start's values, and the checks below would
  // pass even if the load read nothing.
  settings_state_reset();  // the settings defaulted only for a missing file back to 0
  ASSERT_EQ(staminaminsettei, 0);
  // Now every row has a file, so each load has to return 0, and the bytes compared next show that
  // reading does not rewrite a file.
  for (const SettingsRow& r : kSettingsRows) EXPECT_EQ(settings_row_load(r.file), 0) << r.file;
  for (const auto& e : first_start_files()) EXPECT_EQ(folder.read_file(e.file), e.bytes) << e.file;
  EXPECT_EQ(staminaminsettei, 50);
  // The file has 74 values of 100 at indexes 0 to 73, four zeros at 74 to 77, then 3 at 78 and 20
  // at 79.
  EXPECT_EQ(blsettei[79], 20);
  EXPECT_EQ(tatiaisettei, (std::array<std::uint8_t, 3>{7, 79, 7}));

  // A value changed on disk is what the next start reads; a save writes it back.
  folder.write_file("data/gyakutensettei.dat", I({15, 25, 450}));
  // A row is found with either kind of slash: this call uses a forward slash, the save below a
  // backslash.
  EXPECT_EQ(settings_row_load("data/gyakutensettei.dat"), 0);
  EXPECT_EQ(gyakutensettei, (std::array<std::int32_t, 3>{15, 25, 450}));
  gyakutensettei[2] = 500;
  EXPECT_EQ(settings_row_save("data\\gyakutensettei.dat"), 0);
  EXPECT_EQ(folder.read_file("data/gyakutensettei.dat"), I({15, 25, 500}));
  // For a single row, -2 means that the table has no such name.
  EXPECT_EQ(settings_row_load("data\\nosuch.dat"), -2);
}

// An existing file is never replaced by its default, even when empty. Fields are filled from the
// front, and a field whose bytes are not all there keeps the value it had before the load.
TEST_F(SettingsTest, ShortAndEmptyFilesFillOnlyTheWholeFieldsTheyHold) {
  struct Case {
    const char* file;
    std::string bytes;
  };
  // The sigma file is five bytes: one whole int and one left over. The deepAIsettei file ends
  // after its double, so neither int behind it is read.
  const std::vector<Case> cases = {
      {"data/staminaminsettei.dat", ""},          {"data/sigma.dat", I({7}) + B({1})},
      {"data/kyuujoushousaisettei.dat", I({77})}, {"data/shousinsettei2.dat", B({9})},
      {"data/deepAIsettei.dat", D(0.5)},
  };
  for (const Case& c : cases) folder.write_file(c.file, c.bytes);
  ASSERT_EQ(settings_files_load(), 0);
  for (const Case& c : cases) EXPECT_EQ(folder.read_file(c.file), c.bytes) << c.file << " was replaced";
  EXPECT_EQ(staminaminsettei, 0);  // not 50: the default is only for a missing file
  EXPECT_EQ(sigma[0], 7);
  EXPECT_EQ(sigma[1], 0);  // one byte of an int is not a field
  // The first int of the file belongs to element 1, so four bytes change that element alone.
  EXPECT_EQ(kyuujoushousaisettei[1], 77);
  EXPECT_EQ(kyuujoushousaisettei[0], 5);  // program-start value kept
  EXPECT_EQ(kyuujoushousaisettei[2], 11);
  // The single byte 9 goes to element 1, the first one stored; the other two stay 0.
  EXPECT_EQ(shousinsettei2, (std::array<std::uint8_t, 3>{0, 9, 0}));
  EXPECT_DOUBLE_EQ(deepAIsettei.deep_rate, 0.5);
  EXPECT_EQ(deepAIsettei.deep_units, 0);
  // A stored count of 0 is used as 1.
  EXPECT_EQ(deep_units_in_use(), 1);
}

TEST_F(SettingsTest, FailuresOfTheSettingsRun) {
  // With the temporary file's place taken, the default cannot be written, and that ends the run
  // with -1.
  block("data/heyadokuritusettei.dat");
  EXPECT_EQ(settings_files_load(), -1);
  EXPECT_TRUE(folder.exists("data/shuumeijunsettei.dat"));
  EXPECT_FALSE(folder.exists("data/csvsettei.dat"));  // the run stops at the failure

  // The block above is still in place, so getting -2 instead of -1 also shows that the ranking
  // names are read before heyadokuritusettei.dat is reached.
  std::filesystem::remove(folder / "data/bandukenamestring.dat");
  EXPECT_EQ(settings_files_load(), -2);

  // This row has not been created yet, so loading it has to write the default, which fails here.
  block("data/memorysettei2.dat");
  EXPECT_EQ(settings_row_load("data\\memorysettei2.dat"), -1);
}

TEST_F(SettingsTest, BoutRandRangeIsCopiedFromTheBalanceSettings) {
  first_start();
  bout_rand_range_copy();
  EXPECT_EQ(bout_rand_range, (std::array<std::int32_t, 6>{3, 20, 80, 40, 3, 3}));
  // Every element now tells its own index, so the result 1078 to 1083 proves that the copy takes
  // elements 78 to 83.
  for (int i = 0; i < 88; ++i) blsettei[static_cast<std::size_t>(i)] = 1000 + i;
  bout_rand_range_copy();
  EXPECT_EQ(bout_rand_range, (std::array<std::int32_t, 6>{1078, 1079, 1080, 1081, 1082, 1083}));

  blsettei[0] = 50;
  blsettei[1] = 100;
  // 75 * 50 / 100 is 37.5, and the fraction is dropped.
  EXPECT_EQ(blsettei_ratio_apply(75, 0), 37);
  blsettei[1] = 0;
  EXPECT_EQ(blsettei_ratio_apply(75, 0), 75);  // a zero divisor counts as 1:1
  // Index 37 leaves the value alone. Elements 74 and 75 hold 1074 and 1075 here; used as a ratio
  // they would turn 75 into 74.
  EXPECT_EQ(blsettei_ratio_apply(75, 37), 75);
  tournament_year_settei = 0;
  // A stored 0 gives a period of 1.
  EXPECT_EQ(tournament_year_period(), 1);
}

TEST_F(SettingsTest, SaveSlotFilesAreCreatedWithHeadersAndPlaceholderRecords) {
  // Two files are put in place beforehand to show that creation fills gaps only and leaves
  // existing files untouched.
  folder.write_file("save/save2/csv/prize.csv", "kept");
  folder.write_file("save/save3/totaltotal.dat", "kept");
  ASSERT_EQ(save_slot_files_create(), 0);

  // The CSVs are stored in CP932 while the literals here are UTF-8, so expected text with Japanese
  // characters has to be converted first.
  const auto cp = [](const char* utf8) { return plat::cp932_from_utf8(utf8); };
  EXPECT_EQ(folder.read_file("save/save1/csv/banduke.csv"), cp("力士ID,年,月,番付nameid,番付名,番付数字\r\n"));
  EXPECT_EQ(folder.read_file("save/save5/csv/taisen_new.csv"),
            "rikisiID,year,month,day,aiteID,winflag,lostflag,kimarite,time,nowwin,nowlost,lastwin,lastlost,"
            "lastwin_aite,lastlost_aite\r\n");
  EXPECT_EQ(folder.read_file("save/save4/csv/sikona.csv"),
            cp("力士ID,年,月,四股名\r\n-999,0,1,勝利の女神\r\n-1,0,1,該当なし\r\n"));
  EXPECT_EQ(folder.read_file("save/save2/csv/prize.csv"), "kept");
  EXPECT_EQ(folder.read_file("save/save3/totaltotal.dat"), "kept");
  for (int n = 1; n <= 5; ++n) {
    for (const char* f : kSlotCsvFiles) {
      const std::string text = folder.read_file("save/save" + std::to_string(n) + "/csv/" + f);
      // This file still holds "kept", which has no line end and would fail the check below.
      if (n == 2 && std::strcmp(f, "prize.csv") == 0) continue;
      // A question mark is the usual sign of a character lost in an encoding conversion.
      EXPECT_EQ(plat::utf8_from_cp932(text).find('?'), std::string::npos) << f;
      // The first CR LF has to start one byte before the first LF, so the first line ends in CR
      // LF. A file without any line end fails too.
      EXPECT_EQ(text.find("\r\n"), text.find('\n') - 1) << f;
    }
    for (const char* f : kKirokuFiles) {
      if (n == 3 && std::strcmp(f, "totaltotal.dat") == 0) continue;
      EXPECT_EQ(folder.read_file("save/save" + std::to_string(n) + "/" + f).size(), 4500u) << n << f;
    }
  }
  EXPECT_STREQ(sikona_table[0].data(), "none");
  EXPECT_STREQ(heya_name[0].data(), "none");

  const std::string rec = folder.read_file("save/save5/kiroku_renpai.dat");
  KirokuEntry e{};
  // Record 7 starts at 7 * sizeof e, and a placeholder record carries its own index as both
  // rikisiID and slot.
  fields_read(kiroku_entry_fields(), &e, reinterpret_cast<const std::uint8_t*>(rec.data()) + 7 * sizeof e);
  // The elements not listed are zero, so the comparison covers all 12 bytes, padding included.
  const std::array<char, 12> none12 = {'n', 'o', 'n', 'e'};
  EXPECT_EQ(e.rikisiID, 7);
  EXPECT_EQ(e.slot, 7);
  EXPECT_EQ(e.sikona, none12);
  EXPECT_EQ(e.value, 0);
  EXPECT_EQ(e.flag, 0);
  EXPECT_EQ(e.heya_name, none12);
  EXPECT_EQ(e.year, 0);
  EXPECT_EQ(e.month, 1);

  // Missing folders are not created, so slot 4 without its csv folder makes the call fail.
  std::filesystem::remove_all(folder / "save/save4/csv");
  EXPECT_EQ(save_slot_files_create(), -1);
}

// The line rule of the settings CSVs: a line holds at most `width`
// characters besides its line end (LF or CR LF); a longer one is cut there
// and its rest is the next line. Each reader's values of a file, in order.
TEST(SettingsLines, ALineHoldsItsWidthBesidesItsEnd) {
  using Reader = bool (*)(std::FILE*, int, std::int64_t&);
  const auto values_of = [](Reader read, int width, const std::string& text) {
    // tmpfile opens in binary mode, so CR LF reaches the reader exactly as written. The rewind is
    // required between writing and reading the same stream.
    std::FILE* f = std::tmpfile();
    EXPECT_NE(f, nullptr);
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    std::vector<std::int64_t> out;
    // The loop stops at ten values, so a reader that never reports the end gives a failed
    // comparison instead of a hang.
    std::int64_t v = 0;
    while (read(f, width, v) && out.size() < 10) out.push_back(v);
    std::fclose(f);
    return out;
  };
  struct Case {
    int beyond_width;  // the first line's characters less the width: its last one the digit 5
    const char* end;
    bool last_line_ended;
    // With width 30 and one character beyond it, the first line is 30 x's and reads as 0, the
    // cut-off "5" is the next line, and 7 follows: 0, 5, 7.
    std::vector<std::int64_t> values;
  };
  // clang-format off
  const Case cases[] = {
      {-1, "\n", true, {5, 7}},      {0, "\n", true, {5, 7}},      {1, "\n", true, {0, 5, 7}},
      {-1, "\r\n", true, {5, 7}},   {0, "\r\n", true, {5, 7}},   {1, "\r\n", true, {0, 5, 7}},
      {-1, "\n", false, {5, 7}},     {0, "\r\n", false, {5, 7}},  {1, "\n", false, {0, 5, 7}},
  };
  // clang-format on
  for (const Reader read : {&digit_line_read, &signed_line_read}) {
    for (const int width : {300, 30}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(width + c.beyond_width) + " characters, CR LF " +
                     (c.end[0] == '\r' ? "yes" : "no") + (c.last_line_ended ? "" : ", last line unended"));
        // The x's only fill the line and add nothing to the value; the 5 at the very end shows on
        // which side of the cut the last character fell.
        const std::string first = std::string(static_cast<std::size_t>(width + c.beyond_width - 1), 'x') + "5";
        const std::string text = first + c.end + "7" + (c.last_line_ended ? c.end : "");
        EXPECT_EQ(values_of(read, width, text), c.values);
        // The file ending with the first line: no empty line after it.
        const std::size_t lines = c.values.size() - 1;
        // One fewer than the values above, as the line with the 7 is gone. An end exactly at the
        // width must not leave an extra empty line behind.
        EXPECT_EQ(values_of(read, width, first + c.end).size(), lines);
        EXPECT_EQ(values_of(read, width, first).size(), lines);
      }
    }
  }
}

// Same setup as SettingsTest, under a suite name of its own.
class TuningCsvTest : public SettingsTest {};

TEST_F(TuningCsvTest, MissingFilesGetTheirCommentedDefaults) {
  ASSERT_EQ(tuning_csvs_load(), 0);
  const std::string nage = folder.read_file("data/nagehandan.csv");
  EXPECT_EQ(nage.substr(0, 4), "99\r\n");
  EXPECT_EQ(plat::utf8_from_cp932(nage),
            "99\r\n0～999で設定\r\n数が大きいほど投げ技が不発になりやすいです\r\n"
            "0だとVer3.08までと同じく全て投げ技の成否の判断に入ります\r\n変更はゲーム再起動後に有効になります\r\n");
  const std::string cate = plat::utf8_from_cp932(folder.read_file("data/cateyouken.csv"));
  EXPECT_EQ(std::count(cate.begin(), cate.end(), '\n'), 20);
  EXPECT_EQ(cate.find('?'), std::string::npos);
  // The values written as defaults also take effect in the same run, without a second load.
  EXPECT_EQ(nagehandan, 99);
  EXPECT_EQ(cateyouken, (std::array<std::int32_t, 8>{1, 25, 60, 3, 20, 30, 12, 20}));
}

TEST_F(TuningCsvTest, NagehandanTakesTheDigitsOfTheFirstLineUpTo999) {
  struct Case {
    std::string text;
    int value;
  };
  // Digits are gathered across other characters, so abc12x3 gives 123. Larger numbers stop at 999,
  // even twenty nines, which would not fit in 64 bits. An empty first line gives 0; the 77 below
  // it is not looked at.
  const std::vector<Case> cases = {
      {"abc12x3\r\n45\r\n", 123},       {"5000\n", 999}, {"\n77\n", 0}, {"", 0}, {"99999999999999999999", 999},
      {std::string(300, '0') + "5", 0},  // at most 300 digits
  };
  // An empty file is enough to keep the default from being written, so only nagehandan.csv varies.
  folder.write_file("data/cateyouken.csv", "");
  for (const Case& c : cases) {
    folder.write_file("data/nagehandan.csv", c.text);
    // No file can yield -5, so a load that left the variable alone would be noticed.
    nagehandan = -5;
    ASSERT_EQ(tuning_csvs_load(), 0);
    EXPECT_EQ(nagehandan, c.value) << c.text;
  }
}

TEST_F(TuningCsvTest, CateyoukenValuesAreFoundByLinePositionOnly) {
  folder.write_file("data/nagehandan.csv", "1\n");
  // The default with line 6 deleted: help lines fall on the value positions.
  std::string moved = plat::utf8_from_cp932(cateyouken_default_text());
  std::size_t at = 0;
  for (int i = 0; i < 6; ++i) at = moved.find('\n', at) + 1;
  moved.erase(at, moved.find('\n', at) + 1 - at);
  struct Case {
    std::string text;
    std::array<std::int32_t, 8> values;
  };
  const std::vector<Case> cases = {
      {moved, {1, 0, 12345, 0, 0, 0, 0, 0}},
      {"\n\n\n\n\n99999999999\nx\nnone\n", {INT32_MAX, 0, 0, 0, 0, 0, 0, 0}},
      {std::string(300, 'x') + "\n\n\n\n\n42\n", {42, 0, 0, 0, 0, 0, 0, 0}},  // a 300-character line is one
      {std::string(301, 'x') + "\n\n\n\n42\n", {42, 0, 0, 0, 0, 0, 0, 0}},    // a 301-character line is two
  };
  for (const Case& c : cases) {
    folder.write_file("data/cateyouken.csv", plat::cp932_from_utf8(c.text));
    // Cleared so that no value of the case before can carry over.
    cateyouken = {};
    ASSERT_EQ(tuning_csvs_load(), 0);
    EXPECT_EQ(cateyouken, c.values) << c.text.substr(0, 20);
  }
}

TEST_F(TuningCsvTest, AClosedWindowEndsWithTheCodeOfTheFileBeingRead) {
  // The pump reports a closed window only once the window exists. Missing files: poll 1 after nagehandan's default, 2
  // at its line end, 3 between the files, 4 after cateyouken's default, 5..24 one per line.
  struct Case {
    int gone_at;
    int result;
  };
  // Polls 1 to 3 count towards nagehandan.csv and give -2, polls 4 to 24 towards cateyouken.csv
  // and give -3. At 25 the load has finished before the window goes.
  for (const Case& c : std::vector<Case>{{1, -2}, {2, -2}, {3, -2}, {4, -3}, {24, -3}, {25, 0}}) {
    // Both files have to be missing again in each round, since writing a default adds a poll of
    // its own.
    std::filesystem::remove(folder / "data/nagehandan.csv");
    std::filesystem::remove(folder / "data/cateyouken.csv");
    plat::test::reset();
    // Needed after the reset: without a window, the pump would not report it closed.
    DxLib_Init();
    plat::test::set_close_when_dry(false);
    const int before = plat::test::poll_count();
    plat::test::set_window_gone_after_polls(c.gone_at);
    EXPECT_EQ(tuning_csvs_load(), c.result) << c.gone_at;
    if (c.result == 0) {
      // Two polls for nagehandan.csv, one between the files, one after the second default and 20
      // for its lines make 24.
      EXPECT_EQ(plat::test::poll_count() - before, 24);
    }
  }
  // A 65-character first line polls after characters 30 and 60 as well.
  folder.write_file("data/nagehandan.csv", std::string(65, 'a') + "\n");
  folder.write_file("data/cateyouken.csv", "");
  const int before = plat::test::poll_count();
  plat::test::set_window_gone_after_polls(-1);
  EXPECT_EQ(tuning_csvs_load(), 0);
  // Two polls inside the long line, one at its end and one between the files. The empty
  // cateyouken.csv has no line to poll for, and no default is written.
  EXPECT_EQ(plat::test::poll_count() - before, 4);

  // The existing file is removed as well, because only a missing one makes the load write its
  // default and meet the block.
  block("data/cateyouken.csv");
  std::filesystem::remove(folder / "data/cateyouken.csv");
  EXPECT_EQ(tuning_csvs_load(), -1);
}

}  // namespace

namespace {

// The widest file is data/blsettei.dat (352 bytes); the row buffer is that size.
TEST(SettingsRows, EveryRowFitsTheRowBuffer) {
  std::size_t widest = 0;
  for (const SettingsRow& row : kSettingsRows) widest = std::max(widest, settings_row_bytes(row));
  // 352 is 88 ints of 4 bytes. The check is for equality, so it fails when the widest row shrinks
  // as well as when one outgrows the buffer.
  EXPECT_EQ(widest, 352u);
}

}  // namespace
