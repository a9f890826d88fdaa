// Withdrawals: the draws and reasons before a tournament, the pool limits and
// slot order, the rules of a running tournament tried in order with their
// day windows, and the announcement with its fast-forward skip.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "tournament_rules/withdrawals.h"
#include "ui/present.h"

namespace {

using namespace testing_support;

// Each test ranks some wrestlers, scripts the random draws, runs one of the two withdrawal
// routines and compares the flags, the reasons and the recorded bounds of the rolls. The bounds
// tell which rolls were made and in what order, so a test also notices a rule that was tried
// without effect. Everything lives in the game's global tables, which this fixture fills before
// each test. The tests that loop over cases reset what the last case left behind before scripting
// the next. A derived fixture adds the notice texts and two losing yokoduna for the tests of the
// announcement.
class Withdrawals : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    kyuujoushousaisettei = kKyuujoushousaiDefault;
    // The reason's text carries its index, so an expected "R5" proves which entry was picked.
    for (int i = 0; i < 20; ++i) std::snprintf(kyuujou_riyuu_text[i].data(), 19, "R%d", i);
    // Mode 1 shows the announcements, which wait for a key; tests of the running tournament that
    // queue no key switch to mode 2 with a far target year instead.
    fast_forward_mode = 1;
    fast_forward_year = 0;
    fast_forward_month = 0;
    year = 5;
    month = 3;
  }
  // Every slot out of every pool, so that only the wrestlers a test ranks draw.
  static void nobody_ranked() {
    for (RikisiRecord& r : rikisi_table) r.banduke_nameid = -1;
  }
  // Every slot in the rank class of its division (maegasira for the top one).
  static void ranked_by_division() {
    // Classes 0 to 4 share the top pool, so the first division gets 4 and the next ones 5 to 9,
    // one class for each remaining pool.
    for (int d = 0; d < 6; ++d)
      for (int s = kDivisionStart[d]; s < kDivisionStart[d + 1]; ++s)
        rikisi_table[s].banduke_nameid = static_cast<std::int8_t>(d == 0 ? 4 : 4 + d);
  }
  // Day results from the first day: 'W' won, 'L' lost, '-' neither.
  static void days(RikisiRecord& r, const std::string& pattern) {
    // Only the days in the pattern are written; later days keep what they held. A character other
    // than W or L clears both flags of its day.
    for (std::size_t d = 0; d < pattern.size(); ++d) {
      r.winflag[d] = pattern[d] == 'W';
      r.lostflag[d] = pattern[d] == 'L';
    }
  }
  static std::string reason(int slot) { return kyuujou_riyuu[slot].data(); }
  // The reverse of ranked_by_division: classes 0 to 4 give pool 0, class 5 gives 1, class 9 gives
  // 5. An unranked -1 would also land in pool 0, so the count only makes sense when the flagged
  // slots are ranked.
  static int pool_by_class(int c) { return c <= 4 ? 0 : c - 4; }
  static std::array<int, 6> withdrawn_per_pool() {
    std::array<int, 6> n{};
    for (int s = 0; s < kRikisiCount; ++s)
      if (kyuujou_flag[s] == 1) ++n[pool_by_class(rikisi_table[s].banduke_nameid)];
    return n;
  }
};

TEST_F(Withdrawals, BeforeTournamentDrawsAndReasons) {
  struct Case {
    const char* what;
    std::vector<int> draws;
    bool withdrawn;
    const char* reason;
    std::vector<int> bounds;
  };
  // The first roll is out of 0 to 999 and the default chance takes 19 but not 20. A second roll of
  // 0 picks reason 0, then a third of 0 picks reason 1. Otherwise a last roll of 0 to 17 is moved
  // up by two, so 17 gives R19 and 0 gives R2.
  const std::vector<Case> cases = {
      {"chance missed", {20}, false, "old", {999}},
      {"family reason on a roll of 0", {19, 0}, true, "R0", {999, 999}},
      {"illness when the second roll is 0", {0, 5, 0}, true, "R1", {999, 999, 199}},
      {"last injury", {0, 1, 7, 17}, true, "R19", {999, 999, 199, 17}},
      {"first injury", {0, 999, 199, 0}, true, "R2", {999, 999, 199, 17}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    nobody_ranked();
    rikisi_table[0].banduke_nameid = 3;
    // A missed chance must leave this text standing, while a withdrawal overwrites it.
    std::snprintf(kyuujou_riyuu[0].data(), kKyuujouRiyuuBytes, "old");
    // Slot 7 is unranked here, so the mark can only go if the routine clears the flags of slots
    // outside the pools too.
    kyuujou_flag[7] = 1;  // last tournament's mark
    plat::test::clear_rand_record();
    plat::test::script_rand(c.draws);
    kyuujou_before_basho_decide();
    EXPECT_EQ(kyuujou_flag[0], c.withdrawn ? 1 : 0);
    EXPECT_EQ(reason(0), c.reason);
    EXPECT_EQ(kyuujou_flag[7], 0);
    EXPECT_EQ(plat::test::rand_bounds(), c.bounds);
  }
}

TEST_F(Withdrawals, BeforeTournamentPoolsFillInSlotOrderByRankClass) {
  ranked_by_division();
  rikisi_table[1].banduke_nameid = 0;
  rikisi_table[2].banduke_nameid = 1;
  rikisi_table[41].banduke_nameid = 0;  // a yokoduna among the jyuuryou slots
  // Rolls end at 999, so a chance of 1000 succeeds whatever the seed gives, and only the pool
  // limit decides who is out.
  kyuujoushousaisettei[1] = 1000;       // everybody withdraws while his pool is open
  plat::test::seed_rand(7);
  kyuujou_before_basho_decide();
  std::vector<int> flagged;
  for (int s = 0; s < kRikisiCount; ++s)
    if (kyuujou_flag[s] == 1) flagged.push_back(s);
  // The default limit lets five into each pool. Slot 41 is missing because his class puts him in
  // the top pool, which slots 0 to 4 have already filled; the second pool therefore runs on to
  // slot 45.
  const std::vector<int> expected = {0,   1,   2,   3,   4,   40,  42,  43,  44,  45,  68,  69,  70,  71,  72,
                                     188, 189, 190, 191, 192, 388, 389, 390, 391, 392, 628, 629, 630, 631, 632};
  EXPECT_EQ(flagged, expected);
  for (int s : expected) EXPECT_STRNE(kyuujou_riyuu[s].data(), "") << s;
}

TEST_F(Withdrawals, PoolLimitClampedAndZeroClosesEveryPool) {
  struct Case {
    int limit;
    std::array<int, 6> per_pool;
    bool draws;
  };
  // With everybody withdrawing, a pool gives the smaller of its size and the limit. The fifth
  // division has 240 slots, 388 to 627, so its 200 shows the clamp; the fourth has exactly 200 and
  // would not.
  const std::vector<Case> cases = {
      {0, {0, 0, 0, 0, 0, 0}, false},
      {-3, {0, 0, 0, 0, 0, 0}, false},
      {250, {40, 28, 120, 200, 200, 80}, true},  // limit kept at 200
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    restart_program();
    ranked_by_division();
    kyuujoushousaisettei[0] = c.limit;
    kyuujoushousaisettei[1] = 1000;
    plat::test::clear_rand_record();
    plat::test::script_rand({});
    kyuujou_before_basho_decide();
    EXPECT_EQ(withdrawn_per_pool(), c.per_pool);
    // A closed pool must not even roll, so a limit of zero or less leaves the record empty.
    EXPECT_EQ(plat::test::rand_bounds().empty(), !c.draws);

    // The same limit holds during the tournament.
    for (RikisiRecord& r : rikisi_table) days(r, "LL");
    // Wrestlers already out count towards the limit and are not examined again, so the marks of
    // the first half have to go.
    kyuujou_flag.fill(0);
    kyuujoushousaisettei[20] = 1000;
    // After two days only the general rule rolls, and entry 20 is its chance, so that one setting
    // is enough to withdraw everybody.
    day = 13;
    fast_forward_mode = 2;
    fast_forward_year = 99;
    EXPECT_EQ(kyuujou_during_basho_decide(), 1);
    EXPECT_EQ(withdrawn_per_pool(), c.per_pool);
  }
}

TEST_F(Withdrawals, DuringTournamentRulesInOrder) {
  struct Case {
    const char* what;
    int rank_class, kadoban, coming_day;
    std::string pattern;
    std::vector<int> draws;
    bool withdrawn;
    const char* reason;
    std::vector<int> bounds;
  };
  // The coming day is the number of results plus 11: four results go with 15, twelve with 23. Each
  // rule rolls first and then looks at the record, so a roll of 0 can still withdraw nobody. For a
  // yokoduna after LLLL, 49 passes the first rule and the next roll, 3, gives R5; with 50 that
  // rule misses, 24 passes the second, and 0 gives R2. The general rule comes last with a bound of
  // 999, where 1 passes and 2 does not.
  const std::vector<Case> cases = {
      {"after the first day nothing is decided", 0, 0, 12, "L", {}, false, "", {}},
      {"after the second day only the general rule", 0, 0, 13, "LL", {1, 0}, true, "R2", {999, 17}},
      {"general roll missed", 6, 0, 13, "WL", {2}, false, "", {999}},
      {"yokoduna, four losses", 0, 0, 15, "LLLL", {49, 3}, true, "R5", {99, 17}},
      {"yokoduna, first roll missed, three losses", 0, 0, 15, "LLLL", {50, 24, 0}, true, "R2", {99, 99, 17}},
      {"yokoduna past the early windows, many losses", 0, 0, 23, "WWWWWWLLLLLL", {29, 16}, true, "R18", {99, 17}},
      {"yokoduna at evens: every rule tried, none fires",
       0,
       0,
       19,
       "WWWWLLLL",
       {99, 99, 0, 0, 99, 99, 999},
       false,
       "",
       {99, 99, 99, 99, 99, 99, 999}},
      {"rolls drawn before the losing run is tested",
       0,
       0,
       15,
       "LLLW",
       {0, 0, 0, 0, 0},
       false,
       "",
       {99, 99, 99, 99, 999}},
      {"oozeki, four losses", 1, 0, 15, "LLLL", {19, 0}, true, "R2", {99, 17}},
      {"kadoban oozeki skips the oozeki rules", 1, 1, 15, "LLLL", {3, 1}, true, "R3", {99, 17}},
      {"jyuuryou, upper-rank rule", 5, 0, 15, "LLLL", {3, 0}, true, "R2", {99, 17}},
      {"makusita, only the general rule", 6, 0, 15, "LLLL", {1, 4}, true, "R6", {999, 17}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    nobody_ranked();
    // Mode 2 with a target year far ahead skips the announcement, which would otherwise wait for a
    // key.
    fast_forward_mode = 2;
    fast_forward_year = 99;
    RikisiRecord& r = rikisi_table[0];
    r.banduke_nameid = static_cast<std::int8_t>(c.rank_class);
    r.kadoban = static_cast<std::int8_t>(c.kadoban);
    days(r, c.pattern);
    day = c.coming_day;
    plat::test::clear_rand_record();
    plat::test::script_rand(c.draws);
    EXPECT_EQ(kyuujou_during_basho_decide(), 1);
    EXPECT_EQ(kyuujou_flag[0], c.withdrawn ? 1 : 0);
    EXPECT_EQ(reason(0), c.reason);
    EXPECT_EQ(plat::test::rand_bounds(), c.bounds);
  }
}

TEST_F(Withdrawals, DuringTournamentCountsEarlierWithdrawalsAndClosesThePool) {
  nobody_ranked();
  // These four take four of the top pool's five places and must use no rolls of their own.
  for (int s = 0; s < 4; ++s) {  // out since before the tournament
    rikisi_table[s].banduke_nameid = 0;
    kyuujou_flag[s] = 1;
    days(rikisi_table[s], "LL");
  }
  for (int s : {4, 5}) {
    rikisi_table[s].banduke_nameid = 4;
    days(rikisi_table[s], "WL");
  }
  rikisi_table[6].banduke_nameid = 5;
  days(rikisi_table[6], "WL");
  fast_forward_mode = 2;
  fast_forward_year = 99;
  day = 13;
  // Two rolls go to slot 4 and two to slot 6. The final 9 becomes reason 9 + 2, R11; had slot 5
  // been examined, he would have used up slot 6's rolls.
  plat::test::script_rand({0, 0, 0, 9});
  EXPECT_EQ(kyuujou_during_basho_decide(), 1);
  // Slot 4 fills the top pool, so slot 5 is not examined; slot 6 has a pool of his own.
  EXPECT_EQ(plat::test::rand_bounds(), (std::vector<int>{999, 17, 999, 17}));
  EXPECT_EQ(kyuujou_flag[4], 1);
  EXPECT_EQ(kyuujou_flag[5], 0);
  EXPECT_EQ(kyuujou_flag[6], 1);
  EXPECT_EQ(reason(6), "R11");
  for (int s = 0; s < 4; ++s) EXPECT_EQ(reason(s), "") << s;  // their reasons are not rewritten
}

class WithdrawalAnnouncement : public Withdrawals {
 protected:
  void SetUp() override {
    Withdrawals::SetUp();
    set_entry(9979, "Y1 %s/%s/%s");
    set_entry(9980, "Y1 second");
    set_entry(9981, "Y1 third");
    nobody_ranked();
    // Four losses by day 15 let the first yokoduna rule fire on a low roll, so each man needs just
    // two draws.
    for (int s : {0, 1}) {  // two yokoduna after four losses
      rikisi_table[s].banduke_nameid = 0;
      rikisi_table[s].heyaID = 2;
      days(rikisi_table[s], "LLLL");
    }
    std::snprintf(heya_name[2].data(), 12, "HEYA");
    // Only slot 0 gets a name, which leaves the middle part of slot 1's notice blank and tells the
    // two notices apart.
    std::snprintf(sikona_table[0].data(), 12, "SIKONA");
    day = 15;
  }
  static std::vector<std::string> texts_at(int x, int y) {
    std::vector<std::string> out;
    for (const auto& t : plat::test::drawn_text())
      if (t.x == x && t.y == y) out.push_back(t.text);
    return out;
  }
};

TEST_F(WithdrawalAnnouncement, ShownUnlessFastForwardingPastThisPoint) {
  struct Case {
    int mode, target_year, target_month;
    bool shown;
  };
  // The notice is skipped only in mode 2 with a target later than the present 5/3. The year is
  // compared before the month: 4/12 is past although 12 is more than 3, and 5/3 itself still
  // shows.
  const std::vector<Case> cases = {
      {1, 99, 1, true}, {2, 5, 3, true}, {2, 4, 12, true}, {2, 5, 4, false}, {2, 6, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.target_year << "/" << c.target_month);
    // The flags left by the previous case would keep both men from being examined, and nothing
    // would be announced.
    kyuujou_flag.fill(0);
    fast_forward_mode = c.mode;
    fast_forward_year = c.target_year;
    fast_forward_month = c.target_month;
    plat::test::clear_drawn_text();
    plat::test::script_rand({0, 0, 0, 1});  // both yokoduna withdraw by the first rule
    if (c.shown) {
      // One press for each notice, as each waits for its own.
      plat::test::queue_key_press(KEY_INPUT_RETURN);
      plat::test::queue_key_press(KEY_INPUT_RETURN);
    }
    // The decisions are the same whether or not the notice is shown; fast-forwarding drops only
    // the display.
    EXPECT_EQ(kyuujou_during_basho_decide(), 1);
    EXPECT_EQ(kyuujou_flag[0], 1);
    EXPECT_EQ(kyuujou_flag[1], 1);
    if (!c.shown) {
      EXPECT_TRUE(plat::test::drawn_text().empty());
      continue;
    }
    // The notice's lines at its margin, the last one alone where the second stood.
    EXPECT_EQ(texts_at(kNoticeLeft, 369), (std::vector<std::string>{"Y1 HEYA/SIKONA/R2", "Y1 HEYA//R3"}));
    EXPECT_EQ(texts_at(kNoticeLeft, 240), (std::vector<std::string>{"Y1 second", "Y1 third", "Y1 second", "Y1 third"}));
    for (const auto& t : plat::test::drawn_text()) EXPECT_EQ(t.color, GetColor(190, 190, 190));
  }
}

TEST_F(WithdrawalAnnouncement, WindowGoneStopsTheDecisions) {
  // Draws for one man and no key queued: the wait of the first notice ends with the window gone.
  plat::test::script_rand({0, 0});
  EXPECT_EQ(kyuujou_during_basho_decide(), 0);
  EXPECT_EQ(game_state, kGameStateQuit);
  // The withdrawal is recorded before its notice is shown, so it stands although the routine then
  // returns 0.
  EXPECT_EQ(kyuujou_flag[0], 1);
  EXPECT_EQ(kyuujou_flag[1], 0);
  EXPECT_EQ(plat::test::rand_bounds(), (std::vector<int>{99, 17}));  // slot 1 was never examined
}

}  // namespace
