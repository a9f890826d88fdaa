// The working save format: where the blocks lie, a full round trip through
// the file, the two blocks that load elsewhere or only in part, refused
// images that must change nothing, and writes that fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bout/engine/bout.h"
#include "model/le.h"
#include "model/learning.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "persist/save_file.h"
#include "platform/test_support.h"
#include "support/saved_world.h"
#include "support/screen_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;
using Image = std::vector<std::uint8_t>;

constexpr std::size_t kRikisiBlock = 2'350'294;
constexpr std::size_t kRikisiBytes = 19'840;

Image current_image() {
  Image out;
  save_image_write(out);
  return out;
}

// "" when equal, else the block of the first byte that differs.
std::string first_difference(const Image& a, const Image& b) {
  if (a.size() != b.size()) return "sizes " + std::to_string(a.size()) + " != " + std::to_string(b.size());
  const auto [pa, pb] = std::mismatch(a.begin(), a.end(), b.begin());
  if (pa == a.end()) return "";
  const auto at = static_cast<std::size_t>(pa - a.begin());
  return "byte " + std::to_string(at) + " in " + save_block_name_at(at);
}

Image read_bytes(const fs::path& p) {
  Image bytes(fs::file_size(p));
  std::ifstream in(p, std::ios::binary);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}
void write_bytes(const fs::path& p, const Image& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class SaveFile : public ::testing::Test {
 protected:
  void SetUp() override { program_restart(); }
  void TearDown() override { world_reset_all(); }
  WorkingFolder folder;
};

TEST_F(SaveFile, BlocksLieAtTheirOffsetsLittleEndian) {
  tosiyori_table[0].age = 0x11223344;
  itimon_serial_next = 22;
  bgm_on = 24;
  game_state = 39;
  yuushou_rikisi = {43, 1, 2, 3, 4, 5};
  rikisi_serial_next = 44;
  record_holders[0].value = 600;
  record_holders[1].value = 601;
  record_holders[0].year = 620;
  record_holders[2].value = 700;
  record_holders[2].heya = {'H', '2'};
  aite_list[0][0] = 154;
  reserved_style_table[0][0] = 197;
  rikisi_table[1].banduke_jun = 198;
  bout_filters[6] = 206;
  meet_count[0][1] = 0x01020304;
  learn_threshold_default = 232;
  memorykakuchouflag = 1;

  const Image img = current_image();
  ASSERT_EQ(img.size(), kSaveFileBytes);
  struct Int {
    std::size_t offset;
    std::int32_t value;
  };
  // clang-format off
  const Int ints[] = {
      {0, 401019},          {83'936, 0x11223344},  {159'196, 22},   {159'204, 24},          {174'880, 39},
      {174'932, 43},        {174'936, 44},  // only the makuuti champion precedes the serial
      {175'000, 600},       {175'004, 601},        {175'008, 620},  {175'072, 700},         {201'004, 154},
      {2'348'294, 197},     {kRikisiBlock + kRikisiBytes + 32, 198}, {16'410'646, 206},
      {19'537'850, 0x01020304}, {21'545'734, 232},
  };
  // clang-format on
  for (const Int& c : ints) EXPECT_EQ(le::i32(&img[c.offset]), c.value) << "offset " << c.offset;
  EXPECT_EQ(img[175'072 + 24], 'H');  // entry 2's stable name after value, year, month and ring name
  // meet_count starts at an odd offset: the bytes are unaligned and little-endian.
  EXPECT_EQ(img[19'537'850], 0x04);
  EXPECT_EQ(img[19'537'853], 0x01);
  EXPECT_EQ(img[kSaveFileBytes - 1], 1);
  EXPECT_STREQ(save_block_name_at(19'537'846), "meet_count");
  EXPECT_STREQ(save_block_name_at(kSaveFileBytes - 1), "memorykakuchouflag");
}

TEST_F(SaveFile, RoundTripThroughTheFileRestoresEveryBlock) {
  // A world made of noise: every block gets bytes no reset leaves behind.
  Image noise(kSaveFileBytes);
  std::uint32_t x = 2463534242u;
  for (auto& b : noise) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    b = static_cast<std::uint8_t>(x);
  }
  save_image_apply(noise.data());
  consistent_world();
  memoryfusokuflag = 1;
  memorykakuchouflag = 0;

  ASSERT_EQ(save_file_write("data\\save.dat"), 0);
  const Image written = read_bytes(folder / "data/save.dat");
  ASSERT_EQ(first_difference(written, current_image()), "");
  // The integer tables went through untouched.
  const std::size_t meet = 19'537'846;
  EXPECT_TRUE(std::equal(noise.begin() + meet, noise.begin() + meet + 2'005'056, written.begin() + meet));

  const RikisiRecord slot5 = rikisi_table[5];
  const std::vector<std::int32_t> meet_before(&meet_count[0][0], &meet_count[0][0] + kRikisiCount * kRikisiCount);
  const auto names_before = waza_pattern_table.names;
  const RecordHolder holder3 = record_holders[3];
  const std::int32_t state_before = game_state;
  world_reset_all();
  ASSERT_NE(first_difference(written, current_image()), "");

  ASSERT_EQ(save_file_read("data\\save.dat"), 0);
  // The load leaves the running memory flags alone; the saved ones go aside.
  EXPECT_EQ(memoryfusokuflag_saved, 1);
  EXPECT_EQ(memorykakuchouflag_saved, 0);
  memoryfusokuflag = 1;
  memorykakuchouflag = 0;
  EXPECT_EQ(first_difference(written, current_image()), "");
  EXPECT_EQ(rikisi_compare(slot5, rikisi_table[5], 5), "");
  EXPECT_TRUE(std::equal(meet_before.begin(), meet_before.end(), &meet_count[0][0]));
  EXPECT_TRUE(names_before == waza_pattern_table.names);
  EXPECT_EQ(holder3.value, record_holders[3].value);
  EXPECT_TRUE(holder3.sikona == record_holders[3].sikona);
  EXPECT_EQ(game_state, state_before);
}

TEST_F(SaveFile, MemoryFlagsLoadAsideAndOnlyTheTopChampionIsKept) {
  consistent_world();
  memoryfusokuflag = 1;
  memorykakuchouflag = 0;
  yuushou_rikisi = {10, 11, 12, 13, 14, 15};
  const Image img = current_image();

  memoryfusokuflag = 0;
  memorykakuchouflag = 1;
  yuushou_rikisi = {90, 91, 92, 93, 94, 95};
  save_image_apply(img.data());
  EXPECT_EQ(memoryfusokuflag_saved, 1);
  EXPECT_EQ(memorykakuchouflag_saved, 0);
  EXPECT_EQ(memoryfusokuflag, 0);
  EXPECT_EQ(memorykakuchouflag, 1);
  EXPECT_EQ(yuushou_rikisi, (std::array<std::int32_t, 6>{10, 91, 92, 93, 94, 95}));
}

TEST_F(SaveFile, TextFieldsComeBackTerminated) {
  consistent_world();
  Image img = current_image();
  // An over-full ring name and a bout line that ends in half a double-byte character.
  std::fill_n(img.begin() + 2'221'924, 12, 'A');   // sikona_table[0]
  std::fill_n(img.begin() + 2'320'412, 202, 'B');  // bout_line
  img[2'320'412 + 200] = static_cast<std::uint8_t>(0x82);
  save_image_apply(img.data());
  EXPECT_EQ(std::string(sikona_table[0].data()), std::string(11, 'A'));
  EXPECT_EQ(std::string(bout_line.data()), std::string(200, 'B'));
}

TEST_F(SaveFile, RefusedFilesChangeNothing) {
  consistent_world();
  const Image good = current_image();
  ASSERT_EQ(save_image_check(good.data(), good.size()), 0);

  struct Case {
    const char* what;
    void (*spoil)(Image&);
    int read = -2;  // what save_file_read says of the file
  };
  const Case cases[] = {
      {"truncated", [](Image& i) { i.pop_back(); }},
      {"oversized", [](Image& i) { i.push_back(0); }},
      {"empty", [](Image& i) { i.clear(); }},
      {"wrong version", [](Image& i) { le::put_i32(i.data(), 401018); }, kSaveWrongVersion},
      {"wrong version, truncated",
       [](Image& i) {
         le::put_i32(i.data(), 401020);
         i.resize(100);
       },
       kSaveWrongVersion},
      {"two wrestlers at one position",
       [](Image& i) { le::put_i32(&i[kRikisiBlock + 32], le::i32(&i[kRikisiBlock + kRikisiBytes + 32])); }},
      {"position past the list", [](Image& i) { le::put_i32(&i[kRikisiBlock + 32], 708); }},
      {"negative position", [](Image& i) { le::put_i32(&i[kRikisiBlock + 5 * kRikisiBytes + 32], -1); }},
      {"stable 54", [](Image& i) { i[kRikisiBlock + 707 * kRikisiBytes + 12] = 54; }},
      {"stable -1", [](Image& i) { i[kRikisiBlock + 12] = 0xFF; }},
  };
  // The running world differs from the file in every case.
  year = 7;
  heya_name[3] = {'K', 'e', 'p', 't'};
  const Image before = current_image();
  for (const Case& c : cases) {
    Image bad = good;
    c.spoil(bad);
    EXPECT_NE(save_image_check(bad.data(), bad.size()), 0) << c.what;
    write_bytes(folder / "data/save.dat", bad);
    EXPECT_EQ(save_file_read("data\\save.dat"), c.read) << c.what;
    EXPECT_EQ(year, 7) << c.what;
  }
  fs::remove(folder / "data/save.dat");
  EXPECT_EQ(save_file_read("data\\save.dat"), -1);
  // A refused load that had changed any table would still show here.
  EXPECT_EQ(first_difference(before, current_image()), "");
}

// Values that steer the game or index a table, each just outside its range:
// the save is refused by name and nothing changes.
TEST_F(SaveFile, ValuesOutsideTheirRangesAreRefusedByName) {
  consistent_world();
  const Image good = current_image();
  struct Case {
    std::string block;  // a block of int32 values, or a wrestler field
    std::size_t element;
    std::int32_t value;
    std::string named;
  };
  const std::int32_t kMax = 2147483647;
  const Case cases[] = {
      {"game_state", 0, 0, "game_state = 0"},
      {"game_state", 0, 1, "game_state = 1"},
      {"game_state", 0, 3, "game_state = 3"},
      {"game_state", 0, 39, "game_state = 39"},
      {"own_heya", 0, 54, "own_heya = 54"},
      {"own_heya", 0, -1, "own_heya = -1"},
      {"own_heya", 0, kMax, "own_heya = 2147483647"},
      {"year", 0, 0, "year = 0"},
      {"year", 0, kYearMax + 1, "year = 100001"},
      {"rikisi_serial_next", 0, kMax, "rikisi_serial_next = 2147483647"},
      {"retire_count", 0, kLifetimeCountMax + 1, "retire_count = 1000000001"},
      {"yokoduna_number", 0, -1, "yokoduna_number = -1"},
      {"points", 6, kHeyaPointsLimit + 1, "heya_table[6].points = 2000000001"},
      {"points", 0, -kHeyaPointsLimit - 1, "heya_table[0].points = -2000000001"},
      {"month", 0, 13, "month = 13"},
      {"month", 0, 0, "month = 0"},
      {"day", 0, 32, "day = 32"},
      {"basho_count", 0, -1, "basho_count = -1"},
      {"basho_count", 0, kMax, "basho_count = 2147483647"},
      {"hometown_area_start", 53, 2725, "hometown_area_start[53] = 2725"},
      {"heya_member_count", 9, 709, "heya_member_count[9] = 709"},
      {"heya_member_count", 0, -1, "heya_member_count[0] = -1"},
      {"kansen_count", 0, 709, "kansen_count = 709"},
      {"aite_list_count", 707, -5, "aite_list_count[707] = -5"},
      {"rinne_count", 0, -1, "rinne_count = -1"},
      {"heya_with_tosiyori_count", 0, 55, "heya_with_tosiyori_count = 55"},
      {"kyuujou_day", 15, 2, "kyuujou_day[15] = 2"},
      {"banduke_nameid", 3, 0x7F, "rikisi_table[3].banduke_nameid = 127"},
      {"banduke_nameid", 3, -1, "rikisi_table[3].banduke_nameid = -1"},
      {"saikoui_nameid", 700, 10, "rikisi_table[700].saikoui_nameid = 10"},
      {"hometown_no", 8, 99999, "rikisi_table[8].hometown_no = 99999"},
      {"hometown_no", 8, -1, "rikisi_table[8].hometown_no = -1"},
      {"sikona_no", 0, 708, "rikisi_table[0].sikona_no = 708"},
      {"sikona_no", 0, -1, "rikisi_table[0].sikona_no = -1"},
  };
  const std::map<std::string, std::size_t> fields = {{"banduke_nameid", offsetof(RikisiRecord, banduke_nameid)},
                                                     {"saikoui_nameid", offsetof(RikisiRecord, saikoui_nameid)},
                                                     {"hometown_no", offsetof(RikisiRecord, hometown_no)},
                                                     {"sikona_no", offsetof(RikisiRecord, sikona_no)}};
  year = 7;  // the running world differs from every file
  const Image before = current_image();
  for (const Case& c : cases) {
    Image bad = good;
    if (c.block == "points") {
      le::put_i32(&bad[save_block_offset("heya_table") + c.element * kHeyaRecordBytes + offsetof(HeyaRecord, points)],
                  c.value);
    } else if (const auto f = fields.find(c.block); f != fields.end()) {
      std::uint8_t* at = &bad[kRikisiBlock + c.element * kRikisiBytes + f->second];
      if (c.block == "hometown_no" || c.block == "sikona_no") {
        le::put_i32(at, c.value);
      } else {
        *at = static_cast<std::uint8_t>(c.value);
      }
    } else {
      const std::size_t at = save_block_offset(c.block);
      ASSERT_LT(at, kSaveFileBytes) << c.block;
      le::put_i32(&bad[at + 4 * c.element], c.value);
    }
    EXPECT_EQ(save_ranges_check(bad.data()), c.named);
    write_bytes(folder / "data/save.dat", bad);
    EXPECT_EQ(save_file_read("data\\save.dat"), -2) << c.named;
  }
  EXPECT_EQ(first_difference(before, current_image()), "");
}

// The run state goes with the calendar it belongs to: the running world and
// the day screens' marks with a tournament day of an odd month (the
// pre-tournament newspaper only on the first day, the running world and the
// post-tournament newspaper also after the last), the champions tournament
// with the month step into August. Any other pairing is refused by name.
TEST_F(SaveFile, EachRunStateGoesWithItsCalendar) {
  consistent_world();
  const Image good = current_image();
  struct Case {
    std::int32_t state, month, day;
    bool accepted;
  };
  // clang-format off
  const Case cases[] = {
      {2, 1, 11, true},    {2, 11, 25, true},   {2, 11, 26, true},  {2, 1, 10, false},  {2, 2, 11, false},
      {2, 3, 27, false},   {2, 8, 1, false},    {10, 1, 11, true},  {10, 11, 25, true}, {10, 1, 26, false},
      {10, 4, 15, false},  {12, 11, 25, true},  {12, 1, 27, false}, {13, 7, 25, true},  {13, 7, 31, false},
      {15, 1, 11, true},   {15, 1, 12, false},  {21, 11, 26, true}, {21, 11, 25, false}, {21, 12, 26, false},
      {29, 8, 1, true},    {38, 8, 1, true},    {29, 9, 1, false},  {38, 8, 11, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    Image img = good;
    le::put_i32(&img[save_block_offset("game_state")], c.state);
    le::put_i32(&img[save_block_offset("month")], c.month);
    le::put_i32(&img[save_block_offset("day")], c.day);
    const std::string named = "game_state = " + std::to_string(c.state) + ", month = " + std::to_string(c.month) +
                              ", day = " + std::to_string(c.day);
    EXPECT_EQ(save_ranges_check(img.data()), c.accepted ? "" : named) << named;
  }
}

TEST_F(SaveFile, FailedWritesLeaveTheOldFileWhole) {
  consistent_world();
  // The target is a folder: nothing replaces it and no temporary file stays behind.
  fs::create_directories(folder / "data/save.dat/inside");
  EXPECT_EQ(save_file_write("data\\save.dat"), -1);
  EXPECT_TRUE(fs::is_directory(folder / "data/save.dat/inside"));
  EXPECT_FALSE(fs::exists(folder / "data/save.dat.tmp"));
  fs::remove_all(folder / "data/save.dat");

  // The temporary file beside the old save cannot be made: the old save stays as it was.
  folder.write_file("data/save.dat", "old world");
  fs::create_directories(folder / "data/save.dat.tmp");
  EXPECT_EQ(save_file_write("data\\save.dat"), -1);
  EXPECT_EQ(folder.read_file("data/save.dat"), "old world");

  EXPECT_EQ(save_file_write("missing\\save.dat"), -1);
}

}  // namespace
