// The renewal pass after every tournament (retirenew): its stages in order,
// the working tables shared between them and the event-line routine every
// stage writes its events with.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "model/ui_text.h"
#include "model/world_sizes.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "tournament_rules/withdrawals.h"
#include "ui/palette.h"
#include "ui/present.h"

// ---- working tables of one pass (cleared by its first stage) ------------------------
extern std::array<std::uint8_t, kTosiyoriCount> tosiyori_history_mark;  // elder rows changed this pass
// Per slot: the recruit's name number, a mid row times 100 plus an ato row 0..99.
extern std::array<std::int32_t, kRikisiCount> recruit_name_number;
// The elder rows the retiring wrestler of the turn took: one-generation (200-399)
// and named stock (0-105); -1 none. The retirement card reads them.
struct RetireNameMarks {
  std::int32_t ichidai_row = -1;
  std::int32_t kabu_row = -1;
};
extern RetireNameMarks retire_name_marks;

// ---- event lines ------------------------------------------------------------------------
inline constexpr int kEventWritten = 0;
inline constexpr int kEventEnded = -1;  // the log failed or the window went: game_state is 1

// Appends `line` (CP932, written as it is) to data/eventlog.txt, opened for
// appending and closed at once. A log that cannot be opened shows the message
// pair (fail, fail + 1); then, or when the window is gone after the write,
// game_state is 1 and kEventEnded is returned.
int event_line_append(const std::string& line, int fail);

// One event whose display may have several lines: `line` appended; then,
// when `last` is not -1 and season screens are shown, entry `last` at
// (250,240) and each of `shown` at (0, 369 + 16 k) in grey on the kit's
// notice (notice_page: one margin inside the frame), and a press.
int event_lines(const std::string& line, int fail, std::span<const std::string> shown, int last);

// Entry `entry` formatted with `args`.
template <class... Args>
std::string entry_text(int entry, const Args&... args) {
  return format_checked(ui(entry), {FormatArg(args)...});
}

// One event with one display line: entry `show` formatted with `args` at
// (0,369) and entry show + 1 at (250,240); `show` -1 logs it only.
template <class... Args>
int event_line(const std::string& line, int fail, int show, const Args&... args) {
  if (show < 0) return event_lines(line, fail, {}, -1);
  const std::string shown = entry_text(show, args...);
  return event_lines(line, fail, std::span<const std::string>(&shown, 1), show + 1);
}

// ---- stages that return at once ----------------------------------------------------------
// Stages 3-7 in order: the wrestlers' stocks, the elders' retirements, the
// period-limited names' stocks, the borrowed stocks and purchases, the
// successors and the period-limited names' departures. 0, or -1 when the
// pass must end.
int tosiyori_stages_run();
// Stages 8-9 (people/stable_founding.h): with heyadokuritusettei 1, elders
// founding stables, then a new faction. 0; -1 when the pass must end.
int heya_itimon_stages_run();
// Stages 14-15: the posts copied aside (riji_flag_before, every pass); the
// director election in month 1 of odd years; the lower posts and the judges
// in month 1. 0, or -1 (game_state 1) when data/sinpankijun.csv is missing
// or the window went.
int riji_posts_run();
// The elder name the retiring wrestler of the turn takes, if any, with
// retire_name_marks. 0, or -1 when the pass must end (game_state 1).
int retire_tosiyori_name_take(int slot);
// The retirement card of the retiring wrestler (people/retire_cards.cpp),
// drawn while the slot still holds his record, unless fast-forwarding, and
// only for a wrestler watched (kansenflag), of the player's stable, who
// reached maegasira or who spent 20 tournaments as a sekitori: his career,
// then a page for the player's own wrestler, then one for the elder name he
// took (retire_name_marks), a press after each page.
void retire_card_show(int slot);
// The career card of one of the player's wrestlers (people/retire_cards.cpp):
// drawn, a press awaited, then game_state 1 (the game ends, nothing saved).
void rikisi_career_card_show(int slot);

// ---- the pass -----------------------------------------------------------------------------
// Stage 10: the fragment tables rebuilt from their CSV files and loaded.
// 0, or -1 (game_state 1) when a table cannot be read or the window is gone.
int recruit_name_tables_load();

// The whole pass, stages 1-16 in order (the last the elder history rows). Returns early with game_state 1 when
// the window goes, the event log fails or a file a stage needs cannot be read.
void retirenew();
