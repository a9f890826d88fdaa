// Practice bouts: silent bouts that play the stages of a live bout with each
// wrestler's abilities scaled by the balance settings, teach their result to
// the learning AI and leave everything else as it was. Holding Esc at the
// start of an exchange opens the practice prompt, through which the player
// stops the practice series or switches the progress panel's view.
#pragma once

#include <array>
#include <cstdint>

#include "model/rikisi.h"
#include "model/world_sizes.h"

extern std::int32_t keiko_win_count;  // practice wins of the first wrestler (the AI training screen zeroes it)
extern std::uint8_t ai_keiko_stop;    // 1 once the player stopped the practice at the prompt
extern std::int32_t heya_view_flag;   // progress panel view: 1 the own stable, else the summary
// This tournament's wins and losses per slot as of the last rebuild (the panel shows them).
extern std::array<std::uint8_t, kRikisiCount> now_win_count;
extern std::array<std::uint8_t, kRikisiCount> now_lost_count;
// Both wrestlers' records as they were before the bout (the day's bouts keep theirs here too).
extern std::array<RikisiRecord, 2> rikisi_bout_copy;

// The Esc prompts of practice bouts and of fast-forwarded bouts: presents
// the picture, false (game_state 1) when the window went; reads the answer
// 0..2 at (520, 460), -1 when the window went during it.
bool esc_prompt_present();
int esc_prompt_number();

// now_win_count and now_lost_count from every slot's 15 day flags.
void now_counts_rebuild();

// The 37 abilities of a practice bout: each times the first and divided by
// the second of its blsettei pair.
void keiko_abilities_scale(RikisiRecord& r);

// One practice bout of a against b and its learning. The caller tests
// game_state (1: leave at once) and ai_keiko_stop (1: end the series) after it.
void keiko_bout_run(int a, int b);

// The bout itself: 1 a won, 2 b won, 0 when the window was found closed at
// the practice prompt (game_state 1). Called by keiko_bout_run.
int keiko_bout_simulate(int a, int b);

// The Esc test at the head of every exchange: the prompt, its answers and
// the panel. False when the window was found closed (game_state 1).
bool keiko_prompt_check();

// Practice bouts of wrestler w on the running tournament day: his
// ai_keiko_count (101 stands for 500) when his opponent of the day is a
// wrestler slot, else 0.
int keiko_day_count(int w);

// The day's practice series, before each tournament day's bouts (the season's
// day loop calls it): in memory-short mode nothing; otherwise the day's
// counts, ai_keiko_stop 0 and the panel, then each wrestler's practice bouts
// against his opponent of the day in slot order. Ends at once when the window
// closes and ends the series when the player stops it at the prompt.
void keiko_day_run();

// Ten practice bouts of the designated wrestler d against every maegasira in
// slot order (the step that makes the next ranking list calls it after its
// notice); nothing in memory-short mode or for d out of range. Ends when the
// window closes after a maegasira's ten bouts.
void keiko_maegasira_run(int d);
