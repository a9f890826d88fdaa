// The eleven top-100 tables: the merge's cases, duplicate ids, short and long
// files, a missing file, failed writes and the window closed at each check.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/paths.h"
#include "model/record_files.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "records/kirokusave.h"
#include "records/tournament_world.h"

namespace {

using namespace records_test;
namespace fs = std::filesystem;

constexpr int kWins = 8;  // the career-wins table

KirokuEntry entry(std::int32_t id, std::int32_t value, const char* name = "old", std::int32_t y = 1) {
  KirokuEntry e{};
  e.rikisiID = id;
  e.value = value;
  text_field_set(e.sikona, name);
  text_field_set(e.heya_name, "oldheya");
  e.year = y;
  e.month = 3;
  return e;
}

class Kirokusave : public RecordsTest {
 protected:
  KirokuTable t{};
  void SetUp() override {
    RecordsTest::SetUp();
    kiroku_table_clear(t);
  }
  void wins_of(int s, std::int32_t v) { rikisi_table[s].wintotal = v; }
  std::string table_rel(int k) { return std::string("data/") + kKirokuFiles[k]; }
  void files_write() {
    for (const char* f : kKirokuFiles)
      ASSERT_EQ(kiroku_placeholder_file_write(path_join(paths.data_folder, f).c_str()), 0);
  }
};

TEST_F(Kirokusave, MergeCases) {
  // An empty table: active wrestlers with a value of at least 1, by falling value, ties in ranking order.
  wins_of(slot_at(5), 30);
  wins_of(slot_at(2), 30);
  wins_of(slot_at(9), 50);
  kiroku_table_merge(t, kWins);
  EXPECT_EQ(t[0].rikisiID, id_of(slot_at(9)));
  EXPECT_EQ(t[1].rikisiID, id_of(slot_at(2)));
  EXPECT_EQ(t[1].slot, slot_at(2));
  EXPECT_STREQ(t[1].sikona.data(), ("R" + std::to_string(slot_at(2))).c_str());
  EXPECT_EQ(t[1].year, 3);
  EXPECT_EQ(t[2].rikisiID, id_of(slot_at(5)));
  EXPECT_EQ(t[3].value, 0);
  EXPECT_STREQ(t[3].sikona.data(), "none");

  // A full table of old entries: one equalling the last place stays out;
  // an unchanged value keeps its old names and date; a fallen one keeps the
  // record; a risen one moves up with the new names and leaves his old entry.
  for (RikisiRecord& r : rikisi_table) r.wintotal = 0;
  for (int p = 0; p < kKirokuEntries; ++p) t[p] = entry(900 + p, 1000 - 5 * p);
  const int same = slot_at(20), fell = slot_at(21), rose = slot_at(22), equal = slot_at(23), recruit = slot_at(24);
  t[10] = entry(id_of(same), 950);
  t[11] = entry(id_of(fell), 945);
  t[40] = entry(id_of(rose), 800);
  wins_of(same, 950);
  wins_of(fell, 900);
  wins_of(rose, 990);
  wins_of(equal, t[99].value);
  // A recruit in the slot of a retired holder (entry 900 at place 0): matched by id, not slot.
  t[0].slot = recruit;
  wins_of(recruit, 5);
  kiroku_table_merge(t, kWins);
  EXPECT_EQ(t[0].rikisiID, 900);
  EXPECT_EQ(t[3].rikisiID, id_of(rose));  // below the 990 that stood first
  EXPECT_EQ(t[3].value, 990);
  EXPECT_STREQ(t[3].heya_name.data(), ("H" + std::to_string(rikisi_table[rose].heyaID)).c_str());
  int rose_entries = 0, equal_entries = 0;
  for (int p = 0; p < kKirokuEntries; ++p) {
    rose_entries += t[p].rikisiID == id_of(rose) ? 1 : 0;
    equal_entries += t[p].rikisiID == id_of(equal) ? 1 : 0;
  }
  EXPECT_EQ(rose_entries, 1);
  EXPECT_EQ(equal_entries, 0);
  EXPECT_EQ(t[11].rikisiID, id_of(same));  // one place down, unchanged
  EXPECT_STREQ(t[11].sikona.data(), "old");
  EXPECT_EQ(t[11].year, 1);
  EXPECT_EQ(t[12].rikisiID, id_of(fell));
  EXPECT_EQ(t[12].value, 945);
  EXPECT_EQ(t[99].rikisiID, 999);  // nothing lost: the risen one only moved
}

TEST_F(Kirokusave, AStableIdOutsideTheStablesIsStoredAsNone) {
  const int s = slot_at(4);
  wins_of(s, 70);
  for (std::int8_t id : {std::int8_t{-1}, std::int8_t{54}, std::int8_t{127}}) {
    SCOPED_TRACE(int{id});
    rikisi_table[s].heyaID = id;
    kiroku_table_clear(t);
    kiroku_table_merge(t, kWins);
    ASSERT_EQ(t[0].rikisiID, id_of(s));
    EXPECT_STREQ(t[0].heya_name.data(), "none");
  }
}

TEST_F(Kirokusave, DuplicateIds) {
  t[0] = entry(7, 50);
  t[1] = entry(8, 40);
  t[2] = entry(7, 30);  // removed: the later entry of id 7 with a value
  t[3] = entry(7, 20);  // and so is this one
  t[4] = entry(9, 10);
  t[5] = entry(4, 0);
  t[6] = entry(4, 0);  // two of value 0 both stay
  kiroku_duplicates_remove(t, true);
  EXPECT_EQ(t[1].rikisiID, 8);
  EXPECT_EQ(t[2].rikisiID, 9);
  EXPECT_EQ(t[3].rikisiID, 4);
  EXPECT_EQ(t[4].rikisiID, 4);
  EXPECT_EQ(t[99].value, 0);
  EXPECT_STREQ(t[99].sikona.data(), "none");
}

TEST_F(Kirokusave, ShortAndLongFilesAreRewrittenWhole) {
  files_write();
  wins_of(slot_at(0), 12);
  std::vector<std::uint8_t> bytes = bytes_of(folder, table_rel(kWins));
  folder.write_file(table_rel(kWins), std::string(bytes.begin(), bytes.begin() + 100));  // two whole entries
  std::vector<std::uint8_t> longer = bytes_of(folder, table_rel(0));
  longer.resize(6000, 0x55);
  folder.write_file(table_rel(0), std::string(longer.begin(), longer.end()));
  kirokusave();
  for (int k = 0; k < kKirokuTables; ++k) EXPECT_EQ(bytes_of(folder, table_rel(k)).size(), 4500u) << k;
  const std::vector<std::uint8_t> wins = bytes_of(folder, table_rel(kWins));
  KirokuEntry e;
  fields_read(kiroku_entry_fields(), &e, wins.data());
  EXPECT_EQ(e.value, 12);
  fields_read(kiroku_entry_fields(), &e, wins.data() + 45 * 50);
  EXPECT_STREQ(e.sikona.data(), "none");
}

// A missing table is begun again empty and merged like the others, the
// tables after it too; its message is shown at the first pass of a start
// only, and the season goes on.
TEST_F(Kirokusave, AMissingTableIsMadeAgainAndToldOncePerStart) {
  files_write();
  wins_of(slot_at(0), 12);
  rikisi_table[slot_at(0)].renpai = 1000;
  for (const bool first_pass : {true, false}) {
    SCOPED_TRACE(first_pass);
    fs::remove(folder / table_rel(kWins));
    plat::test::clear_drawn_text();
    testing_support::press(28);
    kirokusave();
    EXPECT_EQ(testing_support::message_pair_shown(4739 + 4 * kWins, GetColor(190, 190, 190)), first_pass);
    EXPECT_EQ(game_state, kGameStateRunning);
    const std::vector<std::uint8_t> wins = bytes_of(folder, table_rel(kWins));
    ASSERT_EQ(wins.size(), 4500u);
    KirokuEntry e;
    fields_read(kiroku_entry_fields(), &e, wins.data());
    EXPECT_EQ(e.value, 12);
    fields_read(kiroku_entry_fields(), &e, bytes_of(folder, table_rel(10)).data());
    EXPECT_EQ(e.value, 1000);  // the last table merged too
  }
}

TEST_F(Kirokusave, FailedWriteLeavesEachTableByteIdentical) {
  for (RikisiRecord& r : rikisi_table) r.wintotal = r.renshou = r.yuushoukaisuu = r.renpai = 4;
  for (int k = 0; k < kKirokuTables; ++k) {
    SCOPED_TRACE(k);
    files_write();
    const std::vector<std::uint8_t> before = bytes_of(folder, table_rel(k));
    fs::create_directories(folder / (table_rel(k) + ".tmp/inside"));
    testing_support::press(28);
    kirokusave();
    EXPECT_TRUE(testing_support::message_pair_shown(4741 + 4 * k, GetColor(190, 190, 190)));
    EXPECT_EQ(bytes_of(folder, table_rel(k)), before);
    fs::remove_all(folder / (table_rel(k) + ".tmp"));
  }
}

TEST_F(Kirokusave, WindowClosedAtEachCheckLeavesTablesMergedOrUnchanged) {
  for (RikisiRecord& r : rikisi_table) r.wintotal = r.renshou = r.makuuti_win = 4;
  files_write();
  std::vector<std::vector<std::uint8_t>> before, after;
  for (int k = 0; k < kKirokuTables; ++k) before.push_back(bytes_of(folder, table_rel(k)));
  kirokusave();
  for (int k = 0; k < kKirokuTables; ++k) after.push_back(bytes_of(folder, table_rel(k)));
  for (int polls = 0; polls < 40; ++polls) {
    SCOPED_TRACE(polls);
    files_write();
    game_state = kGameStateRunning;
    plat::test::set_window_gone_after_polls(polls);
    kirokusave();
    plat::test::set_window_gone_after_polls(-1);
    for (int k = 0; k < kKirokuTables; ++k) {
      const std::vector<std::uint8_t> now = bytes_of(folder, table_rel(k));
      EXPECT_TRUE(now == before[k] || now == after[k]) << k;
    }
  }
}

}  // namespace
