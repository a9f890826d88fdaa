// The two newspapers: who is newsworthy and his specialty, the front page by
// the number of stories, the promotion page, the stable rankings of each
// tournament month, the pages kept across a page turn or a tab, fast-forward,
// the post-tournament paper's champion lines and candidates, and every page
// swept in both languages.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "season/newspapers.h"
#include "support/screen_fixture.h"
#include "ui/assets.h"
#include "ui/frame.h"

namespace {

using namespace testing_support;

// Positions run against slots, so mixing the two shows.
int slot(int p) { return 707 - p; }
RikisiRecord& at(int p) { return rikisi_table[static_cast<std::size_t>(slot(p))]; }
std::string name(int p) { return "R" + std::to_string(p); }

constexpr int kFirstEntry = 3400, kLastEntry = 3577;

// Entry n reads "E<n>" followed by the conversions of the authored English
// entry, so a drawn line shows its entry and the arguments it was given.
void echo_formats() {
  std::ifstream in(std::string(SORELUND_SOURCE_DIR) + "/assets/text/eng/newspapers.tsv");
  const std::regex conversion("%[-+ 0#]*[0-9]*[a-z]");
  std::string row;
  while (std::getline(in, row)) {
    if (row.empty() || row[0] == '#') continue;
    const int n = std::stoi(row);
    if (n < kFirstEntry || n > kLastEntry) continue;
    std::string text = entry_name(n);
    const std::string body = row.substr(row.find('\t') + 1);
    for (std::sregex_iterator i(body.begin(), body.end(), conversion), end; i != end; ++i) text += " " + i->str();
    set_entry(n, text);
  }
}

class Newspapers : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    click_tables_fill();
    ui_text_tables_copy();  // the technique names read "E3722" ...
    echo_formats();
    for (int p = 0; p < kRikisiCount; ++p) {
      RikisiRecord& r = at(p);
      banduke_order[static_cast<std::size_t>(p)] = slot(p);
      r.banduke_jun = p;
      r.banduke_nameid = static_cast<std::int8_t>(p < 40 ? 4 : 5);
      r.sikona_no = slot(p);
      r.heyaID = static_cast<std::int8_t>(1 + p % 50);
      r.hometown_no = 3;
      std::snprintf(sikona_table[static_cast<std::size_t>(slot(p))].data(), 12, "%s", name(p).c_str());
    }
    for (int h = 0; h < kHeyaCount; ++h) {
      std::snprintf(heya_name[static_cast<std::size_t>(h)].data(), 12, "H%d", h);
      heya_member_count[static_cast<std::size_t>(h)] = 0;
      heya_members[static_cast<std::size_t>(h)].fill(-1);
    }
    text_field_set(hometown_table[3], "Town");
    for (int b = 0; b < 6; ++b) std::snprintf(basho_name_table[static_cast<std::size_t>(b)].data(), 7, "B%d", b);
    own_heya = 0;
    year = 3;
    month = 5;
    day = 11;
    fast_forward_mode = kFastForwardOff;
    fast_forward_year = 0;
    fast_forward_month = 1;
    game_state = kGameStateRunning;
    bashomaesinbun_page = 0;
    yuushou_rikisi.fill(-1);
    keep_frames();
  }

  // The wrestler at position p made newsworthy as a sekiwake with 10 wins
  // last time (a fixer as a favourite) and the rest of his story.
  static void news(int p, bool champion, bool fixer, bool strong, int technique) {
    RikisiRecord& r = at(p);
    r.banduke_nameid = 2;
    r.hist_win[0] = 10;
    r.hist_win[1] = static_cast<std::int8_t>(strong ? 10 : 9);
    r.hist_yuushou[0] = static_cast<std::int8_t>(champion ? 1 : 0);
    r.offer_target = static_cast<std::int8_t>(fixer ? 1 : 0);
    if (technique >= 0) r.kimarite_rate[static_cast<std::size_t>(technique)] = 30;
  }
  static void tab(int k) { click(48 + 90 * k, 12); }
  // The pre-tournament paper on `page`, shown and left with Enter; the
  // records of the paper's picture.
  Frame pre_paper(int page) {
    bashomaesinbun_page = page;
    game_state = kGameStatePreNewspaper;
    return shown(bashomaesinbun);
  }
  Frame shown(void (*paper)()) {
    frames.clear();
    press(KEY_INPUT_RETURN);
    paper();
    EXPECT_EQ(game_state, kGameStateRunning);
    return frames.empty() ? Frame{} : frames.front();
  }
  // Every line expected is drawn at its place, and none of `absent` anywhere.
  static void expect_lines(const Frame& f, const std::vector<std::tuple<std::string, int, int>>& lines,
                           const std::vector<std::string>& absent = {}) {
    for (const auto& [text, x, y] : lines) EXPECT_TRUE(frame_has(f, text, x, y)) << text << " at " << x << "," << y;
    for (const std::string& text : absent)
      for (const DrawnText& d : f) EXPECT_NE(d.text.rfind(text, 0), 0u) << text << " drawn";
  }
};

// ---- the newsworthy wrestlers ------------------------------------------------------------------

TEST_F(Newspapers, NewsworthyRules) {
  struct Case {
    const char* name;
    int rank_class, wins, offer_flag, favourite, heya;
    bool newsworthy;
  };
  const std::vector<Case> cases = {
      {"(a) komusubi, 10 wins, outside the offers", 3, 10, 0, 0, 5, true},
      {"(a) 9 wins", 3, 9, 0, 0, 5, false},
      {"(a) a maegasira with 12 wins", 4, 12, 0, 0, 5, false},
      {"(a) in the offers", 2, 12, 1, 0, 5, false},
      {"(b) a favourite maegasira without wins", 4, 0, 1, 1, 5, true},
      {"(c) own stable in the offers, oozeki, 10 wins", 1, 10, 1, 0, 0, true},
      {"(c) own stable, 9 wins", 1, 9, 1, 0, 0, false},
      {"(c) own stable, a maegasira", 4, 11, 1, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RikisiRecord& r = at(3);
    r.banduke_nameid = static_cast<std::int8_t>(c.rank_class);
    r.hist_win[0] = static_cast<std::int8_t>(c.wins);
    r.offer_target = static_cast<std::int8_t>(c.favourite);
    r.heyaID = static_cast<std::int8_t>(c.heya);
    heya_table[static_cast<std::size_t>(c.heya)].offer_flag = static_cast<std::uint8_t>(c.offer_flag);
    EXPECT_EQ(sinbun_newsworthy(slot(3)), c.newsworthy);
  }
}

TEST_F(Newspapers, SpecialtyNeedsTenPercentAndNotTheTenthTechnique) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> rates;  // technique, percent
    int specialty;
  };
  const std::vector<Case> cases = {
      {"10 %", {{2, 10}}, 2},
      {"9 %", {{2, 9}}, -1},
      {"technique 9 best", {{9, 15}, {3, 12}}, -1},
      {"a tie goes to the lower", {{4, 20}, {1, 20}}, 1},
      {"the eleventh entry is not looked at", {{10, 50}, {0, 11}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    at(3).kimarite_rate.fill(0);
    for (const auto& [t, v] : c.rates) at(3).kimarite_rate[static_cast<std::size_t>(t)] = v;
    EXPECT_EQ(sinbun_specialty(slot(3)), c.specialty);
  }
}

// ---- the front page ------------------------------------------------------------------------------

TEST_F(Newspapers, FrontPageWithoutNewsAndWithOneStory) {
  news(40, true, false, true, 2);  // below the top division: not on the page
  expect_lines(pre_paper(0), {{"E3429 B2", 291, 50}, {"E3430", 190, 80}, {"E3431", 190, 95}}, {"E3432", "E3437"});

  news(2, true, false, true, 2);
  expect_lines(pre_paper(0),
               {{"E3432 R2", 291, 50},
                {"E3433 B2", 190, 80},
                {"E3434 R2", 190, 95},
                {"E3436 R2", 190, 110},
                {"E3442 E3724", 190, 125},
                {"E3443", 190, 140}},
               {"E3429", "E3444"});

  news(2, false, true, true, -1);
  at(2).kimarite_rate.fill(0);
  expect_lines(pre_paper(0),
               {{"E3437 R2", 291, 50},
                {"E3438 B2", 190, 80},
                {"E3439 R2", 190, 95},
                {"E3440 R2", 190, 110},
                {"E3444", 190, 125}},
               {"E3442", "E3443"});
}

TEST_F(Newspapers, FrontPageWithTwoToFourStories) {
  // Two: a champion and fixer with a specialty and a strong run; then a
  // plain one with only a strong run. Each story's lines follow each other.
  news(0, true, true, true, 5);
  news(3, false, false, true, -1);
  expect_lines(pre_paper(0), {{"E3445 R0 R3", 243, 50},
                              {"E3446 B2", 190, 80},
                              {"E3447 R0 R3", 190, 95},
                              {"E3448 R0", 190, 110},
                              {"E3452 E3727", 190, 125},
                              {"E3453", 190, 140},
                              {"E3455", 190, 155},
                              {"E3459 R3", 190, 170},
                              {"E3462", 190, 185}});

  // Four: every story with its own entries and the strong-run test of its own wrestler.
  news(5, false, true, false, 0);
  news(7, true, false, false, -1);
  expect_lines(pre_paper(0),
               {{"E3489", 291, 50},
                {"E3490 B2", 190, 80},
                {"E3491 R0 R3 R5 R7", 190, 95},
                {"E3492 R0", 190, 110},
                {"E3496 E3727", 190, 125},
                {"E3497", 190, 140},
                {"E3499", 190, 155},
                {"E3503 R3", 190, 170},
                {"E3506", 190, 185},
                {"E3507", 190, 200},
                {"E3510 R5", 190, 215},
                {"E3512 E3722", 190, 230},
                {"E3515", 190, 245},
                {"E3517 R7", 190, 260}},
               {"E3513", "E3514", "E3518", "E3523"});

  at(7).hist_win[0] = 0;  // three stories
  expect_lines(pre_paper(0), {{"E3463", 291, 50}, {"E3465 R0 R3 R5", 190, 95}, {"E3484 R5", 190, 215}});
}

TEST_F(Newspapers, FrontPageWithFiveOrMoreListsTheNames) {
  for (const int p : {0, 3, 5, 7, 9, 11}) news(p, p == 0, p == 5, true, 1);
  expect_lines(pre_paper(0),
               {{"E3523", 291, 50},
                {"E3524 B2", 190, 80},
                {"E3525", 190, 95},
                {"E3527 R0", 190, 110},
                {"E3527 R3", 190, 125},
                {"E3526 R5", 190, 140},
                {"E3527 R11", 190, 185},
                {"E3528", 190, 215}},
               {"E3492", "E3448", "E3466"});
}

// A list longer than the paper stops at the main area's bottom, above the footer.
TEST_F(Newspapers, LongNameListStaysOnThePaper) {
  for (int p = 0; p < 40; ++p) news(p, false, false, false, -1);
  for (const DrawnText& d : pre_paper(0))
    if (d.text.rfind("E352", 0) == 0) {
      EXPECT_LE(d.y + 12, 366) << d.text;
    }
}

// ---- the promotion page ------------------------------------------------------------------------------

TEST_F(Newspapers, PromotionChances) {
  auto oozeki = [](int p, int mark) {
    at(p).banduke_nameid = 1;
    at(p).oozeki_yuushou[1] = static_cast<std::int8_t>(mark);
  };
  auto sanyaku = [](int p, int cls, int a, int b, bool winning) {
    at(p).banduke_nameid = static_cast<std::int8_t>(cls);
    at(p).sanyaku_win[1] = static_cast<std::int8_t>(a);
    at(p).sanyaku_win[2] = static_cast<std::int8_t>(b);
    at(p).hist_win[0] = at(p).hist_win[1] = static_cast<std::int8_t>(winning ? 9 : 7);
    at(p).hist_lost[0] = at(p).hist_lost[1] = static_cast<std::int8_t>(winning ? 6 : 8);
    if (!winning) {  // only the tournament before fails
      at(p).hist_win[0] = 10;
      at(p).hist_lost[0] = 5;
    }
  };
  // Nobody: two lines, the second by (month div 2) mod 3.
  for (const auto& [m, entry] :
       std::vector<std::pair<int, std::string>>{{1, "E3545"}, {3, "E3546"}, {5, "E3547"}, {7, "E3545"}}) {
    month = m;
    expect_lines(pre_paper(1), {{"E3544", 190, 160}, {entry, 190, 175}});
  }
  month = 5;
  oozeki(0, 2);
  sanyaku(5, 2, 9, 8, true);   // 17: too few
  sanyaku(6, 3, 9, 9, false);  // a losing record before
  sanyaku(45, 2, 9, 9, true);  // not in the top division
  expect_lines(pre_paper(1), {{"E3529 R0 B2", 219, 50}, {"E3532 R0", 190, 80}, {"E3533", 190, 95}},
               {"E3540", "E3544", "E3534"});
  oozeki(0, 1);
  expect_lines(pre_paper(1), {{"E3530 R0", 190, 80}, {"E3531", 190, 95}});

  oozeki(1, 2);
  sanyaku(7, 3, 10, 8, true);
  sanyaku(9, 2, 12, 9, true);
  expect_lines(pre_paper(1),
               {{"E3534 B2", 219, 50},
                {"E3535 R0", 190, 80},
                {"E3536", 190, 95},
                {"E3539", 190, 110},
                {"E3537 R1", 190, 125},
                {"E3538", 190, 140},
                {"E3540 B2", 219, 155},
                {"E3541 R7 18", 190, 185},
                {"E3543", 190, 200},
                {"E3542 R9 21", 190, 215}},
               {"E3529", "E3544"});
}

// ---- the stable ranking ------------------------------------------------------------------------------

TEST_F(Newspapers, StableRankingOfEachTournament) {
  struct Case {
    int month, headline;
    void (*measure)(int heya, int value);
  };
  auto members = [](int h, int n) {
    for (int j = 0; j < n; ++j)
      heya_members[static_cast<std::size_t>(h)][static_cast<std::size_t>(j)] = slot(100 + 20 * h + j);
    heya_member_count[static_cast<std::size_t>(h)] = n;
  };
  static auto* const set_members = +members;
  const std::vector<Case> cases = {
      {1, 3568, [](int h, int v) { heya_table[static_cast<std::size_t>(h)].points = v; }},
      {3, 3548, [](int h, int v) { set_members(h, v); }},
      {5, 3564,
       [](int h, int v) {
         heya_table[static_cast<std::size_t>(h)].offer_balance[0] = v - 1;
         heya_table[static_cast<std::size_t>(h)].offer_balance[53] = 1;
       }},
      {7, 3552,
       [](int h, int v) {
         set_members(h, v + 2);  // two of them below the sekitori ranks
         for (int j = 0; j < v + 2; ++j)
           rikisi_table[static_cast<std::size_t>(
                            heya_members[static_cast<std::size_t>(h)][static_cast<std::size_t>(j)])]
               .banduke_nameid = static_cast<std::int8_t>(j < v ? 5 : 6);
       }},
      {9, 3556, [](int h, int v) { heya_table[static_cast<std::size_t>(h)].yuushou_count = v; }},
      {11, 3560, [](int h, int v) { heya_table[static_cast<std::size_t>(h)].yokoduna_count = v; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.month);
    restart_program();
    month = c.month;
    c.measure(7, 9);
    c.measure(5, 9);
    c.measure(3, 4);
    c.measure(20, 2);
    const auto rows = sinbun_heya_ranking(month / 2);
    EXPECT_EQ(rows[0].heya, 5);
    EXPECT_EQ(rows[1].heya, 7);
    EXPECT_EQ(rows[2].heya, 3);
    EXPECT_EQ(rows[4].heya, 0);  // the stables without any in stable order
    const int h = c.headline;
    expect_lines(pre_paper(2),
                 {{entry_name(h), 190, 50},
                  {entry_name(h + 1), 190, 80},
                  {entry_name(h + 2) + " 1 H5 9", 190, 100},
                  {entry_name(h + 3) + " 1 H7 9", 190, 120},
                  {entry_name(h + 3) + " 3 H3 4", 190, 140},
                  {entry_name(h + 3) + " 4 H20 2", 190, 160},
                  {entry_name(h + 3) + " 5 H0 0", 190, 180},
                  {entry_name(h + 3) + " 5 H8 0", 190, 280}},
                 {entry_name(h + 3) + " 5 H9 0"});
  }
}

// ---- pages, tabs, fast forward ---------------------------------------------------------------------------

TEST_F(Newspapers, PageTurnsAndTabsComeBackToTheSamePage) {
  bashomaesinbun_page = 2;
  game_state = kGameStateRunning;  // a fresh entry starts at the front page
  press(KEY_INPUT_UP);             // nothing above the front page
  press(KEY_INPUT_DOWN);
  bashomaesinbun();
  EXPECT_EQ(game_state, kGameStatePreNewspaper);
  EXPECT_EQ(screen_id, ScreenId::season);
  EXPECT_EQ(bashomaesinbun_page, 1);
  ASSERT_FALSE(frames.empty());
  EXPECT_TRUE(frame_has(frames.front(), "E3574", 187, 449));

  frames.clear();
  tab(kTabHeya);
  bashomaesinbun();  // the mark brings back page 1
  EXPECT_EQ(game_state, kGameStatePreNewspaper);
  EXPECT_EQ(screen_id, ScreenId::heya_tab);
  EXPECT_EQ(bashomaesinbun_page, 1);
  ASSERT_FALSE(frames.empty());
  EXPECT_TRUE(frame_has(frames.front(), "E3575", 187, 449));

  press(KEY_INPUT_DOWN);
  bashomaesinbun();
  EXPECT_EQ(bashomaesinbun_page, 2);
  frames.clear();
  press(KEY_INPUT_DOWN);  // nothing below the last page
  tab(kTabProceed);
  bashomaesinbun();
  EXPECT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(bashomaesinbun_page, 2);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_TRUE(frame_has(frames[0], "E3576", 187, 449));
  EXPECT_TRUE(frame_has(frames[0], "E3572", 187, 369));
  EXPECT_TRUE(frame_has(frames[0], "E3573 B2", 187, 385));
  EXPECT_TRUE(frame_has(frames[0], "E3428", 363, 25));
  EXPECT_TRUE(frame_has(frames[1], "E3577", 187, 369));

  game_state = kGameStateRunning;
  bashomaesinbun();  // the input ran dry: the window is gone
  EXPECT_EQ(game_state, kGameStateQuit);
}

TEST_F(Newspapers, FastForwardingBeforeTheTargetDrawsNothing) {
  fast_forward_mode = kFastForwardOn;
  fast_forward_year = 9;
  bashomaesinbun_page = 2;
  game_state = kGameStateRunning;
  bashomaesinbun();
  EXPECT_EQ(game_state, kGameStateRunning);
  EXPECT_EQ(bashomaesinbun_page, 2);
  game_state = kGameStatePreNewspaper;
  bashomaesinbun();
  EXPECT_EQ(game_state, kGameStateRunning);
  yuushou_rikisi[0] = slot(0);
  game_state = kGameStatePostNewspaper;
  bashogosinbun();
  EXPECT_EQ(game_state, kGameStateRunning);
  EXPECT_TRUE(frames.empty());
  EXPECT_TRUE(plat::test::drawn_text().empty());
}

// ---- the post-tournament paper -------------------------------------------------------------------------

TEST_F(Newspapers, ChampionTitleCountAndStreak) {
  yuushou_rikisi[0] = slot(4);
  text_field_set(banduke_name[4], "M");
  struct TitleCase {
    int titles;
    std::string line;
  };
  // clang-format off
  const std::vector<TitleCase> titles = {
      {0, "E3402"},           {1, "E3403 2"},         {3, "E3403 4"},         {4, "E3404 5 R4"},
      {5, "E3405 6 R4"},      {8, "E3405 9 R4"},      {9, "E3406 10 R4"},     {10, "E3407 11 R4"},
      {13, "E3407 14 R4"},    {14, "E3408 15 R4"},    {18, "E3408 19 R4"},    {19, "E3409 20 R4"},
      {20, "E3410 21 R4"},    {23, "E3410 24 R4"},    {24, "E3411 25"},       {25, "E3412 26"},
      {26, "E3413 27"},       {40, "E3413 41"},
  };
  // clang-format on
  for (const TitleCase& c : titles) {
    SCOPED_TRACE(c.titles);
    at(4).yuushoukaisuu = c.titles;
    const Frame f = shown(bashogosinbun);
    expect_lines(f,
                 {{"E3400", 363, 25},
                  {"E3401 B2 M R4", 200, 50},  // the champion's rank and ring name
                  {c.line, 190, 90},
                  {"E3421 Town", 190, 130},
                  {"E3426", 187, 369}},
                 {"E3414", "E3415", "E3416", "E3417", "E3418", "E3419", "E3420"});  // no streak
  }
  struct StreakCase {
    int earlier;  // titles in a row before this one
    std::string line;
  };
  const std::vector<StreakCase> streaks = {
      {1, "E3414 2"}, {2, "E3415 3"}, {3, "E3416 4"}, {4, "E3417 5"},
      {5, "E3418 6"}, {6, "E3419 7"}, {7, "E3420 8"}, {180, "E3420 181"},
  };
  for (const StreakCase& c : streaks) {
    SCOPED_TRACE(c.earlier);
    at(4).hist_yuushou.fill(0);
    for (int i = 0; i < c.earlier; ++i) at(4).hist_yuushou[static_cast<std::size_t>(i)] = 1;
    if (c.earlier < 179) at(4).hist_yuushou[static_cast<std::size_t>(c.earlier) + 1] = 1;  // after a gap: not counted
    expect_lines(shown(bashogosinbun), {{c.line, 190, 110}});
  }
}

TEST_F(Newspapers, PromotionCandidatesAfterTheTournament) {
  auto wins = [](int p, int w) {
    at(p).winflag.fill(0);
    for (int d = 0; d < w; ++d) at(p).winflag[static_cast<std::size_t>(d)] = 1;
  };
  auto oozeki = [](int p, int now, int before) {
    at(p).banduke_nameid = 1;
    at(p).oozeki_yuushou[0] = static_cast<std::int8_t>(now);
    at(p).oozeki_yuushou[1] = static_cast<std::int8_t>(before);
  };
  auto sanyaku = [&](int p, int cls, int w, int a, int b) {
    at(p).banduke_nameid = static_cast<std::int8_t>(cls);
    wins(p, w);
    at(p).sanyaku_win[1] = static_cast<std::int8_t>(a);
    at(p).sanyaku_win[2] = static_cast<std::int8_t>(b);
  };
  // No candidate: no heading; without a champion no champion lines either.
  Frame f = shown(bashogosinbun);
  expect_lines(f, {{"E3400", 363, 25}, {"E3426", 187, 369}}, {"E3401", "E3402", "E3421", "E3425"});

  oozeki(0, 1, 2);             // won now, runner-up before
  oozeki(1, 2, 1);             // runner-up now, won before
  oozeki(2, 2, 2);             // runner-up twice: no
  sanyaku(3, 3, 12, 12, 11);   // 35 with 12 now: in view
  sanyaku(4, 2, 9, 14, 13);    // 36 but 9 now: no
  sanyaku(5, 2, 10, 11, 10);   // 31: the second pass
  sanyaku(6, 3, 10, 10, 10);   // 30: no
  sanyaku(7, 4, 15, 15, 15);   // a maegasira: no
  sanyaku(41, 2, 15, 15, 15);  // not in the top division
  f = shown(bashogosinbun);
  expect_lines(f,
               {{"E3425", 356, 200},
                {"E3422 R0", 190, 230},
                {"E3422 R1", 190, 250},
                {"E3423 R3", 190, 270},
                {"E3424 R5", 190, 290}},
               {"E3422 R2", "E3423 R4", "E3424 R6", "E3423 R7", "E3423 R41"});
}

TEST_F(Newspapers, PostPaperTabAndProceed) {
  yuushou_rikisi[0] = slot(0);
  tab(kTabKiroku);
  bashogosinbun();
  EXPECT_EQ(game_state, kGameStatePostNewspaper);
  EXPECT_EQ(screen_id, ScreenId::kiroku_tab);
  frames.clear();
  press(KEY_INPUT_NUMPADENTER);
  bashogosinbun();
  EXPECT_EQ(game_state, kGameStateRunning);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_TRUE(frame_has(frames[1], "E3427", 187, 369));
}

// ---- both languages ----------------------------------------------------------------------------------------

// Every page of both papers, with the pictures, in both languages on the
// world with the longest data: each lead line, a long technique name, both
// strong-run lines, the promotion page, each month's stable ranking and the
// champion's lines.
TEST_F(Newspapers, EveryPageAsAPlayerSeesIt) {
  sweep([&](std::uint8_t) {
    text_sizes_check({12, 16, 24, 32});  // the papers' sizes: no line made smaller to fit
    ASSERT_TRUE(pictures_load());
    // A headline (24 or 32 pixels) ends a half-width space of its size before
    // the main area's right edge (x 637), clear of the frame's border.
    const auto clear_of_border = [](const Frame& f) {
      for (const DrawnText& d : f) {
        if (d.size >= 24) {
          EXPECT_LE(d.x + d.width, 637 - d.size / 2) << plat::utf8_from_cp932(d.text);
        }
      }
    };
    for (int p = 0; p < 40; ++p) at(p).kimarite_rate.fill(0);
    // Every lead line, a long technique name, both strong-run lines.
    const std::vector<std::vector<std::array<int, 4>>> fronts = {
        {},
        {{1, 1, 1, 5}},
        {{0, 0, 1, -1}},
        {{1, 1, 1, 5}, {0, 0, 1, -1}},
        {{1, 1, 1, 5}, {1, 0, 0, 1}, {0, 1, 1, -1}},
        {{1, 1, 1, 5}, {1, 0, 0, 1}, {0, 1, 1, -1}, {0, 0, 1, 3}},
        {{1, 1, 1, 5}, {1, 0, 0, 1}, {0, 1, 1, -1}, {0, 0, 1, 3}, {0, 1, 1, 1}},
    };
    for (const auto& items : fronts) {
      for (int p = 0; p < 40; ++p) {
        at(p).hist_win[0] = 0;
        at(p).offer_target = 0;
        at(p).banduke_nameid = 4;
      }
      for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& [champion, fixer, strong, technique] = items[i];
        news(static_cast<int>(i), champion != 0, fixer != 0, strong != 0, technique);
      }
      clear_of_border(pre_paper(0));
    }
    for (int p = 0; p < 40; ++p) at(p).banduke_nameid = 4;
    clear_of_border(pre_paper(1));   // nobody
    for (const int mark : {1, 2}) {  // one oozeki, by his mark
      at(0).banduke_nameid = 1;
      at(0).oozeki_yuushou[1] = static_cast<std::int8_t>(mark);
      clear_of_border(pre_paper(1));
    }
    at(1).banduke_nameid = 1;
    at(1).oozeki_yuushou[1] = 1;
    for (const int p : {2, 3}) {
      at(p).banduke_nameid = 2;
      at(p).sanyaku_win[1] = at(p).sanyaku_win[2] = 11;
      at(p).hist_win[0] = at(p).hist_win[1] = 11;
      at(p).hist_lost[0] = at(p).hist_lost[1] = 4;
    }
    clear_of_border(pre_paper(1));
    for (const int m : {1, 3, 5, 7, 9, 11}) {
      month = m;
      heya_table[5].points = 1234567890;
      clear_of_border(pre_paper(2));
    }
    month = 5;
    yuushou_rikisi[0] = slot(0);
    for (const int k : {0, 1, 4, 5, 9, 10, 14, 19, 20, 24, 25, 99}) {
      at(0).yuushoukaisuu = k;
      clear_of_border(shown(bashogosinbun));
    }
    at(0).hist_yuushou.fill(0);
    for (int r = 1; r <= 8; ++r) {
      at(0).hist_yuushou[static_cast<std::size_t>(r - 1)] = 1;
      clear_of_border(shown(bashogosinbun));
    }
    at(4).banduke_nameid = 1;
    at(4).oozeki_yuushou[0] = 1;
    at(4).oozeki_yuushou[1] = 1;
    for (int d = 0; d < 12; ++d) at(2).winflag[static_cast<std::size_t>(d)] = 1;
    at(3).sanyaku_win[1] = at(3).sanyaku_win[2] = 10;
    for (int d = 0; d < 11; ++d) at(3).winflag[static_cast<std::size_t>(d)] = 1;
    clear_of_border(shown(bashogosinbun));
    yuushou_rikisi[0] = -1;
    clear_of_border(shown(bashogosinbun));
  });
}

}  // namespace
