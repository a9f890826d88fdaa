// Bout-arrangement offers: the favourites of the first day, the asking rules
// at each rank's loss boundaries, the computer's refusal order, the answers
// with and without credit (who pays whom, the counters settled), the prices.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "model/saved.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "season/offers.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"

namespace {

using namespace testing_support;
using namespace plat::test;

constexpr std::int32_t kA = 100, kB = 200;  // asker and partner
constexpr std::int32_t kX = 5, kY = 9;      // their stables

class Offers : public ScreenTest {
 protected:
  OfferCounts w{}, l{};
  void SetUp() override {
    ScreenTest::SetUp();
    click_tables_fill();
    for (auto& h : heya_table) {
      h.offer_flag = 1;
      h.points = 100000;
      h.offer_balance.fill(0);
    }
    for (auto& r : rikisi_table) {
      r.offer_today = 0;
      r.offer_target = 0;
      r.offer_day.fill(0);
      r.aite.fill(-1);
    }
    own_heya = 0;
    place(kA, kX, 5);
    place(kB, kY, 5);
  }
  static void place(std::int32_t slot, std::int32_t heya, int rank_class) {
    RikisiRecord& r = rikisi_table[slot];
    r.heyaID = static_cast<std::int8_t>(heya);
    r.banduke_nameid = static_cast<std::int8_t>(rank_class);
    r.saikoui_nameid = static_cast<std::int8_t>(rank_class);
    r.saikoui_suuji = 1;
  }
  void record(std::int32_t slot, int wins, int losses) {
    w[slot] = wins;
    l[slot] = losses;
  }
};

TEST_F(Offers, PriceOfEachRankClass) {
  const std::array<int, 10> want{500, 250, 150, 125, 100, 50, 20, 15, 10, 5};
  for (int c = 0; c < 10; ++c) EXPECT_EQ(offer_price(c), want[c]) << c;
}

// Who asks, by rank class and record; the partner always grants (credit 0,
// a lower rank of a rich stable, not in trouble).
TEST_F(Offers, AskingRulesAtTheLossBoundaries) {
  struct Case {
    int cls, wins, losses, asks;
  };
  const std::vector<Case> cases{{0, 5, 1, 0}, {0, 5, 2, 1}, {0, 5, 6, 1}, {0, 5, 7, 0}, {1, 5, 3, 0}, {1, 5, 4, 1},
                                {1, 5, 7, 1}, {1, 5, 8, 0}, {3, 6, 6, 1}, {3, 7, 6, 0}, {3, 7, 7, 1}, {3, 7, 8, 0},
                                {7, 3, 3, 1}, {7, 2, 1, 0}, {7, 3, 4, 0}, {7, 0, 0, 1}};
  for (const Case& c : cases) {
    place(kA, kX, c.cls);
    place(kB, kY, 9);
    record(kA, c.wins, c.losses);
    record(kB, 7, 0);
    heya_table[kX].offer_balance.fill(0);
    EXPECT_EQ(bout_offer_check(kA, kB, w, l), c.asks) << c.cls << " " << c.wins << "-" << c.losses;
  }
}

TEST_F(Offers, FavouritesAndStablesOutsideOffers) {
  record(kA, 14, 0);  // too many wins to ask by record
  rikisi_table[kA].offer_target = 1;
  EXPECT_EQ(bout_offer_check(kA, kB, w, l), 1) << "a favourite asks whatever his record";
  EXPECT_EQ(bout_offer_check(kA, kB, w, l), 1) << "the check does not mark the bout itself";
  rikisi_table[kB].offer_target = 1;
  EXPECT_EQ(bout_offer_check(kA, kB, w, l), 0) << "two favourites never arrange";
  rikisi_table[kA].offer_target = 0;
  record(kA, 0, 3);
  EXPECT_EQ(bout_offer_check(kA, kB, w, l), 0) << "nobody asks a favourite";
  rikisi_table[kB].offer_target = 0;
  heya_table[kY].offer_flag = 0;
  EXPECT_EQ(bout_offer_check(kA, kB, w, l), 0) << "a stable outside offers is not asked";
  // Same stable: the favourite's bout is arranged without a request.
  place(kB, kX, 5);
  rikisi_table[kB].offer_target = 1;
  heya_table[kX].offer_flag = 1;
  heya_table[kX].points = 100000;
  EXPECT_EQ(bout_offer_check(kA, kB, w, l), 2);
  rikisi_table[kB].offer_target = 0;
  rikisi_table[kA].offer_target = 1;
  EXPECT_EQ(bout_offer_check(kA, kB, w, l), 1);
  EXPECT_EQ(heya_table[kX].points, 100000) << "no money inside a stable";
}

// The computer partner's refusals in their order, and the grant's money.
TEST_F(Offers, ComputerAnswerWithoutCredit) {
  struct Case {
    int ca, cb, best_b, bw, bl, points, granted;
    const char* why;
  };
  const std::vector<Case> cases{{4, 3, 3, 8, 0, 100000, 0, "maegasira asks a komusubi"},
                                {2, 1, 1, 8, 0, 100000, 0, "sekiwake asks an oozeki"},
                                {1, 0, 0, 8, 0, 100000, 0, "oozeki asks a yokoduna"},
                                {5, 5, 2, 8, 0, 100000, 0, "partner once ranked higher"},
                                {5, 5, 5, 4, 5, 100000, 0, "partner in trouble: 4 < (200 mod 6) + 5 - 2"},
                                {5, 5, 5, 5, 5, 100000, 1, "partner one win further"},
                                {7, 6, 7, 4, 9, 100000, 1, "a lower division's partner has his 4 wins"},
                                {3, 4, 4, 8, 0, 99, 0, "asker cannot pay"},
                                {5, 5, 5, 8, 0, 50, 1, "exactly the price"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    place(kA, kX, c.ca);
    place(kB, kY, c.cb);
    rikisi_table[kB].saikoui_nameid = static_cast<std::int8_t>(c.best_b);
    record(kB, c.bw, c.bl);
    heya_table[kX].points = c.points;
    heya_table[kY].points = 1000;
    heya_table[kX].offer_balance.fill(0);
    heya_table[kY].offer_balance.fill(0);
    const int want = c.granted;
    EXPECT_EQ(bout_offer_show(kA, kB, w, l), want);
    const int price = offer_price(c.cb);
    EXPECT_EQ(heya_table[kX].points, want ? c.points - price : c.points);
    EXPECT_EQ(heya_table[kY].points, 1000) << "the price is credited to nobody";
    EXPECT_EQ(heya_table[kX].offer_balance[kY], want ? -1 : 0);
    EXPECT_EQ(heya_table[kY].offer_balance[kX], want ? 1 : 0);
  }
}

TEST_F(Offers, FavouriteIsGrantedPastTheRefusals) {
  place(kA, kX, 9);
  place(kB, kY, 0);
  rikisi_table[kA].offer_target = 1;
  EXPECT_EQ(bout_offer_show(kA, kB, w, l), 1);
  EXPECT_EQ(heya_table[kX].points, 100000 - 500);
}

// Credit: the partner's stable owes the asker's a favour.
TEST_F(Offers, ComputerAnswerWithCredit) {
  struct Case {
    int ca, cb, x_points, y_points, granted, y_pays;
  };
  // clang-format off
  const std::vector<Case> cases{
      {2, 1, 100000, 150, 0, 1},   // an oozeki's stable pays instead of losing
      {2, 1, 100000, 149, 1, 0},   // ... unless it cannot
      {5, 5, 999, 5001, 0, 1},     // a rich partner pays off a poor creditor
      {5, 5, 1000, 5001, 1, 0},
      {5, 5, 999, 5000, 1, 0},
      {9, 0, 0, 0, 1, 0}};         // the favour returned, no money
  // clang-format on
  for (const Case& c : cases) {
    place(kA, kX, c.ca);
    place(kB, kY, c.cb);
    heya_table[kX].points = c.x_points;
    heya_table[kY].points = c.y_points;
    heya_table[kX].offer_balance[kY] = 2;
    heya_table[kY].offer_balance[kX] = -2;
    EXPECT_EQ(bout_offer_show(kA, kB, w, l), c.granted) << c.ca << " " << c.x_points << " " << c.y_points;
    const int price = c.y_pays ? offer_price(c.ca) : 0;
    EXPECT_EQ(heya_table[kX].points, c.x_points + price);
    EXPECT_EQ(heya_table[kY].points, c.y_points - price);
    EXPECT_EQ(heya_table[kX].offer_balance[kY], 1);
    EXPECT_EQ(heya_table[kY].offer_balance[kX], -1);
  }
}

// The first day's favourites: the first member of each drawn stable, only
// when his stable takes part and he is sekiwake or higher; an empty stable
// gives no candidate.
TEST_F(Offers, FirstDayFavourites) {
  heya_member_count.fill(0);
  heya_members[3][0] = kA;
  heya_member_count[3] = 1;
  place(kA, 3, 2);
  heya_members[4][0] = kB;
  heya_member_count[4] = 1;
  place(kB, 4, 3);
  rikisi_table[300].offer_target = 1;  // last tournament's favourite
  day = 11;
  // n = 2; draws: stable 7 (empty), 4 (komusubi), 3, 3 again (already one).
  clear_rand_record();
  script_rand({2, 6, 3, 2, 2});
  bout_offer_day_run();
  EXPECT_EQ(rikisi_table[kA].offer_target, 1);
  EXPECT_EQ(rikisi_table[kB].offer_target, 0);
  EXPECT_EQ(rikisi_table[300].offer_target, 0);
  EXPECT_EQ(rand_bounds().front(), 3);
  EXPECT_EQ(rand_bounds().size(), 1u + 1001u) << "draws until two are found or 1001 tries";
}

// A day's run: the bout marks, the bonus and the visiting order from the draw.
TEST_F(Offers, DayRunMarksTheArrangedBout) {
  heya_member_count.fill(0);
  heya_members[kX][0] = kA;
  heya_member_count[kX] = 1;
  heya_members[kY][0] = kB;
  heya_member_count[kY] = 1;
  place(kA, kX, 7);
  place(kB, kY, 9);
  day = 14;
  rikisi_table[kA].aite[3] = kB;
  rikisi_table[kB].aite[3] = kA;
  rikisi_table[kA].lostflag[0] = 1;
  rikisi_table[kB].winflag[0] = 1;
  houshoukin[kA] = 50;
  clear_rand_record();
  script_rand({0});
  bout_offer_day_run();
  EXPECT_EQ(rikisi_table[kA].offer_today, 1);
  EXPECT_EQ(rikisi_table[kA].offer_day[3], 1);
  EXPECT_EQ(houshoukin[kA], 50 - 9);
  EXPECT_EQ(rikisi_table[kB].offer_today, 0) << "B's own request stops at A's arranged bout";
  EXPECT_EQ(heya_table[kX].points, 100000 - offer_price(9));
  EXPECT_EQ(rand_bounds(), (std::vector<int>{53}));
}

}  // namespace
