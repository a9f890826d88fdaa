// The two tournament newspapers.
#pragma once

#include <cstdint>

inline constexpr std::int32_t kGameStatePreNewspaper = 15;   // re-entry mark of the pre-tournament newspaper
inline constexpr std::int32_t kGameStatePostNewspaper = 21;  // re-entry mark of the post-tournament newspaper

// The pre-tournament newspaper: sets game_state 2 and returns.
void bashomaesinbun();
// The post-tournament newspaper: sets game_state 2 and returns.
void bashogosinbun();
