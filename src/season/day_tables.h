// The two tables a tournament day's bouts are raised by: the percentage of
// each rank class and the charge bonus of the four top classes. A new
// program and a world reset give them their default files' values.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kMahouClasses = 10;  // rank classes 0-9
inline constexpr int kIntikiClasses = 4;  // yokoduna, oozeki, sekiwake, komusubi
inline constexpr std::int32_t kMahouDefault = 100;
inline constexpr std::int32_t kIntikiDefault = 0;

// Percentage applied to 31 abilities of a wrestler of each rank class.
extern std::array<std::int32_t, kMahouClasses> mahou_table;
// Points added to tatiaijutu of an experienced wrestler of each top class.
extern std::array<std::int32_t, kIntikiClasses> intiki_table;
