// The archived banzuke: finding a list across the numbered files, the date
// shown, the absences and marks of the stored results, and every way a list
// is not found, with the window and the run state left alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "schedule/archive.h"
#include "screens/wrestlers/banzuke/banduke_archived.h"
#include "screens/wrestlers/banzuke/banzuke_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace banzuke_test;
using namespace testing_support;

constexpr std::int32_t kPairBytes = 46060;
const int kTop = slot_at(0);  // the first yokoduna: east, first row of page 0

class BandukeArchivedTest : public BanzukeTest {
 protected:
  void draw(std::int32_t index) {
    plat::test::clear_drawn_text();
    banduke_archive_pick = index;
    banduke_archive_scroll = 0;
    banduke_archived_draw();
  }
  // The top wrestler's name line: "E<entry> <ring name> 22".
  static std::string top_name(int entry, int list) {
    return "E" + std::to_string(entry) + " " + list_name(list, kTop) + " 22";
  }
  // A list, a tournament with these winners and the next list.
  void one_tournament(std::int32_t champion, std::int32_t shukun, std::int32_t kantou, std::int32_t ginou) {
    for (const auto& e : fs::directory_iterator(folder / "data/dat")) fs::remove(e.path());
    folder.write_file("data/dat/bandukekiroku.dat", "");
    ASSERT_EQ(banduke_archive_write(), 1);
    banduke_test::results_even();
    ASSERT_EQ(banduke_result_trailer_append(champion, shukun, kantou, ginou), 1);
    ASSERT_EQ(banduke_archive_write(), 1);
    basho_count = 1;
  }
  void expect_rowless() {
    EXPECT_NE(find_at(271, 24), nullptr);  // the header
    EXPECT_EQ(text_at(187, 72), "");       // no cell
    EXPECT_EQ(banduke_archive_row_count, 0);
    EXPECT_EQ(banduke_archive_division_row, (std::array<std::int32_t, 5>{}));
    EXPECT_EQ(game_state, kGameStateRunning);
  }
};

// Five tournaments, two pairs a file: the newest file holds one pair before
// the current list, so index 1 is read there, 2 and 3 from the file before,
// 4 and 5 from the first file. Both modes find the same list.
TEST_F(BandukeArchivedTest, FindsEachListAcrossTheNumberedFiles) {
  archive_make(5, 2 * kPairBytes);
  ASSERT_TRUE(fs::exists(folder / "data/dat/bandukekiroku3.dat"));
  ASSERT_FALSE(fs::exists(folder / "data/dat/bandukekiroku4.dat"));
  for (const std::int32_t mode : {1, 0}) {
    game_mode[kGameModeBandukeView] = mode;
    for (int k = 1; k <= 5; ++k) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << " index " << k);
      draw(k);
      const int list = 5 - k;
      const int wins = list + 1;  // of the tournament held on that list
      const DrawnText* name = find_at(187, 72);
      ASSERT_NE(name, nullptr);
      EXPECT_EQ(name->text, top_name(mode == 1 ? 7627 : 7701, list));
      EXPECT_EQ(name->size, mode == 1 ? 16 : 24);
      EXPECT_EQ(text_at(203, 72 + (mode == 1 ? 16 : 24)), "E" + std::to_string(mode == 1 ? 7645 : 7719) + " " +
                                                              std::to_string(wins) + " " + std::to_string(15 - wins) +
                                                              " T7 H5");
      EXPECT_EQ(banduke_archive_division_row[0], 3);
      EXPECT_EQ(banduke_archive_row_count, mode == 1 ? 45 : 32);  // graded pages hold more rows
    }
  }
  EXPECT_EQ(game_state, kGameStateRunning);
}

TEST_F(BandukeArchivedTest, DateNamesTheTournamentBack) {
  archive_make(6);
  struct Case {
    int month, index;
    const char* title;
  } const cases[] = {
      {3, 1, "10 B0"}, {3, 2, "9 B5"}, {1, 1, "9 B5"}, {8, 1, "10 B3"}, {8, 4, "10 B0"}, {8, 5, "9 B5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    month = c.month;
    draw(c.index);
    EXPECT_TRUE(drawn_at(std::string("E7621 ") + c.title, 271, 24));
    EXPECT_TRUE(drawn_at(std::string("E7626 ") + c.title, 3, 78));
  }
}

// The stored results' absences: a makuuti wrestler at 10-3 is short of two
// days, a makusita wrestler at 4-3 of none.
TEST_F(BandukeArchivedTest, StoredResultsShowTheAbsencesShort) {
  ASSERT_EQ(banduke_archive_write(), 1);
  banduke_test::results_even();
  banduke_test::result_set(slot_at(10), 10, 3);  // maegasira 2, east, row 2 of page 1
  ASSERT_EQ(banduke_result_trailer_append(-1, -1, -1, -1), 1);
  ASSERT_EQ(banduke_archive_write(), 1);
  basho_count = 1;
  banduke_archive_pick = 1;
  banduke_archive_scroll = 1;
  banduke_archived_draw();
  EXPECT_TRUE(drawn_at("E7679 10 3 2 T97 H49", 203, 106 + 16));
  banduke_archive_scroll = banduke_archive_division_row[1];  // makusita's first page
  banduke_archived_draw();
  EXPECT_TRUE(drawn_at("E7686 4 3 T39 H45", 203, 72 + 16));  // makusita 1, east: position 68 is slot 639
}

// Marks of sekiwake to maegasira by the prizes won, the champion's alone
// above any prize, none for yokoduna's prizes or below makuuti.
TEST_F(BandukeArchivedTest, MarksFollowTheChampionAndThePrizes) {
  const int komusubi = slot_at(6);  // east, (187, 174)
  const int yokoduna = slot_at(0);  // (187, 72)
  const int m1 = slot_at(8);        // maegasira 1 east, page 1 (187, 72)
  const int m2 = slot_at(10);       // maegasira 2 east, page 1 (187, 106)
  const int juryo = slot_at(40);    // jyuuryou 1 east, its first page (187, 72)
  struct Case {
    const char* what;
    std::int32_t champion, shukun, kantou, ginou;
    int page, y;
    std::string mark;
  } const cases[] = {
      {"komusubi, two prizes", -1, komusubi, -1, komusubi, 0, 174, "E7659"},
      {"komusubi, champion and two prizes", komusubi, komusubi, -1, komusubi, 0, 174, "E7657"},
      {"komusubi, all three", -1, komusubi, komusubi, komusubi, 0, 174, "E7658"},
      {"komusubi, fighting spirit", -1, -1, komusubi, -1, 0, 174, "E7661"},
      {"komusubi, nothing", -1, -1, -1, -1, 0, 174, ""},
      {"yokoduna, all three prizes", -1, yokoduna, yokoduna, yokoduna, 0, 72, ""},
      {"yokoduna, champion", yokoduna, -1, -1, -1, 0, 72, "E7643"},
      {"maegasira 1, champion", m1, -1, -1, -1, 1, 72, "E7665"},
      {"maegasira 1, outstanding performance", -1, m1, -1, -1, 1, 72, "E7668"},
      {"maegasira 2, technique", -1, -1, -1, m2, 1, 106, "E7678"},
      {"jyuuryou champion", juryo, -1, -1, -1, 3, 72, ""},
      {"a winner slot out of range", 9999, -1, -1, -1, 0, 72, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    one_tournament(c.champion, c.shukun, c.kantou, c.ginou);
    plat::test::clear_drawn_text();
    banduke_archive_pick = 1;
    banduke_archive_scroll = c.page;
    banduke_archived_draw();
    EXPECT_EQ(text_at(187, c.y + 16), c.mark);
    EXPECT_NE(text_at(203, c.y + 16), "");  // the record line beside it
  }
}

TEST_F(BandukeArchivedTest, ListsNotFoundDrawNoRows) {
  archive_make(2);
  const std::string whole = folder.read_file("data/dat/bandukekiroku.dat");
  struct Case {
    const char* what;
    std::int32_t index;
    std::function<void()> damage;
  } const cases[] = {
      {"index 0", 0, [] {}},
      {"index above the tournaments held", 3, [] {}},
      {"a short file", 2, [this, &whole] { folder.write_file("data/dat/bandukekiroku.dat", whole.substr(0, 80000)); }},
      {"a pair split between two files", 1,
       [this, &whole] {
         folder.write_file("data/dat/bandukekiroku.dat", whole.substr(0, whole.size() - 86440 + 1000));
         folder.write_file("data/dat/bandukekiroku2.dat", whole.substr(whole.size() - 86440 + 1000));
       }},
      {"no list archived after a tournament", 1, [] { kyuujousettei = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    folder.write_file("data/dat/bandukekiroku.dat", whole);
    fs::remove(folder / "data/dat/bandukekiroku2.dat");
    kyuujousettei = 1;
    c.damage();
    banduke_archive_row_count = 5;
    banduke_archive_division_row = {1, 2, 3, 4, 5};
    draw(c.index);
    expect_rowless();
    EXPECT_FALSE(message_pair_shown(7617));
  }
}

TEST_F(BandukeArchivedTest, AnUnreadableFileShowsItsMessageThenNoRows) {
  archive_make(1);
  fs::remove(folder / "data/dat/bandukekiroku.dat");
  press(KEY_INPUT_SPACE);
  draw(1);
  EXPECT_TRUE(message_pair_shown(7617));
  expect_rowless();
}

}  // namespace
