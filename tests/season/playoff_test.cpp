// The play-off: the bouts each format fights and its champion, the bounds of
// the three-way contest and of the draw for nine or more, the records left as
// they were, the screens by fast-forwarding and viewing rules, and a window
// that goes in the middle.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bout/driver/bout_run.h"
#include "bout/driver/driver_fixture.h"
#include "bout/driver/fight.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "season/playoff.h"
#include "support/screen_fixture.h"
#include "ui/present.h"

namespace {

using namespace testing_support;

// The scripted fights: the pairs fought (as list positions) and their
// results, taken from `results` while they last, else the higher position wins.
std::vector<std::pair<int, int>> fought;
std::deque<int> results;
std::function<void(int a, int b)> during_bout;
int position(int slot) { return 700 - slot; }
int scripted_fight(int a, int b) {
  fought.emplace_back(position(a), position(b));
  if (during_bout) during_bout(a, b);
  if (game_state == kGameStateQuit) return -1;
  if (!results.empty()) {
    const int r = results.front();
    results.pop_front();
    return r;
  }
  return position(a) > position(b) ? 1 : 2;
}

class Playoff : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    for (int s = 0; s < kRikisiCount; ++s) {
      rikisi_table[static_cast<std::size_t>(s)].sikona_no = s;
      std::snprintf(sikona_table[static_cast<std::size_t>(s)].data(), 12, "R%d", s);
    }
    bout_filters.fill(0);
    fast_forward_mode = 2;  // far ahead: no announcement
    fast_forward_year = 99;
    fast_forward_month = 1;
    year = 7;
    month = 5;
    playoff_fight = &scripted_fight;
    fought.clear();
    results.clear();
    during_bout = nullptr;
  }
  void TearDown() override {
    playoff_fight = &bout_run;
    during_bout = nullptr;
    ScreenTest::TearDown();
  }
  // The tied list of positions 0 .. n-1 (slots 700 down), ended by -1.
  static std::vector<std::int32_t> tied(int n) {
    std::vector<std::int32_t> t;
    for (int p = 0; p < n; ++p) t.push_back(700 - p);
    t.push_back(-1);
    return t;
  }
  static int champion_of(int n) {
    const std::int32_t c = playoff_run(tied(n).data());
    return c < 0 ? c : position(c);
  }
};

using Bouts = std::vector<std::pair<int, int>>;

TEST_F(Playoff, EachFormatFightsItsBracket) {
  // The lower-ranked always wins, so each winner's next bout shows the bracket.
  struct Case {
    int n;
    Bouts bouts;
    int champion;
  };
  const std::vector<Case> cases = {
      {2, {{0, 1}}, 1},
      {3, {{0, 1}, {1, 2}, {2, 0}}, 2},
      {4, {{0, 3}, {1, 2}, {3, 2}}, 3},
      {5, {{2, 3}, {1, 4}, {0, 3}, {3, 4}, {4, 0}}, 4},  // 0 has a bye into the three-way contest
      {6, {{0, 4}, {1, 5}, {2, 3}, {4, 5}, {5, 3}}, 5},
      {7, {{3, 4}, {1, 5}, {2, 6}, {0, 6}, {4, 5}, {6, 5}}, 6},  // 0 has a bye into the semi-finals
      {8, {{0, 6}, {1, 7}, {2, 5}, {3, 4}, {6, 4}, {7, 5}, {6, 7}}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    fought.clear();
    EXPECT_EQ(champion_of(c.n), c.champion);
    EXPECT_EQ(fought, c.bouts);
    EXPECT_EQ(extra_bout_flag, 0);
  }
  EXPECT_EQ(champion_of(1), 0);
  EXPECT_EQ(fought.size(), 7u);  // a list of one fights nothing
}

TEST_F(Playoff, ThreeWayContestNeedsTwoWinsInARow) {
  struct Case {
    const char* name;
    std::deque<int> results;
    Bouts bouts;
    int champion;
  };
  const std::vector<Case> cases = {
      {"first winner twice", {1, 1}, {{0, 1}, {0, 2}}, 0},
      {"around the ring", {1, 2, 2, 1}, {{0, 1}, {0, 2}, {2, 1}, {1, 0}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fought.clear();
    results = c.results;
    EXPECT_EQ(champion_of(3), c.champion);
    EXPECT_EQ(fought, c.bouts);
  }
  // Nobody ever wins twice: after 100 bouts the last winner takes it
  // (winners 1, 2, 0, 1, ...: the hundredth is 1).
  fought.clear();
  results.assign(200, 2);
  EXPECT_EQ(champion_of(3), 1);
  EXPECT_EQ(fought.size(), static_cast<std::size_t>(kTomoeBoutLimit));
}

TEST_F(Playoff, NineOrMoreDrawEightOfThem) {
  plat::test::script_rand({3, 3, 9, 0, 1, 2, 4, 5, 6});
  EXPECT_EQ(champion_of(10), 9);
  const Bouts quarter_finals = {{3, 5}, {9, 6}, {0, 4}, {1, 2}};
  ASSERT_EQ(fought.size(), 7u);
  EXPECT_EQ(Bouts(fought.begin(), fought.begin() + 4), quarter_finals);
  for (const int bound : plat::test::rand_bounds()) EXPECT_EQ(bound, 9);
  EXPECT_EQ(plat::test::rand_bounds().size(), 9u);
  for (const auto& [x, y] : fought) EXPECT_TRUE(x != 7 && x != 8 && y != 7 && y != 8);

  // Draws that never find a new entry stop after 1,000; the untaken fill up in list order.
  fought.clear();
  plat::test::clear_rand_record();
  plat::test::script_rand(std::vector<int>(kPlayoffDrawLimit + 5, 4));
  champion_of(12);
  EXPECT_EQ(plat::test::rand_bounds().size(), static_cast<std::size_t>(kPlayoffDrawLimit));
  const Bouts drawn = {{4, 6}, {0, 7}, {1, 5}, {2, 3}};  // c = 4, 0, 1, 2, 3, 5, 6, 7
  ASSERT_EQ(fought.size(), 7u);
  EXPECT_EQ(Bouts(fought.begin(), fought.begin() + 4), drawn);
}

TEST_F(Playoff, BoutsRunScaledAndLeaveTheRecordsAsTheyWere) {
  const std::int32_t a = 700, b = 699;
  RikisiRecord& ra = rikisi_table[a];
  ra.nouryoku.sinchou = 180;
  ra.nouryoku.ganko_rev = 40;
  rikisi_table[b].nouryoku.sinchou = 170;
  blsettei[0] = 150;  // height half again as large
  blsettei[1] = 100;
  blsettei[72] = 50;  // ganko_rev halved
  blsettei[73] = 100;
  std::vector<RikisiRecord> before(rikisi_table.begin(), rikisi_table.end());
  std::vector<std::int32_t> seen;
  during_bout = [&](int x, int y) {
    seen = {rikisi_table[x].nouryoku.sinchou, rikisi_table[y].nouryoku.sinchou, rikisi_table[x].nouryoku.ganko_rev};
    // What a fought bout's bookkeeping would write.
    rikisi_table[x].winflag[14] = 1;
    rikisi_table[y].lostflag[14] = 1;
    ++rikisi_table[x].aite_win[static_cast<std::size_t>(y)];
  };
  results = {1};
  EXPECT_EQ(champion_of(2), 0);
  EXPECT_EQ(seen, (std::vector<std::int32_t>{270, 255, 20}));
  for (int s : {a, b}) EXPECT_EQ(std::memcmp(&rikisi_table[s], &before[s], sizeof(RikisiRecord)), 0) << s;
}

TEST_F(Playoff, ScreensFollowFastForwardAndTheViewingRules) {
  struct Case {
    const char* name;
    int mode;     // fast_forward_mode
    bool kansen;  // the first wrestler's kansenflag
    // Each screen's entry at (187, 369) and the x of the kit's wait line
    // at y 457: the announcements' on the kit's notice, the bout's result
    // in the message strip over the bout.
    std::vector<std::pair<int, int>> shown;
  };
  constexpr int kNotice = 187, kStrip = kStripWaitX;  // the notice keeps its lines' margin
  const std::vector<Case> cases = {
      {"fast-forwarding, nothing asked", 2, false, {}},
      {"fast-forwarding, the bout asked for", 2, true, {{5654, kStrip}}},
      {"watching", 1, false, {{5656, kNotice}, {5658, kNotice}}},
      {"watching, the bout asked for", 1, true, {{5656, kNotice}, {5654, kStrip}, {5658, kNotice}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart_program();
    fast_forward_mode = c.mode;
    rikisi_table[700].kansenflag = c.kansen ? 1 : 0;
    for (std::size_t i = 0; i < c.shown.size(); ++i) press(KEY_INPUT_RETURN);
    frames.clear();
    keep_frames();
    EXPECT_EQ(champion_of(2), 1);
    ASSERT_EQ(frames.size(), c.shown.size());
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      EXPECT_TRUE(frame_has(frames[i], entry_name(c.shown[i].first), 187, 369)) << i;
      EXPECT_TRUE(frame_has(frames[i], entry_name(kNoticeWaitEntry), c.shown[i].second, kStripWaitY)) << i;
    }
  }
}

TEST_F(Playoff, AGoneWindowEndsThePlayoff) {
  struct Case {
    const char* name;
    int n;
    int gone_in;        // the bout during which the window goes
    bool bout_sees_it;  // the bout itself ends with game_state 1
    std::size_t bouts;  // bouts fought
  };
  const std::vector<Case> cases = {
      {"in a knock-out bout", 4, 2, true, 2},
      {"after a three-way round, at the pump", 3, 2, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart_program();
    game_state = kGameStateRunning;
    const std::vector<RikisiRecord> before(rikisi_table.begin(), rikisi_table.end());
    results = {1, 2};  // three-way: the round does not decide
    during_bout = [&](int x, int y) {
      if (fought.size() != static_cast<std::size_t>(c.gone_in)) return;
      plat::test::queue_close();
      CheckHitKeyAll();  // the input looked at: the close arrives at the next pump
      if (c.bout_sees_it) game_state = kGameStateQuit;
      rikisi_table[x].winflag[0] = rikisi_table[y].winflag[0] = 1;
    };
    EXPECT_EQ(playoff_run(tied(c.n).data()), -1);
    EXPECT_EQ(game_state, kGameStateQuit);
    EXPECT_EQ(fought.size(), c.bouts);
    EXPECT_EQ(extra_bout_flag, 0);
    EXPECT_EQ(std::memcmp(rikisi_table.data(), before.data(), sizeof(RikisiRecord) * before.size()), 0);
  }
}

}  // namespace

namespace {

// The bout driver's own bout: its two plain wrestlers fight a play-off of two.
class PlayoffLiveBout : public driver_test::DriverTest {};

TEST_F(PlayoffLiveBout, TheRealBoutLeavesBothRecordsAsTheyWere) {
  fast_forward_mode = 2;
  fast_forward_year = 99;
  bout_filters.fill(0);
  blsettei[2 * 8] = 150;  // balance half again as large for the bout
  plat::test::seed_rand(11);
  const std::vector<RikisiRecord> before(rikisi_table.begin(), rikisi_table.end());
  const std::vector<std::int32_t> list = {driver_test::kA, driver_test::kB, -1};
  const std::int32_t champion = playoff_run(list.data());
  EXPECT_TRUE(champion == driver_test::kA || champion == driver_test::kB) << champion;
  EXPECT_EQ(std::memcmp(rikisi_table.data(), before.data(), sizeof(RikisiRecord) * before.size()), 0);
  EXPECT_EQ(extra_bout_flag, 0);
}

}  // namespace
