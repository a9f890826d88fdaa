// The per-tournament CSV history under data\csv\ (written only while
// csvsettei is 1, for the player to open in other tools): the tournament's
// days rewritten into taisen_temp.csv, then the ten history families
// appended to the file of the current 50-year period (X.csv for years
// 1-50, XN.csv for period N), after the numbered files of later periods
// are deleted.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int kCsvYearsPerFile = 50;
inline constexpr int kCsvDeletedPeriods = 301;  // later periods deleted at each call
// First of the seven category-mark entries of the history's elder rows.
inline constexpr int kCsvHistoryTosiyoriMarks = 4716;

// The period of `y`: (y - 1) / 50 + 1.
int csv_period(std::int32_t y);
// The file of `plain` (a data\csv\X.csv path) for period n: X.csv for
// period 1, XN.csv after it.
std::string csv_period_path(const char* plain, int n);

// Runs once after each tournament's record update, while the day fields
// still hold the tournament and its champions and prize winners are set.
// Does nothing unless csvsettei is 1. A file that cannot be opened shows its
// message and ends the game (game_state 1); so does the window gone at a
// check. Files written before stay written.
void csvsave();
