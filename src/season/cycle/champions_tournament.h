// The champions tournament of month 8 in every tournament_year_settei-th year.
#pragma once

#include <cstdint>

// Re-entry marks of its nine round screens and its closing screen.
inline constexpr std::int32_t kGameStateTournamentFirst = 29;
inline constexpr std::int32_t kGameStateTournamentLast = 38;

// The tournament: returns at once, tournament_count unchanged.
void tournament_run();
