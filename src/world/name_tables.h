// The name tables: editable text files of one entry per line (CP932, CR LF)
// under data/, topped up from built-in defaults and converted at every start
// into headerless table files of fixed-width, NUL-padded rows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// What fixed_row_convert did.
inline constexpr int kConvertDone = 0;
inline constexpr int kConvertNoText = 1;      // the text file cannot be opened
inline constexpr int kConvertNoTable = 2;     // the table file cannot be written
inline constexpr int kConvertWindowGone = 3;  // stopped: the window is gone
inline constexpr int kConvertRefused = 4;     // the text file refused (said, the game ended)

// The failure messages of one conversion, each the first entry of a pair of
// consecutive text entries (n, n + 1); -1 stays silent.
struct ConvertMessages {
  int text_missing = -1;
  int table_failed = -1;
};

// Converts a text file into a table file: line i (ending at LF or CR LF; a
// last line without its end counts) becomes row i of `row_bytes` bytes, its
// text cut to `text_bytes` on a character boundary (the rest of an over-long
// line is dropped) and padded with NULs. At most `max_bytes` of rows are
// written; later lines are ignored. A failure is reported with its message
// pair and leaves the old table file as it was.
int fixed_row_convert(const char* text_path, const char* table_path, int text_bytes, int row_bytes, int max_bytes,
                      ConvertMessages messages = {});

// Appends the line of `text` starting at `pos` to `table` as one row of
// `row_bytes` bytes: the line ends at LF or CR LF (or at the end of the text),
// its bytes are cut to `text_bytes` (at most row_bytes - 1) on a character
// boundary (the rest of the line is dropped) and padded with NULs. Returns where the next line starts.
std::size_t fixed_row_append(std::vector<std::uint8_t>& table, const std::vector<std::uint8_t>& text, std::size_t pos,
                             std::size_t text_bytes, std::size_t row_bytes);

// Copies row `row` of a table of `row_bytes`-byte rows, up to its first NUL,
// into `dst` (row_bytes bytes, always terminated, never ending inside a
// double-byte character). A row past the end of the table reads as empty.
void fixed_row_text(const std::vector<std::uint8_t>& table, std::size_t row, std::size_t row_bytes, char* dst);

// Every row of a table into fixed text fields of the same width.
template <std::size_t Rows, std::size_t Width>
void fixed_rows_unpack(const std::vector<std::uint8_t>& table, std::array<std::array<char, Width>, Rows>& out) {
  for (std::size_t r = 0; r < Rows; ++r) fixed_row_text(table, r, Width, out[r].data());
}

// The four builders, in the order start-up calls them. Each returns 0 when it
// went through, -1 when it stopped at a reported failure or because the
// window is gone (game_state is then 1).
int namestring_heyabetu_build();
int namestring_csv_defaults_write();
int namestring_dat_build();
int namestring_riji_build();
// Reads riji_title from data/namestring_riji.dat; -1 when it cannot be opened.
int riji_title_load();
