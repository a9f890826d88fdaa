// The CSV history of a tournament: switched off it touches nothing; the
// period's files and the deletion range; the day rows with an opponent, with
// none and with an absent one, and taisen_new's running counters; a prize to
// nobody; a file that cannot be opened ends the game with the files before it kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/world.h"
#include "persist/csv_history.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "tournament_rules/prizes.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// Splits on "\r\n" and drops whatever follows the last one, so a row written without its line end
// shows up as a missing row in the size checks. Leaving the loop at npos matters: npos + 2 wraps
// round to 1 and the scan would start over.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) break;
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

// Stems that take a period number and have old numbers deleted. taisen_temp.csv is left out; the
// day-row test reads it separately, header line included.
constexpr const char* kFamilies[] = {"taisen_new", "taisen", "nouryoku", "banduke",  "sikona",
                                     "shozoku",    "prize",  "heyadata", "tosiyori", "itimon"};

class CsvHistory : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    fs::create_directories(folder / "data/csv");
    csvsettei = 1;
    year = 3;
    month = 5;
    // Ids are the slot plus 100, so a row that printed the slot in place of the id would be
    // caught: slot 4 must appear as 104. An aite of -1 means no bout that day, so a test sets only
    // the bouts it needs.
    for (int s = 0; s < kRikisiCount; ++s) {
      rikisi_table[s].rikisiID = 100 + s;
      rikisi_table[s].sikona_no = s;
      rikisi_table[s].aite.fill(-1);
      text_field_set(sikona_table[s], "R" + std::to_string(s));
    }
    for (int h = 0; h < kHeyaCount; ++h) text_field_set(heya_name[h], "H" + std::to_string(h));
    for (int k = 0; k < 10; ++k) text_field_set(banduke_name[k], "B" + std::to_string(k));
  }
  std::vector<std::string> lines(const std::string& rel) const { return lines_of(folder.read_file(rel)); }
};

TEST_F(CsvHistory, SwitchedOffTouchesNothing) {
  csvsettei = 0;
  // Number 5 lies inside 2 to 302, the range the year 50 case below expects to be deleted, so its
  // survival shows that the deletion is skipped as well as the writing.
  folder.write_file("data/csv/taisen5.csv", "x");
  csvsave();
  EXPECT_TRUE(folder.exists("data/csv/taisen5.csv"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "data/csv"), fs::directory_iterator()), 1);
  EXPECT_EQ(plat::test::poll_count(), 0);
}

TEST_F(CsvHistory, PeriodFilesAndTheDeletionRange) {
  struct Case {
    std::int32_t year;
    const char* suffix;  // of the files appended to
    int first_deleted;   // every family's numbers first_deleted .. first_deleted + 300
  };
  // Year 50 still goes to the unnumbered file, while year 51 already goes to file 2. The deletion
  // starts one past the current period's number, which keeps the file being appended to: for year
  // 51 the range is 3 to 303.
  const Case cases[] = {{50, "", 2}, {51, "2", 3}, {120, "3", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    fs::remove_all(folder / "data/csv");
    fs::create_directories(folder / "data/csv");
    year = c.year;
    for (const char* f : kFamilies) {
      // Both ends of the range and one number outside each: for year 51 these are 2, 3, 303 and
      // 304. For year 50 the lowest would be 1, which n >= 2 leaves out because the first period's
      // file has no number.
      for (int n : {c.first_deleted - 1, c.first_deleted, c.first_deleted + 300, c.first_deleted + 301}) {
        if (n >= 2) folder.write_file("data/csv/" + std::string(f) + std::to_string(n) + ".csv", "old\r\n");
      }
    }
    csvsave();
    ASSERT_NE(game_state, kGameStateQuit);
    for (const char* f : kFamilies) {
      const std::string base = "data/csv/" + std::string(f);
      EXPECT_FALSE(folder.exists(base + std::to_string(c.first_deleted) + ".csv")) << f;
      EXPECT_FALSE(folder.exists(base + std::to_string(c.first_deleted + 300) + ".csv")) << f;
      EXPECT_TRUE(folder.exists(base + std::to_string(c.first_deleted + 301) + ".csv")) << f;
      ASSERT_TRUE(folder.exists(base + c.suffix + ".csv")) << f;
    }
    // Rows only, no header, in the period's file.
    const std::vector<std::string> taisen = lines("data/csv/taisen" + std::string(c.suffix) + ".csv");
    const std::size_t old_rows = c.first_deleted > 2 ? 1 : 0;  // the "old" line of the kept earlier period
    // For year 51 the seeded file 2 is also the one appended to, so taisen2.csv holds 1 + 708 * 15
    // = 10621 lines. For year 50 nothing was seeded under the unnumbered name.
    EXPECT_EQ(taisen.size(), 708u * 15 + old_rows);
    EXPECT_EQ(lines("data/csv/itimon" + std::string(c.suffix) + ".csv").size(), 54u + old_rows);
    EXPECT_EQ(lines("data/csv/prize" + std::string(c.suffix) + ".csv").size(), 1u + old_rows);
  }
}

TEST_F(CsvHistory, DayRowsAndRunningCounters) {
  RikisiRecord& a = rikisi_table[4];
  RikisiRecord& b = rikisi_table[9];
  a.banduke_nameid = 2;
  a.banduke_suuji = 0;
  a.heyaID = 7;
  b.heyaID = 8;
  b.banduke_nameid = 4;
  b.banduke_suuji = 3;
  // Day 1: 4 beats 9; day 2: 9 beats 4; day 3: no bout; day 4: 9 absent, 4 wins by default.
  a.aite[0] = 9;
  a.winflag[0] = 1;
  text_field_set(a.kimarite[0], "K1");
  a.time[0] = 12;
  b.aite[0] = 4;
  b.lostflag[0] = 1;
  a.aite[1] = 9;
  a.lostflag[1] = 1;
  b.aite[1] = 4;
  b.winflag[1] = 1;
  // An aite of 999 marks an absent opponent and comes out as -999 in the opponent's columns,
  // distinct from the -1 of a day without a bout.
  a.aite[3] = 999;
  a.winflag[3] = 1;
  // These are slots, not ids: 4 and 9 are written as 104 and 109, and -1 stays -1.
  yuushou_rikisi = {4, -1, 9, -1, -1, -1};
  kantoushou_rikisi = 9;
  shukunshou_rikisi = -1;
  ginoushou_rikisi = -1;
  csvsave();
  ASSERT_EQ(game_state, 0);

  const std::vector<std::string> temp = lines("data/csv/taisen_temp.csv");
  ASSERT_EQ(temp.size(), 1u + 708 * 15);
  EXPECT_EQ(temp[1 + 4 * 15 + 0], "H7,R4,104,2,B2,0,3,5,1,H8,R9,109,4,B4,3,1,0,K1,12");
  EXPECT_EQ(temp[1 + 4 * 15 + 2], "H7,R4,104,2,B2,0,3,5,3,-1,-1,-1,-1,-1,-1,0,0,,0");
  EXPECT_EQ(temp[1 + 4 * 15 + 3], "H7,R4,104,2,B2,0,3,5,4,-999,-999,-999,-999,-999,-999,1,0,,0");

  const std::vector<std::string> tn = lines("data/csv/taisen_new.csv");
  ASSERT_EQ(tn.size(), 708u * 15);
  // The last six fields are three win and loss pairs: the wrestler's score with this day counted,
  // his score before the day, and the opponent's score before the day. On day 2 wrestler 4 has
  // 1,1, then 1,0, then 0,1 for wrestler 9, who lost on day 1. Without an opponent the last pair
  // is -1,-1 or -999,-999.
  EXPECT_EQ(tn[4 * 15 + 0], "104,3,5,1,109,1,0,K1,12,1,0,0,0,0,0");
  EXPECT_EQ(tn[4 * 15 + 1], "104,3,5,2,109,0,1,,0,1,1,1,0,0,1");
  EXPECT_EQ(tn[4 * 15 + 2], "104,3,5,3,-1,0,0,,0,1,1,1,1,-1,-1");
  EXPECT_EQ(tn[4 * 15 + 3], "104,3,5,4,-999,1,0,,0,2,1,1,1,-999,-999");
  EXPECT_EQ(lines("data/csv/taisen.csv")[9 * 15 + 1], "109,3,5,2,104,1,0,,0");
  EXPECT_EQ(lines("data/csv/prize.csv")[0], "3,5,104,-1,109,-1,-1,-1,109,-1,-1");
  EXPECT_EQ(lines("data/csv/banduke.csv")[9], "109,3,5,4,B4,3");
  EXPECT_EQ(lines("data/csv/shozoku.csv")[4], "104,3,5,7");
  EXPECT_EQ(lines("data/csv/sikona.csv")[4], "104,3,5,R4");
  EXPECT_EQ(lines("data/csv/heyadata.csv")[8], "8,3,5,H8");
  EXPECT_EQ(lines("data/csv/tosiyori.csv").size(), 400u);
}

TEST_F(CsvHistory, FileThatCannotBeOpenedEndsTheGame) {
  fs::create_directories(folder / "data/csv/nouryoku.csv");  // a folder where the file should be
  press(28);
  csvsave();
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_TRUE(message_pair_shown(4727));
  // The files are written in turn: taisen.csv comes before the blocked nouryoku.csv and stays, and
  // banduke.csv, due after it, is never started.
  EXPECT_TRUE(folder.exists("data/csv/taisen.csv"));
  EXPECT_FALSE(folder.exists("data/csv/banduke.csv"));
  // The window closed: the next check ends the call.
  fs::remove_all(folder / "data/csv");
  fs::create_directories(folder / "data/csv");
  // The first half left the state at quit; resetting it makes the quit checked below the result of
  // the second call.
  game_state = kGameStateRunning;
  plat::test::set_window_gone_after_polls(2);
  csvsave();
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_TRUE(folder.exists("data/csv/taisen_temp.csv"));
  EXPECT_FALSE(folder.exists("data/csv/itimon.csv"));
}

}  // namespace
