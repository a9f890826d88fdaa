// The eleven all-time top-100 tables under data\ (model/record_files.h),
// merged with the world after each tournament.
#pragma once

#include <array>
#include <cstdint>

#include "model/record_files.h"
#include "model/rikisi.h"

inline constexpr int kKirokuTables = 11;
// The career value table k ranks (in the order of kKirokuFiles), saturated.
std::int32_t kiroku_value(int table, const RikisiRecord& r);

// The work table of one merge: places 0-99 mirror the file, place 100 takes
// the entry an insertion pushes out and is never written.
using KirokuTable = std::array<KirokuEntry, kKirokuEntries + 1>;
void kiroku_table_clear(KirokuTable& t);
// Removes, for each place, the later entries of the same id with a value
// other than 0; the last place receives an empty entry for each.
void kiroku_duplicates_remove(KirokuTable& t, bool keep_window_fresh);
// Merges every wrestler of the ranking list by his value for `table`.
void kiroku_table_merge(KirokuTable& t, int table);

// Merges and rewrites the eleven files in order. A file that cannot be read
// or written shows its message and ends the routine (the tables before it
// rewritten, it and the later ones unchanged); the window gone at a check
// sets game_state 1 and ends it. A table is either rewritten whole or untouched.
void kirokusave();
