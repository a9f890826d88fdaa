// The day of bouts: every bout of one tournament day in its running order,
// lowest-ranked pair first and the top pair last. A wrestler whose opponent
// of the day is 999 wins by default; every other pair is fought on records
// raised for the day, learned from, put back and written. The day ends with
// the network's weights saved, a line of the network's statistics in
// deep_history.csv, the day's recordings appended, the opponents-met lists
// rebuilt and the absences of the withdrawn wrestlers marked.
#pragma once

#include <array>
#include <cstdint>

#include "model/world_sizes.h"

inline constexpr std::int32_t kNoOpponent = 999;  // aite of a wrestler without an opponent: a default win

// The day's running order: bouts (default wins included), and the first and
// second wrestler of each (kNoOpponent second for a default win; -1 past the
// last bout and at a running number no wrestler holds).
extern std::int32_t day_bout_count;
extern std::array<std::int32_t, kRikisiCount> day_bout_a;
extern std::array<std::int32_t, kRikisiCount> day_bout_b;
// 0 for the day's scheduled bouts; 1 while a play-off or champions-tournament bout runs.
extern std::int32_t extra_bout_flag;

// Today's running order (day 11-25): every wrestler's torikumi_no of today
// cleared and set again, the top pair last (day_bout_count - 1) and the
// lowest first (0), and day_bout_count, day_bout_a and day_bout_b laid out. A
// pair is numbered by its higher-ranked member; its first wrestler is the
// east one when the two stand on different sides, the higher-ranked one on
// the same side, and always the one whose opponent is absent. A wrestler
// whose opponent already has a number (a card that does not mirror) gets
// none, so nobody fights twice, and the number kept for him is held by
// nobody and skipped. False when the window went (game_state 1) or on any
// other day.
bool day_running_order_make();

// Runs the current day (day 11-25; nothing on any other day). game_state is
// 2 while it runs; it returns at once with game_state 1 when the window goes
// or deep_history.csv cannot be written (after its message), with the day's
// remaining steps left undone. An aite value that is neither a wrestler slot
// nor 999 counts as no bout.
void fight();

// Appends the day's line of the network's statistics to deep_history.csv
// (made anew, with its header, on the first day of the world's first
// tournament). False when it cannot be written whole, after its message
// (game_state 1, the game ended).
bool deep_history_append();
