// The system tab and what it opens, walked in both languages on the world
// with the longest data under the layout check.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/system_tab.h"
#include "model/heya.h"
#include "model/keiko_plan.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/world.h"
#include "persist/save_file.h"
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
    const std::size_t hometown =
        std::strlen(hometown_table[static_cast<std::size_t>(rikisi_table[0].hometown_no)].data());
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
  for (const Point p : {Point{110, 28}, Point{210, 28}, Point{310, 28}, Point{380, 28}, Point{480, 28}, Point{550, 28},
                        Point{90, 470}, Point{195, 470}, Point{310, 470}})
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
  const Point confirm{250, 457};  // under the confirmation's green line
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
    // The data file cannot be put in place: a folder stands at its name.
    std::filesystem::remove(folder / "output/rikisiuwagakidata.csv");
    std::filesystem::create_directory(folder / "output/rikisiuwagakidata.csv");
    run(kExport, true, 6273);
    std::filesystem::remove(folder / "output/rikisiuwagakidata.csv");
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

// The slot load to its last page: the slots a load refuses (no save, a save
// of another format, no training table), and a slot laid out as a load finds
// it (its save.dat, the working training table) loaded after a save in each
// memory mode the run is not in, each with its notice, the first also with
// the play-mode question (Japanese) and the training limit out of range;
// then the closing notice.
TEST_F(SystemTabSweep, TheSlotLoadToItsLastPage) {
  struct Mode {
    std::uint8_t saved_fusoku, saved_kakuchou, fusoku, kakuchou;
    int notice;
  };
  const Mode modes[] = {
      {1, 1, 1, 0, 1258}, {0, 1, 1, 0, 1260}, {0, 0, 1, 0, 1261},
      {0, 1, 0, 0, 1262}, {1, 0, 0, 0, 1263}, {0, 0, 0, 1, 1268},
  };
  const Point confirm{300, 82};
  const auto load = [&](int slot) {
    sweep_restart_kit();
    screen_id = ScreenId::system_tab;
    tap(menu(2));
    tap(250, 58 + 24 * slot);
    tap(confirm);
  };
  sweep([&](std::uint8_t lang) {
    slot_names_longest(lang, folder);
    std::filesystem::remove(folder / "data/dat/training.dat");  // written by the walk of the language before
    // Refused: slot 2 holds no save, slot 3 a save of another size, and
    // slot 1 a save but the working folder no training table.
    folder.write_file("save/save3/save.dat", "short");
    ASSERT_EQ(save_file_write("save\\save1\\save.dat"), 0);
    folder.write_file("save/save1/manifest.txt", "");  // a slot of its save alone
    for (const auto& [slot, shown] : {std::pair{1, 4600}, {2, 1257}, {0, 4600}}) {
      SCOPED_TRACE(testing::Message() << "slot " << slot + 1);
      load(slot);
      tap_key(KEY_INPUT_SPACE);
      system_tab_run();
      EXPECT_NE(find_entry(shown), nullptr) << "entry " << shown;
      EXPECT_EQ(screen_id, ScreenId::system_tab);
    }
    folder.write_file("data/dat/training.dat", std::string(kKeikoPlanBytes, '\0'));
    for (const Mode& m : modes) {
      SCOPED_TRACE(testing::Message() << "notice " << m.notice);
      const bool questions = m.notice == modes[0].notice;
      game_mode[kGameModePlayMode] = questions ? 0 : 1;
      game_mode[kGameModeOwnKeikoLimit] = questions ? 0 : 400;
      memoryfusokuflag = m.saved_fusoku;
      memorykakuchouflag = m.saved_kakuchou;
      ASSERT_EQ(save_file_write("save\\save1\\save.dat"), 0);
      memoryfusokuflag = m.fusoku;
      memorykakuchouflag = m.kakuchou;
      load(0);
      tap_key(KEY_INPUT_SPACE);                   // the memory notice
      const bool asked = questions && lang == 0;  // English asks neither
      if (asked) tap(250, 457);                   // the player trains his stable ...
      if (asked) type_number("400");              // ... up to this limit, asked while out of range
      tap_key(KEY_INPUT_SPACE);                   // the closing notice
      system_tab_run();
      EXPECT_NE(find_entry(m.notice), nullptr) << "entry " << m.notice;
      EXPECT_NE(find_entry(4649), nullptr);
      EXPECT_EQ(screen_id, ScreenId::season);
      if (asked) {
        EXPECT_EQ(game_mode[kGameModeOwnKeikoLimit], 400);
      }
    }
  });
}

}  // namespace
