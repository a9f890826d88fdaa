// A generated world's tournament played through its screens as a player
// plays it: the same seed ends in the same world whether bouts are watched or
// not; one day walked through the hub, the results and the title race, each
// left for a tab and resumed, in both languages; and a champions tournament
// left at a round, saved from the system tab and continued by the next run.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "ai/deep.h"
#include "app/continue_game.h"
#include "app/system_tab.h"
#include "bout/driver/bout_run.h"
#include "bout/driver/fight.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/records/kiroku_tab.h"
#include "screens/stables/stable_screens.h"
#include "screens/wrestlers/banzuke/banduke_tab.h"
#include "season/champions_tournament.h"
#include "season/day_loop.h"
#include "season/day_screens.h"
#include "season/game_main.h"
#include "season/newspapers.h"
#include "season/title_race.h"
#include "support/generated_world.h"
#include "support/screen_fixture.h"
#include "support/world_digest.h"
#include "ui/frame.h"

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
  // it has grown stale, so a wait never finds the queue dry for long). The
  // press is a quick one, which the layer keeps for the screen's checks after
  // its wait, since it may come while a screen is still busy. After `limit`
  // presses the window goes, so a screen that never takes Enter ends the run
  // instead of hanging it.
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
    WorldImage image;  // with every kansenflag 0
    int presses = 0;   // Enters the player gave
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
        rikisi_table[static_cast<std::size_t>(
                         heya_members[static_cast<std::size_t>(own_heya)][static_cast<std::size_t>(i)])]
            .kansenflag = 1;
    }
    enter_whenever_idle(5000);
    screen_id = ScreenId::season;
    for (int entries = 0; entries < 50; ++entries) {
      bashochu();
      if (game_state != kGameStateHub && game_state != kGameStateResults && game_state != kGameStateTitleRace) break;
    }
    EXPECT_EQ(game_state, kGameStateRunning);
    EXPECT_EQ(day, 26);
    for (RikisiRecord& r : rikisi_table) r.kansenflag = 0;
    p.image = world_image();
    p.presses = presses;
    return p;
  }

  void TearDown() override {
    tournament_fight = &bout_run;
    ScreenTest::TearDown();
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

  // The negative control: another seed ends in another world, and the comparison finds it.
  const Played other = tournament_played(kSeed + 1, false);
  EXPECT_FALSE(world_image_difference(skipped.image, other.image).empty());
}

// ---- one day walked through ---------------------------------------------------------

std::map<std::string, int> traces_passed;  // the season's trace points, by how often each was passed
constexpr const char* kFightTrace = "日ごとループ内fight前\n";
constexpr std::uint8_t kPracticeSentinel = 7;

void tab(int k) { click(48 + 90 * k, 12); }
std::string formatted(int entry, std::initializer_list<FormatArg> args) { return format_checked(ui(entry), args); }
const char* own_heya_name() { return heya_name[static_cast<std::size_t>(own_heya)].data(); }
// The season entered from the game tab with the input queued, the text drawn before forgotten.
void season_entered() {
  plat::test::clear_drawn_text();
  game_main();
}
// The season left with its re-entry mark for `to`.
void expect_left(std::int32_t mark, ScreenId to) {
  EXPECT_EQ(game_state, mark);
  EXPECT_EQ(screen_id, to);
}
// A tab's page, left by the game tab.
void tab_visited(void (*tab_run)()) {
  tab(kTabGame);
  tab_run();
  EXPECT_EQ(screen_id, ScreenId::season);
}

// Day 11 as the player plays it, in each language's own tables: the hub's
// views and pages, a wrestler's page, and each of the day's screens left for
// a tab and taken up again from the game tab, where it was.
TEST_F(SeasonPlay, OneDayThroughItsScreensLeftAndResumedInBothLanguages) {
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(lang == 0 ? "Japanese" : "English");
    generated_world(kSeed);
    langmode = lang;
    ASSERT_EQ(ui_text_load(), 0);
    ui_text_tables_copy();
    traces_passed.clear();
    season_trace_observer = [](const char* utf8) { ++traces_passed[utf8]; };
    screen_id = ScreenId::season;

    // The pre-tournament newspaper: Down turns its page and leaves its mark;
    // taken up again on that page, Enter goes on to the hub.
    press(KEY_INPUT_DOWN);
    season_entered();
    expect_left(kGameStatePreNewspaper, ScreenId::season);
    EXPECT_EQ(bashomaesinbun_page, 1);
    EXPECT_TRUE(drawn_at(ui(3574), 187, 449));
    press(KEY_INPUT_RETURN);

    // The hub in the line-up, the first day's strip; the list's view button.
    click_button_a(4);
    season_entered();
    EXPECT_TRUE(drawn_at(ui(3575), 187, 449));
    expect_left(kGameStateHub, ScreenId::season);
    EXPECT_EQ(firstday_view, kDayViewList);
    EXPECT_TRUE(drawn_at(formatted(3595, {own_heya_name()}), 300, 24));
    EXPECT_TRUE(drawn_at(ui(3607), 187, 369));
    ai_keiko_done[0] = kPracticeSentinel;  // the day's practice step clears it

    // The list from its top page; the up arrow turns to the next.
    const int pages = day_bout_count / 20 + 1;
    ASSERT_GE(pages, 2);
    press(KEY_INPUT_UP);
    season_entered();
    expect_left(kGameStateHub, ScreenId::season);
    EXPECT_EQ(day_list_page, 1);
    EXPECT_TRUE(drawn_at(formatted(3599, {pages, pages}), 355, 24));

    // The first wrestler of the page's top bout opens his page in the own-stable tab.
    const std::int32_t first = day_bout_a[static_cast<std::size_t>(day_bout_count - 1 - 20)];
    const std::int32_t position = rikisi_table[static_cast<std::size_t>(first)].banduke_jun;
    click(300, 344 + 6);
    season_entered();
    EXPECT_TRUE(drawn_at(formatted(3599, {pages - 1, pages}), 355, 24));
    expect_left(kGameStateHub, ScreenId::own_heya_tab);
    EXPECT_EQ(selected_rikisi, first);
    EXPECT_EQ(rikisi_list_mode, 0);
    EXPECT_EQ(rikisi_page_no, position / 20);
    EXPECT_EQ(rikisi_page_row, 2 * (position % 20));
    tab_visited(&own_heya_tab_run);

    // The hub again where it was left; proceed: the bouts, then the results, left for a tab.
    tab(kTabProceed);
    tab(kTabBanduke);
    season_entered();
    EXPECT_TRUE(drawn_at(formatted(3599, {pages - 1, pages}), 355, 24));
    EXPECT_TRUE(drawn_at(ui(3615), 187, 369));
    EXPECT_TRUE(drawn_at(formatted(3578, {own_heya_name()}), 332, 24));
    EXPECT_TRUE(drawn_at(ui(3590), 187, 369));
    expect_left(kGameStateResults, ScreenId::banduke_tab);
    EXPECT_EQ(ai_keiko_done[0], kPracticeSentinel);  // practice was not run again
    EXPECT_EQ(traces_passed[kFightTrace], 1);
    const std::int64_t bouts = deep_stats.bout_total;
    EXPECT_GT(bouts, 0);
    tab_visited(&banduke_tab_run);

    // The results again, the day not fought twice; on: the title race, left for a tab.
    press(KEY_INPUT_RETURN);
    tab(kTabKiroku);
    season_entered();
    EXPECT_TRUE(drawn_at(formatted(3578, {own_heya_name()}), 332, 24));
    EXPECT_TRUE(drawn_at(ui(5845), 347, 24));
    expect_left(kGameStateTitleRace, ScreenId::kiroku_tab);
    EXPECT_EQ(traces_passed[kFightTrace], 1);
    EXPECT_EQ(deep_stats.bout_total, bouts);
    tab_visited(&kiroku_tab_run);

    // The race again; on: the day ends, day 12 is paired and its hub waits.
    press(KEY_INPUT_RETURN);
    tab(kTabSystem);
    season_entered();
    EXPECT_TRUE(drawn_at(ui(5845), 347, 24));
    EXPECT_TRUE(drawn_at(ui(5979), 187, 369));
    EXPECT_EQ(day, 12);
    EXPECT_TRUE(drawn_at(formatted(3609, {2}), 187, 369));
    expect_left(kGameStateHub, ScreenId::system_tab);
    EXPECT_EQ(ai_keiko_done[0], 0);  // day 12's practice step ran
    EXPECT_EQ(traces_passed[kFightTrace], 1);
    EXPECT_EQ(deep_stats.bout_total, bouts);
    check_drawn_text();
    check_format_mismatches();
  }
}

// ---- a champions tournament saved and continued ------------------------------------

// The bouts fought, each a full bout. After the `leave_after`-th, the next
// picture presented (the following round's screen) gets a click on the
// system tab: a bout reads the mouse, so a click queued before would go to it.
int tournament_bouts = 0;
int leave_after = -1;
bool leave_queued = false;
int counted_fight(int a, int b) {
  const int side = bout_run(a, b);
  if (++tournament_bouts == leave_after) leave_queued = true;
  return side;
}

std::array<std::int32_t, kRikisiCount> staminas() {
  std::array<std::int32_t, kRikisiCount> out{};
  for (int s = 0; s < kRikisiCount; ++s)
    out[static_cast<std::size_t>(s)] = rikisi_table[static_cast<std::size_t>(s)].nouryoku.sutamina;
  return out;
}

// The generated world in a tournament year's month 8: round 3's screen left
// for the system tab and the world saved there; the next run continues it at
// round 3 with the same bracket and spent stamina, fights rounds 3-9 only,
// and the close gives back every wrestler's stamina of before the tournament.
TEST_F(SeasonPlay, ATournamentLeftAtARoundIsSavedAndContinuedThere) {
  generated_world(kSeed);
  const std::int32_t period = std::max(1, tournament_year_settei);
  year += (period - year % period) % period;
  month = 8;
  day = 1;  // as the month step into August leaves it
  game_state = kGameStateRunning;
  screen_id = ScreenId::season;
  fast_forward_mode = kFastForwardOff;
  tournament_fight = &counted_fight;
  tournament_bouts = 0;
  leave_after = 256 + 128;
  leave_queued = false;
  plat::test::add_present_hook([](const std::uint32_t*) {
    if (!leave_queued) return;
    leave_queued = false;
    tab(kTabSystem);
  });
  const auto before = staminas();
  const std::int32_t count = tournament_count;

  for (int i = 0; i < 3; ++i) plat::test::queue_key_press(KEY_INPUT_RETURN);  // the notice, rounds 1 and 2
  tournament_run();
  expect_left(kGameStateTournamentFirst + 2, ScreenId::system_tab);
  EXPECT_EQ(tournament_stage, 3);
  EXPECT_EQ(tournament_bouts, 256 + 128);
  const auto bracket = tournament_bracket;
  const auto score = tournament_bracket_score;
  const auto spent = staminas();
  EXPECT_NE(spent, before);

  click(300, 130);  // save and end
  click(300, 82);   // confirm
  std::filesystem::remove("data/save.dat");
  memorykakuchouflag = 0;  // short memory without the extension: the next run has no mode notices
  system_tab_run();
  ASSERT_EQ(game_state, kGameStateQuit);
  ASSERT_TRUE(std::filesystem::exists("data/save.dat"));

  // The next run: start-up's tables, no world, the continue caption's routine.
  restart_program();
  ASSERT_TRUE(new_world_inputs_load());
  memoryfusokuflag = 1;
  memorykakuchouflag = 0;
  game_state = kGameStateNoWorld;
  screen_id = ScreenId::system_tab;
  tournament_fight = &counted_fight;
  tournament_bouts = 0;
  leave_after = -1;
  plat::test::queue_key_press(KEY_INPUT_RETURN);  // the notice that the world was continued
  saved_game_continue();
  expect_left(kGameStateTournamentFirst + 2, ScreenId::season);
  EXPECT_EQ(tournament_bracket, bracket);
  EXPECT_EQ(tournament_bracket_score, score);
  EXPECT_EQ(staminas(), spent);

  for (int i = 0; i < 8; ++i) plat::test::queue_key_press(KEY_INPUT_RETURN);  // rounds 3-9, the close
  tournament_run();
  EXPECT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(tournament_bouts, 64 + 32 + 16 + 8 + 4 + 2 + 1);
  EXPECT_EQ(tournament_bracket, bracket);
  EXPECT_EQ(staminas(), before);
  EXPECT_EQ(tournament_count, count + 1);
}

}  // namespace
