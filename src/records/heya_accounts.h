// The stables' accounts after a tournament: win money, board and the
// player's item upkeep, with the player's two reports; the player's debt
// warnings, forced sales and fresh balance; the ceiling on every stable's
// points and the rescue of computer stables deep in debt.
#pragma once

#include <cstdint>

inline constexpr std::int32_t kPointsCeilingTrigger = 1'000'050'000;  // above this a stable is cut back
inline constexpr std::int32_t kPointsCeiling = 999'999'999;
inline constexpr std::int32_t kRescueBelow = -1'000;  // computer stables below this are rescued

// Moves the tournament's money (the day marks still hold it); the reports
// and notices are shown unless the season is fast-forwarding short of its
// target. False when the window went at one of its checks (game_state 1),
// with the money moved so far kept.
bool heya_accounts_settle();
