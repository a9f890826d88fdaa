// The wrestler CSV exchange: the export's files, the round trip, the column
// rules, the files the import refuses whole, the stable-size refusal, the
// founding's flag, the files that cannot be written, and the screens.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/rikisi.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "persist/wrestler_csv.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/generated_world.h"
#include "support/saved_world.h"
#include "support/screen_fixture.h"
#include "support/world_digest.h"
#include "ui/assets.h"
#include "world/derived_lists.h"
#include "world/growth.h"

namespace {

namespace fs = std::filesystem;
namespace t = plat::test;
using namespace testing_support;

// The answers under a confirmation's green line: go on, and back.
constexpr Point kConfirmRow{250, 457};
constexpr Point kBackRow{400, 457};
constexpr Point kAnywhere{400, 300};

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
    lines.push_back(text.substr(start, at - start));
  return lines;
}
std::string join_lines(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
  std::string text;
  for (const std::string& l : lines) text += l + end;
  return text;
}
// Field `col` of a data line replaced by `value`.
std::string with_field(const std::string& line, int col, const std::string& value) {
  std::size_t start = 0;
  for (int c = 0; c < col; ++c) start = line.find(',', start) + 1;
  const std::size_t end = std::min(line.find(',', start), line.size());
  return line.substr(0, start) + value + line.substr(end);
}

// Every ability within its column's range, a ring name a wrestler.
void abilities_in_range() {
  for (int s = 0; s < kRikisiCount; ++s) {
    RikisiRecord& r = rikisi_table[static_cast<std::size_t>(s)];
    for (const NouryokuColumn& c : nouryoku_csv_columns) {
      r.nouryoku.*c.value = 20 + s % 50;
      if (c.senzai != nullptr) r.nouryoku.*c.senzai = 30 + s % 50;
    }
    r.nouryoku.sinchou = 170 + s % 40, r.nouryoku.sinchou_senzai = 215;
    r.nouryoku.taijuu = 90 + s % 100, r.nouryoku.taijuu_senzai = 240;
    r.nouryoku.kerutikara_senzai = 150;
    r.nouryoku.binnshousei_na = 10 + s % 290;
    r.nouryoku.ganko_rev = 30;
    r.age = 15 + s % 25, r.rouka_age = 28;
    r.rinne = static_cast<std::int8_t>(s % 2);
    r.sakusen = s % 24;
    binnshousei_derive(r.nouryoku);
    const std::string name = "R" + std::to_string(s);
    sikona_table[static_cast<std::size_t>(s)] = {};
    std::memcpy(sikona_table[static_cast<std::size_t>(s)].data(), name.data(), name.size());
  }
}

class WrestlerCsv : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    click_tables_fill();
    fonts_create();
    consistent_world();
    abilities_in_range();
    banduke_order_rebuild();
    heya_member_count_rebuild();
    heya_members_rebuild();
    ranking_lists_rebuild();
    fs::create_directories(folder / "input");
    fs::create_directories(folder / "output");
    names = split_lines(wrestler_csv_names_text());
    data = split_lines(wrestler_csv_data_text());
  }

  // Writes the two input files (either may be left out with "").
  void inputs(const std::string& name_text, const std::string& data_text) {
    if (!name_text.empty()) folder.write_file("input/namestring_rikisi.csv", name_text);
    if (!data_text.empty()) folder.write_file("input/rikisiuwagakidata.csv", data_text);
  }
  // The import from the system tab: confirmed, the report read.
  int import_run() {
    click(kConfirmRow);
    click(kAnywhere);
    return rikisi_csv_import();
  }
  const RikisiRecord& at_position(int p) const {
    return rikisi_table[static_cast<std::size_t>(banduke_order[static_cast<std::size_t>(p)])];
  }

  std::vector<std::string> names, data;
};

TEST_F(WrestlerCsv, TheExportWritesTheNamesAndAHeaderWithEightyColumnsInRankingOrder) {
  ASSERT_EQ(names.size(), 708u);
  ASSERT_EQ(data.size(), 709u);
  EXPECT_EQ(names[0], "R707");  // slot 707 leads the ranking list
  for (const std::string& line : data) EXPECT_EQ(std::count(line.begin(), line.end(), ','), 79) << line;
  EXPECT_TRUE(data[0].starts_with(plat::cp932_from_utf8("所属部屋(参考列),四股名(参考列)")));
  // Stubbornness goes out as shown: 100 - 30.
  std::size_t start = 0;
  for (int c = 0; c < 63; ++c) start = data[1].find(',', start) + 1;
  EXPECT_EQ(data[1].substr(start, 3), "70,");
  // A comma typed into a ring name does not shift the fields.
  std::memcpy(sikona_table[707].data(), "A,B", 4);
  const std::vector<std::string> again = split_lines(wrestler_csv_data_text());
  EXPECT_EQ(std::count(again[1].begin(), again[1].end(), ','), 79);
  EXPECT_NE(again[1].find(",AB,"), std::string::npos);
}

TEST_F(WrestlerCsv, ExportThenImportKeepsTheWorldAndReportsBothParts) {
  const WorldImage before = world_image();
  inputs(join_lines(names), join_lines(data));
  ASSERT_EQ(import_run(), 0);
  EXPECT_EQ(world_image_difference(before, world_image()), "");
  EXPECT_NE(find_entry(6250), nullptr);
  EXPECT_NE(find_entry(6252), nullptr);
}

TEST_F(WrestlerCsv, MixedLineEndsImportLikeACleanFile) {
  std::vector<std::string> changed = data;
  changed[1] = with_field(changed[1], 8, "33");
  std::string text;
  const char* ends[] = {"\r\n", "\n", "\r"};
  for (std::size_t i = 0; i < changed.size(); ++i) text += changed[i] + ends[i % 3];
  std::string name_text;
  for (std::size_t i = 0; i < names.size(); ++i) name_text += (i == 5 ? "N5" : names[i]) + ends[(i + 1) % 3];
  inputs(name_text, text);
  ASSERT_EQ(import_run(), 0);
  EXPECT_EQ(at_position(0).age, 33);
  EXPECT_STREQ(ring_name_of(banduke_order[5]).data(), "N5");
  EXPECT_STREQ(ring_name_of(banduke_order[6]).data(), names[6].c_str());
  EXPECT_NE(find_entry(6250), nullptr);
}

TEST_F(WrestlerCsv, OutOfRangeValuesFollowTheirColumnsRules) {
  struct Case {
    int col;
    const char* value;
    int pot_col;  // -1: none
    const char* pot_value;
    std::int32_t (*stored)(const RikisiRecord&);
    std::int32_t expected;
    std::int32_t (*pot_stored)(const RikisiRecord&);
    std::int32_t pot_expected;
  };
  auto heya = [](const RikisiRecord& r) { return std::int32_t{r.heyaID}; };
  auto rinne = [](const RikisiRecord& r) { return std::int32_t{r.rinne}; };
  auto sakusen = [](const RikisiRecord& r) { return r.sakusen; };
  auto age = [](const RikisiRecord& r) { return r.age; };
  auto rouka = [](const RikisiRecord& r) { return r.rouka_age; };
  auto height = [](const RikisiRecord& r) { return r.nouryoku.sinchou; };
  auto height_pot = [](const RikisiRecord& r) { return r.nouryoku.sinchou_senzai; };
  auto tuki = [](const RikisiRecord& r) { return r.nouryoku.tuki; };
  auto tuki_pot = [](const RikisiRecord& r) { return r.nouryoku.tuki_senzai; };
  auto kick_pot = [](const RikisiRecord& r) { return r.nouryoku.kerutikara_senzai; };
  auto agility = [](const RikisiRecord& r) { return r.nouryoku.binnshousei_na; };
  auto ganko = [](const RikisiRecord& r) { return r.nouryoku.ganko_rev; };
  auto stamina = [](const RikisiRecord& r) { return r.nouryoku.sutamina_na; };
  const Case cases[] = {
      {7, "300", -1, "", heya, 44, nullptr, 0},  // the low byte
      {7, "54", -1, "", heya, 1, nullptr, 0},
      {7, "200", -1, "", heya, 1, nullptr, 0},  // a negative byte
      {7, "", -1, "", heya, 0, nullptr, 0},
      {10, "2", -1, "", rinne, 0, nullptr, 0},
      {11, "24", -1, "", sakusen, 0, nullptr, 0},
      {8, "-5", -1, "", age, 0, nullptr, 0},  // a leading minus is read
      {8, "5-", -1, "", age, 5, nullptr, 0},  // a later one is passed over
      // An age is held within 0..99, so that the year roll cannot overflow it.
      {8, "99999999999999", -1, "", age, 99, nullptr, 0},
      {8, "2147483647", -1, "", age, 99, nullptr, 0},
      {8, "100", -1, "", age, 99, nullptr, 0},
      {8, "99", -1, "", age, 99, nullptr, 0},
      {8, "0", -1, "", age, 0, nullptr, 0},
      {9, "2147483647", -1, "", rouka, 99, nullptr, 0},
      {9, "-1", -1, "", rouka, 0, nullptr, 0},
      {12, "", 13, "190", height, 160, height_pot, 190},
      {12, "221", 13, "221", height, 160, height_pot, 160},
      {30, "0", 31, "0", tuki, 1, tuki_pot, 1},       // the potential compared with the replaced value
      {30, "60", 31, "40", tuki, 60, tuki_pot, 60},   // below the current value
      {30, "60", 31, "100", tuki, 60, tuki_pot, 60},  // above the top
      {20, "150", 21, "199", [](const RikisiRecord& r) { return r.nouryoku.kerutikara; }, 150, kick_pot, 199},
      {17, "300", -1, "", agility, 300, nullptr, 0},
      {17, "301", -1, "", agility, 10, nullptr, 0},
      {17, "1", -1, "", agility, 1, nullptr, 0},  // a base that ageing lowered
      {17, "0", -1, "", agility, 10, nullptr, 0},
      {56, "0", -1, "", stamina, 0, nullptr, 0},
      {56, "-140", -1, "", stamina, -140, nullptr, 0},  // a base that ageing lowered
      {56, "-999", -1, "", stamina, -999, nullptr, 0},
      {56, "-1000", -1, "", stamina, 0, nullptr, 0},
      {56, "-2147483648", -1, "", stamina, 0, nullptr, 0},
      {56, "99", -1, "", stamina, 99, nullptr, 0},
      {56, "100", -1, "", stamina, 0, nullptr, 0},
      {16, "300", -1, "", [](const RikisiRecord& r) { return r.nouryoku.sekkyokusei; }, 300, nullptr, 0},  // edited
      {57, "301", -1, "", [](const RikisiRecord& r) { return r.nouryoku.konjou; }, 1, nullptr, 0},
      // An edited nebari one above its potential keeps both.
      {58, "100", 59, "99", [](const RikisiRecord& r) { return r.nouryoku.nebari; }, 100,
       [](const RikisiRecord& r) { return r.nouryoku.nebari_senzai; }, 99},
      {58, "60", 59, "58", [](const RikisiRecord& r) { return r.nouryoku.nebari; }, 60,
       [](const RikisiRecord& r) { return r.nouryoku.nebari_senzai; }, 60},
      {63, "70", -1, "", ganko, 30, nullptr, 0},
      {63, "0", -1, "", ganko, 1, nullptr, 0},
      {63, "100", -1, "", ganko, 1, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "column " << c.col << " = '" << c.value << "'");
    restart_program();
    std::vector<std::string> changed = data;
    changed[1] = with_field(changed[1], c.col, c.value);
    if (c.pot_col >= 0) changed[1] = with_field(changed[1], c.pot_col, c.pot_value);
    inputs("", join_lines(changed));
    const int slot = banduke_order[0];
    ASSERT_EQ(import_run(), 0);
    const RikisiRecord& r = rikisi_table[static_cast<std::size_t>(slot)];
    EXPECT_EQ(c.stored(r), c.expected);
    if (c.pot_stored != nullptr) {
      EXPECT_EQ(c.pot_stored(r), c.pot_expected);
    }
    EXPECT_NE(find_entry(6255), nullptr);  // data only
  }
}

TEST_F(WrestlerCsv, TheDerivedAgilityAndStaminaAreRecomputed) {
  std::vector<std::string> changed = data;
  changed[1] = with_field(with_field(with_field(changed[1], 12, "200"), 14, "200"), 17, "100");
  changed[1] = with_field(with_field(with_field(changed[1], 13, "200"), 15, "200"), 56, "40");
  inputs("", join_lines(changed));
  ASSERT_EQ(import_run(), 0);
  // 100 + 60 - 20 - 26 = 114, T = 140 + 93 / 2 = 186: 114 - 28 = 86; stamina 40 + 86 + 80.
  EXPECT_EQ(at_position(0).nouryoku.binnshousei, 86);
  EXPECT_EQ(at_position(0).nouryoku.sutamina, 206);
}

// Only a part applied changes the world: without a file, or with both
// refused, even a wrestler whose stored agility and stamina are not what his
// values give keeps them; a part applied recomputes them.
TEST_F(WrestlerCsv, AnImportThatAppliesNoPartChangesNothing) {
  const std::vector<std::string> short_names(names.begin(), names.end() - 1);
  const std::vector<std::string> short_data(data.begin(), data.end() - 1);
  struct Case {
    const char* what;
    std::string names, data;
    int report;
    bool applied;
  };
  const Case cases[] = {
      {"no files", "", "", 6257, false},
      {"both refused", join_lines(short_names), join_lines(short_data), 6257, false},
      {"the names applied", join_lines(names), join_lines(short_data), 6253, true},
      {"the data applied", join_lines(short_names), join_lines(data), 6255, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    fs::remove(folder / "input/namestring_rikisi.csv");
    fs::remove(folder / "input/rikisiuwagakidata.csv");
    inputs(c.names, c.data);
    NouryokuBlock& n = rikisi_table[5].nouryoku;
    const NouryokuBlock derived = n;
    n.binnshousei += 3;
    n.sutamina += 5;
    const WorldImage before = world_image();
    ASSERT_EQ(import_run(), 0);
    EXPECT_NE(find_entry(c.report), nullptr);
    if (!c.applied) {
      EXPECT_EQ(world_image_difference(before, world_image()), "");
      continue;
    }
    EXPECT_EQ(n.binnshousei, derived.binnshousei);
    EXPECT_EQ(n.sutamina, derived.sutamina);
  }
}

TEST_F(WrestlerCsv, ABadFileRefusesItsPartAndChangesNothingOfIt) {
  struct Case {
    const char* what;
    bool names_part;
    std::string text;
  };
  std::vector<std::string> short_data(data.begin(), data.end() - 1);
  std::vector<std::string> long_data = data;
  long_data.push_back(data.back());
  std::vector<std::string> extra_field = data, missing_field = data, empty_line = data;
  extra_field[1] += ",5";
  missing_field[300] = missing_field[300].substr(0, missing_field[300].rfind(','));
  empty_line.insert(empty_line.begin() + 10, "");
  std::vector<std::string> short_names(names.begin(), names.end() - 8);
  std::vector<std::string> long_names = names;
  long_names.push_back("X");
  // A name line replaced by `line`, and a good name at the top that a refused
  // file does not apply.
  const auto with_name = [this](const std::string& line) {
    std::vector<std::string> changed = names;
    changed[0] = "Top";
    changed[4] = line;
    return join_lines(changed);
  };
  const std::string whole_data = join_lines(data);
  // clang-format off
  const Case cases[] = {
      {"data cut off", false, whole_data.substr(0, whole_data.size() / 2)},
      {"a row too few", false, join_lines(short_data)},
      {"a row too many", false, join_lines(long_data)},
      {"a field too many", false, join_lines(extra_field)},
      {"a field too few", false, join_lines(missing_field)},
      {"an empty line", false, join_lines(empty_line)},
      {"700 names", true, join_lines(short_names)},
      {"709 names", true, join_lines(long_names)},
      {"an empty name", true, with_name("")},
      {"a broken character", true, with_name("A\x81")},  // a lead byte without its trail
      {"a control character", true, with_name("A\x01" "B")},
      {"a double-byte code without a character", true, with_name("A\x85\x40")},
      {"UTF-8 text", true, with_name("\xE5\xAE\x87\xE8\x89\xAF")},  // a ring name in UTF-8
      {"spaces only", true, with_name("   ")},
      {"ideographic spaces only", true, with_name(plat::cp932_from_utf8("\u3000 \u3000"))},
      {"spaces only in the ten bytes kept", true, with_name("          A")},
      {"a byte-order mark", true, "\xEF\xBB\xBF" + join_lines(names)},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    std::vector<std::string> other = c.names_part ? data : names;
    // The other part changes the wrestler at the top: his name or his age.
    if (c.names_part) {
      other[1] = with_field(other[1], 8, "39");
    } else {
      other[0] = "Top";
    }
    inputs(c.names_part ? c.text : join_lines(other), c.names_part ? join_lines(other) : c.text);
    ASSERT_EQ(import_run(), 0);
    if (c.names_part) {
      EXPECT_STREQ(ring_name_of(banduke_order[0]).data(), "R707");
      EXPECT_EQ(at_position(0).age, 39);
      EXPECT_NE(find_entry(6255), nullptr);
    } else {
      EXPECT_STREQ(ring_name_of(banduke_order[0]).data(), "Top");
      EXPECT_EQ(at_position(0).age, 15 + 707 % 25);
      EXPECT_NE(find_entry(6253), nullptr);
    }
  }
}

TEST_F(WrestlerCsv, NamesKeepTheirSpacesAndAreCutAtTenBytesBetweenCharacters) {
  std::vector<std::string> changed = names;
  changed[0] = "ABCDEFGHIJKL";
  changed[1] = "ABCDEFGHI" + plat::cp932_from_utf8("山");  // the character would end at byte 11
  const std::string spaced = plat::cp932_from_utf8("\u3000山 ｱ");
  changed[3] = spaced;
  inputs(join_lines(changed), "");
  ASSERT_EQ(import_run(), 0);
  EXPECT_STREQ(ring_name_of(banduke_order[0]).data(), "ABCDEFGHIJ");
  EXPECT_STREQ(ring_name_of(banduke_order[1]).data(), "ABCDEFGHI");
  EXPECT_STREQ(ring_name_of(banduke_order[2]).data(), names[2].c_str());
  EXPECT_STREQ(ring_name_of(banduke_order[3]).data(), spaced.c_str());
  EXPECT_NE(find_entry(6253), nullptr);
  EXPECT_EQ(folder.read_file("input/namestring_rikisi.dat").size(), 708u * 12);
}

TEST_F(WrestlerCsv, AStableAboveTwentyRefusesEverything) {
  const WorldImage before = world_image();
  std::vector<std::string> changed = data;
  for (int row = 1; row <= 8; ++row)
    changed[static_cast<std::size_t>(row)] = with_field(changed[static_cast<std::size_t>(row)], 7, "0");
  std::vector<std::string> renamed = names;
  renamed[0] = "Other";
  inputs(join_lines(renamed), join_lines(changed));
  click(kConfirmRow);
  click(kAnywhere);
  ASSERT_EQ(rikisi_csv_import(), 0);
  EXPECT_NE(find_entry(6246), nullptr);
  EXPECT_EQ(find_entry(6250), nullptr);
  EXPECT_EQ(world_image_difference(before, world_image()), "");
  EXPECT_EQ(game_state, kGameStateRunning);  // the program goes on
}

TEST_F(WrestlerCsv, AScratchTableThatCannotBeWrittenChangesNothing) {
  const WorldImage before = world_image();
  inputs(join_lines(names), join_lines(data));
  fs::remove(folder / "input/namestring_rikisi.dat");
  t::fail_file_operation(0);
  click(kConfirmRow);
  click(kAnywhere);
  ASSERT_EQ(rikisi_csv_import(), 0);
  EXPECT_TRUE(message_pair_shown(6242));
  EXPECT_EQ(world_image_difference(before, world_image()), "");
}

TEST_F(WrestlerCsv, TheFoundingKeepsItsFlagOnlyWhenTheNamesWereApplied) {
  for (const bool with_names : {true, false}) {
    SCOPED_TRACE(with_names);
    restart_program();
    fs::remove(folder / "input/namestring_rikisi.csv");
    inputs(with_names ? join_lines(names) : "", join_lines(data));
    game_state = kGameStateNoWorld;  // no gate and no confirmation at the founding
    csv_import_on_founding = 1;
    click(kAnywhere);
    ASSERT_EQ(rikisi_csv_import(), 0);
    EXPECT_EQ(csv_import_on_founding, with_names ? 1 : 0);
  }
}

TEST_F(WrestlerCsv, TheGatesAndTheBackRowLeaveEverythingAlone) {
  const WorldImage before = world_image();
  inputs(join_lines(names), join_lines(data));
  game_mode[kGameModePlayMode] = 1;
  click(kAnywhere);
  EXPECT_EQ(rikisi_csv_import(), 0);
  EXPECT_NE(find_entry(6228), nullptr);
  click(kAnywhere);
  rikisi_csv_export();
  EXPECT_NE(find_entry(6261), nullptr);
  game_mode[kGameModePlayMode] = 0;
  click(kBackRow);
  EXPECT_EQ(rikisi_csv_import(), 0);
  click(kBackRow);
  rikisi_csv_export();
  EXPECT_FALSE(folder.exists("output/namestring_rikisi.csv"));
  EXPECT_EQ(world_image_difference(before, world_image()), "");

  game_state = kGameStateNoWorld;
  screen_id = ScreenId::season;
  click(kAnywhere);
  rikisi_csv_export();
  EXPECT_NE(find_entry(6259), nullptr);
  EXPECT_EQ(screen_id, ScreenId::system_tab);
}

// The two confirmations on the standard frame: their lines in their
// colours, and the two areas under the green line: either button goes on
// inside the first and returns inside the second; a press anywhere else
// waits for another.
TEST_F(WrestlerCsv, TheConfirmationsAnswerInTheTwoAreasUnderTheGreenLine) {
  struct Line {
    int entry, y;
    unsigned colour;
  };
  const unsigned red = GetColor(230, 0, 0), grey = GetColor(190, 190, 190), green = GetColor(0, 230, 0);
  struct Page {
    const char* what;
    bool is_export;
    std::vector<Line> lines;
  };
  // clang-format off
  const Page pages[] = {
      {"export", true, {{6263, 100, red}, {6264, 120, red},
                        {6265, 369, grey}, {6266, 385, grey}, {6267, 401, grey}, {6268, 417, grey}, {6269, 433, grey},
                        {6270, 449, green}}},
      {"import", false, {{6230, 100, red}, {6231, 120, red},
                         {6232, 140, grey}, {6233, 157, grey}, {6234, 180, grey}, {6235, 200, grey},
                         {6236, 369, grey}, {6237, 385, grey}, {6238, 401, grey}, {6239, 417, grey}, {6240, 433, grey},
                         {6241, 449, green}}},
  };
  struct Press {
    int x, y, buttons;
  };
  struct Answer {
    const char* what;
    std::vector<Press> presses;
    bool goes_on;
  };
  const Answer answers[] = {
      {"left at the first area's top left", {{187, 449, 1}}, true},
      {"right at its bottom right", {{331, 465, 2}}, true},
      {"right in the second area", {{475, 465, 2}}, false},
      // The old confirming row, the gap between the areas and just below them.
      {"elsewhere, then the second area", {{300, 82, 1}, {339, 457, 1}, {250, 466, 1}, {347, 449, 1}}, false},
      {"elsewhere, then the first area", {{300, 82, 1}, {476, 457, 1}, {250, 457, 1}}, true},
  };
  // clang-format on
  std::vector<std::string> renamed = names;
  renamed[0] = "Top";
  for (const Page& page : pages) {
    for (const Answer& a : answers) {
      SCOPED_TRACE(testing::Message() << page.what << ": " << a.what);
      restart_program();
      fs::remove_all(folder / "output");
      fs::create_directories(folder / "output");
      inputs(join_lines(renamed), "");
      for (const Press& p : a.presses) t::queue_click(p.x, p.y, p.buttons);
      click(kAnywhere);  // the report
      if (page.is_export) {
        rikisi_csv_export();
      } else {
        EXPECT_EQ(rikisi_csv_import(), 0);
      }
      for (const Line& l : page.lines) expect_drawn(entry_text(l.entry), 187, l.y, l.colour);
      const bool went_on = page.is_export ? folder.exists("output/namestring_rikisi.csv")
                                          : std::string_view(ring_name_of(banduke_order[0]).data()) == "Top";
      EXPECT_EQ(went_on, a.goes_on);
      EXPECT_EQ(find_entry(page.is_export ? 6275 : 6253) != nullptr, a.goes_on);  // the report
      EXPECT_EQ(game_state, kGameStateRunning);
    }
  }
}

TEST_F(WrestlerCsv, TheExportWritesBothFilesOrShowsThePairOfTheOneItCannotWrite) {
  click(kConfirmRow);
  click(kAnywhere);
  rikisi_csv_export();
  EXPECT_NE(find_entry(6275), nullptr);
  EXPECT_EQ(folder.read_file("output/namestring_rikisi.csv"), join_lines(names));
  EXPECT_EQ(folder.read_file("output/rikisiuwagakidata.csv"), join_lines(data));

  // A data file that cannot be put in place (a folder stands at its name):
  // its pair, and the names written before stay as they were.
  std::memcpy(sikona_table[707].data(), "New", 4);
  fs::remove(folder / "output/rikisiuwagakidata.csv");
  fs::create_directory(folder / "output/rikisiuwagakidata.csv");
  t::clear_drawn_text();
  click(kConfirmRow);
  click(kAnywhere);
  rikisi_csv_export();
  EXPECT_TRUE(message_pair_shown(6273));
  EXPECT_EQ(find_entry(6275), nullptr);
  EXPECT_EQ(folder.read_file("output/namestring_rikisi.csv"), join_lines(names));
  EXPECT_FALSE(folder.exists("output/namestring_rikisi.csv.tmp"));
  EXPECT_EQ(game_state, kGameStateRunning);

  // No output folder: the first file's pair, and back to the tab.
  fs::remove_all(folder / "output");
  t::clear_drawn_text();
  click(kConfirmRow);
  click(kAnywhere);
  rikisi_csv_export();
  EXPECT_TRUE(message_pair_shown(6271));
  EXPECT_EQ(game_state, kGameStateRunning);
}

// The export cut short just before each change of a file it makes, by a
// kill, SIGTERM and Ctrl+C: output/ holds the old pair or the new pair, whole,
// and nothing else; after a signal at once (the export sees the window gone),
// after a kill once the next start has put right what was cut.
TEST_F(WrestlerCsv, AnExportCutShortLeavesTheOldPairOrTheNewPair) {
  const std::string old_names = join_lines(names), old_data = join_lines(data);
  std::memcpy(sikona_table[707].data(), "New", 4);
  const std::string new_names = wrestler_csv_names_text(), new_data = wrestler_csv_data_text();
  const auto old_pair = [&] {
    fs::remove_all(folder / "output");
    fs::create_directories(folder / "output");
    folder.write_file("output/namestring_rikisi.csv", old_names);
    folder.write_file("output/rikisiuwagakidata.csv", old_data);
  };
  // 'O' the old pair, 'N' the new pair, '?' anything else.
  const auto pair_on_disk = [&] {
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(folder / "output")) files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    if (files != std::vector<std::string>{"namestring_rikisi.csv", "rikisiuwagakidata.csv"}) return '?';
    const std::string n = folder.read_file("output/namestring_rikisi.csv");
    const std::string d = folder.read_file("output/rikisiuwagakidata.csv");
    if (n == old_names && d == old_data) return 'O';
    if (n == new_names && d == new_data) return 'N';
    return '?';
  };
  const auto export_run = [] {
    click(kConfirmRow);
    click(kAnywhere);
    rikisi_csv_export();
  };
  old_pair();
  const long before = t::file_changes();
  export_run();
  const long changes = t::file_changes() - before;
  ASSERT_EQ(pair_on_disk(), 'N');
  ASSERT_GE(changes, 2);
  for (const int signal : {SIGKILL, SIGTERM, SIGINT}) {
    for (int k = 1; k <= changes; ++k) {
      SCOPED_TRACE(testing::Message() << "signal " << signal << " before change " << k << " of " << changes);
      old_pair();
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        t::kill_at_change("", k, signal);
        export_run();
        _exit(game_state == kGameStateQuit ? 3 : 0);
      }
      int status = 0;
      waitpid(child, &status, 0);
      if (signal == SIGKILL) {
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        wrestler_csv_recover();  // the next start
      } else {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3);  // the window gone
      }
      const char found = pair_on_disk();
      EXPECT_TRUE(found == 'O' || found == 'N') << found;
    }
  }
}

// A pair whose commit fails says which way it went: not committed (the
// journal could not be written), the old pair and its own pair of lines; a
// rename that failed after the commit, that the next start completes it,
// and the next start then finds the new pair.
TEST_F(WrestlerCsv, AnExportWhoseCommitFailsSaysWhatItLeft) {
  const std::string old_names = join_lines(names), old_data = join_lines(data);
  std::memcpy(sikona_table[707].data(), "New", 4);
  const std::string new_names = wrestler_csv_names_text(), new_data = wrestler_csv_data_text();
  struct Case {
    const char* failing;  // the operation that fails, by its destination's end
    int message;
    bool new_after_start;
  };
  const Case cases[] = {
      {"output/wrestler_csv.journal", 14403, false},
      {"output/rikisiuwagakidata.csv", 14404, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing);
    folder.write_file("output/namestring_rikisi.csv", old_names);
    folder.write_file("output/rikisiuwagakidata.csv", old_data);
    t::clear_drawn_text();
    click(kConfirmRow);
    click(kAnywhere);
    t::fail_file_operation_at(c.failing);
    rikisi_csv_export();
    t::fail_file_operation(-1);
    EXPECT_TRUE(drawn_at(entry_name(c.message), 250, 208));
    EXPECT_TRUE(drawn_at(entry_name(6272), 250, 240));
    EXPECT_EQ(find_entry(6275), nullptr);
    if (!c.new_after_start) {
      EXPECT_EQ(folder.read_file("output/namestring_rikisi.csv"), old_names);
      EXPECT_EQ(folder.read_file("output/rikisiuwagakidata.csv"), old_data);
    }
    wrestler_csv_recover();  // the next start
    EXPECT_EQ(folder.read_file("output/namestring_rikisi.csv"), c.new_after_start ? new_names : old_names);
    EXPECT_EQ(folder.read_file("output/rikisiuwagakidata.csv"), c.new_after_start ? new_data : old_data);
    EXPECT_FALSE(folder.exists("output/wrestler_csv.journal"));
  }
}

// Every page of the exchange with the real text tables, under the layout
// check: in Japanese, where the system tab offers them, and in English,
// whose table holds their texts too.
TEST_F(WrestlerCsv, ThePagesFitWithTheRealTexts) {
  for (const std::uint8_t lang : {0, 1}) {
    SCOPED_TRACE(lang == 0 ? "Japanese" : "English");
    restart_program();
    ASSERT_TRUE(real_texts_load(lang));
    keep_frames();
    frames.clear();
    click(kConfirmRow);
    click(kAnywhere);
    rikisi_csv_export();
    inputs(join_lines(names), join_lines(data));
    EXPECT_EQ(import_run(), 0);
    auto shown = [&](int entry, int x, int y) {
      return std::any_of(frames.begin(), frames.end(), [&](const Frame& f) { return frame_has(f, ui(entry), x, y); });
    };
    EXPECT_TRUE(shown(6250, 187, 369));
    for (const int first : {6226, 6259}) {
      game_state = kGameStateNoWorld;
      click(kAnywhere);
      first == 6226 ? static_cast<void>(rikisi_csv_import()) : rikisi_csv_export();
      game_state = kGameStateRunning;
      game_mode[kGameModePlayMode] = 1;
      click(kAnywhere);
      first == 6226 ? static_cast<void>(rikisi_csv_import()) : rikisi_csv_export();
      game_mode[kGameModePlayMode] = 0;
    }
    std::vector<std::string> crowded = data;
    for (int row = 1; row <= 8; ++row)
      crowded[static_cast<std::size_t>(row)] = with_field(crowded[static_cast<std::size_t>(row)], 7, "0");
    inputs("", join_lines(crowded));
    EXPECT_EQ(import_run(), 0);
    EXPECT_TRUE(shown(6246, 100, 100));
    EXPECT_TRUE(shown(6263, 187, 100));
    EXPECT_TRUE(shown(6270, 187, 449));
    EXPECT_TRUE(shown(6230, 187, 100));
    EXPECT_TRUE(shown(6241, 187, 449));
    EXPECT_TRUE(shown(6275, 187, 369));
    EXPECT_TRUE(shown(6226, 187, 369));
    EXPECT_TRUE(shown(6261, 187, 369));
    check_drawn_text();
    check_format_mismatches();
  }
}

// ---- a generated world ------------------------------------------------------------------

class WrestlerCsvWorld : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    t::seed_rand(29);
    ASSERT_TRUE(generated_world_found(folder)) << "build 'supplied' first";
    fs::create_directories(folder / "input");
  }
  int exchange() {
    folder.write_file("input/namestring_rikisi.csv", wrestler_csv_names_text());
    folder.write_file("input/rikisiuwagakidata.csv", wrestler_csv_data_text());
    click(kConfirmRow);
    click(kAnywhere);
    return rikisi_csv_import();
  }
  // What one export imported unchanged did to the world besides the derived
  // agility and stamina, which the import recomputes and which are put back
  // before the images are compared.
  std::string exchange_difference() {
    std::vector<std::array<std::int32_t, 2>> derived;
    for (const RikisiRecord& r : rikisi_table) derived.push_back({r.nouryoku.binnshousei, r.nouryoku.sutamina});
    const WorldImage before = world_image();
    t::clear_drawn_text();
    EXPECT_EQ(exchange(), 0);
    EXPECT_NE(find_entry(6250), nullptr);
    for (std::size_t s = 0; s < rikisi_table.size(); ++s) {
      rikisi_table[s].nouryoku.binnshousei = derived[s][0];
      rikisi_table[s].nouryoku.sutamina = derived[s][1];
    }
    return world_image_difference(before, world_image());
  }
};

TEST_F(WrestlerCsvWorld, AWorldExportedAndImportedUnchangedKeepsEveryStoredValue) {
  // A new world: its aged wrestlers' stamina bases have already declined below 0.
  EXPECT_EQ(exchange_difference(), "");
  // Twenty more years of growth: the bases decline further and the agility
  // bases reach the low single digits.
  for (int year = 0; year < 20; ++year) {
    for (int pass = 0; pass < 6; ++pass) com_keiko_run();
    for (RikisiRecord& r : rikisi_table) ++r.age;
  }
  const auto lowest = [](auto field) {
    return std::ranges::min(rikisi_table, {}, [field](const RikisiRecord& r) { return r.nouryoku.*field; }).nouryoku.*
           field;
  };
  EXPECT_LT(lowest(&NouryokuBlock::sutamina_na), -20);
  EXPECT_LT(lowest(&NouryokuBlock::binnshousei_na), 10);
  EXPECT_EQ(exchange_difference(), "");
}

}  // namespace
