// The previous tournament as the progress views show it: its ranking list
// with each slot's results, and the last champions-tournament winner. The
// fast-forward progress screen loads them on a fast-forwarded first day of a
// tournament, and on any day of a tournament it has not loaded them for yet
// (a fast forward begun after the first day, a world continued or loaded);
// they are not saved. Beside them, two values the season sets and the views
// read.
#pragma once

#include <array>
#include <cstdint>

#include "model/world_sizes.h"

// Per wrestler slot, the ranking list of the tournament just ended and his
// wins and losses in it.
struct PrevBandukeCopy {
  std::array<std::int8_t, kRikisiCount> prev_nameid;  // rank class
  std::array<std::int8_t, kRikisiCount> prev_suuji;   // rank number
  std::array<std::int32_t, kRikisiCount> prev_jun;    // place on the list, 0 the top
  std::array<std::int32_t, kRikisiCount> prev_age;
  std::array<std::array<char, 12>, kRikisiCount> prev_sikona;     // ring name
  std::array<std::array<char, 12>, kRikisiCount> prev_heya_name;  // stable name
  std::array<std::int32_t, kRikisiCount> prev_win;
  std::array<std::int32_t, kRikisiCount> prev_lost;
};
extern PrevBandukeCopy prev_banduke_copy;
// True once prev_banduke_copy has been read in this run of the program.
extern bool prev_banduke_loaded;

// The newest row of the champions tournament's winners file.
struct TournamentWinnerRow {
  std::int32_t year;
  std::array<char, 12> heya_name;
  std::int8_t nameid;  // his rank class then
  std::array<char, 12> sikona;
};
extern TournamentWinnerRow last_tournament_winner;
// True once last_tournament_winner has been read in this run of the program.
extern bool last_tournament_winner_loaded;

// The tournament (year x 100 + month) whose review the two copies above
// hold, -1 none.
extern std::int32_t review_loaded_for;
// The copies forgotten, as at program start: a world loaded in place of the
// running one reads them again from its own archive.
void review_data_forget();

// 1 from the season pass that held the champions tournament until the next
// pass's test.
extern std::uint8_t tournament_held_flag;

// The wrestler the progress views highlight: the own stable's highest-ranked
// wrestler on the loaded previous list (the first member of stable 0 at that
// tournament's end), -1 when the list has none.
extern std::int32_t progress_own_rikisi;
