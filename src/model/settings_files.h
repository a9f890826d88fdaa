// Start-up's file work before the window opens: the settings files and their
// defaults, the bout random ranges, the files of the five save slots and the
// two tuning CSVs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "model/field_table.h"
#include "model/paths.h"
#include "model/record_files.h"  // KirokuEntry

// ---- the settings table ------------------------------------------------------
enum class FieldWidth : std::uint8_t { Byte = 1, Int = 4, Double = 8 };

// A run of `count` elements of one width, stored one after another in the file.
struct SettingsField {
  FieldWidth width = FieldWidth::Byte;
  void* value = nullptr;           // the first element of the global
  const void* defaults = nullptr;  // `count` defaults of the same type, or nullptr: all `fill`
  double fill = 0;
  int count = 0;
};

// When start-up reads a settings file.
enum class ReadAt : std::uint8_t {
  language,     // first of all: it chooses the text table
  screen_size,  // before the screen is set up
  memory_plan,  // by the memory plan, before the learning tables are taken
  settings,     // with the other settings, by settings_files_load
};

struct SettingsRow {
  const char* file;
  ReadAt read_at;

  bool only_when_missing;               // the default is assigned only when the file is missing
  std::array<SettingsField, 3> fields;  // in file order; unused ones have count 0
};

inline constexpr int kSettingsRowCount = 32;
extern const std::array<SettingsRow, kSettingsRowCount> kSettingsRows;

// Bytes of the row's file.
std::size_t settings_row_bytes(const SettingsRow& row);

// Loads the row of `file` ("data\\langmode.dat"; '/' also accepted): a file that
// opens fills the whole fields it holds, the rest keep their values; a missing
// one gets the defaults and is written with them. Returns 0 when read, 1 when
// it was missing and has been created, -1 when it could not be created, -2
// when no row has that file.
int settings_row_load(const char* file);
// Rewrites the row's file from its global(s). 0, -1 on a failed write, -2 no such row.
int settings_row_save(const char* file);
// Every global of the table back to its program-start value (the default, or 0
// where the default is only assigned for a missing file), and bout_rand_range
// and the two tuning CSVs' globals to 0.
void settings_state_reset();

// Every row read with the other settings, in table order, with the ranking
// names read between data/aiguidesettei.dat and data/shuumeijunsettei.dat.
// 0; -1 when a default file could not be written; -2 when a ranking-name file
// is missing.
int settings_files_load();

// bout_rand_range = blsettei 78..83, once the settings are read.
void bout_rand_range_copy();

// ---- the memory mode's two files ---------------------------------------------
// A memory mode the memory plan changed (lowered where memory ran short, or
// the extension switched off beside memory-short) is held in memory only
// until a world is committed in it: only then are data/memorysettei.dat and
// data/memorysettei2.dat rewritten, so that a start that ends changes no
// setting and a world saved in a mode is continued in it.
void memory_mode_change_note();
// The plan changed the mode this run and it is not stored yet.
bool memory_mode_change_pending();
// Stores a pending change in both files: 0 (also when none is pending); -1
// when a file could not be written (file_failure_last names it), the change
// then still pending.
int memory_mode_change_store();

// ---- save-slot files ---------------------------------------------------------
inline constexpr int kSaveSlots = 5;

// The CP932 text a missing slot CSV is created with (its header line, and for
// sikona.csv the two placeholder rows of the current year and month).
std::string slot_csv_default_text(std::string_view file);
// Writes a top-100 record file of 100 placeholder entries (ids 0..99, the names
// of sikona_table[0] and heya_name[0], value 0, the current year and month).
// 0, or -1 when it cannot be written.
int kiroku_placeholder_file_write(const char* path);

// The missing CSV export files of slots 1..5, sikona_table[0] and
// heya_name[0] set to "none", then the missing record files. 0, or -1 when a
// file cannot be created.
int save_slot_files_create();

// ---- user-editable settings CSVs ----------------------------------------------
// Opens a settings CSV for reading, writing `default_text` first when it is
// missing (the window checked once after the write). 0 with `f` open; -1
// when the default cannot be written or the file still cannot be opened; -2
// when it is not a regular file or is over kPlayerCsvMaxBytes (nothing
// written; file_failure_last names it); 1 when the window is gone.
int settings_csv_open(const char* path, const std::string& default_text, std::FILE*& f);
// The digits-only line rule: reads one line of at most `width` characters
// besides its line end (CR LF reads as LF; a longer line continues as the
// next one); `value` is its digits as one decimal number (none: 0;
// saturating). False at the end of the file.
bool digit_line_read(std::FILE* f, int width, std::int64_t& value);
// The same line rule keeping the digits and the minus sign: `value` is the
// decimal number they start with (an optional minus, then digits up to the
// first other character; none: 0; saturating).
bool signed_line_read(std::FILE* f, int width, std::int64_t& value);
// Lines (UTF-8) as the default text of a settings CSV: CP932, each ended by CR LF.
std::string settings_lines_text(std::span<const char* const> lines);

// ---- tuning CSVs -------------------------------------------------------------
// data/nagehandan.csv, then data/cateyouken.csv, each written with its
// commented default when missing, then parsed, polling the pump. 0; -1 when a
// default cannot be written; -2 when the window is gone during data/nagehandan.csv
// or between the files; -3 when it is gone during data/cateyouken.csv; -4
// when one is refused unread (settings_csv_open's -2).
int tuning_csvs_load();
// The default text (CP932, CR LF) of the two files.
std::string nagehandan_default_text();
std::string cateyouken_default_text();
