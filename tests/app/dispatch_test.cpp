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

TEST_F(DispatchTest, CallsTheSameScreenAgainUntilTheWindowCloses) {
  game_state = kGameStateRunning;
  screen_id = ScreenId::own_heya_tab;  // a plain page that returns on a press
  const std::string caption = "E" + std::to_string(ui_tab_caption_entry(kTabOwnHeya));
  plat::test::queue_key_press(KEY_INPUT_RETURN);
  plat::test::queue_key_press(KEY_INPUT_RETURN);
  screen_dispatch();  // two presses, then the dry queue closes the window
  int pages = 0;
  for (const auto& t : plat::test::drawn_text()) pages += t.text == caption;
  EXPECT_EQ(pages, 3);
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
