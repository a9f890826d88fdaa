#include "season/game_main.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "bout/driver/prev_banduke.h"
#include "model/file_io.h"
#include "model/heya.h"
#include "model/saturate.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "people/own_stable.h"
#include "people/renewal.h"
#include "persist/csv_history.h"
#include "persist/csv_snapshot.h"
#include "platform/cp932.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "records/bashokousin.h"
#include "records/kirokusave.h"
#include "records/nenkan_saitashou.h"
#include "schedule/banduke_next.h"
#include "schedule/draft.h"
#include "season/champions_tournament.h"
#include "season/day_loop.h"
#include "season/day_screens.h"
#include "season/newspapers.h"
#include "season/title_race.h"
#include "tournament_rules/withdrawals.h"
#include "ui/assets.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/settings_frame.h"
#include "world/derived_lists.h"
#include "world/growth.h"
#include "world/own_training.h"

void (*season_trace_observer)(const char* utf8) = nullptr;

namespace {

[[maybe_unused]] const bool registered = world_reset_register([] { season_trace_observer = nullptr; });

constexpr int kRankingNotice = 319;
constexpr int kMonthHeader = 3340;           // format with year and month
constexpr int kFirstMonthLogFailed = 4783;   // and 4784
constexpr int kSecondMonthLogFailed = 4785;  // and 4786
constexpr int kOwnHeyaRecruitBelow = 20;     // members
constexpr std::int32_t kRecruitPointsAbove = 99;

bool quit() { return game_state == kGameStateQuit; }
bool is_one_of(std::int32_t v, std::initializer_list<std::int32_t> marks) {
  return std::find(marks.begin(), marks.end(), v) != marks.end();
}
bool tournament_mark(std::int32_t v) { return v >= kGameStateTournamentFirst && v <= kGameStateTournamentLast; }

void music_start() {
  if (fast_forward_mode == kFastForwardOn || bgm_on != 1) return;
  if (CheckSoundMem(asset_handle[kSlotMusic]) != 1) PlaySoundMem(asset_handle[kSlotMusic], DX_PLAYTYPE_LOOP, 1);
}

// Where the recruiting screen would open but does not: that recruiting is
// closed this time (14660), and why: the stable is full (14661), its points
// are too few (14662, with the points); then the kit's wait line (in place
// of the notice's own press line, 14663).
constexpr int kRecruitClosed = 14660, kRecruitClosedFull = 14661, kRecruitClosedPoints = 14662;

void recruiting_closed_notice(bool full, std::int32_t points) {
  std::vector<ScreenText> lines = {main_line(369, kRecruitClosed)};
  int y = 385;
  if (full) {
    lines.push_back(main_line(y, kRecruitClosedFull));
    y += 16;
  }
  if (points <= kRecruitPointsAbove) lines.push_back(main_line(y, kRecruitClosedPoints, points));
  frame_notice(lines);
}

// The next ranking list on the withdrawal-aware path; on the plain path every
// rank stays and only the tournament's day marks are cleared, as the list's
// end clears them.
void next_ranking_list() {
  promotion_lists_clear();
  if (kyuujousettei == 1) {
    banduke_next_make();
  } else {
    basho_day_marks_clear();
  }
}

// The steps after the post-tournament newspaper, each with its trace line.
struct RecordStep {
  void (*run)();
  const char* trace;
};
const std::array<RecordStep, 8> kRecordSteps = {{
    {nenkansaitashouhyoji, "nenkansaitashouhyoji呼び出し後通過\n"},
    {bashokousin, "bashokousin呼び出し後通過\n"},
    {csvsave, "csvsave呼び出し後通過\n"},
    {kirokusave, "kirokusave呼び出し後通過\n"},
    {keikoryou_shori, "keikoryou_shori呼び出し後通過\n"},
    {retirenew, "retirenew呼び出し後通過\n"},
    {recruiting_step, "sindesi呼び出し後通過\n"},
    {next_ranking_list, "次場所番付作成ルーチン呼び出し後通過\n"},
}};

// Every wrestler and every held elder name one year older; an age set from
// a file or the editor stays at the int32 maximum instead of wrapping.
void year_roll() {
  for (RikisiRecord& r : rikisi_table) saturating_add(r.age, 1);
  for (TosiyoriRecord& t : tosiyori_table) {
    if (t.heyaID != -1) saturating_add(t.age, 1);
  }
}

// Between tournaments: growth, the next tournament's withdrawals and the snapshot files.
void growth_step() {
  com_keiko_run();
  own_heya_keiko_run();
  if (kyuujousettei == 1) {
    kyuujou_before_basho_decide();
    kyuujou_list_rebuild();
  }
  csv_temp_write();
}

// One pass. False when game_main is to return.
bool season_pass() {
  const std::int32_t mark = game_state;
  const bool resume_tournament = tournament_mark(mark);
  const bool resume_newspaper = mark == kGameStatePostNewspaper;

  music_start();
  season_trace("bashochu呼び出し前通過\n");
  if (!resume_newspaper && !resume_tournament) bashochu();
  season_trace("bashochu呼び出し後通過\n");
  if (is_one_of(game_state,
                {kGameStateQuit, kGameStateHub, kGameStateResults, kGameStateTitleRace, kGameStatePreNewspaper}))
    return false;

  // The save does not hold the special prizes: a newspaper resumed after a
  // load takes them from the world again, so the records store the winners.
  if (resume_newspaper) special_prizes_recompute();
  if (!resume_tournament) bashogosinbun();
  season_trace("bashogosinbun呼び出し後通過\n");
  if (is_one_of(game_state, {kGameStateQuit, kGameStatePostNewspaper})) return false;

  if (!resume_tournament) {
    for (const RecordStep& step : kRecordSteps) {
      step.run();
      season_trace(step.trace);
      if (quit()) return false;
    }
    bandukeosirase();
    season_trace("bandukeosirase後通過\n");
    if (quit()) return false;
    if (!month_step(kFirstMonthLogFailed, false)) return false;
    season_trace("月更新処理後通過\n");
  }

  tournament_held_flag = 0;
  // A tournament left at one of its screens always resumes, whatever the calendar and period say now.
  if (resume_tournament || (year % tournament_year_period() == 0 && month == 8)) {
    tournament_run();
    tournament_held_flag = 1;
    if (quit() || tournament_mark(game_state)) return false;
  }
  season_trace("トーナメント後通過\n");

  month_step(kSecondMonthLogFailed, true);
  season_trace("月更新処理その2後通過\n");
  if (quit()) return false;

  growth_step();
  season_trace("COM稽古ルーチンの呼び出しと休場決定処理後通過\n");
  if (quit()) return false;

  day = 11;
  if (kyuujousettei == 1) {
    torikumi_plan_next_kyuujou();
  } else {
    torikumi_plan_next();
  }
  season_trace("次場所の取組(原案)のルーチン後通過\n");
  return !quit() && !window_gone_check();
}

}  // namespace

void recruiting_step() {
  if (!season_screen_shown() || !heya_id_valid(own_heya)) return;
  const auto h = static_cast<std::size_t>(own_heya);
  const bool full = heya_member_count[h] >= kOwnHeyaRecruitBelow;
  if (!full && heya_table[h].points > kRecruitPointsAbove) {
    sindesi();
  } else {
    recruiting_closed_notice(full, heya_table[h].points);
  }
}

void season_trace(const char* utf8) {
  if (season_trace_observer != nullptr) season_trace_observer(utf8);
  bug_flags_trace("a", plat::cp932_from_utf8(utf8).c_str());
}

void bandukeosirase() {
  ClearDrawScreen();
  ui_frame_draw();
  DrawString(187, 369, ui(kRankingNotice), colour_text());
  present_frame();
  game_state = window_gone_check() ? kGameStateQuit : kGameStateRunning;
}

bool month_step(int fail, bool second) {
  day = 1;
  if (++month > 12) {
    month = 1;
    if (year < kYearMax) {
      ++year;
    } else {
      fast_forward_end();
      message_pair(kCalendarEndMessage, kCalendarEndMessage + 1, colour_white());
    }
    year_roll();
  }
  if (second && window_gone_check()) return false;
  // Three blank lines, the header and its line end (text entries hold no line
  // feeds). event_line_append pumps the window after the line.
  const std::string header = format_checked(ui(kMonthHeader), {FormatArg(year), FormatArg(month)});
  return event_line_append(std::string("\n\n\n").append(header).append("\n"), fail) == kEventWritten;
}

void game_main() {
  if (game_state == kGameStateNoWorld || game_state == kGameStateQuit) return;
  season_trace("game_mainループ前通過\n");
  while (season_pass()) {
  }
}
