// The fast-forward menu: when it opens, what each choice aims at, and what
// starting a fast forward clears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/fast_forward.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"

namespace {

namespace t = plat::test;
using namespace testing_support;

struct Target {
  std::int32_t mode, year, month, day;
  bool operator==(const Target&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Target& g) {
  return os << "{mode " << g.mode << ", " << g.year << "/" << g.month << ", day " << g.day << "}";
}
Target target() { return {fast_forward_mode, fast_forward_year, fast_forward_month, fast_forward_day}; }

class FastForwardTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    click_tables_fill();
    set_entry(694, "E694 %d %d %d");
    set_entry(695, "E695 %d %d");
    set_entry(697, "E697 %d");
    calendar(5, 3, 13);
    game_state = kGameStateRunning;
  }

  static void calendar(int y, int m, int d) {
    year = y;
    month = m;
    day = d;
  }
  static void click_button(int i) {
    const auto k = static_cast<std::size_t>(i);
    click(button_table_a.left[k] + 10, button_table_a.top[k] + 8);
  }
  static void click_day_row(int i) { click(440, 50 + 20 * i + 8); }
  // Marks that a started fast forward clears.
  static void mark_watching() {
    rikisi_table[0].kansenflag = 1;
    rikisi_table[707].sousaflag = 1;
    bout_filters.fill(1);
  }
  static void expect_marks_cleared() {
    for (const RikisiRecord& r : rikisi_table) {
      ASSERT_EQ(r.kansenflag, 0);
      ASSERT_EQ(r.sousaflag, 0);
    }
    for (std::int32_t f : bout_filters) EXPECT_EQ(f, 0);
  }
};

TEST_F(FastForwardTest, OpensOnlyWithAWorldAndNoFastForwardUnderWay) {
  struct Case {
    std::int32_t game_state;
    Target before;
    bool opens;
    Target after;
  };
  const Case cases[] = {
      {kGameStateNoWorld, {1, 1, 1, 99}, false, {1, 1, 1, 99}},
      {kGameStateQuit, {1, 1, 1, 99}, false, {1, 1, 1, 99}},
      {kGameStateRunning, {2, 6, 1, 99}, false, {2, 6, 1, 99}},  // target ahead: back to the season
      {kGameStateRunning, {2, 5, 5, 3}, false, {2, 5, 5, 3}},
      {kGameStateRunning, {2, 5, 3, 4}, true, {1, 5, 3, 99}},  // reached: ended, the menu opens
      {12, {1, 1, 1, 99}, true, {1, 1, 1, 99}},                // a season re-entry mark is a running world
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.game_state << " " << c.before);
    restart_kit();
    game_state = c.game_state;
    fast_forward_mode = c.before.mode;
    fast_forward_year = c.before.year;
    fast_forward_month = c.before.month;
    fast_forward_day = c.before.day;
    fast_forward_menu_run();
    EXPECT_EQ(t::present_count() > 0, c.opens);
    EXPECT_EQ(target(), c.after);
  }
}

TEST_F(FastForwardTest, YearChoicesAimAtTheSameMonthYearsOn) {
  struct Case {
    int button;
    std::int32_t years;
  };
  const Case cases[] = {{10, 1}, {15, 3}, {18, 5}, {23, 10}, {26, 15}, {31, 20}, {34, 30}, {39, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    restart_kit();
    fast_forward_mode = 1;
    fast_forward_month = 1;
    mark_watching();
    click_button(c.button);
    fast_forward_menu_run();
    EXPECT_EQ(target(), (Target{2, 5 + c.years, 3, 99}));
    expect_marks_cleared();
    const t::DrawnText* notice = find_at(150, 264);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text, "E711");
    EXPECT_EQ(game_state, kGameStateRunning);  // no wait after the notice
  }
}

TEST_F(FastForwardTest, DuringATournamentBegunDaysAreInertAndRowZeroIsTheNextTournament) {
  // Day 13 is day index 2: rows 1 and 2 are gone by.
  click_day_row(1);
  click_day_row(2);
  click_day_row(5);
  mark_watching();
  fast_forward_menu_run();
  EXPECT_EQ(target(), (Target{2, 7, 1, 5}));
  expect_marks_cleared();

  ASSERT_NE(find_at(187, 24), nullptr);
  EXPECT_EQ(find_at(187, 24)->text, "E694 5 3 3");
  ASSERT_NE(find_at(350, 50), nullptr);
  EXPECT_EQ(find_at(350, 50)->text, "E696");
  EXPECT_EQ(find_at(350, 70), nullptr);
  EXPECT_EQ(find_at(350, 90), nullptr);
  for (int i = 3; i < 15; ++i) {
    ASSERT_NE(find_at(350, 50 + 20 * i), nullptr) << i;
    EXPECT_EQ(find_at(350, 50 + 20 * i)->text, "E697 " + std::to_string(i + 1));
  }
}

TEST_F(FastForwardTest, DayRowsAimAtTheNextTournamentOrADay) {
  struct Case {
    int month, day, row;
    Target expected;
  };
  // clang-format off
  const Case cases[] = {
      {11, 15, 0, {2, 6, 1, 99}},  // November: the next tournament is next year's first
      {3, 25, 0, {2, 5, 5, 99}},
      {3, 1, 0, {2, 7, 1, 0}},    // before this month's tournament: its first day
      {8, 1, 0, {2, 7, 1, 0}},    // no tournament: the first day of the next one
      {8, 1, 14, {2, 7, 1, 14}},
      {3, 11, 0, {2, 5, 5, 99}},  // on the first day row 0 is already the next tournament
      {3, 11, 1, {2, 7, 1, 1}},   // ... and the second day still ahead
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.month << "/" << c.day << " row " << c.row);
    restart_kit();
    calendar(5, c.month, c.day);
    fast_forward_mode = 1;
    fast_forward_year = 1;
    fast_forward_month = 1;
    click_day_row(c.row);
    fast_forward_menu_run();
    EXPECT_EQ(target(), c.expected);
  }
}

TEST_F(FastForwardTest, OutsideATournamentEveryRowShowsItsDay) {
  calendar(5, 8, 1);
  fast_forward_menu_run();
  ASSERT_NE(find_at(187, 24), nullptr);
  EXPECT_EQ(find_at(187, 24)->text, "E695 5 8");
  for (int i = 0; i < 15; ++i) {
    ASSERT_NE(find_at(350, 50 + 20 * i), nullptr) << i;
    EXPECT_EQ(find_at(350, 50 + 20 * i)->text, "E697 " + std::to_string(i + 1));
  }
}

TEST_F(FastForwardTest, BackAndTheRightButtonChangeNothing) {
  fast_forward_mode = 1;
  fast_forward_year = 1;
  fast_forward_month = 1;
  rikisi_table[0].kansenflag = 1;
  bout_filters[3] = 1;
  t::queue_click(440, 50 + 20 * 5 + 8, MOUSE_INPUT_RIGHT);  // a right click on a day row is not a choice
  click_button(5);
  fast_forward_menu_run();
  EXPECT_EQ(target(), (Target{1, 1, 1, 99}));
  EXPECT_EQ(rikisi_table[0].kansenflag, 1);
  EXPECT_EQ(bout_filters[3], 1);
  EXPECT_EQ(game_state, kGameStateRunning);
}

}  // namespace
