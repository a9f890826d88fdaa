// One live bout from the first charge plan to the winner, and the stages it is
// made of: the set-up, the default action plans, the preparation of the
// exchanges, the action part of an exchange and the end of an exchange. The
// silent practice bout plays the same stages with BoutKind kBoutPractice.
#pragma once

#include <array>
#include <cstdint>

#include "bout/driver/choice.h"
#include "bout/driver/day_lists.h"

// Plays the bout of wrestler a (the first, ring position seen from him)
// against b: 1 when a won, 2 when b won; -1 or 0 when the window was closed
// during the bout, with game_state 1 (callers test game_state first). Both
// tactic records and limit rows are put back on every exit. 0 and nothing
// done for a slot outside the wrestler table.
int bout_run(int a, int b);

// What a stage returns: the bout goes on, or the window went (game_state 1);
// 1 and 2 name the winner.
inline constexpr int kBoutGoesOn = 0;
inline constexpr int kBoutWindowGone = -1;

// ---- per-bout state ----------------------------------------------------------------
// 0, or the side (1 a, 2 b) whose figure a speed interlude draws with another picture.
extern std::int32_t disp_side;
// Grapple edge saves of a and b in this bout ([side - 1]), 0 before the first exchange.
extern std::array<std::int32_t, 2> edge_saves;
// 1 once a's / b's exhaustion message has been shown in this bout.
extern std::array<std::uint8_t, 2> exhaustion_shown;

// ---- the day lists the exchanges fill, one set per side -------------------------------
// Every count stops at 99; the grip flags are only ever set.
struct DaySideLists {
  DayList yotsu;       // YotsuClass after the second exchange's step, 0 no formation
  DayList osi;         // applied osi steps
  DayList seme;        // applied seme steps
  DayList nage;        // applied throws (14..21)
  DayList grip;        // applied belt-grip actions (4..7)
  DayList gripfight;   // applied grip fights (10..13)
  DayList uwate_migi;  // 1: held that grip right after one of his belt-grip actions
  DayList sitate_migi;
  DayList uwate_hidari;
  DayList sitate_hidari;
  DayList edge_save;    // grapple edge saves
  DayList edge_escape;  // edge escapes while apart
  DayList special;      // speed interludes in which he took the special step
  DayList miai;         // waiting steps
};
extern std::array<DaySideLists, 2> day_side_lists;  // [side - 1]

// ---- stages --------------------------------------------------------------------------
// Copies of both tactic records and limit rows, and their putting back.
void bout_tactics_keep(int a, int b);
void bout_tactics_restore(int a, int b);
// The set-up: the bout state's starting values, bout_steps 0, the styles of
// both records, empty action and network logs; a acting against b until the
// charge says who acts first. `kind` practice leaves disp_side alone.
void bout_state_init(int a, int b, BoutKind kind);
// The default action plans of a, then b, by their tactic modes as they now stand.
void bout_default_plans_fill(int a, int b);
// The aims and stamina of the acting frame (each side's bout_start_stamina),
// every use count of the choice 0, no edge saves.
void exchanges_prepare();
// The stamina the wrestler in `slot` starts the exchanges from: his current
// one, at most 5000.
std::int32_t bout_start_stamina(int slot);

// The action part of one exchange: bout_steps + 1, the choice, the step chain
// over bout_step, and after an applied step (live bouts) the day lists, the
// training amounts, the replay step and its message. kBoutGoesOn or kBoutWindowGone.
int exchange_play(int a, int b, BoutKind kind);
// The bookkeeping of a live bout's applied step, from the acting frame as the
// step left it: the acting side's day lists (and the formation after the
// second exchange) and the actor's training amounts.
void applied_step_credit(int a, int action);
// The end of an exchange: the edge rules, the end test, the wear, who acts
// next with its interludes, exhaustion and stamina collapse. kBoutGoesOn, the
// winning side 1 or 2, or kBoutWindowGone.
int exchange_end(int a, int b, BoutKind kind);

// Hands the acting frame to the other wrestler (the side swap and the three
// acting globals); ring_pos is not touched.
void actor_switch(int a, int b);
// The result when the acting (true) or the other wrestler loses.
int bout_loser_result(int a, bool actor_loses);
