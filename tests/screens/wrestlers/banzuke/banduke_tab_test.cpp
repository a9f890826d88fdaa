// The banzuke tab's loop: every row of its table, the rows whose condition
// fails (no new picture), the wrestler click, the ways out, a window closed
// while a picture is made, and every picture in both languages.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "schedule/archive.h"
#include "screens/wrestlers/banzuke/banduke_archived.h"
#include "screens/wrestlers/banzuke/banduke_current.h"
#include "screens/wrestlers/banzuke/banduke_layout.h"
#include "screens/wrestlers/banzuke/banduke_tab.h"
#include "screens/wrestlers/banzuke/banzuke_fixture.h"
#include "ui/assets.h"

namespace {

namespace t = plat::test;
using namespace banzuke_test;
using namespace testing_support;

constexpr Point kCurrentTab{30, 66};
constexpr Point kArchivedTab{90, 66};
constexpr Point kPrevArrow{156, 86};
constexpr Point kNextArrow{174, 86};
constexpr Point kCaption{127, 85};

class BandukeTabTest : public BanzukeTest {
 protected:
  void SetUp() override {
    BanzukeTest::SetUp();
    keep_frames();
    screen_id = ScreenId::banduke_tab;
  }
  // Runs the tab on the queued input; the pictures it made. The queue running
  // dry ends it as a closed window would.
  int run() {
    frames.clear();
    game_state = kGameStateRunning;
    screen_id = ScreenId::banduke_tab;
    banduke_tab_run();
    const int pictures = static_cast<int>(frames.size());
    restart_kit();  // the queue ran dry: the kit counts its window as gone
    assets_load();
    keep_frames();
    return pictures;
  }
  // Every page of both views in both display modes, the archived one of
  // tournament 1.
  static void every_page_drawn() {
    for (const std::int32_t mode : {1, 0}) {
      game_mode[kGameModeBandukeView] = mode;
      ASSERT_TRUE(banduke_layout_build());
      for (banduke_scroll = 0; banduke_scroll <= banduke_last_page; ++banduke_scroll)
        ASSERT_TRUE(banduke_current_draw());
      banduke_archive_pick = 1;
      for (banduke_archive_scroll = 0; banduke_archive_scroll <= banduke_archive_row_count; ++banduke_archive_scroll)
        banduke_archived_draw();
      ASSERT_EQ(game_state, kGameStateRunning);
    }
  }
  void archived(int tournaments) {
    archive_make(tournaments);
    banduke_view_archived = 1;
  }
};

// The page keys move one page and stop at both ends without a new picture,
// in the current and the archived view.
TEST_F(BandukeTabTest, PageKeysStopAtBothEnds) {
  press(KEY_INPUT_UP);
  press(KEY_INPUT_DOWN);
  press(KEY_INPUT_DOWN);
  EXPECT_EQ(run(), 3);
  EXPECT_EQ(banduke_scroll, 2);

  banduke_scroll = banduke_last_page;
  press(KEY_INPUT_DOWN);
  press(KEY_INPUT_UP);
  EXPECT_EQ(run(), 2);
  EXPECT_EQ(banduke_scroll, banduke_last_page - 1);

  archived(1);
  banduke_archive_scroll = 0;
  press(KEY_INPUT_UP);
  press(KEY_INPUT_DOWN);
  EXPECT_EQ(run(), 2);
  EXPECT_EQ(banduke_archive_scroll, 1);
  banduke_archive_scroll = banduke_archive_row_count;
  press(KEY_INPUT_DOWN);
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(banduke_archive_scroll, banduke_archive_row_count);
}

TEST_F(BandukeTabTest, DivisionButtonsJumpToTheirFirstPages) {
  archive_make(1);
  for (const int view : {0, 1}) {
    for (int d = 0; d < 6; ++d) {
      SCOPED_TRACE(testing::Message() << "view " << view << " division " << d);
      banduke_view_archived = view;
      banduke_scroll = banduke_archive_scroll = 7;
      click_button_a(2 * d);
      EXPECT_EQ(run(), 2);
      const std::int32_t want = d == 0 ? 0 : banduke_division_page[static_cast<std::size_t>(d - 1)];
      EXPECT_EQ(view == 0 ? banduke_scroll : banduke_archive_scroll, want);
      EXPECT_EQ(view == 0 ? banduke_archive_scroll : banduke_scroll, 7);  // the other view's page stays
      // The division's label, at its button.
      EXPECT_TRUE(frame_has(frames.back(), "E" + std::to_string((view == 0 ? 7607 : 7778) + d), 3, 97 + 19 * d));
    }
  }
}

// Japanese only: the graded button goes back to page 0 in the current view
// and keeps the archived page; the uniform button goes back to page 0 in both.
TEST_F(BandukeTabTest, ModeButtonsAndThePageEachKeeps) {
  archive_make(1);
  struct Case {
    int view, button;
    std::int32_t mode, page_after;
  } const cases[] = {{0, 20, 0, 0}, {0, 21, 1, 0}, {1, 20, 0, 2}, {1, 21, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "view " << c.view << " button " << c.button);
    banduke_view_archived = c.view;
    game_mode[kGameModeBandukeView] = 1 - c.mode;
    banduke_scroll = banduke_archive_scroll = 2;
    click_button_a(c.button);
    EXPECT_EQ(run(), 2);
    EXPECT_EQ(game_mode[kGameModeBandukeView], c.mode);
    EXPECT_EQ(c.view == 0 ? banduke_scroll : banduke_archive_scroll, c.page_after);
  }
  // The graded picture of the current view rebuilt its layout.
  banduke_view_archived = 0;
  click_button_a(20);
  run();
  EXPECT_EQ(banduke_layout.size[static_cast<std::size_t>(slot_at(0))], 24);

  langmode = 1;
  for (const int button : {20, 21}) {
    game_mode[kGameModeBandukeView] = 1;
    banduke_scroll = 2;
    click_button_a(button);
    EXPECT_EQ(run(), 1) << button;  // no mode buttons in English
    EXPECT_EQ(banduke_scroll, 2);
  }
  EXPECT_EQ(banduke_layout.size[static_cast<std::size_t>(slot_at(0))], 16);
}

TEST_F(BandukeTabTest, ViewTabsAndTheArchiveBeforeTheFirstTournament) {
  click(kArchivedTab);  // nothing held yet
  click(kCurrentTab);   // already shown
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(banduke_view_archived, 0);

  archive_make(2);
  click(kArchivedTab);
  click(kArchivedTab);
  click(kCurrentTab);
  EXPECT_EQ(run(), 3);
  EXPECT_EQ(banduke_view_archived, 0);
  EXPECT_TRUE(frame_has(frames[1], "E7621 10 B0", 271, 24));
}

TEST_F(BandukeTabTest, ArrowsStopAtBothEnds) {
  archived(3);
  banduke_archive_pick = 1;
  banduke_archive_scroll = 4;
  click(kPrevArrow);
  click(kNextArrow);
  click(kNextArrow);
  click(kNextArrow);
  EXPECT_EQ(run(), 3);
  EXPECT_EQ(banduke_archive_pick, 3);
  EXPECT_EQ(banduke_archive_scroll, 0);
  EXPECT_TRUE(frame_has(frames.back(), "E7621 9 B4", 271, 24));
  banduke_archive_scroll = 4;
  click(kPrevArrow);
  EXPECT_EQ(run(), 2);
  EXPECT_EQ(banduke_archive_pick, 2);
  EXPECT_EQ(banduke_archive_scroll, 0);
}

// The picker's result is taken only when it names a tournament held.
TEST_F(BandukeTabTest, PickerResultsInAndOutOfRange) {
  archived(3);
  struct Case {
    std::vector<std::string> typed;
    std::int32_t index;
  } const cases[] = {
      {{"10", "1"}, 1},  // January of this year
      {{"9", "6"}, 2},
      {{"9", "4"}, 2},  // July: four back, not held in this world
      {{"0"}, 2},       // no choice
  };
  banduke_archive_pick = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    banduke_archive_scroll = 1;
    click(kCaption);
    t::queue_wait(5);
    press(KEY_INPUT_SPACE);
    for (const std::string& s : c.typed) type(s);
    run();
    EXPECT_FALSE(frames.empty());
    EXPECT_EQ(banduke_archive_pick, c.index);
    EXPECT_EQ(banduke_archive_scroll, 0);
  }
}

// A wrestler at ranking position 45 opens the own-stable tab on list page 2
// with row value 10.
TEST_F(BandukeTabTest, WrestlerClickOpensTheOwnStableTab) {
  const int s = slot_at(45);
  const auto i = static_cast<std::size_t>(s);
  rikisi_list_mode = 3;
  banduke_scroll = banduke_layout.page[i];
  click(banduke_layout.x[i] + 150, banduke_layout.y[i] + 2 * banduke_layout.size[i]);
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(screen_id, ScreenId::own_heya_tab);
  EXPECT_EQ(selected_rikisi, s);
  EXPECT_EQ(rikisi_list_mode, 0);
  EXPECT_EQ(rikisi_page_no, 2);
  EXPECT_EQ(rikisi_page_row, 10);
  EXPECT_EQ(game_state, kGameStateRunning);
}

TEST_F(BandukeTabTest, TabsListsAndEnterLeave) {
  struct Case {
    const char* what;
    std::function<void()> input;
    ScreenId to;
  } const cases[] = {
      {"stable list", [] { click(240, 468); }, ScreenId::heya_list},
      {"elder-stock list", [] { click(340, 468); }, ScreenId::tosiyori_list},
      {"system tab", [] { click(48, 13); }, ScreenId::system_tab},
      {"stables tab", [] { click(138, 13); }, ScreenId::heya_tab},
      {"own-stable tab", [] { click(228, 13); }, ScreenId::own_heya_tab},
      {"records tab", [] { click(408, 13); }, ScreenId::kiroku_tab},
      {"season tab", [] { click(498, 13); }, ScreenId::season},
      {"proceed tab", [] { click(588, 13); }, ScreenId::proceed},
      {"Enter", [] { press(KEY_INPUT_RETURN); }, ScreenId::proceed},
      {"keypad Enter", [] { press(KEY_INPUT_NUMPADENTER); }, ScreenId::proceed},
  };
  archive_make(1);
  for (const int view : {0, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << " view " << view);
      banduke_view_archived = view;
      c.input();
      EXPECT_EQ(run(), 1);
      EXPECT_EQ(screen_id, c.to);
      EXPECT_EQ(game_state, kGameStateRunning);
    }
  }
  click(300, 13);  // the banzuke tab itself is no way out
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(screen_id, ScreenId::banduke_tab);
}

// The window closed while the tally, the rebuild or the archived read runs:
// the tab returns at once, nothing presented, with game_state 1.
TEST_F(BandukeTabTest, WindowClosedDuringAPictureEndsTheTab) {
  archive_make(1);
  struct Case {
    const char* what;
    int view;
    std::int32_t mode;
    int polls;
  } const cases[] = {
      {"tally", 0, 1, 100},       {"rebuild", 0, 0, kRikisiCount + 2}, {"current cells", 0, 1, kRikisiCount + 3},
      {"archived read", 1, 1, 1}, {"archived rebuild", 1, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    banduke_view_archived = c.view;
    game_mode[kGameModeBandukeView] = c.mode;
    ASSERT_TRUE(banduke_layout_build());
    frames.clear();
    game_state = kGameStateRunning;
    t::set_window_gone_after_polls(c.polls);
    banduke_tab_run();
    EXPECT_EQ(game_state, kGameStateQuit);
    EXPECT_TRUE(frames.empty());
    restart_kit();
    keep_frames();
  }
}

// Every page of both views in both modes, with the longest names, in the
// real text tables of both languages: the texts fit and take their arguments.
TEST_F(BandukeTabTest, BothLanguagesFitOnEveryPage) {
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    const bool jp = lang == 0;
    archive_make(1);
    for (int s = 0; s < kRikisiCount; ++s) {
      const auto i = static_cast<std::size_t>(s);
      text_field_set(sikona_table[i], plat::cp932_from_utf8(jp ? "大日本山岳" : "Wakatakaxx"));
      text_field_set(hometown_label[i], plat::cp932_from_utf8(jp ? "北海道" : "Hokkai"));
      rikisi_table[i].age = 38;
      for (int d = 0; d < kBashoDays; ++d) kyuujou_day[i][static_cast<std::size_t>(d)] = d < 2 ? 1 : 0;
      rikisi_table[i].winflag.fill(0);
      rikisi_table[i].lostflag.fill(0);
      for (int d = 2; d < 12; ++d) rikisi_table[i].winflag[static_cast<std::size_t>(d)] = 1;
    }
    for (int h = 0; h < kHeyaCount; ++h)
      text_field_set(heya_name[static_cast<std::size_t>(h)], plat::cp932_from_utf8(jp ? "大日本山岳" : "Takanohana"));
    day = 25;
    every_page_drawn();
    frames.clear();
  }
}

// An English hometown label shows its group in full where the record line
// has room for it at its size ("Saitama"), and stays the label only where
// that would not fit its column ("Saita."); the current and the archived
// view alike.
TEST_F(BandukeTabTest, EnglishHometownsInFullWhereTheColumnHasRoom) {
  ASSERT_TRUE(real_texts_load(1));
  for (int s = 0; s < kRikisiCount; ++s) {
    const auto i = static_cast<std::size_t>(s);
    text_field_set(sikona_table[i], "Wakatakaxx");
    text_field_set(hometown_label[i], s % 2 == 0 ? "Saita." : "Kyoto");
  }
  for (int h = 0; h < kHeyaCount; ++h) text_field_set(heya_name[static_cast<std::size_t>(h)], "Sadogatake");
  archive_make(1);
  day = 25;
  game_mode[kGameModeBandukeView] = 1;
  ASSERT_TRUE(banduke_layout_build());
  int full = 0;
  const auto records_checked = [&] {
    for (const Frame& f : frames)
      for (const DrawnText& d : f) {
        if (d.text.find("Saita") == std::string::npos) continue;
        const int right = d.x < kBandukeWestX ? kBandukeWestX - 1 : 636;
        if (d.text.find("Saitama") != std::string::npos) {
          ++full;
          EXPECT_LE(d.x + d.width, right) << d.text;
        } else {
          EXPECT_GT(d.x + d.width + d.size / 2, right) << d.text << " at size " << d.size << " has room for Saitama";
        }
      }
    frames.clear();
  };
  for (banduke_scroll = 0; banduke_scroll <= banduke_last_page; ++banduke_scroll) {
    ASSERT_TRUE(banduke_current_draw());
    if (banduke_scroll == 0) frame_keep("BandukeTab.hometowns.current.eng");
    records_checked();
  }
  banduke_archive_pick = 1;
  for (banduke_archive_scroll = 0; banduke_archive_scroll <= banduke_archive_row_count; ++banduke_archive_scroll) {
    banduke_archived_draw();
    if (banduke_archive_scroll == 0) frame_keep("BandukeTab.hometowns.archived.eng");
    records_checked();
  }
  EXPECT_GT(full, 0);
}

// The tab as a player sees it on the world with the longest data: both views
// (the archived one of a tournament held on this world), both display modes,
// every page, the pages of each division.
TEST_F(BandukeTabTest, EveryViewAndPageAsAPlayerSeesIt) {
  sweep([&](std::uint8_t) {
    assets_load();
    ASSERT_EQ(banduke_archive_write(), 1);
    banduke_test::results_even();
    ASSERT_EQ(banduke_result_trailer_append(-1, -1, -1, -1), 1);
    ASSERT_EQ(banduke_archive_write(), 1);
    basho_count = 1;
    day = 25;
    every_page_drawn();
    // The controls answered as a player clicks them: tabs, divisions, arrows.
    banduke_view_archived = 0;
    for (const Point p : {kArchivedTab, kCurrentTab}) click(p);
    for (int d = 0; d < 6; ++d) click_button_a(2 * d);
    click(kNextArrow);
    click(kPrevArrow);
    run();
    frames.clear();
  });
}

}  // namespace
