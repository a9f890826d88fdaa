// The season cycle on a generated world: where each re-entry mark resumes,
// the trace points a pass leaves in bug.txt, the month steps and the year roll.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "bout/driver/bout_run.h"
#include "bout/driver/prev_banduke.h"
#include "model/heya.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "persist/wrestler_csv.h"
#include "platform/cp932.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "season/champions_tournament.h"
#include "season/day_screens.h"
#include "season/game_main.h"
#include "season/newspapers.h"
#include "season/title_race.h"
#include "support/generated_world.h"
#include "support/saved_world.h"
#include "support/screen_fixture.h"
#include "support/world_invariants.h"
#include "tournament_rules/prizes.h"
#include "world/derived_lists.h"

namespace {

std::string lines_of(const std::vector<std::string>& list);

class SeasonCycle : public testing_support::ScreenTest {
 protected:
  // A new world in English through the founding, in memory-short mode, with
  // bug.txt emptied; `withdrawals` is its kyuujousettei (1 the
  // withdrawal-aware pairing path, 0 the plain one).
  void generated_world(std::uint8_t withdrawals = kKyuujousetteiDefault) {
    for (const char* dir : {"data", "lang"}) ASSERT_TRUE(folder.copy_supplied(dir)) << "build 'supplied' first";
    folder.write_file("data/kyuujousettei.dat", std::string(1, static_cast<char>(withdrawals)));
    ASSERT_TRUE(testing_support::new_world_inputs_load());
    memoryfusokuflag = 1;
    plat::test::seed_rand(7);
    ASSERT_TRUE(testing_support::new_world_founded());
    folder.write_file("bug.txt", "");
  }
  // The trace literals bug.txt holds (UTF-8), each without its flags line,
  // one per line.
  std::string traces() const { return lines_of(trace_list()); }
  std::vector<std::string> trace_list() const {
    const std::string text = plat::utf8_from_cp932(folder.read_file("bug.txt"));
    std::vector<std::string> out;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
      const std::string line = text.substr(at, end - at);
      if (line.rfind("memoryfusokuflag=", 0) != 0) out.push_back(line);
    }
    return out;
  }
  // Fast-forwards to the first day of the tournament of `target_month`.
  static void fast_forward_to(std::int32_t target_year, std::int32_t target_month) {
    fast_forward_mode = kFastForwardOn;
    fast_forward_year = target_year;
    fast_forward_month = target_month;
    fast_forward_day = kFastForwardNoDay;
  }
};

// The points a full pass passes, from the post-tournament newspaper on.
// clang-format off
const std::vector<std::string> kAfterNewspaper = {
    "bashogosinbun呼び出し後通過",       "nenkansaitashouhyoji呼び出し後通過",
    "bashokousin呼び出し後通過",          "csvsave呼び出し後通過",
    "kirokusave呼び出し後通過",           "keikoryou_shori呼び出し後通過",
    "retirenew呼び出し後通過",            "sindesi呼び出し後通過",
    "次場所番付作成ルーチン呼び出し後通過", "bandukeosirase後通過",
    "月更新処理後通過",
};
// clang-format on
const std::vector<std::string> kAfterTournament = {
    "トーナメント後通過",
    "月更新処理その2後通過",
    "COM稽古ルーチンの呼び出しと休場決定処理後通過",
    "次場所の取組(原案)のルーチン後通過",
};
// The next tournament's first day up to its hub, where the dry input queue
// closes the window.
const std::vector<std::string> kToNextHub = {
    "bashochu呼び出し前通過",
    "bashochu内日ごとループ前通過",
    "日ごとループ内成長型AI成長用稽古前通過",
    "日ごとループ内成長型AI成長用稽古後通過",
    "日ごとループ内bashomaesinbun後通過",
    "日ごとループ内firstday後通過",
    "bashochu呼び出し後通過",
};

// Days won by every wrestler so far.
std::int32_t now_wins_of_all() {
  std::int32_t n = 0;
  for (const RikisiRecord& r : rikisi_table) {
    for (const std::int8_t w : r.winflag) n += w == 1;
  }
  return n;
}

std::string lines_of(const std::vector<std::string>& list) {
  std::string out;
  for (const std::string& l : list) (out += l) += '\n';
  return out;
}

std::string joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return lines_of(out);
}

// Left at a screen of the running day, the season resumes there: the day's
// practice (which clears ai_keiko_done) is not run again, nor the steps
// before the screen; the window closing at the screen's wait ends the call.
TEST_F(SeasonCycle, EachDayMarkResumesAtItsScreen) {
  generated_world();
  const std::string loop = "bashochu内日ごとループ前通過", before = "日ごとループ内成長型AI成長用稽古前通過",
                    after = "日ごとループ内成長型AI成長用稽古後通過", news = "日ごとループ内bashomaesinbun後通過";
  struct Case {
    std::int32_t mark;
    std::int32_t day;
    std::vector<std::string> traces;  // after "game_mainループ前通過" and "bashochu呼び出し前通過"
  };
  const Case cases[] = {
      {kGameStateHub, 13, {loop, before, after, news, "日ごとループ内firstday後通過"}},
      {kGameStateResults, 13, {loop, before, after, news, "日ごとループ内lastday後"}},
      {kGameStateTitleRace, 13, {loop, before, after, news}},
      // The newspaper is shown again and left with Enter: the hub follows.
      {kGameStatePreNewspaper, 11, {loop, before, after, news, "日ごとループ内firstday後通過"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark);
    restart_kit();
    folder.write_file("bug.txt", "");
    game_state = c.mark;
    day = c.day;
    ai_keiko_done.fill(1);
    if (c.mark == kGameStatePreNewspaper) testing_support::press(KEY_INPUT_RETURN);
    const std::int32_t wins = now_wins_of_all();
    game_main();
    EXPECT_EQ(game_state, kGameStateQuit);
    EXPECT_EQ(day, c.day);
    EXPECT_EQ(ai_keiko_done[0], 1);
    EXPECT_EQ(now_wins_of_all(), wins);  // no bout fought again
    std::vector<std::string> expected = {"game_mainループ前通過", "bashochu呼び出し前通過"};
    expected.insert(expected.end(), c.traces.begin(), c.traces.end());
    expected.push_back("bashochu呼び出し後通過");
    EXPECT_EQ(traces(), lines_of(expected));
  }
}

// Left at the post-tournament newspaper, the pass shows it again and runs
// every later step once, in order, into the next tournament's hub; the
// tournament is not entered again.
TEST_F(SeasonCycle, TheNewspaperMarkRunsTheRestOfThePassOnce) {
  generated_world();
  game_state = kGameStatePostNewspaper;
  day = 26;
  fast_forward_to(1, 3);  // the screens of the pass are skipped; the March newspaper and hub are shown
  testing_support::press(KEY_INPUT_RETURN);  // past the newspaper
  game_main();
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_EQ(traces(), joined({{"game_mainループ前通過", "bashochu呼び出し前通過", "bashochu呼び出し後通過"},
                              kAfterNewspaper,
                              kAfterTournament,
                              kToNextHub}));
  EXPECT_EQ(month, 3);
  EXPECT_EQ(day, 11);
  EXPECT_EQ(fast_forward_mode, kFastForwardOff);
  const std::string log = plat::utf8_from_cp932(folder.read_file("data/eventlog.txt"));
  EXPECT_NE(log.find("\n\n\n==== Y1 month 2 ====\n"), std::string::npos);
  EXPECT_NE(log.find("\n\n\n==== Y1 month 3 ====\n"), std::string::npos);
}

// The save holds no special-prize slots: a pass resumed at the newspaper's
// mark takes them from the tournament's results again before the records use them.
TEST_F(SeasonCycle, ResumedAtTheNewspaperTheSpecialPrizesAreTakenAgain) {
  generated_world();
  for (int p = 0; p < kMakuutiCount; ++p) {
    RikisiRecord& r = rikisi_table[static_cast<std::size_t>(banduke_order[static_cast<std::size_t>(p)])];
    for (int d = 0; d < kBashoDays; ++d) {
      r.winflag[static_cast<std::size_t>(d)] = static_cast<std::int8_t>((p * 7 + d) % 3 != 0);
      r.lostflag[static_cast<std::size_t>(d)] = static_cast<std::int8_t>(1 - r.winflag[static_cast<std::size_t>(d)]);
    }
  }
  yuushou_rikisi[0] = banduke_order[0];
  special_prizes_recompute();
  const std::array<std::int32_t, 3> winners = {shukunshou_rikisi, kantoushou_rikisi, ginoushou_rikisi};
  ASSERT_NE(winners, (std::array<std::int32_t, 3>{-1, -1, -1}));

  shukunshou_rikisi = kantoushou_rikisi = ginoushou_rikisi = -1;  // as a loaded world has them
  static std::array<std::int32_t, 3> at_records;
  at_records.fill(-2);
  season_trace_observer = [](const char* point) {
    if (std::string(point) == "bashogosinbun呼び出し後通過\n")
      at_records = {shukunshou_rikisi, kantoushou_rikisi, ginoushou_rikisi};
  };
  game_state = kGameStatePostNewspaper;
  day = 26;
  fast_forward_to(1, 3);
  game_main();
  EXPECT_EQ(at_records, winners);
}

// Fights of the champions tournament: the lower slot wins, every bout takes 7 steps.
int tournament_bouts = 0;
int scripted_tournament_fight(int a, int b) {
  ++tournament_bouts;
  bout_steps = 7;
  return a < b ? 1 : 2;
}

constexpr char kTournamentRecords[] = "data/rekidai_yuushourikisi_tournament.dat";

// A pass entered at the July newspaper holds the champions tournament when
// its month step reaches month 8 of a year the period divides (a period below
// 1 counting as 1), and no other.
TEST_F(SeasonCycle, TheChampionsTournamentTakesTheYearsItsPeriodDivides) {
  generated_world();
  tournament_fight = &scripted_tournament_fight;
  struct Case {
    std::int32_t year;
    std::int32_t period;
    bool held;
  };
  const Case cases[] = {{8, 4, true}, {3, 0, true}, {3, 4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year * 10 + c.period);
    restart_kit();
    tournament_bouts = 0;
    game_state = kGameStatePostNewspaper;
    year = c.year;
    month = 7;
    day = 26;
    tournament_year_settei = c.period;
    tournament_held_flag = c.held ? 0 : 1;
    fast_forward_to(c.year, 9);  // the September newspaper waits; the dry input ends the run there
    game_main();
    EXPECT_EQ(tournament_held_flag, c.held ? 1 : 0);
    EXPECT_EQ(tournament_bouts, c.held ? 511 : 0);
    EXPECT_EQ(month, 9);
  }
  tournament_fight = &bout_run;
}

// A champions tournament left at round 5's screen is resumed there on the
// next entry whatever the calendar or the period say by then (the period
// changed on the system tab, a settings file or save edited before a load):
// nothing before it runs again, rounds 5-9 are fought, the champion is paid
// and recorded and every entrant gets his stamina back.
TEST_F(SeasonCycle, ALeftChampionsTournamentIsResumedWhateverTheCalendarNowSays) {
  generated_world();
  tournament_fight = &scripted_tournament_fight;
  struct Case {
    const char* what;
    std::int32_t year, month, period;
  };
  const Case cases[] = {
      {"nothing changed", 8, 8, 4},
      {"another period", 8, 8, 5},
      {"a year the period does not divide", 9, 8, 4},
      {"another month", 8, 6, 4},
  };
  static std::array<std::int32_t, kRikisiCount> stamina_after;
  static std::int32_t count_after, game_state_after;
  static std::string records_after;
  static testing_support::WorkingFolder* working = nullptr;
  working = &folder;
  season_trace_observer = [](const char* point) {
    if (std::string(point) != "トーナメント後通過\n") return;
    for (std::size_t s = 0; s < stamina_after.size(); ++s) stamina_after[s] = rikisi_table[s].nouryoku.sutamina;
    count_after = tournament_count;
    game_state_after = game_state;
    records_after = working->read_file(kTournamentRecords);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_kit();
    folder.write_file(kTournamentRecords, "");
    tournament_count = 0;
    std::array<std::int32_t, kRikisiCount> stamina_before{};
    for (std::size_t s = 0; s < stamina_before.size(); ++s) stamina_before[s] = rikisi_table[s].nouryoku.sutamina;

    // Half the tournament in year 8, the notice and rounds 1-4 shown and
    // passed, round 5's screen left for the system tab.
    year = 8;
    month = 8;
    tournament_year_settei = 4;
    fast_forward_mode = kFastForwardOff;
    game_state = kGameStateRunning;
    for (int i = 0; i < 5; ++i) testing_support::press(KEY_INPUT_RETURN);
    testing_support::click(48, 12);
    tournament_bouts = 0;
    tournament_run();
    ASSERT_EQ(game_state, kGameStateTournamentFirst + 4);
    ASSERT_EQ(tournament_bouts, 256 + 128 + 64 + 32);
    const auto bracket = tournament_bracket;

    year = c.year;
    month = c.month;
    tournament_year_settei = c.period;
    folder.write_file("bug.txt", "");
    folder.write_file("data/eventlog.txt", "");
    tournament_bouts = 0;
    fast_forward_to(c.year, c.month + 1);
    testing_support::press(KEY_INPUT_RETURN);  // past the next newspaper
    game_main();
    EXPECT_EQ(game_state, kGameStateQuit);  // at the next hub
    EXPECT_EQ(tournament_bouts, 16 + 8 + 4 + 2 + 1);
    EXPECT_EQ(tournament_bracket, bracket);
    EXPECT_EQ(tournament_held_flag, 1);
    EXPECT_EQ(game_state_after, kGameStateRunning);
    EXPECT_EQ(count_after, 1);
    EXPECT_EQ(records_after.size(), static_cast<std::size_t>(kTournamentRecordBytes));
    EXPECT_EQ(stamina_after, stamina_before);
    EXPECT_EQ(month, c.month + 1);
    EXPECT_EQ(traces(), joined({{"game_mainループ前通過", "bashochu呼び出し前通過", "bashochu呼び出し後通過",
                                 "bashogosinbun呼び出し後通過"},
                                kAfterTournament,
                                kToNextHub}));
    EXPECT_EQ(folder.read_file("data/eventlog.txt").find("month " + std::to_string(c.month) + " "),
              std::string::npos);  // no month step before the tournament
  }
  tournament_fight = &bout_run;
}

// Two month steps from November: the first gives month 12, the second the
// next year's January, ageing every wrestler and every held elder name once;
// each writes its header to the event log.
TEST_F(SeasonCycle, TheYearRollsOnceAtTheNovemberPass) {
  generated_world();
  folder.write_file("data/eventlog.txt", "");
  year = 5;
  month = 11;
  tosiyori_table[3].heyaID = -1;  // a vacant name does not age
  std::vector<std::int32_t> ages, elder_ages;
  for (const RikisiRecord& r : rikisi_table) ages.push_back(r.age);
  for (const TosiyoriRecord& t : tosiyori_table) elder_ages.push_back(t.age);

  ASSERT_TRUE(month_step(4783, false));
  EXPECT_EQ(month, 12);
  EXPECT_EQ(rikisi_table[9].age, ages[9]);
  ASSERT_TRUE(month_step(4785, true));
  EXPECT_EQ(year, 6);
  EXPECT_EQ(month, 1);
  EXPECT_EQ(day, 1);
  for (std::size_t s = 0; s < rikisi_table.size(); ++s) ASSERT_EQ(rikisi_table[s].age, ages[s] + 1) << s;
  for (std::size_t e = 0; e < tosiyori_table.size(); ++e) {
    ASSERT_EQ(tosiyori_table[e].age, elder_ages[e] + (tosiyori_table[e].heyaID != -1 ? 1 : 0)) << e;
  }
  EXPECT_EQ(folder.read_file("data/eventlog.txt"), "\n\n\n==== Y5 month 12 ====\n\n\n\n==== Y6 month 1 ====\n");
}

// Ages imported at and beyond their bounds come in within them, and the year
// roll that follows adds its year to each without overflowing; an elder's age
// from the editor or a file stays at the int32 maximum.
TEST_F(SeasonCycle, ImportedAgesAtTheirBoundsTakeTheYearRoll) {
  testing_support::consistent_world();
  month = 12;
  folder.write_file("data/eventlog.txt", "");
  testing_support::set_entry(3340, "%d %d");  // the month header
  const std::array<const char*, 4> imported = {"2147483647", "99", "0", "-2147483648"};
  const std::array<std::int32_t, 4> after_roll = {100, 100, 1, 1};
  banduke_order_rebuild();  // the export's rows in the order the import reads them
  std::string text = wrestler_csv_data_text();
  std::size_t row = text.find('\n') + 1;  // ranking position 0, then 1, ...
  for (const char* age : imported) {
    std::size_t field = row;
    for (int c = 0; c < 8; ++c) field = text.find(',', field) + 1;  // the age column
    text.replace(field, text.find(',', field) - field, age);
    row = text.find('\n', row) + 1;
  }
  folder.write_file("input/rikisiuwagakidata.csv", text);
  bool names_read = false, data_read = false;
  ASSERT_EQ(wrestler_csv_import_apply(names_read, data_read), kCsvImportApplied);
  ASSERT_TRUE(data_read);
  tosiyori_table[0].heyaID = 0;
  tosiyori_table[0].age = std::numeric_limits<std::int32_t>::max();

  ASSERT_TRUE(month_step(4783, false));
  EXPECT_EQ(month, 1);
  for (std::size_t p = 0; p < imported.size(); ++p) {
    EXPECT_EQ(rikisi_table[static_cast<std::size_t>(banduke_order[p])].age, after_roll[p]) << imported[p];
  }
  EXPECT_EQ(tosiyori_table[0].age, std::numeric_limits<std::int32_t>::max());
}

// Two tournaments on each pairing path: after each, its day marks agree with
// its card and make a whole record, so the first tournament's marks do not
// carry into the second.
TEST_F(SeasonCycle, EachTournamentsDayMarksStandAloneOnBothPairingPaths) {
  static std::vector<std::string>* failures = nullptr;
  static int tournaments = 0;
  for (const std::uint8_t withdrawals : {1, 0}) {
    SCOPED_TRACE(static_cast<int>(withdrawals));
    restart_program();
    generated_world(withdrawals);
    ASSERT_EQ(kyuujousettei, withdrawals);
    std::vector<std::string> found;
    failures = &found;
    tournaments = 0;
    season_trace_observer = [](const char* point) {
      if (std::string(point) != "bashochu呼び出し後通過\n" || day != 26) return;
      ++tournaments;
      for (const std::string& f : testing_support::day_mark_failures()) {
        failures->push_back("month " + std::to_string(month) + ": " + f);
      }
    };
    fast_forward_start();  // no bout shown on the way
    fast_forward_to(1, 5);
    game_main();
    season_trace_observer = nullptr;
    EXPECT_EQ(tournaments, 2);
    EXPECT_EQ(month, 5);
    if (found.size() > 10) found.resize(10, "... " + std::to_string(found.size()) + " in all");
    EXPECT_EQ(found, std::vector<std::string>{});
  }
  // The check's negative control: a tournament everyone missed holds, until
  // one of them is given a win.
  for (std::size_t s = 0; s < rikisi_table.size(); ++s) {
    RikisiRecord& r = rikisi_table[s];
    r.aite.fill(-1);
    r.winflag.fill(0);
    r.lostflag.fill(0);
    kyuujou_day[s].fill(1);
  }
  ASSERT_EQ(testing_support::day_mark_failures(), std::vector<std::string>{});
  rikisi_table[static_cast<std::size_t>(banduke_order[0])].winflag[3] = 1;
  EXPECT_NE(testing_support::day_mark_failures(), std::vector<std::string>{});
}

TEST_F(SeasonCycle, AnEventLogThatCannotBeOpenedEndsTheMonthStep) {
  generated_world();
  std::filesystem::remove(folder / "data/eventlog.txt");
  std::filesystem::create_directories(folder / "data/eventlog.txt");  // no file can be opened there
  plat::test::queue_key_press(KEY_INPUT_RETURN);
  EXPECT_FALSE(month_step(4783, false));
  EXPECT_EQ(game_state, kGameStateQuit);
  EXPECT_TRUE(testing_support::drawn_at(ui(4783), 250, 208));
  EXPECT_TRUE(testing_support::drawn_at(ui(4784), 250, 240));
  EXPECT_EQ(month, 2);  // the calendar has moved on
}

// Where the recruiting screen would open, a stable that cannot recruit is
// told so and why: full at 20 members, or with 99 points or fewer; a
// fast-forward before its target shows neither.
class RecruitingStep : public testing_support::ScreenTest {};

TEST_F(RecruitingStep, ClosedRecruitingIsSaidWithItsReason) {
  constexpr int kClosed = 14660, kFull = 14661, kPoints = 14662;
  const struct {
    std::int32_t members, points;
    bool fast_forward;
    bool screen, closed, full, few_points;
  } cases[] = {
      {5, 500, false, true, false, false, false}, {19, 100, false, true, false, false, false},
      {5, 99, false, false, true, false, true},   {20, 500, false, false, true, true, false},
      {20, -11, false, false, true, true, true},  {5, -11, true, false, false, false, false},
  };
  testing_support::set_entry(kPoints, "P%d");
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.members << " members, " << c.points << " points");
    own_heya = 0;
    heya_member_count[0] = c.members;
    heya_table[0].points = c.points;
    fast_forward_mode = c.fast_forward ? kFastForwardOn : 0;
    fast_forward_year = year + 1;
    plat::test::clear_drawn_text();
    testing_support::press(28);
    recruiting_step();
    EXPECT_EQ(testing_support::find_drawn("Confirm(ENTER)") != nullptr, c.screen);
    EXPECT_EQ(testing_support::find_entry(kClosed) != nullptr, c.closed);
    EXPECT_EQ(testing_support::find_entry(kFull) != nullptr, c.full);
    EXPECT_EQ(testing_support::find_drawn("P" + std::to_string(c.points)) != nullptr, c.few_points);
    game_state = 2;
  }
  // Both reasons at once, on the real tables of both languages.
  for (const std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    ASSERT_TRUE(real_texts_load(lang));
    langmode = lang;
    fast_forward_mode = 0;
    heya_member_count[0] = 20;
    heya_table[0].points = -167;
    testing_support::press(28);
    recruiting_step();
    testing_support::check_drawn_text();
    game_state = 2;
  }
  langmode = 0;
}

}  // namespace
