// The champions tournament of month 8 in every tournament_year_settei-th year.
#pragma once

#include <cstdint>

// Re-entry marks of its nine round screens and its closing screen.
inline constexpr std::int32_t kGameStateTournamentFirst = 29;
inline constexpr std::int32_t kGameStateTournamentLast = 38;

// The tournament: sets game_state 2 (its closing phase ended) and returns;
// tournament_count unchanged.
void tournament_run();
