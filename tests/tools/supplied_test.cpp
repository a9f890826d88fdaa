// Every file the game loads from its working folder exists after the build,
// in the format its loader expects.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "tool_lib.h"

namespace {

const std::string supplied = std::string(SORELUND_BUILD_DIR) + "/supplied/";

std::uint32_t be32(const std::string& s, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(s[at])) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 1])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 2])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 3]));
}

// Reads a PNG's size from its header; false when the file is not a PNG.
bool png_size(const std::string& path, std::uint32_t& w, std::uint32_t& h) {
  std::string s;
  if (!tool::file_read(path, s) || s.size() < 33 || s.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return false;
  w = be32(s, 16);
  h = be32(s, 20);
  return true;
}

TEST(Supplied, TablesHaveTheirSizes) {
  const std::pair<const char*, std::size_t> files[] = {{"lang/lang_jpn.dat", 4000000},
                                                       {"lang/lang_eng.dat", 4000000},
                                                       {"data/bandukenamestring.dat", 120},
                                                       {"data/bandukenamestring_eng.dat", 120}};
  for (const auto& [name, size] : files) {
    std::string s;
    ASSERT_TRUE(tool::file_read(supplied + name, s)) << name;
    EXPECT_EQ(s.size(), size) << name;
  }
  std::string csv;
  EXPECT_TRUE(tool::file_read(supplied + "data/sikonastring_eng.csv", csv));
}

TEST(Supplied, PicturesOfEverySlot) {
  // clang-format off
  const char* const pictures[] = {
      "button", "button_mouse", "button_kensaku", "button_up", "button_down",
      "rikisi_high", "rikisi_middle", "rikisi_low", "rikisi_high_nisi", "rikisi_middle_nisi", "rikisi_low_nisi",
      "rikisi_lostbalance", "rikisi_lostbalance_nisi", "rikisi_lostbalance2", "rikisi_lostbalance2_nisi",
      "rikisi_high_megaten", "rikisi_middle_megaten", "rikisi_low_megaten",
      "rikisi_high_nisi_megaten", "rikisi_middle_nisi_megaten", "rikisi_low_nisi_megaten",
      "hand", "hand_mawasi", "atama"};
  // clang-format on
  for (const char* p : pictures) {
    std::uint32_t w = 0, h = 0;
    EXPECT_TRUE(png_size(supplied + "graph/" + p + ".png", w, h)) << p;
    EXPECT_TRUE(w > 0 && w <= 640 && h > 0 && h <= 480) << p;
  }
  // The frame's hit rectangles: tabs 90 x 16, caption buttons 33 x 16, arrows 18 x 18.
  const std::tuple<const char*, std::uint32_t, std::uint32_t> frame[] = {{"button", 90, 16},
                                                                         {"button_mouse", 90, 16},
                                                                         {"button_kensaku", 33, 16},
                                                                         {"button_up", 18, 18},
                                                                         {"button_down", 18, 18}};
  for (const auto& [p, fw, fh] : frame) {
    std::uint32_t w = 0, h = 0;
    ASSERT_TRUE(png_size(supplied + "graph/" + p + ".png", w, h)) << p;
    EXPECT_EQ(w, fw) << p;
    EXPECT_EQ(h, fh) << p;
  }
  std::string jpg;
  ASSERT_TRUE(tool::file_read(supplied + "graph/title.jpg", jpg));
  EXPECT_EQ(jpg.compare(0, 3, "\xff\xd8\xff"), 0);
}

TEST(Supplied, PortraitOfEveryWrestlerSlot) {
  for (int i = 0; i < 708; ++i) {
    std::uint32_t w = 0, h = 0;
    ASSERT_TRUE(png_size(supplied + "rikisigraph/rikisi" + std::to_string(i) + ".png", w, h)) << i;
    EXPECT_EQ(w, 80u);
    EXPECT_EQ(h, 100u);
  }
}

TEST(Supplied, Sounds) {
  const char* const sounds[] = {"opening",         "bgm",           "kansei_low",   "kansei_middle_r",
                                "kansei_middle_l", "kansei_high_r", "kansei_high_l"};
  for (const char* s : sounds) {
    std::string ogg;
    ASSERT_TRUE(tool::file_read(supplied + "sound/" + s + ".ogg", ogg)) << s;
    EXPECT_GT(ogg.size(), 4096u) << s;
    EXPECT_EQ(ogg.compare(0, 4, "OggS"), 0) << s;
  }
}

}  // namespace

namespace {

// The entries start-up draws take the arguments it passes: two integers for
// the index error, none for the plain lines.
TEST(Supplied, StartupTextsTakeTheArgumentsPassed) {
  const std::pair<int, const char*> entries[] = {{211, ""},    {212, ""},  {225, ""},  {226, ""},  {227, ""},
                                                 {3925, "ii"}, {3932, ""}, {3933, ""}, {3934, ""}, {12010, ""}};
  for (const char* file : {"lang/lang_jpn.dat", "lang/lang_eng.dat"}) {
    std::string table;
    ASSERT_TRUE(tool::file_read(supplied + file, table)) << file;
    for (const auto& [entry, signature] : entries) {
      const std::string text(table.c_str() + 200 * entry);
      EXPECT_FALSE(text.empty()) << file << " " << entry;
      std::vector<std::string> specs;
      std::string error;
      ASSERT_TRUE(tool::printf_conversions(text, specs, error)) << file << " " << entry << ": " << error;
      EXPECT_EQ(tool::printf_signature(specs), signature) << file << " " << entry;
    }
  }
}

}  // namespace

namespace {

// The technique-class names are searched for inside technique tags in order,
// so none may occur inside another and each must fit a tag (8 bytes).
TEST(Supplied, TechniqueClassNamesAreDistinctSubstrings) {
  for (const char* file : {"lang/lang_jpn.dat", "lang/lang_eng.dat"}) {
    std::string table;
    ASSERT_TRUE(tool::file_read(supplied + file, table)) << file;
    std::vector<std::string> names;
    for (int e = 3354; e <= 3363; ++e) names.emplace_back(table.c_str() + 200 * e);
    for (std::size_t i = 0; i < names.size(); ++i) {
      EXPECT_FALSE(names[i].empty()) << file << " " << 3354 + i;
      EXPECT_LE(names[i].size(), 8u) << file << " " << 3354 + i;
      for (std::size_t j = 0; j < names.size(); ++j) {
        if (i == j) continue;
        EXPECT_EQ(names[j].find(names[i]), std::string::npos) << file << ": " << i << " in " << j;
      }
    }
  }
}

}  // namespace

namespace {

// The result lines name a winning technique by the pair of its stored text:
// each pair's text is a technique text the bout gives (at most 8 bytes, one
// pair for it), and every bout entry giving an English pair's text gives the
// Japanese text of the same pair, so that one stored text names one kimarite.
TEST(Supplied, KimariteNamesPairOneTechniqueEach) {
  std::string jpn, eng;
  ASSERT_TRUE(tool::file_read(supplied + "lang/lang_jpn.dat", jpn));
  ASSERT_TRUE(tool::file_read(supplied + "lang/lang_eng.dat", eng));
  const auto text = [](const std::string& table, int e) { return std::string(table.c_str() + 200 * e); };
  constexpr int kFirst = 14300, kPairs = 50, kEntries = 20000;
  // The entries a bout takes its technique text from: the engine's and the
  // driver's (the class names and the statistics' labels are families).
  const auto bout_entry = [](int e) { return (e >= 1000 && e < 3354) || (e >= 5200 && e < 5600); };
  std::set<std::string> tags;
  for (int k = 0; k < kPairs; ++k) {
    const std::string tag = text(eng, kFirst + 2 * k), tag_jpn = text(jpn, kFirst + 2 * k);
    if (tag.empty()) break;
    EXPECT_LE(tag.size(), 8u) << tag;
    EXPECT_LE(tag_jpn.size(), 8u) << kFirst + 2 * k;
    EXPECT_FALSE(text(eng, kFirst + 2 * k + 1).empty()) << tag;
    EXPECT_TRUE(tags.insert(tag).second) << tag << " is paired twice";
    int given = 0;
    for (int e = 0; e < kEntries; ++e) {
      if (!bout_entry(e) || text(eng, e) != tag) continue;
      ++given;
      EXPECT_EQ(text(jpn, e), tag_jpn) << "entry " << e << " gives '" << tag << "'";
    }
    EXPECT_GT(given, 0) << tag << " is no technique text";
  }
  EXPECT_GE(tags.size(), 20u);
}

}  // namespace

namespace {

// Lines that must read right whatever they are given: a tournament name from
// the names table (some carry 場所, some not) in the line after a
// tournament, no wrestler's or stable's number shown as a bare "ID", no
// stable's internal founding serial shown at all, and no rate in points that
// reads wrong at 1.
TEST(Supplied, LinesReadRightForEveryArgument) {
  for (const char* file : {"lang/lang_jpn.dat", "lang/lang_eng.dat"}) {
    std::string table;
    ASSERT_TRUE(tool::file_read(supplied + file, table)) << file;
    const auto entry = [&](int e) { return std::string(table.c_str() + 200 * e); };
    std::string doubled;
    ASSERT_TRUE(tool::cp932_from_utf8("場所場所", doubled));
    const std::string after = entry(507);
    const std::size_t at = after.find("%s");
    ASSERT_NE(at, std::string::npos) << file;
    for (int name = 213; name <= 218; ++name) {
      const std::string line = std::string(after).replace(at, 2, entry(name));
      EXPECT_EQ(line.find(doubled), std::string::npos) << file << ": 507 with " << name;
    }
    std::string serial_jpn;
    ASSERT_TRUE(tool::cp932_from_utf8("通番%d", serial_jpn));
    for (int e = 0; e < 20000; ++e) {
      for (const std::string& bare : {std::string("ID %d"), std::string("serial %d"), serial_jpn})
        EXPECT_EQ(entry(e).find(bare), std::string::npos) << file << " " << e << ": " << bare;
      // A rate a stable can be paid at 1 ("1 points a win").
      EXPECT_EQ(entry(e).find("%d points a "), std::string::npos) << file << " " << e;
    }
  }
}

// The working folder laid out by the script: the slot names (five empty ones)
// come with the game, and a second lay-out keeps the names the player gave
// while it updates the supplied files.
TEST(Supplied, TheSlotNamesAreLaidOutOnceAndThenKept) {
  std::string names;
  ASSERT_TRUE(tool::file_read(supplied + "save/savename.dat", names));
  EXPECT_EQ(names, std::string(105, '\0'));

  char templ[] = "/tmp/sorelund-layout-XXXXXX";
  ASSERT_NE(mkdtemp(templ), nullptr);
  const std::string home = templ;
  const std::string lay_out = "bash '" + std::string(SORELUND_SOURCE_DIR) + "/tools/lay_out_working_folder.sh' '" +
                              supplied + "' '" + home + "'";
  ASSERT_EQ(std::system(lay_out.c_str()), 0);
  std::string laid;
  ASSERT_TRUE(tool::file_read(home + "/save/savename.dat", laid));
  EXPECT_EQ(laid, names);

  const std::string mine = "mine" + std::string(101, '\0');
  ASSERT_TRUE(tool::file_write(home + "/save/savename.dat", mine));
  ASSERT_TRUE(tool::file_write(home + "/lang/lang_eng.dat", "stale"));
  ASSERT_EQ(std::system(lay_out.c_str()), 0);
  ASSERT_TRUE(tool::file_read(home + "/save/savename.dat", laid));
  EXPECT_EQ(laid, mine);
  std::string text;
  ASSERT_TRUE(tool::file_read(home + "/lang/lang_eng.dat", text));
  EXPECT_EQ(text.size(), 4000000u);
  std::filesystem::remove_all(home);
}

}  // namespace
