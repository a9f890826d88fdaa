// The director election under scripted draws: election popularity by age,
// the quotas and candidates, the voting steps, the chairman by leaning
// parity with its tie, the vice-directors from the least represented
// factions, the passes without an election, the two CSV files and the
// screens (none while fast-forwarding).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/ui_text.h"
#include "people/elder_rows.h"
#include "people/elections.h"
#include "people/posts.h"
#include "people/renewal.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "ui/assets.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "people_fixture.h"

namespace {

using namespace people_testing;
namespace t = plat::test;
using testing_support::find_entry;
using testing_support::set_entry;
using testing_support::times_drawn;

TosiyoriRecord& row(int r) { return tosiyori_table[static_cast<std::size_t>(r)]; }

void elder(int r, int heya, int itimon, int jinbou, int age, int sisyou) {
  TosiyoriRecord& e = row(r);
  e.heyaID = static_cast<std::int8_t>(heya);
  e.itimonID = static_cast<std::int8_t>(itimon);
  e.jinbou = jinbou;
  e.age = age;
  e.sisyou_flag = static_cast<std::uint8_t>(sisyou);
  e.cate = 1;
  e.shuuninnen = 1;
  e.geneki_rikisiID = 1000 + r;
  std::snprintf(e.tosiyori_name.data(), 12, "T%d", r);
  std::snprintf(e.geneki_sikona.data(), 12, "S%d", r);
}

std::string file_text(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream s(text);
  for (std::string l; std::getline(s, l);) out.push_back(l);
  return out;
}

// Two factions of 50 elders: faction 0 rows 0-49 in stables 1-25, faction
// 1 rows 50-99 in stables 26-50, two elders a stable, the master on the
// even row; popularity falls with the row. The heads are rows 0 and 50.
class Election : public PeopleTest {
 protected:
  void SetUp() override {
    PeopleTest::SetUp();
    year = 3;
    month = 1;
    for (ItimonRecord& f : itimon_table) f.omo_heyaID = -1;
    for (int f = 0; f < 2; ++f) {
      std::snprintf(itimon_table[static_cast<std::size_t>(f)].itimon_name.data(), 12, "F%d", f);
      itimon_table[static_cast<std::size_t>(f)].omo_heyaID = static_cast<std::int8_t>(f == 0 ? 1 : 26);
    }
    for (int r = 0; r < 100; ++r) elder(r, 1 + r / 2, r / 50, 1000 + (100 - r) * 10, 50, r % 2 == 0 ? 1 : 0);
    for (int i = 0; i < 10; ++i) std::snprintf(riji_title[static_cast<std::size_t>(i)].data(), 21, "P%d", i + 1);
    fast_forward_mode = kFastForwardOn;  // no screens unless a test wants them
    fast_forward_year = 99;
    fast_forward_month = 1;
  }
  // Leanings 2 (faction 0) and 1 (faction 1), quota draws 1 and 0.
  static std::vector<int> draws() {
    std::vector<int> d = {2, 1, 1, 0};
    d.resize(2 + 54, 0);
    return d;
  }
};

TEST_F(Election, QuotasVotesChairmanAndPostsFollowTheSteps) {
  row(99).keishousha_rikisi = 5;  // an attached elder on a wrestler's stock
  row(97).riji_flag = kPostIin;   // a former 委員 of faction 1
  row(51).age = 59;               // too old for a vice-director
  t::script_rand(draws());
  riji_flag_before_take();
  ASSERT_EQ(riji_election_run(), 0);
  std::vector<int> bounds = {3, 3};
  bounds.resize(2 + 54, 1);
  EXPECT_EQ(t::rand_bounds(), bounds);  // everybody voted in steps 1 and 2: no random vote
  const RijiElection& e = riji_election;
  EXPECT_EQ(e.tosiyorisuu[0], 50);
  EXPECT_EQ(e.rikkouhosuu[0], 6);
  EXPECT_EQ(e.rikkouhosuu[1], 5);
  EXPECT_EQ(e.candidates, 11);
  for (int r : {0, 2, 4, 6, 8, 10, 50, 52, 54, 56, 58}) EXPECT_EQ(e.rikkouho_flag[static_cast<std::size_t>(r)], 1) << r;
  // Stable votes first (2 each), then the faction's share: 50/6 = 8 and 50/5 = 10.
  const std::vector<std::pair<int, int>> votes = {{0, 9}, {2, 9}, {8, 9}, {10, 5}, {50, 11}, {56, 11}, {58, 6}};
  for (auto [r, v] : votes) EXPECT_EQ(e.tokuhyousuu[static_cast<std::size_t>(r)], v) << r;
  EXPECT_EQ(e.tousensuu[0], 5);
  EXPECT_EQ(e.tousensuu[1], 5);
  // Even leanings vote for row 0, odd for row 50: level, row 0 earlier in popularity.
  // clang-format off
  const std::vector<std::pair<int, int>> posts = {{0, 1},  {50, 2},  {2, 3},  {4, 4}, {6, 5},  {8, 6},
                                                  {52, 7}, {54, 8},  {56, 9}, {58, 10}, {10, 0}, {97, 11},
                                                  {1, 11}, {53, 11}, {51, 0}, {99, 0}};
  // clang-format on
  for (auto [r, p] : posts) EXPECT_EQ(post_of(row(r).riji_flag), p) << r;
  EXPECT_EQ(e.rijichousen_tokuhyousuu[0], 5);
  EXPECT_EQ(e.rijichousen_touhyousaki[52], 50);

  EXPECT_EQ(file_text("debug_rijisen.csv"),
            sj("一門ID,一門名,年寄数,立候補数,当選数\r\n") + "0,F0,50,6,5\r\n1,F1,50,5,5\r\n");
  const auto csv = lines_of(file_text("debug_rijichousen.csv"));
  ASSERT_EQ(csv.size(), 401u);
  EXPECT_EQ(csv[1], "0,T0,3,1,50,E11387,1,1,Heya1,0,F0,1000,S0,1,2000,1,-1,,-1,,2000,1,1,9,0,5,0\r");  // CR LF lines
  EXPECT_EQ(csv[100], "99,T99,3,1,50,E11386,1,50,Heya50,1,F1,1099,S99,0,1010,0,5,R5,-1,,-9998989,0,0,0,58,0,-1\r");
}

TEST_F(Election, PopularityByAgeAndTheBorrowedStockPenalty) {
  struct Case {
    int jinbou, age, successor;
    std::int32_t expected;
  };
  // clang-format off
  const Case cases[] = {
      {1024, 39, -1, 4},   {1000, 40, -1, 250}, {1000, 44, -1, 250}, {1000, 45, -1, 500},
      {1000, 57, -1, 1000}, {3072, 60, -1, 4},  {-50, 30, -1, -50},  {1000, 50, 7, 1000 - 9'999'999},
  };
  // clang-format on
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    row(static_cast<int>(k)).jinbou = cases[k].jinbou;
    row(static_cast<int>(k)).age = cases[k].age;
    row(static_cast<int>(k)).keishousha_tosiyoriID = cases[k].successor;
  }
  t::script_rand(draws());
  ASSERT_EQ(riji_election_run(), 0);
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    EXPECT_EQ(riji_election.senkyo_jinbou[k], cases[k].expected)
        << "jinbou " << cases[k].jinbou << " age " << cases[k].age;
  }
  // The penalised row stands behind every row of ordinary popularity.
  EXPECT_EQ(riji_election.popularity[kTosiyoriCount - 1], 7);
}

TEST_F(Election, FewCandidatesRaiseTheBaseUntilTenStand) {
  // Faction 1 keeps one master who may stand (row 50 holds a period-limited name).
  for (int r = 52; r < 100; r += 2) row(r).sisyou_flag = 0;
  row(50).cate = 5;
  row(52).sisyou_flag = 1;
  // The base stays 10 for ten attempts, then rises by one: at 18, 50 / (106 / 18) = 10.
  std::vector<int> d = {0, 3};
  d.resize(2 + 19 * 54, 0);
  t::script_rand(d);
  ASSERT_EQ(riji_election_run(), 0);
  const RijiElection& e = riji_election;
  EXPECT_EQ(e.attempts, 19);
  EXPECT_EQ(e.rikkouhosuu[0], 10);
  EXPECT_EQ(e.candidates, 11);
  EXPECT_EQ(e.rikkouho_flag[50], 0);
  EXPECT_EQ(e.rikkouho_flag[52], 1);
  // Faction 1 leans 3: its voters past the share draw until they hit row 52.
  const auto& bounds = t::rand_bounds();
  ASSERT_GT(bounds.size(), d.size());
  for (std::size_t k = d.size(); k < bounds.size(); ++k) ASSERT_EQ(bounds[k], 399) << k;
  for (int r = 0; r < 100; ++r) EXPECT_NE(e.rijisen_touhyousaki[static_cast<std::size_t>(r)], -1) << r;
  EXPECT_EQ(e.tokuhyousuu[52], 50);
}

TEST_F(Election, AnElderInNoFactionVotesButLeansNowhere) {
  elder(100, 51, -1, 5000, 50, 1);  // a master whose faction id is none
  elder(101, 52, 60, 5000, 50, 1);  // beyond the table
  t::script_rand(draws());
  ASSERT_EQ(riji_election_run(), 0);
  const RijiElection& e = riji_election;
  EXPECT_EQ(e.rikkouho_flag[100], 0);
  EXPECT_EQ(e.senkyo_keikou[100], 0);
  EXPECT_NE(e.rijisen_touhyousaki[100], -1);  // step 3 or 4
  EXPECT_NE(e.rijisen_touhyousaki[101], -1);
}

TEST_F(Election, OnlyMonthOneOfOddYearsHoldsOne) {
  const struct {
    int year, month;
    bool due;
  } cases[] = {{3, 1, true}, {1, 1, true}, {4, 1, false}, {3, 3, false}, {3, 11, false}};
  for (const auto& c : cases) {
    year = c.year;
    month = c.month;
    EXPECT_EQ(riji_election_due(), c.due) << c.year << "/" << c.month;
  }
  year = 4;
  month = 1;
  folder.write_file("data/sinpankijun.csv", "");
  folder.write_file("data/dat/retirerikisi.dat", "");
  row(3).riji_flag = 3;
  ASSERT_EQ(riji_posts_run(), 0);
  EXPECT_EQ(riji_flag_before[3], 3);
  EXPECT_EQ(post_of(row(3).riji_flag), 3);  // a director keeps his post between elections
  EXPECT_FALSE(std::ifstream("debug_rijisen.csv").good());
  year = 3;
  month = 5;
  row(3).riji_flag = 4;
  ASSERT_EQ(riji_posts_run(), 0);
  EXPECT_EQ(riji_flag_before[3], 4);
}

// The screens in both languages, and none while fast-forwarding.
class ElectionScreens : public Election {
 protected:
  void run_shown() {
    fast_forward_mode = kFastForwardOff;
    for (int k = 0; k < 12; ++k) testing_support::press(KEY_INPUT_RETURN);
    t::script_rand(draws());
    ASSERT_EQ(riji_election_run(), 0);
    EXPECT_EQ(game_state, kGameStateRunning);
  }
};

TEST_F(ElectionScreens, ShowTheTallyCandidatesChairmanAndPosts) {
  set_entry(11371, "E11371 %s %s %s %s %d %d");
  set_entry(11384, "E11384 %s %s");
  run_shown();
  EXPECT_NE(find_entry(11355), nullptr);
  EXPECT_EQ(find_entry(11357), nullptr);  // both factions stood
  testing_support::expect_drawn(testing_support::entry_text(11361), kNoticeLeft, kNoticeTop, colour_text());
  EXPECT_EQ(find_entry(11368), nullptr);  // 6 votes against 5
  EXPECT_NE(find_entry(11378), nullptr);  // the chairman tie
  EXPECT_EQ(times_drawn(testing_support::entry_text(11370)), 10);
  testing_support::expect_drawn("E11371 F0 Heya1 T0 S0 50 9", kNoticeLeft + 20, 60, colour_text());
  testing_support::expect_drawn("E11384 P1 F0", kNoticeLeft, 60, colour_text());
  EXPECT_EQ(times_drawn(testing_support::entry_text(11375)), 2);
  EXPECT_EQ(times_drawn(testing_support::entry_text(11395)), 3);
}

TEST_F(ElectionScreens, NoneWhileFastForwardingButTheFilesAreWritten) {
  t::script_rand(draws());
  ASSERT_EQ(riji_election_run(), 0);
  EXPECT_EQ(t::present_count(), 0);
  EXPECT_EQ(find_entry(11355), nullptr);
  EXPECT_TRUE(std::ifstream("debug_rijisen.csv").good());
  EXPECT_TRUE(std::ifstream("debug_rijichousen.csv").good());
}

TEST_F(ElectionScreens, TheRealTextsTakeTheirArguments) {
  for (const char* dir : {"lang"}) ASSERT_TRUE(folder.copy_supplied(dir)) << "build 'supplied' first";
  for (int lang : {0, 1}) {
    langmode = lang;
    ASSERT_EQ(ui_text_load(), 0);
    t::clear_drawn_text();
    run_shown();
    // The posts notice, after the search notice of the career records.
    folder.write_file("data/sinpankijun.csv", "");
    folder.write_file("data/dat/retirerikisi.dat", "");
    testing_support::press(KEY_INPUT_RETURN);
    ASSERT_EQ(riji_yakuin_sinpan_run(), 0);
    testing_support::check_format_mismatches();
    testing_support::check_drawn_text();
    // A director's votes say which election they are cast in, as the list
    // pages' titles do.
    const std::string election = lang == 0 ? plat::cp932_from_utf8("理事長選挙：") : "Chairman election: ";
    int votes = 0;
    for (const testing_support::DrawnText& d : t::drawn_text()) votes += d.text.rfind(election, 0) == 0 ? 1 : 0;
    EXPECT_EQ(votes, 2) << lang;  // the two directors who received votes
    EXPECT_NE(find_entry(11392), nullptr) << lang;
    EXPECT_NE(find_entry(11398), nullptr) << lang;
    EXPECT_NE(find_entry(11403), nullptr) << lang;
  }
}

// The faction tally in both languages: each column's values (100, 200 and
// 300 right of the page's margin) start under their heading's word, never left of it by more than
// a half-width space.
TEST_F(ElectionScreens, EachTallyValueStandsUnderItsHeading) {
  ASSERT_TRUE(folder.copy_supplied("lang")) << "build 'supplied' first";
  for (int lang : {0, 1}) {
    SCOPED_TRACE(lang);
    langmode = lang;
    ASSERT_EQ(ui_text_load(), 0);
    t::clear_drawn_text();
    // The tally's picture, to look at.
    const std::string name = std::string("ElectionScreens.tally_") + (lang == 0 ? "jpn" : "eng");
    t::add_present_hook([name, lang](const std::uint32_t*) {
      if (langmode != lang) return;
      for (const t::DrawOp& op : t::drawing_ops()) {
        if (op.kind == t::DrawOp::Kind::text && op.source == ui(11362)) testing_support::frame_keep(name);
      }
    });
    run_shown();
    const testing_support::DrawnText* heading = find_entry(11362);
    ASSERT_NE(heading, nullptr);
    // The heading's words as pixel spans at its size.
    SetFontSize(heading->size);
    std::vector<std::pair<int, int>> words;
    const std::string& h = heading->text;
    for (std::size_t i = 0; i < h.size();) {
      if (h[i] == ' ') {
        ++i;
        continue;
      }
      const std::size_t start = i;
      while (i < h.size() && h[i] != ' ') i += static_cast<unsigned char>(h[i]) >= 0x81 ? 2 : 1;
      words.emplace_back(heading->x + GetDrawStringWidth(h.c_str(), static_cast<int>(start)),
                         heading->x + GetDrawStringWidth(h.c_str(), static_cast<int>(i)));
    }
    ASSERT_EQ(words.size(), 4u);
    int values = 0;
    for (const testing_support::DrawnText& d : t::drawn_text()) {
      if (d.y < 80 || (d.y - 80) % 25 != 0 || d.x == kNoticeLeft) continue;
      const auto column = static_cast<std::size_t>((d.x - kNoticeLeft) / 100);
      ASSERT_TRUE((d.x - kNoticeLeft) % 100 == 0 && column >= 1 && column <= 3) << d.x;
      EXPECT_GE(d.x, words[column].first - heading->size / 2) << d.x;
      EXPECT_LT(d.x, words[column].second) << d.x;
      ++values;
    }
    EXPECT_GT(values, 0);
  }
}

}  // namespace
