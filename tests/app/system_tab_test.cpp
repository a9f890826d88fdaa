// The system tab: its picture in both languages, where each press leads, the
// continue caption, the champions tournament's period, the music around the
// slot screens and the fast-forward row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/system_tab.h"
#include "model/le.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/wrestlers/retired/retire_career.h"
#include "support/paced_input.h"
#include "support/retired_archive.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// A point inside left-panel row k (left column) and menu row r.
int panel_y(int k) { return 105 + 19 * k; }
int menu_y(int r) { return 58 + 24 * r; }

constexpr int kJapanese = 0;
constexpr int kEnglish = 1;

class SystemTab : public ScreenTest {
 protected:
  // As after start-up; every entry names itself, so the screens the tab
  // opens can be told apart.
  void SetUp() override {
    ScreenTest::SetUp();
    click_tables_fill();
    fonts_create();
    set_entry(944, "Y%d");
    screen_id = ScreenId::system_tab;
  }
  // Each run that ends with the window gone needs a new start before the next.
  void fresh_run() { restart_program(); }
};

TEST_F(SystemTab, PictureInBothLanguages) {
  struct Place {
    int entry, x, y;
    bool japanese_only;
  };
  std::vector<Place> places;
  // The menu rows (entry 7261 is not used) and the four strip lines.
  const int menu_entries[] = {7249, 7250, 7251, 7252, 7253, 7254, 7255, 7256, 7257, 7258, 7259, 7260, 7262};
  for (int r = 0; r < 13; ++r) places.push_back({menu_entries[r], 350, 50 + 24 * r, r >= 6 && r <= 8});
  for (int k = 0; k < 4; ++k) places.push_back({7263 + k, 350, 376 + 24 * k, false});
  // The left panel: caption entries by row; rows 4 and 7 are empty.
  struct PanelRow {
    int row, entry;
    bool japanese_only;
  };
  // clang-format off
  const PanelRow panel[] = {{0, 7287, false}, {1, 7286, false}, {2, 7285, true},  {3, 7284, false},
                            {5, 7282, true},  {6, 7281, true},  {8, 7280, false}, {9, 7279, true},
                            {10, 7278, true}, {11, 7277, true}, {12, 7276, true}, {13, 7275, true},
                            {14, 7274, true}, {15, 7273, true}, {16, 7272, true}, {17, 7271, true},
                            {18, 7270, false}, {19, 7269, false}};
  // clang-format on
  for (const PanelRow& p : panel) places.push_back({p.entry, 3, 97 + 19 * p.row, p.japanese_only});

  const unsigned grey = GetColor(190, 190, 190);
  const unsigned green = GetColor(0, 230, 0);
  for (int lang : {kJapanese, kEnglish}) {
    SCOPED_TRACE(lang == kJapanese ? "Japanese" : "English");
    plat::test::clear_drawn_text();
    langmode = static_cast<std::uint8_t>(lang);
    EXPECT_EQ(system_tab_draw(), 1);

    const auto* title = find_drawn("E7247");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(std::make_tuple(title->x, title->y, title->color, title->size), std::make_tuple(100, 5, grey, 12));
    EXPECT_EQ(text_at(370, 24), "E7248");
    EXPECT_EQ(text_at(3, 49), "E7268");  // no game running
    int shown = 0;
    for (const Place& p : places) {
      const auto* t = find_drawn(entry_name(p.entry));
      if (p.japanese_only && lang == kEnglish) {
        EXPECT_EQ(t, nullptr) << p.entry;
        continue;
      }
      ++shown;
      ASSERT_NE(t, nullptr) << p.entry;
      EXPECT_EQ(std::make_tuple(t->x, t->y, t->color), std::make_tuple(p.x, p.y, green)) << p.entry;
    }
    EXPECT_EQ(shown, lang == kJapanese ? 13 + 4 + 18 : 10 + 4 + 6);
    for (int unused : {7261, 7283}) EXPECT_EQ(find_drawn(entry_name(unused)), nullptr);
  }
  // The frame's borders and the black top strip: no tabs.
  EXPECT_EQ(plat::test::pixel(1, 1), 0x969696u);
  EXPECT_EQ(plat::test::pixel(185, 200), 0x969696u);
  EXPECT_EQ(plat::test::pixel(300, 10), 0x000000u);
}

TEST_F(SystemTab, ContinueCaptionFollowsTheGameState) {
  for (const auto& [state, entry] : {std::pair{0, 7268}, std::pair{2, 7267}, std::pair{13, 7267}}) {
    plat::test::clear_drawn_text();
    game_state = state;
    system_tab_draw();
    EXPECT_EQ(text_at(3, 49), entry_name(entry)) << state;
  }
}

// Each press carried out by one pass of the tab. `screen` is what the opened
// screen shows at (screen_x, screen_y): a plain page's caption at (187,24), a
// settings screen's title, or "" when no page opens;
// `waits` says whether the tab was still waiting when the input ran out
// (nothing was hit, or the opened screen waited).
TEST_F(SystemTab, EachPressLeadsToItsRoutine) {
  struct Case {
    int lang, x, y, buttons;
    const char* screen;
    bool waits;
    int screen_y = 24;  // where the opened screen names itself
    int screen_x = 187;
  };
  const Case cases[] = {
      // Left panel: the caption's button and its right-hand neighbour, left button only.
      {kJapanese, 10, panel_y(0), 1, "E12088", true, 6, 100},
      {kJapanese, 150, panel_y(0), 1, "E12088", true, 6, 100},
      {kJapanese, 10, panel_y(0), 2, "", true},
      {kJapanese, 10, panel_y(1), 1, "E987", true, 6, 100},
      {kJapanese, 10, panel_y(2), 1, "E1016", true, 6, 100},
      {kEnglish, 10, panel_y(2), 1, "", true},
      {kJapanese, 150, panel_y(3), 1, "E1276", true, 6, 100},
      {kJapanese, 10, panel_y(4), 1, "", true},  // an empty row
      {kEnglish, 10, panel_y(6), 1, "", true},
      {kJapanese, 10, panel_y(7), 1, "", true},  // an empty row
      {kEnglish, 10, panel_y(8), 1, "E945", true, 6, 100},
      {kJapanese, 10, panel_y(9), 1, "E964", true, 6, 100},
      {kJapanese, 10, panel_y(10), 1, "E784", true, 6, 100},
      {kJapanese, 10, panel_y(12), 1, "E813", true, 6, 100},
      {kJapanese, 10, panel_y(13), 1, "E836", true, 6, 100},
      {kJapanese, 10, panel_y(14), 1, "E898", true, 6, 100},
      {kJapanese, 10, panel_y(15), 1, "E925", true, 6, 100},
      {kJapanese, 10, panel_y(16), 1, "E912", true, 6, 100},
      {kJapanese, 150, panel_y(17), 1, "E819", true, 6, 100},
      {kEnglish, 10, panel_y(17), 1, "", true},
      {kEnglish, 10, panel_y(19), 1, "E8516", true, 6, 260},
      // The strip, either button.
      {kJapanese, 400, 384, 1, "E776", true, 6, 100},
      {kEnglish, 400, 408, 2, "E269", true, 369},  // the browsers' notice without a world
      {kJapanese, 549, 432, 1, "E240", true, 369},
      {kJapanese, 300, 456, 2, "E317", true, 440},  // the elder-stock price option
      {kJapanese, 299, 456, 1, "", true},           // just left of the strip line
      // The menu, either button; rows 6-8 answer in English but open nothing.
      {kJapanese, 400, menu_y(4), 2, "E712", true, 6, 300},
      {kEnglish, 400, menu_y(5), 1, "E1087", true, 6, 100},
      {kJapanese, 400, menu_y(7), 1, "E1118", true, 6, 100},
      {kJapanese, 630, menu_y(8), 1, "E791", true, 6, 100},
      {kEnglish, 400, menu_y(6), 1, "", false},
      {kEnglish, 400, menu_y(7), 2, "", false},
      {kEnglish, 400, menu_y(8), 1, "", false},
      {kJapanese, 400, menu_y(9), 1, "E1079", true, 6, 100},
      {kJapanese, 400, menu_y(12), 1, "", false},   // the retired archive: back to the tab without a world
      {kJapanese, 400, 67 + 24 * 12, 1, "", true},  // below the last row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "lang " << c.lang << " at " << c.x << "," << c.y << " buttons " << c.buttons);
    fresh_run();
    langmode = static_cast<std::uint8_t>(c.lang);
    plat::test::queue_click(c.x, c.y, c.buttons);
    system_tab_run();
    EXPECT_EQ(text_at(c.screen_x, c.screen_y), c.screen);
    EXPECT_EQ(game_state, c.waits ? kGameStateQuit : kGameStateNoWorld);
    EXPECT_EQ(screen_id, ScreenId::system_tab);
  }
}

TEST_F(SystemTab, RowsOfTheGamesOwnScreens) {
  struct Case {
    int x, y, buttons;
    int title_x, title_y;
    std::string title;  // "" : any text
  };
  const Case cases[] = {
      {400, menu_y(0), 1, 250, 5, "E1146"},    // the new world's confirmation
      {400, menu_y(3), 2, 350, 5, "E3333"},    // save and quit
      {190, menu_y(2), 2, 250, 5, "E1250"},    // the slot load's list
      {400, menu_y(6), 1, 260, 6, ""},         // the bout viewing options
      {400, menu_y(11), 1, 250, 5, "E7176"},   // the arm-formation guide
      {10, panel_y(11), 1, 100, 6, "E10012"},  // the withdrawal settings
      {10, panel_y(6), 1, 187, 369, "E6259"},  // the CSV export, without a world
  };
  folder.write_file("save/savename.dat", std::string(105, '\0'));  // the slot lists are drawn
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row at y " << c.y);
    fresh_run();
    plat::test::queue_click(c.x, c.y, c.buttons);
    system_tab_run();
    const std::string title = text_at(c.title_x, c.title_y);
    if (c.title.empty()) {
      EXPECT_FALSE(title.empty());
    } else {
      EXPECT_EQ(title, c.title);
    }
  }

  // The CSV import answers to its row's right-hand button too.
  fresh_run();
  plat::test::queue_click(150, panel_y(5), 1);
  system_tab_run();
  EXPECT_EQ(text_at(187, 369), "E6226");
}

TEST_F(SystemTab, RetiredArchiveGetsItsBlockSize) {
  r_rikisibetu_block_size = 0;
  plat::test::queue_click(400, menu_y(12), 2);
  system_tab_run();
  EXPECT_EQ(r_rikisibetu_block_size, 422'676);
}

TEST_F(SystemTab, ContinueCaptionWithAGameRunningReturnsToTheSeason) {
  game_state = kGameStateRunning;
  plat::test::queue_click(3, 49, 2);  // the right button does nothing
  plat::test::queue_click(179, 65, 1);
  system_tab_run();
  EXPECT_EQ(screen_id, ScreenId::season);
  EXPECT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(find_drawn("E7290"), nullptr);  // nothing was loaded

  // Without a game the same caption tries the saved world (none here).
  plat::test::clear_drawn_text();
  game_state = kGameStateNoWorld;
  screen_id = ScreenId::system_tab;
  plat::test::queue_click(100, 55, 1);
  plat::test::queue_key_press(KEY_INPUT_SPACE);
  system_tab_run();
  EXPECT_NE(find_drawn("E7290"), nullptr);
  EXPECT_NE(find_drawn("E7293"), nullptr);
  EXPECT_EQ(screen_id, ScreenId::system_tab);
  EXPECT_EQ(game_state, kGameStateNoWorld);
}

TEST_F(SystemTab, TournamentPeriodPromptAndItsFile) {
  constexpr int kPeriodRow = 18;
  struct Case {
    const char* what;
    int input;  // 0 typed "12", 1 cancelled, 2 window closed
    bool file_blocked;
    std::int32_t period_after;
    bool written;
    std::int32_t state_after;
  };
  const Case cases[] = {
      {"typed", 0, false, 12, true, kGameStateNoWorld},
      {"cancelled", 1, false, 7, false, kGameStateNoWorld},
      {"file cannot be written", 0, true, 12, false, kGameStateQuit},
      {"window closed", 2, false, 7, false, kGameStateNoWorld},  // the dispatcher ends it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh_run();
    fs::remove_all(folder / "data/tournament_year_settei.dat");
    if (c.file_blocked) fs::create_directories(folder / "data/tournament_year_settei.dat/x");
    tournament_year_settei = 7;
    plat::test::queue_click(10, panel_y(kPeriodRow), 1);
    if (c.input == 0) {  // the entry refuses what lies outside 1-5000
      type("0");
      type("5001");
      type("12");
    }
    if (c.input == 1) cancel();
    if (c.input == 2) plat::test::queue_close();
    system_tab_run();
    EXPECT_EQ(tournament_year_settei, c.period_after);
    EXPECT_EQ(game_state, c.state_after);
    // The entry's lines: the period now, the range, the cancel key.
    EXPECT_TRUE(drawn_at("Y7", 187, 329));
    EXPECT_TRUE(drawn_at("E12009", 187, 349));
    EXPECT_TRUE(drawn_at("E2", 187, 369));
    EXPECT_EQ(find_drawn("Y7")->color, GetColor(190, 190, 190));
    if (c.input == 2) {
      EXPECT_EQ(ProcessMessage(), -1);
    }
    if (c.written) {
      const std::string bytes = folder.read_file("data/tournament_year_settei.dat");
      ASSERT_EQ(bytes.size(), 4u);
      EXPECT_EQ(le::i32(reinterpret_cast<const std::uint8_t*>(bytes.data())), 12);
    } else if (!c.file_blocked) {
      EXPECT_FALSE(folder.exists("data/tournament_year_settei.dat"));
    }
  }
}

TEST_F(SystemTab, MusicStopsForTheSlotScreensAndFollowsTheSettingAfter) {
  ASSERT_TRUE(folder.copy_supplied("sound/bgm.ogg")) << "build the 'supplied' target first";
  asset_handle[55] = LoadSoundMem("sound\\bgm.ogg");
  ASSERT_GE(asset_handle[55], 0);
  folder.write_file("save/savename.dat", std::string(105, '\0'));  // the slot lists are drawn
  struct Case {
    int row;
    std::int32_t bgm;
    bool playing_after;
  };
  for (const Case c : {Case{1, 1, true}, Case{2, 0, false}, Case{1, 0, false}}) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " bgm_on " << c.bgm);
    PlaySoundMem(asset_handle[55], DX_PLAYTYPE_LOOP, 1);
    bgm_on = c.bgm;
    game_state = kGameStateRunning;  // so that the save's list is drawn too
    plat::test::record_calls(true);
    plat::test::clear_calls();
    plat::test::queue_click(400, menu_y(c.row), 1);
    plat::test::queue_click(400, 178, 1);  // the list's back row leaves the slot screen
    system_tab_run();
    plat::test::record_calls(false);
    EXPECT_EQ(CheckSoundMem(asset_handle[55]), c.playing_after ? 1 : 0);
    // Stopped before the slot screen drew its page.
    const auto& calls = plat::test::calls();
    const auto stop = std::find(calls.begin(), calls.end(), "StopSoundMem");
    ASSERT_NE(stop, calls.end());
    const auto page = std::find(stop, calls.end(), "ClearDrawScreen");
    EXPECT_NE(page, calls.end());
  }
}

TEST_F(SystemTab, FastForwardRow) {
  // No game: the menu does nothing and the tab stays, drawn again.
  plat::test::queue_click(400, menu_y(10), 1);
  system_tab_run();
  EXPECT_EQ(times_drawn("E7247"), 2);
  EXPECT_EQ(screen_id, ScreenId::system_tab);
  EXPECT_EQ(game_state, kGameStateQuit);  // the input ran out while it waited

  // A fast forward already running goes straight back to the season.
  fresh_run();
  game_state = kGameStateRunning;
  year = 3;
  month = 5;
  fast_forward_mode = kFastForwardOn;
  fast_forward_year = 10;
  fast_forward_month = 1;
  screen_id = ScreenId::system_tab;
  plat::test::queue_click(400, menu_y(10), 2);
  system_tab_run();
  EXPECT_EQ(screen_id, ScreenId::season);
  EXPECT_EQ(fast_forward_mode, kFastForwardOn);
  EXPECT_EQ(game_state, kGameStateRunning);
}

// The archive row opens the retired-wrestler list of every stable: its
// ranked list first, then the all-list; back returns to the tab.
TEST_F(SystemTab, RetiredArchiveRowOpensTheList) {
  std::vector<testing_support::Retiree> all;
  for (int i = 1; i <= 3; ++i) {
    all.push_back(
        {testing_support::retired_row(i, static_cast<std::int8_t>(i), static_cast<std::int8_t>(i == 2 ? 0 : 7), 1),
         {},
         true});
  }
  testing_support::retired_archive_write(all);
  game_state = kGameStateRunning;
  testing_support::set_entry(11568, "V4");  // the last view tab's label, short as in the real texts
  keep_frames();
  testing_support::tap(400, menu_y(12));
  testing_support::tap(30, 65);  // the all-list
  testing_support::tap(90, 35);  // back
  system_tab_run();
  std::vector<std::string> pages;
  for (const Frame& f : frames) {
    const std::string page = frame_text_at(f, 3, 78);
    if (!page.empty()) pages.push_back(page);
  }
  EXPECT_EQ(pages, (std::vector<std::string>{"E11577", "E11575"}));
  EXPECT_EQ(screen_id, ScreenId::system_tab);
}

}  // namespace
