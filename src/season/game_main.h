// The season cycle: one pass plays a tournament and the two months after it
// (records, renewal, the next ranking list, the champions tournament, growth
// and the next draft), pass after pass. A season screen left for a tab stores
// its re-entry mark in game_state and game_main returns; the next call skips
// every step before the marked screen and resumes there.
#pragma once

#include <cstdint>

// Runs passes until the window goes (game_state 1), a season screen is left
// for a tab (its mark in game_state) or a fatal error. Nothing with game_state 0 or 1.
void game_main();

// The one-line notice of the next ranking list; sets game_state 2 (1 when the window is gone).
void bandukeosirase();

// Between the renewal pass and the next ranking list, while the season is
// shown: the recruiting screen (sindesi) for an own stable of fewer than 20
// members with more than 99 points; else a notice that recruiting is closed
// this time and why (the stable full, too few points).
void recruiting_step();

// The message (and the entry after it) of the calendar's end.
inline constexpr int kCalendarEndMessage = 4814;

// One month step: day 1, the next month (the year rolls after 12 and every
// wrestler and every held elder name ages one year), the month header in the
// event log (its failure messages `fail` and fail + 1). The calendar ends
// with kYearMax: there the year stays, a fast forward (whose target can no
// longer be reached) ends and kCalendarEndMessage is shown. The second step
// of a pass (`second`) pumps the window before the header too. False with
// game_state 1 when the window is gone or the log failed.
bool month_step(int fail, bool second);

// Appends `utf8` (a trace literal) and the memory flags line to bug.txt,
// after telling season_trace_observer (when set) which point was passed.
void season_trace(const char* utf8);
extern void (*season_trace_observer)(const char* utf8);
