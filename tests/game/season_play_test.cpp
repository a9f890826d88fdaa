// A generated world's tournament played through its screens as a player
// plays it: the same seed ends in the same world whether bouts are watched or
// not, and one day walked through the hub, the results and the title race,
// each left for a tab and resumed, in both languages.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "bout/driver/fight.h"
#include "bout/driver/viewing_filters.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/stables/stable_screens.h"
#include "screens/wrestlers/banduke_tab.h"
#include "season/cycle/day_loop.h"
#include "season/cycle/day_screens.h"
#include "season/cycle/game_main.h"
#include "season/cycle/title_race.h"
#include "support/generated_world.h"
#include "support/screen_fixture.h"
#include "support/world_digest.h"

namespace {

using namespace testing_support;

constexpr std::uint64_t kSeed = 4711;

class SeasonPlay : public ScreenTest {
 protected:
  // A new world in English through the founding, in memory-short mode, on
  // the kit as a new process has it, seeded with `seed`; nobody's bouts shown.
  // Each world has a working folder of its own, so no run reads what another wrote.
  void generated_world(std::uint64_t seed) {
    restart_program();
    world_folder.reset();
    world_folder.emplace();
    ASSERT_TRUE(world_folder->copy_supplied("")) << "build 'supplied' first";
    plat::test::seed_rand(seed);
    ASSERT_TRUE(new_world_inputs_load());
    memoryfusokuflag = 1;
    ASSERT_TRUE(new_world_founded());
    ASSERT_EQ(day, 11);
    for (RikisiRecord& r : rikisi_table) r.kansenflag = 0;
    bout_filters.fill(0);
  }

  // The player who goes on at every screen: an Enter whenever a picture is
  // presented and nothing is queued (a wait presents its picture again while
  // it has grown stale, so a wait never finds the queue dry for long). After
  // `limit` presses the window goes, so a screen that never takes Enter ends
  // the run instead of hanging it.
  void enter_whenever_idle(int limit) {
    presses = 0;
    plat::test::set_close_when_dry(false);
    plat::test::add_present_hook([this, limit](const std::uint32_t*) {
      if (plat::test::queued_events() != 0) return;
      if (++presses > limit) {
        plat::test::queue_close();
        return;
      }
      plat::test::queue_quick_key_press(KEY_INPUT_RETURN);
    });
  }

  struct Played {
    WorldImage image;   // with every kansenflag 0
    int presses = 0;    // Enters the player gave
    int entries = 0;    // times bashochu was entered (a screen left for the season again)
  };

  // The fifteen days from the generated world of `seed`, the bouts of the top
  // five and of the player's stable shown when `watched`. bashochu is entered
  // again (as the game tab does) while a day's screen left its mark.
  Played tournament_played(std::uint64_t seed, bool watched) {
    Played p;
    generated_world(seed);
    if (watched) {
      for (std::size_t i = 0; i < 5; ++i) rikisi_table[static_cast<std::size_t>(banduke_order[i])].kansenflag = 1;
      for (std::int32_t i = 0; i < heya_member_count[static_cast<std::size_t>(own_heya)]; ++i)
        rikisi_table[static_cast<std::size_t>(heya_members[static_cast<std::size_t>(own_heya)][static_cast<std::size_t>(i)])]
            .kansenflag = 1;
    }
    enter_whenever_idle(5000);
    screen_id = ScreenId::season;
    do {
      ++p.entries;
      bashochu();
    } while (p.entries < 50 && (game_state == kGameStateHub || game_state == kGameStateResults ||
                                game_state == kGameStateTitleRace));
    EXPECT_EQ(game_state, kGameStateRunning);
    EXPECT_EQ(day, 26);
    for (RikisiRecord& r : rikisi_table) r.kansenflag = 0;
    p.image = world_image();
    p.presses = presses;
    return p;
  }

  std::optional<WorkingFolder> world_folder;
  int presses = 0;
};

TEST_F(SeasonPlay, WatchedAndSkippedBoutsEndInTheSameWorld) {
  const Played skipped = tournament_played(kSeed, false);
  const Played watched = tournament_played(kSeed, true);
  // Shown bouts wait for the player; each day's hub, results and race do in both runs.
  EXPECT_GE(skipped.presses, 45);
  EXPECT_GT(watched.presses, skipped.presses + 15);
  const std::string difference = world_image_difference(skipped.image, watched.image);
  EXPECT_TRUE(difference.empty()) << difference;

  // The negative control: another seed ends elsewhere, and the comparison says where.
  const Played other = tournament_played(kSeed + 1, false);
  EXPECT_FALSE(world_image_difference(skipped.image, other.image).empty());
}

}  // namespace
