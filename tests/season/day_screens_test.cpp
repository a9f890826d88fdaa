// The tournament-day hub and the day results: the running order and pair
// list, the list's pages, the wrestler pages they open, their exits, the
// rematch refusal, the end of a fast forward, the results' winner marks and
// replays, and both languages' texts on every view.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bout/driver/fight.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "season/day_screens.h"
#include "season/title_race.h"
#include "support/day_card.h"
#include "support/longest_world.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"

namespace {

using namespace testing_support;

struct Replay {
  std::int32_t first_id, second_id, year, month;
  std::string first_name, second_name;
};
std::vector<Replay> replays;
void replay_seen(std::int32_t a, std::int32_t b, std::int32_t y, std::int32_t m, const char* na, const char* nb) {
  replays.push_back({a, b, y, m, na, nb});
}

constexpr int kUnpaired = -1;

class DayScreens : public DayCardTest {
 protected:
  void SetUp() override {
    DayCardTest::SetUp();
    lastday_replay = &replay_seen;
    replays.clear();
    for (const int n : {3599, 3582}) set_entry(n, entry_name(n) + " %d %d");
    for (const int n : {4875, 3583}) set_entry(n, entry_name(n) + " %s%d %s");
    for (const int n : {4876, 4858}) set_entry(n, entry_name(n) + " %s %s");
  }

  // Row y of member i of n in the line-up.
  static int member_y(int i, int n) { return (n - i) * 16 + 24; }
  static void right_click(int x, int y) { plat::test::queue_click(x, y, MOUSE_INPUT_RIGHT); }
  static void tab(int k) { click(48 + 90 * k, 12); }
  // The screen drawn afresh and left by a tab, the text drawn before forgotten.
  static void shown_again(void (*screen)()) {
    plat::test::clear_drawn_text();
    tab(1);
    screen();
  }
  // The ring name of the first wrestler drawn on list row r of the hub ("" none).
  static std::string list_first(int r) {
    const std::string drawn = text_at(279, list_y(r));
    return drawn.substr(drawn.rfind(' ') + 1);
  }
};

// ---- the running order and the pair list ------------------------------------------------------

struct OrderCase {
  const char* name;
  std::vector<std::array<int, 2>> pairs;  // positions; kUnpaired as the second: an absent opponent
  std::vector<std::array<int, 2>> want;   // first and second position of bouts 0, 1, ...
};

TEST_F(DayScreens, RunningOrderAndPairs) {
  const std::vector<OrderCase> cases = {
      {"the top bout last", {{0, 1}, {2, 3}, {4, 5}}, {{4, 5}, {2, 3}, {0, 1}}},
      {"an absent opponent: one bout, first", {{1, kUnpaired}, {2, 4}}, {{2, 4}, {1, kUnpaired}}},
      {"same side: the higher-ranked first", {{3, 5}}, {{3, 5}}},
      {"east against west: the east one first", {{7, 10}}, {{10, 7}}},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    restart_program();
    for (const auto& [p, q] : c.pairs) {
      if (q == kUnpaired) absent_opponent(p);
      else pair(p, q);
    }
    ASSERT_TRUE(day_screens_setup());
    ASSERT_EQ(day_bout_count, static_cast<int>(c.want.size()));
    for (std::size_t b = 0; b < c.want.size(); ++b) {
      EXPECT_EQ(day_bout_a[b], slot(c.want[b][0])) << "bout " << b;
      EXPECT_EQ(day_bout_b[b], c.want[b][1] == kUnpaired ? kNoOpponent : slot(c.want[b][1])) << "bout " << b;
      EXPECT_EQ(at(c.want[b][0]).torikumi_no[today()], static_cast<int>(b));
    }
  }
}

TEST_F(DayScreens, TopPairStandsLowestOnThePageAndAnAbsentOpponentShows) {
  pair(0, 1);
  pair(2, 3);
  absent_opponent(12);
  firstday_view = kDayViewList;
  tab(1);
  firstday();
  EXPECT_EQ(list_first(0), "R0");
  EXPECT_EQ(list_first(1), "R2");
  EXPECT_EQ(list_first(2), "R12");
  EXPECT_TRUE(drawn_at(entry_text(4886), 462, list_y(2)));
  EXPECT_TRUE(drawn_at(entry_text(3602), 574, list_y(2)));
  // The ranked name by rank name without a rank number, else by label and number.
  expect_drawn("E4876 K0 R0", 279, list_y(0), GetColor(0, 230, 0), 12);
  expect_drawn("E4875 L13 R12", 279, list_y(2), GetColor(0, 230, 0), 12);
}

// A rank name too long for its column gives way to the short label, and then
// every rank of the column without a number does: a column of one form.
TEST_F(DayScreens, AListColumnShowsItsRanksInOneForm) {
  pair(0, 1);
  pair(2, 3);
  text_field_set(banduke_name[1], "K1wwwwwwwww");
  firstday_view = kDayViewList;
  tab(1);
  firstday();
  expect_drawn("E4876 L R0", 279, list_y(0), GetColor(0, 230, 0), 12);
  expect_drawn("E4876 L R2", 279, list_y(1), GetColor(0, 230, 0), 12);
}

// A rank name that ends a half-width space short of the next text (the
// record at x 391) keeps its form: the column's space is taken once.
TEST_F(DayScreens, ARankNameEndingAHalfWidthSpaceShortOfTheNextTextFits) {
  pair(0, 1);
  pair(2, 3);
  constexpr int kX = 279, kNext = 391, kHalfSpace = 6;
  SetFontSize(12);
  const auto end = [](const std::string& name) {
    return kX + GetDrawStringWidth(("E4876 " + name + " R2").c_str(), -1);
  };
  std::string name = "K1";
  while (name.size() < 11 && end(name + "w") <= kNext - kHalfSpace) name += "w";
  ASSERT_GT(end(name), kNext - 2 * kHalfSpace);
  text_field_set(banduke_name[1], name.c_str());
  firstday_view = kDayViewList;
  tab(1);
  firstday();
  expect_drawn("E4876 " + name + " R2", kX, list_y(1), GetColor(0, 230, 0), 12);
}

TEST_F(DayScreens, AStableOverItsLimitLinesUpTheTwentyItLists) {
  // Twenty members listed, 23 counted; the next stable's list follows in memory.
  std::vector<int> listed;
  for (int i = 0; i < kHeyaMemberMax; ++i) {
    listed.push_back(100 + i);
    pair(100 + i, 200 + i);
  }
  members(listed);
  heya_member_count[0] = kHeyaMemberMax + 3;
  heya_members[1][0] = slot(300);
  at(300).heyaID = 1;
  pair(300, 301);
  set_entry(4868, "E4868 %s");
  firstday_view = kDayViewLineUp;
  tab(1);
  firstday();
  for (int i = 0; i < kHeyaMemberMax; ++i) {
    EXPECT_TRUE(drawn_at("E4868 R" + std::to_string(100 + i), 279, member_y(i, kHeyaMemberMax))) << i;
  }
  EXPECT_EQ(find_drawn("E4868 R300"), nullptr);
}

// A day on which none of the player's wrestlers fights: the line-up of the
// hub and of the results says so at its top row; one bout and it does not.
TEST_F(DayScreens, ALineUpWithoutABoutSaysSo) {
  members({100, 102});
  pair(101, 103);  // a bout of others only
  for (const bool results : {false, true}) {
    for (const bool bout : {false, true}) {
      SCOPED_TRACE(std::string(results ? "results" : "hub") + (bout ? ", a bout" : ", none"));
      if (bout) pair(100, 104);
      firstday_view = lastday_view = kDayViewLineUp;
      shown_again(results ? &lastday : &firstday);
      EXPECT_EQ(drawn_at(entry_name(14400), 199, 40), !bout);
      at(100).aite[today()] = at(104).aite[today()] = -1;
    }
  }
}

// The last day's strip says that the title is decided today only while it is
// still open: not when the leader is two losses clear (absences counting).
TEST_F(DayScreens, TheLastDayTellsOfTheTitleOnlyWhileItIsOpen) {
  struct Case {
    const char* name;
    int leader, second, third;  // losses of positions 5, 20 and 30; the rest lose 9
    int absent;                 // absent days of position 20
    bool told;
  };
  const std::vector<Case> cases = {
      {"two clear", 0, 2, 3, 0, false},   {"one clear", 0, 1, 4, 0, true},
      {"level", 1, 1, 3, 0, true},        {"clear by an absence", 0, 2, 5, 1, false},
      {"three clear", 2, 5, 5, 0, false}, {"a third one behind", 3, 5, 4, 0, true},
  };
  kyuujousettei = 1;
  day = 25;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int p = 0; p < 40; ++p) {
      const int losses = p == 5 ? c.leader : p == 20 ? c.second - c.absent : p == 30 ? c.third : 9;
      for (std::size_t d = 0; d < kBashoDays; ++d) {
        at(p).lostflag[d] = static_cast<int>(d) < losses ? 1 : 0;
        at(p).winflag[d] = static_cast<int>(d) >= losses && d < 14 ? 1 : 0;
      }
      kyuujou_day[static_cast<std::size_t>(slot(p))].fill(0);
    }
    for (int d = 0; d < c.absent; ++d) {
      kyuujou_day[static_cast<std::size_t>(slot(20))][static_cast<std::size_t>(13 - d)] = 1;
      at(20).winflag[static_cast<std::size_t>(13 - d)] = 0;
    }
    shown_again(&firstday);
    EXPECT_TRUE(drawn_at(entry_name(3610), 187, 369));
    EXPECT_EQ(drawn_at(entry_name(3611), 187, 385), c.told);
  }
}

// ---- pages ------------------------------------------------------------------------------------

TEST_F(DayScreens, FortyFiveBoutsMakeThreePagesAndTheArrowsStop) {
  bouts_below(45);  // pair b (positions 100 + 2b, 101 + 2b) is bout 44 - b
  firstday_view = kDayViewList;
  press(KEY_INPUT_DOWN);  // nothing below page 0
  press(KEY_INPUT_UP);
  firstday();
  EXPECT_NE(find_drawn("E3599 3 3"), nullptr);
  EXPECT_EQ(day_list_page, 1);
  EXPECT_EQ(game_state, kGameStateHub);
  EXPECT_EQ(screen_id, ScreenId::season);

  // Page 1 shows bouts 24 down to 5, its top bout lowest.
  shown_again(&firstday);
  EXPECT_NE(find_drawn("E3599 2 3"), nullptr);
  EXPECT_EQ(list_first(0), "R140");
  EXPECT_EQ(list_first(19), "R178");

  // A page past the last is lowered to it, and the up arrow stops there.
  plat::test::clear_drawn_text();
  day_list_page = 9;
  press(KEY_INPUT_UP);
  firstday();
  EXPECT_NE(find_drawn("E3599 1 3"), nullptr);
  EXPECT_EQ(day_list_page, 2);
  EXPECT_EQ(game_state, kGameStateQuit);  // nothing happened; the input ran dry
}

// ---- opening a wrestler ---------------------------------------------------------------------

struct OpenCase {
  const char* name;
  std::int32_t view;
  int x, row;    // the click: x, and the member index (line-up) or list row
  int selected;  // position
  std::int32_t list_mode;
  int h2h;  // position of the head-to-head opponent; -1 the page view is left alone
};

TEST_F(DayScreens, OpeningAWrestlerSetsTheOwnStableTab) {
  // Members at positions 50 (index 0, no bout), 30 (index 1) against 31, 33 (index 2) against 2.
  const std::vector<OpenCase> cases = {
      {"a member in the line-up", kDayViewLineUp, 300, 2, 33, 1, -1},
      {"an opponent in the line-up", kDayViewLineUp, 500, 2, 2, 0, -1},
      {"head to head in the line-up", kDayViewLineUp, 410, 1, 30, 1, 31},
      {"a first wrestler in the list", kDayViewList, 300, 0, 2, 0, -1},
      {"a second wrestler in the list", kDayViewList, 500, 0, 33, 0, -1},
      {"head to head in the list", kDayViewList, 410, 1, 30, 0, 31},
  };
  using Screen = std::function<void()>;
  const std::vector<std::pair<Screen, std::int32_t>> screens = {{&firstday, kGameStateHub},
                                                                {&lastday, kGameStateResults}};
  for (const auto& [screen, mark] : screens) {
    for (const OpenCase& c : cases) {
      SCOPED_TRACE(c.name + std::string(mark == kGameStateHub ? " (hub)" : " (results)"));
      restart_program();
      members({50, 30, 33});
      pair(30, 31);
      pair(33, 2);  // on the list's row 0: position 2 is east, so he is first
      rikisi_page_tab = 0;
      firstday_view = lastday_view = c.view;
      const int y = c.view == kDayViewLineUp ? member_y(c.row, 3) : list_y(c.row);
      click(c.x, y + 6);
      screen();
      EXPECT_EQ(game_state, mark);
      EXPECT_EQ(screen_id, ScreenId::own_heya_tab);
      EXPECT_EQ(selected_rikisi, slot(c.selected));
      EXPECT_EQ(rikisi_list_mode, c.list_mode);
      if (c.list_mode == 1) {
        EXPECT_EQ(own_list_row, 2 * (c.selected == 30 ? 1 : 2));
      } else {
        EXPECT_EQ(rikisi_page_no, c.selected / 20);
        EXPECT_EQ(rikisi_page_row, 2 * (c.selected % 20));
      }
      EXPECT_EQ(rikisi_page_tab, c.h2h < 0 ? 0 : 2);
      if (c.h2h >= 0) {
        EXPECT_EQ(aite_select[static_cast<std::size_t>(slot(c.selected))], slot(c.h2h));
      }
    }
  }
}

TEST_F(DayScreens, TheTitleRaceOpensAnyWrestlerFromTheRankingList) {
  season_rikisi_open(kOpenOther, slot(47), -1, kGameStateTitleRace);
  EXPECT_EQ(game_state, kGameStateTitleRace);
  EXPECT_EQ(screen_id, ScreenId::own_heya_tab);
  EXPECT_EQ(rikisi_page_no, 2);
  EXPECT_EQ(rikisi_page_row, 14);
}

// ---- leaving --------------------------------------------------------------------------------

TEST_F(DayScreens, TabsLeaveWithTheMarkAndProceedGoesOn) {
  struct Exit {
    const char* name;
    std::function<void()> input;
    std::int32_t state;  // 0: the screen's mark
    ScreenId screen;     // none: left as it was
  };
  const std::vector<Exit> exits = {
      {"system tab", [] { tab(0); }, 0, ScreenId::system_tab},
      {"records tab", [] { tab(4); }, 0, ScreenId::kiroku_tab},
      {"proceed tab", [] { click(587, 12); }, kGameStateRunning, ScreenId::none},
      {"Enter", [] { press(KEY_INPUT_RETURN); }, kGameStateRunning, ScreenId::none},
      {"keypad Enter", [] { press(KEY_INPUT_NUMPADENTER); }, kGameStateRunning, ScreenId::none},
  };
  for (const bool hub : {true, false}) {
    for (const Exit& e : exits) {
      SCOPED_TRACE(e.name + std::string(hub ? " (hub)" : " (results)"));
      restart_program();
      bouts_below(3);
      firstday_view = lastday_view = kDayViewList;
      const ScreenId before = screen_id;
      e.input();
      hub ? firstday() : lastday();
      EXPECT_EQ(game_state, e.state != 0 ? e.state : hub ? kGameStateHub : kGameStateResults);
      EXPECT_EQ(screen_id, e.screen == ScreenId::none ? before : e.screen);
      EXPECT_EQ(hub ? firstday_view : lastday_view, kDayViewList);
    }
  }
}

TEST_F(DayScreens, ViewButtonsEnterAgainInTheirView) {
  bouts_below(3);
  click_button_a(5);
  firstday();
  EXPECT_EQ(game_state, kGameStateHub);
  EXPECT_EQ(screen_id, ScreenId::season);
  EXPECT_EQ(firstday_view, kDayViewList);
  click_button_a(0);
  lastday_view = kDayViewList;
  lastday();
  EXPECT_EQ(game_state, kGameStateResults);
  EXPECT_EQ(lastday_view, kDayViewLineUp);
}

// ---- rematches --------------------------------------------------------------------------------

// While the bout editor is offered a rematch refuses every start until the
// pairing is changed; where it is not offered the refusal holds once a day
// and the next start fights the day as paired.
TEST_F(DayScreens, ARematchIsRefusedUntilChangedWhereTheEditorIsOffered) {
  struct Case {
    const char* what;
    std::int8_t play_mode, own_heya_only;
    bool refused_again;
  };
  const Case cases[] = {
      {"editor offered", 0, 0, true},
      {"the player trains his stable", 1, 0, false},
      {"the own stable only", 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    game_mode[kGameModePlayMode] = c.play_mode;
    game_mode[kGameModeOwnHeyaOnly] = c.own_heya_only;
    pair(0, 1, 0);  // met on the first day
    pair(0, 1);
    bouts_below(2);
    fast_forward_mode = kFastForwardOn;  // the rematch ends it
    fast_forward_year = 99;
    firstday_view = kDayViewLineUp;
    click(587, 12);
    click(10, 300);  // the press after the refusal
    firstday();
    EXPECT_EQ(fast_forward_mode, kFastForwardOff);
    EXPECT_EQ(fast_forward_day, kFastForwardNoDay);
    EXPECT_TRUE(drawn_at(entry_text(3616), 277, 390));
    EXPECT_TRUE(drawn_at(entry_text(4888), 277, 406));
    EXPECT_EQ(game_state, kGameStateHub);
    EXPECT_EQ(screen_id, ScreenId::season);
    EXPECT_EQ(firstday_view, kDayViewNone);

    plat::test::clear_drawn_text();
    press(KEY_INPUT_RETURN);
    click(10, 300);
    firstday();
    if (c.refused_again) {
      EXPECT_TRUE(drawn_at(entry_text(3618), 277, 390));
      EXPECT_TRUE(drawn_at(entry_text(4889), 277, 406));
      EXPECT_EQ(game_state, kGameStateHub);
      // The pairing changed (as in the editor): the day starts.
      pair(0, 2);
      pair(1, 3);
      plat::test::clear_drawn_text();
      press(KEY_INPUT_RETURN);
      firstday();
    }
    EXPECT_TRUE(drawn_at(entry_text(3617), 187, 369));
    EXPECT_EQ(game_state, kGameStateRunning);

    // The next day refuses its own rematch again.
    ++day;
    pair(0, 1);
    press(KEY_INPUT_RETURN);
    press(KEY_INPUT_RETURN);
    firstday();
    EXPECT_TRUE(drawn_at(entry_text(3618), 277, 390));
    EXPECT_TRUE(drawn_at(entry_text(4889), 277, 406));
    EXPECT_EQ(firstday_view, kDayViewNone);
  }
}

TEST_F(DayScreens, ARematchIsMarkedRedOnlyOnItsPage) {
  bouts_below(25);
  pair(148, 149, 1);  // bout 0, on page 1
  const unsigned red = GetColor(230, 0, 0);
  day_list_page = 1;
  tab(1);
  firstday();
  EXPECT_EQ(firstday_view, kDayViewList);
  const int row = 24 - 20;  // bout 0 is the page's row 4
  expect_drawn(entry_text(4881), 415, list_y(row), red);
  expect_drawn(entry_text(3605), 187, 417, red);
  expect_drawn(entry_text(3606), 187, 433, red);
  EXPECT_EQ(times_drawn(entry_text(4881)), 1);

  day_list_page = 0;
  shown_again(&firstday);
  EXPECT_EQ(find_entry(4881), nullptr);
  EXPECT_EQ(find_entry(3605), nullptr);
  // The start is refused whatever page is shown.
  click(587, 12);
  firstday();
  EXPECT_TRUE(drawn_at(entry_text(3616), 277, 390));
}

TEST_F(DayScreens, TheEditorButtonOnlyWhenOffered) {
  bouts_below(3);
  firstday_view = kDayViewList;
  click(600, 375);
  click(620, 460);  // the editor's opening press
  click(80, 65);    // its confirm button: the pairing as it was
  firstday();
  EXPECT_TRUE(drawn_at(entry_text(3604), 580, 369));
  EXPECT_NE(find_entry(6224), nullptr);  // the editor's screen
  EXPECT_TRUE(drawn_at(entry_text(3613), button_table_a.left[4], button_table_a.top[4]));
  EXPECT_EQ(game_state, kGameStateHub);
  EXPECT_EQ(firstday_view, kDayViewList);

  plat::test::clear_drawn_text();
  restart_kit();
  game_mode[kGameModePlayMode] = 1;
  click(600, 375);
  firstday();
  EXPECT_EQ(find_entry(3604), nullptr);
  EXPECT_TRUE(drawn_at(entry_text(3614), button_table_a.left[4], button_table_a.top[4]));
  EXPECT_EQ(game_state, kGameStateQuit);  // the click did nothing; the input ran dry
}

// ---- fast forward ---------------------------------------------------------------------------

// Until its date the hub shows only the progress screen (once) and the
// results nothing.
TEST_F(DayScreens, FastForwardShowsOnlyTheProgressUntilItsDate) {
  struct Case {
    int target_year, target_month;
    bool stops;
  };
  // The running date is year 3, month 5.
  const std::vector<Case> cases = {{4, 1, false}, {3, 7, false}, {3, 5, true}, {3, 3, true}, {2, 11, true}};
  for (const bool hub : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.target_year) + "/" + std::to_string(c.target_month) + (hub ? " hub" : " results"));
      restart_program();
      bouts_below(3);
      fast_forward_mode = kFastForwardOn;
      fast_forward_year = c.target_year;
      fast_forward_month = c.target_month;
      fast_forward_day = kFastForwardNoDay;
      const int presented = plat::test::present_count();
      tab(1);
      hub ? firstday() : lastday();
      EXPECT_EQ(fast_forward_mode, c.stops ? kFastForwardOff : kFastForwardOn);
      const bool progress = hub && !c.stops;
      EXPECT_EQ(plat::test::present_count() > presented, c.stops || progress);
      EXPECT_EQ(find_entry(3620) != nullptr, progress);
      EXPECT_EQ(game_state, c.stops ? (hub ? kGameStateHub : kGameStateResults) : kGameStateRunning);
    }
  }
}

// ---- the results ------------------------------------------------------------------------------

// The results name the day's kimarite the text table pairs with the stored
// technique, not the stored text, in the line-up and in the list.
TEST_F(DayScreens, ResultsNameTheKimariteNotTheStoredText) {
  kimarite_pair_set();
  set_entry(4852, "%s");
  set_entry(4859, "%s");
  members({40});
  pair(40, 41);
  at(40).winflag[today()] = 1;
  at(41).lostflag[today()] = 1;
  for (const int p : {40, 41}) text_field_set(at(p).kimarite[today()], kStoredForce);
  for (const std::int32_t view : {kDayViewLineUp, kDayViewList}) {
    SCOPED_TRACE(view);
    lastday_view = view;
    shown_again(&lastday);
    EXPECT_EQ(times_drawn(kShownYorikiri), 1);
    EXPECT_EQ(times_drawn_holding(kStoredForce), 0);
  }
}

TEST_F(DayScreens, ADefaultWinCarriesTheWinnerMarkAndNoReplay) {
  members({40, 41});
  absent_opponent(40);
  pair(41, 43);  // both west: 41 is first
  at(43).winflag[today()] = 1;
  right_click(410, member_y(0, 2) + 6);  // the absent opponent's row: nothing
  tab(1);
  lastday();
  EXPECT_TRUE(drawn_at(entry_text(4853), 363, member_y(0, 2)));
  EXPECT_TRUE(drawn_at(entry_text(4857), 462, member_y(0, 2)));
  EXPECT_FALSE(drawn_at(entry_text(4853), 363, member_y(1, 2)));
  EXPECT_TRUE(drawn_at(entry_text(4856), 446, member_y(1, 2)));
  EXPECT_TRUE(replays.empty());
  EXPECT_EQ(screen_id, ScreenId::heya_tab);

  // In the list too: bout 1, position 40's default win, is row 0.
  plat::test::clear_drawn_text();
  lastday_view = kDayViewList;
  right_click(410, list_y(0) + 6);
  tab(1);
  lastday();
  EXPECT_TRUE(drawn_at(entry_text(4860), 373, list_y(0)));
  EXPECT_TRUE(drawn_at(entry_text(4861), 446, list_y(1)));
  EXPECT_TRUE(replays.empty());
}

TEST_F(DayScreens, ARightClickReplaysAndComesBackToThePage) {
  bouts_below(30);
  lastday_view = kDayViewList;
  day_list_page = 1;
  right_click(410, list_y(9) + 6);  // bout 0: positions 158 and 159
  lastday();
  ASSERT_EQ(replays.size(), 1u);
  EXPECT_EQ(replays[0].first_id, 5158);
  EXPECT_EQ(replays[0].second_id, 5159);
  EXPECT_EQ(replays[0].year, 3);
  EXPECT_EQ(replays[0].month, 5);
  EXPECT_EQ(replays[0].first_name, "R158");
  EXPECT_EQ(replays[0].second_name, "R159");
  EXPECT_EQ(game_state, kGameStateResults);
  EXPECT_EQ(screen_id, ScreenId::season);

  shown_again(&lastday);
  EXPECT_NE(find_drawn("E3582 1 2"), nullptr);
  EXPECT_TRUE(drawn_at(entry_text(4859), 389, list_y(9)));
  // The hub shows the same page.
  firstday_view = kDayViewList;
  shown_again(&firstday);
  EXPECT_NE(find_drawn("E3599 1 2"), nullptr);
}

// ---- both languages -------------------------------------------------------------------------

TEST_F(DayScreens, BothLanguagesFitAndTakeTheirArguments) {
  auto cp = [](const char* utf8) { return plat::cp932_from_utf8(utf8); };
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(lang));
    ASSERT_TRUE(real_texts_load(lang));
    const bool jp = lang == 0;
    for (int c = 0; c < 10; ++c)
      text_field_set(banduke_name[static_cast<std::size_t>(c)], cp(jp ? "前頭" : "Maegasira"));
    text_field_set(heya_name[0], cp(jp ? "大日本山岳" : "Takanohana"));
    members({40, 41, 44});
    // The longest texts of each field, a default win, a rematch, a bout without a rank number.
    auto card = [&] {
      for (int p = 0; p < 60; ++p) {
        text_field_set(sikona_table[static_cast<std::size_t>(slot(p))], cp(jp ? "大日本山岳" : "Wakatakaxx"));
        text_field_set(banduke_label[static_cast<std::size_t>(slot(p))], cp(jp ? "前" : "M"));
        text_field_set(at(p).kimarite[today()], cp(jp ? "押し出し" : "oshidasi"));
        at(p).winflag[today()] = static_cast<std::int8_t>(p % 2);
        at(p).lostflag[0] = 1;
        at(p).aite_win[static_cast<std::size_t>(slot(p ^ 1))] = 99;
      }
      absent_opponent(40);
      pair(41, 42);
      pair(44, 45, 0);
      pair(44, 45);
      pair(0, 1);
      for (int p = 46; p < 58; p += 2) pair(p, p + 1);
    };
    for (const int d : {11, 13, 25}) {
      day = d;
      card();
      for (const std::int32_t view : {kDayViewLineUp, kDayViewNone, kDayViewList}) {
        // The hub turns to the list on a rematch day; the view stands as set on day 11.
        firstday_view = view;
        tab(1);
        firstday();
        lastday_view = view == kDayViewNone ? kDayViewLineUp : view;
        tab(1);
        lastday();
      }
    }
    game_mode[kGameModePlayMode] = 1;  // no editor: a refused start fights the next time
    day = 24;
    card();
    press(KEY_INPUT_RETURN);
    click(10, 300);
    firstday();  // refused by Enter
    click(587, 12);
    firstday();  // fought by the proceed tab
    day = 25;
    card();
    click(587, 12);
    click(10, 300);
    firstday();  // refused by the proceed tab
    press(KEY_INPUT_RETURN);
    firstday();  // fought by Enter
    for (const int n : {3615, 3616, 3617, 3618, 4888, 4889, 3607, 3610, 3611, 3588, 3589, 3590, 3592})
      EXPECT_NE(find_entry(n), nullptr) << n;
    check_drawn_text();
    check_format_mismatches();
    plat::test::clear_drawn_text();
    game_mode[kGameModePlayMode] = 0;
  }
}

}  // namespace

namespace {

// The hub and the results in every view, with the pictures, in both
// languages on the world with the longest data: the first day, a middle day
// and the last; twenty members of the player's stable; every page of a list
// of 45 bouts with an absent opponent, a rematch and a default win; the
// list's names at its size.
TEST_F(DayScreens, EveryViewAsAPlayerSeesIt) {
  sweep([&](std::uint8_t lang) {
    ASSERT_TRUE(pictures_load());
    std::vector<int> own;
    for (int p = 0; p < 40; p += 2) own.push_back(p);
    members(own);
    for (const int d : {11, 13, 25}) {
      SCOPED_TRACE(d);
      day = d;
      for (int p = 0; p < 90; ++p) {
        text_field_set(at(p).kimarite[today()], longest_kimarite_tag());
        at(p).winflag[today()] = static_cast<std::int8_t>(p % 2);
        at(p).lostflag[today()] = static_cast<std::int8_t>(1 - p % 2);
        at(p).aite_win[static_cast<std::size_t>(slot(p ^ 1))] = 99;
        at(p).aite_lost[static_cast<std::size_t>(slot(p ^ 1))] = 99;
      }
      for (int p = 0; p < 90; p += 2) pair(p, p + 1);
      absent_opponent(10);
      if (d > 11) pair(12, 13, 0);  // a rematch
      for (const std::int32_t view : {kDayViewLineUp, kDayViewNone, kDayViewList}) {
        for (void (*screen)() : {&firstday, &lastday}) {
          (screen == &firstday ? firstday_view : lastday_view) = view;
          day_list_page = 0;
          if (view == kDayViewList)
            for (int k = 0; k < 3; ++k) press(KEY_INPUT_UP);
          tab(1);
          plat::test::clear_drawn_text();
          screen();
          if (screen == &firstday && d == 11 && view != kDayViewNone)
            frame_keep("DayScreens.hub." + std::to_string(view) + (lang == 0 ? ".jpn" : ".eng"));
          // The list's ranked names keep its size: a rank name too long for
          // the place gives way to the short label.
          for (const DrawnText& t : plat::test::drawn_text()) {
            if (view == kDayViewList && (t.x == 279 || t.x == 264 || t.x == 462) && t.y > 40 && t.y < 360) {
              EXPECT_EQ(t.size, 12) << t.text;
            }
          }
        }
      }
    }
  });
}

}  // namespace
