// The champions tournament of month 8 in every tournament_year_settei-th
// year: the 512 highest-ranked wrestlers (recruits awaiting a ranking list
// left out) in a random single-elimination bracket of nine rounds. Its bouts
// are full bouts on scaled abilities that leave no bout record; the stamina
// they cost is returned at the close.
#pragma once

#include <cstdint>

#include "model/record_files.h"  // kTournamentRecordBytes
#include "model/shell.h"

// Re-entry marks: 28 + r for round r's screen (29-37), 38 the closing screen.
inline constexpr int kTournamentRounds = 9;
inline constexpr std::int32_t kTournamentPrize = 10000;

// The fight of one bout: 1 when a won, 2 when b won. bout_run; tests set a
// scripted one.
using TournamentFight = int (*)(int a, int b);
extern TournamentFight tournament_fight;

// Entered with game_state 2 for a new tournament or a mark 29-38 to resume
// one. Returns with 2 when it is over, with a mark when the player left one
// of its screens, 1 when the window went or the result file failed.
void tournament_run();
