// The reincarnation settings file and the recruits' ring names: the file's
// default text and its digits-only lines, the chance file that cannot be
// used (the game ends on it), the reincarnation skip, the simple rule, the
// pattern scheme with its particle outside the key and its duplicates
// against every other slot, and the cut of an over-long name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/ui_text.h"
#include "people/recruit.h"
#include "people/renewal.h"
#include "platform/test_support.h"
#include "people_fixture.h"

namespace {

using namespace people_testing;
namespace t = plat::test;

class RinneSettings : public PeopleTest {};

TEST_F(RinneSettings, TheDefaultFileIsWrittenExactlyAndRead) {
  ASSERT_EQ(rinne_settings_load(), 0);
  std::string want = sj("輪廻させる能力値を選択\r\n0で輪廻させない1で輪廻させる\r\n");
  const char* labels[] = {"身長",   "体重",   "積極性", "敏捷性", "突進力", "蹴る力", "右腕力", "左腕力",
                          "バラン", "立会術", "突き",   "右脇堅", "左脇堅", "あてが", "右返し", "左返し",
                          "右絞り", "左絞り", "右抱込", "左抱込", "ひきつ", "右握力", "左握力", "スタミ",
                          "根性",   "粘り",   "足運び", "柔軟性", "頑固",   "右上投", "左上投", "右下投",
                          "左下投", "右小投", "左小投", "右掬投", "左掬投"};
  const int values[] = {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                        1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1};
  for (int k = 0; k < 37; ++k) want += sj(labels[k]) + "\r\n" + std::to_string(values[k]) + "\r\n";
  EXPECT_EQ(folder.read_file("data/rinnenouryoku.csv"), want);
  for (int k = 0; k < 37; ++k) EXPECT_EQ(rinne_nouryoku_flags[static_cast<std::size_t>(k)], values[k]) << k;
}

TEST_F(RinneSettings, OnlyValueLinesCountAndNothingReadsOutOfBounds) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<int> first_flags;
  };
  const std::vector<Case> cases = {
      {"labels with digits are not values; text around a digit", "9\n9\n9\nx1y\n7\n256\n7\n257\n", {1, 0, 1}},
      {"a line over 30 characters continues as the next", "h\nh\nh\n" + std::string(29, ' ') + "13\n5\n", {1, 5}},
      {"a line of 30 characters and its end is one", "h\nh\nh\n" + std::string(29, ' ') + "1\nh\n5\n", {1, 5}},
      {"truncated: the missing flags stay 0", "h\nh\nh\n1", {1, 0, 0}},
      {"garbled bytes",
       std::string("\xff\x00\x81\n\x82\n\n\x01"
                   "2\n",
                   10),
       {2, 0}},
      {"empty", "", {0, 0}},
      {"one over-long line: every 30 characters a line, each saturated", std::string(5000, '1'), {255, 255, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rinne_nouryoku_flags = {};
    folder.write_file("data/rinnenouryoku.csv", c.text);
    ASSERT_EQ(rinne_settings_load(), 0);
    for (std::size_t k = 0; k < c.first_flags.size(); ++k) EXPECT_EQ(rinne_nouryoku_flags[k], c.first_flags[k]) << k;
  }
  // Neither readable nor creatable: the pass ends.
  std::filesystem::remove(folder / "data/rinnenouryoku.csv");
  std::filesystem::create_directories(folder / "data/rinnenouryoku.csv");
  EXPECT_EQ(rinne_settings_load(), -1);
  EXPECT_EQ(game_state, kGameStateQuit);
}

class RecruitNames : public PeopleTest {
 protected:
  void SetUp() override {
    PeopleTest::SetUp();
    for (int i = 0; i < 3; ++i) {
      std::strcpy(ui_text[static_cast<std::size_t>(12058 + i)].data(), sj(i == 0   ? "の"
                                                                          : i == 1 ? "ノ"
                                                                                   : "乃")
                                                                           .c_str());
    }
    rinnesettei = 0;
    sikonasettei = 2;
    langmode = 0;
  }
  // Stable h's chance file with all patterns on `pattern` (1-9) and the second particle always.
  void chances(int heya, int pattern) {
    std::string text;
    for (int k = 1; k <= 13; ++k) text += "L\n" + std::to_string(k == pattern ? 100 : k == 12 ? 100 : 0) + "\n";
    folder.write_file("data/heyabetu/sikonakakuritu" + std::to_string(heya) + ".csv", text);
  }
  static std::string name_of(int slot) { return text_of(sikona_table[static_cast<std::size_t>(slot)]); }
  static std::string key_of(int slot) { return text_of(sikona_copy[static_cast<std::size_t>(slot)]); }
};

TEST_F(RecruitNames, TheParticleStaysOutOfTheKeyAndEveryOtherSlotIsADuplicate) {
  const int heya = rikisi_table[10].heyaID;
  chances(heya, 7);  // mae + mid
  std::strcpy(name_fragments.mid[1].data(), "n");
  std::strcpy(sikona_copy[700].data(), "am");  // a higher slot holds the first name's key
  std::strcpy(sikona_copy[10].data(), "an");   // the slot's own old key does not count
  t::clear_rand_record();
  // Attempt 1: mae 0, ato 0, mid 0, pattern roll, particle roll; attempt 2: mid 1.
  t::script_rand({0, 0, 0, 0, 0, 0, 0, 1, 0, 0});
  ASSERT_EQ(recruit_ring_name_make(10), 0);
  EXPECT_EQ(name_of(10), "a" + sj("ノ") + "n");
  EXPECT_EQ(key_of(10), "an");
  EXPECT_EQ(t::rand_bounds(), (std::vector<int>{0, 1, 1, 99, 99, 0, 1, 1, 99, 99}));
}

TEST_F(RecruitNames, AnOverLongNameIsCutOnACharacterBoundary) {
  const int heya = rikisi_table[11].heyaID;
  chances(heya, 5);                                                  // mid + stable fragment
  std::strcpy(name_fragments.mid[0].data(), sj("a東西南").c_str());  // 7 bytes
  std::strcpy(name_fragments.heyabetu[static_cast<std::size_t>(2 * heya)].data(), sj("凪坂").c_str());
  name_fragments.heyabetu_rows = kHeyabetuRows;
  name_fragments.mid_rows = 1;
  t::script_rand({0, 0, 0, 40, 0, 0});
  ASSERT_EQ(recruit_ring_name_make(11), 0);
  EXPECT_EQ(name_of(11), sj("a東西南凪"));  // mid + 4 bytes of the stable's = 11, cut to 9
}

TEST_F(RecruitNames, TheSimpleRuleAndTheReincarnationSkip) {
  sikonasettei = 0;
  recruit_name_number[12] = 101;
  std::strcpy(sikona_copy[12].data(), "old");
  t::script_rand({0});
  ASSERT_EQ(recruit_ring_name_make(12), 0);
  EXPECT_EQ(name_of(12), "nu");
  t::script_rand({1});
  ASSERT_EQ(recruit_ring_name_make(12), 0);
  EXPECT_EQ(name_of(12), "un");
  EXPECT_EQ(key_of(12), "old");
  EXPECT_TRUE(folder.exists("data/heyabetu/sikonakakuritu" + std::to_string(rikisi_table[12].heyaID) + ".csv"));

  // A reincarnation with rinnesettei on keeps his name; the chance file is not opened.
  rinnesettei = 1;
  rikisi_table[13].rinne = 1;
  rikisi_table[13].heyaID = 0;
  ASSERT_EQ(recruit_ring_name_make(13), 0);
  EXPECT_EQ(name_of(13), "R13");
  EXPECT_FALSE(folder.exists("data/heyabetu/sikonakakuritu0.csv"));
  rinnesettei = 0;
  t::script_rand({0});
  ASSERT_EQ(recruit_ring_name_make(13), 0);
  EXPECT_NE(name_of(13), "R13");
}

// The game ends on the file, saying which and what to do, with a failure status.
TEST_F(RecruitNames, AnUnusableChanceFileEndsTheGameOnIt) {
  const std::string file = "data/heyabetu/sikonakakuritu" + std::to_string(rikisi_table[14].heyaID) + ".csv";
  std::filesystem::create_directories(folder / file);
  testing_support::set_entry(13876, "E13876 %s");
  game_failed = false;
  EXPECT_EQ(recruit_ring_name_make(14), -1);
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_TRUE(game_failed);
  EXPECT_NE(testing_support::find_drawn("E13870"), nullptr);
  EXPECT_NE(testing_support::find_drawn("E13876 " + file), nullptr);
  EXPECT_EQ(name_of(14), "R14");
}

}  // namespace
