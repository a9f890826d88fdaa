// A fast-forwarded year of a generated world with the hub's progress screen
// drawn every day ends in the same world as the same year with nothing drawn:
// the screen only shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "bout/driver/prev_banduke.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/test_support.h"
#include "season/day_screens.h"
#include "season/game_main.h"
#include "season/progress_screen.h"
#include "support/generated_world.h"
#include "support/screen_fixture.h"
#include "support/world_digest.h"

namespace {

using namespace testing_support;

int shown_days = 0;
int reviews = 0;
void progress_counted() {
  ++shown_days;
  fast_forward_progress_show();
  if (day == 11 && prev_banduke_loaded) ++reviews;
}
void progress_none() {}
void progress_writing_saved() { heya_table[0].points += 1; }

class ProgressYear : public ScreenTest {
 protected:
  void TearDown() override {
    firstday_progress_display = &fast_forward_progress_show;
    ScreenTest::TearDown();
  }
  // A new world of the same seed in a folder of its own, fast-forwarded one
  // year with `display` on the hub; the world as it ends.
  WorldImage year_with(ProgressDisplay display) {
    restart_program();
    world_folder.reset();
    world_folder.emplace();
    EXPECT_TRUE(world_folder->copy_supplied("")) << "build 'supplied' first";
    EXPECT_TRUE(new_world_inputs_load());
    EXPECT_EQ(tuning_csvs_load(), 0);
    memoryfusokuflag = 1;
    plat::test::seed_rand(2031);
    EXPECT_TRUE(new_world_founded());
    firstday_progress_display = display;
    fast_forward_start();
    fast_forward_year = year + 1;
    fast_forward_month = month;
    fast_forward_day = kFastForwardNoDay;
    game_main();
    firstday_progress_display = &fast_forward_progress_show;
    return world_image();
  }
  std::optional<WorkingFolder> world_folder;
};

TEST_F(ProgressYear, AYearWithTheScreenEndsInTheWorldOfAYearWithout) {
  shown_days = 0;
  reviews = 0;
  const WorldImage shown = year_with(&progress_counted);
  EXPECT_EQ(shown_days, 6 * 15);
  EXPECT_EQ(reviews, 5);  // every first day but the world's first
  const WorldImage plain = year_with(&progress_none);
  EXPECT_EQ(digest_hex(world_digest(shown)), digest_hex(world_digest(plain))) << world_image_difference(plain, shown);

  // The negative control: a display that writes into the saved world, and the digests differ.
  const WorldImage written = year_with(&progress_writing_saved);
  EXPECT_NE(world_digest(written), world_digest(plain));
  EXPECT_NE(world_image_difference(plain, written), "");
}

}  // namespace
