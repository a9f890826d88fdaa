#include "season/playoff.h"

#include <array>
#include <cstddef>
#include <vector>

#include "ai/bout_learn.h"
#include "ai/bout_log.h"
#include "bout/driver/bout_run.h"
#include "bout/driver/day_boosts.h"
#include "bout/driver/fight.h"
#include "bout/driver/practice.h"
#include "bout/driver/presentation.h"
#include "model/rikisi.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "schedule/banduke_work.h"
#include "tournament_rules/withdrawals.h"
#include "ui/palette.h"
#include "ui/present.h"

PlayoffFight playoff_fight = &bout_run;

namespace {

RikisiRecord& rec(std::int32_t slot) { return rikisi_table[static_cast<std::size_t>(slot)]; }

// The rows of a screen of 2, 3, 4 or 6 lines; the last line is always on row 460.
const int* rows_of(int lines) {
  static constexpr int k2[] = {369, 460};
  static constexpr int k3[] = {369, 385, 460};
  static constexpr int k4[] = {369, 385, 401, 460};
  static constexpr int k6[] = {369, 385, 401, 417, 433, 460};
  return lines == 2 ? k2 : lines == 3 ? k3 : lines == 4 ? k4 : k6;
}

// The wrestlers a play-off script names: the competitors 0-7 (list entries,
// or the drawn eight), then the winners the bouts write.
enum Reg : std::int8_t {
  kNone = -1,
  kA = 8,
  kB,
  kC,
  kD,  // first-round winners (quarter-finals: Q1-Q4)
  kS1,
  kS2,  // semi-final winners
  kChampion,
  kRegs,
};
using Names = std::array<std::int8_t, 4>;
constexpr Names kNo = {kNone, kNone, kNone, kNone};

enum StepKind : std::int8_t { kAnnounce, kBout, kTomoe };
// kAnnounce: entries entry.. on `lines` lines, line i formatted with names[i].
// kBout: names[0][0] against names[0][1], the winner into `out`, then the
//   result screen of `lines` lines from `entry` (the winner on the first).
// kTomoe: the three-way contest of names[0][0..2]; `entry` starts the four
//   entries after the first bout, then three for the champion and four for
//   the other rounds. The champion into kChampion.
struct Step {
  StepKind kind;
  int entry;
  int lines;
  std::array<Names, 3> names;
  std::int8_t out = kNone;
};

using Script = std::vector<Step>;

Step announce(int entry, int lines, Names n0 = kNo, Names n1 = kNo, Names n2 = kNo) {
  return {kAnnounce, entry, lines, {n0, n1, n2}};
}
Step bout(std::int8_t x, std::int8_t y, std::int8_t out, int entry, int lines = 3) {
  return {kBout, entry, lines, {Names{x, y, kNone, kNone}, kNo, kNo}, out};
}
Step tomoe(std::int8_t a, std::int8_t b, std::int8_t c, int entry) {
  return {kTomoe, entry, 4, {Names{a, b, c, kNone}, kNo, kNo}, kChampion};
}

// The bracket of eight from competitors 0-7; `e` is its first result entry.
void bracket_of_eight(Script& s, int e) {
  s.push_back(bout(0, 6, kA, e));
  s.push_back(bout(1, 7, kB, e + 3));
  s.push_back(bout(2, 5, kC, e + 6));
  s.push_back(bout(3, 4, kD, e + 9));
  s.push_back(announce(e + 12, 3, {kA, kB, kC, kD}));
  s.push_back(bout(kA, kD, kS1, e + 15));
  s.push_back(bout(kB, kC, kS2, e + 18));
  s.push_back(announce(e + 21, 3, {kS1, kS2}));
  s.push_back(bout(kS1, kS2, kChampion, e + 24));
}

// The script of a play-off among n (2 and up; nine and more after the draw).
Script script_for(int n) {
  Script s;
  switch (n) {
    case 2: s = {announce(5656, 2, {0, 1}), bout(0, 1, kChampion, 5658)}; break;
    case 3: s = {announce(5661, 4, {0, 1, 2}), tomoe(0, 1, 2, 5665)}; break;
    case 4:
      s = {announce(5676, 4, {0, 1, 2, 3}), bout(0, 3, kA, 5680), bout(1, 2, kB, 5683), announce(5686, 3, {kA, kB}),
           bout(kA, kB, kChampion, 5689)};
      break;
    case 5:
      s = {announce(5692, 6, {0, 1, 2, 3}, {4}), announce(5698, 3, {0}), bout(2, 3, kB, 5701), bout(1, 4, kC, 5704, 4),
           tomoe(0, kB, kC, 5708)};
      break;
    case 6:
      s = {announce(5719, 6, {0, 1, 2, 3}, {4, 5}), bout(0, 4, kA, 5725), bout(1, 5, kB, 5728), bout(2, 3, kC, 5731, 4),
           tomoe(kA, kB, kC, 5735)};
      break;
    case 7:
      // clang-format off
      s = {announce(5746, 6, {0, 1, 2, 3}, {4, 5, 6}), announce(5752, 3, {0}), bout(3, 4, kB, 5755),
           bout(1, 5, kC, 5758), bout(2, 6, kD, 5761), announce(5764, 3, {0, kB, kC, kD}),
           bout(0, kD, kS1, 5767), bout(kB, kC, kS2, 5770), announce(5773, 3, {kS1, kS2}),
           bout(kS1, kS2, kChampion, 5776)};
      // clang-format on
      break;
    case 8:
      s = {announce(5779, 6, {0, 1, 2, 3}, {4, 5, 6, 7})};
      bracket_of_eight(s, 5785);
      break;
    default:
      s = {announce(5812, 6, kNo, {0, 1, 2, 3}, {4, 5, 6, 7})};
      bracket_of_eight(s, 5818);
      break;
  }
  return s;
}

struct Run {
  std::array<std::int32_t, kRegs> slot{};
  const char* name(std::int8_t r) const { return r == kNone ? "" : sikona_of_slot(slot[static_cast<std::size_t>(r)]); }
};

// An announcement on the kit's notice: entries e.. in grey at x 187, line i
// formatted with names[i] (a line past the named ones is plain), then a wait;
// the last line, on row 460, only says to press a key and gives way to the
// notice's wait line. Only while season screens are shown. False when the
// window went.
bool screen(const Run& run, int e, int lines, const std::array<Names, 3>& names) {
  if (!season_screen_shown()) return true;
  const int* rows = rows_of(lines);
  std::vector<NoticeText> shown;
  for (int i = 0; i + 1 < lines; ++i) {
    const Names n = i < 3 ? names[static_cast<std::size_t>(i)] : kNo;
    shown.push_back({format_checked(ui(e + i), {FormatArg(run.name(n[0])), FormatArg(run.name(n[1])),
                                                FormatArg(run.name(n[2])), FormatArg(run.name(n[3]))}),
                     187, rows[i], colour_text()});
  }
  return !window_gone_check() && notice_page(shown) != -1;
}
bool winner_screen(const Run& run, int e, int lines, std::int8_t winner) {
  return screen(run, e, lines, {Names{winner, kNone, kNone, kNone}, kNo, kNo});
}

// A bout of the script between registers x and y; the winner's register
// into `out`. False when the window went.
bool fight_into(Run& run, std::int8_t x, std::int8_t y, std::int8_t out) {
  const std::int32_t w = playoff_bout_run(run.slot[static_cast<std::size_t>(x)], run.slot[static_cast<std::size_t>(y)]);
  if (w < 0 || game_state == kGameStateQuit) return false;
  run.slot[static_cast<std::size_t>(out)] = w;
  return true;
}

// Two wins in a row: the last winner meets the one who sat out, as the
// first wrestler; after kTomoeBoutLimit bouts the last winner takes it.
bool tomoe_run(Run& run, const Step& st) {
  constexpr std::int8_t kWin = kChampion;  // the last bout's winner while the contest runs
  std::int8_t x = st.names[0][0], y = st.names[0][1], sat = st.names[0][2];
  if (!fight_into(run, x, y, kWin)) return false;
  if (!winner_screen(run, st.entry, 4, kWin)) return false;
  std::int32_t last = run.slot[kWin];
  // The next opponent, and the one who sits out the next bout.
  std::int32_t out = run.slot[static_cast<std::size_t>(sat)];
  std::int32_t sitting = last == run.slot[static_cast<std::size_t>(x)] ? run.slot[static_cast<std::size_t>(y)]
                                                                       : run.slot[static_cast<std::size_t>(x)];
  for (int bouts = 2;; ++bouts) {
    const std::int32_t w = playoff_bout_run(last, out);
    if (w < 0 || game_state == kGameStateQuit) return false;
    run.slot[kWin] = w;
    if (w == last || bouts >= kTomoeBoutLimit) return winner_screen(run, st.entry + 4, 3, kWin);
    if (!winner_screen(run, st.entry + 7, 4, kWin)) return false;
    if (window_gone_check()) return false;
    const std::int32_t beaten = last;
    last = w;
    out = sitting;
    sitting = beaten;
  }
}

// Eight of the n tied by GetRand(n - 1), each at most once, in the order
// drawn; after kPlayoffDrawLimit draws the untaken in list order fill up.
bool draw_eight(Run& run, const std::int32_t* tied, int n) {
  std::vector<bool> taken(static_cast<std::size_t>(n), false);
  int got = 0;
  for (int draws = 0; got < kPlayoffBracket && draws < kPlayoffDrawLimit; ++draws) {
    const int r = GetRand(n - 1);
    if (r >= 0 && r < n && !taken[static_cast<std::size_t>(r)]) {
      taken[static_cast<std::size_t>(r)] = true;
      run.slot[static_cast<std::size_t>(got++)] = tied[r];
    }
    if (window_gone_check()) return false;
  }
  for (int i = 0; got < kPlayoffBracket && i < n; ++i)
    if (!taken[static_cast<std::size_t>(i)]) run.slot[static_cast<std::size_t>(got++)] = tied[i];
  return true;
}

}  // namespace

void extra_bout_begin(std::int32_t a, std::int32_t b) {
  rikisi_bout_copy[0] = rec(a);
  rikisi_bout_copy[1] = rec(b);
  keiko_abilities_scale(rec(a));
  keiko_abilities_scale(rec(b));
  extra_bout_flag = 1;
  bout_log_reset();
}

std::int32_t playoff_bout_run(std::int32_t a, std::int32_t b) {
  extra_bout_begin(a, b);
  const int r = playoff_fight(a, b);
  if (game_state == kGameStateQuit) {
    bout_abilities_restore(a, b);
    extra_bout_flag = 0;
    return -1;
  }
  const std::int32_t winner = r == 1 ? a : b;
  bout_result_learn(a, b, winner);
  bout_abilities_restore(a, b);
  if (bout_shown(a, b)) {
    ClearDrawScreen();
    bout_screen_draw(a, b);
    const bool a_won = winner == a;
    DrawFormatString(187, 369, colour_text(), ui(a_won ? 5652 : 5654), kimarite_shown(kimarite_tag).c_str(),
                     sikona_of_slot(winner));
    strip_wait_line_draw();  // in place of the result's own line that only says to press a key
    present_frame();
    if (window_gone_check() || wait_input_release_press() == -1) {
      game_state = kGameStateQuit;
      extra_bout_flag = 0;
      return -1;
    }
  }
  extra_bout_flag = 0;
  return winner;
}

std::int32_t playoff_run(const std::int32_t* tied) {
  int n = 0;
  while (n < kPlayoffListMax && tied[n] != -1) ++n;
  if (n == 0) return -1;
  if (n == 1) return tied[0];
  Run run;
  if (n > kPlayoffBracket) {
    if (!draw_eight(run, tied, n)) return -1;
  } else {
    for (int i = 0; i < n; ++i) run.slot[static_cast<std::size_t>(i)] = tied[i];
  }
  for (const Step& st : script_for(n)) {
    bool ok = true;
    if (st.kind == kAnnounce) {
      ok = screen(run, st.entry, st.lines, st.names);
    } else if (st.kind == kBout) {
      ok = fight_into(run, st.names[0][0], st.names[0][1], st.out) && winner_screen(run, st.entry, st.lines, st.out);
    } else {
      ok = tomoe_run(run, st);
    }
    if (!ok) {
      game_state = kGameStateQuit;
      return -1;
    }
  }
  return run.slot[kChampion];
}
