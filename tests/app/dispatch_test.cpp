// The dispatcher, on the virtual clock.
#include <gtest/gtest.h>

#include <string>

#include "app/dispatch.h"
#include "model/shell.h"
#include "model/world.h"
#include "season/cycle/day_screens.h"
#include "ui/frame.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/screen_fixture.h"

namespace {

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
  screen_dispatch();  // then the dry queue closes the window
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

TEST_F(DispatchTest, ListsWithoutAWorldGoBackToTheSystemTab) {
  game_state = kGameStateNoWorld;
  screen_id = ScreenId::heya_list;
  const int before = plat::test::present_count();
  screen_dispatch();
  EXPECT_EQ(screen_id, ScreenId::system_tab);
  EXPECT_GT(plat::test::present_count(), before);  // the system tab was shown
}

}  // namespace
