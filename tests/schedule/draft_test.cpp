// The draft schedule: the first day's card, the top twenty's provisional
// opponents, stablemates and withdrawn wrestlers kept apart, the rationed
// cross-division scans, the seven-day limit, the plain variant and the window
// closing during the draft.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "model/shell.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "schedule/draft.h"
#include "support/screen_fixture.h"

namespace {

using namespace testing_support;

constexpr int kUnpaired = 999;

int division_of(int pos) {
  int div = 0;
  while (div < 5 && pos >= kDivisionStart[div + 1]) ++div;
  return div;
}

class Draft : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Slots run against positions, so a slot taken for a position shows.
    for (int p = 0; p < kRikisiCount; ++p) {
      banduke_order[p] = kRikisiCount - 1 - p;
      stable_at(p, p % kHeyaCount);
    }
    // Stale values the draft must replace.
    for (auto& row : torikumi_genan) row.fill(5);
    torikumi_work_a.fill(3);
    torikumi_work_b.fill(3);
    for (RikisiRecord& r : rikisi_table) {
      r.aite.fill(7);
      r.torikumi_no.fill(7);
    }
  }
  static int slot(int pos) { return banduke_order[pos]; }
  static void stable_at(int pos, int heya) { rikisi_table[slot(pos)].heyaID = static_cast<std::int8_t>(heya); }
  static void withdraw(int pos) { kyuujou_flag[slot(pos)] = 1; }
  static std::int32_t aite_at(int pos, int d) { return rikisi_table[slot(pos)].aite[d]; }

  // The draft's invariants on any world: mirrored cells, no pair twice,
  // stablemates and withdrawn wrestlers apart, aite the slot form of the
  // cells, later days only with a top-twenty initiator, the lower divisions'
  // day counts, and torikumi_no cleared.
  static void expect_sound_draft(const std::function<bool(int)>& takes_part) {
    for (int p = 0; p < kRikisiCount; ++p) {
      SCOPED_TRACE("position " + std::to_string(p));
      std::set<int> met;
      int days = 0;
      for (int d = 0; d < kBashoDays; ++d) {
        const std::int32_t c = torikumi_genan[p][d];
        const RikisiRecord& r = rikisi_table[slot(p)];
        EXPECT_EQ(r.torikumi_no[d], -1);
        if (c == -1) {
          EXPECT_EQ(r.aite[d], -1);
          continue;
        }
        ++days;
        ASSERT_TRUE(takes_part(p)) << "absent wrestler drafted on day " << d;
        if (c == kUnpaired) {
          EXPECT_EQ(r.aite[d], kUnpaired);
          continue;
        }
        ASSERT_TRUE(c >= 0 && c < kRikisiCount);
        EXPECT_EQ(torikumi_genan[c][d], p) << "day " << d;
        EXPECT_EQ(r.aite[d], slot(c));
        EXPECT_TRUE(met.insert(c).second) << "met " << c << " twice";
        EXPECT_NE(rikisi_table[slot(c)].heyaID, r.heyaID) << "stablemates on day " << d;
        EXPECT_TRUE(takes_part(c));
        if (d > 0) {
          EXPECT_TRUE(p < 20 || c < 20) << "later day " << d << " without a top-twenty initiator";
        }
      }
      if (p >= kDivisionStart[2]) {
        EXPECT_EQ(torikumi_work_b[p], days);
        EXPECT_LE(days, 7);
      } else {
        EXPECT_EQ(torikumi_work_b[p], 0);
      }
    }
  }
  static std::vector<int> first_day_unpaired() {
    std::vector<int> out;
    for (int p = 0; p < kRikisiCount; ++p) {
      if (torikumi_genan[p][0] == kUnpaired) out.push_back(p);
    }
    return out;
  }
};

TEST_F(Draft, FirstDayCardPairsEveryPresentWrestlerOnce) {
  // Two in makuuti and two in jonidan keep those divisions even; one in
  // jonokuti leaves it odd.
  for (int p : {3, 4, 500, 501, 707}) withdraw(p);
  torikumi_plan_next_kyuujou();
  ASSERT_EQ(game_state, kGameStateNoWorld);
  expect_sound_draft([](int p) { return kyuujou_flag[slot(p)] != 1; });
  for (int p = 0; p < kRikisiCount; ++p) {
    const bool away = kyuujou_flag[slot(p)] == 1;
    EXPECT_EQ(torikumi_genan[p][0] == -1, away) << "position " << p;
  }
  // Nobody meets a higher division except as the partner a higher-ranked
  // initiator chose; every division pairs within itself here.
  for (int p = 0; p < kRikisiCount; ++p) {
    const std::int32_t c = torikumi_genan[p][0];
    if (c >= 0 && c < kRikisiCount) {
      EXPECT_EQ(division_of(c), division_of(p)) << p;
    }
  }
  // The jonokuti wrestler left over wins by default and has one day counted.
  const std::vector<int> unpaired = first_day_unpaired();
  ASSERT_EQ(unpaired.size(), 1u);
  EXPECT_EQ(division_of(unpaired[0]), 5);
  EXPECT_EQ(torikumi_work_b[unpaired[0]], 1);
}

TEST_F(Draft, TopPositionMeetsTheNextEligibleOnTheLastDays) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::vector<int> last_days;   // opponents on day indices 14, 13, ..., 7
    std::vector<int> first_days;  // on 0 .. 6
  };
  const std::vector<Case> cases = {
      {"all eligible", [] {}, {1, 2, 3, 4, 5, 6, 7, 8}, {9, 10, 11, 12, 13, 14, 15}},
      {"position 1 his stablemate", [] { stable_at(1, 0); }, {2, 3, 4, 5, 6, 7, 8, 9}, {10, 11, 12, 13, 14, 15, 16}},
      {"position 1 withdrawn", [] { withdraw(1); }, {2, 3, 4, 5, 6, 7, 8, 9}, {10, 11, 12, 13, 14, 15, 16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.arrange();
    torikumi_plan_next_kyuujou();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(torikumi_genan[0][14 - i], c.last_days[i]) << "day " << 14 - i;
    for (int d = 0; d < 7; ++d) EXPECT_EQ(torikumi_genan[0][d], c.first_days[d]) << "day " << d;
    EXPECT_EQ(aite_at(0, 14), slot(c.last_days[0]));
  }
  // Position 1 cannot take 0 again or 2 (busy with 0 that day): 3 on day 13.
  SetUp();
  torikumi_plan_next_kyuujou();
  EXPECT_EQ(torikumi_genan[1][13], 3);
}

TEST_F(Draft, RationedScanPrefersRankAmongTheFirstPass) {
  // The whole top division one stable: every makuuti initiator goes down.
  for (int p = 0; p < kDivisionStart[1]; ++p) stable_at(p, 0);
  torikumi_plan_next_kyuujou();
  expect_sound_draft([](int) { return true; });
  // Position 0 takes jyuuryou 40.. in turn; position 1 on day 14 takes 41
  // (cross count 1) ahead of 55 (count 0), since the first pass admits both.
  EXPECT_EQ(torikumi_genan[0][14], 40);
  EXPECT_EQ(torikumi_genan[0][7], 47);
  EXPECT_EQ(torikumi_genan[1][14], 41);
  EXPECT_GE(torikumi_work_a[40], 1);
  EXPECT_EQ(torikumi_work_a[0], 0);  // counts belong to the one chosen
}

TEST_F(Draft, SevenDraftedDaysEndALowerWrestlersSchedule) {
  // Only position 68 of makusita is open to the top division.
  for (int p = 0; p < kDivisionStart[3]; ++p) stable_at(p, 0);
  stable_at(68, 1);
  torikumi_plan_next_kyuujou();
  expect_sound_draft([](int) { return true; });
  EXPECT_EQ(torikumi_work_b[68], 7);
  for (int d = 8; d <= 14; ++d) EXPECT_EQ(torikumi_genan[68][d], 14 - d) << "day " << d;
  // At the limit he is neither paired nor marked on the first day.
  EXPECT_EQ(torikumi_genan[68][0], -1);
  EXPECT_EQ(aite_at(68, 0), -1);
}

TEST_F(Draft, PlainVariantIgnoresWithdrawalsAndOtherwiseMatches) {
  torikumi_plan_next_kyuujou();
  const auto genan = torikumi_genan;
  const auto work_a = torikumi_work_a;
  const auto work_b = torikumi_work_b;
  std::vector<std::array<std::int32_t, kBashoDays>> aite;
  for (const RikisiRecord& r : rikisi_table) aite.push_back(r.aite);

  SetUp();
  torikumi_plan_next();
  EXPECT_EQ(torikumi_genan, genan);
  EXPECT_EQ(torikumi_work_a, work_a);
  EXPECT_EQ(torikumi_work_b, work_b);
  for (int s = 0; s < kRikisiCount; ++s) EXPECT_EQ(rikisi_table[s].aite, aite[s]) << "slot " << s;

  SetUp();
  withdraw(1);
  withdraw(600);
  torikumi_plan_next();
  expect_sound_draft([](int) { return true; });
  EXPECT_EQ(torikumi_genan[0][14], 1);
  EXPECT_NE(torikumi_genan[600][0], -1);
}

TEST_F(Draft, ClosingTheWindowLeavesNoCard) {
  struct Case {
    const char* what;
    void (*draft)();
    int polls;            // the poll that finds the window gone
    bool partly_drafted;  // the search had begun
  };
  const Case cases[] = {
      {"withdrawal-aware, its single pump", torikumi_plan_next_kyuujou, 1, false},
      {"plain, while clearing", torikumi_plan_next, 300, false},
      {"plain, during the search", torikumi_plan_next, 800, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    plat::test::set_close_when_dry(false);
    plat::test::set_window_gone_after_polls(c.polls);
    c.draft();
    EXPECT_EQ(game_state, kGameStateQuit);
    for (const RikisiRecord& r : rikisi_table) {
      for (int d = 0; d < kBashoDays; ++d) {
        ASSERT_EQ(r.aite[d], -1);
        ASSERT_EQ(r.torikumi_no[d], -1);
      }
    }
    bool drafted = false;
    for (const auto& row : torikumi_genan) {
      for (std::int32_t cell : row) drafted = drafted || (cell != -1 && cell != 5);
    }
    EXPECT_EQ(drafted, c.partly_drafted);
  }
}

}  // namespace
