// The dispatcher, on the virtual clock.
#include <gtest/gtest.h>

#include <string>

#include "app/dispatch.h"
#include "model/shell.h"
#include "model/world.h"
#include "ui/frame.h"
#include "platform/kit.h"
#include "platform/test_support.h"

namespace {

class DispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::test::reset();
    shell_state_reset();
    world_state_reset();
    const std::string caption = "E" + std::to_string(ui_tab_caption_entry(kTabGame));
    ui_text[static_cast<std::size_t>(ui_tab_caption_entry(kTabGame))] = {};
    caption.copy(ui_text[static_cast<std::size_t>(ui_tab_caption_entry(kTabGame))].data(), caption.size());
    ASSERT_EQ(DxLib_Init(), 0);
  }
  void TearDown() override { DxLib_End(); }
};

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
    plat::test::reset();
    ASSERT_EQ(DxLib_Init(), 0);
    plat::test::clear_drawn_text();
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
