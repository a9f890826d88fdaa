// The interface text table: access by entry number, its loading, and the
// text and name tables filled from it or from the name files beside it.
#pragma once

#include <array>
#include <cstddef>

#include "model/shell.h"
#include "model/text_field.h"

// The NUL-terminated CP932 text of entry `entry`; "" for an entry outside the table.
const char* ui(int entry);

// Each loader returns 0 on success, -1 when its file cannot be opened
// (banduke_name_load: -2 when it is the English file).
int ui_text_load();          // lang/lang_jpn.dat or lang/lang_eng.dat by langmode
int sikona_eng_load();       // data/sikonastring_eng.csv
void ui_text_tables_copy();  // the fixed-width tables copied out of ui_text
int banduke_name_load();     // data/bandukenamestring.dat (+ _eng in English mode)

// Rows of `table` from entries first_entry.., each cut to at most `n` bytes
// on a character boundary and terminated.
template <std::size_t W, std::size_t N>
void ui_entries_copy(std::array<std::array<char, W>, N>& table, int first_entry, std::size_t n) {
  for (std::size_t i = 0; i < N; ++i) {
    text_field_set(table[i], text_field_view(ui_text[static_cast<std::size_t>(first_entry) + i].data(), n), n);
  }
}
