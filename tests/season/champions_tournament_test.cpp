// The champions tournament: its entrants and draw, the nine rounds and their
// spread of wins, the stages it leaves, the stamina it returns, the prize and
// the result record; leaving a round screen and resuming it; the bracket
// screen's views and keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bout/driver/bout_run.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "season/champions_tournament.h"
#include "season/tournament_bracket.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"

namespace {

using namespace testing_support;

std::vector<std::pair<int, int>> fought;
// The lower slot (the higher-ranked wrestler) always wins; every bout lasts 7 steps.
int scripted_fight(int a, int b) {
  fought.emplace_back(a, b);
  bout_steps = 7;
  return a < b ? 1 : 2;
}

constexpr char kRecordFile[] = "data/rekidai_yuushourikisi_tournament.dat";

class Champions : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    for (int s = 0; s < kRikisiCount; ++s) {
      RikisiRecord& r = rikisi_table[static_cast<std::size_t>(s)];
      r.sikona_no = s;
      r.heyaID = static_cast<std::int8_t>(s % 10);
      r.banduke_jun = s;
      r.sindesi_flag = 0;
      r.tournament_flag = 0;
      r.nouryoku.sutamina = 100 + s;
      banduke_order[static_cast<std::size_t>(s)] = s;
      std::snprintf(sikona_table[static_cast<std::size_t>(s)].data(), 12, "R%d", s);
    }
    staminaminsettei = 50;
    tournament_year_settei = 4;
    year = 8;
    month = 8;
    fast_forward_mode = 2;  // far ahead: no screen waits
    fast_forward_year = 99;
    fast_forward_month = 1;
    game_state = kGameStateRunning;
    tournament_fight = &scripted_fight;
    fought.clear();
    folder.write_file(kRecordFile, "");
  }
  void TearDown() override {
    tournament_fight = &bout_run;
    ScreenTest::TearDown();
  }
  static void screens_shown() { fast_forward_mode = 0; }
  static std::set<std::int32_t> bracket_set() { return {tournament_bracket.begin(), tournament_bracket.end()}; }
};

// A whole tournament fast-forwarded: 511 bouts in nine rounds, the spread of
// wins, each entrant's stage (a higher one from before kept), the stamina
// back, the prize and the record, and the count.
TEST_F(Champions, AWholeTournamentPlaysNineRoundsAndPaysOnce) {
  rikisi_table[300].tournament_flag = 10;  // a former champion
  const std::int32_t points = heya_table[0].points;
  tournament_run();
  EXPECT_EQ(game_state, kGameStateRunning);
  ASSERT_EQ(fought.size(), 511u);
  EXPECT_EQ(bracket_set().size(), 512u);
  EXPECT_EQ(*bracket_set().begin(), 0);
  EXPECT_EQ(*bracket_set().rbegin(), 511);
  std::array<int, 10> spread{};
  for (const std::int32_t w : tournament_bracket_score) ++spread[static_cast<std::size_t>(w)];
  EXPECT_EQ(spread, (std::array<int, 10>{256, 128, 64, 32, 16, 8, 4, 2, 1, 1}));
  for (int p = 0; p < 512; ++p) {
    const std::int32_t s = tournament_bracket[static_cast<std::size_t>(p)];
    const int w = tournament_bracket_score[static_cast<std::size_t>(p)];
    EXPECT_EQ(rikisi_table[static_cast<std::size_t>(s)].tournament_flag, s == 300 ? 10 : w + 1) << s;
  }
  EXPECT_EQ(rikisi_table[0].tournament_flag, 10);
  EXPECT_EQ(rikisi_table[600].tournament_flag, 0);
  for (int s = 0; s < kRikisiCount; ++s)
    EXPECT_EQ(rikisi_table[static_cast<std::size_t>(s)].nouryoku.sutamina, 100 + s);
  EXPECT_EQ(tournament_winner, 0);
  EXPECT_EQ(rikisi_table[0].tournament_win, 1);
  EXPECT_EQ(heya_table[0].points, points + kTournamentPrize);
  EXPECT_EQ(tournament_count, 1);
  const std::string file = folder.read_file(kRecordFile);
  ASSERT_EQ(file.size(), 29u);
  std::int32_t y = 0;
  std::memcpy(&y, file.data(), 4);
  EXPECT_EQ(y, 8);
  EXPECT_EQ(file.substr(4, 12), std::string(heya_name[0].data(), 12));
  EXPECT_EQ(static_cast<int>(file[16]), rikisi_table[0].banduke_nameid);
  EXPECT_EQ(file.substr(17, 12), std::string(sikona_table[0].data(), 12));

  tournament_run();  // the next tournament appends its own record
  EXPECT_EQ(tournament_count, 2);
  EXPECT_EQ(folder.read_file(kRecordFile).size(), 58u);
}

// The entrants: recruits awaiting a ranking list are skipped and the next
// eligible wrestlers take their places; with fewer than 512 eligible the
// waiting recruits fill the bracket in ranking order.
TEST_F(Champions, RecruitsAreSkippedAndFillUpAShortField) {
  struct Case {
    int recruits_from, recruits_to;  // slots with sindesi_flag 1
    std::vector<int> in, out;
  };
  const Case cases[] = {
      {5, 6, {512, 4, 6}, {5, 513}},
      {0, 300, {300, 707, 0, 103}, {104, 299}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recruits_to);
    for (int s = 0; s < kRikisiCount; ++s)
      rikisi_table[static_cast<std::size_t>(s)].sindesi_flag = s >= c.recruits_from && s < c.recruits_to ? 1 : 0;
    fought.clear();
    tournament_run();
    const std::set<std::int32_t> b = bracket_set();
    EXPECT_EQ(b.size(), 512u);
    EXPECT_EQ(b.count(-1), 0u);
    for (const int s : c.in) EXPECT_EQ(b.count(s), 1u) << s;
    for (const int s : c.out) EXPECT_EQ(b.count(s), 0u) << s;
    EXPECT_EQ(fought.size(), 511u);
  }
}

// Leaving round 5's screen stores mark 33 before its bouts; resuming there
// fights rounds 5-9 only, and the stamina spent comes back once at the close.
TEST_F(Champions, LeavingARoundScreenResumesThereWithNothingRepeated) {
  screens_shown();
  staminaminsettei = 80;
  bracket_list_mode = 1;
  plat::test::queue_key_press(KEY_INPUT_RETURN);  // the notice
  for (int r = 1; r <= 4; ++r) plat::test::queue_key_press(KEY_INPUT_RETURN);
  plat::test::queue_key_press(KEY_INPUT_DOWN);  // list to page 0: the screen is left
  tournament_run();
  ASSERT_EQ(game_state, 33);
  EXPECT_EQ(tournament_stage, 5);
  EXPECT_EQ(fought.size(), 256u + 128u + 64u + 32u);
  EXPECT_EQ(bracket_list_mode, 0);
  EXPECT_EQ(tournament_cursor, 0);
  const auto bracket = tournament_bracket;
  // Four bouts of 7 steps took slot 0 from 100 to 93, 86, then held at the least, 80;
  // a first-round loser lost 7 once.
  EXPECT_EQ(rikisi_table[0].nouryoku.sutamina, 80);
  for (int i = 0; i < 256; ++i) {
    const int loser = std::max(fought[static_cast<std::size_t>(i)].first, fought[static_cast<std::size_t>(i)].second);
    EXPECT_EQ(rikisi_table[static_cast<std::size_t>(loser)].nouryoku.sutamina, std::max(100 + loser - 7, 80)) << loser;
  }
  EXPECT_EQ(tournament_count, 0);
  EXPECT_TRUE(folder.read_file(kRecordFile).empty());

  fought.clear();
  fast_forward_mode = 2;
  tournament_run();
  EXPECT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(fought.size(), 31u);
  EXPECT_EQ(tournament_bracket, bracket);
  for (int s = 0; s < kRikisiCount; ++s)
    EXPECT_EQ(rikisi_table[static_cast<std::size_t>(s)].nouryoku.sutamina, 100 + s);
  EXPECT_EQ(tournament_count, 1);
  EXPECT_EQ(folder.read_file(kRecordFile).size(), 29u);
}

// A resumed mark whose saved bracket is damaged starts a new tournament.
TEST_F(Champions, ADamagedSavedBracketStartsAnew) {
  tournament_bracket.fill(3);
  tournament_stage = 3;
  game_state = 31;
  tournament_run();
  EXPECT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(fought.size(), 511u);
  EXPECT_EQ(bracket_set().size(), 512u);
}

// The window closing on a round screen ends the run unfinished.
TEST_F(Champions, AClosedWindowLeavesNoPrizeAndNoRecord) {
  screens_shown();
  plat::test::queue_key_press(KEY_INPUT_RETURN);
  plat::test::queue_close();
  tournament_run();
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(tournament_count, 0);
  EXPECT_TRUE(folder.read_file(kRecordFile).empty());
}

// ---- the bracket screen ----------------------------------------------------------
// A bracket after round 2's bouts: the lower slot of each pair won.
class Bracket : public Champions {
 protected:
  void SetUp() override {
    Champions::SetUp();
    for (int p = 0; p < 512; ++p) {
      tournament_bracket[static_cast<std::size_t>(p)] = p;
      tournament_bracket_score[static_cast<std::size_t>(p)] = p % 4 == 0 ? 2 : (p % 2 == 0 ? 1 : 0);
    }
    tournament_stage = 3;
    tournament_finalists = {-1, -1};
  }
};

// The keys move between the pages and the list as the button columns lie.
TEST_F(Bracket, KeysMoveBetweenPagesAndTheList) {
  struct Case {
    int list, page, key;
    int list_after, page_after;
    bool leaves;
  };
  // clang-format off
  const Case cases[] = {
      {0, 0, KEY_INPUT_UP, 1, 0, true},     {0, 1, KEY_INPUT_UP, 1, 1, true},
      {1, 5, KEY_INPUT_DOWN, 0, 0, true},   {0, 30, KEY_INPUT_DOWN, 0, 32, true},
      {0, 31, KEY_INPUT_DOWN, 0, 33, true}, {0, 32, KEY_INPUT_DOWN, 0, 34, true},
      {0, 33, KEY_INPUT_DOWN, 0, 34, true}, {0, 34, KEY_INPUT_UP, 0, 33, true},
      {0, 32, KEY_INPUT_RIGHT, 0, 33, true}, {0, 33, KEY_INPUT_LEFT, 0, 32, true},
      {0, 7, KEY_INPUT_UP, 0, 5, true},
      {0, 34, KEY_INPUT_RIGHT, 0, 34, false}, {0, 34, KEY_INPUT_LEFT, 0, 34, false},
      {1, 4, KEY_INPUT_RIGHT, 1, 4, false},  {0, 3, KEY_INPUT_RIGHT, 0, 3, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page * 1000 + c.key);
    bracket_list_mode = c.list;
    tournament_cursor = c.page;
    game_state = kGameStateRunning;
    tournament_bracket_draw();
    plat::test::queue_key_press(c.key);
    const BracketOutcome o = tournament_screen_input(31, {{335, 0}, {"", nullptr}});
    EXPECT_EQ(o, c.leaves ? kBracketLeft : kBracketGone);
    EXPECT_EQ(bracket_list_mode, c.list_after);
    EXPECT_EQ(tournament_cursor, c.page_after);
    EXPECT_EQ(game_state, c.leaves ? 31 : kGameStateQuit);
  }
}

// Round 3's block page: the title, the rows of its entrants and the own
// stable's in green; the half pages have no rows before round 5; the final
// page only its frame before the finalists are known.
TEST_F(Bracket, PagesShowTheirRows) {
  bracket_list_mode = 0;
  tournament_cursor = 1;
  tournament_bracket_draw();
  EXPECT_TRUE(drawn_at("E382 2", 250, 24) || find_entry(382) != nullptr);
  EXPECT_NE(find_at(235, 46), nullptr);
  EXPECT_NE(find_at(235, 46 + 20 * 15), nullptr);
  tournament_cursor = 32;
  plat::test::clear_drawn_text();
  tournament_bracket_draw();
  EXPECT_EQ(find_at(235, 46), nullptr);
  EXPECT_EQ(bracket_half_rows[0][0], -1);
  tournament_cursor = 34;
  plat::test::clear_drawn_text();
  tournament_bracket_draw();
  EXPECT_EQ(find_entry(4118), nullptr);
}

// Round 3's block page: every pair and four output line red, each two-win
// entrant's path red up to his four's middle, a one-win entrant's leaf line
// and his half of the pair join red; the rest grey.
TEST_F(Bracket, RedPathsFollowTheWins) {
  bracket_list_mode = 0;
  tournament_cursor = 0;
  tournament_bracket_draw();
  constexpr std::uint32_t kRed = 0xE60000, kGrey = 0xBEBEBE;
  struct Case {
    int x, y;
    std::uint32_t colour;
  };
  // clang-format off
  const Case cases[] = {
      {420, 54, kRed},   {420, 74, kGrey},  {420, 94, kRed},    // leaf lines of rows 0 (2 wins), 1 (0), 2 (1)
      {450, 98, kRed},   {450, 108, kGrey},                     // row 2's and row 3's halves of their pair
      {460, 64, kRed},   {460, 344, kRed},                      // pair output lines
      {470, 70, kRed},   {470, 95, kGrey},                      // the four's join: row 0's half, row 2's half
      {480, 84, kRed},   {480, 164, kRed},  {500, 124, kGrey},  // four output lines; an eight's
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(plat::test::pixel(c.x, c.y), c.colour) << c.x << "," << c.y;
}

// A row of a block page opens its wrestler in the own-stable tab at his place
// on the ranking list; half pages offer no rows before round 5's screen.
TEST_F(Bracket, ARowOpensItsWrestler) {
  bracket_list_mode = 0;
  tournament_cursor = 2;  // positions 32-47
  rikisi_table[45].banduke_jun = 45;
  tournament_bracket_draw();
  plat::test::queue_click(300, 46 + 20 * 13 + 8);
  game_state = kGameStateRunning;
  EXPECT_EQ(tournament_screen_input(31, {{335, 0}, {"", nullptr}}), kBracketLeft);
  EXPECT_EQ(selected_rikisi, 45);
  EXPECT_EQ(screen_id, ScreenId::own_heya_tab);
  EXPECT_EQ(rikisi_list_mode, 0);
  EXPECT_EQ(rikisi_page_no, 2);
  EXPECT_EQ(rikisi_page_row, 10);
  EXPECT_EQ(game_state, 31);

  tournament_cursor = 32;
  tournament_bracket_draw();
  plat::test::queue_click(300, 54);
  EXPECT_EQ(tournament_screen_input(31, {{335, 0}, {"", nullptr}}), kBracketGone);
}

// The own-stable list: a member still in (green, his block as the jump
// target), one out, one not entered; clicking his status shows his block.
TEST_F(Bracket, TheOwnStableListShowsHowFarEachHasCome) {
  own_heya = 0;
  heya_member_count[0] = 3;
  heya_members[0][0] = 32;   // 2 wins: still in
  heya_members[0][1] = 33;   // 0 wins: out
  heya_members[0][2] = 600;  // not entered
  bracket_list_mode = 1;
  tournament_bracket_draw();
  EXPECT_EQ(bracket_member_page[0], 2);
  EXPECT_EQ(bracket_member_page[2], -1);
  ASSERT_NE(find_at(283, 40), nullptr);
  EXPECT_EQ(find_at(283, 40)->color, GetColor(0, 230, 0));
  ASSERT_NE(find_at(283, 56), nullptr);
  EXPECT_EQ(find_at(283, 56)->color, GetColor(190, 190, 190));
  EXPECT_NE(find_entry(399), nullptr);
  plat::test::queue_click(300, 42);
  game_state = kGameStateRunning;
  EXPECT_EQ(tournament_screen_input(31, {{335, 0}, {"", nullptr}}), kBracketLeft);
  EXPECT_EQ(tournament_cursor, 2);
  EXPECT_EQ(bracket_list_mode, 0);
  EXPECT_EQ(game_state, 31);
}

// Every screen of a tournament in both languages on the world with the
// longest data, with the pictures: the notice, the nine round screens and the
// closing screen in the list view and on the pages, shown bouts.
TEST_F(Champions, EveryScreenAsAPlayerSeesIt) {
  sweep([&](std::uint8_t) {
    ASSERT_TRUE(pictures_load());
    for (int s = 0; s < kRikisiCount; ++s)
      rikisi_table[static_cast<std::size_t>(s)].banduke_suuji = static_cast<std::int8_t>(s % 17);
    own_heya = 0;
    heya_member_count[0] = 20;
    for (int j = 0; j < 20; ++j) heya_members[0][static_cast<std::size_t>(j)] = j * 35;
    rikisi_table[0].kansenflag = 1;  // his bouts are shown
    for (const int view : {1, 0}) {
      bracket_list_mode = view;
      tournament_cursor = 0;
      fought.clear();
      screens_shown();
      game_state = kGameStateRunning;
      for (int i = 0; i < 11; ++i) plat::test::queue_key_press(KEY_INPUT_RETURN);
      tournament_run();
      EXPECT_EQ(game_state, kGameStateRunning);
      EXPECT_EQ(fought.size(), 511u);
    }
    plat::test::clear_drawn_text();
    for (const int page : {5, 32, 33, 34}) {
      tournament_cursor = page;
      tournament_bracket_draw();
    }
    // Each name and stable ends before the bracket's lines at x 399.
    int rows = 0;
    for (const plat::test::DrawnText& t : plat::test::drawn_text()) {
      if (t.x != 235 || t.y < 46 || t.y > 346) continue;
      ++rows;
      EXPECT_LT(t.x + t.width, 399) << t.text;
    }
    EXPECT_GT(rows, 16);
    bracket_list_mode = 1;
    tournament_bracket_draw();
  });
}

}  // namespace
