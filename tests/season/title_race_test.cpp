// The title race and the last day's awards: the top-division champion from
// the loss counts (ties to the play-off, absences as losses, the case where
// everybody has eight or more), the special prizes' rules, the lower
// divisions' ties, the prize-history rows and payments, and the race list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bout/driver/bout_run.h"
#include "model/paths.h"
#include "model/record_files.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/core.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "season/playoff.h"
#include "season/title_race.h"
#include "support/screen_fixture.h"
#include "tournament_rules/prizes.h"
#include "ui/assets.h"

namespace {

using namespace testing_support;

// Rank class at ranking position p: two yokoduna, two oozeki, two sekiwake,
// two komusubi, maegasira to 39, then the divisions.
int class_at(int p) {
  if (p < 8) return p / 2;
  if (p < 40) return 4;
  for (int d = 1; d < 6; ++d)
    if (p < kDivisionStart[static_cast<std::size_t>(d) + 1]) return 4 + d;
  return 9;
}

std::vector<std::int32_t> playoff_lists_seen;  // the wrestlers of the play-off's first bout
std::int32_t playoff_winner = -1;              // the slot that wins its play-off bouts; -1: the second wrestler
int scripted_fight(int a, int b) {
  if (playoff_lists_seen.empty()) playoff_lists_seen = {a, b};
  return b == playoff_winner || (playoff_winner < 0) ? 2 : 1;
}

class TitleRace : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Slots run against positions, so mixing the two shows.
    for (int p = 0; p < kRikisiCount; ++p) {
      const int s = slot(p);
      RikisiRecord& r = rikisi_table[static_cast<std::size_t>(s)];
      banduke_order[static_cast<std::size_t>(p)] = s;
      r.banduke_jun = p;
      r.banduke_nameid = static_cast<std::int8_t>(class_at(p));
      r.banduke_suuji = static_cast<std::int8_t>(class_at(p) >= 4 ? 1 + p % 16 : 0);
      r.sikona_no = s;
      r.heyaID = static_cast<std::int8_t>(1 + p % 20);
      r.age = 25;
      std::snprintf(sikona_table[static_cast<std::size_t>(s)].data(), 12, "R%d", s);
      days(s, "WWWWWWWLLLLLLLL");  // 7-8: nobody in the race
    }
    for (int h = 0; h < kHeyaCount; ++h) std::snprintf(heya_name[static_cast<std::size_t>(h)].data(), 12, "H%d", h);
    for (int d = 0; d < 6; ++d) std::snprintf(banduke_name[static_cast<std::size_t>(d)].data(), 12, "K%d", d);
    own_heya = 0;
    kyuujousettei = 0;
    year = 7;
    month = 5;
    day = 25;
    fast_forward_mode = 2;  // far ahead: nothing waits
    fast_forward_year = 99;
    fast_forward_month = 1;
    auto_advance_wait_ms = 2000;
    playoff_fight = &scripted_fight;
    playoff_winner = -1;
    playoff_lists_seen.clear();
    for (int k = 0; k < 10; ++k) set_entry(3354 + k, "T" + std::to_string(k));
  }
  void TearDown() override {
    playoff_fight = &bout_run;
    ScreenTest::TearDown();
  }
  static int slot(int p) { return 707 - p; }
  static RikisiRecord& at(int p) { return rikisi_table[static_cast<std::size_t>(slot(p))]; }
  // Day results from the first day: 'W' won, 'L' lost, '-' neither.
  static void days(int s, const std::string& pattern) {
    RikisiRecord& r = rikisi_table[static_cast<std::size_t>(s)];
    for (std::size_t d = 0; d < 15; ++d) {
      r.winflag[d] = d < pattern.size() && pattern[d] == 'W';
      r.lostflag[d] = d < pattern.size() && pattern[d] == 'L';
    }
  }
  static void record(int p, int wins, int losses) {
    days(slot(p),
         std::string(static_cast<std::size_t>(wins), 'W') + std::string(static_cast<std::size_t>(losses), 'L'));
  }
  std::vector<std::uint8_t> file(const char* path) {
    std::string rel = path;
    for (char& ch : rel)
      if (ch == '\\') ch = '/';
    const std::string bytes = folder.exists(rel) ? folder.read_file(rel) : "";
    return {bytes.begin(), bytes.end()};
  }
  static RekidaiPrizeEntry row_of(const std::vector<std::uint8_t>& bytes, std::size_t i) {
    RekidaiPrizeEntry row{};
    fields_read(rekidai_prize_entry_fields(), &row, bytes.data() + i * kRekidaiPrizeEntryBytes);
    return row;
  }
};

// ---- the top-division champion ------------------------------------------------------

struct ChampionCase {
  const char* name;
  std::vector<std::array<int, 3>> records;  // position, wins, losses
  std::vector<std::pair<int, int>> absent;  // position, absent days (counted with kyuujousettei 1)
  int champion;                             // position
  std::vector<int> tied;                    // positions sent to the play-off
  std::vector<std::pair<int, int>> marks;   // position, oozeki_yuushou[0]
  int title;                                // the announcement's entry
};

TEST_F(TitleRace, ChampionFromTheFewestLosses) {
  const std::vector<ChampionCase> cases = {
      {"unbeaten alone", {{10, 15, 0}, {2, 14, 1}}, {}, 10, {}, {{2, 2}}, 5856},
      {"two losses alone, oozeki one behind are runners-up",
       {{20, 13, 2}, {2, 12, 3}, {3, 12, 3}, {4, 12, 3}},
       {},
       20,
       {},
       {{2, 2}, {3, 2}},
       5860},
      {"oozeki champion", {{3, 14, 1}, {2, 13, 2}}, {}, 3, {}, {{3, 1}, {2, 2}}, 5858},
      {"shared lead to the play-off", {{2, 13, 2}, {15, 13, 2}, {0, 12, 3}}, {}, 15, {2, 15}, {{2, 2}}, 5872},
      {"oozeki winning the play-off", {{15, 13, 2}, {2, 13, 2}}, {}, 2, {2, 15}, {{2, 1}}, 5872},
      {"absent days are losses", {{9, 13, 0}, {12, 13, 1}}, {{9, 2}}, 12, {}, {}, 5858},
      {"everybody eight or more: the fewest decide", {{6, 7, 8}, {2, 6, 9}}, {}, 6, {}, {}, 5870},
      {"everybody eight or more, tied", {{6, 7, 8}, {8, 7, 8}}, {}, 8, {6, 8}, {}, 5872},
  };
  for (const ChampionCase& c : cases) {
    SCOPED_TRACE(c.name);
    restart_program();
    for (int p = 0; p < kMakuutiCount; ++p) record(p, 5, 10);
    for (const auto& r : c.records) record(r[0], r[1], r[2]);
    kyuujousettei = c.absent.empty() ? 0 : 1;
    for (const auto& [p, n] : c.absent)
      for (int d = 0; d < n; ++d) kyuujou_day[static_cast<std::size_t>(slot(p))][static_cast<std::size_t>(14 - d)] = 1;
    playoff_winner = c.tied.empty() ? -1 : slot(c.champion);
    set_entry(c.title + 1, entry_name(c.title + 1) + " %s %s");
    keep_frames();
    EXPECT_EQ(makuuti_champion_decide(makuuti_counts()), slot(c.champion));
    EXPECT_EQ(yuushou_rikisi[0], slot(c.champion));
    std::vector<int> seen;
    for (const std::int32_t s : playoff_lists_seen) seen.push_back(707 - s);
    EXPECT_EQ(seen, c.tied);
    for (int p = 0; p < kMakuutiCount; ++p) {
      int want = 0;
      for (const auto& [mp, m] : c.marks)
        if (mp == p) want = m;
      EXPECT_EQ(at(p).oozeki_yuushou[0], want) << "position " << p;
    }
    ASSERT_FALSE(frames.empty());
    EXPECT_TRUE(frame_has(frames.back(), entry_name(c.title), 347, 24));
    // The champion named by his rank and ring name.
    EXPECT_TRUE(frame_has(
        frames.back(),
        entry_name(c.title + 1) + " K" + std::to_string(class_at(c.champion)) + " R" + std::to_string(slot(c.champion)),
        347, 56));
  }
}

TEST_F(TitleRace, PlayoffClosingTheWindowEndsTheRoutine) {
  record(2, 13, 2);
  record(15, 13, 2);
  playoff_fight = [](int, int) {
    game_state = kGameStateQuit;
    return -1;
  };
  EXPECT_EQ(makuuti_champion_decide(makuuti_counts()), -1);
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(yuushou_rikisi[0], 0);
}

// The award screens write from x 347 to the right edge: a line that fits
// keeps the screen's size; a long ring name, hometown and stable in either
// language's table still fit there, for an unbeaten champion and for one
// decided in a play-off.
TEST_F(TitleRace, AwardLinesFitInBothLanguages) {
  record(30, 15, 0);
  yuushouarasoihyoji();
  const DrawnText* cup = find_drawn(entry_name(5874));
  ASSERT_NE(cup, nullptr);
  EXPECT_EQ(cup->size, 16);
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    for (const bool playoff : {false, true}) {
      SCOPED_TRACE(std::to_string(lang) + (playoff ? " play-off" : " unbeaten"));
      ASSERT_TRUE(folder.copy_supplied("lang"));
      langmode = lang;
      ASSERT_EQ(ui_text_load(), 0);
      ui_text_tables_copy();
      // Every name field full of the widest letters.
      std::string wide;
      while (wide.size() < kHometownBytes) wide += plat::cp932_from_utf8(lang == 0 ? "鬱" : "W");
      const auto fill = [&](auto& field) { text_field_set(field, wide); };
      for (auto& f : sikona_table) fill(f);
      for (auto& f : heya_name) fill(f);
      // The rank names begin otherwise: a rank before a ring name is no word twice.
      std::string rank = wide;
      if (lang != 0) rank[0] = 'M';
      for (auto& f : banduke_name) text_field_set(f, rank);
      fill(hometown_table[0]);
      for (int p = 0; p < kRikisiCount; ++p) at(p).hometown_no = 0;
      record(30, playoff ? 14 : 15, playoff ? 1 : 0);
      if (playoff) record(31, 14, 1);
      yuushouarasoihyoji();
      EXPECT_EQ(game_state, kGameStateRunning);
      check_drawn_text();
      check_format_mismatches();
    }
  }
}

// ---- the special prizes -------------------------------------------------------------

struct PrizeCase {
  const char* name;
  std::function<void(TitleRace&)> setup;
  int champion;               // position
  int shukun, kantou, ginou;  // positions, -1 nobody
};

TEST_F(TitleRace, SpecialPrizeRules) {
  auto beat = [](int p, int yoko, int oozeki) {
    at(p).win_yokoduna = yoko;
    at(p).win_oozeki = oozeki;
  };
  auto techniques = [](int p, std::vector<std::string> texts) {
    for (std::size_t d = 0; d < texts.size(); ++d)
      std::snprintf(at(static_cast<int>(p)).kimarite[d].data(), kKimariteBytes, "%s", texts[d].c_str());
  };
  // clang-format off
  const std::vector<PrizeCase> cases = {
      {"best score wins, maegasira champion takes it anyway",
       [&](TitleRace&) { beat(20, 1, 0); beat(21, 0, 1); }, 30, 30, -1, -1},
      {"a yokoduna champion never takes it; best score with 8 losses gives nobody",
       [&](TitleRace&) { beat(20, 2, 0); record(20, 7, 8); beat(21, 1, 0); record(21, 9, 6); }, 0, -1, -1, -1},
      {"kantoushou: the rank's loss limit, fewest first",
       [&](TitleRace&) { record(4, 12, 3); record(6, 11, 4); record(25, 11, 4); record(26, 10, 5); record(2, 14, 1); }, 2, -1, 25, -1},
      {"kantoushou: a maegasira with five losses; sekiwake with three does not",
       [&](TitleRace&) { record(4, 12, 3); record(30, 10, 5); }, 0, -1, 30, -1},
      {"ginoushou: four names, the first in entry order counting",
       [&](TitleRace&) {
         record(12, 9, 6);
         techniques(12, {"T0", "T1", "T2", "T3x", "T2T0"});
         record(13, 9, 6);
         techniques(13, {"T0", "T1", "T2", "xx", "T0T3"});  // T0T3 counts as T0: three names
       }, 0, -1, -1, 12},
      {"ginoushou: too many losses or too high a rank",
       [&](TitleRace&) {
         record(1, 11, 4);
         techniques(1, {"T0", "T1", "T2", "T3"});
         record(14, 4, 11);
         techniques(14, {"T0", "T1", "T2", "T3"});
       }, 0, -1, -1, -1},
  };
  // clang-format on
  for (const PrizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    restart_program();
    for (int p = 0; p < kMakuutiCount; ++p) record(p, 7, 8);
    c.setup(*this);
    special_prizes_pick(makuuti_counts(), slot(c.champion));
    auto pos = [](std::int32_t s) { return s < 0 ? -1 : 707 - s; };
    EXPECT_EQ(pos(shukunshou_rikisi), c.shukun);
    EXPECT_EQ(pos(kantoushou_rikisi), c.kantou);
    EXPECT_EQ(pos(ginoushou_rikisi), c.ginou);
    // The recomputation after a load gives the same slots and touches nothing else.
    yuushou_rikisi[0] = slot(c.champion);
    shukunshou_rikisi = kantoushou_rikisi = ginoushou_rikisi = -7;
    special_prizes_recompute();
    EXPECT_EQ(pos(shukunshou_rikisi), c.shukun);
    EXPECT_EQ(pos(ginoushou_rikisi), c.ginou);
    EXPECT_EQ(heya_table[1].points, 0);
  }
}

// ---- the lower divisions ----------------------------------------------------------

TEST_F(TitleRace, LowerDivisionTies) {
  // Jyuuryou: a unique leader. Makusita: a tie with a wrestler of the own
  // stable (the second tied of it wins, not the first tied overall).
  // Sandanme: a tie of three without one, the draw picking the third.
  for (int p = 40; p < kRikisiCount; ++p) record(p, 0, 7);
  record(45, 12, 3);
  record(70, 6, 1);
  record(80, 6, 1);
  at(80).heyaID = 0;
  at(100).heyaID = 0;
  record(100, 5, 2);
  for (const int p : {200, 210, 220}) record(p, 7, 0);
  std::int32_t tied = 0;
  EXPECT_EQ(lower_champion_pick(1, tied), slot(45));
  EXPECT_EQ(tied, 1);
  EXPECT_EQ(lower_champion_pick(2, tied), slot(80));
  EXPECT_EQ(tied, 2);
  plat::test::script_rand({2});
  EXPECT_EQ(lower_champion_pick(3, tied), slot(220));
  EXPECT_EQ(tied, 3);
  EXPECT_EQ(plat::test::rand_bounds(), std::vector<int>{2});
}

// ---- the whole last day -------------------------------------------------------------

TEST_F(TitleRace, LastDayPaysAndRecordsEveryAward) {
  record(30, 14, 1);  // maegasira champion: shukunshou too; kantoushou with one loss
  record(31, 11, 4);
  for (int p = 40; p < kRikisiCount; ++p) record(p, 0, 7);
  for (const int p : {41, 70, 190, 390, 630}) record(p, 6, 1);
  at(630).heyaID = 0;
  at(70).heyaID = 21;  // stables of their own, so that each payment shows
  at(190).heyaID = 22;
  at(390).heyaID = 23;
  const std::int32_t champion = slot(30);
  const int h = at(30).heyaID;
  at(30).yuushoukaisuu = 2;
  keep_frames();
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    yuushouarasoihyoji();
    // Fast-forwarding: the award pictures are presented all the same; the
    // technique prize went to nobody and shows its no-winner text.
    const auto shown = [&](int entry, int x, int y) {
      return std::any_of(frames.begin(), frames.end(),
                         [&](const Frame& f) { return frame_has(f, entry_name(entry), x, y); });
    };
    EXPECT_TRUE(shown(5874, 347, 24));
    EXPECT_TRUE(shown(5925, 347, 24));
    EXPECT_TRUE(shown(5969, 347, 24));
    EXPECT_FALSE(shown(5917, 347, 24));
    frames.clear();
    EXPECT_EQ(game_state, kGameStateRunning);
    EXPECT_EQ(yuushou_rikisi[0], champion);
    EXPECT_EQ(shukunshou_rikisi, champion);
    EXPECT_EQ(kantoushou_rikisi, champion);
    EXPECT_EQ(ginoushou_rikisi, -1);
    EXPECT_EQ((std::vector<std::int32_t>(yuushou_rikisi.begin() + 1, yuushou_rikisi.end())),
              (std::vector<std::int32_t>{slot(41), slot(70), slot(190), slot(390), slot(630)}));
    EXPECT_EQ(yuushou_total, run);
    EXPECT_EQ(heya_table[static_cast<std::size_t>(h)].yuushou_count, run);
    EXPECT_EQ(heya_table[static_cast<std::size_t>(h)].points, run * (2000 + 500 + 500));
    EXPECT_EQ(houshoukin[static_cast<std::size_t>(champion)], run * 1000);
    EXPECT_EQ(houshoukin[static_cast<std::size_t>(slot(70))], run * 100);
    EXPECT_EQ(heya_table[static_cast<std::size_t>(at(70).heyaID)].points, run * 150);
    EXPECT_EQ(at(30).shukunshousuu, run);
    EXPECT_EQ(at(30).kantoushousuu, run);
    // One row per tournament in each of the four files.
    for (const char* path : {paths.rekidai_yuushourikisi_dat, paths.rekidai_shukunshourikisi_dat,
                             paths.rekidai_kantoushourikisi_dat, paths.rekidai_ginoushourikisi_dat})
      EXPECT_EQ(file(path).size(), static_cast<std::size_t>(run * kRekidaiPrizeEntryBytes)) << path;
  }
  const std::vector<std::uint8_t> champions = file(paths.rekidai_yuushourikisi_dat);
  const auto le32 = [&](std::size_t at) {
    return static_cast<std::int32_t>(champions[at] | champions[at + 1] << 8 | champions[at + 2] << 16 |
                                     static_cast<std::uint32_t>(champions[at + 3]) << 24);
  };
  EXPECT_EQ(le32(0), 7);
  EXPECT_EQ(le32(4), 5);
  EXPECT_EQ(le32(8), 14);
  EXPECT_EQ(le32(12), 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&champions[16])), "H" + std::to_string(h));
  EXPECT_EQ(champions[28], 4);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&champions[29])), "R" + std::to_string(champion));
  const RekidaiPrizeEntry none = row_of(file(paths.rekidai_ginoushourikisi_dat), 1);
  EXPECT_EQ(none.year, 7);
  EXPECT_EQ(none.month, 5);
  EXPECT_EQ(none.wins, -1);

  const std::string log = plat::utf8_from_cp932(folder.read_file("data/eventlog.txt"));
  EXPECT_NE(log.find("-------番付上位10人の成績-------\nK0 R707(25才 H1部屋)　7勝8敗\n"), std::string::npos);
  EXPECT_NE(log.find("幕内最高優勝　H" + std::to_string(h) + "部屋 K4" + std::to_string(1 + 30 % 16) + "枚目 R" +
                     std::to_string(champion) + "(25才)　14勝1敗　3回目\n"),
            std::string::npos);
  EXPECT_NE(log.find("殊勲賞　H" + std::to_string(h) + "部屋　R" + std::to_string(champion) + "(25才)　2回目\n"),
            std::string::npos);
  EXPECT_EQ(log.find("技能賞"), std::string::npos);
  EXPECT_NE(log.find("序の口優勝　H0部屋　R" + std::to_string(slot(630)) + "(25才)\n\n"), std::string::npos);
}

// Shown, each award picture stays until Enter once the automatic-advance
// wait has passed: under an Enter every 2.5 s every award is presented in
// turn, and none is left before that wait.
TEST_F(TitleRace, EachAwardStaysItsPauseUnderEnterEveryTwoAndAHalfSeconds) {
  fast_forward_mode = 1;
  record(30, 14, 1);  // the champion, shukunshou and kantoushou; nobody's ginoushou
  for (int p = 40; p < kRikisiCount; ++p) record(p, 0, 7);
  for (const int p : {41, 70, 190, 390, 630}) record(p, 6, 1);
  plat::test::set_close_when_dry(false);
  std::vector<std::pair<int, std::string>> shown;  // when, and the title at (347, 24)
  plat::test::add_present_hook(
      [&shown](const std::uint32_t*) { shown.emplace_back(plat::test::virtual_now(), text_at(347, 24)); });
  press(KEY_INPUT_RETURN);  // the race list
  for (int n = 0; n < 12; ++n) {
    plat::test::queue_wait(2500);
    press(KEY_INPUT_RETURN);
  }
  yuushouarasoihyoji();
  EXPECT_EQ(game_state, kGameStateRunning);
  int last = -1;
  for (const int title : {5874, 5889, 5903, 5925, 5929, 5939, 5949, 5959, 5969}) {
    SCOPED_TRACE(title);
    const auto first =
        std::find_if(shown.begin(), shown.end(), [&](const auto& s) { return s.second == entry_name(title); });
    ASSERT_NE(first, shown.end());
    if (last >= 0) {
      EXPECT_GE(first->first - last, auto_advance_wait_ms);
    }
    last = first->first;
  }
}

// An Enter pressed and let go while an award was being shown, before its
// pause first looked at the input, leaves it: the pause's wait for the
// release does not spend the press.
TEST_F(TitleRace, AQuickEnterMadeAsAnAwardIsShownLeavesIt) {
  fast_forward_mode = 1;
  record(30, 14, 1);
  for (int p = 40; p < kRikisiCount; ++p) record(p, 0, 7);
  plat::test::set_close_when_dry(false);
  std::vector<std::pair<int, std::string>> shown;  // when, and the title at (347, 24)
  plat::test::add_present_hook([&shown](const std::uint32_t*) {
    const std::string title = text_at(347, 24);
    if (title == entry_name(5874) && (shown.empty() || shown.back().second != title)) {
      plat::key_edge(KEY_INPUT_RETURN, true, true, plat::test::virtual_now());
      plat::key_edge(KEY_INPUT_RETURN, false, true, plat::test::virtual_now());
    }
    shown.emplace_back(plat::test::virtual_now(), title);
  });
  press(KEY_INPUT_RETURN);  // the race list
  plat::test::queue_wait(60000);
  yuushouarasoihyoji();
  const auto first = [&](int title) {
    return std::find_if(shown.begin(), shown.end(), [&](const auto& s) { return s.second == entry_name(title); });
  };
  ASSERT_NE(first(5874), shown.end());
  ASSERT_NE(first(5889), shown.end());
  EXPECT_LT(first(5889)->first - first(5874)->first, auto_advance_wait_ms);
}

TEST_F(TitleRace, PrizeFileFailureStopsTheLaterAwards) {
  record(30, 14, 1);
  // A folder in the file's place: it cannot be opened for appending.
  std::filesystem::create_directories(folder / "data/rekidai_kantoushourikisi.dat");
  yuushouarasoihyoji();
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_TRUE(message_pair_shown(5901));
  EXPECT_EQ(shukunshou_rikisi, slot(30));
  EXPECT_EQ(at(30).shukunshousuu, 1);
  EXPECT_EQ(at(30).kantoushousuu, 0);
  EXPECT_EQ(yuushou_rikisi[1], 0);
}

// ---- the race list ------------------------------------------------------------------

TEST_F(TitleRace, RaceListGroupsByLossesAndOpensAWrestlersPage) {
  fast_forward_mode = 1;
  day = 20;
  record(3, 10, 0);                              // unbeaten oozeki
  record(33, 9, 1);                              // one loss, still in reach
  record(34, 3, 7);                              // seven losses: 8 wins at most, below the leader's 10
  for (int p = 8; p < 30; ++p) record(p, 7, 3);  // many with three losses: the list runs out
  keep_frames();
  // Rows: 72 the unbeaten, 88 header 1, 104 place 33, 120 header 2, 136
  // header 3, 152 place 8 (the first with three losses).
  click(400, 156);
  yuushouarasoihyoji();
  ASSERT_FALSE(frames.empty());
  const Frame& list = frames.front();
  EXPECT_TRUE(frame_has(list, entry_name(5850), 339, 72));
  EXPECT_TRUE(frame_has(list, entry_name(5851), 387, 72));
  EXPECT_TRUE(frame_has(list, entry_name(5852), 371, 88));
  EXPECT_TRUE(frame_has(list, entry_name(5853), 339, 104));
  int rows_drawn = 0;
  for (const DrawnText& t : list)
    if (t.x == 387) {
      ++rows_drawn;
      EXPECT_LT(t.y, 351);
    }
  EXPECT_LT(rows_drawn, 22);  // cut at y 351
  EXPECT_EQ(game_state, kGameStateTitleRace);
  EXPECT_EQ(screen_id, ScreenId::own_heya_tab);
  EXPECT_EQ(selected_rikisi, slot(8));
  EXPECT_EQ(rikisi_page_no, 0);
  EXPECT_EQ(rikisi_page_row, 16);
  EXPECT_EQ(yuushou_total, 0);
}

TEST_F(TitleRace, RaceListColoursWhoCanStillReachTheLeader) {
  fast_forward_mode = 1;
  day = 20;
  record(3, 10, 0);
  record(33, 8, 2);
  record(34, 3, 7);
  keep_frames();
  press(KEY_INPUT_RETURN);
  yuushouarasoihyoji();
  ASSERT_FALSE(frames.empty());
  const Frame& list = frames.front();
  unsigned reach = 0, out = 0;
  for (const DrawnText& t : list) {
    if (t.x != 387 || t.y == 72) continue;
    if (reach == 0) reach = t.color;
    else out = t.color;
  }
  EXPECT_EQ(reach, GetColor(0, 230, 0));
  EXPECT_EQ(out, GetColor(0, 130, 0));
  EXPECT_TRUE(frame_has(frames.back(), entry_name(5979), 187, 369));
}

// Over the ring picture, where the dim green of the wrestlers out of reach
// would not read, every row of the list, its heading and its group headers
// stand on a black plate as long as their texts, their colours kept.
TEST_F(TitleRace, RaceListRowsStandOnAPlateOverThePicture) {
  fast_forward_mode = 1;
  day = 20;
  ASSERT_TRUE(pictures_load());
  record(3, 10, 0);
  record(33, 8, 2);
  record(34, 3, 7);  // out of reach: dim green
  std::vector<std::uint32_t> first;
  plat::test::add_present_hook([&first](const std::uint32_t* frame) {
    if (first.empty()) first.assign(frame, frame + 640 * 480);
  });
  plat::test::clear_drawn_text();
  press(KEY_INPUT_RETURN);
  yuushouarasoihyoji();
  ASSERT_FALSE(first.empty());
  int plated = 0;
  for (const DrawnText& t : plat::test::drawn_text()) {
    if (t.y < 56 || t.y >= 351 || t.x < 323) continue;
    SCOPED_TRACE(t.text);
    // Both ends of the text, in its gap above the glyphs.
    EXPECT_EQ(first[static_cast<std::size_t>(t.y * 640 + t.x - 1)] & 0xFFFFFFu, 0u);
    EXPECT_EQ(first[static_cast<std::size_t>(t.y * 640 + t.x + t.width)] & 0xFFFFFFu, 0u);
    ++plated;
  }
  EXPECT_GE(plated, 10);
  const DrawnText* out = nullptr;
  for (const DrawnText& t : plat::test::drawn_text())
    if (t.x == 387 && t.color == GetColor(0, 130, 0)) out = &t;
  EXPECT_NE(out, nullptr) << "the dim green kept";
}

}  // namespace

namespace {

// The race list with the real texts and pictures in both languages, a
// wrestler of every top-division rank in it and the longest ring names: each
// rank stays in its column at the list's size, a gap before the ring names
// (an English rank name too long for it gives way to the short label; a
// two-digit maegashira number does not run into the name), and nothing meets.
TEST_F(TitleRace, RaceListFitsInBothLanguages) {
  fast_forward_mode = 1;
  day = 20;
  ASSERT_TRUE(pictures_load());
  std::string keep_as;  // the name of the next picture kept: the list, the first
  plat::test::add_present_hook([&keep_as](const std::uint32_t*) {
    if (!keep_as.empty()) frame_keep(keep_as);
    keep_as.clear();
  });
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(lang == 0 ? "Japanese" : "English");
    ASSERT_TRUE(real_texts_load(lang));
    const char* names = lang == 0 ? "data/bandukenamestring.dat" : "data/bandukenamestring_eng.dat";
    ASSERT_TRUE(folder.copy_supplied(names));
    const std::string table = folder.read_file(names);
    ASSERT_EQ(table.size(), sizeof banduke_name);
    std::memcpy(banduke_name.data(), table.data(), table.size());
    std::string wide;
    while (wide.size() + 2 <= 11) wide += plat::cp932_from_utf8(lang == 0 ? "鬱" : "WW");
    for (auto& f : sikona_table) text_field_set(f, wide);
    for (int p = 0; p < kRikisiCount; ++p)  // as the derived lists cut them
      text_field_set(banduke_label[static_cast<std::size_t>(slot(p))],
                     std::string(banduke_name[static_cast<std::size_t>(class_at(p))].data()).substr(0, 2));
    // Positions 0-7 hold the named ranks, 8 on the maegasira (numbers to 16,
    // from position 9 two digits).
    for (int p = 0; p < 24; ++p) record(p, 10 - p % 3, p % 3);
    plat::test::clear_drawn_text();
    press(KEY_INPUT_RETURN);
    keep_as = std::string("TitleRace.list_") + (lang == 0 ? "jpn" : "eng");
    yuushouarasoihyoji();
    constexpr int kGap = 4;
    int rank_rows = 0;
    for (const DrawnText& t : plat::test::drawn_text()) {
      if (t.x != 339 || t.y < 72 || t.y >= 351) continue;
      ++rank_rows;
      EXPECT_LE(t.x + t.width + kGap, 387) << plat::utf8_from_cp932(t.text);
      EXPECT_EQ(t.size, 16) << t.text;
    }
    EXPECT_GE(rank_rows, 16);
    // English: a long rank name gives way to the short label, and then every
    // rank of the column does ("Ozeki" would fit, but not beside "Se").
    EXPECT_NE(find_drawn(lang == 0 ? plat::cp932_from_utf8("横綱") : "Yo"), nullptr);
    if (lang == 1) {
      EXPECT_EQ(find_drawn("Ozeki"), nullptr);
    }
    check_drawn_text();
    check_format_mismatches();
  }
}

}  // namespace

namespace {

// The race list and every award picture of the last day, in both languages
// on the world with the longest data: a group for each loss count, the
// champion the lowest maegashira (number 17) of the player's stable, its
// congratulation and the special prizes' own-stable pictures, a prize nobody
// won, ties in the lower divisions, and a play-off.
TEST_F(TitleRace, EveryPictureAsAPlayerSeesIt) {
  sweep([&](std::uint8_t) {
    ASSERT_TRUE(pictures_load());
    fast_forward_mode = 1;
    for (RikisiRecord& r : rikisi_table) r.heyaID = 0;  // every award is the player's stable's
    day = 20;
    for (int p = 0; p < kMakuutiCount; ++p) record(p, 10 - p % 8, p % 8);
    press(KEY_INPUT_RETURN);
    yuushouarasoihyoji();
    EXPECT_EQ(game_state, kGameStateRunning);
    day = 25;
    for (const bool playoff : {false, true}) {
      SCOPED_TRACE(playoff ? "play-off" : "alone");
      for (int p = 0; p < kRikisiCount; ++p) record(p, 7, 8);
      record(39, playoff ? 14 : 15, playoff ? 1 : 0);
      if (playoff) record(2, 14, 1);
      for (int n = 0; n < 20; ++n) press(KEY_INPUT_RETURN);  // the race, each award and congratulation
      yuushouarasoihyoji();
      EXPECT_EQ(game_state, kGameStateRunning);
      EXPECT_EQ(yuushou_rikisi[0], slot(39));
    }
  });
}

}  // namespace
