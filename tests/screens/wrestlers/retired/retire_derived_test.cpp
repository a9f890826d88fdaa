// The derived lists rebuilt at each opening of the retired-wrestler list: the
// highest-rank order, one stable's rows, the clamp of a rank number, the
// deletion of old numbered files, the rollover into numbered files, the
// index of ids, and the failures of the pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/paths.h"
#include "model/saved.h"
#include "model/shell.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "platform/win_files.h"
#include "screens/wrestlers/retired/retire_files.h"
#include "screens/wrestlers/retired/retire_index.h"
#include "support/paced_input.h"
#include "support/retired_archive.h"
#include "support/screen_fixture.h"

namespace {

using namespace testing_support;
namespace t = plat::test;
constexpr int kRow = 1205;

class RetireDerived : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    game_state = kGameStateRunning;
  }
  // The archive of rows given as (id, stable, class, number), in retirement order.
  static std::vector<Retiree> archive(const std::vector<std::array<int, 4>>& rows) {
    std::vector<Retiree> out;
    for (const auto& r : rows) {
      out.push_back({retired_row(r[0], static_cast<std::int8_t>(r[1]), static_cast<std::int8_t>(r[2]),
                                 static_cast<std::int8_t>(r[3])),
                     {},
                     true});
    }
    return out;
  }
  static std::string rows_of(const std::vector<Retiree>& all, const std::vector<int>& ids) {
    std::string bytes;
    for (const int id : ids) {
      for (const Retiree& w : all) {
        if (w.row.rikisiID == id) bytes += row_bytes(w.row);
      }
    }
    return bytes;
  }
};

// The highest-rank list: the four san'yaku classes in archive order, then
// maegasira and jyuuryou by number; lower ranks left out; every row a copy
// of its archive row; the own-stable list of h -1 one empty file.
TEST_F(RetireDerived, HighestRankOrderOverEveryStable) {
  // clang-format off
  const auto all = archive({{1, 0, 0, 1}, {2, 1, 4, 16}, {3, 2, 3, 1}, {4, 3, 0, 1}, {5, 4, 4, 1},
                            {6, 5, 5, 3},  {7, 6, 6, 5},  {8, 7, 1, 1},  {9, 8, 2, 2},  {10, 9, 5, 1}});
  // clang-format on
  retired_archive_write(all);
  ASSERT_EQ(retirerikisi_derived_build(-1), 1);
  EXPECT_EQ(retirerikisi_saikoui_count, 9);
  EXPECT_EQ(file_bytes(paths.retirerikisi_saikoui_dat), rows_of(all, {1, 4, 8, 9, 3, 5, 2, 10, 6}));
  EXPECT_EQ(retirerikisi_saikoui_file_size[0], 9 * kRow);
  EXPECT_LT(retirerikisi_saikoui_file_size[1], 0);
  EXPECT_EQ(retirerikisi_jiheya_count, 0);
  EXPECT_TRUE(std::filesystem::exists(plat::host_path(paths.retirerikisi_jiheya_dat)));
  EXPECT_EQ(retirerikisi_jiheya_file_size[0], 0);
  EXPECT_EQ(retirerikisi_file_size[0], 10 * kRow);
  EXPECT_EQ(game_state, kGameStateRunning);
}

// One stable: its rows in archive order, and only its sekitori in the
// ranked list; a stable without sekitori leaves an empty ranked file.
TEST_F(RetireDerived, OneStablesRows) {
  const auto all = archive({{1, 3, 6, 1}, {2, 1, 0, 1}, {3, 3, 4, 5}, {4, 3, 1, 1}, {5, 2, 4, 1}, {6, 3, 9, 1}});
  retired_archive_write(all);
  ASSERT_EQ(retirerikisi_derived_build(3), 1);
  EXPECT_EQ(retirerikisi_jiheya_count, 4);
  EXPECT_EQ(file_bytes(paths.retirerikisi_jiheya_dat), rows_of(all, {1, 3, 4, 6}));
  EXPECT_EQ(file_bytes(paths.retirerikisi_saikoui_dat), rows_of(all, {4, 3}));
  ASSERT_EQ(retirerikisi_derived_build(7), 1);
  EXPECT_EQ(retirerikisi_jiheya_count, 0);
  EXPECT_EQ(retirerikisi_saikoui_count, 0);
  EXPECT_EQ(file_bytes(paths.retirerikisi_saikoui_dat), "");
}

// A maegasira or jyuuryou number outside 1-19 is placed as 1 or 19, never lost.
TEST_F(RetireDerived, RankNumberOutsideItsRangeIsClamped) {
  const auto all = archive({{1, 0, 4, 25}, {2, 0, 4, 0}, {3, 0, 4, 3}, {4, 0, 5, -1}, {5, 0, 5, 19}, {6, 0, 4, 19}});
  retired_archive_write(all);
  ASSERT_EQ(retirerikisi_derived_build(-1), 1);
  EXPECT_EQ(retirerikisi_saikoui_count, 6);
  EXPECT_EQ(file_bytes(paths.retirerikisi_saikoui_dat), rows_of(all, {2, 3, 1, 6, 4, 5}));
  EXPECT_EQ(file_bytes(paths.retirerikisi_saikoui_dat).find(std::string(kRow, '\0')), std::string::npos);
}

// Old numbered files go from 2 on up to the first gap; rows roll over into
// numbered files when a file would pass the limit.
TEST_F(RetireDerived, OldFilesDeletedAndRowsRollOver) {
  std::vector<std::array<int, 4>> rows;
  for (int i = 0; i < 7; ++i) rows.push_back({100 + i, 1, 4, i + 1});
  const auto all = archive(rows);
  retired_archive_write(all, {2, 0, 0});  // the archive itself split too
  folder.write_file("data/dat/retirerikisi_jiheya2.dat", "x");
  folder.write_file("data/dat/retirerikisi_jiheya4.dat", "y");
  ASSERT_EQ(retirerikisi_derived_build(1, 3 * kRow), 1);
  EXPECT_EQ(file_bytes("data\\dat\\retirerikisi_jiheya.dat"), rows_of(all, {100, 101, 102}));
  EXPECT_EQ(file_bytes("data\\dat\\retirerikisi_jiheya2.dat"), rows_of(all, {103, 104, 105}));
  EXPECT_EQ(file_bytes("data\\dat\\retirerikisi_jiheya3.dat"), rows_of(all, {106}));
  EXPECT_EQ(file_bytes("data\\dat\\retirerikisi_jiheya4.dat"), rows_of(all, {}) + "y");
  EXPECT_EQ(file_bytes("data\\dat\\retirerikisi_saikoui3.dat"), rows_of(all, {106}));
  EXPECT_EQ(retirerikisi_jiheya_file_size[2], kRow);
  // The fourth file is the stale one the deletion stopped before.
  EXPECT_EQ(retirerikisi_jiheya_file_size[3], 1);
  EXPECT_EQ(retirerikisi_file_size[3], kRow);
  // The index gives the position across the archive's files.
  EXPECT_EQ(retired_position_of(105), 5 * kRow);
  EXPECT_EQ(retired_position_of(99), -1);
  const FamilySpot spot = family_locate(retirerikisi_file_size, 4 * kRow, kRow);
  EXPECT_TRUE(spot.found);
  EXPECT_EQ(spot.file, 2);
  EXPECT_EQ(spot.offset, 0);
  EXPECT_FALSE(family_locate(retirerikisi_file_size, 7 * kRow, kRow).found);
}

// A missing archive shows the pass's message and the build fails without
// ending the game; a truncated archive is read as far as its whole records.
TEST_F(RetireDerived, MissingAndTruncatedArchives) {
  auto all = archive({{1, 0, 0, 1}, {2, 0, 4, 2}, {3, 0, 5, 1}});
  retired_archive_write(all);
  std::filesystem::remove(plat::host_path(paths.retirerikisi_dat));
  retire_count = 3;
  t::queue_key_press(KEY_INPUT_RETURN);
  EXPECT_EQ(retirerikisi_derived_build(-1), 0);
  EXPECT_TRUE(message_pair_shown(11829));
  EXPECT_EQ(game_state, kGameStateRunning);

  retired_archive_write(all);
  const std::string bytes = file_bytes(paths.retirerikisi_dat);
  folder.write_file("data/dat/retirerikisi.dat", bytes.substr(0, 2 * kRow + 700));
  retire_count = 5;  // more than the files hold
  ASSERT_EQ(retirerikisi_derived_build(-1), 1);
  EXPECT_EQ(retirerikisi_saikoui_count, 2);
  EXPECT_EQ(file_bytes(paths.retirerikisi_saikoui_dat), rows_of(all, {1, 2}));
}

}  // namespace
