// The system tab and what it opens, walked in both languages on the world
// with the longest data under the layout check.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/system_tab.h"
#include "model/heya.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/longest_world.h"
#include "support/paced_input.h"
#include "support/screen_fixture.h"

namespace {

using namespace testing_support;

class SystemTabSweep : public ScreenTest {};

// The sweeps' world: its names at the length each language allows, the
// longest hometown of the language's table, the maegashira at number 17.
TEST_F(SystemTabSweep, TheLongestWorldOfEachLanguage) {
  sweep([&](std::uint8_t lang) {
    EXPECT_EQ(game_state, kGameStateRunning);
    for (const auto& name : sikona_table) ASSERT_EQ(std::strlen(name.data()), 10u);
    for (const auto& name : heya_name) ASSERT_EQ(std::strlen(name.data()), 10u);
    EXPECT_EQ(std::strlen(tosiyori_table[0].tosiyori_name.data()), 10u);
    EXPECT_EQ(std::strlen(itimon_table[0].itimon_name.data()), 10u);
    EXPECT_EQ(static_cast<unsigned char>(sikona_table[0][0]) >= 0x80, lang == 0);
    const std::size_t hometown = std::strlen(hometown_table[static_cast<std::size_t>(rikisi_table[0].hometown_no)].data());
    for (const auto& row : hometown_table) ASSERT_LE(std::strlen(row.data()), hometown);
    EXPECT_GE(hometown, lang == 0 ? 16u : 20u);
    const RikisiRecord& last = rikisi_table[static_cast<std::size_t>(banduke_order[39])];
    EXPECT_EQ(last.banduke_nameid, 4);
    EXPECT_EQ(last.banduke_suuji, 17);
    EXPECT_EQ(heya_table[0].points, 999'999);
    EXPECT_EQ(rikisi_table[5].nouryoku.tuki, 999);
  });
}

TEST_F(SystemTabSweep, TheTabWithAWorldRunning) {
  sweep([&](std::uint8_t) {
    game_state = kGameStateRunning;
    screen_id = ScreenId::system_tab;
    EXPECT_EQ(system_tab_draw(), 1);
  });
}


// The longest name a player gives slot n (20 bytes).
std::string slot_name_longest(std::uint8_t lang, int n) { return longest_name(lang, n) + longest_name(lang, n + 5); }

// Five slots under the longest names a player types.
void slot_names_longest(std::uint8_t lang, WorkingFolder& folder) {
  std::string names;
  for (int n = 0; n < 5; ++n) names += slot_name_longest(lang, n) + std::string(1, '\0');
  folder.write_file("save/savename.dat", names);
}

// A point inside left-panel row k (left column) and menu row r.
Point panel(int k) { return {10, 105 + 19 * k}; }
Point menu(int r) { return {400, 58 + 24 * r}; }
Point strip(int k) { return {400, 384 + 24 * k}; }

// Every row of the tab, each opened from a fresh start of the tab, with the
// presses that walk on into the views it leads to.
TEST_F(SystemTabSweep, EveryRowAndWhatItOpens) {
  std::vector<std::vector<Point>> walks;
  for (int k = 0; k < 20; ++k) walks.push_back({panel(k)});
  for (int r = 0; r < 13; ++r) walks.push_back({menu(r)});
  for (int k = 0; k < 4; ++k) walks.push_back({strip(k)});
  // The directors' browser: each of its views and steps.
  for (const Point p : {Point{110, 28}, Point{210, 28}, Point{310, 28}, Point{380, 28}, Point{480, 28},
                        Point{550, 28}, Point{90, 470}, Point{195, 470}, Point{310, 470}})
    walks.push_back({strip(1), p});
  // The slot load's confirmation, the slot save's name entry.
  walks.push_back({menu(2), Point{250, 58}});
  walks.push_back({menu(1), Point{250, 58}});
  sweep([&](std::uint8_t lang) {
    slot_names_longest(lang, folder);
    for (const std::vector<Point>& walk : walks) {
      testing::Message presses;
      for (const Point& p : walk) presses << " (" << p.x << ", " << p.y << ")";
      SCOPED_TRACE(testing::Message() << "presses at" << presses);
      sweep_restart_kit();
      screen_id = ScreenId::system_tab;
      for (const Point& p : walk) tap(p);
      system_tab_run();
    }
  });
}

// The CSV exchange past its first page, in Japanese where the tab offers it:
// the export's confirmation, report and failed write; the import's report
// for each part found (both, names only, data only, neither) and for a
// scratch table that cannot be written; and the gates of a play mode that
// keeps other stables out of reach.
TEST_F(SystemTabSweep, TheCsvExchangeToItsLastPage) {
  constexpr int kExport = 12, kImport = 10;
  const Point confirm{300, 80};
  const auto run = [&](int button, bool confirmed, int shown, const std::string& failing = {}) {
    sweep_restart_kit();
    if (!failing.empty()) plat::test::fail_file_operation_at(failing);
    screen_id = ScreenId::system_tab;
    tap_row(button);
    if (confirmed) tap(confirm);
    tap(400, 300);  // the report or the message
    system_tab_run();
    EXPECT_NE(find_entry(shown), nullptr) << "entry " << shown;
  };
  sweep([&](std::uint8_t lang) {
    if (lang != 0) return;
    run(kExport, true, 6275);
    ASSERT_TRUE(folder.exists("output/namestring_rikisi.csv"));
    const std::string names = folder.read_file("output/namestring_rikisi.csv");
    const std::string data = folder.read_file("output/rikisiuwagakidata.csv");
    run(kExport, true, 6273, "rikisiuwagakidata.csv");
    run(kImport, true, 6257);  // neither file
    folder.write_file("input/namestring_rikisi.csv", names);
    run(kImport, true, 6253);  // the names only
    folder.write_file("input/rikisiuwagakidata.csv", data);
    run(kImport, true, 6250);  // both
    std::filesystem::remove(folder / "input/namestring_rikisi.csv");
    run(kImport, true, 6255);  // the data only
    folder.write_file("input/namestring_rikisi.csv", names);
    run(kImport, true, 6242, "namestring_rikisi.dat");  // the scratch table not written
    game_mode[kGameModePlayMode] = 1;
    run(kExport, false, 6261);
    run(kImport, false, 6228);
    game_mode[kGameModePlayMode] = 0;
  });
}

// The saves to their last page: a slot saved under the longest name, with
// its progress and closing notices, the fast forward's start notice, and
// save and quit with its progress notice and with a write that fails.
TEST_F(SystemTabSweep, TheSavesToTheirLastPage) {
  const Point confirm{300, 82};
  const auto run = [&](const std::vector<Point>& presses, int shown, bool fails = false) {
    sweep_restart_kit();
    if (fails) plat::test::fail_file_operation(0);
    screen_id = ScreenId::system_tab;
    for (const Point& p : presses) tap(p);
    system_tab_run();
    EXPECT_NE(find_entry(shown), nullptr) << "entry " << shown;
  };
  sweep([&](std::uint8_t lang) {
    slot_names_longest(lang, folder);
    day = 11;  // a day a running world is saved on (the sweeps' world stands on day 1)
    sweep_restart_kit();
    screen_id = ScreenId::system_tab;
    tap(menu(1));
    tap(250, 58);
    type(slot_name_longest(lang, 1));
    plat::test::queue_wait(1);
    tap_key(KEY_INPUT_SPACE);
    system_tab_run();
    EXPECT_NE(find_entry(4658), nullptr);  // the progress
    EXPECT_NE(find_entry(4686), nullptr);
    // The fast forward started from its menu: its notice.
    sweep_restart_kit();
    screen_id = ScreenId::system_tab;
    tap(menu(10));
    tap_row(38);
    system_tab_run();
    EXPECT_NE(find_entry(711), nullptr);
    EXPECT_EQ(fast_forward_mode, kFastForwardOn);
    fast_forward_mode = kFastForwardOff;
    run({menu(3), confirm}, 3338);
    EXPECT_EQ(game_state, kGameStateQuit);
    run({menu(3), confirm, Point{400, 300}}, 4689, true);
  });
}

}  // namespace
