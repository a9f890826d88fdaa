// The shared tournament figures: the running tournament's tally with its
// last-day rule, the absences beside a stored record and the tournament n
// back with its year and name row.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/rikisi.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/test_support.h"
#include "screens/wrestlers/tournament_rows.h"
#include "support/screen_fixture.h"

namespace {

using testing_support::ScreenTest;

// One slot's days: 'w' won, 'l' lost, 'a' absent (kyuujou_day 1), 'b' won
// and also marked lost, '.' nothing.
void set_days(int slot, const std::string& days) {
  RikisiRecord& r = rikisi_table[static_cast<std::size_t>(slot)];
  for (int d = 0; d < kBashoDays; ++d) {
    const char c = d < static_cast<int>(days.size()) ? days[static_cast<std::size_t>(d)] : '.';
    r.winflag[static_cast<std::size_t>(d)] = c == 'w' || c == 'b' ? 1 : 0;
    r.lostflag[static_cast<std::size_t>(d)] = c == 'l' || c == 'b' ? 1 : 0;
    kyuujou_day[static_cast<std::size_t>(slot)][static_cast<std::size_t>(d)] = c == 'a' ? 1 : 0;
  }
}

struct TallyCase {
  int nameid;
  int day;
  const char* days;
  int wins, losses, absences;
};

class TournamentRows : public ScreenTest {};

// Upper divisions count every absent day up to 15; the lower ones only on
// the last day, and only up to 7.
TEST_F(TournamentRows, TallyKeepsTheLastDayRule) {
  // clang-format off
  const TallyCase cases[] = {
      {0, 14, "wwlaaa", 2, 1, 3},                // yokoduna mid-tournament: every absence
      {5, 14, "wwwwwwwwwwllaaa", 10, 2, 3},      // jyuuryou: up to 15
      {4, 25, "wwwwwwwwwwlllla", 10, 4, 1},      // the fifteenth day
      {5, 12, "aaaaaaaaaaaaaaa", 0, 0, 15},      // absent throughout
      {6, 24, "wlwaaaa", 2, 1, 0},               // makusita before the last day: none
      {6, 25, "wlwaaaa", 2, 1, 4},               // on the last day up to 7
      {9, 25, "wwwwlllaaaaaaaa", 4, 3, 0},       // seven bouts fought: none
      {7, 25, "aaaaaaaaaaaaaaa", 0, 0, 7},       // absent throughout: 7 at most
      {8, 25, "bwlaaaa", 2, 1, 4},                 // a day won counts as a win only
      {6, 11, "", 0, 0, 0},
  };
  // clang-format on
  int slot = 0;
  for (const TallyCase& c : cases) {
    SCOPED_TRACE(c.days);
    rikisi_table[static_cast<std::size_t>(slot)].banduke_nameid = static_cast<std::int8_t>(c.nameid);
    set_days(slot, c.days);
    day = c.day;
    const BashoDays d = basho_days_count(slot);
    EXPECT_EQ(d.wins, c.wins);
    EXPECT_EQ(d.losses, c.losses);
    EXPECT_EQ(d.absences, c.absences);
    BashoTally all{};
    ASSERT_TRUE(basho_tally_count(all));
    EXPECT_EQ(all.wins[static_cast<std::size_t>(slot)], c.wins);
    EXPECT_EQ(all.losses[static_cast<std::size_t>(slot)], c.losses);
    EXPECT_EQ(all.absences[static_cast<std::size_t>(slot)], c.absences);
    ++slot;
  }
  EXPECT_EQ(basho_days_count(-1).wins, 0);
  EXPECT_EQ(basho_days_count(kRikisiCount).absences, 0);
}

TEST_F(TournamentRows, TallyStopsWhenTheWindowGoes) {
  game_state = kGameStateRunning;
  plat::test::set_window_gone_after_polls(5);
  BashoTally all{};
  EXPECT_FALSE(basho_tally_count(all));
  EXPECT_EQ(game_state, kGameStateQuit);
}

TEST_F(TournamentRows, StoredAbsencesFillTheDaysShort) {
  struct Case {
    int nameid, wins, losses, absences;
  } const cases[] = {
      {4, 10, 3, 2},  // a makuuti wrestler short of 15
      {6, 4, 3, 0},   // a makusita wrestler with his seven bouts
      {5, 8, 7, 0},  {0, 0, 0, 15}, {6, 1, 2, 4},
      {9, 0, 0, 7},  {6, 9, 9, 0},  // more days than the division holds: none
      {-1, 3, 3, 9},                // no class stored counts as an upper one
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stored_absences(c.nameid, c.wins, c.losses), c.absences) << c.nameid << " " << c.wins << "-" << c.losses;
  }
  EXPECT_EQ(basho_full_days(5), 15);
  EXPECT_EQ(basho_full_days(6), 7);
}

// The date of the tournament n back, in odd months, in month 8 and across
// the year's turn.
TEST_F(TournamentRows, TournamentBackNamesItsYearAndRow) {
  // clang-format off
  struct Case {
    int year, month, n;
    int want_year, want_month, want_row;
    bool later;
  } const cases[] = {
      {10, 3, 1, 10, 1, 0, false},   // March: January of this year
      {10, 1, 1, 9, 11, 5, true},    // January: November of last year
      {10, 1, 0, 10, 1, 0, false},   // the running tournament
      {10, 8, 1, 10, 7, 3, false},   // after the July tournament
      {10, 8, 4, 10, 1, 0, false},   // January of the same year
      {10, 8, 5, 9, 11, 5, true},
      {10, 5, 6, 9, 5, 2, false},    // six back: the same tournament a year earlier
      {10, 5, 7, 9, 3, 1, false},
      {10, 5, 9, 8, 11, 5, true},
      {10, 12, 6, 10, 1, 0, false},  // December: January of this year
      {1, 1, 3, 0, 7, 3, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    year = c.year;
    month = c.month;
    const BashoBack b = basho_back(c.n);
    SCOPED_TRACE(std::to_string(c.year) + "/" + std::to_string(c.month) + " n " + std::to_string(c.n));
    EXPECT_EQ(b.year, c.want_year);
    EXPECT_EQ(b.month, c.want_month);
    EXPECT_EQ(b.name_row, c.want_row);
    EXPECT_EQ(b.later_in_year, c.later);
  }
}

}  // namespace
