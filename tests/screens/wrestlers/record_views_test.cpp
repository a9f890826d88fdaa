// The wrestler page's record views, on a results file written through the
// record's field table: the running and a past tournament day by day with
// what it leaves for a replay, the career table, the head-to-head rows, the
// career figures with the elder class, the techniques, and the labels of
// the tournaments back in an odd and in an even month.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/rikisi.h"
#include "model/settings.h"
#include "model/wrestler_page.h"
#include "platform/cp932.h"
#include "platform/test_support.h"
#include "screens/wrestlers/career_rows.h"
#include "screens/wrestlers/record_views.h"
#include "support/sjis.h"
#include "ui/assets.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "wrestler_screens_fixture.h"

namespace {

using namespace wrestler_screens;
using testing_support::drawn_at;
using testing_support::expect_drawn;
using testing_support::text_at;
namespace t = plat::test;

constexpr int kW = 30;     // the page's wrestler
constexpr int kOpp = 40;   // an opponent still in his slot
constexpr int kGone = 41;  // a slot whose wrestler retired since

class RecordViews : public WrestlerScreens {
 protected:
  void SetUp() override {
    WrestlerScreens::SetUp();
    basho_count = 20;
  }
  void draw_view(int view) {
    rikisi_page_tab = view;
    t::clear_drawn_text();
    ASSERT_TRUE(record_view_draw(kW));
  }
  // The views that draw bout lines: this tournament's days, the last
  // tournament's and the head-to-head rows.
  struct BoutView {
    const char* what;
    int view, back;
  };
  static constexpr BoutView kBoutViews[] = {
      {"this tournament", 0, 0}, {"the last tournament", 0, 1}, {"head to head", 2, 0}};
  void draw_bout_view(const BoutView& c) {
    history_pick = c.back;
    draw_view(c.view);
  }
  // Where a bout line after the drawn mark of entry `mark` starts: a
  // half-width space of its size after it ("E<n>" begins with a letter).
  static int after_mark(int mark, int y) {
    for (const t::DrawnText& d : t::drawn_text()) {
      if (d.y == y && d.text == entry_name(mark)) return d.x + d.width + d.size / 2;
    }
    return -1;
  }
};

TEST_F(RecordViews, RunningTournamentDayByDay) {
  day = 13;  // the third day
  RikisiRecord& w = rec(kW);
  w.aite[0] = 999;  // a default win
  w.winflag[0] = 1;
  text_field_set(w.kimarite[0], "Fusen");
  w.aite[1] = kOpp;
  w.lostflag[1] = 1;
  text_field_set(w.kimarite[1], "Oshi");
  w.time[1] = 7;
  w.aite[2] = kGone;  // today's bout, not yet fought
  w.aite_win[kGone] = 3;
  w.aite_lost[kGone] = 2;
  w.aite_win[kOpp] = 9;
  draw_view(0);
  for (const int e : {6990, 6991, 6992}) EXPECT_TRUE(drawn_entry(e)) << e;
  expect_drawn(entry_name(6993), 476, 61, colour_black(), 12);
  expect_drawn(echoed(6995, " 1"), 466, 77, colour_black());
  expect_drawn(echoed(6998), 556, 77, colour_white());
  expect_drawn("E6999 Fusen 0", after_mark(6998, 77), 77, colour_black());
  expect_drawn("E6996  2 R40", 466, 93, colour_black());
  expect_drawn("E7000 Oshi 7", 556, 93, colour_black());
  expect_drawn("E6996  3 R41", 466, 109, colour_black());
  expect_drawn(echoed(6997, 3, 2), 580, 109, colour_black());  // today's bout only
  EXPECT_EQ(times_drawn_prefix("E6997"), 1);
  EXPECT_EQ(text_at(466, 125), "");

  // Just after the last bout (game state 21) the day's row is left out.
  day = 25;
  game_state = 21;
  w.aite[14] = kOpp;
  draw_view(0);
  EXPECT_EQ(text_at(466, 77 + 16 * 14), "");
  game_state = kGameStateRunning;
  draw_view(0);
  EXPECT_EQ(text_at(466, 77 + 16 * 14), "E6996 15 R40");
  // The hints under day 15's row keep apart from it, twice the rows' own
  // gap, and stay inside the right panel.
  const t::DrawnText* last_row = testing_support::find_at(466, 77 + 16 * 14);
  ASSERT_NE(last_row, nullptr);
  for (const int e : {6990, 6991, 6992}) {
    const t::DrawnText* hint = testing_support::find_entry(e);
    ASSERT_NE(hint, nullptr) << e;
    EXPECT_GE(hint->y, last_row->y + last_row->size + 8) << e;
    EXPECT_LE(hint->y + hint->size, kUiRightPanel.y2) << e;
  }
  day = 1;
  draw_view(0);
  EXPECT_EQ(text_at(466, 77), "");
}

TEST_F(RecordViews, PastTournamentFromTheResultsFile) {
  std::vector<ResultsBlock> blocks(3, block_of_today());
  // Two tournaments back (blocks[1]): a win over kOpp, a loss to the man
  // who held kGone then, a default win.
  BashoResultBlock& r = blocks[1].slots[kW];
  bout_set(r, 0, kOpp, rec(kOpp).rikisiID, "Oldname", true, "Yori", 12);
  bout_set(r, 1, kGone, 77, "Retired", false, "Nage", 30);
  r.aite[2] = 999;
  r.aite_id[2] = -999;
  r.winflag[2] = 1;
  bout_set(r, 3, 900, 5, "Stray", true, "Tuki", 4);  // an opponent slot out of range
  // The newest block belongs to an earlier holder of the slot.
  BashoResultBlock& earlier = blocks[2].slots[kW];
  bout_set(earlier, 0, kOpp, rec(kOpp).rikisiID, "Someone", true, "Yori", 3);
  for (int d = 0; d < kBashoDays; ++d) earlier.rikisiID[d] = 5;
  results_write(blocks);
  history_pick = 2;
  draw_view(0);
  expect_drawn(echoed(7004, 9, "B5"), 476, 61, colour_black());  // month 3, two back: month 11 of year 9
  const PastBoutContext& c = panel_basho_bouts;
  EXPECT_EQ(c.past_bout_year, 9);
  EXPECT_EQ(c.past_bout_month, 11);
  EXPECT_EQ(c.past_bout_rikisiID, 1030);
  EXPECT_EQ(text_of(c.past_bout_sikona), "R30");
  expect_drawn("E7006  1 Oldname", 466, 77, colour_black());  // green would not read on the panel
  expect_drawn("E7010 Yori 12", after_mark(7009, 77), 77, colour_black());
  expect_drawn(entry_name(7009), 556, 77, colour_white());
  expect_drawn("E7012  2 Retired", 466, 93, colour_white());
  expect_drawn("E7013 Nage 30", 556, 93, colour_black());
  expect_drawn(echoed(7005, " 3"), 466, 109, colour_black());
  expect_drawn("E7008  4 Stray", 466, 125, colour_white());
  EXPECT_EQ(c.past_bout_aite_id[0], rec(kOpp).rikisiID);
  EXPECT_EQ(text_of(c.past_bout_aite_sikona[0]), "Oldname");
  EXPECT_EQ(c.past_bout_aite_id[1], 77);
  EXPECT_EQ(c.past_bout_aite_id[2], -1);  // default win: no opponent to replay
  EXPECT_EQ(c.past_bout_aite_id[4], -1);

  history_pick = 1;
  draw_view(0);
  expect_drawn(echoed(7003, 10, "B0"), 476, 61, colour_black());
  EXPECT_EQ(text_at(466, 77), "");
  EXPECT_EQ(panel_basho_bouts.past_bout_aite_id[0], -1);

  // A file shorter than the tournament asked for, and none at all.
  for (const int back : {4, 181}) {
    history_pick = back;
    draw_view(0);
    EXPECT_TRUE(drawn_entry(7003) || drawn_entry(7004)) << back;
    EXPECT_EQ(text_at(466, 77), "") << back;
    for (const int id : panel_basho_bouts.past_bout_aite_id) EXPECT_EQ(id, -1);
  }
  std::filesystem::remove(folder / "data/rikisibetukiroku.dat");
  history_pick = 2;
  draw_view(0);
  EXPECT_EQ(text_at(466, 77), "");
  EXPECT_EQ(panel_basho_bouts.past_bout_year, 9);
}

// The labels of the tournament n back in views 0, 1 and 2, in an odd
// month and in the even month after it.
// Each view's bout lines name the kimarite the text table pairs with the
// stored technique, not the stored text: this tournament's days, the last
// tournament's and the head-to-head row, a win and a loss.
TEST_F(RecordViews, BoutLinesNameTheKimariteNotTheStoredText) {
  testing_support::kimarite_pair_set();
  day = 13;
  std::vector<ResultsBlock> blocks(1, block_of_today());
  for (int d = 0; d < 2; ++d) {
    RikisiRecord& w = rec(kW);
    w.aite[at(d)] = kOpp;
    (d == 0 ? w.winflag : w.lostflag)[at(d)] = 1;
    text_field_set(w.kimarite[at(d)], testing_support::kStoredForce);
    bout_set(blocks[0].slots[kW], d, kOpp, rec(kOpp).rikisiID, "Opp", d == 0, testing_support::kStoredForce, 7);
  }
  results_write(blocks);
  aite_select[kW] = kOpp;
  // The head-to-head row of that tournament shows the later of the two bouts.
  for (const BoutView& c : kBoutViews) {
    SCOPED_TRACE(c.what);
    draw_bout_view(c);
    EXPECT_EQ(testing_support::times_drawn_holding(testing_support::kShownYorikiri), c.view == 2 ? 1 : 2);
    EXPECT_EQ(testing_support::times_drawn_holding(testing_support::kStoredForce), 0);
  }
}

// In the English game every bout line of the three views names the
// kimarite of its stored technique text, for every technique the bout can
// store: the supplied table's pairs, fifteen days at a time, wins and
// losses; no stored text is drawn, and no line touches the panel's edge.
TEST_F(RecordViews, EnglishBoutLinesNameEveryKimarite) {
  ASSERT_TRUE(real_texts_load(1)) << "build the 'supplied' target first";
  std::vector<std::pair<std::string, std::string>> pairs;  // stored text, kimarite
  for (int k = 0; k < kKimariteNamePairs && ui(kKimariteNameEntry + 2 * k)[0] != '\0'; ++k)
    pairs.emplace_back(ui(kKimariteNameEntry + 2 * k), ui(kKimariteNameEntry + 2 * k + 1));
  ASSERT_GE(pairs.size(), 20u);
  day = 11 + kBashoDays;  // every day of the tournament shown
  aite_select[kW] = kOpp;
  for (std::size_t first = 0; first < pairs.size(); first += kBashoDays) {
    std::vector<ResultsBlock> blocks(1, block_of_today());
    RikisiRecord& w = rec(kW);
    w.winflag.fill(0);
    w.lostflag.fill(0);
    const std::size_t last = std::min(pairs.size(), first + kBashoDays);
    for (std::size_t k = first; k < last; ++k) {
      const int d = static_cast<int>(k - first);
      const bool won = k % 2 == 0;
      w.aite[at(d)] = kOpp;
      (won ? w.winflag : w.lostflag)[at(d)] = 1;
      text_field_set(w.kimarite[at(d)], pairs[k].first);
      bout_set(blocks[0].slots[kW], d, kOpp, rec(kOpp).rikisiID, "Opp", won, pairs[k].first.c_str(), 7);
    }
    results_write(blocks);
    for (const BoutView& c : kBoutViews) {
      SCOPED_TRACE(c.what);
      draw_bout_view(c);
      for (std::size_t k = first; k < last; ++k) {
        if (c.view == 0) {  // the days' lines end in the kimarite: the length stands in a column of its own
          // A win's line after its mark is the kimarite alone, a loss's the mark and the kimarite.
          const std::string end = " " + pairs[k].second;
          EXPECT_TRUE(std::any_of(t::drawn_text().begin(), t::drawn_text().end(), [&](const t::DrawnText& d) {
            return d.text == pairs[k].second ||
                   (d.text.size() >= end.size() && d.text.compare(d.text.size() - end.size(), end.size(), end) == 0);
          })) << pairs[k].second;
        }
        EXPECT_EQ(testing_support::times_drawn_holding(" " + pairs[k].first + " "), 0) << pairs[k].first;
      }
      // Every line ends clear of the panel's edge, its last letter untouched:
      // two pixels inside the fill, which ends at x 635.
      for (const t::DrawnText& d : t::drawn_text()) {
        if (d.x >= kPanelHeadToHeadBoutX) {
          EXPECT_LE(d.x + d.width, 634) << d.text;
        }
      }
    }
  }
}

// The number after a bout's kimarite is the bout's length in steps, and
// says so in every view that draws bout lines, in both languages: 手 after
// it in Japanese, ", step" on the English head-to-head rows, and on the
// English days' 80-pixel cells a column of its own at the panel's right
// edge, named "Steps" at its foot. No line ends in a bare number after its
// kimarite; every one ends two pixels inside the right panel's fill in the
// small font or one size below it.
TEST_F(RecordViews, BoutLengthIsLabelled) {
  struct Case {
    std::uint8_t lang;
    BoutView view;
    const char* label;  // UTF-8: the text that holds the length
    bool column;        // the length alone, named at the column's foot
  };
  const Case cases[] = {
      {0, kBoutViews[0], "10手", false}, {0, kBoutViews[1], "10手", false}, {0, kBoutViews[2], "10手", false},
      {1, kBoutViews[0], "10", true},    {1, kBoutViews[1], "10", true},    {1, kBoutViews[2], "step 10", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.view.what) + (c.lang == 0 ? " (Japanese)" : " (English)"));
    ASSERT_TRUE(real_texts_load(c.lang)) << "build the 'supplied' target first";
    const std::string stored = ui(kKimariteNameEntry);
    const std::string shown = kimarite_shown(stored.c_str(), stored.size() + 1);
    day = 11;
    aite_select[kW] = kOpp;
    std::vector<ResultsBlock> blocks(1, block_of_today());
    RikisiRecord& w = rec(kW);
    w.aite[0] = kOpp;
    w.winflag[0] = 1;
    text_field_set(w.kimarite[0], stored);
    w.time[0] = 10;
    bout_set(blocks[0].slots[kW], 0, kOpp, rec(kOpp).rikisiID, "Opp", true, stored.c_str(), 10);
    results_write(blocks);
    draw_bout_view(c.view);
    const std::string label = plat::cp932_from_utf8(c.label);
    int lines = 0, bare = 0;
    for (const auto& d : t::drawn_text()) {
      const std::size_t k = d.text.find(shown);
      if (k != std::string::npos) {
        std::string rest = d.text.substr(k + shown.size());
        rest.erase(0, rest.find_first_not_of(' '));
        if (!rest.empty() && rest.find_first_not_of("0123456789") == std::string::npos) ++bare;
      }
      if (c.column ? d.text != label : d.text.find(label) == std::string::npos) continue;
      ++lines;
      EXPECT_LE(d.x + d.width, kPanelBoutRight) << d.text;
      EXPECT_GE(d.size, 11) << d.text;
      if (c.column) {
        EXPECT_EQ(d.x + d.width, kPanelBoutRight);
        const auto* name = testing_support::find_drawn(ui(6994));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->y, kPanelDayCaptionsTop);
        EXPECT_EQ(name->x + name->width, kPanelBoutRight);
      }
    }
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(bare, 0) << "a bare number after " << shown;
  }
}

TEST_F(RecordViews, TournamentLabels) {
  struct Case {
    int month, n;
    int year;      // of the tournament
    int row;       // its name row
    bool earlier;  // the text for a name row after this month's
  };
  // clang-format off
  const Case cases[] = {
      {3, 1, 10, 0, false}, {1, 1, 9, 5, true},  {3, 2, 9, 5, true},  {3, 6, 9, 1, false},
      {3, 7, 9, 0, false},  {8, 1, 10, 3, false}, {8, 4, 10, 0, false}, {8, 5, 9, 5, true},
      {8, 6, 9, 4, false}, {9, 1, 10, 3, false},
  };
  // clang-format on
  for (int s = 0; s < 180; ++s) {
    rec(kW).hist_touzai[at(s)] = 1;
    rec(kW).hist_nameid[at(s)] = 4;
    rec(kW).hist_suuji[at(s)] = 2;
  }
  history_last_page[kW] = 9;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "month " << c.month << " n " << c.n);
    month = c.month;
    history_pick = c.n;
    draw_view(0);
    expect_drawn(echoed(c.earlier ? 7004 : 7003, c.year, "B" + std::to_string(c.row)), 476, 61, colour_black());
    history_page[kW] = (c.n - 1) / 18;
    draw_view(1);
    const int y = 77 + 16 * ((c.n - 1) % 18);
    EXPECT_EQ(text_at(466, y), echoed(7015, c.year % 100, "b" + std::to_string(c.row)));
    if (c.n <= 15) {
      draw_view(2);
      EXPECT_EQ(text_at(466, 125 + 16 * (c.n - 1)),
                echoed(c.earlier ? 7032 : 7031, c.year, "b" + std::to_string(c.row)));
    }
  }
}

// A dated tournament reads one way on every view of the page ("Y10 Hatsu",
// in a narrow column "Y10 Ht"; 「10年初場所」, narrow 「10年初」), and a month
// one way ("Y3 month 5", 「3年5月」), in both languages' own tables.
TEST_F(RecordViews, DatesReadOneWayInBothLanguages) {
  struct Case {
    const char* where;
    int view, x, y;
    const char* eng;
    const char* jpn;  // UTF-8
  };
  // clang-format off
  const Case cases[] = {
      {"days tab title",    0, 476, 61,  "Y10 Hatsu",  "10年初場所"},
      {"career table row",  1, 466, 77,  "Y10 Ht",     "10年初"},
      {"head-to-head row",  2, 466, 125, "Y10 Ht",     "10年初"},
      {"debut",             3, 556, 93,  "Y3 month 5", "3年5月"},
  };
  // clang-format on
  for (int s = 0; s < 180; ++s) rec(kW).hist_touzai[at(s)] = 1;
  rec(kW).nyuumon_year = 3;
  rec(kW).nyuumon_month = 5;
  history_last_page[kW] = 9;
  for (const std::uint8_t lang : {std::uint8_t{1}, std::uint8_t{0}}) {
    ASSERT_TRUE(real_texts_load(lang)) << "build the 'supplied' target first";
    click_tables_fill();  // the tournament names of this language
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.where << (lang == 1 ? " (English)" : " (Japanese)"));
      month = 3;  // the tournament one back is Hatsu of year 10
      history_pick = 1;
      history_page[kW] = 0;
      draw_view(c.view);
      EXPECT_EQ(text_at(c.x, c.y), lang == 1 ? std::string(c.eng) : testing_support::sjis(c.jpn));
    }
  }
}

TEST_F(RecordViews, CareerTablePage) {
  RikisiRecord& w = rec(kW);
  for (int h = 0; h < 180; ++h) w.hist_touzai[at(h)] = -1;
  const int h0 = 18;  // page 1, row 0
  w.hist_touzai[h0] = 2;
  w.hist_nameid[h0] = 6;
  w.hist_suuji[h0] = 15;
  w.hist_win[h0] = 2;
  w.hist_lost[h0] = 3;
  w.hist_touzai[h0 + 2] = 1;
  w.hist_nameid[h0 + 2] = 0;
  w.hist_suuji[h0 + 2] = 0;
  w.hist_win[h0 + 2] = 15;
  w.hist_yuushou[h0 + 2] = 1;
  history_page[kW] = 1;
  history_last_page[kW] = 1;
  draw_view(1);
  EXPECT_EQ(text_at(508, 77), entry_name(7017));
  EXPECT_EQ(text_at(520, 77), echoed(7018, "C6", 15));
  EXPECT_EQ(text_at(578, 77), echoed(7021, 2, 3, 2));
  EXPECT_EQ(text_at(466, 93), "");  // no tournament there
  EXPECT_EQ(text_at(520, 109), echoed(7019, "C0"));
  EXPECT_EQ(text_at(578, 109), echoed(7022, 15, 0));
  EXPECT_EQ(text_at(622, 109), entry_name(7023));
  // A saved page beyond the wrestler's last one, or below 0, draws no rows.
  for (const int page : {2, -1}) {
    history_page[kW] = page;
    draw_view(1);
    EXPECT_EQ(text_at(466, 77), "") << page;
  }
}

TEST_F(RecordViews, HeadToHeadRows) {
  std::vector<ResultsBlock> blocks(20, block_of_today());
  aite_select[kW] = kOpp;
  rec(kW).aite_win[kOpp] = 4;
  rec(kW).aite_lost[kOpp] = 1;
  bout_set(blocks[19].slots[kW], 5, kOpp, rec(kOpp).rikisiID, "R40", true, "Yori", 9);     // 1 back: counted
  bout_set(blocks[18].slots[kW], 2, kOpp, rec(kOpp).rikisiID, "R40", false, "Hataki", 3);  // 2 back
  bout_set(blocks[17].slots[kW], 2, kOpp, 555, "Before", true, "Oshi", 3);                 // the slot's earlier holder
  bout_set(blocks[16].slots[kW], 2, kOpp, rec(kOpp).rikisiID, "R40", true, "Oshi", 3);
  for (int d = 0; d < kBashoDays; ++d) blocks[16].slots[kW].rikisiID[d] = 6;  // not this wrestler's record
  results_write(blocks);
  draw_view(2);
  expect_drawn(entry_name(7024), 468, 61, colour_black());
  expect_drawn("E7025 R40", 486, 61, colour_black());  // readable on the green panel
  expect_drawn(echoed(7026, 4, 1), 468, 77, colour_black());
  expect_drawn(entry_name(7027), 468, 93, colour_text());
  expect_drawn(entry_name(7028), 506, 109, colour_black());
  // The bouts left of the days' cells, with room for the longest kimarite; no bout at the cells' place.
  expect_drawn(entry_name(7033), 514, 125, colour_white());
  expect_drawn("E7034 Yori 9", after_mark(7033, 125), 125, colour_text());
  expect_drawn(entry_name(7035), 514, 141, colour_black());
  expect_drawn("E7036 Hataki 3", after_mark(7035, 141), 141, colour_black());
  EXPECT_EQ(text_at(556, 157), entry_name(7037));
  EXPECT_EQ(text_at(556, 173), entry_name(7037));
  // Fifteen rows at most, and never more than the tournaments held.
  EXPECT_NE(text_at(466, 125 + 16 * 14), "");
  EXPECT_EQ(text_at(466, 125 + 16 * 15), "");
  basho_count = 3;
  draw_view(2);
  EXPECT_NE(text_at(466, 125 + 16 * 2), "");
  EXPECT_EQ(text_at(466, 125 + 16 * 3), "");
  // A short file: the rows past its start show no bout.
  basho_count = 15;
  results_write({blocks[19]});
  draw_view(2);
  EXPECT_EQ(text_at(after_mark(7033, 125), 125), "E7034 Yori 9");
  EXPECT_EQ(text_at(556, 141), entry_name(7037));
  // Two meetings in one tournament (a rematch): the later one alone.
  blocks[19] = block_of_today();
  bout_set(blocks[19].slots[kW], 2, kOpp, rec(kOpp).rikisiID, "R40", true, "Yori", 9);
  bout_set(blocks[19].slots[kW], 9, kOpp, rec(kOpp).rikisiID, "R40", false, "Hataki", 4);
  results_write({blocks[19]});
  draw_view(2);
  EXPECT_TRUE(drawn_at(entry_name(7035), 514, 125));
  EXPECT_FALSE(drawn_entry(7033));
  EXPECT_EQ(testing_support::times_drawn("E7034 Yori 9"), 0);
  // No opponent chosen yet: no name, no counted day.
  aite_select[kW] = -1;
  draw_view(2);
  EXPECT_FALSE(drawn_entry(7025));
  EXPECT_FALSE(drawn_entry(7026));
  EXPECT_EQ(text_at(556, 125), entry_name(7037));
}

TEST_F(RecordViews, CareerFiguresAndElderClass) {
  RikisiRecord& w = rec(kW);
  w.yuushoukaisuu = 2;
  w.nyuumon_year = 3;
  w.nyuumon_month = 5;
  sanyaku_basho[kW] = 4;
  makuuti_basho[kW] = 12;
  sekitori_basho[kW] = 20;
  w.makuuti_win = 99;
  w.wintotal = 300;
  w.losttotal = 200;
  w.renshou = 11;
  w.renpai = 6;
  w.saikoui_nameid = 2;
  w.saikoui_suuji = 1;
  w.tournament_flag = 8;
  cateyouken = {1, 10, 30, 3, 20, 30, 10, 20};
  tosiyori_table[7].keishousha_rikisi = kW;
  tosiyori_table[7].sisyou_flag = 1;
  text_field_set(tosiyori_table[7].tosiyori_name, "Master");
  tosiyori_table[9].keishousha_rikisi = kW;
  text_field_set(tosiyori_table[9].tosiyori_name, "First");
  tosiyori_table[12].keishousha_rikisi = kW;
  text_field_set(tosiyori_table[12].tosiyori_name, "Second");
  draw_view(3);
  const auto value = [](int row) { return text_at(556, 45 + 16 * (row + 2)); };
  EXPECT_EQ(text_at(476, 77), entry_name(7041));
  EXPECT_EQ(value(0), echoed(7042, 2));
  EXPECT_EQ(value(1), echoed(7044, 3, 5));
  EXPECT_EQ(value(2), echoed(7046, 4));
  EXPECT_EQ(value(4), echoed(7050, 20));
  EXPECT_EQ(value(10), echoed(7063, "C2"));
  EXPECT_EQ(value(11), echoed(7066, 500));
  EXPECT_EQ(value(14), echoed(7072, 6));
  EXPECT_EQ(value(15), entry_name(7077));
  EXPECT_EQ(value(16), "E7085 First");
  EXPECT_EQ(value(17), "E7088 Master");
  EXPECT_EQ(text_at(476, 63), entry_name(7081));  // B by the best rank

  struct Case {
    int best, sanyaku, makuuti, sekitori;
    int entry;  // 0: no class line
  };
  const Case classes[] = {{1, 0, 0, 0, 7080}, {4, 0, 0, 30, 7081}, {6, 0, 10, 0, 7082}, {6, 0, 0, 0, 0}};
  for (const Case& c : classes) {
    w.saikoui_nameid = static_cast<std::int8_t>(c.best);
    sanyaku_basho[kW] = c.sanyaku;
    makuuti_basho[kW] = c.makuuti;
    sekitori_basho[kW] = c.sekitori;
    draw_view(3);
    EXPECT_EQ(text_at(476, 63), c.entry == 0 ? "" : entry_name(c.entry)) << c.best;
  }
  // Nominated for nothing: both elder rows say none. Elder rows are matched
  // by slot, whatever their geneki_rikisiID.
  for (auto& e : tosiyori_table) e.keishousha_rikisi = -1;
  tosiyori_table[3].geneki_rikisiID = w.rikisiID;
  draw_view(3);
  EXPECT_EQ(value(16), entry_name(7086));
  EXPECT_EQ(value(17), entry_name(7089));
}

TEST_F(RecordViews, Techniques) {
  for (int t = 0; t < 11; ++t) {
    rec(kW).kimarite_rate[at(t)] = 10 + t;
    rec(kW).kimarite_count[at(t)] = 100 + t;
  }
  draw_view(4);
  for (const int t : {0, 10}) {
    const int y = 45 + 16 * (t + 2);
    EXPECT_EQ(text_at(476, y), entry_name(7090 + 3 * t));
    EXPECT_EQ(text_at(556, y), echoed(7091 + 3 * t, 10 + t));
    EXPECT_EQ(text_at(601, y), echoed(7092 + 3 * t, 100 + t));
  }
}

TEST_F(RecordViews, WindowGoneInTheSearchingViews) {
  for (const int view : {2, 3}) {
    game_state = kGameStateRunning;
    t::set_window_gone_after_polls(0);
    rikisi_page_tab = view;
    EXPECT_FALSE(record_view_draw(kW)) << view;
    EXPECT_EQ(game_state, kGameStateQuit);
    t::set_window_gone_after_polls(-1);
  }
}

}  // namespace
