// The user tactic-set files: each kind saved from one wrestler and loaded into
// another, the older S-set size, damaged and out-of-range files refused with
// nothing changed, names that fill their field, a failed write leaving the old file whole, refused names.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "model/editor_flags.h"
#include "model/le.h"
#include "model/sakusen.h"
#include "model/world.h"
#include "persist/user_sets.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"

namespace {

// Saves read the wrestler in slot kFrom and loads target the one in slot kInto, so a value found
// in kInto after a load came through the file. SetUp gives the two slots different modes and
// opening styles. The tests then read, patch or replace the saved bytes on disk between the save
// and the load.
constexpr int kFrom = 3;
constexpr int kInto = 500;

// A file that cannot be opened gives an empty vector, so a size check fails rather than the read
// throwing.
std::vector<char> bytes_of(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
// Replaces the whole file; the temporary stream closes at the end of the statement, so a load
// right after it sees all the bytes. The folder must exist already, because a failed open goes
// unreported here.
void bytes_put(const std::filesystem::path& p, const std::vector<char>& b) {
  std::ofstream(p, std::ios::binary).write(b.data(), static_cast<std::streamsize>(b.size()));
}

// The tables a load may touch, to show a refused one changed nothing.
struct TacticTables {
  std::vector<char> rikisi, sakusen, limits, k_names;
  static TacticTables take() {
    // Copies a table as raw bytes, record padding included, so a stray write anywhere in any
    // wrestler's record shows up, not just one in kInto.
    auto copy = [](const auto& t) {
      const char* p = reinterpret_cast<const char*>(t.data());
      return std::vector<char>(p, p + sizeof(t[0]) * t.size());
    };
    return {copy(rikisi_table), copy(sakusen_table), copy(sakusen_limit_table), copy(k_name_table)};
  }
  bool operator==(const TacticTables&) const = default;
};

class UserSetsTest : public testing_support::ScreenTest {
 protected:
  // Fills kFrom with values at or inside the limits the loader accepts. The refusal cases rely on
  // this: they break one byte of an otherwise valid file, so a new field needs an in-range value
  // here too.
  void SetUp() override {
    ScreenTest::SetUp();
    sakusen_edited = 0;
    // The fixed seed gives the same bytes on every run.
    std::mt19937 rng(7);
    // The upper bound is included: pick(19) gives 0 to 19, which is why 20 is the first refused
    // charge.
    auto pick = [&rng](int max) { return static_cast<int>(rng() % static_cast<unsigned>(max + 1)); };
    // Every tactic field of the source wrestler within its range, the name's
    // padding not NUL, so each byte has to travel.
    SakusenRecord& s = sakusen_table[kFrom];
    for (auto& v : s.k_tatiai) v = pick(19);
    for (auto& v : s.s_tatiai) v = static_cast<std::uint8_t>(pick(19));
    for (int k = 0; k < kSakusenSlots; ++k) {
      s.hanare_waza[k] = static_cast<std::int8_t>(pick(21));
      s.kumiai_waza[k] = static_cast<std::int8_t>(pick(21));
      s.hanare_percent[k] = static_cast<std::int8_t>(pick(100));
      s.kumiai_percent[k] = static_cast<std::int8_t>(pick(100));
      for (int c = 0; c < kSakusenConditions; ++c) {
        // The first two conditions run 0 to 5, the third 0 to 4 and the rest 0 to 2; the refusal
        // cases use 6, 5 and 3, one past each.
        s.hanare_cond[c][k] = static_cast<std::int8_t>(pick(c < 2 ? 5 : c == 2 ? 4 : 2));
        s.kumiai_cond[c][k] = static_cast<std::int8_t>(pick(c < 2 ? 5 : c == 2 ? 4 : 2));
      }
    }
    // Seven bytes: four letters, the NUL, then two more that a string copy would lose.
    std::memcpy(s.s_name.data(), "sset\0\x41\x42", 7);
    s.mode = sakusen_mode::sset;
    for (auto& v : sakusen_limit_table[kFrom]) v = static_cast<std::int8_t>(pick(127));
    std::memcpy(k_name_table[kFrom].data(), "kset\0\x43", 6);
    RikisiRecord& r = rikisi_table[kFrom];
    // Actions run from 4 to 21, so the action 3 patched in by the K test does not occur here by
    // chance.
    for (auto& v : r.k_waza) v = 4 + pick(17);
    // Either 999 or a count from 1 to 10.
    for (auto& v : r.k_waza_limit) v = pick(1) ? 999 : 1 + pick(9);
    r.k_open_style = 2;
    // Neither kset nor the source's sset, so a K load must visibly switch the mode and an S load
    // must visibly keep it.
    sakusen_table[kInto].mode = sakusen_mode::kitei;
    rikisi_table[kInto].k_open_style = 1;
  }
  // For example, user_set_k with "a" gives user_sakusen_k/k_a.qvk under the test folder.
  std::filesystem::path file(UserSetKind kind, const char* name) {
    return folder / (kind == user_set_k ? "user_sakusen_k" : "user_sakusen_s") /
           ((kind == user_set_k ? "k_" : "s_") + std::string(name) + (kind == user_set_k ? ".qvk" : ".qvs"));
  }
};

TEST_F(UserSetsTest, KSetTravelsWholeAndSwitchesToTheKSet) {
  for (int style : {0, 1, 2}) {
    SCOPED_TRACE(style);
    rikisi_table[kFrom].k_open_style = style;
    ASSERT_EQ(user_set_k_save(kFrom, "a"), user_file_ok);
    EXPECT_EQ(bytes_of(file(user_set_k, "a")).size(), kUserKFileBytes);
    // Cleared each round, or the 1 left by the previous load would satisfy the check below.
    sakusen_edited = 0;
    ASSERT_EQ(user_set_k_load(kInto, "a"), user_file_ok);
    const RikisiRecord &a = rikisi_table[kFrom], &b = rikisi_table[kInto];
    EXPECT_EQ(b.k_open_style, style);
    EXPECT_EQ(b.k_waza, a.k_waza);
    EXPECT_EQ(b.k_waza_limit, a.k_waza_limit);
    EXPECT_EQ(sakusen_table[kInto].k_tatiai, sakusen_table[kFrom].k_tatiai);
    EXPECT_EQ(k_name_table[kInto], k_name_table[kFrom]);
    EXPECT_EQ(sakusen_table[kInto].mode, sakusen_mode::kset);
    EXPECT_EQ(sakusen_edited, 1);
  }
  // A hand-made opening: first limit 999 with first action 3 reads as style 2.
  auto b = bytes_of(file(user_set_k, "a"));
  // In the K file the name takes bytes 0 to 31, the first action starts at 32 and the first limit
  // at 52, both little-endian 32-bit values.
  le::put_i32(reinterpret_cast<std::uint8_t*>(&b[32]), 3);
  le::put_i32(reinterpret_cast<std::uint8_t*>(&b[52]), 999);
  bytes_put(file(user_set_k, "a"), b);
  ASSERT_EQ(user_set_k_load(kInto, "a"), user_file_ok);
  EXPECT_EQ(rikisi_table[kInto].k_open_style, 2);
}

TEST_F(UserSetsTest, SSetTravelsWholeKeepingTheModeAndOlderFilesGetNoLimits) {
  ASSERT_EQ(user_set_s_save(kFrom, "b"), user_file_ok);
  EXPECT_EQ(bytes_of(file(user_set_s, "b")).size(), kUserSFileBytes);
  ASSERT_EQ(user_set_s_load(kInto, "b"), user_file_ok);
  // Starts from the source record, then takes back from the target the three fields an S load
  // leaves alone: the mode, the K charges and the padding.
  SakusenRecord expected = sakusen_table[kFrom];
  expected.mode = sakusen_mode::kitei;
  expected.k_tatiai = sakusen_table[kInto].k_tatiai;
  expected.pad2658 = sakusen_table[kInto].pad2658;
  EXPECT_EQ(sakusen_compare(sakusen_table[kInto], expected, kInto), "");
  EXPECT_EQ(sakusen_limit_table[kInto], sakusen_limit_table[kFrom]);
  EXPECT_EQ(sakusen_edited, 1);

  auto b = bytes_of(file(user_set_s, "b"));
  // Cutting the tail is enough to make an older file, since the limits come last.
  b.resize(kUserSLegacyBytes);
  bytes_put(file(user_set_s, "b"), b);
  // Non-zero beforehand, so the zeros checked below must have been written by the load.
  sakusen_limit_table[kInto].fill(9);
  ASSERT_EQ(user_set_s_load(kInto, "b"), user_file_ok);
  EXPECT_EQ(sakusen_compare(sakusen_table[kInto], expected, kInto), "");
  for (auto v : sakusen_limit_table[kInto]) ASSERT_EQ(v, 0);
}

TEST_F(UserSetsTest, DamagedOrOutOfRangeFilesAreRefusedChangingNothing) {
  ASSERT_EQ(user_set_k_save(kFrom, "k"), user_file_ok);
  ASSERT_EQ(user_set_s_save(kFrom, "s"), user_file_ok);
  const auto k = bytes_of(file(user_set_k, "k"));
  const auto s = bytes_of(file(user_set_s, "s"));
  struct Case {
    const char* what;
    UserSetKind kind;
    std::size_t size;    // the file cut or grown to this size
    std::size_t offset;  // then this byte set to `value` (offset past the end: none)
    char value;
  };
  const Case cases[] = {
      {"K short", user_set_k, 131, 999, 0},
      {"K long", user_set_k, 133, 999, 0},
      {"K action 22", user_set_k, 132, 72, 22},
      {"K negative limit", user_set_k, 132, 95, '\x80'},
      {"K limit 1000", user_set_k, 132, 93, 4},  // 999 becomes 999 + 4 * 256
      {"K charge 20", user_set_k, 132, 112, 20},
      {"S short", user_set_s, 2836, 99999, 0},
      {"S between sizes", user_set_s, 2700, 99999, 0},
      {"S long", user_set_s, 2838, 99999, 0},
      {"S charge 20", user_set_s, 2837, 36, 20},
      {"S action 22", user_set_s, 2837, 236, 22},
      {"S percent 101", user_set_s, 2837, 237, 101},
      {"S c_ring 6", user_set_s, 2837, 437, 6},
      {"S c_yotsu 5", user_set_s, 2837, 437 + 200, 5},
      {"S grip 3", user_set_s, 2837, 2636, 3},
      {"S limit 128", user_set_s, 2837, 2836, '\x80'},
  };
  // One snapshot serves all the cases, so a change made by an earlier refusal would also fail the
  // later ones.
  const TacticTables before = TacticTables::take();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto b = c.kind == user_set_k ? k : s;
    // The random limit could be small, so it is pinned to 999, bytes E7 03 00 00 from offset 92.
    // Writing 4 at 93 then gives 1255, and 0x80 at 95 sets the sign bit.
    if (c.kind == user_set_k) le::put_i32(reinterpret_cast<std::uint8_t*>(&b[92]), 999);
    // Resized before the byte is set, so an offset is judged against the new size; 999 and 99999
    // lie past the end and leave the bytes alone.
    b.resize(c.size, 0);
    if (c.offset < b.size()) b[c.offset] = c.value;
    bytes_put(file(c.kind, "bad"), b);
    sakusen_edited = 0;
    const int got = c.kind == user_set_k ? user_set_k_load(kInto, "bad") : user_set_s_load(kInto, "bad");
    EXPECT_EQ(got, user_file_cannot_open);
    EXPECT_EQ(sakusen_edited, 0);
    EXPECT_TRUE(TacticTables::take() == before);
  }
  // An absent file has its own result, distinct from a damaged one.
  EXPECT_EQ(user_set_k_load(kInto, "missing"), user_file_no_file);
  EXPECT_EQ(sakusen_edited, 0);
}

TEST_F(UserSetsTest, ANameFillingItsFieldIsCutOnACharacterAndTerminated) {
  ASSERT_EQ(user_set_k_save(kFrom, "k"), user_file_ok);
  ASSERT_EQ(user_set_s_save(kFrom, "s"), user_file_ok);
  const std::string a29(29, 'A'), a30(30, 'A'), a31(31, 'A');
  // The second byte, 0x52, is also the letter R, so a cut has to look at the lead byte before it.
  const std::string kanji = "\x8E\x52";  // one double-byte character
  struct Case {
    std::string stored;  // the 32 name bytes of the file, no NUL among them
    std::string loaded;
  };
  // The field holds 31 bytes and a NUL. After 30 letters the character would fill indexes 30 and
  // 31, so both its bytes go; after 29 it fills 29 and 30 and stays, and only the C is dropped.
  const Case cases[] = {
      {a31 + "B", a31},
      {a30 + kanji, a30},   // the character would end in the last byte
      {a31 + "\x8E", a31},  // a lead byte last
      {a29 + kanji + "C", a29 + kanji},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loaded.size());
    ASSERT_EQ(c.stored.size(), 32u);
    for (UserSetKind kind : {user_set_k, user_set_s}) {
      auto b = bytes_of(file(kind, kind == user_set_k ? "k" : "s"));
      // The name leads both file kinds, so one overwrite serves K and S alike.
      std::memcpy(b.data(), c.stored.data(), 32);
      bytes_put(file(kind, "long"), b);
      ASSERT_EQ(kind == user_set_k ? user_set_k_load(kInto, "long") : user_set_s_load(kInto, "long"), user_file_ok);
      const auto& name = kind == user_set_k ? k_name_table[kInto] : sakusen_table[kInto].s_name;
      // strnlen keeps the read inside the field even if the terminator is absent.
      EXPECT_EQ(std::string(name.data(), strnlen(name.data(), name.size())), c.loaded);
      EXPECT_EQ(name.back(), '\0');
    }
  }
}

TEST_F(UserSetsTest, AFailedWriteLeavesTheOldFileWhole) {
  ASSERT_EQ(user_set_s_save(kFrom, "keep"), user_file_ok);
  const auto old = bytes_of(file(user_set_s, "keep"));
  // Changes the source, so a save that did go through would no longer match the old bytes.
  sakusen_table[kFrom].hanare_waza.fill(5);
  for (int n : {0, 1}) {
    SCOPED_TRACE(n);
    plat::test::fail_file_operation(n);
    const int got = user_set_s_save(kFrom, "keep");
    // Disarmed before the checks, so that the forced failure cannot reach later file work.
    plat::test::fail_file_operation(-1);
    EXPECT_EQ(got, user_file_cannot_write);
    EXPECT_EQ(bytes_of(file(user_set_s, "keep")), old);
    // One entry in the folder means the failed save left no partial file beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "user_sakusen_s"), {}), 1);
  }
  // The folder cannot be made: a plain file stands in its place.
  bytes_put(folder / "user_sakusen_k", {'x'});
  EXPECT_EQ(user_set_k_save(kFrom, "k"), user_file_cannot_write);
  EXPECT_EQ(user_set_k_load(kInto, "k"), user_file_no_file);
  EXPECT_EQ(user_set_delete(user_set_k, "k"), user_file_no_file);
}

TEST_F(UserSetsTest, NamesThatLeaveTheFolderAreRefusedAndNothingIsWritten) {
  // A good save first, so the folder exists and the final listing has one known file to hold.
  ASSERT_EQ(user_set_k_save(kFrom, "ok"), user_file_ok);
  for (const char* name : {"../x", "a/b", "a\\b", "..", "c:x", "a\x01", "a\tb"}) {
    SCOPED_TRACE(name);
    plat::test::queue_key_down(KEY_INPUT_RETURN);
    plat::test::queue_key_up(KEY_INPUT_RETURN);
    EXPECT_EQ(user_set_k_save(kFrom, name), user_file_bad_name);
    // Load and delete report a refused name as a missing file; save alone returns
    // user_file_bad_name.
    EXPECT_EQ(user_set_k_load(kInto, name), user_file_no_file);
    EXPECT_EQ(user_set_delete(user_set_k, name), user_file_no_file);
  }
  EXPECT_EQ(sakusen_edited, 0);
  std::vector<std::string> left;
  // Walks the whole tree, so a file written to a subfolder through "a/b" would be found as well.
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder.path()))
    if (e.is_regular_file() && e.path().extension() == ".qvk") left.push_back(e.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"k_ok.qvk"});
  EXPECT_EQ(user_set_delete(user_set_k, "ok"), user_file_ok);
  EXPECT_FALSE(std::filesystem::exists(file(user_set_k, "ok")));
  EXPECT_EQ(user_set_delete(user_set_k, "ok"), user_file_no_file);
}

}  // namespace
