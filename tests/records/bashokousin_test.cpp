// The record update after a tournament: the counts of wins, losses and
// absent days, the histories and their last page, the champion, the oozeki
// run's wins, the technique statistics, the record holders and the whole
// pass on a played tournament.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/world.h"
#include "platform/test_support.h"
#include "records/bashokousin.h"
#include "records/tournament_world.h"

namespace {

using namespace records_test;
using testing_support::set_entry;

class Bashokousin : public RecordsTest {};

int first_at_class(int cls) {
  for (int p = 0; p < kRikisiCount; ++p) {
    if (class_at(p) == cls) return slot_at(p);
  }
  return -1;
}

void clear_days(int s) {
  for (int d = 0; d < kBashoDays; ++d) day_set(s, d, -1, false);
}
// w wins, then l losses, then absent for the rest.
void record_of(int s, int w, int l, bool absent_after) {
  clear_days(s);
  int d = 0;
  for (int i = 0; i < w; ++i, ++d) day_set(s, d, 0, true);
  for (int i = 0; i < l; ++i, ++d) day_set(s, d, 0, false);
  if (absent_after) {
    for (; d < kBashoDays; ++d) kyuujou_day[s][d] = 1;
  }
}

TEST_F(Bashokousin, CountsAbsentDaysWithinTheDivisionsBouts) {
  struct Case {
    int rank_class, wins, losses;
    std::int32_t absences;
  };
  const Case cases[] = {
      {banduke_class::yokoduna, 0, 0, 15},  // a sekitori absent all 15 days
      {banduke_class::makusita, 0, 0, 7},   // a makusita wrestler fights 7
      {banduke_class::komusubi, 5, 3, 7},   // withdrew after 5-3
      {banduke_class::jonidan, 2, 3, 2},    // only the two bouts left count
  };
  for (const Case& c : cases) {
    const int s = first_at_class(c.rank_class);
    record_of(s, c.wins, c.losses, true);
  }
  auto counts = std::make_unique<BashoCounts>();
  basho_counts_make(*counts);
  for (const Case& c : cases) {
    const int s = first_at_class(c.rank_class);
    EXPECT_EQ(counts->wins[s], c.wins) << c.rank_class;
    EXPECT_EQ(counts->losses[s], c.losses) << c.rank_class;
    EXPECT_EQ(counts->absences[s], c.absences) << c.rank_class;
  }
  // A day marked both won and lost counts as a win only.
  const int s = slot_at(100);
  clear_days(s);
  rikisi_table[s].winflag[0] = 1;
  rikisi_table[s].lostflag[0] = 1;
  basho_counts_make(*counts);
  EXPECT_EQ(counts->wins[s], 1);
  EXPECT_EQ(counts->losses[s], 0);
}

TEST_F(Bashokousin, PushesTheTournamentIntoTheHistories) {
  tournament_play();
  const int veteran = slot_at(10);   // 180 tournaments behind him
  const int newcomer = slot_at(11);  // his first
  const int mid = slot_at(12);       // 40 before this one
  RikisiRecord& v = rikisi_table[veteran];
  for (int i = 0; i < kHistBasho; ++i) {
    v.hist_touzai[i] = 1;
    v.hist_win[i] = static_cast<std::int8_t>(i % 16);
    v.hist_aite[i].fill(i);
  }
  v.recent_time[4].fill(44);
  v.recent_time[5].fill(55);
  history_last_page[veteran] = 9;
  history_last_page[newcomer] = 7;
  for (int i = 0; i < 40; ++i) rikisi_table[mid].hist_touzai[i] = 2;
  const RikisiRecord before = v;
  bashokousin();
  ASSERT_EQ(game_state, kGameStateRunning);

  EXPECT_EQ(v.hist_win[1], before.hist_win[0]);
  EXPECT_EQ(v.hist_win[179], before.hist_win[178]);
  EXPECT_EQ(v.hist_aite[179], before.hist_aite[178]);
  EXPECT_EQ(v.hist_aite[0], before.aite);
  EXPECT_EQ(v.hist_touzai[0], before.touzai);
  EXPECT_EQ(v.hist_nameid[0], before.banduke_nameid);
  EXPECT_EQ(v.hist_suuji[0], before.banduke_suuji);
  EXPECT_EQ(v.recent_time[5], before.recent_time[4]);
  EXPECT_EQ(v.recent_time[0], before.time);
  EXPECT_EQ(v.recent_winflag[0], before.winflag);
  EXPECT_EQ(v.recent_kimarite[0], before.kimarite);
  int wins = 0, losses = 0;
  for (int d = 0; d < kBashoDays; ++d) {
    wins += before.winflag[d];
    losses += before.lostflag[d];
  }
  EXPECT_EQ(v.hist_win[0], wins);
  EXPECT_EQ(v.hist_lost[0], losses);
  EXPECT_EQ(history_last_page[veteran], 9);  // no unfilled entry: left as it was
  EXPECT_EQ(history_last_page[newcomer], 0);
  EXPECT_EQ(history_last_page[mid], 2);  // b = 41
  EXPECT_EQ(basho_count, 1);
  // Career tournament counters by class.
  EXPECT_EQ(sanyaku_basho[slot_at(0)], 1);
  EXPECT_EQ(makuuti_basho[slot_at(39)], 1);
  EXPECT_EQ(sanyaku_basho[slot_at(39)], 0);
  EXPECT_EQ(sekitori_basho[slot_at(67)], 1);
  EXPECT_EQ(sekitori_basho[slot_at(68)], 0);
}

TEST_F(Bashokousin, ChampionAndTheOozekiRunsWins) {
  tournament_play();
  const int champion = slot_at(3);
  yuushou_rikisi[0] = champion;
  const int komusubi9 = slot_at(6), komusubi7 = slot_at(7), maegasira7 = slot_at(20), sekiwake8 = slot_at(4);
  record_of(komusubi9, 9, 6, false);
  record_of(komusubi7, 7, 8, false);
  record_of(maegasira7, 7, 8, false);
  record_of(sekiwake8, 8, 7, false);
  for (int s : {komusubi9, komusubi7, maegasira7, sekiwake8}) rikisi_table[s].sanyaku_win = {3, 10, 11};
  for (RikisiRecord& r : rikisi_table) r.hist_yuushou.fill(1);
  shousinsettei = kShousinsetteiDefault;  // the run needs 8 wins
  houshoukin.fill(0);
  bashokousin();

  EXPECT_EQ(rikisi_table[champion].hist_yuushou[0], 1);
  EXPECT_EQ(rikisi_table[champion].yuushoukaisuu, 1);
  int champion_wins = 0;
  for (std::int8_t f : rikisi_table[champion].recent_winflag[0]) champion_wins += f;
  EXPECT_EQ(houshoukin[champion], 3000 + champion_wins * 50);  // an oozeki's win money besides
  EXPECT_EQ(rikisi_table[slot_at(0)].hist_yuushou[0], 0);
  EXPECT_EQ(rikisi_table[slot_at(0)].hist_yuushou[1], 1);
  EXPECT_EQ(rikisi_table[komusubi9].sanyaku_win, (std::array<std::int8_t, 3>{12, 10, 11}));
  EXPECT_EQ(rikisi_table[sekiwake8].sanyaku_win, (std::array<std::int8_t, 3>{11, 10, 11}));
  EXPECT_EQ(rikisi_table[komusubi7].sanyaku_win, (std::array<std::int8_t, 3>{0, 0, 0}));
  EXPECT_EQ(rikisi_table[maegasira7].sanyaku_win, (std::array<std::int8_t, 3>{0, 0, 0}));
}

TEST_F(Bashokousin, TechniqueClassesAndRates) {
  tournament_play();
  const int s = slot_at(30);
  clear_days(s);
  set_entry(3355, "Ab");
  set_entry(3357, "Cd");
  day_set(s, 0, 0, true, "CdAb");     // two class names: the first in entry order counts
  day_set(s, 1, 999, true, "E9999");  // a default win with no class name
  day_set(s, 2, 0, true, "E3363");
  RikisiRecord& r = rikisi_table[s];
  r.wintotal = 8;  // the career total, this tournament included
  r.kimarite_count = {};
  r.kimarite_count[10] = 4;
  const int idle = slot_at(31);
  rikisi_table[idle].wintotal = 0;
  rikisi_table[idle].kimarite_count.fill(2);
  rikisi_table[idle].kimarite_rate.fill(9);
  bashokousin();
  EXPECT_EQ(r.kimarite_count[1], 1);
  EXPECT_EQ(r.kimarite_count[3], 0);
  EXPECT_EQ(r.kimarite_count[9], 1);
  EXPECT_EQ(r.kimarite_count[10], 5);
  EXPECT_EQ(r.kimarite_rate[1], 13);   // 12.5 rounds up
  EXPECT_EQ(r.kimarite_rate[10], 63);  // 62.5
  EXPECT_EQ(r.kimarite_rate[0], 0);
  EXPECT_EQ(rikisi_table[idle].kimarite_count[4], 2);
  EXPECT_EQ(rikisi_table[idle].kimarite_rate, (std::array<std::int32_t, 11>{}));
}

TEST_F(Bashokousin, RecordHoldersTakeOnlyStrictlyHigherValues) {
  tournament_play();
  // Two wrestlers reach the same new streak: the higher-ranked one holds it.
  const int upper = slot_at(50), lower = slot_at(5);
  rikisi_table[upper].renshou = 40;
  rikisi_table[lower].renshou = 40;
  rikisi_table[slot_at(60)].wintotal = 900;
  text_field_set(heya_name[rikisi_table[lower].heyaID], "Top");
  bashokousin();
  const RecordHolder& streak = record_holders[kRecordRenshou];
  EXPECT_EQ(streak.value, 40);
  EXPECT_STREQ(streak.sikona.data(), ("R" + std::to_string(lower)).c_str());
  EXPECT_STREQ(streak.heya.data(), "Top");
  EXPECT_EQ(streak.year, 3);
  EXPECT_EQ(streak.month, 5);
  EXPECT_EQ(record_holders[kRecordWintotal].value, 900);
  EXPECT_EQ(record_holders[kRecordTotaltotal].value, 900 + rikisi_table[slot_at(60)].losttotal);
  EXPECT_EQ(record_holders[kRecordYuushoukaisuu].value, 1);  // the champion's first title
  EXPECT_EQ(record_holders[kRecordKinbosisuu].value, 0);     // nobody above 0: no holder

  // Equalling the record later does not replace him.
  year = 4;
  rikisi_table[slot_at(200)].renshou = 40;
  bashokousin();
  EXPECT_STREQ(record_holders[kRecordRenshou].sikona.data(), ("R" + std::to_string(lower)).c_str());
  EXPECT_EQ(record_holders[kRecordRenshou].year, 3);
}

TEST_F(Bashokousin, WindowClosedAtACheckStopsAtOnce) {
  tournament_play();
  plat::test::set_window_gone_after_polls(0);
  bashokousin();
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(rikisi_table[0].hist_touzai[0], -1);  // nothing shifted
  EXPECT_EQ(basho_count, 0);
}

}  // namespace
