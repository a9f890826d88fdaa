// The user wrestler files and the nine user-file operations: every wrestler
// of a generated and of an aged world through each kind of file, the wrestler
// file's ranges, a failed write, refused names, and the lists, questions and
// reports of the operations on screen in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "model/editor_flags.h"
#include "model/heya.h"
#include "model/le.h"
#include "model/sakusen.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/world.h"
#include "persist/user_files.h"
#include "persist/user_rikisi_file.h"
#include "persist/user_sets.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/generated_world.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "world/growth.h"

namespace {

namespace fs = std::filesystem;
namespace t = plat::test;
using namespace testing_support;

constexpr int kFrom = 3;
constexpr int kInto = 500;

std::vector<char> bytes_of(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
void bytes_put(const fs::path& p, const std::vector<char>& b) {
  std::ofstream(p, std::ios::binary).write(b.data(), static_cast<std::streamsize>(b.size()));
}
// Typed into the name entry, then Enter; what follows comes after the entry has read it.
void enter(const std::string& utf8) {
  type(utf8);
  t::queue_wait(1);
}
std::vector<char> chars_of(const std::array<std::uint8_t, kUserRikisiFileBytes>& b) { return {b.begin(), b.end()}; }

// The abilities a wrestler file carries from `from`: all 70, nebari's potential
// raised to nebari when that is higher.
NouryokuBlock carried(NouryokuBlock from) {
  from.nebari_senzai = std::max(from.nebari, from.nebari_senzai);
  return from;
}
bool same(const NouryokuBlock& a, const NouryokuBlock& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// ---- every wrestler of a generated world, then of the same world aged ----------------------

class UserFilesWorld : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    t::seed_rand(30);
    ASSERT_TRUE(generated_world_found(folder)) << "build 'supplied' first";
  }

  // Each wrestler's three files loaded into the next wrestler give his values.
  void every_wrestler_travels() {
    for (int s = 0; s < kRikisiCount; ++s) {
      SCOPED_TRACE(s);
      const int d = (s + 1) % kRikisiCount;
      const NouryokuBlock n = rikisi_table[s].nouryoku;
      const RikisiRecord r = rikisi_table[s];
      const SakusenRecord k = sakusen_table[s];
      const auto k_name = k_name_table[s];
      const auto limits = sakusen_limit_table[s];
      ASSERT_EQ(user_rikisi_save(s, "w"), user_file_ok);
      ASSERT_EQ(user_set_k_save(s, "k"), user_file_ok);
      ASSERT_EQ(user_set_s_save(s, "s"), user_file_ok);
      ASSERT_EQ(user_rikisi_load(d, "w"), user_file_ok);
      ASSERT_EQ(user_set_k_load(d, "k"), user_file_ok);
      ASSERT_EQ(user_set_s_load(d, "s"), user_file_ok);
      ASSERT_TRUE(same(rikisi_table[d].nouryoku, carried(n)));
      const RikisiRecord& got = rikisi_table[d];
      ASSERT_EQ(got.k_open_style, r.k_open_style == 0 || r.k_open_style == 2 ? r.k_open_style : 1);
      ASSERT_EQ(got.k_waza, r.k_waza);
      ASSERT_EQ(got.k_waza_limit, r.k_waza_limit);
      ASSERT_EQ(k_name_table[d], k_name);
      SakusenRecord expected = k;
      expected.mode = sakusen_mode::kset;
      expected.pad2658 = sakusen_table[d].pad2658;
      ASSERT_EQ(sakusen_compare(sakusen_table[d], expected, d), "");
      ASSERT_EQ(sakusen_limit_table[d], limits);
    }
  }
};

TEST_F(UserFilesWorld, EveryWrestlerOfAGeneratedAndOfAnAgedWorldTravelsThroughEachKind) {
  every_wrestler_travels();
  // Ten years of growth and ageing, with a stable bonus on: declining stamina
  // bases below 0 and bonus-raised values must still travel.
  heya_table[1].member_bonus = 3;
  year = 2;
  for (int pass = 0; pass < 60; ++pass) {
    if (pass % 6 == 0)
      for (RikisiRecord& r : rikisi_table) ++r.age;
    com_keiko_run();
  }
  const bool below_zero = std::any_of(rikisi_table.begin(), rikisi_table.end(),
                                      [](const RikisiRecord& r) { return r.nouryoku.sutamina_na < 0; });
  EXPECT_TRUE(below_zero) << "the aged world should hold a stamina base below 0";
  every_wrestler_travels();
}

// ---- the wrestler file ----------------------------------------------------------------------

class UserRikisiFile : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    click_tables_fill();
    fonts_create();
    game_state = kGameStateRunning;
    edited_flag = 0;
    rikisi_file_loaded = 0;
    // Distinct values within range, so that a value put in the wrong place shows.
    for (int p = 0; p < kUserRikisiValues; ++p)
      rikisi_table[kFrom].nouryoku.*user_rikisi_positions[p].value = 1 + p % 90;
  }
  fs::path file(const char* name) { return folder / "user_rikisi" / ("r_" + std::string(name) + ".qvr"); }
};

TEST_F(UserRikisiFile, TheFileFollowsThePositionTableAndNebariPotentialIsTheLarger) {
  NouryokuBlock& n = rikisi_table[kFrom].nouryoku;
  n.nebari = 70;
  n.nebari_senzai = 60;
  ASSERT_EQ(user_rikisi_save(kFrom, "a"), user_file_ok);
  const auto b = bytes_of(file("a"));
  ASSERT_EQ(b.size(), kUserRikisiFileBytes);
  const auto* u = reinterpret_cast<const std::uint8_t*>(b.data());
  // The derived and base values of agility and stamina, nebari at 240.
  EXPECT_EQ(le::i32(u + 4 * 3), n.binnshousei);
  EXPECT_EQ(le::i32(u + 4 * 23), n.sutamina);
  EXPECT_EQ(le::i32(u + 4 * 28), n.ganko_rev);
  EXPECT_EQ(le::i32(u + 4 * 39), n.binnshousei_na);
  EXPECT_EQ(le::i32(u + 4 * 59), n.sutamina_na);
  EXPECT_EQ(le::i32(u + 240), 70);
  EXPECT_EQ(le::i32(u + 276), n.hidarisukuinage_senzai);
  // Every member of the block has its one place.
  std::vector<std::size_t> offsets;
  for (const UserRikisiPosition& p : user_rikisi_positions)
    offsets.push_back(reinterpret_cast<std::size_t>(&(static_cast<NouryokuBlock*>(nullptr)->*p.value)));
  std::sort(offsets.begin(), offsets.end());
  EXPECT_EQ(std::adjacent_find(offsets.begin(), offsets.end()), offsets.end());

  ASSERT_EQ(user_rikisi_load(kInto, "a"), user_file_ok);
  EXPECT_EQ(rikisi_table[kInto].nouryoku.nebari, 70);
  EXPECT_EQ(rikisi_table[kInto].nouryoku.nebari_senzai, 70);
  EXPECT_TRUE(same(rikisi_table[kInto].nouryoku, carried(n)));
  EXPECT_EQ(edited_flag, 1);
  EXPECT_EQ(rikisi_file_loaded, 1);
}

TEST_F(UserRikisiFile, OutOfRangeOrMisSizedFilesAreRefusedChangingNothing) {
  ASSERT_EQ(user_rikisi_save(kFrom, "a"), user_file_ok);
  const auto good = bytes_of(file("a"));
  const NouryokuBlock before = rikisi_table[kInto].nouryoku;
  const auto refused = [&](const std::vector<char>& b) {
    bytes_put(file("bad"), b);
    edited_flag = 0;
    rikisi_file_loaded = 0;
    const int got = user_rikisi_load(kInto, "bad");
    return got == user_file_cannot_open && edited_flag == 0 && rikisi_file_loaded == 0 &&
           same(rikisi_table[kInto].nouryoku, before);
  };
  for (const std::size_t size : {std::size_t{0}, std::size_t{279}, std::size_t{281}}) {
    auto b = good;
    b.resize(size, 0);
    EXPECT_TRUE(refused(b)) << size;
  }
  // Each position at its top is taken, one above is not; below 0 is refused
  // but for the two stamina values.
  for (int p = 0; p < kUserRikisiValues; ++p) {
    SCOPED_TRACE(p);
    const UserRikisiPosition& at = user_rikisi_positions[p];
    auto b = good;
    auto* u = reinterpret_cast<std::uint8_t*>(&b[4 * static_cast<std::size_t>(p)]);
    le::put_i32(u, at.top + 1);
    EXPECT_TRUE(refused(b));
    le::put_i32(u, -1);
    if (at.floor == kUserRikisiNoFloor) {
      bytes_put(file("bad"), b);
      EXPECT_EQ(user_rikisi_load(kInto, "bad"), user_file_ok);
      rikisi_table[kInto].nouryoku = before;
    } else {
      EXPECT_TRUE(refused(b));
    }
    le::put_i32(u, at.top);
    bytes_put(file("bad"), b);
    EXPECT_EQ(user_rikisi_load(kInto, "bad"), user_file_ok);
    rikisi_table[kInto].nouryoku = before;
  }
  EXPECT_EQ(std::vector<int>({user_rikisi_positions[23].floor, user_rikisi_positions[59].floor}),
            std::vector<int>({kUserRikisiNoFloor, kUserRikisiNoFloor}));
  // A current value above its potential stays as it is.
  auto b = good;
  le::put_i32(reinterpret_cast<std::uint8_t*>(&b[4 * 4]), 90);
  le::put_i32(reinterpret_cast<std::uint8_t*>(&b[4 * 40]), 10);
  bytes_put(file("b"), b);
  ASSERT_EQ(user_rikisi_load(kInto, "b"), user_file_ok);
  EXPECT_EQ(rikisi_table[kInto].nouryoku.tossinnryoku, 90);
  EXPECT_EQ(rikisi_table[kInto].nouryoku.tossinnryoku_senzai, 10);
  // The world's largest stable bonus raises every top.
  rikisi_table[kInto].nouryoku = before;
  le::put_i32(reinterpret_cast<std::uint8_t*>(&b[4 * 2]), 300 + 10);
  EXPECT_TRUE(refused(b));
  heya_table[7].member_bonus = 2;
  bytes_put(file("bad"), b);
  EXPECT_EQ(user_rikisi_load(kInto, "bad"), user_file_ok);
  EXPECT_EQ(rikisi_table[kInto].nouryoku.sekkyokusei, 310);
}

// ---- the operations on screen ------------------------------------------------------------

// One kind as its operations and the entries the tests look for.
struct KindCase {
  const char* what;
  const char* folder;
  const char* prefix;
  const char* extension;
  void (*save)(std::int32_t);
  void (*load)(std::int32_t);
  void (*erase)();
  int delete_made, delete_none, delete_list, delete_page, delete_more, delete_first, delete_other, delete_confirm,
      deleted, deleted_file;
  int load_made, load_none, load_confirm, cannot_open;
  int save_none, save_list, save_page, save_row, overwrite, overwrite_file, saved, saved_file, cannot_write;
};
// clang-format off
const std::array<KindCase, 3> kCases = {{
    {"wrestler", "user_rikisi", "r_", ".qvr", user_rikisi_file_save, user_rikisi_file_load,
     user_rikisi_file_delete, 18, 20, 23, 3802, 26, 3798, 3801, 27, 30, 3804, 35, 37, 45, 3816, 66, 48, 55, 3824, 61,
     3827, 76, 3833, 3831},
    {"K set", "user_sakusen_k", "k_", ".qvk", user_sakusen_k_file_save, user_sakusen_k_file_load,
     user_sakusen_k_file_delete, 79, 81, 84, 88, 87, 3840, 3843, 89, 92, 3845, 97, 99, 107, 3857, 128, 110, 117, 3865,
     123, 3868, 138, 3874, 3872},
    {"S set", "user_sakusen_s", "s_", ".qvs", user_sakusen_s_file_save, user_sakusen_s_file_load,
     user_sakusen_s_file_delete, 141, 143, 146, 147, 150, 3881, 3884, 151, 154, 3886, 159, 161, 167, 3900, 184, 170,
     3909, 3912, 179, 3915, 194, 3921, 3919},
}};
// clang-format on

class UserFileScreens : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    click_tables_fill();
    fonts_create();
    ASSERT_TRUE(echo_formats("user_files"));
    game_state = kGameStateRunning;
    // The name entry starts empty (its default texts are looked at apart);
    // the all-zero world's abilities and tactics are within range.
    rikisi_table[kFrom].sikona_no = kFrom;
    sakusen_edited = edited_flag = rikisi_file_loaded = 0;
  }
  fs::path dir(const KindCase& k) { return folder / k.folder; }
  fs::path file(const KindCase& k, const std::string& name) { return dir(k) / (k.prefix + name + k.extension); }
  // A good file of the kind under `name`, written as its save writes it.
  void good_file(const KindCase& k, const std::string& name) {
    fs::create_directories(dir(k));
    std::vector<char> b;
    if (std::string(k.prefix) == "r_") b = chars_of(user_rikisi_file_bytes(rikisi_table[kFrom].nouryoku));
    else b.assign(std::string(k.prefix) == "k_" ? kUserKFileBytes : kUserSFileBytes, 0);
    bytes_put(file(k, name), b);
  }
  // Runs an operation on the queued input; it must end on its own (not by the window going).
  void run(void (*op)()) {
    op();
    EXPECT_EQ(game_state, kGameStateRunning);
  }
  void run(void (*op)(std::int32_t)) {
    op(kFrom);
    EXPECT_EQ(game_state, kGameStateRunning);
  }
  std::vector<std::string> files_in(const KindCase& k) {
    std::vector<std::string> out;
    if (fs::exists(dir(k)))
      for (const auto& e : fs::directory_iterator(dir(k))) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
  static std::string named(int entry, const std::string& arg) { return entry_name(entry) + " " + arg; }
  // Each kind's operations through every screen: delete and load on a new
  // folder, a save under `typed` (UTF-8), then a full list with overwrite,
  // delete and a damaged load, and a failed write; each title checked.
  void every_screen(const std::string& typed) {
    for (const KindCase& k : kCases) {
      SCOPED_TRACE(k.what);
      fs::remove_all(dir(k));
      // Delete and load: folder made, no file, list, confirm, report.
      press(KEY_INPUT_SPACE);
      run(k.erase);
      press(KEY_INPUT_SPACE);
      run(k.load);
      // Save: no file, typed, saved; then the list, overwrite, saved.
      enter(typed);
      press(KEY_INPUT_SPACE);
      run(k.save);
      for (int i = 0; i < 21; ++i) good_file(k, std::string(30, char('a' + i)));
      enter(typed);
      click_button_a(4);
      press(KEY_INPUT_SPACE);
      run(k.save);
      click(kRow0);
      press(KEY_INPUT_N);
      press(KEY_INPUT_DOWN);
      click(kRow0);
      press(KEY_INPUT_Y);
      press(KEY_INPUT_SPACE);
      run(k.erase);
      bytes_put(file(k, "0bad"), {'x'});  // listed first
      click(kRow0);
      press(KEY_INPUT_Y);
      press(KEY_INPUT_SPACE);
      run(k.load);
      // A failed write.
      enter("w");
      press(KEY_INPUT_SPACE);
      t::fail_file_operation(0);
      run(k.save);
      t::fail_file_operation(-1);
      for (int title : {k.delete_made, k.load_none, k.save_none, k.saved, k.save_list, k.overwrite, k.delete_list,
                        k.delete_confirm, k.deleted, k.load_confirm, k.cannot_open, k.cannot_write})
        EXPECT_NE(find_entry(title), nullptr) << title;
      t::clear_drawn_text();
      check_drawn_text();
      check_format_mismatches();
    }
  }
  static constexpr Point kRow0{300, 30}, kRow1{300, 46};
};

TEST_F(UserFileScreens, AMissingFolderIsMadeAndAnEmptyOneHasNoFile) {
  for (const KindCase& k : kCases) {
    SCOPED_TRACE(k.what);
    press(KEY_INPUT_SPACE);
    run(k.erase);
    expect_drawn(entry_name(k.delete_made), 260, 6, colour_text(), 12);
    EXPECT_TRUE(fs::is_directory(dir(k)));
    t::clear_drawn_text();
    press(KEY_INPUT_SPACE);
    run(k.erase);
    EXPECT_NE(find_entry(k.delete_none), nullptr);
    fs::remove(dir(k));
    press(KEY_INPUT_SPACE);
    run(k.load);
    EXPECT_NE(find_entry(k.load_made), nullptr);
    press(KEY_INPUT_SPACE);
    run(k.load);
    EXPECT_NE(find_entry(k.load_none), nullptr);
    // A plain file where the folder should be: nothing can be listed or written.
    fs::remove(dir(k));
    bytes_put(dir(k), {'x'});
    t::clear_drawn_text();
    press(KEY_INPUT_SPACE);
    run(k.erase);
    EXPECT_NE(find_entry(k.delete_none), nullptr);
    EXPECT_EQ(find_entry(k.delete_made), nullptr);
    press(KEY_INPUT_SPACE);
    run(k.load);
    EXPECT_NE(find_entry(k.load_none), nullptr);
    press(KEY_INPUT_SPACE);
    run(k.save);
    EXPECT_TRUE(message_pair_shown(k.cannot_write, colour_text()));
    EXPECT_TRUE(fs::is_regular_file(dir(k)));
    fs::remove(dir(k));
  }
}

// The listed files are the dialogs' own bright green, the overwrite
// question's two captions the green of every choice; a notice to go back from
// ends on the kit's wait line in the message strip.
TEST_F(UserFileScreens, ListedFilesAreBrightGreenTheOverwriteCaptionsNotAndNoticesEndOnTheWaitLine) {
  const unsigned bright = GetColor(0, 255, 0), choice = GetColor(0, 230, 0);
  auto colour_at = [](int x, int y) {
    const DrawnText* d = find_at(x, y);
    return d != nullptr ? d->color : 0u;
  };
  auto waits = [] {
    const DrawnText* d = find_at(kStripWaitX, kStripWaitY);
    return d != nullptr && d->text == entry_name(kNoticeWaitEntry);
  };
  for (const KindCase& k : kCases) {
    SCOPED_TRACE(k.what);
    press(KEY_INPUT_SPACE);
    run(k.erase);  // the folder made
    EXPECT_TRUE(waits());
    EXPECT_EQ(find_at(187, 433), nullptr);  // the kind's own line to go back
    t::clear_drawn_text();
    press(KEY_INPUT_SPACE);
    run(k.load);  // no file
    EXPECT_TRUE(waits());
    EXPECT_EQ(find_at(187, 401), nullptr);
    good_file(k, "a");
    t::clear_drawn_text();
    press(KEY_INPUT_ESCAPE);
    run(k.erase);
    EXPECT_EQ(colour_at(187, 24), bright);
    t::clear_drawn_text();
    enter("a");
    click_button_a(4);
    press(KEY_INPUT_SPACE);
    run(k.save);
    EXPECT_EQ(colour_at(187, 24), bright);
    EXPECT_EQ(colour_at(button_table_a.left[4], button_table_a.top[4]), choice);
    EXPECT_EQ(colour_at(button_table_a.left[8], button_table_a.top[8]), choice);
    t::clear_drawn_text();
  }
}

TEST_F(UserFileScreens, TheListPagesTwentyFilesAtATimeAndEscLeaves) {
  for (const KindCase& k : kCases) {
    SCOPED_TRACE(k.what);
    for (int i = 0; i < 21; ++i) good_file(k, std::string("f") + char('a' + i));
    keep_frames();
    press(KEY_INPUT_Y);                                   // nothing until a row is clicked
    t::queue_click(kRow0.x, kRow0.y, MOUSE_INPUT_RIGHT);  // nor for the right button
    press(KEY_INPUT_DOWN);
    press(KEY_INPUT_DOWN);  // no third page
    press(KEY_INPUT_UP);
    press(KEY_INPUT_ESCAPE);
    run(k.erase);
    ASSERT_EQ(frames.size(), 3u);
    const std::string first = std::string(k.prefix) + "fa" + k.extension;
    const std::string second = std::string(k.prefix) + "fb" + k.extension;
    const std::string last = std::string(k.prefix) + "fu" + k.extension;
    EXPECT_TRUE(frame_has(frames[0], entry_name(k.delete_list), 260, 6));
    EXPECT_TRUE(frame_has(frames[0], named(k.delete_page, "1 2"), 187, 369));
    EXPECT_TRUE(frame_has(frames[0], entry_name(k.delete_more), 411, 369));
    EXPECT_TRUE(frame_has(frames[0], named(k.delete_first, first), 187, 24));
    EXPECT_TRUE(frame_has(frames[0], named(k.delete_other, second), 187, 40));
    EXPECT_EQ(frame_text_at(frames[1], 187, 24), named(k.delete_other, last));
    EXPECT_EQ(frame_text_at(frames[1], 187, 40), "");
    EXPECT_TRUE(frame_has(frames[1], named(k.delete_page, "2 2"), 187, 369));
    EXPECT_TRUE(frame_has(frames[2], named(k.delete_first, first), 187, 24));
    EXPECT_EQ(files_in(k).size(), 21u);
    frames.clear();

    // Twenty files: one page, no "more pages" line.
    fs::remove(file(k, "fu"));
    press(KEY_INPUT_DOWN);
    press(KEY_INPUT_ESCAPE);
    run(k.load);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frame_text_at(frames[0], 411, 369), "");
    EXPECT_EQ(sakusen_edited + edited_flag, 0);
    fs::remove_all(dir(k));
    frames.clear();
  }
}

TEST_F(UserFileScreens, DeletingAsksYesOrNoAndReports) {
  for (const KindCase& k : kCases) {
    SCOPED_TRACE(k.what);
    good_file(k, "a");
    good_file(k, "b");
    click(kRow1);
    press(KEY_INPUT_N);  // declined: listed again
    click(kRow1);
    press(KEY_INPUT_Y);
    press(KEY_INPUT_SPACE);
    run(k.erase);
    const std::string b = std::string(k.prefix) + "b" + k.extension;
    EXPECT_EQ(times_drawn(entry_name(k.delete_confirm)), 2);
    EXPECT_TRUE(drawn_at(named(k.deleted_file, b), 187, 385));
    EXPECT_EQ(files_in(k), std::vector<std::string>{std::string(k.prefix) + "a" + k.extension});
    t::clear_drawn_text();
  }
}

TEST_F(UserFileScreens, LoadingTakesAConfirmedFileAndRefusesADamagedOne) {
  const std::array<std::int32_t*, 3> flag = {&rikisi_file_loaded, &sakusen_edited, &sakusen_edited};
  for (std::size_t i = 0; i < kCases.size(); ++i) {
    const KindCase& k = kCases[i];
    SCOPED_TRACE(k.what);
    good_file(k, "a");
    bytes_put(file(k, "bad"), {'x'});
    // The damaged file (r_bad after r_a): refused with its pair, no flag.
    click(kRow1);
    press(KEY_INPUT_Y);
    press(KEY_INPUT_SPACE);
    *flag[i] = 0;
    run(k.load);
    EXPECT_TRUE(message_pair_shown(k.cannot_open, colour_text()));
    EXPECT_EQ(*flag[i], 0);
    click(kRow0);
    press(KEY_INPUT_Y);
    run(k.load);
    EXPECT_NE(find_entry(k.load_confirm), nullptr);
    EXPECT_EQ(*flag[i], 1);
  }
  EXPECT_EQ(edited_flag, 1);
  EXPECT_EQ(sakusen_table[kFrom].mode, sakusen_mode::kset);
}

TEST_F(UserFileScreens, TheNameEntryStartsWithTheWrestlersNameOfTheKind) {
  text_field_set(sikona_table[kFrom], "Asahi");
  text_field_set(k_name_table[kFrom], "kname");
  text_field_set(sakusen_table[kFrom].s_name, "sname");
  for (const char* name : {"Asahi", "kname", "sname"}) {
    const KindCase& k = kCases[static_cast<std::size_t>(name[0] == 'A' ? 0 : name[0] == 'k' ? 1 : 2)];
    enter("");
    press(KEY_INPUT_SPACE);
    run(k.save);
    EXPECT_TRUE(drawn_at(name, 280, 433));
    EXPECT_TRUE(fs::is_regular_file(file(k, name))) << name;
  }
  // A set never named (a fresh record's "undefined") starts the entry empty:
  // what the player types is the whole name.
  text_field_set(k_name_table[kFrom], "undefined");
  text_field_set(sakusen_table[kFrom].s_name, "undefined");
  for (const std::size_t kind : {1, 2}) {
    const KindCase& k = kCases[kind];
    enter("Zed");
    press(KEY_INPUT_SPACE);
    run(k.save);
    EXPECT_TRUE(fs::is_regular_file(file(k, "Zed"))) << k.what;
    EXPECT_FALSE(fs::exists(file(k, "undefinedZed"))) << k.what;
  }
}

TEST_F(UserFileScreens, SavingNamesAsksBeforeOverwritingAndReports) {
  for (const KindCase& k : kCases) {
    SCOPED_TRACE(k.what);
    // No file yet: the entry alone, no question.
    enter("one");
    press(KEY_INPUT_SPACE);
    run(k.save);
    EXPECT_NE(find_entry(k.save_none), nullptr);
    const std::string one = std::string(k.prefix) + "one" + k.extension;
    EXPECT_TRUE(drawn_at(named(k.saved_file, one), 187, 385));
    ASSERT_TRUE(fs::is_regular_file(file(k, "one")));
    // The same name again: asked; no starts the entry again, yes writes.
    t::clear_drawn_text();
    enter("one");
    click_button_a(8);
    enter("one");
    click_button_a(4);
    press(KEY_INPUT_SPACE);
    run(k.save);
    EXPECT_EQ(times_drawn(entry_name(k.overwrite)), 2);
    EXPECT_TRUE(drawn_at(named(k.overwrite_file, one), 187, 369));
    EXPECT_NE(find_entry(k.saved), nullptr);
    // A name that differs in case only is not asked about.
    t::clear_drawn_text();
    enter("ONE");
    press(KEY_INPUT_SPACE);
    run(k.save);
    EXPECT_EQ(find_entry(k.overwrite), nullptr);
    EXPECT_EQ(files_in(k).size(), 2u);
    // Esc in the entry leaves without writing.
    cancel();
    run(k.save);
    EXPECT_EQ(files_in(k).size(), 2u);
  }
}

TEST_F(UserFileScreens, ClickingAListedFileTakesItsNameUpToTheFirstDot) {
  const KindCase& k = kCases[0];
  good_file(k, "x.y");
  const std::string long_name(34, 'n');
  good_file(k, long_name);
  click(kRow1);  // r_x.y.qvr (after the long name)
  enter("");
  press(KEY_INPUT_SPACE);
  run(k.save);
  // "x" is taken: r_x.qvr is new, so no question.
  EXPECT_TRUE(fs::is_regular_file(file(k, "x")));
  click(kRow0);
  enter("");
  press(KEY_INPUT_SPACE);
  run(k.save);
  EXPECT_TRUE(fs::is_regular_file(file(k, std::string(30, 'n'))));
  EXPECT_EQ(files_in(k).size(), 4u);
  // A page key during the entry lists the next page, whose rows answer too.
  for (int i = 0; i < 18; ++i) good_file(k, std::string("p") + char('a' + i));
  t::clear_drawn_text();
  keep_frames();
  press(KEY_INPUT_DOWN);
  click(kRow1);
  cancel();
  run(k.save);
  const auto page_two = std::find_if(frames.begin(), frames.end(), [&](const Frame& f) {
    return frame_has(f, named(k.save_row, "r_x.y.qvr"), 187, 40);
  });
  ASSERT_NE(page_two, frames.end());
  EXPECT_TRUE(frame_has(*page_two, named(k.save_page, "2 2"), 187, 369));
  EXPECT_TRUE(frame_has(frames.back(), "x", 280, 433));
}

TEST_F(UserFileScreens, RefusedNamesWriteNothing) {
  const auto all_files = [&] {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder.path()))
      if (e.is_regular_file()) out.push_back(e.path().string());
    std::sort(out.begin(), out.end());
    return out;
  };
  for (const KindCase& k : kCases) {
    SCOPED_TRACE(k.what);
    fs::create_directories(dir(k));
    const auto before = all_files();
    for (const char* name : {"a/b", "a\\b", "..", "c:x", "a.b", "../../x"}) {
      SCOPED_TRACE(name);
      enter(name);
      press(KEY_INPUT_SPACE);  // the refusal read
      cancel();
      run(k.save);
      EXPECT_NE(find_entry(k.save_none), nullptr);
    }
    // Control characters cannot be typed, but a listed file's name may hold one.
    bytes_put(dir(k) / (std::string(k.prefix) + "a\tb" + k.extension), {'x'});
    const auto listed = all_files();
    click(kRow0);
    enter("");
    press(KEY_INPUT_SPACE);
    cancel();
    run(k.save);
    EXPECT_EQ(all_files(), listed);
    fs::remove(dir(k) / (std::string(k.prefix) + "a\tb" + k.extension));
    EXPECT_EQ(all_files(), before);
  }
}

TEST_F(UserFileScreens, AFailedWriteLeavesTheOldFileWhole) {
  for (const KindCase& k : kCases) {
    SCOPED_TRACE(k.what);
    enter("keep");
    press(KEY_INPUT_SPACE);
    run(k.save);
    const auto old = bytes_of(file(k, "keep"));
    // Change the source so that a write would show.
    rikisi_table[kFrom].nouryoku.tuki = 77;
    sakusen_table[kFrom].s_tatiai[0] = 7;
    rikisi_table[kFrom].k_waza[0] = 9;
    for (int n : {0, 1}) {
      SCOPED_TRACE(n);
      enter("keep");
      click_button_a(4);
      press(KEY_INPUT_SPACE);
      t::fail_file_operation(n);
      run(k.save);
      t::fail_file_operation(-1);
      EXPECT_TRUE(message_pair_shown(k.cannot_write, colour_text()));
      EXPECT_EQ(bytes_of(file(k, "keep")), old);
      EXPECT_EQ(files_in(k).size(), 1u);
    }
  }
}

TEST_F(UserFileScreens, AClosedWindowEndsEachOperationChangingNothing) {
  // The window goes after the queued input; the operation ends, the kit starts again.
  const auto closed = [&](const std::function<void()>& input, const std::function<void()>& op, int drawn) {
    t::clear_drawn_text();
    input();
    t::queue_close();
    op();
    EXPECT_EQ(game_state, kGameStateQuit);
    if (drawn != 0) {
      EXPECT_NE(find_entry(drawn), nullptr) << drawn;
    }
    restart_kit();
    fonts_create();
    game_state = kGameStateRunning;
  };
  for (const KindCase& k : kCases) {
    SCOPED_TRACE(k.what);
    good_file(k, "a");
    const auto before = files_in(k);
    const auto pick = [] { click(kRow0); };
    closed([] {}, k.erase, k.delete_list);
    closed(pick, k.erase, k.delete_confirm);
    closed([] {}, [&] { k.load(kFrom); }, 0);
    closed(
        pick, [&] { k.load(kFrom); }, k.load_confirm);
    EXPECT_EQ(files_in(k), before);
    EXPECT_EQ(sakusen_edited + rikisi_file_loaded, 0);
    closed([] {}, [&] { k.save(kFrom); }, k.save_list);
    closed([] { enter("a"); }, [&] { k.save(kFrom); }, k.overwrite);
    EXPECT_EQ(files_in(k), before);
    EXPECT_EQ(find_entry(k.saved), nullptr);
  }
}

TEST_F(UserFileScreens, EveryScreenFitsInBothLanguages) {
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    every_screen(lang == 0 ? "あさひ山" : "asahi");
  }
}

// The same on the world with the longest data of each language, under the
// layout check.
TEST_F(UserFileScreens, EveryScreenAsAPlayerSeesIt) {
  sweep([&](std::uint8_t lang) {
    // The longest name the entry takes: 30 bytes.
    std::string typed;
    for (int i = 0; i < 15; ++i) typed += lang == 0 ? "龍" : "WW";
    rikisi_table[kFrom].sikona_no = kFrom;
    every_screen(typed);
  });
}

}  // namespace
