// Whole-file helpers on game paths (CP932, '\' separators).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

// The line end of every CSV the game writes: carriage return and line feed,
// the header line included, as a spreadsheet reads them.
inline constexpr char kCsvLineEnd[] = "\r\n";

// The game path of the file whose write (or read, where the reader notes
// it) failed last, for the report that ends the game on it: the writers
// below note every file they could not put in place.
void file_failure_note(const std::string& path);
const std::string& file_failure_last();

// Reads the whole file; false when it cannot be opened or read.
bool file_read_all(const char* path, std::vector<std::uint8_t>& out);

// The bounds of the files a player supplies or edits, well above the largest
// of its kind the game writes or a player could mean: the CSV settings and
// name tables of data/ and the wrestler CSVs of input/ (the largest the game
// writes is under 300 KB), and the wrestler and tactic-set files (under 3 KB).
inline constexpr std::uint64_t kPlayerCsvMaxBytes = std::uint64_t{16} << 20;
inline constexpr std::uint64_t kUserFileMaxBytes = std::uint64_t{1} << 20;
// How a read of a player's file ended.
enum FileReadResult : int {
  file_read_ok = 0,
  file_read_missing = -1,  // no such file
  file_read_refused = -2,  // not a regular file, or larger than the bound: nothing was read
  file_read_failed = -3,   // a folder there, or the open or a read failed
};
// Opens the player's file for reading within `max_bytes` (plat::open_file_within):
// a FileReadResult, `f` open only on file_read_ok. A refused file is noted
// (file_failure_note) for the words that say so.
int file_open_within(const char* path, std::uint64_t max_bytes, std::FILE*& f);
// Reads the player's whole file within `max_bytes`, as file_open_within
// opens it; never more than `max_bytes` bytes, should it grow meanwhile.
int file_read_within(const char* path, std::uint64_t max_bytes, std::vector<std::uint8_t>& out);
// Writes `size` bytes to a temporary file beside `path`, checking every write
// and the close, then renames it over `path`: a failure leaves the old file
// whole. Returns 0 on success, -1 on failure.
int file_write_replace(const char* path, const void* data, std::size_t size);
// As file_write_replace, but the new file takes the old one's place by a swap
// of names (plat::path_replace), which the file system does not make wait for
// the new file to be written out, as it does a rename over a file. For the
// world's files rewritten during play (the network's weights, the record
// tables, the training plan, a withdrawal history): a save's commit keeps them
// and Continue brings them back, and their bytes reach the disk as those of
// the archives appended during play do. Other files (the settings, the slot
// names, the user files) are renamed over.
int file_write_swapped(const char* path, const void* data, std::size_t size);

// The size bug.txt never passes within one start (start-up empties it): a
// year of play adds under 100 KB, so this holds centuries of trace lines.
inline constexpr std::uintmax_t kBugTraceCapBytes = 64u << 20;

// Appends `line` (written as given) and the flag line
// "memoryfusokuflag=%d,memorykakuchouflag=%d\n" to bug.txt, opened with
// `mode` ("w" empties it first). Skipped when bug.txt cannot be opened or
// the two lines would take it past kBugTraceCapBytes.
void bug_flags_trace(const char* mode, const char* line);

// The file's length, or -1 when it does not exist.
std::int64_t file_length(const std::string& path);
// A file (not a folder) stands at `path`.
bool file_exists(const std::string& path);
// The names of the regular files directly in `folder` (a game path; "." the
// working folder), in byte order.
std::set<std::string> folder_files(const std::string& folder);
// Cuts the file back to `old_length` (-1: removes it).
void file_cut_back(const std::string& path, std::int64_t old_length);

// Appends `size` bytes to the file at `path` (created when missing),
// checking the write and the close. 0; -1 when it cannot be opened; -2 when
// the write failed, the file then cut back to its old length (removed when
// it was new). A failure is noted (file_failure_note).
int file_append_checked(const std::string& path, const void* data, std::size_t size);

// Appends `text` to data/eventlog.txt by file_append_checked, with a line
// feed after it when it does not end in one: every event line ends with its
// own line end, whatever the next writer puts first. False when the log
// cannot be opened or written whole.
bool eventlog_write(const std::string& text);
