// The membership history from synthetic archives: each kind of line and its
// date, snapshots past today, an entry before the first snapshot, missing
// and short files, and both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/le.h"
#include "platform/cp932.h"
#include "screens/stables/editor/shozoku_history.h"
#include "ui/frame.h"
#include "../stables_fixture.h"

namespace stables_test {
namespace {

constexpr std::size_t kShozokuBytes = 3548;
constexpr std::size_t kTosiyoriBytes = 41376;
constexpr std::int32_t kId = 1000;
constexpr int kSlot = 7;

// One tournament of the archives: the wrestler's stable (-1 absent), its
// serial and name, its elder row's faction and that faction's name.
struct Snap {
  int stable;
  std::int32_t serial;
  const char* stable_name;
  int faction;
  const char* faction_name;
};

class ShozokuHistory : public StableScreens {
 protected:
  void SetUp() override {
    StableScreens::SetUp();
    rikisi_table[kSlot].rikisiID = kId;
    rikisi_table[kSlot].nyuumon_year = 1;
    rikisi_table[kSlot].nyuumon_month = 3;
    year = 2;
    month = 1;
  }
  // The snapshots from tournament `first` on; with `first` the first of the
  // second elder file, the membership file holds zeros before them and the
  // elder snapshots go to tosiyori2.dat.
  void archives_write(const std::vector<Snap>& snaps, std::size_t tosiyori_cut = 0, std::size_t first = 0) {
    std::string members, elders;
    for (std::size_t i = 0; i < snaps.size(); ++i) {
      const Snap& s = snaps[i];
      std::string m(kShozokuBytes, '\0'), t(kTosiyoriBytes, '\0');
      auto* mp = reinterpret_cast<std::uint8_t*>(m.data());
      auto* tp = reinterpret_cast<std::uint8_t*>(t.data());
      const std::size_t n = first + i;
      const auto y = static_cast<std::int32_t>(n / 6 + 1), mo = static_cast<std::int32_t>(2 * (n % 6) + 1);
      for (auto* p : {mp, tp}) {
        le::put_i32(p, y);
        le::put_i32(p + 4, mo);
      }
      for (int p = 0; p < kRikisiCount; ++p) le::put_i32(mp + 8 + 5 * p, -1);
      if (s.stable >= 0) {
        le::put_i32(mp + 8 + 5 * 3, kId);
        le::put_i8(mp + 8 + 5 * 3 + 4, static_cast<std::int8_t>(s.stable));
      }
      for (int r = 0; r < kTosiyoriCount; ++r) le::put_i8(tp + 8 + 64 * r + 12, -1);
      // Row 0 of another stable first, then the wrestler's stable's row.
      le::put_i8(tp + 8 + 64 * 0 + 12, 40);
      le::put_i8(tp + 8 + 64 * 5 + 12, static_cast<std::int8_t>(std::max(s.stable, 0)));
      le::put_i8(tp + 8 + 64 * 5 + 13, static_cast<std::int8_t>(s.faction));
      const std::size_t itimon = 8 + 400 * 64, heya = itimon + 54 * 28, names = heya + 54 * 252;
      if (s.faction >= 0)
        t.replace(itimon + 28 * static_cast<std::size_t>(s.faction), std::strlen(s.faction_name), s.faction_name);
      if (s.stable >= 0) {
        le::put_i32(tp + heya + 252 * static_cast<std::size_t>(s.stable) + 240, s.serial);
        t.replace(names + 12 * static_cast<std::size_t>(s.stable), std::strlen(s.stable_name), s.stable_name);
      }
      members += m;
      elders += t;
    }
    if (tosiyori_cut > 0) elders.resize(elders.size() - tosiyori_cut);
    if (first == 0) {
      folder.write_file("data/dat/shozoku.dat", members);
      folder.write_file("data/dat/tosiyori.dat", elders);
      return;
    }
    std::ofstream out(folder / "data/dat/shozoku.dat", std::ios::binary | std::ios::trunc);
    out.seekp(static_cast<std::streamoff>(first * kShozokuBytes));
    out.write(members.data(), static_cast<std::streamsize>(members.size()));
    out.close();
    folder.write_file("data/dat/tosiyori2.dat", elders);
  }
  static void back() { tap_button_a(1); }
  static bool line(int n, const std::string& text) { return drawn_at(text, 187, 40 + 16 * n); }
  static std::string kind(int entry) { return fmt(entry); }
};

TEST_F(ShozokuHistory, EachKindOfLineAndItsDate) {
  archives_write({
      {5, 300, "A", 2, "F"},  // 1/1, before his entry
      {5, 300, "A", 2, "F"},  // 1/3 entry
      {5, 300, "A", 2, "F"},  // 1/5 no change
      {5, 300, "B", 2, "F"},  // 1/7 renamed: dated 1/5
      {5, 300, "B", 3, "G"},  // 1/9 new faction: dated 1/7
      {6, 301, "C", 3, "G"},  // 1/11 moved: dated 1/9
      {6, 301, "D", 3, "G"},  // 2/1 renamed: dated 1/11 of the year before
      {6, 302, "E", 3, "G"},  // 2/3 past today: not shown
  });
  back();
  plat::test::clear_drawn_text();
  shozoku_history_show(kSlot);
  EXPECT_TRUE(line(0, fmt(10072, 1, 3, kind(10068), "F", "A", 6, 300)));
  EXPECT_TRUE(line(1, fmt(10072, 1, 5, kind(10070), "F", "B", 6, 300)));
  EXPECT_TRUE(line(2, fmt(10072, 1, 7, kind(10071), "G", "B", 6, 300)));
  EXPECT_TRUE(line(3, fmt(10072, 1, 9, kind(10069), "G", "C", 7, 301)));
  EXPECT_TRUE(line(4, fmt(10072, 1, 11, kind(10070), "G", "D", 7, 301)));
  EXPECT_EQ(find_at(187, 40 + 16 * 5), nullptr);
  EXPECT_TRUE(drawn_at(fmt(10073, "R7"), 200, 0));
  EXPECT_TRUE(drawn_at(fmt(10074), 3, 97));
}

TEST_F(ShozokuHistory, StartsAndAbsences) {
  // Absent from his entry's snapshot: the first line is a move. An entry
  // dated before the first snapshot starts at snapshot 0.
  archives_write({{-1, 0, "", -1, ""}, {-1, 0, "", -1, ""}, {5, 300, "A", -1, ""}});
  back();
  plat::test::clear_drawn_text();
  shozoku_history_show(kSlot);
  EXPECT_TRUE(line(0, fmt(10072, 1, 3, kind(10069), "", "A", 6, 300)));
  rikisi_table[kSlot].nyuumon_year = 0;
  rikisi_table[kSlot].nyuumon_month = 1;
  archives_write({{5, 300, "A", 2, "F"}, {5, 300, "A", 2, "F"}});
  back();
  plat::test::clear_drawn_text();
  shozoku_history_show(kSlot);
  EXPECT_TRUE(line(0, fmt(10072, 0, 11, kind(10069), "F", "A", 6, 300)));
  EXPECT_EQ(find_at(187, 56), nullptr);
}

TEST_F(ShozokuHistory, MissingAndShortFiles) {
  back();
  plat::test::clear_drawn_text();
  shozoku_history_show(kSlot);
  expect_drawn(fmt(10058), 187, 417, GetColor(255, 255, 255));
  archives_write({{5, 300, "A", 2, "F"}, {5, 300, "A", 2, "F"}, {5, 300, "B", 2, "F"}}, 100);
  back();
  plat::test::clear_drawn_text();
  shozoku_history_show(kSlot);
  EXPECT_TRUE(line(0, fmt(10072, 1, 3, kind(10068), "F", "A", 6, 300)));
  EXPECT_TRUE(drawn_at(fmt(10066, 0), 187, 417));
  std::filesystem::remove(folder / "data/dat/tosiyori.dat");
  back();
  plat::test::clear_drawn_text();
  shozoku_history_show(kSlot);
  EXPECT_TRUE(drawn_at(fmt(10064), 187, 417));
  EXPECT_EQ(find_at(187, 40), nullptr);
}

TEST_F(ShozokuHistory, SnapshotsOfTheSecondElderFile) {
  // 12,672 elder snapshots fill a file: tournament 12,672 (year 2113,
  // month 1) is the first of tosiyori2.dat.
  constexpr std::size_t kSecondFile = 12672;
  rikisi_table[kSlot].nyuumon_year = 2113;
  rikisi_table[kSlot].nyuumon_month = 1;
  year = 2114;
  archives_write({{5, 300, "A", 2, "F"}, {6, 301, "B", 2, "F"}}, 0, kSecondFile);
  std::filesystem::remove(folder / "data/dat/tosiyori.dat");
  back();
  plat::test::clear_drawn_text();
  shozoku_history_show(kSlot);
  EXPECT_TRUE(line(0, fmt(10072, 2113, 1, kind(10068), "F", "A", 6, 300)));
  EXPECT_TRUE(line(1, fmt(10072, 2113, 1, kind(10069), "F", "B", 7, 301)));
  EXPECT_EQ(find_at(187, 417), nullptr);
  // The second file missing: its message with the file index.
  std::filesystem::remove(folder / "data/dat/tosiyori2.dat");
  back();
  plat::test::clear_drawn_text();
  shozoku_history_show(kSlot);
  EXPECT_TRUE(drawn_at(fmt(10065, 1), 187, 417));
  EXPECT_EQ(find_at(187, 40), nullptr);
}

TEST_F(ShozokuHistory, LongHistoryPages) {
  // His entry and 24 renamings: 22 lines on the first page, 3 on the last.
  std::vector<Snap> snaps;
  for (int i = 0; i < 26; ++i) snaps.push_back({5, 300, i % 2 == 1 ? "A" : "B", 2, "F"});
  archives_write(snaps);
  year = 10;
  const auto rename_line = [&](int i) {  // the line of snapshot i >= 2, dated a tournament before
    const int y = (i - 1) / 6 + 1, m = 2 * ((i - 1) % 6) + 1;
    return fmt(10072, y, m, kind(10070), "F", i % 2 == 1 ? "A" : "B", 6, 300);
  };
  const UiRect next = ui_fixed_button_rect(kPanelNextArrow), prev = ui_fixed_button_rect(kPanelPrevArrow);
  tap_centre(next.x1, next.y1, next.x2, next.y2);
  tap_centre(next.x1, next.y1, next.x2, next.y2);  // on the last page: nothing
  key(200);                                        // Up: the first page
  tap_centre(prev.x1, prev.y1, prev.x2, prev.y2);  // on the first page: nothing
  key(208);                                        // Down: the last page
  back();
  keep_frames();
  shozoku_history_show(kSlot);
  ASSERT_EQ(frames.size(), 4u);
  for (const std::size_t f : {std::size_t{0}, std::size_t{2}}) {
    EXPECT_TRUE(frame_has(frames[f], fmt(10072, 1, 3, kind(10068), "F", "A", 6, 300), 187, 40));
    EXPECT_TRUE(frame_has(frames[f], rename_line(22), 187, 40 + 16 * 21));
    EXPECT_EQ(frame_text_at(frames[f], 187, 40 + 16 * 22), "");
    EXPECT_TRUE(frame_has(frames[f], fmt(10059, 1, 2), 3, 78));
  }
  for (const std::size_t f : {std::size_t{1}, std::size_t{3}}) {
    EXPECT_TRUE(frame_has(frames[f], rename_line(23), 187, 40));
    EXPECT_TRUE(frame_has(frames[f], rename_line(25), 187, 40 + 16 * 2));
    EXPECT_EQ(frame_text_at(frames[f], 187, 40 + 16 * 3), "");
    EXPECT_TRUE(frame_has(frames[f], fmt(10059, 2, 2), 3, 78));
    EXPECT_TRUE(frame_has(frames[f], fmt(10074), 3, 97));
  }
  // One page: no page number.
  snaps.resize(23);
  archives_write(snaps);
  back();
  frames.clear();
  shozoku_history_show(kSlot);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_TRUE(frame_has(frames[0], rename_line(22), 187, 40 + 16 * 21));
  EXPECT_EQ(frame_text_at(frames[0], 3, 78), "");
}

TEST_F(ShozokuHistory, BothLanguagesFit) {
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    const std::string name = plat::cp932_from_utf8(lang == 0 ? "大日本山岳" : "Takanohana");
    text_field_set(sikona_table[static_cast<std::size_t>(rikisi_table[kSlot].sikona_no)], name);
    archives_write({{5, 300, name.c_str(), 2, name.c_str()},
                    {53, 99999, name.c_str(), 53, name.c_str()},
                    {53, 99999, name.c_str(), 52, name.c_str()}},
                   100);
    back();
    shozoku_history_show(kSlot);
    std::vector<Snap> many;
    for (int i = 0; i < 40; ++i) many.push_back({5, 300, i % 2 == 1 ? "A" : "B", 2, name.c_str()});
    archives_write(many);
    year = 10;
    back();
    shozoku_history_show(kSlot);
    archives_write({{5, 300, name.c_str(), 2, name.c_str()},
                    {53, 99999, name.c_str(), 53, name.c_str()},
                    {53, 99999, name.c_str(), 52, name.c_str()}},
                   100);
    for (const char* f : {"data/dat/tosiyori.dat", "data/dat/shozoku.dat"}) {
      std::filesystem::remove(folder / f);
      back();
      shozoku_history_show(kSlot);
    }
    check_drawn_text();
    check_format_mismatches();
  }
}

}  // namespace
}  // namespace stables_test
