// The progress panel and the fast forward's status screen: the status line,
// the view each day and flag choose, the opening-day view, the retirements
// read through their own count, a missing or short yearly file, the status
// screen's answers, and both languages' texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bout/driver/practice.h"
#include "bout/driver/prev_banduke.h"
#include "bout/driver/progress_panel.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "support/longest_world.h"
#include "support/progress_world.h"
#include "support/screen_fixture.h"
#include "tournament_rules/prizes.h"

namespace {

using namespace testing_support;

std::size_t u(int i) { return static_cast<std::size_t>(i); }
int slot(int p) { return progress_slot(p); }
RikisiRecord& at(int p) { return progress_at(p); }

class ProgressPanel : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    panel_world();
  }
  void panel_world() {
    plat::test::set_close_when_dry(false);
    plat::test::set_window_gone_after_polls(20000);
    progress_world_make();
    day = 12;
    heya_view_flag = 0;
    ASSERT_TRUE(echo_formats("progress_panel"));
  }
  // A previous list whose top ten are positions 0-9 with 8-7 records.
  static void previous_list() {
    for (int p = 0; p < 10; ++p) {
      PrevBandukeCopy& b = prev_banduke_copy;
      b.prev_nameid[u(slot(p))] = at(p).banduke_nameid;
      b.prev_jun[u(slot(p))] = p;
      b.prev_age[u(slot(p))] = 30;
      text_field_set(b.prev_sikona[u(slot(p))], "P" + std::to_string(p));
      text_field_set(b.prev_heya_name[u(slot(p))], "Q");
      b.prev_win[u(slot(p))] = 8;
      b.prev_lost[u(slot(p))] = 7;
    }
    for (int p = 10; p < kRikisiCount; ++p) prev_banduke_copy.prev_jun[u(slot(p))] = 999;
    prev_banduke_loaded = true;
  }
  static std::string line(int n, const std::string& args) { return entry_name(n) + " " + args; }
  // Each answer goes to its own number entry.
  static void answers(const std::vector<std::string>& typed) {
    for (const std::string& a : typed) {
      plat::test::queue_wait(1);
      plat::test::queue_text(a);
    }
  }
  // The yearly most-wins file: `bytes` as they are, or one whole row (15
  // wins, `sikona` of 29 and his stable of the same name, not tied).
  void yearly_file(const std::string& bytes) { folder.write_file("data/rekidai_saitashourikisi.dat", bytes); }
  void yearly_row(const std::string& sikona) {
    std::string row(37, '\0');
    row[4] = 15;
    row.replace(8, sikona.size(), sikona);
    row[20] = 29;
    row.replace(24, sikona.size(), sikona);
    yearly_file(row);
  }
  // Whether any kept frame shows the message pair of entries first, first + 1.
  bool message_kept(int first) const {
    for (const Frame& f : frames)
      if (frame_has(f, entry_text(first), 250, 208) && frame_has(f, entry_text(first + 1), 250, 240)) return true;
    return false;
  }

  // Every view of the panel and of the status screen with each rank class
  // of the highlighted line, on the first and the last day, with the long
  // `name` in every name field the views read, then the yearly file's message.
  void every_view(std::uint8_t lang, const std::string& name) {
    for (int b = 0; b < 6; ++b)
      text_field_set(basho_name_table[u(b)], plat::cp932_from_utf8(lang == 0 ? "十一月" : "Kyushu"));
    for (int i = 0; i < 20; ++i) heya_members[0][u(i)] = slot(100 + i);
    heya_member_count[0] = 20;
    previous_list();
    for (int p = 0; p < 10; ++p) {
      prev_banduke_copy.prev_suuji[u(slot(p))] = 15;
      text_field_set(prev_banduke_copy.prev_sikona[u(slot(p))], name);
      text_field_set(prev_banduke_copy.prev_heya_name[u(slot(p))], name);
      prev_banduke_copy.prev_win[u(slot(p))] = 3;
      prev_banduke_copy.prev_lost[u(slot(p))] = 2;
    }
    tournament_held_flag = 1;
    last_tournament_winner_loaded = true;
    text_field_set(last_tournament_winner.sikona, name);
    text_field_set(last_tournament_winner.heya_name, name);
    year = 2000;
    fast_forward_year = 2000;
    fast_forward_month = 11;
    fast_forward_mode = kFastForwardOff;
    fast_forward_day = kFastForwardNoDay;
    month = 1;
    yearly_row(name);
    for (const int d : {11, 25}) {
      day = d;
      for (const int flag : {0, 1}) {
        heya_view_flag = flag;
        for (const int own : {0, 20, 90}) {  // each rank class of the highlighted line
          progress_own_rikisi = slot(own);
          prev_banduke_copy.prev_nameid[u(slot(own))] = static_cast<std::int8_t>(own == 0 ? 0 : own == 20 ? 4 : 6);
          progress_panel_draw();
          fast_forward_mode = kFastForwardOn;
          answers({"0"});
          fast_forward_status_screen();
          answers({"1"});
          fast_forward_status_screen();
        }
      }
    }
    fast_forward_day = 14;
    progress_panel_draw();
    answers({"0"});
    fast_forward_status_screen();
    std::filesystem::remove(folder / "data/rekidai_saitashourikisi.dat");
    progress_messages_check({9538, 9540, 5295, 5297, 5397, 5399});
    check_drawn_text();
    check_format_mismatches();
    EXPECT_EQ(game_state, kGameStateRunning);
  }
};

// ---- the panel -----------------------------------------------------------------------------

TEST_F(ProgressPanel, StatusLineAndCaption) {
  struct Case {
    std::int32_t mode, target_day;
    std::string status;
  };
  const std::vector<Case> cases = {
      {kFastForwardOff, kFastForwardNoDay, line(9488, "3 5 2")},
      {kFastForwardOn, kFastForwardNoDay, line(9490, "9 1 3 5 2")},
      {kFastForwardOn, -1, line(9490, "9 1 3 5 2")},
      {kFastForwardOn, 6, line(9489, "7 2")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    fast_forward_mode = c.mode;
    fast_forward_day = c.target_day;
    plat::test::clear_drawn_text();
    progress_panel_draw();
    EXPECT_EQ(text_at(5, 462), c.status);
    EXPECT_EQ(text_at(570, 0), entry_name(9491));
  }
}

TEST_F(ProgressPanel, TheDayAndTheFlagChooseTheView) {
  struct Case {
    int year, month, day, flag;
    int x, y;
    std::string text;  // a line only that view draws; "": no view
  };
  // clang-format off
  const std::vector<Case> cases = {
      {3, 5, 11, 1, 20, 5, line(9493, "3 B1")},    // the first day: the opening day, whatever the flag
      {3, 1, 11, 0, 20, 5, line(9492, "2 B5")},    // January names November of the year before
      {3, 5, 12, 1, 0, 5, entry_name(9527)},       // the standings
      {1, 1, 12, 1, 0, 5, entry_name(9527)},       // also in the first tournament of a world
      {3, 5, 12, 0, 30, 135, entry_name(9544)},    // the review
      {1, 3, 12, 0, 30, 135, entry_name(9544)},
      {1, 1, 14, 0, 0, 0, ""},                     // the first two months: only the status line and the caption
  };
  // clang-format on
  keep_frames();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "/" + std::to_string(c.month) + "/" + std::to_string(c.day));
    year = c.year;
    month = c.month;
    day = c.day;
    heya_view_flag = c.flag;
    frames.clear();
    progress_panel_draw();
    ASSERT_EQ(frames.size(), 1u);
    if (c.text.empty()) {
      EXPECT_EQ(frames[0].size(), 2u);
    } else {
      EXPECT_EQ(frame_text_at(frames[0], c.x, c.y), c.text);
    }
  }
  // The first day of a new world: nothing drawn, nothing presented.
  year = 1;
  month = 1;
  day = 11;
  frames.clear();
  progress_panel_draw();
  EXPECT_TRUE(frames.empty());
}

TEST_F(ProgressPanel, OpeningDayShowsTheChampionAndThePrizes) {
  RikisiRecord& r = at(50);
  r.hist_nameid[0] = 4;
  r.hist_suuji[0] = 7;
  r.hist_win[0] = 12;
  r.hist_lost[0] = 2;
  r.yuushoukaisuu = 3;
  r.ginoushousuu = 2;
  yuushou_rikisi[0] = slot(50);
  ginoushou_rikisi = slot(50);
  day = 11;
  progress_panel_draw();
  // Maegasira 7 with one absence: the family's third member, with the number.
  EXPECT_EQ(text_at(10, 30), line(9496, "K4 7 R50 25 12 2 1 H11 3"));
  EXPECT_EQ(text_at(10, 60), entry_name(9506));
  EXPECT_EQ(text_at(10, 80), entry_name(9513));
  EXPECT_EQ(text_at(10, 100), line(9516, "K4 7 R50 25 12 2 1 H11 2"));
  EXPECT_EQ(text_at(30, 135), "");  // nothing of the review
  // No champion: no line at all.
  yuushou_rikisi[0] = 708;
  plat::test::clear_drawn_text();
  progress_panel_draw();
  EXPECT_EQ(text_at(10, 30), "");
}

TEST_F(ProgressPanel, RetirementsAreReadThroughTheirOwnCount) {
  previous_list();
  progress_own_rikisi = slot(2);
  sindesi_list[0] = slot(2);
  sindesi_list[1] = slot(3);  // past the count: not retired
  sindesi_count = 1;
  retire_count = 5000;  // the archive's total has no part in it
  shukunshou_rikisi = slot(4);
  keep_frames();
  progress_panel_draw();
  ASSERT_EQ(frames.size(), 1u);
  const Frame& f = frames[0];
  EXPECT_TRUE(frame_has(f, entry_name(9546), 4, 435));  // the highlighted wrestler, retired
  EXPECT_EQ(frame_text_at(f, 28, 435), line(9550, "K1 P2 30 Q 8 7"));
  EXPECT_TRUE(frame_has(f, entry_name(9555), 2, 210));
  EXPECT_FALSE(frame_has(f, entry_name(9555), 2, 235));
  EXPECT_TRUE(frame_has(f, entry_name(9557), 2, 260));  // the prize winner
  EXPECT_EQ(frame_text_at(f, 26, 160), line(9558, "K0 P0 30 Q"));
  EXPECT_EQ(frame_text_at(f, 250, 160), line(9560, "8 7"));
  EXPECT_EQ(frame_text_at(f, 420, 160), line(9567, "K0 R0 20 H1"));
  EXPECT_EQ(frame_text_at(f, 20, 5), line(9574, "3 B1"));
  // A copy not loaded in this run shows no rows of the previous list.
  prev_banduke_loaded = false;
  frames.clear();
  progress_panel_draw();
  EXPECT_EQ(frame_text_at(frames[0], 26, 160), "");
  EXPECT_EQ(frame_text_at(frames[0], 30, 135), entry_name(9544));
}

TEST_F(ProgressPanel, YearlyFileMissingOrShortShowsItsMessageAndThePanelGoesOn) {
  struct Case {
    const char* name;
    int size;  // -1: no file
    int message;
  };
  for (const Case& c : {Case{"missing", -1, 9538}, Case{"short", 36, 9540}}) {
    SCOPED_TRACE(c.name);
    restart_program();  // the message is shown once per start
    panel_world();
    month = 1;
    std::filesystem::remove(folder / "data/rekidai_saitashourikisi.dat");
    if (c.size >= 0) yearly_file(std::string(u(c.size), '\0'));
    frames.clear();
    keep_frames();
    press(KEY_INPUT_RETURN);
    progress_panel_draw();
    EXPECT_EQ(game_state, kGameStateRunning);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_TRUE(message_kept(c.message));
    EXPECT_EQ(frame_text_at(frames[1], 10, 117), "");
    EXPECT_EQ(frame_text_at(frames[1], 30, 135), entry_name(9544));
    EXPECT_EQ(frame_text_at(frames[1], 5, 462), line(9490, "9 1 3 1 2"));
  }
  // A whole row: the year's most wins.
  yearly_row("Top");
  frames.clear();
  progress_panel_draw();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frame_text_at(frames[0], 10, 117), line(9543, "15 Top 29 Top"));
}

// ---- the status screen ---------------------------------------------------------------------

TEST_F(ProgressPanel, StatusScreenAnswers) {
  previous_list();
  struct Case {
    std::vector<std::string> typed;
    int prompts;        // pictures drawn with the prompt
    std::int32_t flag;  // heya_view_flag afterwards
    bool fast_forward_on;
    int entry, x, y;  // drawn in the last picture
  };
  // clang-format off
  const std::vector<Case> cases = {
      {{"0"}, 1, 0, true, 5403, 30, 135},        // the review again without the prompt
      {{"1"}, 1, 0, false, 5373, 187, 369},      // the fast forward ends
      {{"2", "0"}, 2, 1, true, 5382, 0, 5},      // the standings, asked again
      {{"2", "2", "0"}, 3, 0, true, 5403, 30, 135},  // twice: the first view again
  };
  // clang-format on
  keep_frames();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.size() * 10000 + static_cast<std::size_t>(c.entry));
    heya_view_flag = 0;
    fast_forward_mode = kFastForwardOn;
    fast_forward_day = 4;
    frames.clear();
    answers(c.typed);
    fast_forward_status_screen();
    EXPECT_EQ(game_state, kGameStateRunning);
    int prompts = 0;
    for (const Frame& f : frames) prompts += frame_has(f, entry_name(5371), 187, 440) ? 1 : 0;
    EXPECT_EQ(prompts, c.prompts);
    EXPECT_EQ(heya_view_flag, c.flag);
    EXPECT_EQ(fast_forward_mode == kFastForwardOn, c.fast_forward_on);
    ASSERT_FALSE(frames.empty());
    const Frame& last = frames.back();
    EXPECT_TRUE(frame_has(last, entry_name(c.entry), c.x, c.y));
    EXPECT_FALSE(frame_has(last, entry_name(5371), 187, 440));
    EXPECT_EQ(frame_has(last, line(5374, "5 2"), 5, 462), c.fast_forward_on);
  }
  // The first picture: its own entries for the status line and the review.
  frames.clear();
  answers({"0"});
  fast_forward_status_screen();
  EXPECT_TRUE(frame_has(frames[0], line(5272, "5 2"), 5, 462));
  EXPECT_TRUE(frame_has(frames[0], line(5315, "K0 P0 30 Q"), 26, 160));
  // No opening-day view on the first day, no status line of the panel.
  day = 11;
  heya_view_flag = 1;
  frames.clear();
  answers({"0"});
  fast_forward_status_screen();
  EXPECT_TRUE(frame_has(frames[0], entry_name(5280), 0, 5));
  EXPECT_FALSE(frame_has(frames[0], entry_name(9491), 570, 0));
}

TEST_F(ProgressPanel, StatusScreenYearlyFileMessageAndClosedWindow) {
  month = 1;
  keep_frames();
  press(KEY_INPUT_RETURN);
  answers({"0"});
  plat::test::queue_wait(50);  // the entry's Enter is let go before the next press
  press(KEY_INPUT_RETURN);
  fast_forward_status_screen();
  EXPECT_EQ(game_state, kGameStateRunning);
  EXPECT_TRUE(message_kept(5295));
  EXPECT_FALSE(message_kept(5397));  // the picture left on the screen reads it again: told once per start
  EXPECT_TRUE(frame_has(frames.back(), entry_name(5403), 30, 135));
  // The window closed at the prompt: the bout ends.
  frames.clear();
  yearly_file(std::string(37, '\0'));
  plat::test::queue_close();
  fast_forward_status_screen();
  EXPECT_EQ(game_state, kGameStateQuit);
}

// ---- both languages ------------------------------------------------------------------------

TEST_F(ProgressPanel, BothLanguagesFitOnEveryView) {
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    const std::string name = progress_long_names(lang);
    every_view(lang, name);
  }
}

// The same on the world with the longest data of each language.
TEST_F(ProgressPanel, EveryViewAsAPlayerSeesIt) {
  sweep([&](std::uint8_t lang) {
    text_sizes_check({16});
    every_view(lang, longest_name(lang, 0));
  });
}

}  // namespace
