// The dispatcher, on the virtual clock.
#include <gtest/gtest.h>

#include <string>

#include "app/dispatch.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "season/day_screens.h"
#include "support/screen_fixture.h"
#include "ui/frame.h"

namespace {

using testing_support::message_pair_shown;

class DispatchTest : public testing_support::ScreenTest {};

TEST_F(DispatchTest, ReturnsAtOnceWhenQuitIsSet) {
  game_state = kGameStateQuit;
  screen_id = ScreenId::system_tab;
  const int before = plat::test::present_count();
  screen_dispatch();
  EXPECT_EQ(plat::test::present_count(), before);
}

TEST_F(DispatchTest, RunsTheScreenEachLeavesForUntilTheWindowCloses) {
  game_state = kGameStateRunning;
  screen_id = ScreenId::own_heya_tab;
  plat::test::queue_click(200, 78);  // the own-stable tab's stable link: the stables tab
  plat::test::queue_wait(300);
  plat::test::queue_click(3 + 90 * kTabOwnHeya + 45, 12);  // back to the own-stable tab
  screen_dispatch();                                       // then the dry queue closes the window
  int pages = 0;
  for (const auto& t : plat::test::drawn_text()) pages += t.text == "normal";  // the wrestler page's view label
  EXPECT_EQ(pages, 2);
  EXPECT_EQ(screen_id, ScreenId::own_heya_tab);
  EXPECT_EQ(game_state, kGameStateQuit);
}

// Both enter the season: left at the hub, it resumes there and waits; each
// entry leaves the season's first trace line in bug.txt.
TEST_F(DispatchTest, GameAndProceedTabsBothRunTheSeason) {
  for (ScreenId id : {ScreenId::season, ScreenId::proceed}) {
    restart_kit();
    folder.write_file("bug.txt", "");
    game_state = kGameStateHub;
    day = 11;
    screen_id = id;
    screen_dispatch();  // the dry queue closes the window at the hub's wait
    EXPECT_EQ(game_state, kGameStateQuit);
    EXPECT_NE(folder.read_file("bug.txt").find(plat::cp932_from_utf8("game_mainループ前通過\n")), std::string::npos)
        << static_cast<int>(id);
  }
}

// The number of times the season was entered, by its first trace line.
int season_entries(const testing_support::WorkingFolder& folder) {
  const std::string text = folder.read_file("bug.txt");
  const std::string entry = plat::cp932_from_utf8("game_mainループ前通過\n");
  int n = 0;
  for (std::size_t at = text.find(entry); at != std::string::npos; at = text.find(entry, at + 1)) ++n;
  return n;
}

// A season that returns at once without moving (a hub mark after the last
// day) is ended with its message at the second such call, not entered again
// and again; the window going after a thousand polls only stops a loop.
TEST_F(DispatchTest, ASeasonThatMakesNoProgressEndsWithAMessage) {
  folder.write_file("bug.txt", "");
  plat::test::set_window_gone_after_polls(1000);
  game_state = kGameStateHub;
  month = 1;
  day = 26;
  screen_id = ScreenId::season;
  screen_dispatch();
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_TRUE(message_pair_shown(kSeasonStalledMessage));
  EXPECT_EQ(season_entries(folder), 2);
}

// Left for a tab at its hub and taken up again, the season shows the same
// day and mark each time; the player's presses are its progress, so the
// guard never ends it.
TEST_F(DispatchTest, ASeasonLeftForTabsAndResumedIsNeverEnded) {
  folder.write_file("bug.txt", "");
  game_state = kGameStateHub;
  month = 1;
  day = 11;
  screen_id = ScreenId::season;
  for (int visit = 0; visit < 3; ++visit) {
    plat::test::queue_click(3 + 90 * kTabOwnHeya + 45, 12);  // from the hub to the own-stable tab
    plat::test::queue_wait(300);
    plat::test::queue_click(3 + 90 * kTabGame + 45, 12);  // back to the season
    plat::test::queue_wait(300);
  }
  screen_dispatch();  // the dry queue closes the window at the hub's fourth wait
  EXPECT_FALSE(message_pair_shown(kSeasonStalledMessage));
  EXPECT_EQ(season_entries(folder), 4);
  EXPECT_EQ(game_state, kGameStateQuit);
}

TEST_F(DispatchTest, ListsWithoutAWorldGoBackToTheSystemTab) {
  game_state = kGameStateNoWorld;
  screen_id = ScreenId::heya_list;
  const int before = plat::test::present_count();
  screen_dispatch();
  EXPECT_EQ(screen_id, ScreenId::system_tab);
  EXPECT_GT(plat::test::present_count(), before);  // the system tab was shown
}

}  // namespace
