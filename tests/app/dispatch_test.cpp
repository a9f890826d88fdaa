// The dispatcher, on the virtual clock.
#include <gtest/gtest.h>

#include <string>

#include "app/dispatch.h"
#include "model/shell.h"
#include "model/world.h"
#include "ui/frame.h"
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
  screen_id = ScreenId::season;  // the season's page returns on a press
  plat::test::queue_key_press(KEY_INPUT_RETURN);
  plat::test::queue_key_press(KEY_INPUT_RETURN);
  screen_dispatch();  // two presses, then the dry queue closes the window
  int pages = 0;
  for (const auto& t : plat::test::drawn_text()) pages += t.text == "E3761";
  EXPECT_EQ(pages, 3);
  EXPECT_EQ(game_state, kGameStateQuit);
}

TEST_F(DispatchTest, GameAndProceedTabsBothRunTheSeason) {
  for (ScreenId id : {ScreenId::season, ScreenId::proceed}) {
    restart_kit();
    game_state = kGameStateRunning;
    screen_id = id;
    screen_dispatch();
    EXPECT_TRUE(plat::test::text_was_drawn("E3761")) << static_cast<int>(id);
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
