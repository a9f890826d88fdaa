// The save slots: a world saved to a slot and loaded back in each memory
// mode, the shorter saves and the damaged slots a load accepts or refuses,
// a slot save cut short at every file operation and every window check, the
// memory-mode notices, the world updates of a load and the two slot screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/le.h"
#include "model/learning.h"
#include "model/rikisi.h"
#include "model/sakusen.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "persist/save_file.h"
#include "persist/slot_files.h"
#include "persist/slot_screens.h"
#include "persist/slot_updates.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/saved_world.h"
#include "support/screen_fixture.h"
#include "support/world_digest.h"
#include "ui/assets.h"
#include "world/derived_lists.h"
#include "world/training_defaults.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;
using Files = std::map<std::string, std::string>;

constexpr int kRowX = 300;
int row_y(int r) { return 58 + 24 * r; }
constexpr int kLoadRowY = 82;  // the confirmation's load row
constexpr int kBackRowY = 58;

// Every file below `root` (relative names), read whole.
Files files_below(const fs::path& root) {
  Files out;
  if (!fs::exists(root)) return out;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file()) continue;
    std::string bytes(static_cast<std::size_t>(e.file_size()), '\0');
    std::ifstream(e.path(), std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out[fs::relative(e.path(), root).generic_string()] = std::move(bytes);
  }
  return out;
}

// The files of a world folder the slot carries: dat/, csv/ and the plain
// record files (a slot's save.dat is left out).
Files world_files(const fs::path& root) {
  Files out;
  for (const auto& [name, bytes] : files_below(root)) {
    if (name == "save.dat" || name.rfind("heyabetu", 0) == 0 || name.rfind("commit/", 0) == 0) continue;
    if (name.find('/') == std::string::npos && !std::any_of(slot_copy_list().begin(), slot_copy_list().end(),
                                                            [&](const SlotCopy& c) { return name == c.file; })) {
      continue;
    }
    out[name] = bytes;
  }
  return out;
}

// "" when the two sets of files are equal, else the names that differ.
std::string files_difference(const Files& a, const Files& b) {
  std::string out;
  for (const auto& [name, bytes] : a) {
    const auto it = b.find(name);
    if (it == b.end()) out += name + " only in the first; ";
    else if (it->second != bytes) out += name + " differs; ";
  }
  for (const auto& [name, bytes] : b) {
    if (a.count(name) == 0) out += name + " only in the second; ";
  }
  return out;
}

std::vector<int> entries_drawn(std::initializer_list<int> of) {
  std::vector<int> out;
  for (const auto& t : plat::test::drawn_text()) {
    for (int e : of) {
      if (t.text == entry_name(e)) out.push_back(e);
    }
  }
  return out;
}

class Slot : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    click_tables_fill();
    fonts_create();
    langmode = 1;  // no play-mode question unless a test asks for one
    world_prepare();
    data_files_write();
  }
  void TearDown() override {
    learning_tables_release();
    ScreenTest::TearDown();
  }

  // A running world that a load leaves as it is: consistent lists, the
  // training-item catalogue in place, distinct S-set candidates, the player
  // training his stable with an ability cap in range.
  static void world_prepare() {
    consistent_world();
    for (auto& s : sakusen_table) {
      for (int i = 0; i < 5; ++i) s.s_tatiai[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    }
    game_mode[kGameModePlayMode] = 1;
    game_mode[kGameModeOwnKeikoLimit] = 400;
    itimon_serial_next = 54;  // a load raises a lower serial
    rikisi_table[12].kansenflag = 1;
    rikisi_table[30].rinne = 1;
    kyuujou_flag[40] = 1;
    heya_member_count_rebuild();
    banduke_order_rebuild();
    heya_members_rebuild();
    ranking_lists_rebuild();
    keiko_item_catalogue_set();
    memoryfusokuflag = 1;
    memorykakuchouflag = 0;
    screen_id = ScreenId::system_tab;
  }
  void data_files_write() {
    std::string plan(kKeikoPlanBytes, '\0');
    plan[5] = 7;
    folder.write_file("data/dat/training.dat", plan);
    for (int k : {2, 3}) folder.write_file("data/dat/r_kiroku" + std::to_string(k) + ".dat", "rk" + std::to_string(k));
    folder.write_file("data/dat/r_kiroku5.dat", "after the gap");
    folder.write_file("data/dat/video1.dat", "v1");
    folder.write_file("data/dat/bandukekiroku.dat", "banzuke archive");
    folder.write_file("data/dat/kyuujou5.dat", "k5");
    folder.write_file("data/dat/retirerikisi_jiheya.dat", "not kept");
    folder.write_file("data/csv/taisen.csv", "t");
    folder.write_file("data/csv/nouryoku_temp.csv", "not kept");
    folder.write_file("data/eventlog.txt", "log");
    folder.write_file("data/kiroku_renpai.dat", "renpai");
  }

  // Saves to slot `slot` (0-4) under `name`; the closing notice is pressed
  // away once it waits (the clock stands still while the slot is written).
  void save(int slot, const std::string& name) {
    click(kRowX, row_y(slot));
    type(name);
    plat::test::queue_wait(1);
    press(KEY_INPUT_SPACE);
    slot_save_run();
  }
  // Loads slot `slot` with `presses` presses queued for the notices after the confirmation.
  void load(int slot, int presses = 1) {
    click(kRowX, row_y(slot));
    click(kRowX, kLoadRowY);
    for (int i = 0; i < presses; ++i) press(KEY_INPUT_SPACE);
    slot_load_run();
  }
  // The world changed everywhere a load must put back.
  void world_change() {
    year = 9;
    rikisi_table[5].nouryoku.sinchou = 1234;
    sikona_table[8][0] = 'Z';
    heya_table[3].points = 777;
    game_state = 13;
    folder.write_file("data/dat/r_kiroku4.dat", "new");
    folder.write_file("data/csv/taisen.csv", "changed");
    folder.write_file("data/kiroku_renpai.dat", "changed");
    fs::remove(folder / "data/dat/video1.dat");
  }

  void learning_mode(int fusoku, int kakuchou) {
    memoryfusokuflag = static_cast<std::uint8_t>(fusoku);
    memorykakuchouflag = static_cast<std::uint8_t>(kakuchou);
    if (fusoku == 1) return;
    for (const auto& ref : kScoreTables) ASSERT_TRUE(learning_table_take(ref));
    if (kakuchou == 1) {
      for (const auto& ref : kExtensionTables) ASSERT_TRUE(learning_table_take(ref));
    }
  }
  // Marks three bytes of every held table.
  template <class Fn>
  static void each_mark(Fn fn) {
    auto of = [&](auto& refs) {
      for (const auto& ref : refs) {
        if (*ref.table == nullptr) continue;
        auto* b = reinterpret_cast<std::uint8_t*>(*ref.table);
        for (const std::size_t at : {std::size_t{0}, ref.bytes / 2 + 1, ref.bytes - 1}) fn(b[at]);
      }
    };
    of(kScoreTables);
    of(kExtensionTables);
  }
  static void marks_set(std::uint8_t v) {
    each_mark([v](std::uint8_t& b) { b = v; });
  }
  static int marks_equal_to(std::uint8_t v) {
    int n = 0;
    each_mark([&](std::uint8_t& b) { n += b == v ? 1 : 0; });
    return n;
  }
  static int marks_count() {
    int n = 0;
    each_mark([&](std::uint8_t&) { ++n; });
    return n;
  }

  std::string slot_name(int slot) {
    save_slot_names_read();
    return text_of(save_slot_names[static_cast<std::size_t>(slot)]);
  }
  bool staging_left() const {
    for (int n = 1; n <= 5; ++n) {
      for (const std::string& f :
           {"save/save" + std::to_string(n) + ".new", "save/save" + std::to_string(n) + ".old",
            "aidata/s" + std::to_string(n) + ".new", "save/save" + std::to_string(n) + ".swap"}) {
        if (fs::exists(folder / f)) return true;
      }
    }
    return false;
  }
  // A load of slot 1 after the world changed is refused with a notice whose
  // first entry is one of `notices`: the world and data/ are as before.
  void expect_load_refused(std::initializer_list<int> notices) {
    world_change();
    const WorldImage before = world_image();
    const Files data_before = world_files(folder / "data");
    screen_id = ScreenId::system_tab;
    plat::test::clear_drawn_text();
    load(0);
    EXPECT_EQ(screen_id, ScreenId::system_tab);
    EXPECT_TRUE(std::any_of(notices.begin(), notices.end(), [](int e) { return find_entry(e) != nullptr; }));
    EXPECT_EQ(world_image_difference(before, world_image()), "");
    EXPECT_EQ(files_difference(world_files(folder / "data"), data_before), "");
  }
  // The slot's save.dat replaced by `bytes`; a slot made so lists no copies
  // when it has no manifest yet.
  void slot_save_dat_write(int n, const std::vector<std::uint8_t>& bytes) {
    const std::string slot = "save/save" + std::to_string(n);
    folder.write_file(slot + "/save.dat", std::string(bytes.begin(), bytes.end()));
    if (!fs::exists(folder / (slot + "/manifest.txt"))) folder.write_file(slot + "/manifest.txt", "");
  }
};

// ---- round trips -------------------------------------------------------------------------
struct Mode {
  const char* name;
  int fusoku, kakuchou;
  int files;  // learning files in the slot
};
class SlotRoundTrip : public Slot, public ::testing::WithParamInterface<Mode> {};

TEST_P(SlotRoundTrip, TheSavedWorldComesBackWithItsFiles) {
  const Mode m = GetParam();
  learning_mode(m.fusoku, m.kakuchou);
  marks_set(0x5A);
  const Files working_tables = files_below(folder / "aidata/now");
  save(0, "First basho");
  ASSERT_EQ(screen_id, ScreenId::season);
  ASSERT_EQ(game_state, kGameStateRunning);
  const WorldImage saved = world_image();
  // The working save's learning tables stay those of the working save.
  EXPECT_EQ(files_difference(files_below(folder / "aidata/now"), working_tables), "");
  EXPECT_EQ(slot_name(0), "First basho");
  EXPECT_EQ(files_below(folder / "aidata/s1").size(), static_cast<std::size_t>(m.files));
  EXPECT_FALSE(staging_left());
  // Only what the slot keeps, families up to their first gap.
  const Files slot = world_files(folder / "save/save1");
  EXPECT_EQ(slot.count("dat/r_kiroku3.dat"), 1u);
  EXPECT_EQ(slot.count("dat/r_kiroku5.dat"), 0u);
  EXPECT_EQ(slot.count("dat/retirerikisi_jiheya.dat"), 0u);
  EXPECT_EQ(slot.count("csv/nouryoku_temp.csv"), 0u);

  world_change();
  marks_set(0x11);
  screen_id = ScreenId::system_tab;
  load(0);
  EXPECT_EQ(screen_id, ScreenId::season);
  EXPECT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(world_image_difference(saved, world_image()), "");
  EXPECT_EQ(marks_equal_to(0x5A), marks_count());
  // data/ holds the slot's files, file for file; the plain record files the
  // slot lacks would keep theirs.
  Files data_now = world_files(folder / "data");
  EXPECT_EQ(files_difference(data_now, world_files(folder / "save/save1")), "");
  EXPECT_EQ(data_now.count("dat/r_kiroku5.dat"), 0u);
  EXPECT_EQ(data_now.count("dat/r_kiroku3.dat"), 1u);
  EXPECT_EQ(data_now.at("csv/taisen.csv"), "t");
  // The loaded world is the working save from now on.
  std::vector<std::uint8_t> loaded;
  save_image_write(loaded);
  EXPECT_TRUE(folder.read_file("data/save.dat") == std::string(loaded.begin(), loaded.end()))
      << "data/save.dat is not the loaded world";
}

INSTANTIATE_TEST_SUITE_P(Modes, SlotRoundTrip,
                         ::testing::Values(Mode{"short", 1, 0, 0}, Mode{"normal", 0, 0, 2}, Mode{"full", 0, 1, 6}),
                         [](const auto& mode) { return std::string(mode.param.name); });

TEST_F(Slot, AComputerTrainedWorldComesBackButForItsTrainingState) {
  game_mode[kGameModePlayMode] = 0;
  keikoryou[3][0] = 77;
  heya_training_capacity[4] = 30;
  keiko_item_table[2].item_count = 5;
  save(0, "cpu");
  WorldImage saved = world_image();
  world_change();
  screen_id = ScreenId::system_tab;
  load(0);
  EXPECT_EQ(keikoryou[3][0], 1);
  EXPECT_EQ(heya_training_capacity[4], 18);
  EXPECT_EQ(keiko_item_table[2].item_count, 0);
  // Blanking the training state in both, the worlds are equal.
  WorldImage now = world_image();
  for (const char* block : {"keikoryou", "heya_training_capacity", "nouryoku_prev", "keiko_item_table", "seichou_kind",
                            "seichou_work", "sakusen_pick", "game_mode", "heya_table"}) {
    const std::size_t at = save_block_offset(block);
    const auto& b = *std::find_if(save_block_table().begin(), save_block_table().end(),
                                  [&](const SaveBlock& s) { return std::string(s.name) == block; });
    std::fill_n(saved.begin() + static_cast<std::ptrdiff_t>(at), b.bytes_total(), 0);
    std::fill_n(now.begin() + static_cast<std::ptrdiff_t>(at), b.bytes_total(), 0);
  }
  EXPECT_EQ(world_image_difference(saved, now), "");
}

// ---- the memory modes -------------------------------------------------------------------
TEST_F(Slot, MemoryNoticesFollowTheRunningAndTheSavedFlags) {
  struct Case {
    int f, k, sf, sk;
    std::vector<int> notices;
  };
  // clang-format off
  const Case cases[] = {
      {1, 0, 1, 1, {1258}}, {1, 0, 0, 1, {1260}},       {1, 0, 0, 0, {1261}},       {1, 0, 1, 0, {}},
      {0, 0, 0, 1, {1262}}, {0, 0, 0, 0, {}},           {0, 0, 1, 0, {1263}},       {0, 0, 1, 1, {1263}},
      {0, 1, 0, 1, {}},     {0, 1, 0, 0, {1268}},       {0, 1, 1, 0, {1263, 1268}}, {0, 1, 1, 1, {1263}},
  };
  // clang-format on
  folder.write_file("save/save1/manifest.txt", "");  // a slot of its save alone
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.f << c.k << " saved " << c.sf << c.sk);
    memoryfusokuflag = static_cast<std::uint8_t>(c.sf);
    memorykakuchouflag = static_cast<std::uint8_t>(c.sk);
    sakusen_table[9].mode = sakusen_mode::gakushuu;
    ASSERT_EQ(save_file_write("save\\save1\\save.dat"), 0);
    memoryfusokuflag = static_cast<std::uint8_t>(c.f);
    memorykakuchouflag = static_cast<std::uint8_t>(c.k);
    plat::test::clear_drawn_text();
    load(0, 3);
    EXPECT_EQ(entries_drawn({1258, 1260, 1261, 1262, 1263, 1268}), c.notices);
    EXPECT_EQ(screen_id, ScreenId::season);
    // Learned tactics fall back only when this run holds no learning tables
    // and the save was not made without them.
    const bool fallback = c.f == 1;
    EXPECT_EQ(sakusen_table[9].mode, fallback ? sakusen_mode::kitei : sakusen_mode::gakushuu);
    EXPECT_EQ(memoryfusokuflag, c.f);  // the running flags never change
    restart_kit();
    game_state = kGameStateRunning;
    screen_id = ScreenId::system_tab;
  }
}

// ---- shorter and refused saves ------------------------------------------------------------
TEST_F(Slot, EachShorterSaveLoadsWithTheUpdatesOfItsMissingBlocks) {
  // A wrestler whose style carries a K set, and one whose style does not.
  rikisi_table[4].sakusen = 30;
  rikisi_table[4].tatiai_kitei = {7, 8, 9, 10, 11};
  text_field_set(waza_pattern_table.names[30], "style30");
  waza_pattern_table.blocks[1][30][0] = 999;  // unlimited opening: the first action decides
  waza_pattern_table.blocks[0][30][0] = 1;
  waza_pattern_table.blocks[4][30] = {9, 10, 11, 12, 13};
  waza_pattern_table.blocks[5][30] = {2, 3, 4, 5, 6};
  rikisi_table[6].sakusen = 5;
  sakusen_limit_table[2][0] = 3;
  keikoryou[2][0] = 50;
  sakusen_table[4].mode = sakusen_mode::sset;
  std::vector<std::uint8_t> image;
  save_image_write(image);

  struct Case {
    const char* before;  // the first block the file lacks
    bool k_set_rebuilt, limits_cleared;
  };
  for (const Case c :
       {Case{"k_name_table", true, true}, Case{"sakusen_limit_table", false, true}, Case{"keikoryou", false, false}}) {
    SCOPED_TRACE(c.before);
    const std::size_t size = save_block_offset(c.before);
    slot_save_dat_write(1, std::vector<std::uint8_t>(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(size)));
    sakusen_limit_table[2][0] = 3;
    keikoryou[2][0] = 50;
    rikisi_table[4].sakusen = 30;
    rikisi_table[4].tatiai_kitei = {7, 8, 9, 10, 11};
    sakusen_table[4].mode = sakusen_mode::sset;
    screen_id = ScreenId::system_tab;
    plat::test::clear_drawn_text();
    load(0);
    EXPECT_EQ(entries_drawn({1258, 1260, 1261, 1262, 1263, 1268}), std::vector<int>{});  // counted as this run's mode
    ASSERT_EQ(screen_id, ScreenId::season);
    EXPECT_EQ(keikoryou[2][0], 1);  // the training state is reset in every case
    EXPECT_EQ(sakusen_limit_table[2][0], c.limits_cleared ? 0 : 3);
    if (c.k_set_rebuilt) {
      EXPECT_EQ(text_of(k_name_table[4]), "style30");
      EXPECT_EQ(sakusen_table[4].mode, sakusen_mode::kset);
      EXPECT_EQ(rikisi_table[4].sakusen, 0);
      EXPECT_EQ(rikisi_table[4].k_open_style, 0);
      EXPECT_EQ(rikisi_table[4].k_waza, (std::array<std::int32_t, 5>{9, 10, 11, 12, 13}));
      EXPECT_EQ(rikisi_table[4].k_waza_limit, (std::array<std::int32_t, 5>{2, 3, 4, 5, 6}));
      EXPECT_EQ(sakusen_table[4].k_tatiai, (std::array<std::int32_t, 5>{7, 8, 9, 10, 11}));
      EXPECT_EQ(rikisi_table[4].tatiai_kitei, (std::array<std::int32_t, 5>{0, 1, 2, 3, 4}));
      EXPECT_EQ(text_of(k_name_table[6]), "undefined");
      EXPECT_EQ(sakusen_table[6].mode, sakusen_mode::kitei);
      EXPECT_EQ(rikisi_table[6].k_waza, (std::array<std::int32_t, 5>{8, 8, 8, 8, 8}));
      EXPECT_EQ(rikisi_table[6].reserved19372, (std::array<std::int32_t, 3>{2, 3, 4}));
    } else {
      EXPECT_EQ(sakusen_table[4].mode, sakusen_mode::sset);
    }
  }
}

TEST_F(Slot, SizesAndVersionsThatAreRefusedChangeNothing) {
  std::vector<std::uint8_t> image;
  save_image_write(image);
  std::vector<std::size_t> sizes;
  for (const std::size_t s : save_short_sizes()) {
    sizes.push_back(s - 1);
    sizes.push_back(s + 1);
  }
  sizes.push_back(kSaveFileBytes - 1);
  sizes.push_back(save_block_offset("sakusen_table") + 100);  // in the middle of a block
  sizes.push_back(kSaveFileBytes + 1);
  for (const std::size_t size : sizes) {
    SCOPED_TRACE(size);
    std::vector<std::uint8_t> bytes(image);
    bytes.resize(size, 0);
    slot_save_dat_write(1, bytes);
    expect_load_refused({1257});
  }
  le::put_i32(image.data(), save_format_version + 1);
  slot_save_dat_write(1, image);
  expect_load_refused({1257});
}

// Every file a slot must hold is checked before anything changes: a slot
// with one of them missing, cut, grown or replaced by a folder is refused
// by the file's name, and the world in play, its files and the slot stay
// byte for byte as they were.
TEST_F(Slot, DamagedSlotsAreRefusedByTheFileWithNothingChanged) {
  ASSERT_TRUE(echo_formats("save_slots"));
  // Normal mode, holding only the charge-score table: the cheapest learning file to check.
  memoryfusokuflag = 0;
  ASSERT_TRUE(learning_table_take(kScoreTables[1]));
  const std::string table = std::string("aidata/s1/") + kScoreTables[1].file;
  const std::string now_table = std::string("aidata/now/") + kScoreTables[1].file;
  const std::string good_table(kScoreTables[1].bytes, '\0');
  folder.write_file(now_table, good_table);
  save(0, "good");
  ASSERT_TRUE(fs::exists(folder / table));

  enum Damage { gone, short_by_one, long_by_one, a_folder };
  struct Case {
    std::string file;  // below the working folder
    Damage damage;
    int notice;  // the refusal's first line; the refusal names `file`
  };
  const std::string banzuke = "save/save1/dat/bandukekiroku.dat";
  const Case cases[] = {
      {"save/save1/save.dat", gone, 4600},
      {"save/save1/save.dat", a_folder, 4600},
      {"save/save1/save.dat", short_by_one, 1257},
      {"save/save1/manifest.txt", gone, 4600},
      {banzuke, gone, 4600},
      {banzuke, short_by_one, 4600},
      {banzuke, long_by_one, 4600},
      {banzuke, a_folder, 4600},
      {"save/save1/dat/training.dat", short_by_one, 4600},
      {"save/save1/dat", gone, 4600},
      {"save/save1/csv/taisen.csv", gone, 4600},
      {"save/save1/kiroku_renpai.dat", long_by_one, 4600},
      {table, gone, 4600},
      {table, short_by_one, 4600},
      {table, long_by_one, 4600},
      {table, a_folder, 4600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + " " + std::to_string(c.damage));
    const fs::path at = folder / c.file;
    switch (c.damage) {
      case gone: fs::remove_all(at); break;
      case short_by_one: fs::resize_file(at, fs::file_size(at) - 1); break;
      case long_by_one: fs::resize_file(at, fs::file_size(at) + 1); break;
      case a_folder:
        fs::remove(at);
        fs::create_directories(at / "inside");
        break;
    }
    const Files slot_before = files_below(folder / "save/save1");
    const Files aidata_before = files_below(folder / "aidata");
    marks_set(0x11);
    expect_load_refused({c.notice});
    EXPECT_EQ(marks_equal_to(0x11), marks_count());
    EXPECT_NE(find_entry(c.notice == 1257 ? 4602 : 4601), nullptr);
    EXPECT_TRUE(plat::test::text_was_drawn("E4595 " + c.file));
    EXPECT_NE(find_entry(4596), nullptr);
    EXPECT_NE(find_entry(4597), nullptr);
    EXPECT_EQ(find_entry(4649), nullptr);
    EXPECT_EQ(files_difference(files_below(folder / "save/save1"), slot_before), "");
    EXPECT_EQ(files_difference(files_below(folder / "aidata"), aidata_before), "");
    // The slot made whole again for the next case.
    game_state = kGameStateRunning;
    data_files_write();
    save(0, "good");
  }
  // A whole slot still loads.
  world_change();
  screen_id = ScreenId::system_tab;
  load(0);
  EXPECT_EQ(screen_id, ScreenId::season);
  EXPECT_NE(find_entry(4649), nullptr);
}

// A table the slot was saved without comes from aidata/now, as its notice
// says; one of its own mode must be in the slot.
TEST_F(Slot, ATableOfTheSlotsModeComesOnlyFromTheSlot) {
  memoryfusokuflag = 0;
  ASSERT_TRUE(learning_table_take(kScoreTables[1]));
  const std::string now_table = std::string("aidata/now/") + kScoreTables[1].file;
  folder.write_file(now_table, std::string(kScoreTables[1].bytes, 'n'));
  memoryfusokuflag = 1;  // saved in memory-short mode: no table in the slot
  save(0, "short");
  memoryfusokuflag = 0;
  ASSERT_FALSE(fs::exists(folder / (std::string("aidata/s1/") + kScoreTables[1].file)));
  TatiaiScoreTable[0] = 'x';
  screen_id = ScreenId::system_tab;
  load(0, 2);
  EXPECT_EQ(screen_id, ScreenId::season);
  EXPECT_NE(find_entry(1263), nullptr);
  EXPECT_EQ(TatiaiScoreTable[0], 'n');
}

TEST_F(Slot, ACopyThatFailsRefusesTheLoadWithNothingChanged) {
  // Only the charge-score table is held: the cheapest learning file to copy.
  memoryfusokuflag = 0;
  ASSERT_TRUE(learning_table_take(kScoreTables[1]));
  const std::string table = kScoreTables[1].file;
  marks_set(0x5A);
  save(0, "good");
  const WorldImage saved = world_image();
  // The working table's file differs from the slot's.
  folder.write_file("aidata/now/" + table, std::string(kScoreTables[1].bytes, '\0'));

  struct Case {
    const char* what;
    std::string at;  // the end of the destination whose operation fails
  };
  const Case cases[] = {
      {"a member of a numbered archive", "dat/r_kiroku3.dat"},
      {"a file of an indexed family", "dat/kyuujou5.dat"},
      {"the training table", "dat/training.dat"},
      {"a csv history", "csv/taisen.csv"},
      {"a plain record file", "/kiroku_renpai.dat"},
      {"the learning table", table},
      {"the last working file replaced", "aidata/now/" + table},
  };
  world_change();
  marks_set(0x11);
  const WorldImage before = world_image();
  const Files data_before = world_files(folder / "data");
  const Files aidata_before = files_below(folder / "aidata");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    screen_id = ScreenId::system_tab;
    plat::test::clear_drawn_text();
    plat::test::fail_file_operation_at(c.at);
    load(0);
    EXPECT_EQ(screen_id, ScreenId::system_tab);
    EXPECT_EQ(game_state, 13);
    EXPECT_NE(find_entry(4600), nullptr);
    EXPECT_NE(find_entry(4601), nullptr);
    EXPECT_EQ(world_image_difference(before, world_image()), "");
    EXPECT_EQ(marks_equal_to(0x11), marks_count());
    EXPECT_EQ(files_difference(world_files(folder / "data"), data_before), "");
    EXPECT_EQ(files_difference(files_below(folder / "aidata"), aidata_before), "");
  }
  // The slot loads whole once its files copy.
  screen_id = ScreenId::system_tab;
  load(0);
  ASSERT_EQ(screen_id, ScreenId::season);
  EXPECT_EQ(world_image_difference(saved, world_image()), "");
  EXPECT_EQ(marks_equal_to(0x5A), marks_count());
  EXPECT_EQ(files_difference(world_files(folder / "data"), world_files(folder / "save/save1")), "");
}

TEST_F(Slot, ASlotWithoutItsTrainingTableOrWithAGapLoadsWhatItHas) {
  // Saved while data/dat held no training table: the slot holds none.
  fs::remove(folder / "data/dat/training.dat");
  save(0, "plain");
  ASSERT_FALSE(fs::exists(folder / "save/save1/dat/training.dat"));
  folder.write_file("save/save1/dat/r_kiroku5.dat", "after the gap");
  keiko_plan[0][5] = 99;  // read from data/dat/training.dat instead
  std::string plan(kKeikoPlanBytes, '\0');
  le::put_i32(reinterpret_cast<std::uint8_t*>(plan.data()) + 20, 42);
  folder.write_file("data/dat/training.dat", plan);
  screen_id = ScreenId::system_tab;
  load(0);
  ASSERT_EQ(screen_id, ScreenId::season);
  EXPECT_EQ(keiko_plan[0][5], 42);
  EXPECT_EQ(folder.read_file("data/dat/training.dat"), plan);
  EXPECT_TRUE(fs::exists(folder / "data/dat/r_kiroku3.dat"));
  EXPECT_FALSE(fs::exists(folder / "data/dat/r_kiroku5.dat"));
}

// ---- interruptions ---------------------------------------------------------------------------
TEST_F(Slot, ASlotSaveCutShortLeavesTheOldSlotWhole) {
  save(0, "old");
  const WorldImage old_world = world_image();
  const Files old_slot = files_below(folder / "save/save1");  // save.dat with the copies
  const Files old_tables = files_below(folder / "aidata/s1");

  // Each file operation of the save fails in turn, then the window goes at
  // each of its checks in turn, until a save gets through. The old slot is
  // loaded back now and then; its files are compared every time.
  for (const bool by_window : {false, true}) {
    for (int n = 0;; ++n) {
      SCOPED_TRACE(testing::Message() << (by_window ? "window check " : "file operation ") << n);
      restart_kit();
      game_state = kGameStateRunning;
      screen_id = ScreenId::system_tab;
      world_change();
      click(kRowX, row_y(0));
      type("new");
      plat::test::queue_wait(1);
      press(KEY_INPUT_SPACE);
      if (by_window) {
        plat::test::set_window_gone_after_polls(n + 1);
      } else {
        plat::test::fail_file_operation(n);
      }
      slot_save_run();
      const bool through = by_window ? (restart_kit(), slot_name(0) != "old") : plat::test::file_operations() <= n;
      if (through) break;
      ASSERT_LT(n, 2000);
      if (!by_window) restart_kit();
      EXPECT_EQ(slot_name(0), "old");
      EXPECT_EQ(files_difference(files_below(folder / "save/save1"), old_slot), "");
      EXPECT_EQ(files_difference(files_below(folder / "aidata/s1"), old_tables), "");
      if (n % 8 == 0) {
        game_state = kGameStateRunning;
        screen_id = ScreenId::system_tab;
        load(0);
        ASSERT_EQ(world_image_difference(old_world, world_image()), "");
      } else {
        slot_files_recover();  // what every slot routine runs first
      }
      EXPECT_FALSE(staging_left());
    }
  }
}

TEST_F(Slot, ASwapCutShortIsFinishedOrItsStagingRemoved) {
  save(0, "old");
  save(1, "second");
  // Slot 1: staged and committed, the live folder moved aside when the program ended.
  fs::rename(folder / "save/save1", folder / "save/save1.old");
  fs::copy(folder / "save/save2", folder / "save/save1.new", fs::copy_options::recursive);
  folder.write_file("save/save1.swap", std::string("finished") + std::string(13, '\0'));
  // Slot 3: staging of a save that never committed.
  fs::create_directories(folder / "save/save3.new/dat");
  fs::create_directories(folder / "aidata/s3.new");
  slot_files_recover();
  EXPECT_FALSE(staging_left());
  EXPECT_EQ(slot_name(0), "finished");
  EXPECT_EQ(files_difference(world_files(folder / "save/save1"), world_files(folder / "save/save2")), "");
}

// ---- the world updates -------------------------------------------------------------------------
TEST_F(Slot, ChargeCandidatesRunFromTheFirstWithinThePatterns) {
  struct Case {
    std::array<std::uint8_t, 5> before, after;
  };
  const Case cases[] = {
      {{7, 7, 0, 0, 0}, {7, 8, 9, 10, 11}},
      {{15, 15, 1, 1, 1}, {15, 16, 17, 18, 19}},
      {{17, 17, 0, 0, 0}, {17, 18, 19, 19, 19}},
      {{3, 5, 9, 1, 1}, {3, 5, 9, 1, 1}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) sakusen_table[i].s_tatiai = cases[i].before;
  ASSERT_TRUE(slot_world_update({}));
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(sakusen_table[i].s_tatiai, cases[i].after) << i;
}

TEST_F(Slot, ThePlayModeQuestionIsAskedInJapaneseOnly) {
  struct Case {
    int own_only;
    int x;  // the zone clicked
    int play_mode_after, own_only_after;
    bool ends;  // the click ends the question
  };
  // clang-format off
  const Case cases[] = {
      {0, 250, 1, 0, true},  {0, 400, 0, 0, true}, {0, 550, 0, 1, true},
      {1, 250, 1, 1, true},  {1, 400, 0, 1, false}, {1, 550, 0, 1, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.own_only << " at " << c.x);
    restart_kit();
    langmode = 0;
    game_mode[kGameModePlayMode] = 0;
    game_mode[kGameModeOwnHeyaOnly] = c.own_only;
    game_mode[kGameModeOwnKeikoLimit] = 400;
    rikisi_list_mode = 3;
    game_state = kGameStateRunning;
    click(c.x, 457);
    const bool done = slot_world_update({});
    EXPECT_EQ(done, c.ends);  // a click on no zone waits on until the window goes
    EXPECT_EQ(game_mode[kGameModePlayMode], c.play_mode_after);
    EXPECT_EQ(game_mode[kGameModeOwnHeyaOnly], c.own_only_after);
    if (c.ends && c.play_mode_after == 1) {
      EXPECT_EQ(rikisi_list_mode, 0);
      EXPECT_EQ(heya_training_capacity[0], 12);
      EXPECT_EQ(heya_training_capacity[1], 18);
    }
  }
  // In English the training is reset without a question.
  restart_kit();
  langmode = 1;
  game_mode[kGameModePlayMode] = 0;
  keikoryou[0][0] = 9;
  plat::test::clear_drawn_text();
  EXPECT_TRUE(slot_world_update({}));
  EXPECT_EQ(find_entry(1275), nullptr);
  EXPECT_EQ(keikoryou[0][0], 1);
}

TEST_F(Slot, TheAbilityCapIsAskedOutsideItsRange) {
  for (const int cap : {249, 250, 600, 601}) {
    SCOPED_TRACE(cap);
    restart_kit();
    plat::test::set_close_when_dry(false);  // nothing waits for input after the entry
    game_state = kGameStateRunning;
    game_mode[kGameModeOwnKeikoLimit] = cap;
    const bool asked = cap < 250 || cap > 600;
    if (asked) {
      plat::test::queue_wait(1);  // typed once the entry is open
      plat::test::queue_text("321");
    }
    plat::test::clear_drawn_text();
    EXPECT_TRUE(slot_world_update({}));
    EXPECT_EQ(find_entry(4637) != nullptr, asked);
    EXPECT_EQ(game_mode[kGameModeOwnKeikoLimit], asked ? 321 : cap);
  }
}

TEST_F(Slot, TheLoadRebuildsTheListsFromTheRecords) {
  heya_member_count.fill(0);
  heya_members[0].fill(5);
  banduke_order.fill(0);
  kansen_list.fill(0);
  kansen_count = 0;
  rinne_count = 0;
  keiko_item_table[0].item_gain = 0;
  ASSERT_TRUE(slot_world_update({}));
  EXPECT_EQ(heya_member_count[0], 14);  // slots 0, 54, ..., 702
  EXPECT_EQ(heya_members[0][0], 702);   // the best ranked first
  EXPECT_EQ(banduke_order[0], 707);
  EXPECT_EQ(kansen_count, 1);
  EXPECT_EQ(kansen_list[0], 12);
  EXPECT_EQ(rinne_count, 1);
  EXPECT_EQ(keiko_item_table[0].item_gain, 1);
}

// ---- the screens -----------------------------------------------------------------------------------
TEST_F(Slot, TheListsAndTheirWaysOut) {
  folder.write_file("save/savename.dat", std::string("alpha") + std::string(100, '\0'));
  const unsigned green = GetColor(0, 230, 0);
  // With a running game: the list's back row, the panel's way back to the season.
  click(kRowX, row_y(5));
  slot_save_run();
  EXPECT_EQ(screen_id, ScreenId::system_tab);
  expect_drawn("E4651", 250, 5, GetColor(190, 190, 190), 12);
  expect_drawn("alpha", 240, 50, green);
  expect_drawn("E3321", 187, 385, GetColor(230, 0, 0));
  EXPECT_NE(find_entry(3319), nullptr);
  click_button_a(1);
  slot_load_run();
  EXPECT_EQ(screen_id, ScreenId::season);
  expect_drawn("E1254", 187, 401, GetColor(230, 0, 0));
  // The confirmation: back to the system tab, or the panel back to the season.
  screen_id = ScreenId::system_tab;
  click(kRowX, row_y(0));
  click(kRowX, kBackRowY);
  slot_load_run();
  EXPECT_EQ(screen_id, ScreenId::system_tab);
  expect_drawn("E1249", 187, 369, GetColor(230, 0, 0));
  click(kRowX, row_y(0));
  click_button_a(0);
  slot_load_run();
  EXPECT_EQ(screen_id, ScreenId::season);
  // The name entry: Esc goes back with nothing written; an empty name is asked again.
  screen_id = ScreenId::system_tab;
  click(kRowX, row_y(2));
  cancel();
  slot_save_run();
  EXPECT_EQ(screen_id, ScreenId::system_tab);
  EXPECT_FALSE(fs::exists(folder / "save/save3/save.dat"));
  click(kRowX, row_y(2));
  plat::test::queue_text("");  // the preset emptied, then Enter
  type("third");
  plat::test::queue_wait(1);
  press(KEY_INPUT_SPACE);
  slot_save_run();
  EXPECT_EQ(slot_name(2), "third");
  // Without a running game the save returns at once; the load list shows no way back.
  game_state = kGameStateNoWorld;
  screen_id = ScreenId::season;
  slot_save_run();
  EXPECT_EQ(screen_id, ScreenId::system_tab);
  plat::test::clear_drawn_text();
  click_button_a(0);
  click(kRowX, row_y(5));
  slot_load_run();
  EXPECT_EQ(find_entry(1252), nullptr);
  EXPECT_EQ(screen_id, ScreenId::system_tab);
}

TEST_F(Slot, AFreshWorkingFolderListsFiveEmptySlots) {
  ASSERT_FALSE(fs::exists(folder / "save/savename.dat"));
  const unsigned green = GetColor(0, 230, 0);
  for (const auto& [run, label] : {std::pair{&slot_save_run, 4653}, std::pair{&slot_load_run, 4592}}) {
    SCOPED_TRACE(label);
    plat::test::clear_drawn_text();
    screen_id = ScreenId::system_tab;
    click(kRowX, row_y(5));
    run();
    EXPECT_EQ(game_state, kGameStateRunning);
    for (int k = 0; k < 5; ++k) {
      const DrawnText* row = find_at(200, 50 + 24 * k);
      ASSERT_NE(row, nullptr) << k;
      EXPECT_EQ(row->text, entry_name(label));
      EXPECT_EQ(row->color, green);
      EXPECT_EQ(text_at(240, 50 + 24 * k), "");
    }
  }
  EXPECT_EQ(folder.read_file("save/savename.dat"), std::string(105, '\0'));
}

// Slot names that cannot be read close no slot: the list shows the names
// held (none in a new run), a slot row still loads its slot, and a save
// writes the names file whole again, or, with a folder in its place, says
// that the names file cannot be written and leaves the slots as they were.
TEST_F(Slot, SlotNamesThatCannotBeReadLeaveTheSlotsOpen) {
  struct Case {
    const char* what;
    void (*spoil)(WorkingFolder&);
    bool names_written;
  };
  const Case cases[] = {
      {"cut short",
       [](WorkingFolder& f) { f.write_file("save/savename.dat", std::string("first") + std::string(99, '\0')); }, true},
      {"a folder in its place", [](WorkingFolder& f) { fs::create_directories(f / "save/savename.dat"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    fs::remove_all(folder / "save");
    save(0, "first");
    ASSERT_TRUE(fs::exists(folder / "save/save1/save.dat"));
    fs::remove(folder / "save/savename.dat");
    c.spoil(folder);
    restart_program();  // a new run holds no names

    year = 9;
    plat::test::clear_drawn_text();
    load(0);
    EXPECT_EQ(screen_id, ScreenId::season);
    EXPECT_EQ(find_entry(4600), nullptr);
    EXPECT_NE(find_entry(4649), nullptr);  // loaded
    EXPECT_NE(year, 9);
    EXPECT_TRUE(drawn_at(entry_name(4592), 200, 50));
    EXPECT_EQ(text_at(240, 50), "");

    plat::test::clear_drawn_text();
    screen_id = ScreenId::system_tab;
    save(1, "second");
    EXPECT_TRUE(drawn_at(entry_name(4653), 200, 74));
    EXPECT_EQ(fs::exists(folder / "save/save2/save.dat"), c.names_written);
    if (c.names_written) {
      EXPECT_EQ(screen_id, ScreenId::season);
      EXPECT_EQ(folder.read_file("save/savename.dat"),
                std::string(21, '\0') + "second" + std::string(15, '\0') + std::string(63, '\0'));
    } else {
      EXPECT_EQ(screen_id, ScreenId::system_tab);
      EXPECT_TRUE(drawn_at(entry_name(4656), 250, 208));
      EXPECT_TRUE(drawn_at(entry_name(4657), 250, 240));
      EXPECT_EQ(find_entry(4660), nullptr);
      EXPECT_TRUE(fs::is_directory(folder / "save/savename.dat"));
      EXPECT_FALSE(staging_left());
    }
    fs::remove_all(folder / "save/savename.dat");
  }
}

// A Japanese name typed for a slot is kept as typed, converted to CP932,
// and a longer one cut to the name's 20 bytes on a character's boundary;
// the entry's picture in the real table.
TEST_F(Slot, AJapaneseNameIsKeptAsTyped) {
  ASSERT_TRUE(real_texts_load(0));
  // The entry's pictures, and those of them whose title strip names the screen.
  static int entry_pictures, titled;
  entry_pictures = titled = 0;
  plat::test::add_present_hook([](const std::uint32_t*) {
    bool entry = false, title = false;
    for (const plat::test::DrawOp& op : plat::test::drawing_ops()) {
      if (op.kind != plat::test::DrawOp::Kind::text) continue;
      entry = entry || op.source == ui(3326);
      title = title || (op.source == ui(4651) && op.x1 == 250 && op.y1 == 5);
    }
    if (!entry) return;
    frame_keep("Slot.name_entry_jpn");
    ++entry_pictures;
    if (title) ++titled;
  });
  const std::pair<const char*, const char*> cases[] = {
      {"初場所二日目", "初場所二日目"},
      {"初場所二日目初場所二日", "初場所二日目初場所二"},
  };
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(cases[i].first);
    game_state = kGameStateRunning;
    screen_id = ScreenId::system_tab;
    save(i, cases[i].first);
    EXPECT_EQ(slot_name(i), plat::cp932_from_utf8(cases[i].second));
  }
  EXPECT_GT(entry_pictures, 0);
  EXPECT_EQ(titled, entry_pictures);
}

TEST_F(Slot, BothLanguagesFitOnEveryScreen) {
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    restart_kit();
    ASSERT_TRUE(folder.copy_supplied("lang"));
    langmode = lang;
    ASSERT_EQ(ui_text_load(), 0);
    keiko_item_catalogue_set();
    game_mode[kGameModePlayMode] = 1;
    const std::string name = plat::cp932_from_utf8(lang == 0 ? "大日本山岳大日本山岳" : "A name of twenty ch.");
    for (auto& n : save_slot_names) text_field_set(n, name);
    save_slot_names_write();
    game_state = kGameStateRunning;
    screen_id = ScreenId::system_tab;
    folder.write_file("data/rekidai_yuushourikisi_tournament.dat", "the longest name a slot holds");
    save(0, lang == 0 ? "大日本山岳大日本山岳" : "A name of twenty ch.");
    ASSERT_EQ(screen_id, ScreenId::season);
    // Refused by the file of the longest name, then that file put back.
    const std::string longest = "save/save1/rekidai_yuushourikisi_tournament.dat";
    fs::remove(folder / longest);
    load(0);
    EXPECT_EQ(screen_id, ScreenId::system_tab);
    EXPECT_TRUE(plat::test::text_was_drawn(longest));
    folder.write_file(longest, "the longest name a slot holds");
    // A world with its cap out of range, computer-trained where the play mode
    // is asked (Japanese), else trained by the player: every question of the load.
    game_mode[kGameModePlayMode] = lang == 0 ? 0 : 1;
    game_mode[kGameModeOwnKeikoLimit] = 0;
    ASSERT_EQ(save_file_write("save\\save1\\save.dat"), 0);
    memoryfusokuflag = 0;  // the save lacks the learning tables: its notice too
    click(kRowX, row_y(0));
    click(kRowX, kLoadRowY);
    press(KEY_INPUT_SPACE);
    if (lang == 0) click(250, 457);  // the player trains his stable: the cap is asked next
    plat::test::queue_wait(1);
    plat::test::queue_text("400");
    press(KEY_INPUT_SPACE);
    slot_load_run();
    EXPECT_EQ(screen_id, ScreenId::season);
    EXPECT_EQ(game_mode[kGameModeOwnKeikoLimit], 400);
    EXPECT_NE(find_entry(4638), nullptr);
    slot_load_confirm_draw(0);
    memoryfusokuflag = 1;
    check_drawn_text();
    check_format_mismatches();
  }
}

}  // namespace
