/*
 * Reads, replaces, appends to and lists files on game paths, turning each outcome into a small
 * code or a bool. Bounded reads pass through file_open_within, which sorts the result of the open,
 * and then copy in chunks. Both whole-file writers share write_then_put and differ only in how the
 * new file takes the old one's place. Refused reads and failed replacements or appends leave their
 * path in one shared string, which the next such failure overwrites.
 */
#include "model/file_io.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "model/paths.h"
#include "model/shell.h"
#include "platform/win_files.h"

namespace {
// A later success does not clear it, so it is meaningful only just after a call has reported a
// failure.
std::string g_failure_last;
}  // namespace

void file_failure_note(const std::string& path) { g_failure_last = path; }
const std::string& file_failure_last() { return g_failure_last; }

int file_open_within(const char* path, std::uint64_t max_bytes, std::FILE*& f) {
  plat::ReadOpen opened = plat::ReadOpen::failed;
  f = plat::open_file_within(path, max_bytes, opened);
  switch (opened) {
    case plat::ReadOpen::opened: return file_read_ok;
    case plat::ReadOpen::missing: return file_read_missing;
    case plat::ReadOpen::not_a_file:
    case plat::ReadOpen::too_large: file_failure_note(path); return file_read_refused;
    default: return file_read_failed;
  }
}

// When the open does not succeed, `out` keeps its former contents; it is emptied only once the
// file is open.
int file_read_within(const char* path, std::uint64_t max_bytes, std::vector<std::uint8_t>& out) {
  std::FILE* f = nullptr;
  if (const int opened = file_open_within(path, max_bytes, f); opened != file_read_ok) return opened;
  out.clear();
  std::uint8_t buf[65536];
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
    // Tested before the chunk is added, so `out` never passes the bound: with a bound of 100000,
    // 65536 bytes held and 40000 just read, 105536 is refused.
    if (out.size() + n > max_bytes) {  // grown past the bound since it was opened
      std::fclose(f);
      out.clear();
      file_failure_note(path);
      return file_read_refused;
    }
    out.insert(out.end(), buf, buf + n);
  }
  const bool ok = std::ferror(f) == 0;
  std::fclose(f);
  return ok ? file_read_ok : file_read_failed;
}

bool file_read_all(const char* path, std::vector<std::uint8_t>& out) {
  return file_read_within(path, plat::kNoReadBound, out) == file_read_ok;
}

namespace {
// The new file whole at <path>.tmp, then `put` in place of `path`.
int write_then_put(const char* path, const void* data, std::size_t size, bool (*put)(const char*, const char*)) {
  const std::string temp = std::string(path) + ".tmp";
  // `put` runs only after the temporary was written whole, so a failed write never touches `path`.
  if (!plat::file_write_whole(temp.c_str(), data, size) || !put(temp.c_str(), path)) {
    std::error_code ec;
    std::filesystem::remove(plat::host_path(temp.c_str()), ec);
    file_failure_note(path);
    return -1;
  }
  return 0;
}
}  // namespace

int file_write_replace(const char* path, const void* data, std::size_t size) {
  return write_then_put(path, data, size, plat::path_rename);
}

int file_write_swapped(const char* path, const void* data, std::size_t size) {
  return write_then_put(path, data, size, plat::path_replace);
}

void bug_flags_trace(const char* mode, const char* line) {
  std::FILE* bug = plat::open_file(paths.bug_txt, mode);
  if (bug == nullptr) return;
  char flags[64];
  std::snprintf(flags, sizeof flags, "memoryfusokuflag=%d,memorykakuchouflag=%d\n", memoryfusokuflag,
                memorykakuchouflag);
  // The seek makes ftell give the file's full length in append mode too. If either fails, -1 skips
  // both lines; otherwise they go in together or not at all.
  const long size = std::fseek(bug, 0, SEEK_END) == 0 ? std::ftell(bug) : -1;
  if (size >= 0 && static_cast<std::uintmax_t>(size) + std::strlen(line) + std::strlen(flags) <= kBugTraceCapBytes) {
    std::fputs(line, bug);
    std::fputs(flags, bug);
  }
  std::fclose(bug);
}

bool eventlog_write(const std::string& text) {
  // Empty text stays empty rather than becoming a blank line, and the test for it must come before
  // back().
  const std::string line = text.empty() || text.back() == '\n' ? text : text + '\n';
  return file_append_checked(paths.eventlog_txt, line.data(), line.size()) == 0;
}

std::int64_t file_length(const std::string& path) {
  std::error_code ec;
  const std::uintmax_t n = std::filesystem::file_size(plat::host_path(path.c_str()), ec);
  return ec ? -1 : static_cast<std::int64_t>(n);
}

bool file_exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(plat::host_path(path.c_str()), ec);
}

std::set<std::string> folder_files(const std::string& folder) {
  std::set<std::string> names;
  WIN32_FIND_DATAA found{};
  HANDLE find = FindFirstFileA(path_join(folder, "*.*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) names.emplace(found.cFileName);
  } while (FindNextFileA(find, &found) != FALSE);
  FindClose(find);
  return names;
}

void file_cut_back(const std::string& path, std::int64_t old_length) { plat::file_cut(path.c_str(), old_length); }

int file_append_checked(const std::string& path, const void* data, std::size_t size) {
  // Measured before the open because "ab" creates a missing file: afterwards a new file would give
  // 0, not the -1 that has file_cut_back remove it.
  const std::int64_t old_length = file_length(path);
  std::FILE* f = plat::open_file(path.c_str(), "ab");
  if (f == nullptr) {
    file_failure_note(path);
    return -1;
  }
  const bool written = std::fwrite(data, 1, size, f) == size;
  // Buffered bytes may reach the file only here, so a full fwrite count alone does not prove
  // success. The close also comes before any cut, so no late flush can lengthen the file again.
  const bool closed = std::fclose(f) == 0;
  if (written && closed) return 0;
  file_cut_back(path, old_length);
  file_failure_note(path);
  return -2;
}
