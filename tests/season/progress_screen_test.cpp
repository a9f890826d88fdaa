// The fast-forward progress screen: the winner lines by rank and decisions,
// the previous tournament's lines by rank class, the review data read from
// the end of the ranking-list archive (across files too), the paths that do
// not read it, each file failure with the screen going on, the standings
// page, and both languages' texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bout/driver/practice.h"
#include "bout/driver/prev_banduke.h"
#include "model/archive_records.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "schedule/archive.h"
#include "season/day_loop.h"
#include "season/game_main.h"
#include "season/progress_screen.h"
#include "support/progress_world.h"
#include "support/screen_fixture.h"
#include "tournament_rules/prizes.h"

namespace {

using namespace testing_support;

int slot(int p) { return progress_slot(p); }
RikisiRecord& at(int p) { return progress_at(p); }
std::size_t u(int i) { return static_cast<std::size_t>(i); }
int class_of(int p) { return progress_class_of(p); }
int number_of(int p) { return progress_number_of(p); }

class ProgressScreen : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    progress_world_make();
    kyuujousettei = 1;
    folder.write_file("data/dat/bandukekiroku.dat", "");
    std::filesystem::remove(folder / "data/dat/bandukekiroku2.dat");
    ASSERT_TRUE(echo_formats("progress_screen"));
  }

  // The family as the season writes it: the previous list, its results
  // (position p won p % 16 days and lost the rest of 15, but positions
  // 10-19 of makusita bouts), then the running list, in which positions 0
  // and 1 have changed places and everyone is a year older.
  void family_write(std::int32_t file_limit) {
    ASSERT_EQ(banduke_archive_write(file_limit), 1);
    for (int p = 0; p < kRikisiCount; ++p) {
      const int wins = p % 16;
      for (int d = 0; d < kBashoDays; ++d) {
        at(p).winflag[u(d)] = d < wins ? 1 : 0;
        at(p).lostflag[u(d)] = d >= wins ? 1 : 0;
      }
    }
    ASSERT_EQ(banduke_result_trailer_append(slot(2), slot(3), -1, slot(5)), 1);
    std::swap(banduke_order[0], banduke_order[1]);
    at(0).banduke_jun = 1;
    at(1).banduke_jun = 0;
    for (int p = 0; p < kRikisiCount; ++p) ++at(p).age;
    ASSERT_EQ(banduke_archive_write(file_limit), 1);
  }
  void members(const std::vector<int>& positions) {
    for (std::size_t i = 0; i < positions.size(); ++i) {
      heya_members[0][i] = slot(positions[i]);
      at(positions[i]).heyaID = 0;
    }
    heya_member_count[0] = static_cast<std::int32_t>(positions.size());
  }
  // The screen's loaded review data as the archive read would leave it:
  // position p at place p with record (w, l).
  static void review_set(int p, int c, int n, int w, int l) {
    PrevBandukeCopy& b = prev_banduke_copy;
    b.prev_nameid[u(slot(p))] = static_cast<std::int8_t>(c);
    b.prev_suuji[u(slot(p))] = static_cast<std::int8_t>(n);
    b.prev_jun[u(slot(p))] = p;
    b.prev_age[u(slot(p))] = 30;
    text_field_set(b.prev_sikona[u(slot(p))], "P" + std::to_string(p));
    text_field_set(b.prev_heya_name[u(slot(p))], "Q");
    b.prev_win[u(slot(p))] = w;
    b.prev_lost[u(slot(p))] = l;
  }
  // The review data as held for the running tournament.
  static void review_held() {
    prev_banduke_loaded = true;
    review_loaded_for = year * 100 + month;
  }
  static void show_on(int on_day) {
    plat::test::clear_drawn_text();
    day = on_day;
    fast_forward_progress_show();
  }
  static std::string line(int n, const std::string& args) { return entry_name(n) + " " + args; }
};

// ---- the winner lines ------------------------------------------------------------------------

TEST_F(ProgressScreen, WinnerLinesPickTheirEntryByRankAndDecisions) {
  struct Case {
    int c, n, w, l;
    int row;           // 0..5 in the family
    std::string args;  // after the entry's name
  };
  // Slot of position 50 (heya 11, age 25), 4 titles.
  // clang-format off
  const std::vector<Case> cases = {
      {4, 1, 13, 2, 1, "K4 R50 25 13 2 H11 4"},        // maegasira 1, 15 decisions: no number
      {4, 1, 10, 3, 0, "K4 R50 25 10 3 2 H11 4"},      // maegasira 1 with two absences
      {4, 7, 12, 2, 2, "K4 7 R50 25 12 2 1 H11 4"},    // maegasira 7 with one absence: number and 1
      {4, 7, 14, 1, 3, "K4 7 R50 25 14 1 H11 4"},
      {1, 0, 9, 5, 4, "K1 R50 25 9 5 1 H11 4"},        // any other rank
      {5, 3, 15, 0, 5, "K5 R50 25 15 0 H11 4"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    RikisiRecord& r = at(50);
    r.hist_nameid[0] = static_cast<std::int8_t>(c.c);
    r.hist_suuji[0] = static_cast<std::int8_t>(c.n);
    r.hist_win[0] = static_cast<std::int8_t>(c.w);
    r.hist_lost[0] = static_cast<std::int8_t>(c.l);
    r.yuushoukaisuu = 4;
    r.kantoushousuu = 4;
    yuushou_rikisi[0] = slot(50);
    kantoushou_rikisi = slot(50);
    heya_view_flag = 0;
    show_on(12);
    EXPECT_EQ(text_at(10, 30), line(4933 + c.row, c.args));  // the champion
    EXPECT_EQ(text_at(10, 80), line(4946 + c.row, c.args));  // fighting spirit
    EXPECT_EQ(text_at(10, 60), entry_name(4945));            // outstanding performance: nobody
    EXPECT_EQ(text_at(10, 100), entry_name(4959));           // technique: nobody
    heya_view_flag = 1;
    show_on(12);
    EXPECT_EQ(text_at(0, 440), line(3621 + c.row, c.args));
  }
  // No champion: no line on either page.
  yuushou_rikisi[0] = -1;
  show_on(12);
  EXPECT_EQ(text_at(0, 440), "");
  heya_view_flag = 0;
  show_on(12);
  EXPECT_EQ(text_at(10, 30), "");
}

// ---- the previous tournament -----------------------------------------------------------------

TEST_F(ProgressScreen, PreviousLinesFollowRankClassAndDecisions) {
  struct Case {
    int c, n, w, l;
    int entry;
    std::string args;
  };
  const std::vector<Case> cases = {
      {2, 0, 10, 5, 4908, "K2 P4 30 Q 10 5"},     {2, 0, 8, 5, 4907, "K2 P4 30 Q 8 5 2"},
      {4, 9, 8, 7, 4910, "K4 9 P4 30 Q 8 7"},     {5, 2, 7, 6, 4909, "K5 2 P4 30 Q 7 6 2"},
      {6, 11, 4, 3, 4912, "K6 11 P4 30 Q 4 3"},    // makusita 4-3: all seven bouts
      {6, 11, 3, 2, 4911, "K6 11 P4 30 Q 3 2 2"},  // 3-2 and two absences
  };
  review_held();
  progress_own_rikisi = slot(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    review_set(4, c.c, c.n, c.w, c.l);
    show_on(12);
    EXPECT_EQ(text_at(28, 435), line(c.entry, c.args));
    // His row among the previous top ten: the record always out of 15.
    const int y = 4 * 25 + 160;
    EXPECT_EQ(text_at(26, y), line(4916, "K" + std::to_string(c.c) + " P4 30 Q"));
    const int absent = 15 - c.w - c.l;
    EXPECT_EQ(text_at(250, y),
              absent > 0 ? line(4917, std::to_string(c.w) + " " + std::to_string(c.l) + " " + std::to_string(absent))
                         : line(4918, std::to_string(c.w) + " " + std::to_string(c.l)));
  }
}

TEST_F(ProgressScreen, ReviewMarksAndTheTopTenNow) {
  review_held();
  for (int p = 0; p < 10; ++p) review_set(p, class_of(p), number_of(p), 8, 7);
  progress_own_rikisi = slot(2);
  yuushou_rikisi[0] = slot(2);
  shukunshou_rikisi = slot(3);
  sindesi_list[0] = slot(2);
  sindesi_count = 1;
  at(1).kadoban = 1;
  shoushin_list[0] = slot(4);
  shoushin_count = 1;
  ozeki_list[0] = slot(5);
  ozeki_count = 1;
  at(6).hist_nameid[0] = 4;  // komusubi now, maegasira before: risen
  at(7).hist_nameid[0] = 2;  // komusubi now, sekiwake before: fallen
  members({7});
  keep_frames();
  show_on(12);
  ASSERT_EQ(frames.size(), 1u);
  const Frame& f = frames[0];
  // The retired champion carries both marks, the champion's drawn last.
  EXPECT_TRUE(frame_has(f, entry_name(4904), 4, 435));
  EXPECT_TRUE(frame_has(f, entry_name(4905), 4, 435));
  EXPECT_TRUE(frame_has(f, entry_name(4913), 2, 210));
  EXPECT_TRUE(frame_has(f, entry_name(4914), 2, 210));
  EXPECT_TRUE(frame_has(f, entry_name(4915), 2, 235));
  EXPECT_FALSE(frame_has(f, entry_name(4913), 2, 235));
  EXPECT_TRUE(frame_has(f, line(4925, "K0 R0 20 H1"), 420, 160));
  EXPECT_TRUE(frame_has(f, entry_name(4928), 396, 185));
  EXPECT_TRUE(frame_has(f, entry_name(4929), 396, 260));
  EXPECT_TRUE(frame_has(f, entry_name(4930), 396, 285));
  EXPECT_TRUE(frame_has(f, entry_name(4926), 380, 310));
  EXPECT_TRUE(frame_has(f, entry_name(4927), 380, 335));
  EXPECT_FALSE(frame_has(f, entry_name(4926), 380, 160));
  EXPECT_FALSE(frame_has(f, entry_name(4927), 380, 160));
  // The own leading wrestler now, fallen, with his rank number class.
  EXPECT_TRUE(frame_has(f, line(4921, "K3 R7 27 "), 420, 435));  // his stable, the own one, not shown
  EXPECT_TRUE(frame_has(f, entry_name(4924), 380, 435));
  EXPECT_TRUE(frame_has(f, line(4932, "3 B1"), 20, 5));
  EXPECT_TRUE(frame_has(f, line(3620, "9 1 3 5 2"), 5, 462));
  // January names November of the year before.
  month = 1;
  folder.write_file("data/rekidai_saitashourikisi.dat", std::string(37, '\0'));
  show_on(12);
  EXPECT_EQ(frame_text_at(frames.back(), 20, 5), line(4931, "2 B5"));
}

// ---- the archive ------------------------------------------------------------------------------

TEST_F(ProgressScreen, ReviewDataIsReadFromTheEndOfTheArchive) {
  struct Case {
    const char* name;
    std::int32_t file_limit;
    std::vector<std::pair<const char*, std::uintmax_t>> sizes;
  };
  const std::vector<Case> cases = {
      {"one file", rolling_file_limit, {{"data/dat/bandukekiroku.dat", 86440}}},
      // Past the limit the running list starts the second file.
      {"two files", 45000, {{"data/dat/bandukekiroku.dat", 46060}, {"data/dat/bandukekiroku2.dat", 40380}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart_program();
    family_write(c.file_limit);
    for (const auto& [file, size] : c.sizes) EXPECT_EQ(std::filesystem::file_size(folder / file), size) << file;
    const std::int32_t row_count = banduke_archive_row_count;
    show_on(11);
    ASSERT_TRUE(prev_banduke_loaded);
    const PrevBandukeCopy& b = prev_banduke_copy;
    // The previous list: position 0 at the top, a year younger.
    EXPECT_EQ(b.prev_jun[u(slot(0))], 0);
    EXPECT_EQ(b.prev_jun[u(slot(1))], 1);
    EXPECT_EQ(b.prev_age[u(slot(0))], 20);
    EXPECT_EQ(b.prev_nameid[u(slot(45))], 5);
    EXPECT_EQ(b.prev_suuji[u(slot(45))], number_of(45));
    EXPECT_EQ(text_of(b.prev_sikona[u(slot(45))]), "R45");
    EXPECT_EQ(text_of(b.prev_heya_name[u(slot(45))]), "H6");
    EXPECT_EQ(b.prev_win[u(slot(45))], 13);
    EXPECT_EQ(b.prev_lost[u(slot(45))], 2);
    EXPECT_EQ(banduke_archive_row_count, row_count);  // the archived view's saved bounds are left alone
    EXPECT_EQ(text_at(26, 160), line(4916, "K0 R0 20 H1"));
    EXPECT_EQ(text_at(250, 185), line(4918, "1 14"));
  }
}

// A day after the first of a tournament whose review is not held (a fast
// forward begun later, a world continued) reads it, and a later tournament
// reads its own: no line tells of a tournament before. The own line is the
// own stable's highest wrestler on that list, by the stable he stood for
// there, though his slot has since gone to another stable.
TEST_F(ProgressScreen, ALaterDayReadsTheReviewOfItsOwnTournament) {
  restart_program();
  for (const int p : {30, 12, 200}) at(p).heyaID = 0;
  family_write(rolling_file_limit);
  at(12).heyaID = 5;
  members({30, 200});
  show_on(14);
  ASSERT_TRUE(prev_banduke_loaded);
  EXPECT_EQ(progress_own_rikisi, slot(12));
  EXPECT_EQ(text_at(28, 435), line(4910, "K4 " + std::to_string(number_of(12)) + " R12 32 H0 12 3"));
  EXPECT_EQ(prev_banduke_copy.prev_win[u(slot(45))], 13);
  prev_banduke_copy.prev_win[u(slot(45))] = 99;
  show_on(15);  // the same tournament: held
  EXPECT_EQ(prev_banduke_copy.prev_win[u(slot(45))], 99);
  month += 2;
  show_on(13);  // the next one: read again
  EXPECT_EQ(prev_banduke_copy.prev_win[u(slot(45))], 13);
}

TEST_F(ProgressScreen, ReviewDataStaysUnreadOffTheWithdrawalPathOrOnAShortFamily) {
  struct Case {
    const char* name;
    std::uint8_t withdrawal_path;
    bool whole_family;
  };
  for (const Case& c : {Case{"plain path", 0, true}, Case{"short family", 1, false}}) {
    SCOPED_TRACE(c.name);
    restart_program();
    if (c.whole_family) {
      family_write(rolling_file_limit);
    } else {
      ASSERT_EQ(banduke_archive_write(), 1);  // one list and its trailer: 46,060 bytes
      ASSERT_EQ(banduke_result_trailer_append(-1, -1, -1, -1), 1);
    }
    kyuujousettei = c.withdrawal_path;
    progress_own_rikisi = slot(0);
    frames.clear();
    keep_frames();
    show_on(11);
    ASSERT_EQ(frames.size(), 1u);  // no message either
    EXPECT_FALSE(prev_banduke_loaded);
    EXPECT_EQ(frame_text_at(frames[0], 26, 160), "");
    EXPECT_EQ(frame_text_at(frames[0], 28, 435), "");
    EXPECT_EQ(frame_text_at(frames[0], 30, 135), entry_name(3636));  // the headers stand
    EXPECT_NE(frame_text_at(frames[0], 420, 160), "");               // the running list stands
  }
  // Data once read stays for the later days, with the archive gone; the
  // next first day clears it.
  restart_program();
  family_write(rolling_file_limit);
  show_on(11);
  ASSERT_TRUE(prev_banduke_loaded);
  std::filesystem::remove(folder / "data/dat/bandukekiroku.dat");
  show_on(16);
  EXPECT_TRUE(prev_banduke_loaded);
  EXPECT_EQ(text_at(26, 160), line(4916, "K0 R0 20 H1"));
  kyuujousettei = 0;
  show_on(11);
  EXPECT_FALSE(prev_banduke_loaded);
  EXPECT_EQ(prev_banduke_copy.prev_win[u(slot(45))], 0);
}

TEST_F(ProgressScreen, TheFirstTournamentOfAWorldShowsOnlyTheProgress) {
  year = 1;
  month = 1;
  tournament_held_flag = 1;  // no champions-tournament file: not read either
  fast_forward_day = 4;
  keep_frames();
  show_on(11);
  ASSERT_EQ(frames.size(), 1u);
  ASSERT_EQ(frames[0].size(), 1u);
  EXPECT_TRUE(frame_has(frames[0], line(3619, "5 1"), 5, 462));
  EXPECT_FALSE(prev_banduke_loaded);
}

// ---- the files that fail -------------------------------------------------------------------------

TEST_F(ProgressScreen, EachFileFailureShowsItsMessageAndTheScreenGoesOn) {
  struct Case {
    const char* name;
    int month, day;
    std::function<void(WorkingFolder&)> files;
    int message;
  };
  const std::vector<Case> cases = {
      {"champions tournament file missing", 9, 11, [](WorkingFolder&) { tournament_held_flag = 1; }, 4890},
      {"first archive file missing", 5, 11,
       [](WorkingFolder& f) {
         std::filesystem::remove(f / "data/dat/bandukekiroku.dat");
         f.write_file("data/dat/bandukekiroku2.dat", std::string(40380, '\0'));
       },
       4892},
      // The newest file holds more than the running list, so the bytes sought
      // would run past the end of the file before it.
      {"numbered archive file short", 5, 11,
       [](WorkingFolder& f) {
         f.write_file("data/dat/bandukekiroku.dat", std::string(100, '\0'));
         f.write_file("data/dat/bandukekiroku2.dat", std::string(40000, '\0'));
         f.write_file("data/dat/bandukekiroku3.dat", std::string(50000, '\0'));
       },
       4894},
      // A file of the family that is not whole lists and results (here cut
      // short, there with bytes beyond) is damaged: nothing of it is read.
      {"first archive file cut short", 5, 11,
       [](WorkingFolder& f) { f.write_file("data/dat/bandukekiroku.dat", std::string(86340, '\x7f')); }, 4892},
      {"numbered archive file with bytes beyond its lists", 5, 11,
       [](WorkingFolder& f) {
         f.write_file("data/dat/bandukekiroku.dat", std::string(46060, '\x7f'));
         f.write_file("data/dat/bandukekiroku2.dat", std::string(40387, '\x7f'));
       },
       4894},
      {"yearly file missing", 1, 13, [](WorkingFolder&) {}, 4896},
      {"yearly row short", 1, 13,
       [](WorkingFolder& f) { f.write_file("data/rekidai_saitashourikisi.dat", std::string(36, '\0')); }, 4898},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart_program();
    for (const char* numbered : {"data/dat/bandukekiroku2.dat", "data/dat/bandukekiroku3.dat"})
      std::filesystem::remove(folder / numbered);
    std::filesystem::remove(folder / "data/rekidai_saitashourikisi.dat");
    std::filesystem::remove(folder / "data/rekidai_yuushourikisi_tournament.dat");
    month = c.month;
    c.files(folder);
    frames.clear();
    keep_frames();
    press(KEY_INPUT_RETURN);
    show_on(c.day);
    EXPECT_EQ(game_state, kGameStateRunning);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_TRUE(frame_has(frames[0], entry_text(c.message), 250, 208));
    EXPECT_TRUE(frame_has(frames[0], entry_text(c.message + 1), 250, 240));
    // The screen follows without that file's data.
    EXPECT_TRUE(frame_has(frames[1], line(3620, "9 1 3 " + std::to_string(c.month) + " " + std::to_string(c.day - 10)),
                          5, 462));
    EXPECT_TRUE(frame_has(frames[1], entry_name(3636), 30, 135));
    EXPECT_FALSE(prev_banduke_loaded);
    EXPECT_FALSE(last_tournament_winner_loaded);
    EXPECT_EQ(frame_text_at(frames[1], 10, 117), "");
  }
}

// The yearly leaders' file is read on every January frame of a fast-forward:
// missing or short, its message is shown on the first only, and a missing
// file is begun again empty.
TEST_F(ProgressScreen, AYearlyFileFailureIsToldOncePerStart) {
  for (const bool missing : {true, false}) {
    SCOPED_TRACE(missing);
    restart_program();
    std::filesystem::remove(folder / "data/rekidai_saitashourikisi.dat");
    if (!missing) folder.write_file("data/rekidai_saitashourikisi.dat", std::string(36, '\0'));
    month = 1;
    frames.clear();
    keep_frames();
    press(KEY_INPUT_RETURN);
    for (int d = 13; d <= 15; ++d) show_on(d);
    EXPECT_EQ(game_state, kGameStateRunning);
    ASSERT_EQ(frames.size(), 4u);  // the message, then the three days
    EXPECT_TRUE(frame_has(frames[0], entry_text(missing ? 4896 : 4898), 250, 208));
    EXPECT_TRUE(folder.exists("data/rekidai_saitashourikisi.dat"));
  }
}

TEST_F(ProgressScreen, ChampionsTournamentAndYearLeaderLines) {
  // The winner's row: year 3, stable, rank class 1, ring name.
  std::string row(29, '\0');
  row[0] = 3;
  row.replace(4, 4, "Hxyz");
  row[16] = 1;
  row.replace(17, 5, "Champ");
  folder.write_file("data/rekidai_yuushourikisi_tournament.dat", std::string(29, 'x') + row);
  month = 9;
  tournament_held_flag = 1;
  show_on(11);
  ASSERT_TRUE(last_tournament_winner_loaded);
  EXPECT_EQ(text_at(10, 117), line(3633, "K1 Champ Hxyz"));
  tournament_held_flag = 0;
  show_on(12);
  EXPECT_EQ(text_at(10, 117), "");
  // The yearly row: year, wins, ring name, age, stable name, tie flag.
  std::string leader(37, '\0');
  leader[0] = 2;
  leader[4] = 71;
  leader.replace(8, 3, "Top");
  leader[20] = 29;
  leader.replace(24, 2, "Hy");
  month = 1;
  for (const int tied : {0, 1}) {
    leader[36] = static_cast<char>(tied);
    folder.write_file("data/rekidai_saitashourikisi.dat", leader);
    show_on(14);
    EXPECT_EQ(text_at(10, 117), line(tied == 1 ? 3634 : 3635, "71 Top 29 Hy"));
  }
}

// ---- the standings page --------------------------------------------------------------------------

TEST_F(ProgressScreen, StandingsShowTheOwnStableAndTheTopTwenty) {
  heya_view_flag = 1;
  members({3, 45, 100});
  kyuujou_flag[u(slot(45))] = 1;
  kyuujou_flag[u(slot(12))] = 1;
  for (int p = 0; p < kRikisiCount; ++p) {
    now_win_count[u(slot(p))] = static_cast<std::uint8_t>(p % 5);
    now_lost_count[u(slot(p))] = static_cast<std::uint8_t>(p % 3);
  }
  show_on(14);
  EXPECT_EQ(text_at(0, 5), entry_name(3627));
  EXPECT_EQ(text_at(0, 30), line(4900, "K1 R3 23"));
  EXPECT_EQ(text_at(200, 30), line(3629, "3 0"));
  EXPECT_EQ(text_at(0, 50), line(4901, "K5 " + std::to_string(number_of(45)) + " R45 20"));
  EXPECT_EQ(text_at(200, 50), line(3628, "0 0"));
  EXPECT_EQ(text_at(0, 70), line(4901, "K6 " + std::to_string(number_of(100)) + " R100 30"));
  EXPECT_EQ(text_at(0, 90), "");
  EXPECT_EQ(text_at(300, 5), entry_name(3630));
  EXPECT_EQ(text_at(300, 30), line(4902, "K0 R0 20 H1"));
  EXPECT_EQ(text_at(300, 30 + 20 * 12), line(4903, "K4 3 R12 32 H13"));
  EXPECT_EQ(text_at(540, 30 + 20 * 12), line(3631, "2 0"));
  EXPECT_EQ(text_at(540, 30 + 20 * 19), line(3632, "4 1"));
  EXPECT_EQ(text_at(300, 30 + 20 * 20), "");
  EXPECT_EQ(text_at(30, 135), "");  // nothing of the review page
  // The page is drawn in a world's first tournament too.
  year = 1;
  month = 1;
  show_on(11);
  EXPECT_EQ(text_at(0, 30), line(4900, "K1 R3 23"));
}

// ---- both languages ------------------------------------------------------------------------------

// Every page of the progress screen in both languages on the world with the
// longest data, the review's and the standings' names as long as they come.
TEST_F(ProgressScreen, EveryPageAsAPlayerSeesIt) {
  sweep([&](std::uint8_t lang) {
    text_sizes_check({16});  // every line at the screen's size: none made smaller to fit
    month = 5;
    const std::string name = progress_long_names(lang);
    ASSERT_EQ(banduke_name_load(), 0);  // the language's own rank names, each as long as it is
    prev_banduke_copy.prev_jun.fill(999);
    members({3, 9, 45, 100, 200, 300, 400, 500, 600, 650, 660, 670, 680, 690, 700, 701, 702, 703, 704, 705});
    review_held();
    for (int p = 0; p < 10; ++p) {
      review_set(p, p / 2, 15, 14, 0);  // the top ten of a list: yokozuna to maegashira
      text_field_set(prev_banduke_copy.prev_sikona[u(slot(p))], name);
      text_field_set(prev_banduke_copy.prev_heya_name[u(slot(p))], name);
    }
    fast_forward_year = 2000;
    fast_forward_month = 11;
    for (const int own : {0, 1, 6}) {
      progress_own_rikisi = slot(own);
      review_set(own, own == 6 ? 9 : own, 15, 3, 2);
      heya_view_flag = 0;
      show_on(25);
      if (own == 0) frame_keep(std::string("ProgressScreen.review.") + (lang == 0 ? "jpn" : "eng"));
      // The rank, ring name, age and stable of a top-ten line, then and
      // now, stand a space apart (the names hold none).
      for (const int x : {26, 420}) {
        const std::string row = text_at(x, 160);
        EXPECT_EQ(std::count(row.begin(), row.end(), ' '), 3) << plat::utf8_from_cp932(row);
      }
    }
    heya_view_flag = 1;
    show_on(25);
    frame_keep(std::string("ProgressScreen.standings.") + (lang == 0 ? "jpn" : "eng"));
    // The messages, with the yearly and tournament lines as well.
    std::string leader(37, '\0');
    leader[4] = 15;
    leader.replace(8, name.size(), name);
    leader.replace(24, name.size(), name);
    folder.write_file("data/rekidai_saitashourikisi.dat", leader);
    month = 1;
    heya_view_flag = 0;
    show_on(25);
    std::filesystem::remove(folder / "data/rekidai_saitashourikisi.dat");
    progress_messages_check({4890, 4892, 4894, 4896, 4898});
    EXPECT_EQ(game_state, kGameStateRunning);
  });
}

}  // namespace
