// Whole-file helpers on game paths (CP932, '\' separators).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Reads the whole file; false when it cannot be opened or read.
bool file_read_all(const char* path, std::vector<std::uint8_t>& out);
// Writes `size` bytes to a temporary file beside `path`, checking every write
// and the close, then renames it over `path`: a failure leaves the old file
// whole. Returns 0 on success, -1 on failure.
int file_write_replace(const char* path, const void* data, std::size_t size);

// Appends `line` (written as given) and the flag line
// "memoryfusokuflag=%d,memorykakuchouflag=%d\n" to bug.txt, opened with
// `mode` ("w" empties it first). Skipped when bug.txt cannot be opened.
void bug_flags_trace(const char* mode, const char* line);

// Appends `text` to data/eventlog.txt, opened for appending and closed again.
// False when it cannot be opened or written whole.
bool eventlog_write(const std::string& text);
