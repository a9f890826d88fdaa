// The wrestler browser's controls as a player uses them: the list switches
// (empty lists, places past a shrunk list's end), rows, pages, keys and the
// search; the watch buttons with their place rule and the hand-operated
// refusal; the side panel's views with their rows, arrows, replays, swap and
// opponent choice; and the parts a screen does not offer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../bout/driver/recording_files.h"
#include "model/saved.h"
#include "model/world.h"
#include "model/wrestler_page.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/wrestlers/browser.h"
#include "screens/wrestlers/rikisi_page.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "world/derived_lists.h"
#include "wrestler_screens_fixture.h"

namespace {

using namespace wrestler_screens;
using testing_support::cancel;
using testing_support::click;
using testing_support::press;
using testing_support::type;
namespace t = plat::test;

constexpr int kW = 100;      // of stable 0, the player's
constexpr int kOther = 205;  // of stable 5

// Input held back behind a prompt's last answer, so that the queue is not
// empty (the window gone) while the browser draws again.
constexpr int kAfterPrompt = 1000;

int draws = 0;
// The caller's picture: the frame and the page of the selected wrestler.
void page() {
  ++draws;
  ui_frame_screen();
  rikisi_page_draw(selected_rikisi);
}

class Browser : public WrestlerScreens {
 protected:
  void SetUp() override {
    WrestlerScreens::SetUp();
    browser_world("past_bout", kW);
    rikisi_list_mode = kListBanduke;
    draws = 0;
    keep_frames();
  }

  // One press as a player gives it, then the browser's turn: its result.
  int turn(const std::function<void()>& input) {
    // The picture the player answers, not counted among the browser's draws.
    if (picture_first) {
      ui_frame_screen();
      rikisi_page_draw(selected_rikisi);
      present_frame();
    }
    input();
    wait_input_release_press();
    return rikisi_browser_input(parts, &page);
  }
  int at_point(int x, int y) {
    return turn([&] { click(x, y); });
  }
  int right_at(int x, int y) {
    return turn([&] { t::queue_click(x, y, 2); });
  }
  int key(int scan_code) {
    return turn([&] { press(scan_code); });
  }
  // A search opened at (x, y) and answered by wrestler number.
  int search_by_number(int x, int y, const char* number) {
    return turn([&] {
      click(x, y);
      t::queue_wait(1);
      type("4");
      t::queue_wait(1);
      type(number);
      t::queue_wait(kAfterPrompt);
    });
  }
  int list_tab(int m) { return at_point(10 + 37 * m, 66); }
  int list_row(int i) { return at_point(button_table_a.left[at(2 * i + 1)] + 5, button_table_a.top[at(2 * i)] + 5); }
  int side_slot(int k, bool right = false) {
    const int x = button_table_b.left[at(k)] + 10, y = button_table_b.top[at(k)] + 8;
    return right ? right_at(x, y) : at_point(x, y);
  }
  int view_tab(int v) { return at_point(482 + 34 * v, 53); }
  int page_back() { return at_point(156, 86); }
  int page_forward() { return at_point(174, 86); }
  int corner_back() { return at_point(609, 70); }
  int corner_forward() { return at_point(627, 70); }
  int watch_on() { return at_point(570, 32); }
  int watch_off() { return at_point(610, 32); }

  // Some picture presented since keep_frames drew entry n.
  bool shown(int n) const {
    for (const Frame& f : frames) {
      for (const auto& d : f) {
        if (d.text == entry_name(n) || d.text.rfind(entry_name(n) + " ", 0) == 0) return true;
      }
    }
    return false;
  }
  bool shown_text(const std::string& text) const {
    for (const Frame& f : frames) {
      for (const auto& d : f) {
        if (d.text == text) return true;
      }
    }
    return false;
  }

  static void watched(const std::vector<int>& slots) {
    for (auto& r : rikisi_table) r.kansenflag = 0;
    for (const int s : slots) rec(s).kansenflag = 1;
    kansen_list_rebuild();
  }
  static std::vector<int> watch_list() { return {kansen_list.begin(), kansen_list.begin() + kansen_count}; }
  static int kansen_place() { return 20 * kansen_page_no + kansen_page_row / 2; }

  // The recordings hold one bout of ids a and b in (y, m).
  void recording(int y, int m, int a, int b) {
    std::filesystem::remove_all(folder / "data/dat");
    recording_files::Writer(folder).day(1, y, m, 11, {recording_files::bout_of(y, m, 11, a, b, 3)});
  }
  // The summary page of a recorded bout was shown, with these two names.
  bool summary_shown(const std::string& first, const std::string& second) const {
    return shown(8822) && shown_text(echoed(8858, first)) && shown_text(echoed(8860, second));
  }
  // A right click on side-panel slot k, then the summary page's back button
  // (or a press for the reader's message).
  int replay(int k) {
    return turn([k] {
      t::queue_click(button_table_b.left[at(k)] + 10, button_table_b.top[at(k)] + 8, 2);
      t::queue_wait(1);
      click(40, 28);
    });
  }

  BrowserParts parts{true, true};
  // Each turn answers the page drawn before it (off where a test sets what
  // the page would read, such as the side panel's bouts).
  bool picture_first = true;
};

// ---- lists ----------------------------------------------------------------------------------

TEST_F(Browser, ListSwitchesSelectTheRememberedPlaceAndEmptyListsKeepTheSelection) {
  rec(30).kansenflag = 1;
  rec(60).kansenflag = 1;
  rec(90).sousaflag = 1;  // operated by hand, not yet watched
  kansen_count = 0;       // the list as last built
  kansen_page_no = 1;     // past the end of the list it will be
  kansen_page_row = 6;

  EXPECT_EQ(list_tab(kListKansen), 1);
  EXPECT_EQ(rikisi_list_mode, kListKansen);
  EXPECT_EQ(rec(90).kansenflag, 1);
  EXPECT_EQ(watch_list(), (std::vector<int>{30, 60, 90}));
  EXPECT_EQ(selected_rikisi, 90);  // the last entry
  EXPECT_EQ(kansen_page_no, 0);
  EXPECT_EQ(kansen_page_row, 4);
  EXPECT_EQ(draws, 1);

  EXPECT_EQ(list_tab(kListKansen), 0);  // already shown
  EXPECT_EQ(draws, 1);

  // Empty lists: the mode changes, the wrestler stays, the place goes to
  // row 0 of page 0.
  rinne_count = 0;
  rinne_page_no = 2;
  rinne_page_row = 6;
  kyuujou_count = 0;
  kyuujou_list_page = 1;
  kyuujou_list_row = 38;
  EXPECT_EQ(list_tab(kListRinne), 1);
  EXPECT_EQ(rikisi_list_mode, kListRinne);
  EXPECT_EQ(selected_rikisi, 90);
  EXPECT_EQ(rinne_page_no, 0);
  EXPECT_EQ(rinne_page_row, 0);
  EXPECT_EQ(list_tab(kListKyuujou), 1);
  EXPECT_EQ(rikisi_list_mode, kListKyuujou);
  EXPECT_EQ(selected_rikisi, 90);
  EXPECT_EQ(kyuujou_list_page, 0);
  EXPECT_EQ(kyuujou_list_row, 0);

  // The own stable's place past its end goes back to its first row.
  own_list_row = 38;
  EXPECT_EQ(list_tab(kListOwnHeya), 1);
  EXPECT_EQ(own_list_row, 0);
  EXPECT_EQ(selected_rikisi, 0);

  EXPECT_EQ(list_tab(kListBanduke), 1);
  EXPECT_EQ(selected_rikisi, kW);

  rinne_list[0] = 7;
  rinne_list[1] = 8;
  rinne_count = 2;
  rinne_page_no = 3;
  EXPECT_EQ(list_tab(kListRinne), 1);
  EXPECT_EQ(selected_rikisi, 8);
  EXPECT_EQ(rinne_page_no, 0);
  EXPECT_EQ(rinne_page_row, 2);

  kyuujou_list[0] = 40;
  kyuujou_count = 1;
  kyuujou_list_page = 0;
  kyuujou_list_row = 0;
  EXPECT_EQ(list_tab(kListKyuujou), 1);
  EXPECT_EQ(selected_rikisi, 40);

  // The reincarnation list is there only while play_mode is 0.
  game_mode[kGameModePlayMode] = 1;
  EXPECT_EQ(list_tab(kListRinne), 0);
  EXPECT_EQ(rikisi_list_mode, kListKyuujou);
}

TEST_F(Browser, TheBanzukeListsLastPageHoldsEightRows) {
  rikisi_page_no = 35;
  rikisi_page_row = 14;
  selected_rikisi = 707;
  EXPECT_EQ(key(KEY_INPUT_DOWN), 0);
  for (const int i : {8, 12, 19}) EXPECT_EQ(list_row(i), 0) << i;
  EXPECT_EQ(page_forward(), 0);
  EXPECT_EQ(selected_rikisi, 707);

  EXPECT_EQ(list_row(3), 1);
  EXPECT_EQ(selected_rikisi, 703);
  EXPECT_EQ(rikisi_page_row, 6);
  EXPECT_EQ(key(KEY_INPUT_UP), 1);
  EXPECT_EQ(selected_rikisi, 702);

  EXPECT_EQ(page_back(), 1);
  EXPECT_EQ(rikisi_page_no, 34);
  EXPECT_EQ(rikisi_page_row, 0);
  EXPECT_EQ(selected_rikisi, 680);

  rikisi_page_no = 0;
  rikisi_page_row = 0;
  selected_rikisi = 0;
  EXPECT_EQ(key(KEY_INPUT_UP), 0);
  EXPECT_EQ(page_back(), 0);
}

TEST_F(Browser, AnOwnStableRowTakesTheWrestlerDrawnThere) {
  rec(0).heyaID = 1;  // left the stable; the member list is not rebuilt yet
  rikisi_list_mode = kListOwnHeya;
  own_list_row = 0;
  EXPECT_EQ(list_row(1), 1);
  EXPECT_EQ(selected_rikisi, 100);
  EXPECT_EQ(own_list_row, 2);
  EXPECT_EQ(list_row(14), 0);  // 14 wrestlers are drawn
  own_list_row = 26;
  selected_rikisi = 700;
  EXPECT_EQ(key(KEY_INPUT_DOWN), 0);
  EXPECT_EQ(key(KEY_INPUT_UP), 1);
  EXPECT_EQ(selected_rikisi, 650);
  EXPECT_EQ(page_forward(), 0);  // one page
  EXPECT_EQ(page_back(), 0);
}

TEST_F(Browser, KeysCrossThePagesOfFortyWatchedWrestlers) {
  std::vector<int> forty;
  for (int s = 300; s < 340; ++s) forty.push_back(s);
  watched(forty);
  kansen_page_no = 0;
  kansen_page_row = 0;
  ASSERT_EQ(list_tab(kListKansen), 1);
  EXPECT_EQ(selected_rikisi, 300);
  for (int k = 0; k < 19; ++k) key(KEY_INPUT_DOWN);
  EXPECT_EQ(selected_rikisi, 319);
  EXPECT_EQ(key(KEY_INPUT_DOWN), 1);
  EXPECT_EQ(kansen_page_no, 1);
  EXPECT_EQ(kansen_page_row, 0);
  EXPECT_EQ(selected_rikisi, 320);
  for (int k = 0; k < 19; ++k) key(KEY_INPUT_DOWN);
  EXPECT_EQ(kansen_page_row, 38);
  EXPECT_EQ(selected_rikisi, 339);
  EXPECT_EQ(key(KEY_INPUT_DOWN), 0);
  EXPECT_EQ(page_forward(), 0);

  kansen_page_row = 0;
  EXPECT_EQ(key(KEY_INPUT_UP), 1);
  EXPECT_EQ(kansen_page_no, 0);
  EXPECT_EQ(kansen_page_row, 38);
  EXPECT_EQ(selected_rikisi, 319);
  EXPECT_EQ(page_forward(), 1);
  EXPECT_EQ(selected_rikisi, 320);
  EXPECT_EQ(page_back(), 1);
  EXPECT_EQ(kansen_page_row, 0);
  EXPECT_EQ(selected_rikisi, 300);
}

TEST_F(Browser, AShrunkListStepsBackFromPastItsEnd) {
  kyuujou_list[0] = 40;
  kyuujou_list[1] = 41;
  kyuujou_count = 2;
  rikisi_list_mode = kListKyuujou;
  kyuujou_list_page = 2;  // the list held more wrestlers when this was left
  kyuujou_list_row = 0;
  EXPECT_EQ(key(KEY_INPUT_DOWN), 0);
  EXPECT_EQ(page_forward(), 0);
  EXPECT_EQ(page_back(), 1);
  EXPECT_EQ(kyuujou_list_page, 1);
  EXPECT_EQ(selected_rikisi, kW);  // no entry there
  EXPECT_EQ(key(KEY_INPUT_UP), 1);
  EXPECT_EQ(kyuujou_list_page, 0);
  EXPECT_EQ(kyuujou_list_row, 38);
  EXPECT_EQ(page_back(), 0);
  EXPECT_EQ(list_row(1), 1);
  EXPECT_EQ(selected_rikisi, 41);
}

TEST_F(Browser, TheSearchPlacesTheBanzukeListOnTheWrestlerFound) {
  EXPECT_EQ(search_by_number(127, 85, "1345"), 1);
  EXPECT_EQ(selected_rikisi, 345);
  EXPECT_EQ(rikisi_page_no, 17);
  EXPECT_EQ(rikisi_page_row, 10);

  rikisi_list_mode = kListKansen;  // the search is the banzuke list's
  EXPECT_EQ(at_point(127, 85), 0);
}

// ---- the watch buttons ------------------------------------------------------------------

TEST_F(Browser, WatchButtonsKeepThePlaceOnItsWrestler) {
  struct Case {
    const char* what;
    std::vector<int> before;
    int place;  // entry of the remembered place (page 20 entries)
    int pick;
    bool on;
    std::vector<int> after;
    int want_place;
  };
  const std::vector<Case> cases = {
      {"watching above the place", {10, 20, 30}, 1, 5, true, {5, 10, 20, 30}, 2},
      {"watching below the place", {10, 20, 30}, 1, 25, true, {10, 20, 25, 30}, 1},
      {"unwatching above the place", {10, 20, 30}, 1, 10, false, {20, 30}, 0},
      {"unwatching below the place", {10, 20, 30}, 1, 30, false, {10, 20}, 1},
      {"unwatching the place's wrestler", {10, 20, 30}, 1, 20, false, {10, 30}, 1},
      {"unwatching the last at the place", {10, 20, 30}, 2, 30, false, {10, 20}, 1},
      {"unwatching the only one", {10}, 0, 10, false, {}, 0},
      {"a place past the end is on the last entry first", {10, 20, 30}, 30, 5, true, {5, 10, 20, 30}, 3},
      {"an empty list's place is row 0", {}, 45, 5, true, {5}, 0},
      {"across a page", {}, 19, 0, true, {}, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int> before = c.before, after = c.after;
    if (std::string(c.what) == "across a page") {  // 25 watched, the place on row 19 of page 0
      for (int s = 100; s < 125; ++s) before.push_back(s);
      after = before;
      after.insert(after.begin(), 0);
    }
    watched(before);
    kansen_page_no = c.place / 20;
    kansen_page_row = 2 * (c.place % 20);
    selected_rikisi = c.pick;
    EXPECT_EQ(c.on ? watch_on() : watch_off(), 1);
    EXPECT_EQ(watch_list(), after);
    EXPECT_EQ(kansen_place(), c.want_place);
    EXPECT_EQ(selected_rikisi, c.pick);  // the list is not shown
  }
}

TEST_F(Browser, WatchButtonsOnTheShownListSelectThePlace) {
  watched({10, 20, 30});
  kansen_page_no = 0;
  kansen_page_row = 2;
  rikisi_list_mode = kListKansen;
  selected_rikisi = 20;
  EXPECT_EQ(watch_off(), 1);
  EXPECT_EQ(selected_rikisi, 30);  // now at the place
  EXPECT_EQ(watch_on(), 0);        // already watched
  selected_rikisi = 25;
  EXPECT_EQ(watch_off(), 0);  // not watched
  EXPECT_EQ(watch_on(), 1);
  EXPECT_EQ(selected_rikisi, 30);
  EXPECT_EQ(kansen_place(), 2);
}

TEST_F(Browser, AHandOperatedWrestlerStaysWatched) {
  watched({kW});
  rec(kW).sousaflag = 1;
  frames.clear();
  EXPECT_EQ(watch_off(), 1);
  EXPECT_EQ(rec(kW).kansenflag, 1);
  ASSERT_FALSE(frames.empty());
  bool red_notice = false;
  for (const auto& d : frames.back()) {
    red_notice |= d.text == entry_name(7335) && d.x == 187 && d.y == 459 && d.color == colour_warning();
  }
  EXPECT_TRUE(red_notice);
  EXPECT_EQ(draws, 1);
}

// ---- view 0 -----------------------------------------------------------------------------

TEST_F(Browser, RunningTournamentRows) {
  day = 13;  // days 1-3 shown
  rec(kW).aite = {kOther, kAiteAbsent, kAiteNone, 300};
  rikisi_page_tab = 0;
  history_pick = 0;
  rikisi_list_mode = kListOwnHeya;

  for (const int d : {1, 2, 3}) {
    SCOPED_TRACE(d);
    EXPECT_EQ(side_slot(2 * d + 4), 0);
    EXPECT_EQ(side_slot(2 * d + 5), 0);
    EXPECT_EQ(side_slot(2 * d + 5, true), 0);
  }
  EXPECT_EQ(selected_rikisi, kW);

  EXPECT_EQ(side_slot(5), 1);  // the head-to-head; his own stable's list stays
  EXPECT_EQ(rikisi_page_tab, 2);
  EXPECT_EQ(aite_select[kW], kOther);
  EXPECT_EQ(rikisi_list_mode, kListOwnHeya);
  rikisi_page_tab = 0;

  rec(kW).aite[1] = 150;  // the same stable
  EXPECT_EQ(side_slot(6), 1);
  EXPECT_EQ(selected_rikisi, 150);
  EXPECT_EQ(rikisi_list_mode, kListOwnHeya);
  EXPECT_EQ(rikisi_page_no, 7);
  EXPECT_EQ(rikisi_page_row, 20);

  selected_rikisi = kW;
  EXPECT_EQ(side_slot(4), 1);
  EXPECT_EQ(selected_rikisi, kOther);
  EXPECT_EQ(rikisi_list_mode, kListBanduke);
  EXPECT_EQ(rikisi_page_no, 10);
  EXPECT_EQ(rikisi_page_row, 10);

  // The head-to-head of a wrestler of another stable shows the banzuke list.
  rikisi_list_mode = kListKansen;
  rec(kOther).aite[0] = kW;
  EXPECT_EQ(side_slot(5), 1);
  EXPECT_EQ(aite_select[kOther], kW);
  EXPECT_EQ(rikisi_list_mode, kListBanduke);

  // The replay of day 1: this tournament's date and the two of today.
  selected_rikisi = kW;
  rikisi_page_tab = 0;
  recording(10, 3, 1000 + kW, 1000 + kOther);
  frames.clear();
  EXPECT_EQ(replay(5), 1);
  EXPECT_TRUE(summary_shown("R100", "R205"));
}

TEST_F(Browser, PastTournamentRowsFollowOnlyTheWrestlerOfThatDay) {
  basho_count = 3;
  history_pick = 2;
  rikisi_page_tab = 0;
  auto& days = rec(kW).hist_aite[1];
  days.fill(kAiteNone);
  days[0] = kOther;
  days[1] = kAiteAbsent;
  days[2] = 300;  // a recruit holds the slot now
  std::vector<ResultsBlock> blocks(2, block_of_today());
  BashoResultBlock& r = blocks[0].slots[at(kW)];
  bout_set(r, 0, kOther, 1000 + kOther, "R205", true, "Y", 30);
  r.aite[1] = kAiteAbsent;
  r.aite_id[1] = kAiteAbsentId;
  r.winflag[1] = 1;
  bout_set(r, 2, 300, 7777, "Old", false, "Z", 20);
  results_write(blocks);
  page();  // the picture the player sees fills panel_basho_bouts

  EXPECT_EQ(side_slot(8), 0);  // day 3: the recruit is not followed
  EXPECT_EQ(side_slot(9), 0);
  for (const int k : {6, 7}) EXPECT_EQ(side_slot(k), 0) << k;  // day 2: absent
  EXPECT_EQ(side_slot(7, true), 0);

  // The replay of day 3 with the values as recorded: two tournaments back is
  // month 11 of the year before.
  recording(9, 11, 1000 + kW, 7777);
  frames.clear();
  EXPECT_EQ(replay(9), 1);
  EXPECT_TRUE(summary_shown("R100", "Old"));

  // A day without a bout is offered too; the reader tells there is none.
  frames.clear();
  EXPECT_EQ(replay(13), 1);
  EXPECT_FALSE(shown(8822));

  EXPECT_EQ(side_slot(4), 1);
  EXPECT_EQ(selected_rikisi, kOther);
}

TEST_F(Browser, PastTheHistoriesNoOpponentIsFollowed) {
  basho_count = 200;
  history_pick = 181;
  rikisi_page_tab = 0;
  for (auto& t : rec(kW).hist_aite) t.fill(kOther);
  panel_basho_bouts.past_bout_aite_id.fill(1000 + kOther);
  picture_first = false;
  testing_support::layout_check(false);  // no picture: the bouts are set as the page would read them
  EXPECT_EQ(side_slot(4), 0);
  EXPECT_EQ(side_slot(5), 0);
  EXPECT_EQ(selected_rikisi, kW);
  EXPECT_EQ(rikisi_page_tab, 0);
  history_pick = 180;  // the last tournament they hold
  EXPECT_EQ(side_slot(4), 1);
  EXPECT_EQ(selected_rikisi, kOther);
}

TEST_F(Browser, TournamentArrowsRunFromTheRunningOneToTheFirst) {
  basho_count = 2;
  history_pick = 0;
  rikisi_page_tab = 0;
  EXPECT_EQ(corner_back(), 0);
  EXPECT_EQ(corner_forward(), 1);
  EXPECT_EQ(corner_forward(), 1);
  EXPECT_EQ(history_pick, 2);
  EXPECT_EQ(corner_forward(), 0);
  EXPECT_EQ(corner_back(), 1);
  EXPECT_EQ(history_pick, 1);
}

// ---- view 1 ---------------------------------------------------------------------------------

TEST_F(Browser, CareerRowsOpenTheirTournament) {
  rikisi_page_tab = 1;
  for (int k = 0; k < 20; ++k) rec(kW).hist_touzai[at(k)] = 0;
  history_last_page[kW] = 1;
  history_page[kW] = 0;
  EXPECT_EQ(side_slot(2 * 2 + 5), 1);
  EXPECT_EQ(history_pick, 3);
  EXPECT_EQ(rikisi_page_tab, 0);

  rikisi_page_tab = 1;
  EXPECT_EQ(corner_back(), 0);
  EXPECT_EQ(corner_forward(), 1);
  EXPECT_EQ(history_page[kW], 1);
  EXPECT_EQ(corner_forward(), 0);
  EXPECT_EQ(side_slot(2 * 2 + 4), 0);  // entry 20: before his first tournament
  EXPECT_EQ(side_slot(2 * 1 + 4), 1);
  EXPECT_EQ(history_pick, 20);
}

// ---- view 2 ---------------------------------------------------------------------------------

// The tournament `n` before month m of year y, counted back one month at a time.
std::pair<int, int> tournament_before(int y, int m, int n) {
  for (int k = 0; k < n; ++k) {
    do {
      if (--m == 0) {
        m = 12;
        --y;
      }
    } while (m % 2 == 0);
  }
  return {y, m};
}

TEST_F(Browser, MeetingRowsReplayTheirTournamentInEveryMonth) {
  rikisi_page_tab = 2;
  aite_select[kW] = kOther;
  basho_count = 20;
  EXPECT_EQ(tournament_before(10, 1, 1), std::make_pair(9, 11));  // January's first row
  for (int m = 1; m <= 12; ++m) {
    for (const int i : {0, 1, 5, 6, 14}) {
      SCOPED_TRACE(std::to_string(m) + "/" + std::to_string(i));
      year = 10;
      month = m;
      const auto [y, mo] = tournament_before(10, m, i + 1);
      recording(y, mo, 1000 + kOther, 1000 + kW);
      frames.clear();
      EXPECT_EQ(replay(2 * i + 11), 1);
      EXPECT_TRUE(summary_shown("R205", "R100"));
    }
  }
  // Before year 1 nothing is offered; a left click is no replay.
  year = 1;
  month = 1;
  EXPECT_EQ(side_slot(11, true), 0);
  year = 10;
  EXPECT_EQ(side_slot(11), 0);
}

TEST_F(Browser, SwapAndOpponentChoice) {
  rikisi_page_tab = 2;
  rikisi_list_mode = kListOwnHeya;
  aite_select[kW] = kOther;
  EXPECT_EQ(side_slot(2), 1);
  EXPECT_EQ(selected_rikisi, kOther);
  EXPECT_EQ(aite_select[kOther], kW);
  EXPECT_EQ(rikisi_list_mode, kListBanduke);
  EXPECT_EQ(rikisi_page_no, 10);
  EXPECT_EQ(rikisi_page_row, 10);

  aite_select[kOther] = -1;  // nobody to swap with
  EXPECT_EQ(side_slot(2), 0);
  EXPECT_EQ(selected_rikisi, kOther);

  aite_list[at(kOther)][0] = 300;
  aite_list[at(kOther)][1] = 400;
  aite_list_count[at(kOther)] = 2;
  EXPECT_EQ(search_by_number(614, 70, "1400"), 1);
  EXPECT_EQ(aite_select[kOther], 400);
  EXPECT_EQ(selected_rikisi, kOther);
}

// ---- tabs and parts ----------------------------------------------------------------------

TEST_F(Browser, ViewTabsRedrawAndPause) {
  rikisi_page_tab = 0;
  for (const int v : {1, 2, 3, 4, 0}) {
    const int before = t::virtual_now();
    EXPECT_EQ(view_tab(v), 1) << v;
    EXPECT_EQ(rikisi_page_tab, v);
    EXPECT_GE(t::virtual_now() - before, 200);
  }
  EXPECT_EQ(draws, 5);
  EXPECT_EQ(view_tab(0), 0);  // shown already
  EXPECT_EQ(draws, 5);
  // Views 3 and 4 have no rows.
  rikisi_page_tab = 3;
  rec(kW).aite[0] = kOther;
  day = 11;
  EXPECT_EQ(side_slot(4), 0);
  EXPECT_EQ(selected_rikisi, kW);
}

TEST_F(Browser, PartsNotOfferedDoNothing) {
  watched({});
  rec(kW).aite[0] = kOther;
  day = 11;
  rikisi_page_tab = 0;
  parts = {false, false};
  EXPECT_EQ(view_tab(2), 0);
  EXPECT_EQ(side_slot(4), 0);
  EXPECT_EQ(watch_on(), 0);
  EXPECT_EQ(rikisi_page_tab, 0);
  EXPECT_EQ(rec(kW).kansenflag, 0);
  EXPECT_EQ(selected_rikisi, kW);
  EXPECT_EQ(list_tab(kListOwnHeya), 1);  // the lists are always offered

  parts = {false, true};
  EXPECT_EQ(watch_on(), 0);
  EXPECT_EQ(view_tab(2), 1);
  EXPECT_EQ(draws, 2);
}

TEST_F(Browser, TheWindowGoneEndsTheTurn) {
  EXPECT_EQ(turn([] {
              click(127, 85);  // the search, its prompt closed
              t::queue_close();
            }),
            -1);
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(selected_rikisi, kW);

  // Also with no wrestler selected.
  restart_kit();
  game_state = kGameStateRunning;
  selected_rikisi = -1;
  EXPECT_EQ(turn([] { t::queue_close(); }), -1);
  EXPECT_EQ(game_state, kGameStateQuit);
}

TEST_F(Browser, TheRefusalFitsInBothLanguages) {
  watched({kW});
  rec(kW).sousaflag = 1;
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    ASSERT_TRUE(real_texts_load(lang));
    EXPECT_EQ(watch_off(), 1);
    testing_support::check_drawn_text();
    testing_support::check_format_mismatches();
  }
}

}  // namespace
