// The player's screens after a tournament walked in both languages on the
// world with the longest data under the layout check: the training-item
// shop's two pages with each confirmation and the supplement quantities, the
// training-amount screen's two views and member pages, and recruiting with a
// candidate's ability panel.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/heya.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "people/own_stable.h"
#include "people/training_items.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/longest_world.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"
#include "world/derived_lists.h"
#include "world/training_defaults.h"

namespace {

using namespace testing_support;

std::size_t at(int i) { return static_cast<std::size_t>(i); }
// A press, then time for the screen's pause after it.
void tap(int x, int y) {
  click(x, y);
  plat::test::queue_wait(300);
}
void tap_button(int i) {
  click_button_a(i);
  plat::test::queue_wait(300);
}

class PlayerScreensSweep : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ASSERT_TRUE(pictures_load());
  }
  // The shop's catalogue in the language's texts, one facility owned; the
  // stable's capacity as large as it goes.
  static void shop_stock() {
    keiko_item_catalogue_set();
    keiko_item_table[1].item_count = 1;
    heya_training_capacity[0] = 999;
  }
};

TEST_F(PlayerScreensSweep, EveryViewAsAPlayerSeesIt) {
  sweep([&](std::uint8_t lang) {
    // The last picture of each screen, to look at (build/test/frames).
    const auto keep = [&](const std::string& what) {
      frame_keep("PlayerScreensSweep." + what + (lang == 0 ? ".jpn" : ".eng"));
    };
    game_mode[kGameModePlayMode] = 1;
    fast_forward_mode = kFastForwardOff;
    shop_stock();
    // The shop: a facility's purchase and an owned one's sale, each
    // cancelled; the supplements and a quantity screen, cancelled.
    tap(200, 66);       // buy row 0
    tap_button(8);      // cancel
    tap(230, 66 + 16);  // sell row 1
    tap_button(8);
    tap_button(2);   // the supplements
    tap(200, 66);    // buy row 20: its quantities
    tap_button(20);  // cancel
    tap_button(0);   // the facilities again
    tap_button(14);  // leave
    ASSERT_EQ(keiko_shop_run(), 0);
    keep("shop");
    EXPECT_NE(find_entry(490), nullptr);  // the supplements page
    EXPECT_NE(find_entry(418), nullptr);  // its quantity screen

    // The amounts: both views and both member pages (stable 0 holds more
    // than ten).
    ASSERT_GT(heya_member_count[0], 10);
    keiko_view = 0;
    tap(130, 65);  // the abilities
    tap(174, 86);  // members 10 on
    tap(40, 65);   // the amounts
    tap(156, 86);  // members 0-9
    press(KEY_INPUT_RETURN);
    ASSERT_EQ(keikoryou_screen_run(), 0);
    keep("amounts");
    EXPECT_NE(find_entry(528), nullptr);  // the abilities view

    // Recruiting: three newcomers of another stable, one's panel shown.
    for (const int s : {1, 55, 109}) {
      rikisi_table[at(s)].nyuumon_year = year;
      rikisi_table[at(s)].nyuumon_month = static_cast<std::int8_t>(month + 2);
    }
    tap(10, 85);  // the first candidate's panel
    tap(10, 65);  // back to the list
    tap(10, 10);  // confirm with nobody taken
    sindesi();
    keep("recruiting");
    EXPECT_EQ(game_state, kGameStateRunning);
  });
}

// The abilities view of a man of 230 cm and 260 kg, whose portrait fills its
// box: the strength mark, the strength sum and its limit (the largest the
// player can set) keep clear of the portrait.
TEST_F(PlayerScreensSweep, TheLargestPortraitLeavesTheAbilitiesClear) {
  sweep([&](std::uint8_t lang) {
    ASSERT_TRUE(folder.copy_supplied("rikisigraph"));
    game_mode[kGameModePlayMode] = 1;
    game_mode[kGameModeOwnKeikoLimit] = 600;
    portrait_on = 1;
    RikisiRecord& r = rikisi_table[at(heya_members[at(own_heya)][0])];
    r.nouryoku.sinchou = 230;
    r.nouryoku.taijuu = 260;
    keiko_view = 1;
    press(KEY_INPUT_RETURN);
    ASSERT_EQ(keikoryou_screen_run(), 0);
    frame_keep(std::string("PlayerScreensSweep.largest_portrait") + (lang == 0 ? ".jpn" : ".eng"));
  });
}

}  // namespace
