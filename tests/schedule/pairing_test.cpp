// The evening pairing: whole tournaments of both variants on generated worlds,
// the standings and their pairing order, the priority and main passes with
// their chains, the seven-bout limit, the top-rank challenge, the plain
// variant's files and the window closing during an evening.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "schedule/draft.h"
#include "schedule/pairing.h"
#include "support/screen_fixture.h"
#include "world/derived_lists.h"
#include "world/generation.h"
#include "pairing_world.h"

namespace {

using namespace testing_support;
using namespace pairing_testing;

// The entry of a wrestler who was searched for but got no opponent, a win by default. It differs
// from -1, which means no bout at all.
constexpr int kUnpaired = 999;
// First makusita position. The 40 makuuti and 28 jyuuryou wrestlers before it fight daily, those
// from here on at most seven times.
constexpr int kLowerStart = 68;
// Day indices from 0 on which the lower divisions search for opponents themselves. With the
// drafted first day these six make up the seven bouts.
constexpr std::array<int, 6> kLowerDays = {3, 6, 9, 11, 13, 14};

// upper_bound finds the first division start beyond pos, so a position equal to a start belongs to
// the division it opens: 68 gives index 3, less 1 is 2, makusita.
int division_of(int pos) {
  return static_cast<int>(std::upper_bound(kDivisionStart.begin(), kDivisionStart.end(), pos) -
                          kDivisionStart.begin()) -
         1;
}

bool lower_day(int d) { return std::find(kLowerDays.begin(), kLowerDays.end(), d) != kLowerDays.end(); }

// Positions go to slots through banduke_order and come back through banduke_jun. The helpers agree
// only while both describe the same ranking, so a test that changes one must bring the other
// along.
int slot(int pos) { return banduke_order[pos]; }
RikisiRecord& at(int pos) { return rikisi_table[slot(pos)]; }
int pos_of(int s) { return rikisi_table[s].banduke_jun; }

// The rules every evening's card keeps, whatever the world.
void expect_sound_evening(int d, const AiteTable& before) {
  for (int s = 0; s < kRikisiCount; ++s) {
    const RikisiRecord& r = rikisi_table[s];
    SCOPED_TRACE("day index " + std::to_string(d) + ", position " + std::to_string(pos_of(s)));
    // An evening may write its own day and nothing else. That covers the fought days as well as
    // the draft's provisional entries for later days.
    for (int e = 0; e < kBashoDays; ++e) {
      if (e != d) {
        ASSERT_EQ(r.aite[e], before[s][e]) << "day " << e << " changed";
      }
    }
    // The entry is -1 for no bout, 999 for a win by default, or the opponent's slot. It is never a
    // position, hence the conversions through pos_of below.
    const std::int32_t t = r.aite[d];
    const bool away = kyuujou_flag[s] == 1;
    const int p = pos_of(s);
    if (away) {
      EXPECT_EQ(t, -1) << "withdrawn wrestler paired";
      continue;
    }
    // A win by default satisfies this check, since 999 is an entry too.
    if (p < kLowerStart) {
      EXPECT_NE(t, -1) << "present upper wrestler without a bout";
    }
    // On these days a lower wrestler gets a bout only when a makuuti or jyuuryou wrestler picks
    // him. So neither a default mark nor an opponent from position 68 on may appear.
    if (p >= kLowerStart && !lower_day(d)) {
      EXPECT_NE(t, kUnpaired) << "lower division searched on its rest day";
      if (t >= 0 && t < kRikisiCount) {
        EXPECT_LT(pos_of(t), kLowerStart) << "paired by a lower initiator";
      }
    }
    if (p >= kLowerStart) {
      int days = 0;
      // Each comparison adds 0 or 1, and a default win counts as a day used. The sum stops at d
      // because later cells can still hold provisional opponents.
      for (int e = 0; e <= d; ++e) days += r.aite[e] != -1;
      EXPECT_LE(days, 7);
    }
    if (t == -1 || t == kUnpaired) continue;
    ASSERT_TRUE(t >= 0 && t < kRikisiCount) << t;
    EXPECT_EQ(rikisi_table[t].aite[d], s) << "not mirrored";
    EXPECT_NE(kyuujou_flag[t], 1) << "withdrawn opponent";
    EXPECT_NE(rikisi_table[t].heyaID, r.heyaID) << "stablemates";
    // Only earlier days count as met. A later cell may still name the same opponent provisionally
    // until its own evening rewrites it.
    for (int e = 0; e < d; ++e) EXPECT_NE(r.aite[e], t) << "met again, first on day " << e;
  }
}

// One run for whole_tournament_check: the seed, the challenge setting in warisettei, and the
// withdrawals as a value of the game's day followed by a position. Day 11 stands for day index 0.
struct Tournament {
  const char* what;
  std::uint32_t seed;
  std::int32_t warisettei;
  std::vector<Withdrawal> withdrawals;
};

// Two entries turn the challenge on and one leaves it off, so the closing check on
// torikumi_top_count is exercised in both directions.
const std::vector<Tournament> kTournaments = {
    {"nobody withdrawn, challenge on", 1, 1, {}},
    {"withdrawn before the draft", 2, 0, {{11, 1}, {11, 3}, {11, 25}, {11, 41}, {11, 70}, {11, 300}, {11, 650}}},
    {"withdrawn during the tournament, challenge on",
     3,
     1,
     {{11, 0}, {14, 2}, {14, 30}, {17, 45}, {17, 100}, {20, 5}, {20, 640}, {22, 390}, {24, 17}}},
};

// Fixture with a fixed ranking in which slot and position differ, so mixing the two up changes the
// result. Its helpers take positions and translate them, which lets the tests state cards in
// ranking order.
class Pairing : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Slots run against positions; stable p mod 54 keeps neighbours apart.
    for (int p = 0; p < kRikisiCount; ++p) banduke_order[p] = kRikisiCount - 1 - p;
    // The ranks are derived from banduke_order, so the order has to be filled first.
    ranks_from_order();
    for (int p = 0; p < kRikisiCount; ++p) at(p).heyaID = static_cast<std::int8_t>(p % kHeyaCount);
    warisettei = 0;
    warihenshousaisettei = kWarihenshousaiDefault;
  }
  // Withdraws everybody but the given positions.
  static void only_present(const std::vector<int>& positions) {
    // Flagging everyone first makes the listed positions the whole field, which keeps the expected
    // pairings small enough to work out by hand.
    kyuujou_flag.fill(1);
    for (int p : positions) kyuujou_flag[slot(p)] = 0;
  }
  static void wins(int pos, int n) {
    // The wins fall on the first n days and replace earlier ones. Loss flags stay as they were, so
    // this sets a win count and not a full record.
    at(pos).winflag.fill(0);
    for (int e = 0; e < n; ++e) at(pos).winflag[e] = 1;
  }
  static void evening(int d) {
    // The game's day 11 is day index 0, so evening(3) runs with day 14 and fills index 3.
    day = 11 + d;
    torikumi_day_make_kyuujou();
  }
  static int partner(int pos, int d) {
    const std::int32_t t = at(pos).aite[d];
    // -1 and 999 pass through unchanged, so a test can compare the result with a position or with
    // kUnpaired.
    return t >= 0 && t < kRikisiCount ? pos_of(t) : t;
  }
};

// Plays tournament `t` on the world in place and checks every evening.
void whole_tournament_check(const Tournament& t) {
  warisettei = t.warisettei;
  warihenshousaisettei = kWarihenshousaiDefault;
  plat::test::record_rand_bounds(true);
  // Generating the world may have drawn random numbers. Clearing the record here leaves only draws
  // made from now on for the check that an evening makes none.
  plat::test::clear_rand_record();
  // Each evening is paired twice from one saved state, and the second run's card is the one the
  // tournament goes on with. A difference would mean the pairing depends on something outside
  // PairingState.
  const auto evening = [] {
    const PairingState start = PairingState::take();
    torikumi_day_make_kyuujou();
    const PairingState first = PairingState::take();
    start.put();
    torikumi_day_make_kyuujou();
    EXPECT_TRUE(PairingState::take() == first) << "the same state gave another card";
  };
  tournament_run(t.seed, t.withdrawals, Variant::kyuujou, evening, [](int d, const AiteTable& before) {
    expect_sound_evening(d, before);
    EXPECT_TRUE(plat::test::rand_bounds().empty()) << "a chance draw";
    EXPECT_EQ(game_state, kGameStateNoWorld);
  });
  // Positions 0 and 1 of different stables, present throughout, meet on the last day.
  const bool both_there = kyuujou_flag[slot(0)] != 1 && kyuujou_flag[slot(1)] != 1;
  // Checked with the challenge off only. The flags are read after the last evening, so a
  // withdrawal on an earlier day also rules the pair out.
  if (both_there && at(0).heyaID != at(1).heyaID && t.warisettei == 0) {
    EXPECT_EQ(at(0).aite[14], slot(1));
  }
  int challenged = 0;
  // Places 0 to 8 are the positions that can be challenged, and each accepts two challengers in a
  // tournament.
  for (int j = 0; j < 9; ++j) {
    EXPECT_LE(torikumi_top_count[j], 2);
    challenged += torikumi_top_count[j];
  }
  // Comparing two truth values tests both directions: challenges must occur with the setting on,
  // and none may occur with it off.
  EXPECT_EQ(challenged > 0, t.warisettei == 1) << "challenges made from the third day on";
}

TEST_F(Pairing, WholeTournamentsKeepEveryRule) {
  for (const Tournament& t : kTournaments) {
    SCOPED_TRACE(t.what);
    restart_program();
    world_generate(t.seed);
    whole_tournament_check(t);
  }
}

// The same on the world the game's own generator makes: real stables of at
// most twenty, ranks and records as a new world has them.
TEST_F(Pairing, WholeTournamentsOnANewWorldKeepEveryRule) {
  for (const Tournament& t : {kTournaments[0], kTournaments[1]}) {
    SCOPED_TRACE(t.what);
    restart_program();
    ASSERT_TRUE(folder.copy_supplied("data")) << "build the 'supplied' target first";
    // Seeding comes before generation so that the same world, and with it the same tournament, is
    // made on each run.
    plat::test::seed_rand(t.seed);
    ASSERT_EQ(rikisi_world_generate(), 0);
    // The checks reach wrestlers through slot() and at(), which read banduke_order, so it has to
    // match the newly generated records.
    banduke_order_rebuild();
    whole_tournament_check(t);
  }
}

}  // namespace

namespace {

// ---- standings and the pairing order ----------------------------------------------
struct OrderLine {
  // One line of torikumisakusei2.txt as numbers. Its index in the vector is the place in the
  // pairing order, which the line itself does not hold.
  int slot, position, wins;
};

// torikumisakusei2.txt, one entry per line; the "勝" after the wins in CP932.
std::vector<OrderLine> order_file(const WorkingFolder& folder) {
  std::vector<OrderLine> out;
  std::istringstream in(folder.read_file("torikumisakusei2.txt"));
  const std::string kachi = plat::cp932_from_utf8("勝");
  std::string line;
  while (std::getline(in, line)) {
    OrderLine l{};
    char tail[8] = {};
    // The last field takes at most seven characters, leaving room in tail for the terminator, and
    // stops at white space, so a carriage return stays out of the comparison. Four converted
    // fields mean the whole line had the expected form.
    EXPECT_EQ(std::sscanf(line.c_str(), "winjunid%3d winjunb%3d %2d%7s", &l.slot, &l.position, &l.wins, tail), 4)
        << line;
    EXPECT_EQ(std::string(tail), kachi) << line;
    out.push_back(l);
  }
  return out;
}

int place_of(const std::vector<OrderLine>& order, int pos) {
  // The first twenty places are filler lines that all claim position 0, so the search starts
  // behind them.
  for (std::size_t j = 20; j < order.size(); ++j) {
    if (order[j].position == pos) return static_cast<int>(j);
  }
  return -1;
}

TEST_F(Pairing, StandingsOrderEachDivisionWithItsBonus) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> wins;  // position, wins
    int first, second;                      // positions in this pairing order
  };
  // A standing is the wins plus a bonus for rank, compared within a division, and equal standings
  // leave the higher rank in front. Makusita number 60 reaches 15 + 15 = 30 and passes number 1 at
  // 29, while with 14 wins he ties at 29 and stays behind.
  const Case cases[] = {
      {"makuuti: 39 with 6 wins (bonus 0) passes 20 (bonus 5)", {{39, 6}}, 39, 20},
      {"makuuti: equal standings keep banzuke order", {{38, 5}}, 20, 38},
      {"makuuti: 24 and 23 share bonus 4", {{24, 1}}, 24, 23},
      {"jyuuryou: 67 with 8 wins (bonus 0) passes 40 (bonus 7)", {{67, 8}}, 67, 40},
      {"jyuuryou: 67 with 7 wins ties 40", {{67, 7}}, 40, 67},
      {"makusita: number 60 with 15 wins (bonus 15) passes number 1 (29)", {{187, 15}}, 187, 68},
      {"makusita: number 60 with 14 wins ties number 1", {{187, 14}}, 68, 187},
      {"sandanme: numbers 100 and 99 share bonus 5, a win decides", {{387, 1}}, 387, 385},
      {"jonokuti: number 40 with 10 wins (bonus 20) passes number 1 (29)", {{706, 10}}, 706, 628},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    for (const auto& [pos, n] : c.wins) wins(pos, n);
    // Position 707 is slot 0 in this fixture. Three wins make the filler lines show whose wins
    // they print.
    wins(707, 3);  // slot 0
    // Day 25 is the fifteenth day's evening, the one on which the plain variant writes its files.
    day = 25;
    torikumi_day_make();
    const std::vector<OrderLine> order = order_file(folder);
    ASSERT_EQ(order.size(), 708u);
    EXPECT_LT(place_of(order, c.first), place_of(order, c.second));
    // Places 0-19 stand for the top twenty, who are not ordered: slot 0 at position 0.
    for (int j = 0; j < 20; ++j) {
      EXPECT_EQ(order[j].slot, 0);
      EXPECT_EQ(order[j].position, 0);
      EXPECT_EQ(order[j].wins, 3);
    }
    // Each division's places hold its own positions with their slots.
    for (int j = 20; j < 708; ++j) {
      EXPECT_EQ(order[j].slot, slot(order[j].position));
      EXPECT_EQ(division_of(order[j].position), division_of(j)) << "place " << j;
      // Positions 0 to 19 are makuuti as well, so the division check alone would accept one of
      // them among these places.
      if (j < 40) {
        EXPECT_GE(order[j].position, 20);
      }
    }
  }
}

}  // namespace

namespace {

// ---- the main passes' chains -------------------------------------------------------
// Position of rank number n in a numbered division (the east side).
int numbered(int div, int n) { return kDivisionStart[div] + 2 * (n - 1); }
constexpr int kMakusita = 2, kSandanme = 3, kJonokuti = 5;

TEST_F(Pairing, ChainsTakeBandsInOrderAndWindowsFromTheNarrowest) {
  // With at most three wrestlers present, the initiator's choice is between two candidates. Where
  // the one with fewer wins is expected, the band or window must have outweighed the standing.
  struct Case {
    const char* what;
    int d;
    int initiator;      // searches first: 10 wins
    int better, worse;  // two candidates, 5 and 0 wins
    int expected;
  };
  const int m10 = numbered(kMakusita, 10);
  // Windows measure the distance in rank numbers. From number 10, number 13 is 3 away and falls in
  // window 5, while number 18 is 8 away and has to wait for window 10 despite its five wins.
  // Numbers 45 and 50 lie beyond window 30, so there the standing decides.
  const Case cases[] = {
      {"makusita 10: window 5 (number 13) before window 10 (number 18)", 3, m10, numbered(kMakusita, 18),
       numbered(kMakusita, 13), numbered(kMakusita, 13)},
      {"makusita 10: window 15 (number 22) before window 30 (number 35)", 3, m10, numbered(kMakusita, 35),
       numbered(kMakusita, 22), numbered(kMakusita, 22)},
      {"makusita 10: window 30 (number 38) before the whole order (number 45)", 3, m10, numbered(kMakusita, 45),
       numbered(kMakusita, 38), numbered(kMakusita, 38)},
      {"makusita 10: the whole order by standing (numbers 45, 50)", 3, m10, numbered(kMakusita, 45),
       numbered(kMakusita, 50), numbered(kMakusita, 45)},
      {"jonokuti 1: no window 30, so number 40 by standing before number 30", 3, numbered(kJonokuti, 1),
       numbered(kJonokuti, 40), numbered(kJonokuti, 30), numbered(kJonokuti, 40)},
      {"makuuti: jyuuryou before makusita", 1, 25, numbered(kMakusita, 1), 66, 66},
      {"makuuti: makusita 1-5 before 6-15", 1, 25, numbered(kMakusita, 8), numbered(kMakusita, 4),
       numbered(kMakusita, 4)},
      {"jyuuryou: makusita 1-15 is one band", 1, 50, numbered(kMakusita, 8), numbered(kMakusita, 4),
       numbered(kMakusita, 8)},
      {"makuuti: makusita before sandanme", 1, 25, numbered(kSandanme, 1), numbered(kMakusita, 60),
       numbered(kMakusita, 60)},
      {"makuuti: sandanme 1-20 before 21-40", 1, 25, numbered(kSandanme, 30), numbered(kSandanme, 19),
       numbered(kSandanme, 19)},
      {"makusita: a lower division only when its own fails", 3, m10, numbered(kSandanme, 1), -1,
       numbered(kSandanme, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    std::vector<int> present = {c.initiator, c.better};
    // A worse of -1 means there is no second candidate, and the initiator's own division is then
    // empty but for him.
    if (c.worse >= 0) present.push_back(c.worse);
    only_present(present);
    // Ten wins put the initiator at the head of his division's order, so he chooses before a
    // candidate can choose him.
    wins(c.initiator, 10);
    wins(c.better, 5);
    evening(c.d);
    EXPECT_EQ(partner(c.initiator, c.d), c.expected);
    EXPECT_EQ(partner(c.expected, c.d), c.initiator);
  }
}

// ---- the priority passes -----------------------------------------------------------
// Gives the wrestler at `pos` n bouts against jyuuryou wrestlers on the last
// days (the draft's provisional entries count).
void lower_class_bouts(int pos, int n) {
  // Only the entries of pos are written, not those of the jyuuryou opponents. They sit on days 14,
  // 13 and so on, which an early evening has not reached, so they are counted without being
  // changed.
  for (int k = 0; k < n; ++k) at(pos).aite[14 - k] = slot(40 + k);
}

TEST_F(Pairing, PriorityPassPairsManyLowerClassBoutsFromTheBottom) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> bouts;     // position, lower-class bouts
    std::vector<std::pair<int, int>> expected;  // position, partner
  };
  // Three lower-class bouts give priority, two do not. In the last case 25 has four and searches
  // first, taking 39 from the bottom, so 30 with three gets the next one up, 38.
  const Case cases[] = {
      {"none: the main pass pairs neighbours", {}, {{30, 31}, {20, 21}}},
      {"two are not enough", {{30, 2}}, {{30, 31}}},
      {"three: the lowest standing partner", {{30, 3}}, {{30, 39}, {20, 21}}},
      {"the higher count goes first", {{30, 3}, {25, 4}}, {{25, 39}, {30, 38}}},
  };
  // Twenty wrestlers, an even number, so none is left to spill into another division.
  std::vector<int> makuuti;
  for (int p = 20; p < 40; ++p) makuuti.push_back(p);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    only_present(makuuti);
    for (const auto& [pos, n] : c.bouts) lower_class_bouts(pos, n);
    evening(1);
    for (const auto& [pos, expected] : c.expected) EXPECT_EQ(partner(pos, 1), expected) << "position " << pos;
  }
}

TEST_F(Pairing, PriorityScanFindingNobodyLeavesTheMainPassItsChain) {
  // Position 30 stands first, shares a stable with every other present
  // makuuti wrestler and has three lower-class bouts: the priority scan finds
  // nobody, and the main pass still takes him down to jyuuryou.
  std::vector<int> present = {40, 41};
  for (int p = 20; p < 40; ++p) {
    present.push_back(p);
    // Positions 40 and 41 keep the stables 40 and 41 from the fixture, which leaves them as the
    // only possible opponents for this group.
    at(p).heyaID = 7;
  }
  only_present(present);
  wins(30, 10);
  lower_class_bouts(30, 3);
  evening(1);
  // Position 30 searches first on his ten wins and takes 40, then 20 as the highest ranked of the
  // rest takes 41. Nobody is left for 21, who wins by default.
  EXPECT_EQ(partner(30, 1), 40);
  EXPECT_EQ(partner(20, 1), 41);
  EXPECT_EQ(partner(21, 1), kUnpaired);
}

// ---- cross-division counts, the seven-bout limit -----------------------------------------
TEST_F(Pairing, OddMakuutiSpillsIntoJyuuryouByCrossDivisionCount) {
  struct Case {
    std::array<int, 3> counts;  // of jyuuryou 40, 41, 42
    int expected;
  };
  // Candidates with fewer than two cross-division bouts come first, by rank among themselves:
  // counts 2, 1, 0 give 41, although 42 has fewer. With 3, 2, 2 nobody is below two, and a wider
  // scan takes 41, the first of those at two.
  const Case cases[] = {{{0, 0, 0}, 40}, {{2, 1, 0}, 41}, {{2, 2, 0}, 42}, {{3, 2, 2}, 41}};
  for (const Case& c : cases) {
    SCOPED_TRACE("counts " + std::to_string(c.counts[0]) + " " + std::to_string(c.counts[1]) + " " +
                 std::to_string(c.counts[2]));
    restart_program();
    // Five makuuti wrestlers: 20 meets 21, 22 meets 23, and 24 has to look below.
    only_present({20, 21, 22, 23, 24, 40, 41, 42});
    // Bouts already fought against withdrawn makuuti wrestlers.
    for (int k = 0; k < 3; ++k) {
      // The entries use days 0 to 2 at most, all before the evening under test, and name makuuti
      // positions 0 to 2.
      for (int e = 0; e < c.counts[k]; ++e) at(40 + k).aite[e] = slot(e);
    }
    evening(3);
    EXPECT_EQ(partner(20, 3), 21);
    EXPECT_EQ(partner(22, 3), 23);
    EXPECT_EQ(partner(24, 3), c.expected);
    // The test wrote bouts into aite and never set torikumi_work_a. The expected sum therefore
    // shows that the evening recounts earlier bouts before adding the new one.
    EXPECT_EQ(torikumi_work_a[c.expected], c.counts[c.expected - 40] + 1);
  }
}

TEST_F(Pairing, SevenBoutsEndALowerWrestlersTournament) {
  struct Case {
    const char* what;
    std::vector<int> present;
    int expected_701;
  };
  const Case cases[] = {
      {"the one at seven is no candidate", {700, 701, 702}, 702},
      {"left alone: a win by default", {700, 701}, kUnpaired},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    only_present(c.present);
    // The counts are set directly, with no matching bouts in aite. They are carried from evening
    // to evening and not recounted, as the later step from 5 to 6 shows.
    torikumi_work_b[700] = 7;
    torikumi_work_b[701] = 5;
    evening(3);
    // At seven he gets neither an opponent nor the default mark, and his count stays put.
    EXPECT_EQ(at(700).aite[3], -1);
    EXPECT_EQ(torikumi_work_b[700], 7);
    EXPECT_EQ(partner(701, 3), c.expected_701);
    // A default win uses up a day just as a bout does, so both cases end at 6.
    EXPECT_EQ(torikumi_work_b[701], 6);
    // Not their day: no search, no mark.
    evening(4);
    EXPECT_EQ(at(701).aite[4], -1);
    EXPECT_EQ(torikumi_work_b[701], 6);
  }
}

TEST_F(Pairing, TopPositionsMeetOnTheLastDay) {
  struct Case {
    const char* what;
    std::vector<Withdrawal> withdrawals;
    bool stablemates;  // positions 0 and 1
    int expected;      // position 0's opponent on the fifteenth day
  };
  // When position 1 is ruled out, the last-day bout goes to the next in rank, position 2. In the
  // third case the withdrawal comes on day 15, after the draft, so an opponent already entered for
  // the last day has to give way.
  const Case cases[] = {
      {"apart and present", {}, false, 1},
      {"stablemates", {}, true, 2},
      {"position 1 withdrawn on the fifth evening", {{15, 1}}, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    // The stable is changed before tournament_run, so the pairing treats the two as stablemates
    // from the beginning.
    if (c.stablemates) at(1).heyaID = at(0).heyaID;
    tournament_run(7, c.withdrawals, Variant::kyuujou, torikumi_day_make_kyuujou,
                   [](int d, const AiteTable& before) { expect_sound_evening(d, before); });
    EXPECT_EQ(partner(0, 14), c.expected);
  }
}

}  // namespace

namespace {

// ---- the top-rank challenge ----------------------------------------------------------
class Challenge : public Pairing {
 protected:
  // The challenge alone, as the evening calls it: every cell free.
  static void challenge(int d, void (*step)() = torikumi_top_pair_kyuujou) {
    day = 11 + d;
    // The challenge looks at this position table, which a full evening would have rebuilt
    // beforehand. Clearing it keeps cells from an earlier step from blocking a pair, while aite
    // still remembers who has met.
    for (auto& row : torikumi_genan) row.fill(-1);
    step();
  }
  static void expect_pair(int challenger, int top, int d) {
    EXPECT_EQ(partner(challenger, d), top);
    EXPECT_EQ(partner(top, d), challenger);
    // A pair is stored twice over: as slots in aite, read here through partner, and as positions
    // in torikumi_genan. Both forms must agree from both sides.
    EXPECT_EQ(torikumi_genan[challenger][d], top);
    EXPECT_EQ(torikumi_genan[top][d], challenger);
  }
  // Positions 9-15 and every position not named keep their entry of day d.
  static void expect_only_paired(const std::vector<int>& positions, int d) {
    for (int p = 0; p < kRikisiCount; ++p) {
      if (std::find(positions.begin(), positions.end(), p) != positions.end()) continue;
      EXPECT_EQ(at(p).aite[d], -1) << "position " << p;
    }
  }
};

TEST_F(Challenge, EligibilityByWinGapMinimumAndDayLimit) {
  // The three settings are the largest win gap to the leader, the fewest wins and the last day,
  // the day counted from 1. Each case moves one of them, or the wins, just across its edge.
  struct Case {
    const char* what;
    int leader_wins;  // at position 12, never a challenger
    int wins;         // of the challenger at 30
    int d;
    std::array<std::uint8_t, 3> settings;
    bool challenged;
  };
  const std::array<std::uint8_t, 3> def = kWarihenshousaiDefault;
  // With the default settings, 9 wins against a leader's 11 is a gap of 2 and passes, and 8
  // against 11 is 3 and fails. The bytes are read as signed: a gap limit of 0xFF is -1, which even
  // an equal score cannot meet, and a minimum of 0xF0 is -16, which one win clears.
  const Case cases[] = {
      {"9 wins, leader 11", 11, 9, 5, def, true},
      {"8 wins, leader 11", 11, 8, 5, def, false},
      {"8 wins, leader 9", 9, 8, 5, def, true},
      {"7 wins, below the minimum", 7, 7, 5, def, false},
      {"the fourteenth day", 9, 9, 13, def, true},
      {"the fifteenth day is past the limit", 9, 9, 14, def, false},
      {"limit 15 takes in the fifteenth day", 9, 9, 14, {2, 8, 15}, true},
      {"limit byte 0x80 is -128", 9, 9, 5, {2, 8, 0x80}, false},
      {"gap byte 0xFF is -1", 9, 9, 5, {0xFF, 8, 14}, false},
      {"minimum byte 0xF0 is -16", 3, 1, 5, {2, 0xF0, 14}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    warihenshousaisettei = c.settings;
    wins(12, c.leader_wins);
    wins(30, c.wins);
    challenge(c.d);
    if (c.challenged) {
      expect_pair(30, 8, c.d);
      EXPECT_EQ(torikumi_top_count[8], 1);
      expect_only_paired({30, 8}, c.d);
    } else {
      // With an empty list every position's entry for the day must still be -1, so a refused
      // challenge leaves no half-written pair.
      expect_only_paired({}, c.d);
      EXPECT_EQ(torikumi_top_count[8], 0);
    }
  }
  // The leader himself, at 30, is a challenger like the others.
  restart_program();
  // Nobody else has a win here, so 30 sets the leading score himself and his gap is 0.
  wins(30, 11);
  challenge(5);
  expect_pair(30, 8, 5);
}

TEST_F(Challenge, TopSearchesCountsMarksAndRecords) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    int expected;  // the top position 30 meets; -1 none
    void (*step)() = torikumi_top_pair_kyuujou;
  };
  // The other top positions are the challenger's stablemates.
  const auto tops_only = [](std::vector<int> tops) {
    // Sharing a stable bars a pair in both searches, so the listed positions remain the only ones
    // the challenger could meet.
    for (int j = 0; j <= 8; ++j) {
      if (std::find(tops.begin(), tops.end(), j) == tops.end()) at(j).heyaID = at(30).heyaID;
    }
  };
  const auto beaten = [](int top) {
    // A career record of 3 to 1 for the challenger. The first search passes over a top wrestler he
    // leads like this, while the 2 to 2 record in the table does not bar the pair.
    at(30).aite_win[slot(top)] = 3;
    at(30).aite_lost[slot(top)] = 1;
  };
  // clang-format off
  const Case cases[] = {
      {"the first search from position 8", [] {}, 8},
      {"one challenger so far", [] { torikumi_top_count[8] = 1; }, 8},
      {"two challengers this tournament", [] { torikumi_top_count[8] = 2; }, 7},
      {"stablemates", [] { at(8).heyaID = at(30).heyaID; }, 7},
      {"met on the first day", [] { at(30).aite[0] = slot(8); at(8).aite[0] = slot(30); }, 7},
      {"drafted for a later day in the top wrestler's entries", [] { at(8).aite[12] = slot(30); }, 7},
      {"an even career record", [] { at(30).aite_win[slot(8)] = 2; at(30).aite_lost[slot(8)] = 2; }, 8},
      {"top wrestler withdrawn", [] { kyuujou_flag[slot(8)] = 1; }, 7},
      {"challenger withdrawn", [] { kyuujou_flag[slot(30)] = 1; }, -1},
      {"a winning record against 5 bars him from both searches", [=] { tops_only({5}); beaten(5); }, -1},
      {"against 2 only the first search", [=] { tops_only({2}); beaten(2); }, 2},
      {"5 and 2 both beaten: the second search takes 2", [=] { tops_only({5, 2}); beaten(5); beaten(2); }, 2},
      {"5 not beaten comes first", [=] { tops_only({5, 2}); beaten(2); }, 5},
      {"plain: a withdrawn top wrestler is taken", [] { kyuujou_flag[slot(8)] = 1; }, 8, torikumi_top_pair},
      {"plain: a withdrawn challenger challenges", [] { kyuujou_flag[slot(30)] = 1; }, 8, torikumi_top_pair},
      {"plain: the career record still counts", [=] { tops_only({5}); beaten(5); }, -1, torikumi_top_pair},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    // Nine wins meet the default minimum of eight and also make him the leader, so any refusal
    // comes from the case's own arrangement.
    wins(30, 9);
    c.arrange();
    challenge(5, c.step);
    if (c.expected >= 0) {
      expect_pair(30, c.expected, 5);
    } else {
      EXPECT_EQ(at(30).aite[5], -1);
    }
  }
}

TEST_F(Challenge, EachTopWrestlerOneChallengerADayTwoATournament) {
  // Challengers are served from the lowest position up, 39 before 38 before 37, and each searches
  // from top position 8 towards 0.
  for (int p : {39, 38, 37}) wins(p, 9);
  // One challenge already counted, so today's makes two and closes position 7 for the rest of the
  // tournament.
  torikumi_top_count[7] = 1;
  challenge(5);
  expect_pair(39, 8, 5);
  expect_pair(38, 7, 5);
  expect_pair(37, 6, 5);
  EXPECT_EQ(torikumi_top_count[7], 2);
  // The next day 7 is full and 8 has met 39.
  challenge(6);
  // 39 has met 8 and finds 7 full, so he takes 6. 38 may take 8, which has had one challenger. For
  // 37, positions 8 and 6 are taken today and 7 is full, which leaves 5.
  expect_pair(39, 6, 6);
  expect_pair(38, 8, 6);
  expect_pair(37, 5, 6);
  EXPECT_EQ(torikumi_top_count[8], 2);
}

TEST_F(Challenge, EveningRunsItFromTheThirdDayAndZeroesCountsThere) {
  struct Case {
    int d;
    std::int32_t warisettei;
    std::int32_t count_after;  // torikumi_top_count[8], 1 before
    bool challenged;
  };
  // Every count starts at 1. Day index 2 sets them to zero before the challenge, so a challenge
  // there ends at 1 and none ends at 0. On index 3 the old count stays and a challenge makes it 2.
  const Case cases[] = {{1, 1, 1, false}, {2, 1, 1, true}, {2, 0, 0, false}, {3, 1, 2, true}, {3, 0, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("day index " + std::to_string(c.d) + ", warisettei " + std::to_string(c.warisettei));
    restart_program();
    warisettei = c.warisettei;
    torikumi_top_count.fill(1);
    wins(30, 9);
    evening(c.d);
    EXPECT_EQ(torikumi_top_count[8], c.count_after);
    EXPECT_EQ(partner(30, c.d) == 8, c.challenged);
    // Position 20 is never challenged, so its entry shows that the reset covers more of the table
    // than the nine top places.
    EXPECT_EQ(torikumi_top_count[20], c.d == 2 ? 0 : 1);
  }
}

}  // namespace

namespace {

// ---- the plain variant --------------------------------------------------------------------
TEST_F(Pairing, PlainEqualsWithdrawalAwareWithoutFlagsAndPairsFlagged) {
  // The states after each withdrawal-aware evening, in order. The second run starts from the same
  // generated world and must match them one by one.
  std::vector<PairingState> kyuujou_states;
  world_generate(11);
  warisettei = 1;
  tournament_run(11, {}, Variant::kyuujou, torikumi_day_make_kyuujou,
                 [&](int, const AiteTable&) { kyuujou_states.push_back(PairingState::take()); });
  restart_program();
  world_generate(11);
  warisettei = 1;
  std::size_t evening_no = 0;
  tournament_run(11, {}, Variant::plain, torikumi_day_make, [&](int d, const AiteTable& before) {
    expect_sound_evening(d, before);
    EXPECT_TRUE(PairingState::take() == kyuujou_states[evening_no++]) << "day index " << d;
  });
  EXPECT_EQ(game_state, kGameStateNoWorld);

  // Flags set: the plain evenings pair the flagged wrestlers like any other.
  restart_program();
  world_generate(12);
  const std::vector<int> flagged = {3, 30, 50, 100, 650};
  for (int p : flagged) kyuujou_flag[slot(p)] = 1;
  tournament_run(12, {}, Variant::plain, torikumi_day_make, [&](int d, const AiteTable&) {
    // Positions 100 and 650 are left out because lower-division wrestlers have days without a
    // bout.
    for (int p : {3, 30, 50}) EXPECT_NE(at(p).aite[d], -1) << "position " << p << " day index " << d;
    int flagged_partners = 0;
    for (int p = 0; p < kRikisiCount; ++p) {
      const std::int32_t t = at(p).aite[d];
      // Each flagged wrestler with a real opponent adds one, even when two of them meet. Positions
      // 3, 30 and 50 alone therefore reach three when none of them wins by default.
      flagged_partners += t >= 0 && t < kRikisiCount && kyuujou_flag[t] == 1;
    }
    EXPECT_GE(flagged_partners, 3) << "day index " << d;
  });
}

TEST_F(Pairing, PlainLastEveningWritesItsTwoFiles) {
  // Jonokuti one stable: on the last day most of them win by default.
  for (int p = kDivisionStart[5]; p < kRikisiCount; ++p) at(p).heyaID = 53;
  // Day 24 is the fourteenth evening, one too early for the files.
  day = 24;
  torikumi_day_make();
  EXPECT_FALSE(folder.exists("torikumisakusei.csv"));
  EXPECT_FALSE(folder.exists("torikumisakusei2.txt"));
  // Longer than the new contents, so if the old file were written over without being cut off, the
  // remaining x characters would turn up as a line without its CR and fail the check.
  folder.write_file("torikumisakusei.csv", std::string(100000, 'x'));
  day = 25;
  torikumi_day_make();
  EXPECT_EQ(game_state, kGameStateNoWorld);
  std::istringstream csv(folder.read_file("torikumisakusei.csv"));
  std::string line;
  int p = 0;
  int defaults = 0;
  while (std::getline(csv, line)) {
    // Each line holds the position and then the fifteen entries as slots, with -1 and 999 written
    // as they stand.
    std::string expected = std::to_string(p);
    for (std::int32_t e : at(p).aite) expected += "," + std::to_string(e);
    ASSERT_TRUE(line.ends_with('\r')) << p;  // each line ends in CR LF
    line.pop_back();
    EXPECT_EQ(line, expected);
    defaults += at(p).aite[14] == kUnpaired && line.ends_with(",999");
    ++p;
  }
  EXPECT_EQ(p, kRikisiCount);
  // Makes sure that the 999 case really occurred, as the line comparison alone would also pass
  // without one.
  EXPECT_GT(defaults, 0);
  EXPECT_EQ(order_file(folder).size(), 708u);
}

TEST_F(Pairing, PlainFileThatCannotBeOpenedShowsItsMessage) {
  struct Case {
    const char* blocked;  // made a folder, so it cannot be opened
    int message;
    bool csv_written;
  };
  // The csv is written first. Blocking it stops both files, while blocking the second leaves a
  // complete csv behind.
  const Case cases[] = {{"torikumisakusei.csv", 6137, false}, {"torikumisakusei2.txt", 6139, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocked);
    restart_program();
    // remove_all clears away files and folders alike, so nothing from the previous case decides
    // whether an open succeeds.
    for (const char* f : {"torikumisakusei.csv", "torikumisakusei2.txt"}) std::filesystem::remove_all(folder / f);
    std::filesystem::create_directory(folder / c.blocked);
    // Without this, a message drawn in the previous case could satisfy the check below.
    plat::test::clear_drawn_text();
    day = 25;
    torikumi_day_make();
    EXPECT_TRUE(message_pair_shown(c.message));
    EXPECT_EQ(game_state, kGameStateQuit);
    EXPECT_EQ(partner(0, 14), 1) << "the card is written first";
    // True in both cases, since a folder of that name exists in the first. The next check tells
    // the folder from a written file.
    EXPECT_EQ(folder.exists("torikumisakusei.csv"), true);
    EXPECT_EQ(std::filesystem::is_regular_file(folder / "torikumisakusei.csv"), c.csv_written);
    if (!c.csv_written) {
      EXPECT_FALSE(folder.exists("torikumisakusei2.txt"));
    }
  }
}

// ---- the window closing during an evening ------------------------------------------------
// The fixture world after the draft and `days` evenings.
void tournament_until(int days) {
  // Results of day d - 1 are written before evening d, because the pairing uses the standings so
  // far. The last call adds the results of day index `days`, which leaves the world ready for
  // evening days + 1.
  day = 11;
  torikumi_plan_next_kyuujou();
  for (int d = 1; d <= days; ++d) {
    results_write(d - 1, 5);
    day = 11 + d;
    torikumi_day_make_kyuujou();
  }
  results_write(days, 5);
}

TEST_F(Pairing, ClosingTheWindowKeepsTheDaysCardButForTheChallenge) {
  // Plain pumps before the search: each division's scores (6) and sort passes
  // (682), the lower-class counts (1 + 708), both loops of the rebuild
  // (2 x 708), then the challenge (40 wins, 39 sort passes, 24 challengers).
  constexpr int kOrders = 6 + 682;
  // The 682 passes are one fewer than the wrestlers in each order: 688 below the top twenty, less
  // 6 divisions. The running totals are 688, 1397, 2813 and 2916, so poll kRebuild + 50 is 2863,
  // past the 40 win counts and inside the challenge's sort.
  constexpr int kCounts = kOrders + 709;
  constexpr int kRebuild = kCounts + 2 * 708;
  constexpr int kChallenge = kRebuild + 103;
  struct Case {
    const char* what;
    void (*evening)();
    int d;
    std::int32_t warisettei;
    int poll;  // the poll that finds the window gone; <= 0: counted back from the last
    bool card_written;
    bool challenge_made;
  };
  const Case cases[] = {
      {"withdrawal-aware, the first jonokuti pump", torikumi_day_make_kyuujou, 3, 0, 1, false, false},
      {"withdrawal-aware, the last jonokuti pump", torikumi_day_make_kyuujou, 3, 0, -1, false, false},
      {"withdrawal-aware, the pump after the card", torikumi_day_make_kyuujou, 4, 0, 0, true, false},
      {"plain, a division's scores", torikumi_day_make, 5, 1, 1, false, false},
      {"plain, a sort pass", torikumi_day_make, 5, 1, 300, false, false},
      {"plain, the lower-class counts", torikumi_day_make, 5, 1, kOrders + 5, false, false},
      {"plain, the rebuild", torikumi_day_make, 5, 1, kCounts + 1000, false, false},
      {"plain, the challenge's sort", torikumi_day_make, 5, 1, kRebuild + 50, false, false},
      {"plain, the top twenty", torikumi_day_make, 5, 1, kChallenge + 1, false, true},
      {"plain, a main pass", torikumi_day_make, 5, 1, -1, false, true},
      {"plain, the pump after the card", torikumi_day_make, 5, 1, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    // The earlier evenings run without the challenge, so position 8 has no challenger behind him
    // and 30 can still be paired with him tonight.
    warisettei = 0;
    tournament_until(c.d - 1);
    warisettei = c.warisettei;
    wins(30, 9);  // a challenger for position 8
    day = 11 + c.d;
    // The evening runs once undisturbed to learn its full card and number of polls. The saved
    // state is then put back, so the interrupted run begins from exactly the same point.
    const PairingState start = PairingState::take();
    const int polls_before = plat::test::poll_count();
    c.evening();
    const int polls = plat::test::poll_count() - polls_before;
    const AiteTable card = aite_table();
    start.put();
    plat::test::set_close_when_dry(false);
    // A poll of 0 closes the window at the last poll of the full run, after the card is written,
    // and -1 at the one before it.
    plat::test::set_window_gone_after_polls(c.poll > 0 ? c.poll : polls + c.poll);
    c.evening();
    EXPECT_EQ(game_state, kGameStateQuit);
    // Taken from the undisturbed card, so the expectation follows whether 30 really met 8 there.
    const bool challenged = card[slot(30)][c.d] == slot(8);
    EXPECT_EQ(c.challenge_made && c.warisettei == 1, challenged && at(30).aite[c.d] == slot(8));
    for (int s = 0; s < kRikisiCount; ++s) {
      const bool pair = challenged && c.challenge_made && (s == slot(30) || s == slot(8));
      // An interrupted evening leaves the entries it started with, which may be provisional
      // opponents and not -1. The challenge writes its pair straight away, so those two slots
      // already show the full run's card.
      const std::int32_t expected = c.card_written || pair ? card[s][c.d] : start.aite[s][c.d];
      ASSERT_EQ(rikisi_table[s].aite[c.d], expected) << "slot " << s;
    }
    EXPECT_FALSE(folder.exists("torikumisakusei.csv"));
  }
}

}  // namespace
