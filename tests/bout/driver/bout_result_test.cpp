// Writing a day's result into the records: the top-rank counters by the two
// classes, the stamina rule and its floor, the streaks, and the default win.
#include <cstring>

#include "bout/driver/bout_result.h"
#include "bout/engine/bout.h"
#include "day_fixture.h"

namespace day_test {
namespace {

constexpr int kA = 3, kB = 4;
// Index into the per-day arrays such as winflag and time: day 11 has index 0, so day 13 has 2. It
// must agree with the day that SetUp sets.
constexpr std::size_t kD = 2;  // day 13

// Gives both wrestlers the same starting point, 400 stamina and a charge of power 2, so that a
// test need only change the value whose effect it measures.
class BoutResult : public DayTest {
 protected:
  void SetUp() override {
    DayTest::SetUp();
    day = 13;
    for (int s : {kA, kB}) rec(s).nouryoku.sutamina = 400;
    bout_steps = 30;
    bout_context.tatiai_power_a = bout_context.tatiai_power_b = 2;
    kimarite_tag.fill('\0');
    // Copies the eight letters without a terminator; the fill before it supplies the zero that the
    // string comparisons rely on.
    std::memcpy(kimarite_tag.data(), "Yorikiri", 8);
  }
};

TEST_F(BoutResult, TopRankCountersByTheTwoClasses) {
  struct Case {
    int winner_class, loser_class;
    int kinboshi, win_yokoduna, win_oozeki;
    int makuuti_win, makuuti_lost;
  };
  // Classes run from 0, yokoduna, downwards, so a smaller number is the higher rank. A class 4
  // winner over class 0 earns both a kinboshi and a yokoduna win, while class 2 over class 0 earns
  // only the latter.
  const Case cases[] = {
      {4, 0, 1, 1, 0, 1, 1},                         // a maegasira beats a yokoduna
      {2, 0, 0, 1, 0, 1, 1},                         // a sekiwake beats a yokoduna
      {3, 1, 0, 0, 1, 1, 1},                         // a komusubi beats an oozeki
      {1, 0, 0, 0, 0, 1, 1},                         // an oozeki beats a yokoduna: no counter
      {1, 1, 0, 0, 0, 1, 1}, {0, 1, 0, 0, 0, 1, 1},  // a yokoduna beats an oozeki
      {7, 0, 1, 1, 0, 0, 1},                         // a sandanme man beats a yokoduna: a kinboshi, no makuuti win
      {4, 5, 0, 0, 0, 1, 0},                         // cross-division: only the maegasira's side counts
      {5, 4, 0, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.winner_class) + " beats " + std::to_string(c.loser_class));
    // r is the winning side passed to bout_result_write: 1 for its first wrestler, 2 for its
    // second. Running both shows that the counters follow the winner and not the argument
    // position.
    for (const int r : {1, 2}) {
      // The expectations are totals, not increases, so each pass has to begin with fresh records.
      restart_program();
      const int w = r == 1 ? kA : kB;
      const int l = r == 1 ? kB : kA;
      rec(w).banduke_nameid = static_cast<std::int8_t>(c.winner_class);
      rec(l).banduke_nameid = static_cast<std::int8_t>(c.loser_class);
      bout_result_write(kA, kB, r);
      EXPECT_EQ(rec(w).kinbosisuu, c.kinboshi);
      EXPECT_EQ(houshoukin[w], 300 * c.kinboshi);
      EXPECT_EQ(rec(w).win_yokoduna, c.win_yokoduna);
      EXPECT_EQ(rec(w).win_oozeki, c.win_oozeki);
      EXPECT_EQ(rec(w).makuuti_win, c.makuuti_win);
      EXPECT_EQ(rec(l).makuuti_lost, c.makuuti_lost);
      // The loser gains none of the winner's counters or prize money.
      EXPECT_EQ(rec(l).kinbosisuu + rec(l).win_yokoduna + rec(l).win_oozeki + houshoukin[l], 0);
      EXPECT_EQ(rec(w).aite_win[l], 1);
      EXPECT_EQ(rec(l).aite_lost[w], 1);
      EXPECT_EQ(rec(w).winflag[kD], 1);
      EXPECT_EQ(rec(l).lostflag[kD], 1);
      EXPECT_STREQ(rec(l).kimarite[kD].data(), "Yorikiri");
    }
  }
}

TEST_F(BoutResult, StaminaByStepsHandPowerAndFloor) {
  struct Case {
    const char* what;
    int steps;
    std::int8_t hand;
    int power;
    std::int32_t before;
    std::int32_t after;
    std::int32_t time;
  };
  // By hand, 150 steps cost 150 + 75 = 225, leaving 175; a charge of power 0 costs 10 more,
  // leaving 165. In the floor case 100 - 150 would be negative, so 50 remains. Seven steps by hand
  // cost 10, the half being dropped, so 100 becomes 90. The recorded time is the step count, held
  // at 99.
  const Case cases[] = {
      {"150 steps: the full count, time 99", 150, 0, 2, 400, 250, 99},
      {"by hand: half as much again", 150, 1, 2, 400, 175, 99},
      {"by hand with a charge of power 0", 150, 1, 0, 400, 165, 99},
      {"never below the floor", 150, 0, 0, 100, 50, 99},
      {"a short bout", 7, 1, 3, 100, 90, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    bout_steps = c.steps;
    rec(kB).sousaflag = c.hand;
    bout_context.tatiai_power_b = c.power;
    rec(kB).nouryoku.sutamina = c.before;
    bout_result_write(kA, kB, 1);
    EXPECT_EQ(rec(kB).nouryoku.sutamina, c.after);
    // The opponent keeps the default set-up and pays one point per step, whatever the case does to
    // kB.
    EXPECT_EQ(rec(kA).nouryoku.sutamina, 400 - c.steps);
    EXPECT_EQ(rec(kA).time[kD], c.time);
    EXPECT_EQ(rec(kB).time[kD], c.time);
  }
}

TEST_F(BoutResult, StreaksMoveTheLongestWithThem) {
  rec(kA).renshou = 3;
  rec(kA).now_renshou = 2;
  rec(kA).now_renpai = 0;
  rec(kB).now_renshou = 5;
  rec(kB).renpai = 1;
  // The current streak goes 2, 3, 4, 5, and the longest, starting at 3, moves only once it is
  // passed. The loser's winning streak of 5 drops to 0 at the first defeat.
  for (int i = 0; i < 3; ++i) bout_result_write(kA, kB, 1);
  EXPECT_EQ(rec(kA).now_renshou, 5);
  EXPECT_EQ(rec(kA).renshou, 5);
  EXPECT_EQ(rec(kB).now_renshou, 0);
  EXPECT_EQ(rec(kB).now_renpai, 3);
  EXPECT_EQ(rec(kB).renpai, 3);
  EXPECT_EQ(rec(kA).wintotal, 3);
  EXPECT_EQ(rec(kB).losttotal, 3);
}

TEST_F(BoutResult, ADefaultWinWritesTheOneRecordAndRaisesTheFloor) {
  rec(kA).banduke_nameid = 2;
  // Starts below staminaminsettei, so the default win has to lift the value, not merely leave it
  // alone.
  rec(kA).nouryoku.sutamina = 12;
  rec(kA).now_renpai = 4;
  // A leftover time, which shows that the default win overwrites the day's entry with 0.
  rec(kA).time[kD] = 33;
  // A snapshot of a wrestler who takes no part, compared whole afterwards to show that only the
  // winner's record is written.
  const RikisiRecord other = rec(kB);
  bout_steps = 0;
  bout_default_win_write(kA);
  const RikisiRecord& r = rec(kA);
  EXPECT_EQ(r.time[kD], 0);
  EXPECT_EQ(r.nouryoku.sutamina, staminaminsettei);
  EXPECT_EQ(r.makuuti_win, 1);
  EXPECT_EQ(r.now_renshou, 1);
  EXPECT_EQ(r.now_renpai, 0);
  EXPECT_EQ(r.wintotal, 1);
  EXPECT_EQ(r.winflag[kD], 1);
  EXPECT_STREQ(r.kimarite[kD].data(), "Yorikiri");
  // There is no opponent, so no head-to-head win may be counted against anyone.
  for (int o = 0; o < kRikisiCount; ++o) ASSERT_EQ(r.aite_win[o], 0);
  EXPECT_EQ(std::memcmp(&rec(kB), &other, sizeof other), 0);
  EXPECT_EQ(houshoukin[kA], 0);
}

}  // namespace
}  // namespace day_test
