// The year's most wins: the count over the year's makuuti tournaments, the
// January list, later merges, the year's end (a retired leader, a shared
// lead, the all-time list), fast-forward, short files and failed writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/record_files.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "records/nenkan_saitashou.h"
#include "records/tournament_world.h"

namespace {

using namespace records_test;
namespace fs = std::filesystem;

constexpr const char* kYearList = "data/temp_saitashourikisi.dat";
constexpr const char* kLeaders = "data/rekidai_saitashourikisi.dat";
constexpr const char* kAllTime = "data/rekidai100_saitashourikisi.dat";

class Saitashou : public RecordsTest {
 protected:
  // Wins in this tournament for the wrestler at position p.
  static void wins_now(int p, int w) {
    const int s = slot_at(p);
    for (int d = 0; d < kBashoDays; ++d) day_set(s, d, d < w ? 0 : -1, d < w);
  }
  SaitashouList list_of(const char* rel) {
    SaitashouList list{};
    const std::vector<std::uint8_t> b = bytes_of(folder, rel);
    for (std::size_t e = 0; e < b.size() / 40 && e < list.size(); ++e)
      fields_read(saitashou_top_entry_fields(), &list[e], b.data() + 40 * e);
    return list;
  }
  void list_put(const char* rel, const SaitashouList& list, int entries = kSaitashouEntries) {
    std::string bytes(40 * static_cast<std::size_t>(entries), '\0');
    for (int e = 0; e < entries; ++e)
      fields_write(saitashou_top_entry_fields(), &list[e], reinterpret_cast<std::uint8_t*>(bytes.data()) + 40 * e);
    folder.write_file(rel, bytes);
  }
  static SaitashouTopEntry listed(std::int32_t id, std::int32_t wins) {
    SaitashouTopEntry e{};
    e.rikisiID = id;
    e.wins = wins;
    e.year = 3;
    return e;
  }
};

TEST_F(Saitashou, CountsOnlyTheYearsMakuutiTournaments) {
  month = 11;
  const int s = slot_at(30);  // makuuti now, in jyuuryou for two of the year's tournaments
  wins_now(30, 9);
  RikisiRecord& r = rikisi_table[s];
  const std::int8_t classes[] = {4, 4, 5, 5, 4, 4};
  for (int b = 0; b < 6; ++b) {
    r.hist_nameid[b] = classes[b];
    r.hist_win[b] = 10;
  }
  const int promoted = slot_at(45);  // jyuuryou now
  wins_now(45, 12);
  std::array<std::int32_t, kRikisiCount> wins{};
  saitashou_year_wins(wins);
  EXPECT_EQ(wins[s], 9 + 10 + 10 + 10);  // entries 0-4 of the history: not the one before the year
  EXPECT_EQ(wins[promoted], 0);
  month = 1;
  saitashou_year_wins(wins);
  EXPECT_EQ(wins[s], 9);
}

TEST_F(Saitashou, JanuaryListThenMerges) {
  month = 1;
  wins_now(3, 10);
  wins_now(1, 10);  // equal wins: the lower slot first
  wins_now(20, 12);
  nenkansaitashouhyoji();
  ASSERT_EQ(game_state, kGameStateRunning);
  SaitashouList list = list_of(kYearList);
  EXPECT_EQ(list[0].rikisiID, id_of(slot_at(20)));
  EXPECT_EQ(list[1].rikisiID, id_of(slot_at(3)));  // slot 704 below slot 706
  EXPECT_EQ(list[2].rikisiID, id_of(slot_at(1)));
  EXPECT_EQ(list[3].wins, 0);
  EXPECT_EQ(list[3].rikisiID, id_of(0));  // zero-win wrestlers in slot order fill the rest
  EXPECT_EQ(list[4].rikisiID, id_of(1));

  // March: a rising count moves up and stands once; a newcomer equalling an entry stands below it;
  // zero wins are never added; an entry taken out leaves an all-zero entry last.
  month = 3;
  for (int p = 0; p < kRikisiCount; ++p) wins_now(p, 0);
  SaitashouList old{};
  old[0] = listed(id_of(slot_at(9)), 30);
  old[1] = listed(id_of(slot_at(8)), 20);
  old[2] = listed(77777, 15);   // retired since
  list_put(kYearList, old, 3);  // a short file: the rest reads as empty entries
  for (int b : {8, 9, 10}) rikisi_table[slot_at(b)].hist_nameid[0] = 4;
  rikisi_table[slot_at(9)].hist_win[0] = 30;
  wins_now(9, 11);  // 41 in all
  rikisi_table[slot_at(8)].hist_win[0] = 20;
  wins_now(10, 15);
  nenkansaitashouhyoji();
  list = list_of(kYearList);
  EXPECT_EQ(bytes_of(folder, kYearList).size(), 4000u);
  EXPECT_EQ(list[0].rikisiID, id_of(slot_at(9)));
  EXPECT_EQ(list[0].wins, 41);
  EXPECT_EQ(list[1].rikisiID, id_of(slot_at(8)));
  EXPECT_EQ(list[2].rikisiID, 77777);
  EXPECT_EQ(list[3].rikisiID, id_of(slot_at(10)));
  EXPECT_EQ(list[4].wins, 0);
  EXPECT_EQ(list[4].rikisiID, 0);
  int entries_of_9 = 0;
  for (const SaitashouTopEntry& e : list) entries_of_9 += e.rikisiID == id_of(slot_at(9)) ? 1 : 0;
  EXPECT_EQ(entries_of_9, 1);
}

TEST_F(Saitashou, AStableIdOutsideTheStablesIsListedAsNone) {
  month = 1;
  wins_now(6, 13);
  for (std::int8_t id : {std::int8_t{-1}, std::int8_t{54}, std::int8_t{127}}) {
    SCOPED_TRACE(int{id});
    rikisi_table[slot_at(6)].heyaID = id;
    fs::remove(folder.path() / kYearList);
    nenkansaitashouhyoji();
    const SaitashouList list = list_of(kYearList);
    ASSERT_EQ(list[0].rikisiID, id_of(slot_at(6)));
    EXPECT_STREQ(list[0].heya_name.data(), "none");
  }
}

TEST_F(Saitashou, YearEndWithARetiredLeaderAndASharedLead) {
  year = 5;
  month = 11;
  SaitashouList old{};
  old[0] = listed(88888, 60);  // retired after September
  old[1] = listed(id_of(slot_at(0)), 55);
  list_put(kYearList, old);
  SaitashouList all_time{};
  all_time[0] = listed(1, 70);
  all_time[1] = listed(2, 58);
  list_put(kAllTime, all_time);
  rikisi_table[slot_at(0)].hist_nameid.fill(0);
  rikisi_table[slot_at(0)].hist_win.fill(11);  // 55 before November
  wins_now(0, 5);                              // 60: a shared lead
  rikisi_table[slot_at(0)].age = 29;
  nenkansaitashouhyoji();  // fast-forwarding: no screen, every file written
  ASSERT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(testing_support::find_entry(3397), nullptr);
  const std::vector<std::uint8_t> row = bytes_of(folder, kLeaders);
  ASSERT_EQ(row.size(), 37u);
  RekidaiSaitashouEntry leader;
  fields_read(rekidai_saitashou_entry_fields(), &leader, row.data());
  EXPECT_EQ(leader.year, 5);
  EXPECT_EQ(leader.wins, 60);
  EXPECT_EQ(leader.shared, 1);
  const SaitashouList merged = list_of(kAllTime);
  EXPECT_EQ(merged[0].rikisiID, 1);
  EXPECT_EQ(merged[1].rikisiID, id_of(slot_at(0)));  // only present wrestlers' totals
  EXPECT_EQ(merged[1].wins, 60);
  EXPECT_EQ(merged[1].age, 29);
  EXPECT_EQ(merged[2].rikisiID, 2);
  for (const SaitashouTopEntry& e : merged) EXPECT_NE(e.rikisiID, 88888);

  // The next year's end adds the same wrestler again: once per year.
  year = 6;
  list_put(kYearList, SaitashouList{});
  nenkansaitashouhyoji();
  int his = 0;
  for (const SaitashouTopEntry& e : list_of(kAllTime)) his += e.rikisiID == id_of(slot_at(0)) && e.wins > 0 ? 1 : 0;
  EXPECT_EQ(his, 2);
  EXPECT_EQ(bytes_of(folder, kLeaders).size(), 74u);
}

// A missing all-time list is made again from this year's leaders, as a new
// world begins it, with its message at the first year's end of a start only;
// the season goes on.
TEST_F(Saitashou, AMissingAllTimeListIsMadeAgainAndToldOnce) {
  month = 11;
  wins_now(2, 13);
  for (int y : {5, 6}) {
    SCOPED_TRACE(y);
    year = y;
    list_put(kYearList, SaitashouList{});
    std::filesystem::remove(folder / kAllTime);
    testing_support::press(28);
    nenkansaitashouhyoji();
    EXPECT_EQ(game_state, kGameStateRunning);
    EXPECT_EQ(testing_support::message_pair_shown(4789), y == 5);
    EXPECT_FALSE(testing_support::message_pair_shown(4845));
    const SaitashouList made = list_of(kAllTime);
    EXPECT_EQ(made[0].rikisiID, id_of(slot_at(2)));
    EXPECT_EQ(made[0].year, y);
    plat::test::clear_drawn_text();
  }
}

TEST_F(Saitashou, YearEndScreenAndFirstYear) {
  year = 1;
  month = 11;
  fast_forward_mode = kFastForwardOff;
  list_put(kYearList, SaitashouList{});
  wins_now(2, 13);
  testing_support::press(28);
  nenkansaitashouhyoji();
  ASSERT_EQ(game_state, kGameStateRunning);
  testing_support::expect_drawn(testing_support::entry_text(3397), 263, 25, GetColor(190, 190, 190));
  EXPECT_TRUE(testing_support::drawn_at(testing_support::entry_text(3398), 190, 50 + 25 * 9));
  EXPECT_TRUE(testing_support::drawn_at(testing_support::entry_text(3399), 187, 369));
  EXPECT_EQ(list_of(kAllTime)[0].rikisiID, id_of(slot_at(2)));  // year 1: the year list taken over
}

TEST_F(Saitashou, FailedWritesKeepTheOldLists) {
  for (const char* rel : {kYearList, kAllTime}) {
    SCOPED_TRACE(rel);
    game_state = kGameStateRunning;
    year = 1;  // the replacing writes of January and year 1
    month = rel == kYearList ? 1 : 11;
    folder.write_file(kYearList, std::string(4000, '\x01'));
    folder.write_file(kAllTime, std::string(4000, '\x02'));
    const std::vector<std::uint8_t> before = bytes_of(folder, rel);
    fs::create_directories(folder / (std::string(rel) + ".tmp/x"));
    testing_support::press(28);
    nenkansaitashouhyoji();
    EXPECT_EQ(game_state, kGameStateQuit);
    EXPECT_TRUE(testing_support::message_pair_shown(rel == kYearList ? 4840 : 4847));
    EXPECT_EQ(bytes_of(folder, rel), before);
    fs::remove_all(folder / (std::string(rel) + ".tmp"));
  }
}

}  // namespace
