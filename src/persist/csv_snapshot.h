// The CSV snapshot files under data/csv/ (written only while csvsettei is 1,
// for the player to open in other tools; nothing reads them back), and the
// row writers they share with the per-tournament history files.
//
// Every line is CP932, fields joined by commas without quoting, ended by
// "\r\n"; numbers in decimal, byte fields as signed values; the calendar
// columns are the current `year` and `month`.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/rikisi.h"

// First of the seven category-mark entries of the elder rows (master with a
// successor wrestler, successor wrestler, categories 1, 2, 3, 4, 5 and more).
inline constexpr int kCsvTempTosiyoriMarks = 4695;

// Header lines (UTF-8; converted to CP932 when written).
extern const char* const kCsvItimonHeader;
extern const char* const kCsvTosiyoriHeader;
extern const char* const kCsvNouryokuTempHeader;
extern const char* const kCsvMaxNouryokuTempHeader;

// ---- fields of a line ----------------------------------------------------------------
// Each field is appended with a trailing comma; csv_line_end replaces the last one.
void csv_field(std::string& line, std::int64_t value);
void csv_field_text(std::string& line, const char* text, std::size_t width);
// A fixed-size text field, up to its NUL.
template <std::size_t N>
void csv_field_text(std::string& line, const std::array<char, N>& text) {
  csv_field_text(line, text.data(), N);
}
// The name of stable `heya`; an empty field for an id out of range.
void csv_heya_field(std::string& line, std::int32_t heya);
void csv_line_end(std::string& line);

// One CSV file streamed: opened with `mode` ("wb" rewritten, "ab" appended),
// the header line first when `header` (UTF-8) is given, then rows 0..rows-1.
// False when it cannot be opened or written (an append then taken back):
// the message pair from `message` is shown with the file and what to do, and
// the game ends (message_pair_file_end).
bool csv_file_write(const char* path, const char* mode, const char* header, int rows, std::string (*row)(int),
                    int message);

// ---- row writers (each returns the whole line with its line end) ------------------
// Faction `id` (0-53): id, name, year, month, head stable.
std::string csv_itimon_row(int id);
// Elder row `row` (0-399), its category mark taken from the entries starting
// at `mark_entry`: the twenty columns from the row number to the successor
// elder's name; names of ids out of range are empty.
std::string csv_tosiyori_row(int row, int mark_entry);
// The 37 ability columns in CSV order, each preceded by a comma: current
// values (derived agility and stamina) or potentials (the bases for agility
// and stamina, single values as stored); ganko as 100 minus the stored value.
void csv_ability_columns_append(std::string& line, const NouryokuBlock& n, bool potentials);

// Rewrites data/csv/itimon_temp.csv, tosiyori_temp.csv, nouryoku_temp.csv and
// maxnouryoku_temp.csv, in this order, each header first. Does nothing while
// csvsettei is not 1. Returns 1 when done (or switched off); 0 when the game
// must stop: the window is gone, or a file could not be opened (its message
// is shown first); game_state is then 1 and the files after it are not touched.
std::int32_t csv_temp_write();
