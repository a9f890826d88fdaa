// Generated ring names: the shape of every pattern under scripted draws, the
// weight bands and particles, uniqueness and its cap, the 10-byte cut, the
// loaded-row bounds of the draws, the weights file and English names.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"
#include "world/generation.h"
#include "world/name_tables.h"
#include "world/ring_names.h"

namespace {

using namespace testing_support;
using Rows = std::vector<std::string>;

std::string sj(const std::string& utf8) { return plat::cp932_from_utf8(utf8); }
std::string utf8(const char* cp932) { return plat::utf8_from_cp932(cp932); }

template <std::size_t N, std::size_t W>
void rows_set(std::array<std::array<char, W>, N>& table, int& count, const Rows& rows) {
  for (auto& r : table) r = {};
  for (std::size_t i = 0; i < rows.size(); ++i) std::strncpy(table[i].data(), sj(rows[i]).c_str(), W - 1);
  count = static_cast<int>(rows.size());
}

// Every weight band on one pattern (1-10); the particle weights as given.
RingNameWeights only_pattern(int k, std::array<std::int32_t, 3> particles = {0, 100, 0}) {
  RingNameWeights w{};
  if (k < 10) w[static_cast<std::size_t>(k - 1)] = 100;
  for (int i = 0; i < 3; ++i) w[static_cast<std::size_t>(10 + i)] = particles[static_cast<std::size_t>(i)];
  return w;
}

// Ten bands of 10: r1 = 10 * (k - 1) picks pattern k.
RingNameWeights even_bands() {
  RingNameWeights w{};
  for (int i = 0; i < 10; ++i) w[static_cast<std::size_t>(i)] = 10;
  w[11] = 100;  // the second particle always
  return w;
}

class RingNames : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    folder.write_text_table("lang/lang_jpn.dat");
    ASSERT_EQ(ui_text_load(), 0);
    // The three joining particles as the text table carries them.
    for (int i = 0; i < 3; ++i)
      std::strcpy(ui_text[static_cast<std::size_t>(12058 + i)].data(), sj(i == 0   ? "の"
                                                                          : i == 1 ? "ノ"
                                                                                   : "乃")
                                                                           .c_str());
  }
  static void fragments(const Rows& mae, const Rows& ato, const Rows& mid, const Rows& heyabetu) {
    NameFragments& f = name_fragments;
    rows_set(f.mae, f.mae_rows, mae);
    rows_set(f.ato, f.ato_rows, ato);
    rows_set(f.mid, f.mid_rows, mid);
    rows_set(f.heyabetu, f.heyabetu_rows, heyabetu);
  }
  static std::string name_of(int slot) { return utf8(sikona_table[static_cast<std::size_t>(slot)].data()); }
  static std::string key_of(int slot) { return utf8(sikona_copy[static_cast<std::size_t>(slot)].data()); }
};

// Stable 1 owns heyabetu rows 2 ("h") and 3 ("hijk").
void shape_fragments() {
  NameFragments& f = name_fragments;
  rows_set(f.mae, f.mae_rows, {"a", "abcd"});
  rows_set(f.ato, f.ato_rows, {"t", "tuvw", "tu"});
  rows_set(f.mid, f.mid_rows, {"m", "mnopq", "mnopqrst"});
  rows_set(f.heyabetu, f.heyabetu_rows, {"x", "y", "h", "hijk"});
}

TEST_F(RingNames, EveryPatternTakesItsShapeByLength) {
  shape_fragments();
  struct Case {
    int k, mae, ato, mid, heya;  // heya: the stable-row draw, -1 when not drawn
    const char* name;
    const char* key;
  };
  const std::vector<Case> cases = {
      {1, 0, 0, 0, 0, "hノm", "hm"},
      {1, 0, 0, 1, 1, "hijkmnopq", "hijkmnopq"},  // L = 9
      {1, 0, 0, 2, 1, "hijkmnop", "hijkmnop"},    // L = 12: 4 bytes of mid
      {2, 0, 1, 0, 1, "hijkノtuvw", "hijktuvw"},  // L = 8 still takes the particle
      {3, 0, 0, 1, 0, "hmnopqt", "hmnopqt"},      // 1 + 5 <= 6
      {3, 0, 0, 1, 1, "hijkmnt", "hijkmnt"},      // 4 + 5 > 6: 2 bytes of mid
      {4, 1, 0, 0, 0, "abcdノh", "abcdh"},
      {5, 0, 0, 0, 0, "mノh", "mh"},
      {5, 0, 0, 1, 1, "mnopqhijk", "mnopqhijk"},
      {5, 0, 0, 2, 1, "mnopqrsthi", "mnopqrsthi"},  // L = 12: cut to 10 bytes
      {6, 1, 0, 0, 1, "abcdmhijk", "abcdmhijk"},
      {6, 1, 0, 1, 0, "abcdmnh", "abcdmnh"},
      {7, 0, 0, 0, -1, "aノm", "am"},
      {7, 1, 0, 1, -1, "abcdmnopq", "abcdmnopq"},
      {7, 1, 0, 2, -1, "abcdmnop", "abcdmnop"},
      {8, 1, 1, 0, -1, "abcdノtuvw", "abcdtuvw"},
      {9, 0, 0, 1, -1, "amnopqt", "amnopqt"},
      {9, 1, 1, 2, -1, "abcdmntuvw", "abcdmntuvw"},
      {10, 0, 0, 0, -1, "mノt", "mt"},
      {10, 0, 2, 2, -1, "mnopqrsttu", "mnopqrsttu"},  // L = 10
      {10, 0, 1, 2, -1, "mntuvw", "mntuvw"},          // L = 12: 2 bytes of mid
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> draws = {c.mae, c.ato, c.mid, 10 * (c.k - 1), 0};
    std::vector<int> bounds = {1, 2, 2, 99, 99};
    if (c.heya >= 0) {
      draws.push_back(c.heya);
      bounds.push_back(1);
    }
    plat::test::clear_rand_record();
    plat::test::script_rand(draws);
    ASSERT_EQ(ring_name_make(7, 1, even_bands(), {}), 0);
    EXPECT_EQ(name_of(7), c.name);
    EXPECT_EQ(key_of(7), c.key);
    EXPECT_EQ(plat::test::rand_bounds(), bounds);
  }
}

TEST_F(RingNames, DefaultWeightsPickPatternsAndOnlyTheSecondParticle) {
  fragments({"a"}, {"t"}, {"m"}, {"", "", "h", "h"});
  struct Case {
    int r1, r2;
    const char* name;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {0, 0, "hノm"},   {9, 44, "hノm"}, {10, 45, "ht"},  {29, 0, "hmt"}, {30, 0, "aノm"}, {49, 99, "am"},
      {50, 44, "aノt"}, {70, 0, "amt"},  {79, 0, "amt"}, {80, 0, "mノt"}, {99, 45, "mt"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r1);
    SCOPED_TRACE(c.r2);
    std::vector<int> draws = {0, 0, 0, c.r1, c.r2};
    if (c.r1 < 30) draws.push_back(0);  // patterns 1-3 draw the stable row
    plat::test::script_rand(draws);
    ASSERT_EQ(ring_name_make(3, 1, kRingNameWeightDefaults, {}), 0);
    EXPECT_EQ(plat::test::scripted_left(), 0);
    EXPECT_EQ(name_of(3), c.name);
  }
  // Bands that sum to 0 leave every name to pattern 10.
  plat::test::script_rand({0, 0, 0, 0, 0});
  ASSERT_EQ(ring_name_make(3, 1, RingNameWeights{}, {}), 0);
  EXPECT_EQ(name_of(3), "mt");
}

TEST_F(RingNames, ATakenCopyIsDrawnAgainAtMost1001Times) {
  fragments({"a", "b"}, {"t"}, {"m"}, {});
  const RingNameWeights pattern7 = only_pattern(7);
  // Names that differ only in their particle are the same name.
  plat::test::clear_rand_record();
  plat::test::script_rand({0, 0, 0, 0, 0, 1, 0, 0, 0, 0});
  ASSERT_EQ(ring_name_make(4, 1, pattern7, {"am"}), 0);
  EXPECT_EQ(name_of(4), "bノm");
  EXPECT_EQ(key_of(4), "bm");
  EXPECT_EQ(plat::test::rand_bounds().size(), 10u);

  // One fragment per table: every attempt repeats; the 1001st name stays.
  fragments({"a"}, {"t"}, {"m"}, {});
  plat::test::clear_rand_record();
  plat::test::record_rand_bounds(true);
  ASSERT_EQ(ring_name_make(4, 1, only_pattern(9), {"amt"}), 0);
  EXPECT_EQ(name_of(4), "amt");
  EXPECT_EQ(plat::test::rand_bounds().size(), 5u * kRingNameTries);
}

TEST_F(RingNames, NewWorldComparesWithLowerSlotsOnly) {
  fragments({"a", "b", "c"}, {"t"}, {"m"}, {});
  sikonasettei = 2;
  own_heya = 0;
  for (auto& r : rikisi_table) r.heyaID = 0;
  rikisi_table[1].heyaID = 1;
  rikisi_table[2].heyaID = 1;
  std::strcpy(sikona_table[0].data(), "own");
  std::strcpy(sikona_copy[0].data(), "amt");  // a lower slot of the player's stable
  std::strcpy(sikona_copy[5].data(), "cmt");  // a higher slot: not compared
  folder.write_file("data/heyabetu/sikonakakuritu1.csv", std::string(17, '\n') + "100\n");  // all on pattern 9
  plat::test::script_rand({0, 0, 0, 0, 0, 1, 0, 0, 0, 0,    // slot 1: "amt" taken by slot 0, then "bmt"
                           1, 0, 0, 0, 0, 2, 0, 0, 0, 0});  // slot 2: "bmt" taken by slot 1, then "cmt"
  ASSERT_EQ(ring_names_generate_all(), 0);
  EXPECT_EQ(name_of(0), "own");
  EXPECT_EQ(name_of(1), "bmt");
  EXPECT_EQ(name_of(2), "cmt");
  EXPECT_EQ(plat::test::scripted_left(), 0);
}

TEST_F(RingNames, SimpleSchemeJoinsHometownAndAtoFragments) {
  fragments({}, {"t", "u", "v"}, {"m0", "m1", "m2", "m3"}, {});
  own_heya = 0;
  for (auto& r : rikisi_table) r.heyaID = 0;
  rikisi_table[3].heyaID = 2;
  rikisi_table[3].hometown_no = 2;
  std::strcpy(sikona_copy[3].data(), "kept");
  struct Case {
    int setting;
    std::vector<int> draws, bounds;
    const char* name;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {0, {1, 0}, {2, 1}, "m2u"},          // mid row = hometown row
      {0, {2, 1}, {2, 1}, "vm2"},          // ato first
      {1, {3, 0, 0}, {3, 2, 1}, "m3t"},    // mid row drawn
      {3, {0, 2, 1}, {3, 2, 1}, "vm0"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sikonasettei = static_cast<std::uint8_t>(c.setting);
    plat::test::clear_rand_record();
    plat::test::script_rand(c.draws);
    ASSERT_EQ(ring_names_generate_all(), 0);
    EXPECT_EQ(name_of(3), c.name);
    EXPECT_EQ(key_of(3), "kept");
    EXPECT_EQ(plat::test::rand_bounds(), c.bounds);
  }
  // The ato draw stays among the first hundred rows of a longer table.
  fragments({}, Rows(150, "t"), {"m"}, {});
  sikonasettei = 0;
  rikisi_table[3].hometown_no = 0;
  plat::test::clear_rand_record();
  plat::test::script_rand({99, 0});
  ASSERT_EQ(ring_names_generate_all(), 0);
  EXPECT_EQ(plat::test::rand_bounds(), (std::vector<int>{99, 1}));
}

TEST_F(RingNames, NamesAreCutToTenBytesOnACharacterBoundary) {
  // Pattern 5, L = 11: mid (7 bytes) + 4 bytes of the stable row; byte 10 would split 梅.
  fragments({}, {"花月"}, {"a山川谷", "山川谷森"}, {"", "", "桜梅", ""});
  plat::test::script_rand({0, 0, 0, 0, 0, 0});
  ASSERT_EQ(ring_name_make(9, 1, only_pattern(5), {}), 0);
  EXPECT_EQ(name_of(9), "a山川谷桜");
  EXPECT_EQ(std::string(sikona_table[9].data(), 12), sj("a山川谷桜") + std::string(3, '\0'));
  // The simple scheme: 8 + 4 bytes keep 10.
  plat::test::script_rand({0});
  ring_name_simple(9, 1, 0);
  EXPECT_EQ(name_of(9), "山川谷森花");
  EXPECT_EQ(sikona_table[9][10], '\0');
}

TEST_F(RingNames, LoadCountsTheRowsTheFilesSupply) {
  struct Case {
    std::size_t bytes;
    int rows;
  };
  const std::vector<Case> cases = {{0, 0}, {7, 2}, {500, 100}, {13625, 2724}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    std::string mae;
    for (std::size_t i = 0; i < c.bytes; ++i) mae += i % 5 == 4 ? '\0' : 'a';
    folder.write_file("data/namestring_mae.dat", mae);
    folder.write_file("data/namestring_ato.dat", "t");
    folder.write_file("data/namestring_mid.dat", std::string("m") + std::string(8, '\0') + "n");
    folder.write_file("data/heyabetu/namestring_heyabetu.dat", "");
    ASSERT_EQ(name_fragments_load(), 0);
    EXPECT_EQ(name_fragments.mae_rows, c.rows);
    EXPECT_EQ(name_fragments.mid_rows, 2);
    EXPECT_EQ(name_fragments.heyabetu_rows, 0);
  }
  // A 100-row front table: the draw covers exactly its rows, so the last draw
  // still finds a fragment; an empty table draws GetRand(0) and adds nothing.
  folder.write_file("data/namestring_mae.dat", [] {
    std::string s;
    for (int i = 0; i < 100; ++i) s += sj(i == 99 ? "末" : "頭") + std::string(3, '\0');
    return s;
  }());
  folder.write_file("data/namestring_ato.dat", "");
  ASSERT_EQ(name_fragments_load(), 0);
  plat::test::clear_rand_record();
  plat::test::script_rand({99, 0, 1, 0, 0});
  ASSERT_EQ(ring_name_make(0, 1, only_pattern(8, {0, 0, 0}), {}), 0);
  EXPECT_EQ(name_of(0), "末");
  EXPECT_EQ(plat::test::rand_bounds(), (std::vector<int>{99, 0, 1, 99, 99}));
}

TEST_F(RingNames, AMissingTableShowsItsMessageAndStops) {
  const char* files[] = {"data/namestring_mid.dat", "data/namestring_mae.dat", "data/namestring_ato.dat",
                         "data/heyabetu/namestring_heyabetu.dat"};
  for (int missing = 0; missing < 4; ++missing) {
    SCOPED_TRACE(files[missing]);
    restart_kit();
    game_state = kGameStateNoWorld;
    for (int i = 0; i < 4; ++i) {
      if (i == missing) std::filesystem::remove(folder / files[i]);
      else folder.write_file(files[i], "x");
    }
    plat::test::queue_key_press(KEY_INPUT_RETURN);
    EXPECT_EQ(name_fragments_load(), -1);
    EXPECT_TRUE(message_pair_shown(4582 + 2 * missing));
    EXPECT_EQ(game_state, kGameStateQuit);
  }
}

TEST_F(RingNames, WeightsFileIsCreatedWithItsDefaultsAndReadByLines) {
  const std::string expected =
      sj("部屋別文字+mid\r\n10\r\n部屋別文字+ato\r\n10\r\n部屋別文字+mid+ato\r\n10\r\nmae+部屋別文字\r\n0\r\n"
         "mid+部屋別文字\r\n0\r\nmae+mid+部屋別文字\r\n0\r\nmae+mid\r\n20\r\nmae+ato\r\n20\r\nmae+mid+ato\r\n10\r\n"
         "mid+ato\r\n20\r\nの\r\n0\r\nノ\r\n45\r\n乃\r\n0\r\n");
  RingNameWeights w{};
  ASSERT_EQ(ring_name_weights_load(6, w), kWeightsRead);
  EXPECT_EQ(folder.read_file("data/heyabetu/sikonakakuritu6.csv"), expected);
  EXPECT_EQ(w, kRingNameWeightDefaults);
  ASSERT_EQ(ring_name_weights_load(6, w), kWeightsRead);  // kept and read again
  EXPECT_EQ(w, kRingNameWeightDefaults);

  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  struct Case {
    const char* what;
    std::string text;
    RingNameWeights weights;
  };
  const std::vector<Case> cases = {
      {"digits only, labels ignored", "12\nx1y2\r\n3\n\n", {12}},
      {"a line of over 30 bytes continues as the next line", "L\n" + std::string(29, ' ') + "19\n5\n", {1, 5}},
      {"a line of 30 bytes and its end is one line", "L\n" + std::string(29, ' ') + "7\r\nL\n5\n", {7, 5}},
      {"saturating", "L\n99999999999\nL\n", {kMax}},
      {"lines after the 26th are ignored",
       [] {
         std::string s;
         for (int i = 0; i < 28; ++i) s += "L\n5\n";
         return s;
       }(),
       {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
      {"a last line without its end", "L\n8", {8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    folder.write_file("data/heyabetu/sikonakakuritu6.csv", c.text);
    ASSERT_EQ(ring_name_weights_load(6, w), kWeightsRead);
    EXPECT_EQ(w, c.weights);
  }

  // Neither readable nor creatable: the defaults.
  std::filesystem::create_directories(folder / "data/heyabetu/sikonakakuritu7.csv");
  w = {};
  EXPECT_EQ(ring_name_weights_load(7, w), kWeightsDefault);
  EXPECT_EQ(w, kRingNameWeightDefaults);
}

TEST_F(RingNames, EnglishNamesComeFromTheLoadedRows) {
  langmode = 1;
  for (const char* f : {"data/namestring_mid.dat", "data/namestring_mae.dat", "data/namestring_ato.dat",
                        "data/heyabetu/namestring_heyabetu.dat"})
    folder.write_file(f, "x");
  std::strcpy(sikona_eng[0].data(), "Asahi");
  std::strcpy(sikona_eng[1].data(), "Kotoumi");
  std::strcpy(sikona_eng[2].data(), "Takayama");
  ASSERT_EQ(name_fragments_load(), 0);
  EXPECT_EQ(name_fragments.eng_rows, 3);
  plat::test::clear_rand_record();
  plat::test::script_rand({0, 1});
  ASSERT_EQ(ring_name_make(5, 1, kRingNameWeightDefaults, {"Asahi"}), 0);
  EXPECT_EQ(name_of(5), "Kotoumi");
  EXPECT_EQ(key_of(5), "Kotoumi");
  EXPECT_EQ(plat::test::rand_bounds(), (std::vector<int>{2, 2}));
}

// A thousand ring names of wrestlers from abroad, as a new world names them
// from the built-in fragments and the supplied hometowns: kanji, never their
// land's name in katakana nor their hometown's name cut short (鉄キリバス,
// 真米領サモ, ココス諸力).
TEST_F(RingNames, WrestlersFromAbroadTakeKanjiNeverTheirLandsName) {
  ASSERT_TRUE(folder.copy_supplied("data")) << "build 'supplied' first";
  langmode = 0;
  ASSERT_EQ(hometown_table_load(), 1);
  ASSERT_EQ(namestring_csv_defaults_write(), 0);
  ASSERT_EQ(namestring_dat_build(), 0);
  folder.write_file("data/heyabetu/namestring_heyabetu.dat", "");
  ASSERT_EQ(name_fragments_load(), 0);
  const int first_abroad = hometown_group_start[47];  // after the 47 prefectures
  std::mt19937 draw(7);
  for (int i = 0; i < 1000; ++i) {
    const int row = first_abroad + static_cast<int>(draw() % static_cast<unsigned>(kHometownCount - first_abroad));
    const std::string town = utf8(hometown_table[static_cast<std::size_t>(row)].data());
    ring_name_simple(0, row, static_cast<int>(draw() % 100));
    const std::string name = name_of(0);
    SCOPED_TRACE(town + " " + name);
    ASSERT_GE(name.size(), 6u);
    ASSERT_EQ(name.size() % 3, 0u);
    for (std::size_t at = 0; at < name.size(); at += 3) {
      // Kana stand at U+3040-U+30FF: E3 81 80 to E3 83 BF.
      const bool kana = name[at] == '\xE3' && name[at + 1] >= '\x81' && name[at + 1] <= '\x83';
      EXPECT_FALSE(kana);
      if (at + 6 <= name.size()) {
        EXPECT_EQ(town.find(name.substr(at, 6)), std::string::npos);
      }
    }
  }
}

TEST_F(RingNames, AGoneWindowStopsThePass) {
  fragments({"a"}, {"t"}, {"m"}, {});
  rikisi_table[0].heyaID = 1;
  sikonasettei = 2;
  plat::test::set_window_gone_after_polls(0);
  EXPECT_EQ(ring_names_generate_all(), -1);
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(ring_name_make(0, 1, kRingNameWeightDefaults, {}), -1);
}

}  // namespace
