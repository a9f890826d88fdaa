// The retired-wrestler archives: each family's size is its records times the
// record size with the fields at their offsets, the withdrawal rows moved
// with their index entry and the slot's file emptied, the choice of the
// family's file at the limit, and a failed open that changes no family nor
// retire_count.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/le.h"
#include "model/saved.h"
#include "people/retire_archive.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "people_fixture.h"

namespace {

using namespace people_testing;
using namespace std::string_literals;
namespace fs = std::filesystem;

class Archives : public PeopleTest {
 protected:
  std::string bytes(const std::string& rel) const { return folder.read_file(rel); }
  std::uintmax_t size(const std::string& rel) const { return fs::file_size(folder / rel); }
  static std::int32_t i32_at(const std::string& b, std::size_t at) {
    return le::i32(reinterpret_cast<const std::uint8_t*>(b.data()) + at);
  }
  void sparse(const std::string& rel, std::uintmax_t bytes) {
    folder.write_file(rel, "");
    fs::resize_file(folder / rel, bytes);
  }
};

TEST_F(Archives, EachFamilyHoldsItsRecordsAtTheirOffsets) {
  RikisiRecord& r = rikisi_table[30];
  r.rikisiID = 4242;
  r.nyuumon_year = 1;
  r.nyuumon_month = 9;
  r.saikoui_nameid = 4;
  r.saikoui_suuji = 7;
  r.wintotal = 321;
  r.hist_yuushou[0] = 1;
  r.hist_win[0] = 11;
  r.hist_lost[179] = 3;
  r.tournament_flag = 2;
  r.tournament_win = 6;
  r.age = 34;
  r.sindesi_flag = 1;
  sanyaku_basho[30] = 5;
  binnshousei_na_max[30] = 44;
  // Two withdrawal rows and a stray byte.
  std::string rows(2 * kKyuujouEntryBytes + 1, '\0');
  rows[0] = 'a';
  rows[kKyuujouEntryBytes] = 'b';
  folder.write_file("data/dat/kyuujou30.dat", rows);

  ASSERT_EQ(retire_archives_write(30), 0);
  ASSERT_EQ(retire_archives_write(31), 0);  // never withdrew: an entry of 0 rows
  EXPECT_EQ(retire_count, 2);

  EXPECT_EQ(size("data/dat/retirerikisi.dat"), 2 * kRetireRikisiRecordBytes);
  EXPECT_EQ(size("data/dat/r_kiroku.dat"), 2 * kRetireKirokuRecordBytes);
  EXPECT_EQ(size("data/dat/r_kyuujou_index.dat"), 2 * kKyuujouIndexEntryBytes);
  EXPECT_EQ(bytes("data/dat/r_kyuujou.dat"), rows.substr(0, 2 * kKyuujouEntryBytes));
  EXPECT_EQ(size("data/dat/kyuujou30.dat"), 0u);
  EXPECT_TRUE(folder.exists("data/dat/kyuujou31.dat"));
  EXPECT_EQ(size("data/dat/kyuujou31.dat"), 0u);

  const std::string index = bytes("data/dat/r_kyuujou_index.dat");
  EXPECT_EQ(i32_at(index, 0), 4242);
  EXPECT_EQ(i32_at(index, 4), 2);
  EXPECT_EQ(i32_at(index, 8), 31);
  EXPECT_EQ(i32_at(index, 12), 0);

  const std::string career = bytes("data/dat/retirerikisi.dat");
  EXPECT_EQ(i32_at(career, 0), 4242);
  EXPECT_EQ(career.substr(4, 4), std::string("R30\0", 4));
  EXPECT_EQ(career.substr(16, 7), "Town90\0"s.substr(0, 7));
  EXPECT_EQ(career.substr(44, 7), std::string("Heya31\0", 7));
  EXPECT_EQ(career[56], 31);
  EXPECT_EQ(i32_at(career, 57), 1);
  EXPECT_EQ(career[61], 9);
  EXPECT_EQ(i32_at(career, 62), 3);
  EXPECT_EQ(i32_at(career, 66), 5);
  EXPECT_EQ(career[70], 4);
  EXPECT_EQ(career[71], 7);
  EXPECT_EQ(i32_at(career, 100), 321);
  EXPECT_EQ(career[116], 1);
  EXPECT_EQ(career[836], 11);
  EXPECT_EQ(career[1016 + 179], 3);
  EXPECT_EQ(career[1196], 2);
  EXPECT_EQ(i32_at(career, 1197), 6);
  EXPECT_EQ(i32_at(career, 1201), 34);

  const std::string copy = bytes("data/dat/r_kiroku.dat");
  EXPECT_EQ(i32_at(copy, 0), 4242);
  EXPECT_EQ(i32_at(copy, 4), 4242);  // the record's own id
  EXPECT_EQ(copy[4 + 19221], 1);     // sindesi_flag inside the copy
  EXPECT_EQ(i32_at(copy, 4 + 19344), 321);
  EXPECT_EQ(i32_at(copy, 19844), 5);
  EXPECT_EQ(i32_at(copy, 19860), 44);
}

TEST_F(Archives, TheFileOfAFamilyAtTheLimit) {
  sparse("data/dat/r_kyuujou.dat", rolling_file_limit);
  EXPECT_EQ(retire_family_target(RetireFamily::kyuujou), 1);
  fs::resize_file(folder / "data/dat/r_kyuujou.dat", rolling_file_limit + 1u);
  EXPECT_EQ(retire_family_target(RetireFamily::kyuujou), 2);
  EXPECT_EQ(retire_family_path(RetireFamily::kyuujou, 2), "data\\dat\\r_kyuujou2.dat");

  // The first missing file takes the record, even before a later one.
  folder.write_file("data/dat/retirerikisi2.dat", std::string(kRetireRikisiRecordBytes, '\0'));
  EXPECT_EQ(retire_family_target(RetireFamily::rikisi), 1);
  ASSERT_EQ(retire_archives_write(5), 0);
  EXPECT_EQ(size("data/dat/retirerikisi.dat"), kRetireRikisiRecordBytes);
  EXPECT_EQ(size("data/dat/retirerikisi2.dat"), kRetireRikisiRecordBytes);
  EXPECT_EQ(size("data/dat/r_kyuujou2.dat"), 0u);  // opened for his rows, of which he has none
}

TEST_F(Archives, AFailedOpenChangesNoFamily) {
  ASSERT_EQ(retire_archives_write(1), 0);
  folder.write_file("data/dat/kyuujou2.dat", std::string(kKyuujouEntryBytes, 'x'));
  fs::remove(folder / "data/dat/r_kiroku.dat");
  fs::create_directories(folder / "data/dat/r_kiroku.dat");
  testing_support::click(300, 300);
  ASSERT_EQ(retire_archives_write(2), 0);
  EXPECT_TRUE(testing_support::message_pair_shown(11076));
  EXPECT_EQ(retire_count, 1);
  EXPECT_EQ(size("data/dat/retirerikisi.dat"), kRetireRikisiRecordBytes);
  EXPECT_EQ(size("data/dat/r_kyuujou_index.dat"), kKyuujouIndexEntryBytes);
  EXPECT_EQ(size("data/dat/r_kyuujou.dat"), 0u);
  EXPECT_TRUE(fs::is_directory(folder / "data/dat/r_kiroku.dat"));
  EXPECT_EQ(size("data/dat/kyuujou2.dat"), 0u);  // emptied all the same
}

}  // namespace
