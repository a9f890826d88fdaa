// Whole games, headless: the program's own start-up and dispatcher in a
// temporary working folder laid out with the supplied files, a fixed seed and
// the input a player would give. English mode (the founding asks less) and
// memory-short mode (no learning tables) keep a run to seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/startup.h"
#include "bout/driver/prev_banduke.h"
#include "model/learning.h"
#include "model/record_files.h"
#include "model/saved.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "persist/save_file.h"
#include "persist/wrestler_csv.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/wrestlers/retired/retire_detail.h"
#include "screens/wrestlers/retired/retire_list.h"
#include "season/day_screens.h"
#include "season/progress_screen.h"
#include "support/paced_input.h"
#include "support/records_walk.h"
#include "support/screen_fixture.h"
#include "support/world_digest.h"
#include "support/world_invariants.h"
#include "tournament_rules/prizes.h"
#include "ui/assets.h"
#include "ui/frame.h"
#include "ui/present.h"

namespace {

namespace fs = std::filesystem;
using testing_support::click;
using testing_support::WorkingFolder;
using testing_support::WorldImage;

constexpr std::uint64_t kSeed = 20240611;
constexpr const char* kGolden = "new_world_english";
constexpr int kFirstDayStrip = 3607;  // the hub's message on the first day
constexpr int kRankingNotice = 319;   // the notice after each tournament's ranking list
constexpr const char* kGoldenYear = "one_year_english";

// Queues a checked-in input script of tests/game/scripts/ (the same files
// drive the program itself through SORELUND_INPUT).
void script_queue(const char* name) {
  std::ifstream in(fs::path(SORELUND_SOURCE_DIR) / "tests/game/scripts" / name, std::ios::binary);
  ASSERT_TRUE(in) << name;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(plat::test::queue_script(text), "") << name;
}

// Every global back to program start, as in a new process, with the fixed
// seed, and the layout check on what the run draws.
void process_reset() {
  testing_support::program_restart();
  testing_support::layout_check_attach();
  plat::test::seed_rand(kSeed);
}

// The working folder as run.sh lays it out, in English and memory-short mode.
void folder_prepare(WorkingFolder& folder) {
  ASSERT_TRUE(folder.copy_supplied("")) << "build the 'supplied' target first";
  folder.write_file("data/langmode.dat", std::string(1, '\1'));
  folder.write_file("data/memorysettei.dat", std::string(1, '\1'));
}

// The last texts drawn, for a run that went astray.
std::string drawn_tail() {
  const auto& drawn = plat::test::drawn_text();
  std::string out;
  for (std::size_t i = drawn.size() > 40 ? drawn.size() - 40 : 0; i < drawn.size(); ++i) {
    out += plat::utf8_from_cp932(drawn[i].text) + '\n';
  }
  return out;
}

// Calls `at_season` each time the hub of the first tournament day is
// presented: its message strip names the first day.
void on_season_page(std::function<void()> at_season) {
  plat::test::add_present_hook([at_season = std::move(at_season)](const std::uint32_t*) {
    const auto& drawn = plat::test::drawn_text();
    constexpr std::size_t kLookBack = 40;
    for (std::size_t i = drawn.size(); i > 0 && i + kLookBack > drawn.size(); --i) {
      const auto& t = drawn[i - 1];
      if (t.x == 187 && t.y == 369 && t.text == ui(kFirstDayStrip)) {
        at_season();
        return;
      }
    }
  });
}

// First start: a new world through the founding, from the season back to the
// system tab by its tab, then save and end. Returns WinMain's exit code.
int new_world_and_save() {
  process_reset();
  script_queue("first_start.txt");
  return WinMain(nullptr, nullptr, nullptr, 0);
}

// Second start: continue the saved world, then save and end again from the
// season's page. `season_state` receives the
// game_state shown on the season's page (0 when it was never reached).
int continue_saved(std::int32_t& season_state) {
  process_reset();
  season_state = 0;
  on_season_page([&season_state] {
    if (season_state == 0) season_state = game_state;
  });
  script_queue("continue_and_save.txt");
  return WinMain(nullptr, nullptr, nullptr, 0);
}

// Third start: continue the saved world and fast-forward one year from the
// first day's hub, then save and end at the next January's hub. After each
// tournament (at the ranking-list notice) the world's invariants are checked;
// `failures` receives each broken one with its tournament, `tournaments`
// the number of notices.
// `display` stands in for the hub's progress screen while it fast-forwards.
int fast_forward_one_year(std::vector<std::string>& failures, int& tournaments, ProgressDisplay display) {
  process_reset();
  firstday_progress_display = display;
  tournaments = 0;
  plat::test::add_present_hook([&failures, &tournaments](const std::uint32_t*) {
    const auto& drawn = plat::test::drawn_text();
    if (drawn.empty() || drawn.back().x != 187 || drawn.back().y != 369 || drawn.back().text != ui(kRankingNotice)) {
      return;
    }
    ++tournaments;
    for (const std::string& f : testing_support::world_invariant_failures()) {
      failures.push_back("year " + std::to_string(year) + " month " + std::to_string(month) + ": " + f);
    }
  });
  script_queue("fast_forward_year.txt");
  return WinMain(nullptr, nullptr, nullptr, 0);
}

// The hub's progress display of the fast-forwarded year: the real screen,
// noting the day it is drawn on (year, month, day as one number).
// `progress_reviews` counts the first days on which the screen read the
// previous tournament from the archive.
std::vector<std::int32_t> progress_days;
int progress_reviews = 0;
void progress_screen_noted() {
  progress_days.push_back((year * 100 + month) * 100 + day);
  fast_forward_progress_show();
  if (day == 11 && prev_banduke_loaded) ++progress_reviews;
}

// What a player reads on the review page of the first progress screen of a
// tournament after the world's first: every line drawn (but the progress
// line) with its place, as "x,y text". Once read, the window goes and the
// run ends.
std::vector<std::string> review_lines;
void review_noted() {
  plat::test::clear_drawn_text();
  fast_forward_progress_show();
  if (!review_lines.empty() || (year == 1 && month <= 2)) return;
  for (const auto& d : plat::test::drawn_text()) {
    if (d.y == 462) continue;
    review_lines.push_back(std::to_string(d.x) + "," + std::to_string(d.y) + " " + plat::utf8_from_cp932(d.text));
  }
  plat::test::close_window();
}

// A run from the working folder with `script`, the progress screen noted by
// review_noted.
void review_run(const char* script) {
  process_reset();
  firstday_progress_display = &review_noted;
  review_lines.clear();
  script_queue(script);
  WinMain(nullptr, nullptr, nullptr, 0);
}

// What the played pass saw: the recruiting screen, the newcomer taken from
// its first row, and at the next ranking list's notice his stable, whether
// his stable's member list holds him and whether the ranking placed him.
struct RecruitSeen {
  bool screen = false;
  std::int32_t points_before = 0;
  std::int32_t slot = -1;
  std::int32_t heya = -1;
  bool member_listed = false;
  bool ranked = false;
};
constexpr const char* kNewcomerName = "Shinjin";

// Fourth start: continue the saved world and play the first tournament and
// the pass after it as a player does, with an Enter at every screen that
// waits; at the recruiting screen the first newcomer is taken and named (by
// typing, as the English interface offers). The run ends at the next ranking
// list's notice, or after `limit` Enters.
int played_pass_with_recruit(RecruitSeen& seen, int limit) {
  process_reset();
  plat::test::set_close_when_dry(false);
  int presses = 0;
  plat::test::add_present_hook([&seen, &presses, limit](const std::uint32_t*) {
    const auto& drawn = plat::test::drawn_text();
    auto drawn_lately = [&drawn](const std::string& text, int x, int y) {
      for (std::size_t i = drawn.size(); i > 0 && i + 60 > drawn.size(); --i) {
        if (drawn[i - 1].x == x && drawn[i - 1].y == y && drawn[i - 1].text == text) return true;
      }
      return false;
    };
    if (!seen.screen && drawn_lately("You can get newcomers", 250, 5)) {
      seen.screen = true;
      seen.points_before = heya_table[static_cast<std::size_t>(own_heya)].points;
      plat::test::queue_click(10, 85);    // the first newcomer's page
      plat::test::queue_click(200, 420);  // take him
      plat::test::queue_click(450, 465);  // the name typed
      plat::test::queue_text(kNewcomerName);
      plat::test::queue_click(10, 10);  // confirm
      return;
    }
    if (seen.screen && !drawn.empty() && drawn.back().x == 187 && drawn.back().y == 369 &&
        drawn.back().text == ui(kRankingNotice)) {
      for (int s = 0; s < kRikisiCount; ++s) {
        const auto& name = sikona_table[static_cast<std::size_t>(s)];
        if (std::string(name.data(), strnlen(name.data(), name.size())) != kNewcomerName) continue;
        const RikisiRecord& r = rikisi_table[static_cast<std::size_t>(s)];
        const auto& members = heya_members[static_cast<std::size_t>(r.heyaID)];
        seen.slot = s;
        seen.heya = r.heyaID;
        seen.member_listed = std::find(members.begin(), members.end(), s) != members.end();
        seen.ranked = r.sindesi_flag == 0 && banduke_order[static_cast<std::size_t>(r.banduke_jun)] == s;
      }
      plat::test::queue_close();
      return;
    }
    if (plat::test::queued_events() != 0) return;
    if (++presses > limit) {
      plat::test::queue_close();
      return;
    }
    plat::test::queue_quick_key_press(KEY_INPUT_RETURN);
  });
  script_queue("continue_and_play.txt");
  return WinMain(nullptr, nullptr, nullptr, 0);
}

// One new world and save, made once for the suite in its own working folder.
class WholeGame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = std::make_unique<WorkingFolder>();
    folder_prepare(*folder_);
    const int code = new_world_and_save();
    saved_ = testing_support::world_image();
    // The last click's release may still be queued when the program ends.
    built_ = code == 0 && game_state == kGameStateQuit && plat::test::queued_events() <= 2 &&
             folder_->exists("data/save.dat") && fs::file_size(*folder_ / "data/save.dat") == kSaveFileBytes;
    if (!built_) {
      ADD_FAILURE() << "the first start did not save a world (exit " << code << ", " << plat::test::queued_events()
                    << " events left); last texts:\n"
                    << drawn_tail();
    }
  }
  static void TearDownTestSuite() {
    testing_support::layout_check_detach();
    world_reset_all();
    folder_.reset();
  }

  static std::unique_ptr<WorkingFolder> folder_;
  static WorldImage saved_;
  static bool built_;
};

std::unique_ptr<WorkingFolder> WholeGame::folder_;
WorldImage WholeGame::saved_;
bool WholeGame::built_ = false;

TEST_F(WholeGame, ContinuedWorldIsTheSavedWorld) {
  ASSERT_TRUE(built_);
  fs::current_path(folder_->path());
  std::int32_t season_state = 0;
  EXPECT_EQ(continue_saved(season_state), 0);
  ASSERT_EQ(season_state, kGameStateRunning) << drawn_tail();
  testing_support::check_drawn_text();
  testing_support::check_format_mismatches();

  const WorldImage continued = testing_support::world_image();
  const std::string difference = testing_support::world_image_difference(saved_, continued);
  EXPECT_TRUE(difference.empty()) << difference;
  EXPECT_EQ(testing_support::digest_hex(testing_support::world_digest(continued)),
            testing_support::digest_hex(testing_support::world_digest(saved_)));
  EXPECT_EQ(testing_support::world_invariant_failures(), std::vector<std::string>{});
  const std::string golden = testing_support::world_golden_check(kGolden);
  EXPECT_TRUE(golden.empty()) << golden;
}

// The saved world in own-wrestler mode (a save whose play_mode is 2): the
// player continues it, opens his wrestler on the own-stable tab, retires him
// by the page's corner button and confirms; the career card follows and the
// game ends without writing the save or the training plan.
TEST_F(WholeGame, OwnWrestlerRetiredFromTheOwnStableTabEndsTheGame) {
  ASSERT_TRUE(built_);
  fs::current_path(folder_->path());
  const std::string original = folder_->read_file("data/save.dat");
  std::string own_mode = original;
  own_mode[save_block_offset("game_mode") + 4 * kGameModePlayMode] = 2;
  folder_->write_file("data/save.dat", own_mode);
  const std::string plan = folder_->read_file("data/dat/training.dat");

  process_reset();
  ASSERT_EQ(plat::test::queue_script("key enter\n"      // the memory notice
                                     "key enter\n"      // the title
                                     "click 50 57\n"    // continue the saved game
                                     "key enter\n"      // the notice that the world was continued
                                     "click 220 12\n"   // the own-stable tab
                                     "click 616 377\n"  // the retire button
                                     "click 250 457\n"  // retire him
                                     "key enter\n"),    // the career card
            "");
  const int code = WinMain(nullptr, nullptr, nullptr, 0);
  const std::string after = folder_->read_file("data/save.dat");
  const std::string plan_after = folder_->read_file("data/dat/training.dat");
  folder_->write_file("data/save.dat", original);

  EXPECT_EQ(code, 0);
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_LE(plat::test::queued_events(), 2) << drawn_tail();  // the last key's release may be left
  EXPECT_EQ(game_mode[kGameModePlayMode], 2);
  ASSERT_EQ(rikisi_table[static_cast<std::size_t>(selected_rikisi)].heyaID, own_heya);
  for (const int entry : {4069, 4071, 4076, 4089, 4097})
    EXPECT_NE(testing_support::find_entry(entry), nullptr) << entry;
  EXPECT_TRUE(after == own_mode);
  EXPECT_TRUE(plan_after == plan);
}

TEST_F(WholeGame, SameSeedAndInputGiveTheSameWorld) {
  ASSERT_TRUE(built_);
  WorkingFolder again;
  folder_prepare(again);
  ASSERT_EQ(new_world_and_save(), 0) << drawn_tail();
  // The first start with the supplied English tables: every text fits and
  // every format takes what it is given.
  testing_support::check_drawn_text();
  testing_support::check_format_mismatches();
  const std::string difference = testing_support::world_image_difference(saved_, testing_support::world_image());
  EXPECT_TRUE(difference.empty()) << difference;
  EXPECT_EQ(testing_support::world_invariant_failures(), std::vector<std::string>{});
  EXPECT_TRUE(again.read_file("data/save.dat") == folder_->read_file("data/save.dat"));
}

// Negative controls: one altered value is found and named by the image
// comparison and by the golden comparison.
TEST_F(WholeGame, AnAlteredWorldIsNamedDownToItsRecordAndField) {
  ASSERT_TRUE(built_);
  struct Case {
    const char* what;
    void (*alter)();
    const char* difference;
    const char* golden_block;
    const char* golden_field;  // "" for a block that holds no records
  };
  const Case cases[] = {
      {"a wrestler's stamina", [] { rikisi_table[37].nouryoku.sutamina += 1; }, "rikisi_table: rikisi[37].sutamina: ",
       "first differing block 198 rikisi_table", "first differing field rikisi_table.sutamina"},
      {"a stable's money", [] { heya_table[5].points -= 7; }, "heya_table: heya[5].points: ",
       "first differing block 199 heya_table", "first differing field heya_table.points"},
      {"the calendar", [] { day += 1; }, "day: 11 != 12", "first differing block 045 day", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    save_image_apply(saved_.data());
    const std::string good = testing_support::world_golden_text();
    c.alter();
    const std::string difference = testing_support::world_image_difference(saved_, testing_support::world_image());
    EXPECT_NE(difference.find(c.difference), std::string::npos) << difference;
    const std::string report = testing_support::world_golden_difference(good, testing_support::world_golden_text());
    EXPECT_NE(report.find(c.golden_block), std::string::npos) << report;
    if (*c.golden_field != '\0') {
      EXPECT_NE(report.find(c.golden_field), std::string::npos) << report;
    } else {
      EXPECT_EQ(report.find("first differing field"), std::string::npos) << report;
    }
  }
  // A changed rank is a summary line too.
  save_image_apply(saved_.data());
  const std::string good = testing_support::world_golden_text();
  std::swap(rikisi_table[banduke_order[0]].sikona_no, rikisi_table[banduke_order[1]].sikona_no);
  const std::string report = testing_support::world_golden_difference(good, testing_support::world_golden_text());
  EXPECT_NE(report.find("+ summary rank 1:"), std::string::npos) << report;
}

TEST_F(WholeGame, InvariantCheckNamesEachBrokenRule) {
  ASSERT_TRUE(built_);
  struct Case {
    const char* what;
    void (*alter)();
    const char* failure;
  };
  const Case cases[] = {
      {"two wrestlers share an id", [] { rikisi_table[5].rikisiID = rikisi_table[6].rikisiID; }, "repeated"},
      {"an id not yet given out", [] { rikisi_table[5].rikisiID = rikisi_serial_next; }, "outside"},
      {"the order no longer the inverse", [] { std::swap(banduke_order[0], banduke_order[1]); }, "banduke_order[0]"},
      {"two wrestlers on one position", [] { rikisi_table[banduke_order[1]].banduke_jun = 0; },
       "banduke_jun 0 repeated"},
      {"a member of another stable",
       [] {
         rikisi_table[heya_members[3][0]].heyaID =
             static_cast<std::int8_t>(rikisi_table[heya_members[3][0]].heyaID + 1);
       },
       "of stable"},
      {"a wrestler in a stable without a name",
       [] { heya_name[static_cast<std::size_t>(rikisi_table[9].heyaID)].fill('\0'); }, "wrestler 9: stable"},
      {"a wrestler in a stable without an elder",
       [] {
         for (TosiyoriRecord& t : tosiyori_table) {
           if (t.heyaID == rikisi_table[9].heyaID) t.heyaID = -1;
         }
       },
       "has no elder"},
      {"a member list past its end", [] { heya_member_count[3] = kHeyaMemberMax + 1; }, "member count 21"},
      {"a member left off", [] { heya_members[3][--heya_member_count[3]] = -1; }, "listed 0 times"},
      {"a forty-first top-division wrestler", [] { rikisi_table[banduke_order[40]].banduke_nameid = 4; },
       "division 0 holds 41"},
      {"a wrestler with two stocks",
       [] {
         tosiyori_table[1].geneki_rikisiID = rikisi_table[0].rikisiID;
         tosiyori_table[2].geneki_rikisiID = rikisi_table[0].rikisiID;
       },
       "holds a second stock"},
      {"a wrestler holding two stocks",
       [] { tosiyori_table[1].keishousha_rikisi = tosiyori_table[2].keishousha_rikisi = banduke_order[0]; },
       "holder of a second stock"},
      {"a recruit holding a stock",
       [] {
         const int slot = banduke_order[kRikisiCount - 1];
         sekitori_basho[static_cast<std::size_t>(slot)] = makuuti_basho[static_cast<std::size_t>(slot)] = 0;
         sanyaku_basho[static_cast<std::size_t>(slot)] = 0;
         rikisi_table[static_cast<std::size_t>(slot)].saikoui_nameid = 9;
         tosiyori_table[3].keishousha_rikisi = slot;
       },
       "meets no elder-name category"},
      {"a successor elder past the rows", [] { tosiyori_table[4].keishousha_tosiyoriID = kTosiyoriCount; },
       "is no elder row"},
      {"an elder of a stable without a name",
       [] {
         tosiyori_table[5].heyaID = 7;
         heya_name[7].fill('\0');
       },
       "which has no name"},
      {"a period-limited name kept past its years",
       [] {
         TosiyoriRecord& t = tosiyori_table[kTosiyoriLimitedStart];
         t.heyaID = 1;
         t.cate = 6;
         t.shuuninnen = year - 4;
       },
       "period-limited name kept 4 years"},
      {"a faction headed by a closed stable",
       [] {
         for (ItimonRecord& i : itimon_table) {
           if (i.itimon_name[0] != '\0') {
             heya_name[static_cast<std::size_t>(i.omo_heyaID)].fill('\0');
             break;
           }
         }
       },
       "has no name"},
      {"eleven directors",
       [] {
         int n = 0;
         for (TosiyoriRecord& t : tosiyori_table) t.riji_flag = 0;
         for (TosiyoriRecord& t : tosiyori_table) {
           if (t.heyaID != -1 && n < 11) t.riji_flag = static_cast<std::uint8_t>(1 + n++ % 10);
         }
       },
       "11 directors"},
      {"a director who judges",
       [] {
         for (TosiyoriRecord& t : tosiyori_table) {
           if (t.heyaID != -1) {
             t.riji_flag = 0x10 | 3;
             break;
           }
         }
       },
       "a judge with post 3"},
      {"a hometown past the table", [] { rikisi_table[9].hometown_no = kHometownCount; },
       "save range: rikisi_table[9].hometown_no = 2724"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    save_image_apply(saved_.data());
    ASSERT_EQ(testing_support::world_invariant_failures(), std::vector<std::string>{});
    c.alter();
    const std::vector<std::string> failures = testing_support::world_invariant_failures();
    bool named = false;
    for (const std::string& f : failures) named = named || f.find(c.failure) != std::string::npos;
    EXPECT_TRUE(named) << testing::PrintToString(failures);
  }
}

// A year of six tournaments, fast-forwarded as a player starts it: the
// invariants hold after every tournament and the world ends as the golden one.
TEST_F(WholeGame, OneYearFastForwardedKeepsTheWorldWhole) {
  ASSERT_TRUE(built_);
  WorkingFolder year_folder;  // the suite's folder as the first start left it
  fs::copy(folder_->path(), year_folder.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  fs::current_path(year_folder.path());
  std::vector<std::string> failures;
  int tournaments = 0;
  progress_days.clear();
  progress_reviews = 0;
  EXPECT_EQ(fast_forward_one_year(failures, tournaments, &progress_screen_noted), 0);
  EXPECT_LE(plat::test::queued_events(), 2u) << drawn_tail();  // the last release may stay queued
  EXPECT_EQ(tournaments, 6);
  EXPECT_EQ(failures, std::vector<std::string>{});
  EXPECT_EQ(year, 2);
  EXPECT_EQ(month, 1);
  EXPECT_EQ(day, 11);
  testing_support::check_format_mismatches();
  // Each prize-history file holds a row for each of the six tournaments.
  for (const char* file : {"data/rekidai_yuushourikisi.dat", "data/rekidai_shukunshourikisi.dat",
                           "data/rekidai_kantoushourikisi.dat", "data/rekidai_ginoushourikisi.dat"}) {
    EXPECT_EQ(fs::file_size(year_folder / file), 6u * kRekidaiPrizeEntryBytes) << file;
  }
  const std::string golden = testing_support::world_golden_check(kGoldenYear);
  EXPECT_TRUE(golden.empty()) << golden;

  // The negative control: one wrestler's wins one more, and the comparison names it.
  const std::string good = testing_support::world_golden_text();
  rikisi_table[banduke_order[0]].wintotal += 1;
  const std::string report = testing_support::world_golden_difference(good, testing_support::world_golden_text());
  EXPECT_NE(report.find("first differing field rikisi_table.wintotal"), std::string::npos) << report;
  rikisi_table[banduke_order[0]].wintotal -= 1;

  // The progress screen was drawn on each of the 90 fast-forwarded days (that
  // it leaves the world as it was is the long tests' year with and without it).
  EXPECT_EQ(progress_days.size(), 90u);
  EXPECT_EQ(progress_reviews, 5);  // every first day but the world's first
  EXPECT_EQ(std::set<std::int32_t>(progress_days.begin(), progress_days.end()).size(), progress_days.size());

  // The records tab and both history browsers, walked through on the year's
  // files, change no file and nothing of the world.
  EXPECT_EQ(testing_support::records_walk_changes(year_folder.path()), "");

  // The retired-wrestler list of the year's retirees, browsed in its three
  // orders, tabs 0 and 1 and a search: the world stays as it was.
  const std::string before_list = testing_support::world_golden_text();
  ASSERT_GT(retire_count, 0);
  plat::test::start();  // the program has ended: the kit again, on the same folder and world
  game_state = kGameStateRunning;
  for (const testing_support::Point p :
       {testing_support::Point{30, 65}, {156, 86}, {270, 395}, {90, 65}, {190, 395}, {150, 65}, {120, 85}}) {
    testing_support::tap(p);
  }
  testing_support::tap(200, 405);  // the search by ring name, every retiree
  plat::test::queue_text("");
  plat::test::queue_wait(300);
  testing_support::tap(20, 5);  // the first hit opens the all-list there
  testing_support::tap_key(KEY_INPUT_UP);
  testing_support::tap(90, 35);  // back
  retirerikisi_list_browse(-1);
  EXPECT_EQ(game_state, kGameStateRunning) << drawn_tail();
  EXPECT_EQ(retire_list_mode, 0);  // the search's first hit opened the all-list at its first row
  EXPECT_EQ(retire_list_index[0], 0);
  DxLib_End();
  EXPECT_EQ(testing_support::world_golden_text(), before_list);
}

// The CSV files the game writes, after a short run: the first start's
// history headers and slot files, then a tournament fast-forwarded with CSV
// logging on (history rows, snapshots, the network's daily statistics, the
// tuning files written with their defaults) and the wrestler export. Every
// line of every file the game wrote, the header included, ends in CR LF.
TEST_F(WholeGame, EveryCsvTheGameWritesEndsEachLineInCrLf) {
  ASSERT_TRUE(built_);
  WorkingFolder run_folder;  // the suite's folder as the first start left it
  fs::copy(folder_->path(), run_folder.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  fs::current_path(run_folder.path());
  run_folder.write_file("data/csvsettei.dat", std::string("\1\0\0\0", 4));
  process_reset();
  script_queue("fast_forward_tournament.txt");
  EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), 0);
  EXPECT_EQ(month, 3) << drawn_tail();

  // The wrestler export, offered in the Japanese interface of a world whose
  // stables the computer runs.
  plat::test::start();
  game_state = kGameStateRunning;
  game_mode[kGameModePlayMode] = 0;
  game_mode[kGameModeOwnHeyaOnly] = 0;
  click(250, 457);  // confirm
  click(400, 300);  // the closing notice
  rikisi_csv_export();
  DxLib_End();

  // A file the game wrote is one the supply does not hold as it stands.
  const fs::path supplied = fs::path(SORELUND_BUILD_DIR) / "supplied";
  auto bytes = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  std::vector<std::string> written, bad;
  for (const auto& e : fs::recursive_directory_iterator(run_folder.path())) {
    if (!e.is_regular_file() || e.path().extension() != ".csv") continue;
    const fs::path rel = fs::relative(e.path(), run_folder.path());
    const std::string text = bytes(e.path());
    if (fs::exists(supplied / rel) && bytes(supplied / rel) == text) continue;
    written.push_back(rel.generic_string());
    int line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const bool lone_lf = text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
      const bool lone_cr = text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n');
      if (lone_lf || lone_cr) {
        bad.push_back(rel.generic_string() + " line " + std::to_string(line));
        break;
      }
      line += text[i] == '\n';
    }
    if (!text.empty() && !text.ends_with("\r\n")) bad.push_back(rel.generic_string() + " last line");
  }
  EXPECT_EQ(bad, std::vector<std::string>{});
  for (const char* f :
       {"data/csv/taisen.csv", "data/csv/nouryoku.csv", "data/csv/tosiyori.csv", "data/csv/itimon.csv",
        "data/csv/nouryoku_temp.csv", "save/save1/csv/sikona.csv", "deep_history.csv", "output/rikisiuwagakidata.csv",
        "data/mahou.csv", "data/makekosibandukesisuu.csv", "data/rinnenouryoku.csv", "debug_rijisen.csv"}) {
    EXPECT_NE(std::find(written.begin(), written.end(), f), written.end())
        << f << " not written; written: " << testing::PrintToString(written);
  }
}

// The saved world continued and saved to slot 1; the world changed while
// the season runs; slot 1 loaded back from the system tab: the world is the
// one the slot saved, down to its digest, and data/dat and data/csv hold the
// slot's files.
TEST_F(WholeGame, ASlotLoadedBackIsTheWorldItSaved) {
  ASSERT_TRUE(built_);
  WorkingFolder slot_folder;  // the suite's folder as the first start left it
  fs::copy(folder_->path(), slot_folder.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  fs::current_path(slot_folder.path());
  process_reset();
  WorldImage at_slot_save;
  plat::test::add_present_hook([&at_slot_save](const std::uint32_t*) {
    // The closing notice of the slot save: its two lines drawn last, before
    // the kit's wait line.
    const auto& drawn = plat::test::drawn_text();
    if (!at_slot_save.empty() || drawn.size() < 3 || drawn.back().text != ui(kNoticeWaitEntry) ||
        drawn[drawn.size() - 2].text != ui(4686) || drawn[drawn.size() - 3].text != ui(3332)) {
      return;
    }
    at_slot_save = testing_support::world_image();
    // The season goes on and changes the world before the load.
    heya_table[5].points -= 7;
    rikisi_table[37].nouryoku.sutamina += 1;
    ++rikisi_serial_next;
  });
  script_queue("slot_round_trip.txt");
  EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), 0);
  EXPECT_LE(plat::test::queued_events(), 2u) << drawn_tail();
  ASSERT_FALSE(at_slot_save.empty()) << drawn_tail();
  const WorldImage loaded = testing_support::world_image();
  EXPECT_EQ(testing_support::world_image_difference(at_slot_save, loaded), "");
  EXPECT_EQ(testing_support::digest_hex(testing_support::world_digest(loaded)),
            testing_support::digest_hex(testing_support::world_digest(at_slot_save)));
  for (const char* sub : {"dat", "csv"}) {
    std::vector<std::string> data_files, slot_files;
    for (const auto& e : fs::directory_iterator(slot_folder / (std::string("data/") + sub))) {
      data_files.push_back(e.path().filename().string());
    }
    for (const auto& e : fs::directory_iterator(slot_folder / (std::string("save/save1/") + sub))) {
      slot_files.push_back(e.path().filename().string());
    }
    std::sort(data_files.begin(), data_files.end());
    std::sort(slot_files.begin(), slot_files.end());
    EXPECT_EQ(data_files, slot_files) << sub;
  }
  testing_support::check_format_mismatches();
}

// The review of the first tournament on the second tournament's progress
// screen reads the same whether the world was saved and continued between
// the two or not: its prize winners, the own stable's wrestler of the
// previous list and the previous list itself all tell of the first
// tournament.
TEST_F(WholeGame, TheReviewAfterAContinueIsTheReviewOfTheSameRun) {
  ASSERT_TRUE(built_);
  WorkingFolder in_run;
  fs::copy(folder_->path(), in_run.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  fs::current_path(in_run.path());
  review_run("fast_forward_next_tournament_then_days.txt");
  const std::vector<std::string> seen_in_run = review_lines;
  ASSERT_EQ(month, 3) << drawn_tail();
  const std::int32_t prizes_in_run[] = {shukunshou_rikisi, kantoushou_rikisi, ginoushou_rikisi};

  WorkingFolder continued;
  fs::copy(folder_->path(), continued.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  fs::current_path(continued.path());
  process_reset();
  script_queue("fast_forward_tournament.txt");  // the next tournament, then save and end at its hub
  EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), 0);
  review_run("continue_fast_forward_days.txt");
  ASSERT_EQ(month, 3) << drawn_tail();
  EXPECT_EQ((std::vector<std::int32_t>{shukunshou_rikisi, kantoushou_rikisi, ginoushou_rikisi}),
            (std::vector<std::int32_t>(std::begin(prizes_in_run), std::end(prizes_in_run))));
  EXPECT_EQ(review_lines, seen_in_run);

  // The review holds the previous list's top ten and the own wrestler's line
  // of it, which names the own stable.
  const std::string own_stable =
      plat::utf8_from_cp932(std::string(heya_name_of(own_heya).data(), strnlen(heya_name_of(own_heya).data(), 12)));
  int then_rows = 0;
  bool own_line = false;
  for (const std::string& l : seen_in_run) {
    for (int place = 0; place < 10; ++place)
      if (l.starts_with("26," + std::to_string(25 * place + 160) + " ")) ++then_rows;
    own_line = own_line || (l.starts_with("28,435 ") && l.find(own_stable) != std::string::npos);
  }
  EXPECT_EQ(then_rows, 10) << testing::PrintToString(seen_in_run);
  EXPECT_TRUE(own_line) << own_stable << testing::PrintToString(seen_in_run);
}

// A tournament and its pass played, not fast-forwarded: the recruiting screen
// opens, the player takes and names one newcomer, and the next ranking list
// has him in the player's stable.
TEST_F(WholeGame, APlayedPassRecruitsANamedNewcomerIntoThePlayersStable) {
  ASSERT_TRUE(built_);
  WorkingFolder pass_folder;
  fs::copy(folder_->path(), pass_folder.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  fs::current_path(pass_folder.path());
  RecruitSeen seen;
  played_pass_with_recruit(seen, 3000);
  ASSERT_TRUE(seen.screen) << "own points " << heya_table[static_cast<std::size_t>(own_heya)].points << ", members "
                           << heya_member_count[static_cast<std::size_t>(own_heya)] << "; last texts:\n"
                           << drawn_tail();
  ASSERT_NE(seen.slot, -1) << drawn_tail();
  EXPECT_EQ(seen.heya, own_heya);
  EXPECT_TRUE(seen.member_listed);
  EXPECT_TRUE(seen.ranked);
  EXPECT_EQ(heya_table[static_cast<std::size_t>(own_heya)].points, seen.points_before - 100);
  EXPECT_EQ(testing_support::world_invariant_failures(), std::vector<std::string>{});
  testing_support::check_format_mismatches();
  testing_support::check_drawn_text();
}

// The first tournament of a new world played by a player who presses Enter
// for 100 ms at a steady pace: the title race of the last day presents every
// award in its order (the champion's cup, each special prize or its
// no-winner picture, the five lower divisions' champions), each for its own
// press: no press passes two of them. One player presses every 1.3 s; the
// other reads each screen for about 3 s, so that his press comes just after
// a screen went on by itself: it is let go by on the next one, which stays.
TEST_F(WholeGame, EveryAwardOfTheFirstTournamentIsPresentedForItsOwnPress) {
  ASSERT_TRUE(built_);
  constexpr int kJonokutiTitle = 5969;
  const std::vector<std::vector<int>> order = {{5874}, {5889, 5897}, {5903, 5911}, {5917, 5925},    {5929},
                                               {5939}, {5949},       {5959},       {kJonokutiTitle}};
  for (const int gap : {1200, 3000, 3300}) {
    SCOPED_TRACE(gap);
    WorkingFolder award_folder;
    fs::copy(folder_->path(), award_folder.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::current_path(award_folder.path());
    process_reset();
    script_queue("continue_and_play.txt");
    for (int i = 0; i < 600 * 1300 / (gap + 100); ++i) {
      plat::test::queue_wait(gap);
      plat::test::queue_key_down(KEY_INPUT_RETURN);
      plat::test::queue_wait(100);
      plat::test::queue_key_up(KEY_INPUT_RETURN);
    }
    // Each award picture's title (at (347,24)) as presented, with the clock.
    std::vector<std::pair<int, int>> shown;
    plat::test::add_present_hook([&](const std::uint32_t*) {
      for (const auto& d : plat::test::drawn_text()) {
        if (d.x != 347 || d.y != 24) continue;
        for (const auto& titles : order) {
          for (const int e : titles) {
            if (d.text == ui(e)) shown.emplace_back(e, plat::test::virtual_now());
          }
        }
      }
      plat::test::clear_drawn_text();
      if (!shown.empty() && shown.back().first == kJonokutiTitle) plat::test::close_window();
    });
    WinMain(nullptr, nullptr, nullptr, 0);
    ASSERT_EQ(shown.size(), order.size()) << drawn_tail();
    for (std::size_t i = 0; i < order.size(); ++i) {
      EXPECT_NE(std::find(order[i].begin(), order[i].end(), shown[i].first), order[i].end()) << i;
      if (i == 0) continue;
      EXPECT_GE(shown[i].second - shown[i - 1].second, 1000) << "award " << shown[i].first;
    }
  }
}

}  // namespace
