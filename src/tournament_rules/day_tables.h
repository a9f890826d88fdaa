// The two tables a tournament day's bouts are raised by: the percentage of
// each rank class and the charge bonus of the four top classes. A new
// program and a world reset give them their default files' values.
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr int kMahouClasses = 10;  // rank classes 0-9
inline constexpr int kIntikiClasses = 4;  // yokoduna, oozeki, sekiwake, komusubi
inline constexpr std::int32_t kMahouDefault = 100;
inline constexpr std::int32_t kIntikiDefault = 0;

// Percentage applied to 31 abilities of a wrestler of each rank class.
extern std::array<std::int32_t, kMahouClasses> mahou_table;
// Points added to tatiaijutu of an experienced wrestler of each top class.
extern std::array<std::int32_t, kIntikiClasses> intiki_table;

// Reads data/mahou.csv, then data/intiki.csv, into the two tables, writing a
// missing file with its default text first and pumping the window before,
// between and after. Each file's value lines (5, 7, 9, ... counted from 0)
// give the entries in rank-class order, clamped to 1-1000 (mahou) and 0-1000
// (intiki); an entry whose line the file lacks keeps its value. Only digits
// and the minus sign of a line count. 0, or -1 with game_state 1 when the
// window is gone or a file can neither be read nor written.
int balance_files_read();
// The default texts (CP932, CR LF) of the two files.
std::string mahou_default_text();
std::string intiki_default_text();
