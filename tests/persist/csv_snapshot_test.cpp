// CSV snapshots: nothing happens while switched off; the four files written
// byte for byte for a small world (names, ids of -1, category marks, current
// values and potentials); a file that cannot be opened and a closed window
// stop the call.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "persist/csv_snapshot.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "support/sjis.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// Clears the whole field first, so no bytes of an earlier, longer name remain, and copies at most
// N - 1 bytes, which leaves a terminator at the end. The cut is by bytes and could split a
// two-byte character, so test names must fit.
template <std::size_t N>
void put(std::array<char, N>& field, const std::string& cp932) {
  field.fill('\0');
  std::memcpy(field.data(), cp932.data(), std::min(cp932.size(), N - 1));
}

// The lines of a file, each of which must end with "\r\n".
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    // The failed expectation does not stop the function, so the break is needed: npos + 2 wraps to
    // 1 and the loop would never end.
    const std::size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "last line without its line end";
    if (end == std::string::npos) break;
    const std::string line = text.substr(start, end - start);
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    out.push_back(line);
    start = end + 2;
  }
  return out;
}

// Counts commas plus one, so empty fields count too: "a,,b" has 3. Counting bytes works for CP932
// because a comma is never the second byte of a two-byte character.
std::size_t field_count(const std::string& line) {
  return static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1;
}

class CsvSnapshot : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    csvsettei = 1;
    year = 3;
    month = 5;
  }
  std::vector<std::string> file_lines(const std::string& name) const {
    return lines_of(folder.read_file("data/csv/" + name));
  }
};

TEST_F(CsvSnapshot, SwitchedOffWritesNothingAndLeavesTheWindowAlone) {
  csvsettei = 0;
  // Switched off counts as success and returns 1; 0 is kept for a call that was stopped, as the
  // last two tests show.
  EXPECT_EQ(csv_temp_write(), 1);
  EXPECT_TRUE(fs::is_empty(folder / "data/csv"));
  EXPECT_EQ(plat::test::poll_count(), 0);
}

TEST_F(CsvSnapshot, FactionFileByteExact) {
  put(itimon_table[0].itimon_name, sjis("出羽海"));
  itimon_table[0].omo_heyaID = 3;
  put(itimon_table[1].itimon_name, "ICHI");
  itimon_table[1].omo_heyaID = -1;
  // A file left from before must be replaced, not appended to, so the comparison below covers the
  // whole content.
  folder.write_file("data/csv/itimon_temp.csv", "older and longer content that must go\r\n");
  ASSERT_EQ(csv_temp_write(), 1);

  std::string expected =
      sjis("一門ID,一門名,年,月,一門の主部屋ID") + "\r\n" + sjis("0,出羽海,3,5,3") + "\r\n" + "1,ICHI,3,5,-1\r\n";
  // Unused slots still get a row, with an empty name and the 0 of a cleared record, while an id of
  // -1 is written as it is.
  for (int i = 2; i < kItimonCount; ++i) expected += std::to_string(i) + ",,3,5,0\r\n";  // empty slots
  EXPECT_EQ(folder.read_file("data/csv/itimon_temp.csv"), expected);
}

TEST_F(CsvSnapshot, ElderRowsWithMarksAndMissingIds) {
  // Marks are cut to two bytes: one Japanese character here, "M2" from "M2X", and the one-byte "A"
  // whole. The expected rows show which entry is chosen: cate 1 gives 4695 with sisyou_flag set
  // and 4697 without, cate 2 gives 4698, and cate 0 gives no mark.
  std::snprintf(ui_text[4695].data(), kUiTextBytes, "%s", sjis("師匠").c_str());  // the mark keeps two bytes
  for (int e = 4696; e <= 4701; ++e) std::snprintf(ui_text[e].data(), kUiTextBytes, "M%dX", e - 4696);
  std::snprintf(ui_text[4697].data(), kUiTextBytes, "A");  // shorter than two bytes
  put(heya_name[2], "HEYA2");
  put(itimon_table[1].itimon_name, "ICHI");
  put(sikona_table[5], "HEIR");
  rikisi_table[5].rikisiID = 1005;

  // Returns the table row itself, so later assignments change the world that is written. The four
  // references are set to -1 because a cleared 0 would point at the real first entry and bring its
  // name into the row.
  auto elder = [](int row, const char* name) -> TosiyoriRecord& {
    TosiyoriRecord& t = tosiyori_table[row];
    put(t.tosiyori_name, name);
    t.heyaID = t.itimonID = -1;
    t.keishousha_rikisi = t.keishousha_tosiyoriID = -1;
    return t;
  };
  TosiyoriRecord& master = elder(0, "T0");
  master.age = 60;
  master.cate = 1;
  master.shuuninnen = 2;
  master.heyaID = 2;
  master.itimonID = 1;
  master.geneki_rikisiID = 77;
  put(master.geneki_sikona, "OLD");
  master.sisyou_flag = 1;
  master.jinbou = 500;
  // Written in decimal, so 0x11 must appear as 17.
  master.riji_flag = 0x11;
  // A slot, which the row turns into the wrestler's id and name, 1005 and HEIR; geneki_rikisiID
  // above is written as stored, 77.
  master.keishousha_rikisi = 5;
  master.keishousha_tosiyoriID = 1;
  elder(1, "T1").cate = 2;
  TosiyoriRecord& heir_named = elder(2, "T2");
  heir_named.keishousha_rikisi = 5;
  heir_named.cate = 3;
  elder(3, "T3").cate = 1;
  elder(4, "T4").cate = 4;
  elder(5, "T5").cate = 6;
  elder(6, "T6").cate = 0;
  ASSERT_EQ(csv_temp_write(), 1);

  const std::vector<std::string> lines = file_lines("tosiyori_temp.csv");
  ASSERT_EQ(lines.size(), 1u + kTosiyoriCount);
  EXPECT_EQ(field_count(lines[0]), 20u);
  const std::vector<std::string> expected = {
      sjis("0,T0,3,5,60,師,2,2,HEYA2,1,ICHI,77,OLD,1,500,17,1005,HEIR,1,T1"),
      "1,T1,3,5,0,M2,0,-1,,-1,,0,,0,0,0,-1,,-1,",
      "2,T2,3,5,0,M0,0,-1,,-1,,0,,0,0,0,1005,HEIR,-1,",
      "3,T3,3,5,0,A,0,-1,,-1,,0,,0,0,0,-1,,-1,",
      "4,T4,3,5,0,M4,0,-1,,-1,,0,,0,0,0,-1,,-1,",
      "5,T5,3,5,0,M5,0,-1,,-1,,0,,0,0,0,-1,,-1,",
      "6,T6,3,5,0,,0,-1,,-1,,0,,0,0,0,-1,,-1,",
  };
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[1 + i], expected[i]) << "row " << i;
}

TEST_F(CsvSnapshot, AbilityRowsCurrentAndPotential) {
  RikisiRecord& a = rikisi_table[0];
  a.heyaID = 1;
  a.rikisiID = 1000;
  a.age = 25;
  put(heya_name[1], sjis("宮城野"));
  put(sikona_table[0], "SIK0");
  // The column table holds member pointers, with a null senzai where an ability has no separate
  // potential. Values of 100 + c and 200 + c make a swapped column or a mixed-up source visible.
  for (int c = 0; c < kNouryokuColumns; ++c) {
    a.nouryoku.*nouryoku_csv_columns[c].value = 100 + c;
    if (nouryoku_csv_columns[c].senzai != nullptr) a.nouryoku.*nouryoku_csv_columns[c].senzai = 200 + c;
  }
  // Set after the loop so that it cannot overwrite them. The current file takes these two for
  // columns 3 and 23, while the potential file keeps the table's 103 and 123. ganko_rev is written
  // reversed, as 100 - 30 = 70, in both files.
  a.nouryoku.binnshousei = 300;
  a.nouryoku.sutamina = 301;
  a.nouryoku.ganko_rev = 30;
  RikisiRecord& b = rikisi_table[1];  // no stable, abilities all 0
  b.heyaID = -1;
  b.rikisiID = 1001;
  b.age = 19;
  put(sikona_table[1], "SIK1");
  ASSERT_EQ(csv_temp_write(), 1);

  std::string current, potential, blank;
  for (int c = 0; c < kNouryokuColumns; ++c) {
    // Columns without a potential of their own repeat the current value in the potential file.
    // Column 28 is tested before this flag because it is the reversed one, which also makes it 100
    // for the wrestler whose abilities are all 0.
    const bool single = c == 2 || c == 3 || c == 23 || c == 24 || c == 27;
    const int cur = c == 3 ? 300 : c == 23 ? 301 : c == 28 ? 70 : 100 + c;
    const int pot = c == 28 ? 70 : single ? 100 + c : 200 + c;
    current += "," + std::to_string(cur);
    potential += "," + std::to_string(pot);
    blank += c == 28 ? ",100" : ",0";
  }
  const std::vector<std::string> now = file_lines("nouryoku_temp.csv");
  ASSERT_EQ(now.size(), 1u + kRikisiCount);
  EXPECT_EQ(field_count(now[0]), 43u);
  EXPECT_EQ(now[1], sjis("宮城野") + ",SIK0,1000,3,5,25" + current);
  EXPECT_EQ(now[2], ",SIK1,1001,3,5,19" + blank);
  EXPECT_EQ(field_count(now[1]), 43u);

  const std::vector<std::string> max = file_lines("maxnouryoku_temp.csv");
  ASSERT_EQ(max.size(), 1u + kRikisiCount);
  // One field fewer than the current file: this one leads with the stable's number in place of the
  // stable and wrestler names, so a missing stable reads -1 here and is an empty name there.
  EXPECT_EQ(field_count(max[0]), 42u);
  EXPECT_EQ(max[1], "1,1000,3,5,25" + potential);
  EXPECT_EQ(max[2], "-1,1001,3,5,19" + blank);
}

TEST_F(CsvSnapshot, UnopenableFileShowsItsMessageAndStops) {
  set_entry(4693, "MSG elders");
  set_entry(4694, "MSG end");
  // The elders' file is the second written, so the faction file before it exists afterwards and
  // neither ability file does.
  fs::create_directories(folder / "data/csv/tosiyori_temp.csv");  // a folder cannot be written as a file
  EXPECT_EQ(csv_temp_write(), 0);
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_TRUE(folder.exists("data/csv/itimon_temp.csv"));
  EXPECT_FALSE(folder.exists("data/csv/nouryoku_temp.csv"));
  EXPECT_FALSE(folder.exists("data/csv/maxnouryoku_temp.csv"));
  EXPECT_TRUE(message_pair_shown(4693));
}

TEST_F(CsvSnapshot, ClosedWindowWritesNothing) {
  // The window is gone at the first poll, and the folder stays empty, so that poll has to come
  // before the first file is opened.
  plat::test::set_window_gone_after_polls(1);
  EXPECT_EQ(csv_temp_write(), 0);
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_TRUE(fs::is_empty(folder / "data/csv"));
}

}  // namespace
