// The tournament-day hub before each day's bouts and the day's results after them.
#pragma once

#include <cstdint>

inline constexpr std::int32_t kGameStateHub = 10;
inline constexpr std::int32_t kGameStateResults = 12;

void firstday();
void lastday();
