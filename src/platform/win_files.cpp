// The Windows file calls on std::filesystem (error_code forms only, nothing
// throws). Game paths are CP932 with '\' separators; host paths UTF-8 with '/'.
#include "platform/win_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/block_io.h"
#include "platform/core.h"
#include "platform/cp932.h"
#include "platform/test_support.h"

namespace fs = std::filesystem;

namespace {

thread_local DWORD g_last_error = ERROR_SUCCESS;

BOOL fail(DWORD error) {
  g_last_error = error;
  return FALSE;
}

BOOL succeed() {
  g_last_error = ERROR_SUCCESS;
  return TRUE;
}

// Windows error of a failed host call: a missing entry whose folder is missing
// too is a missing path.
DWORD error_of(const std::error_code& ec, const fs::path& path) {
  const int e = ec.value();
  if (e == ENOENT) {
    std::error_code ignored;
    const fs::path parent = path.parent_path();
    if (!parent.empty() && !fs::is_directory(parent, ignored)) return ERROR_PATH_NOT_FOUND;
    return ERROR_FILE_NOT_FOUND;
  }
  if (e == ENOTDIR) return ERROR_PATH_NOT_FOUND;
  if (e == EEXIST) return ERROR_FILE_EXISTS;
  if (e == ENAMETOOLONG || e == EINVAL || e == EILSEQ) return ERROR_INVALID_NAME;
  return ERROR_ACCESS_DENIED;
}

// Characters Windows refuses in a name, which this layer refuses too when it
// creates something, so a name accepted here is one Windows would accept.
bool windows_name_ok(std::string_view host) {
  if (host.empty()) return false;
  for (unsigned char c : host) {
    if (c < 0x20 || std::strchr("<>:\"|?*", c) != nullptr) return false;
  }
  return true;
}

fs::path to_path(const char* game_path) { return fs::path(plat::host_path(game_path)); }

// The test plan of failing file operations: the count so far and the one
// that fails, by its number or by the end of its destination.
struct FileFaults {
  int count = 0;
  int failing = -1;
  std::string failing_at;  // '/' separators; "" none
};
FileFaults& file_faults() {
  static FileFaults st;
  return st;
}
// Counts one operation that puts a file in place at `target` (a game path);
// true when it is to fail.
bool file_fault_now(const char* target) {
  FileFaults& f = file_faults();
  if (f.count++ == f.failing) return true;
  if (f.failing_at.empty()) return false;
  std::string at(target);
  std::replace(at.begin(), at.end(), '\\', '/');
  if (!at.ends_with(f.failing_at)) return false;
  f.failing_at.clear();  // the first such operation only
  return true;
}

// ---- the environment's plan of a whole-program test --------------------------
// Read once, at the first change of a file. Never set in play.
//   SORELUND_KILL_AT=<end>[#k]       the process is killed (SIGKILL, or the
//                                    signal SORELUND_KILL_SIGNAL names: TERM
//                                    or INT; STOP stops it there, still
//                                    running, until it is continued or
//                                    killed) just before its k-th change of a
//                                    file whose game path, written with '/',
//                                    ends with <end>
//   SORELUND_DISK_FULL_AT=<end>[#k]  from that change on, every change that
//                                    needs room (a write, a copy, a link) fails
//                                    as on a full disk
//   SORELUND_CHANGES_TO=<host path>  the number of changes the run made is
//                                    written there when the program ends
// A change is an open for writing or appending, a copy, a link, a rename (by
// its destination) or a delete. k counts from 1; an empty <end> matches every file.
struct ChangePoint {
  bool set = false;
  std::string end;
  int k = 1;
  int seen = 0;
};
ChangePoint change_point(const char* name) {
  ChangePoint p;
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return p;
  std::string text(v);
  if (const std::size_t hash = text.rfind('#'); hash != std::string::npos) {
    p.k = std::max(1, std::atoi(text.c_str() + hash + 1));
    text.resize(hash);
  }
  p.set = true;
  p.end = text;
  return p;
}
struct EnvFaults {
  ChangePoint kill = change_point("SORELUND_KILL_AT");
  int kill_signal = [] {
    const char* v = std::getenv("SORELUND_KILL_SIGNAL");
    if (v != nullptr && std::strcmp(v, "TERM") == 0) return SIGTERM;
    if (v != nullptr && std::strcmp(v, "INT") == 0) return SIGINT;
    if (v != nullptr && std::strcmp(v, "STOP") == 0) return SIGSTOP;
    return SIGKILL;
  }();
  ChangePoint full = change_point("SORELUND_DISK_FULL_AT");
  bool disk_full = false;
  const char* changes_to = [] {
    const char* v = std::getenv("SORELUND_CHANGES_TO");
    return v != nullptr && *v != '\0' ? v : nullptr;
  }();
  long changes = 0;
};
void changes_write();
EnvFaults& env_faults() {
  static EnvFaults f;
  [[maybe_unused]] static const bool counted = f.changes_to != nullptr && std::atexit(changes_write) == 0;
  return f;
}
void changes_write() {
  const EnvFaults& f = env_faults();
  if (std::FILE* out = std::fopen(f.changes_to, "w")) {
    std::fprintf(out, "%ld\n", f.changes);
    std::fclose(out);
  }
}
bool reached(ChangePoint& p, const std::string& at) { return p.set && at.ends_with(p.end) && ++p.seen == p.k; }

// Every change of a file passes here with its destination (a game path):
// true when it is to fail as on a full disk.
bool file_change(const char* target, bool needs_room) {
  EnvFaults& f = env_faults();
  ++f.changes;
  if (!f.kill.set && !f.full.set) return false;
  std::string at(target);
  std::replace(at.begin(), at.end(), '\\', '/');
  if (reached(f.kill, at)) std::raise(f.kill_signal);  // SIGTERM returns: the game ends at its next pump
  if (reached(f.full, at)) f.disk_full = true;
  return f.disk_full && needs_room;
}

// ---- handles ---------------------------------------------------------------

struct FindState {
  std::vector<WIN32_FIND_DATAA> entries;
  std::size_t next = 0;
};

// One id space for find and file handles, so one kind is never taken for the other.
std::intptr_t g_next_handle = 1;
std::map<std::intptr_t, FindState>& finds() {
  static std::map<std::intptr_t, FindState> table;
  return table;
}
std::map<std::intptr_t, int>& files() {
  static std::map<std::intptr_t, int> table;
  return table;
}

HANDLE new_handle_id(std::intptr_t& id) {
  id = g_next_handle++;
  return reinterpret_cast<HANDLE>(id);
}

std::intptr_t id_of(HANDLE h) { return reinterpret_cast<std::intptr_t>(h); }

// ---- wildcard matching on CP932 names ------------------------------------

unsigned char fold(unsigned char c) { return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c; }

std::size_t char_len(std::string_view s, std::size_t i) {
  return (plat::cp932_lead(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) ? 2 : 1;
}

bool same_char(std::string_view a, std::size_t i, std::size_t la, std::string_view b, std::size_t j, std::size_t lb) {
  if (la != lb) return false;
  if (la == 1) return fold(static_cast<unsigned char>(a[i])) == fold(static_cast<unsigned char>(b[j]));
  return a[i] == b[j] && a[i + 1] == b[j + 1];
}

// '*' matches any run of characters, '?' one character (a double-byte
// character counts as one); letters compare without case. Iterative with one
// backtrack point, so it runs in O(pattern * name).
bool wildcard_match(std::string_view pat, std::string_view name) {
  std::size_t p = 0, n = 0;
  std::size_t star_p = std::string_view::npos, star_n = 0;
  while (n < name.size()) {
    if (p < pat.size() && pat[p] == '*') {
      star_p = ++p;
      star_n = n;
      continue;
    }
    const std::size_t ln = char_len(name, n);
    if (p < pat.size()) {
      const std::size_t lp = char_len(pat, p);
      if ((lp == 1 && pat[p] == '?') || same_char(pat, p, lp, name, n, ln)) {
        p += lp;
        n += ln;
        continue;
      }
    }
    if (star_p == std::string_view::npos) return false;
    p = star_p;
    star_n += char_len(name, star_n);
    n = star_n;
  }
  while (p < pat.size() && pat[p] == '*') ++p;
  return p == pat.size();
}

// As on Windows, a trailing ".*" also matches names without a dot ("*.*" is everything).
bool name_matches(std::string_view pat, std::string_view name) {
  if (wildcard_match(pat, name)) return true;
  if (pat.size() >= 2 && pat.substr(pat.size() - 2) == ".*") return wildcard_match(pat.substr(0, pat.size() - 2), name);
  return false;
}

bool less_folded(const WIN32_FIND_DATAA& a, const WIN32_FIND_DATAA& b) {
  const std::string_view x(a.cFileName), y(b.cFileName);
  const std::size_t n = std::min(x.size(), y.size());
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char cx = fold(static_cast<unsigned char>(x[i])), cy = fold(static_cast<unsigned char>(y[i]));
    if (cx != cy) return cx < cy;
  }
  if (x.size() != y.size()) return x.size() < y.size();
  return x < y;
}

bool fill_entry(WIN32_FIND_DATAA& data, const std::string& cp932_name, bool directory, std::uintmax_t size) {
  if (cp932_name.size() >= static_cast<std::size_t>(MAX_PATH)) return false;
  data = WIN32_FIND_DATAA{};
  data.dwFileAttributes = directory ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
  data.nFileSizeHigh = static_cast<DWORD>(size >> 32);
  data.nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFFu);
  std::memcpy(data.cFileName, cp932_name.c_str(), cp932_name.size() + 1);
  return true;
}

}  // namespace

namespace plat {

std::string host_path(const char* game_path) {
  if (game_path == nullptr) return {};
  // Convert first: a CP932 trail byte may be 0x5C, which is not a separator.
  std::string out = utf8_from_cp932(game_path);
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

std::FILE* open_file_within(const char* game_path, std::uint64_t max_bytes, ReadOpen& result) {
  result = ReadOpen::failed;
  if (game_path == nullptr) return nullptr;
  const std::string host = host_path(game_path);
  // Opened without waiting (a FIFO with no writer would block the open), and
  // its type taken from the open file itself, not from a look at the name
  // before it that another program could change in between.
  const int fd = ::open(host.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) result = ReadOpen::missing;
    return nullptr;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return nullptr;
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    // A folder is not a file: Linux would open it for reading and fail later.
    result = S_ISDIR(st.st_mode) ? ReadOpen::folder : ReadOpen::not_a_file;
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return nullptr;
  }
  if (static_cast<std::uint64_t>(st.st_size) > max_bytes) {
    ::close(fd);
    result = ReadOpen::too_large;
    errno = EFBIG;
    return nullptr;
  }
  // A regular file's reads never wait: the flag only goes for tidiness.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* f = ::fdopen(fd, "rb");
  if (f == nullptr) {
    ::close(fd);
    return nullptr;
  }
  result = ReadOpen::opened;
  return f;
}

std::FILE* open_file(const char* game_path, const char* mode) {
  if (game_path == nullptr || mode == nullptr) return nullptr;
  if (std::strpbrk(mode, "wa+") == nullptr) {
    ReadOpen ignored = ReadOpen::opened;
    return open_file_within(game_path, kNoReadBound, ignored);
  }
  const std::string host = host_path(game_path);
  if (file_change(game_path, true)) {
    errno = ENOSPC;
    return nullptr;
  }
  // A file written from its start is a new file: whatever file or link
  // stands at the name is unlinked first, so that a hard link to the old
  // file (a committed copy) keeps what it held. No write follows a link at
  // the name (O_NOFOLLOW): an append to a link, or to one that could not be
  // removed, fails as an open does.
  int flags = (std::strchr(mode, '+') != nullptr ? O_RDWR : O_WRONLY) | O_NOFOLLOW | O_CLOEXEC;
  if (mode[0] == 'w') {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(host, ec);
    if (fs::is_regular_file(st) || fs::is_symlink(st)) fs::remove(host, ec);
    flags |= O_CREAT | O_TRUNC;
  } else if (mode[0] == 'a') {
    flags |= O_CREAT | O_APPEND;
  }
  const int fd = ::open(host.c_str(), flags, 0666);
  if (fd < 0) return nullptr;
  std::FILE* f = ::fdopen(fd, mode);
  if (f == nullptr) ::close(fd);
  return f;
}

}  // namespace plat

BOOL CopyFileA(const char* existing, const char* target, BOOL fail_if_exists) {
  if (existing == nullptr || target == nullptr) return fail(ERROR_INVALID_NAME);
  const fs::path from = to_path(existing), to = to_path(target);
  if (!windows_name_ok(to.string())) return fail(ERROR_INVALID_NAME);
  std::error_code ec;
  if (!fs::is_regular_file(from, ec)) {
    if (fs::exists(from, ec)) return fail(ERROR_ACCESS_DENIED);
    return fail(error_of(std::make_error_code(std::errc::no_such_file_or_directory), from));
  }
  // A link at the target is replaced as a file, not copied through.
  const fs::file_status to_st = fs::symlink_status(to, ec);
  if (fs::exists(to_st)) {
    if (fail_if_exists) return fail(ERROR_FILE_EXISTS);
    if (!fs::is_regular_file(to_st) && !fs::is_symlink(to_st)) return fail(ERROR_ACCESS_DENIED);
    std::error_code same_ec;
    if (fs::is_regular_file(to_st) && fs::equivalent(from, to, same_ec)) {
      return fail(ERROR_ACCESS_DENIED);  // Windows refuses a copy onto itself
    }
  }
  if (file_fault_now(target)) return fail(ERROR_ACCESS_DENIED);
  if (file_change(target, true)) return fail(ERROR_DISK_FULL);
  // The copy is made beside the target, as a new file (whatever stood at its
  // name removed first, and the copy made only where nothing stands), and
  // renamed over it: the target is replaced whole by a new file (a hard link
  // to the old one keeps it), or not at all.
  fs::path temp = to;
  temp += ".copy";
  if (!fs::is_directory(fs::symlink_status(temp, ec))) fs::remove(temp, ec);
  if (!fs::copy_file(from, temp, fs::copy_options::none, ec) || ec) {
    const DWORD error = ec ? error_of(ec, to) : ERROR_ACCESS_DENIED;
    fs::remove(temp, ec);
    return fail(error);
  }
  fs::rename(temp, to, ec);
  if (ec) {
    const DWORD error = error_of(ec, to);
    fs::remove(temp, ec);
    return fail(error);
  }
  return succeed();
}

BOOL DeleteFileA(const char* path) {
  if (path == nullptr) return fail(ERROR_INVALID_NAME);
  const fs::path p = to_path(path);
  std::error_code ec;
  const fs::file_status st = fs::symlink_status(p, ec);
  if (!fs::exists(st)) return fail(error_of(std::make_error_code(std::errc::no_such_file_or_directory), p));
  if (fs::is_directory(st)) return fail(ERROR_ACCESS_DENIED);
  file_change(path, false);
  if (!fs::remove(p, ec) || ec) return fail(ec ? error_of(ec, p) : ERROR_FILE_NOT_FOUND);
  return succeed();
}

BOOL CreateDirectoryA(const char* path, void* /*security*/) {
  if (path == nullptr) return fail(ERROR_INVALID_NAME);
  const fs::path p = to_path(path);
  if (!windows_name_ok(p.string())) return fail(ERROR_INVALID_NAME);
  std::error_code ec;
  if (fs::exists(fs::symlink_status(p, ec))) return fail(ERROR_ALREADY_EXISTS);
  if (!fs::create_directory(p, ec) || ec) {
    if (ec.value() == EEXIST || !ec) return fail(ERROR_ALREADY_EXISTS);
    return fail(error_of(ec, p));
  }
  return succeed();
}

DWORD GetCurrentDirectoryA(DWORD size, char* buffer) {
  std::error_code ec;
  const fs::path cwd = fs::current_path(ec);
  if (ec) {
    g_last_error = error_of(ec, {});
    return 0;
  }
  const std::string text = plat::cp932_from_utf8(cwd.string());
  g_last_error = ERROR_SUCCESS;
  // Windows: the length without the terminator when it fits, else the size needed.
  if (buffer == nullptr || size <= text.size()) return static_cast<DWORD>(text.size() + 1);
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<DWORD>(text.size());
}

BOOL SetCurrentDirectoryA(const char* path) {
  if (path == nullptr) return fail(ERROR_INVALID_NAME);
  const fs::path p = to_path(path);
  std::error_code ec;
  if (!fs::is_directory(p, ec)) {
    if (fs::exists(p, ec)) return fail(ERROR_INVALID_NAME);  // Windows: the directory name is invalid
    return fail(error_of(std::make_error_code(std::errc::no_such_file_or_directory), p));
  }
  fs::current_path(p, ec);
  if (ec) return fail(error_of(ec, p));
  return succeed();
}

HANDLE FindFirstFileA(const char* pattern, WIN32_FIND_DATAA* data) {
  if (pattern == nullptr || data == nullptr) {
    g_last_error = ERROR_INVALID_NAME;
    return INVALID_HANDLE_VALUE;
  }
  // Split the game path (CP932) at its last separator; the name part is
  // matched in CP932 against each entry's CP932 name.
  const std::string_view game(pattern);
  std::size_t cut = std::string_view::npos;
  for (std::size_t i = 0; i < game.size(); i += char_len(game, i)) {
    if (game[i] == '\\' || game[i] == '/') cut = i;
  }
  const std::string folder_game =
      cut == std::string_view::npos ? std::string(".") : std::string(game.substr(0, cut == 0 ? 1 : cut));
  const std::string_view name_pattern = cut == std::string_view::npos ? game : game.substr(cut + 1);
  const fs::path folder(plat::host_path(folder_game.c_str()));

  std::error_code ec;
  if (name_pattern.empty() || !fs::is_directory(folder, ec)) {
    g_last_error = ERROR_FILE_NOT_FOUND;
    return INVALID_HANDLE_VALUE;
  }

  FindState found;
  WIN32_FIND_DATAA entry;
  // A folder's listing starts with "." and ".." (not the root's).
  const fs::path absolute = fs::absolute(folder, ec).lexically_normal();
  const bool root = absolute == absolute.root_path();
  if (!root) {
    for (const char* dot : {".", ".."}) {
      if (name_matches(name_pattern, dot) && fill_entry(entry, dot, true, 0)) found.entries.push_back(entry);
    }
  }
  std::vector<WIN32_FIND_DATAA> listed;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string utf8 = it->path().filename().string();
    const std::string cp932 = plat::cp932_from_utf8(utf8);
    // A name that has no CP932 form cannot be named by the game, nor can one
    // holding a backslash, which every game path reads as a separator (it
    // would lead out of the folder listed): leave them out.
    if (plat::utf8_from_cp932(cp932) != utf8 || utf8.find('\\') != std::string::npos ||
        !name_matches(name_pattern, cp932)) {
      continue;
    }
    std::error_code entry_ec;
    const bool directory = it->is_directory(entry_ec);
    const std::uintmax_t size = directory ? 0 : it->file_size(entry_ec);
    if (fill_entry(entry, cp932, directory, entry_ec ? 0 : size)) listed.push_back(entry);
  }
  std::sort(listed.begin(), listed.end(), less_folded);
  found.entries.insert(found.entries.end(), listed.begin(), listed.end());

  if (found.entries.empty()) {
    g_last_error = ERROR_FILE_NOT_FOUND;
    return INVALID_HANDLE_VALUE;
  }
  *data = found.entries[0];
  found.next = 1;
  std::intptr_t id = 0;
  HANDLE h = new_handle_id(id);
  finds().emplace(id, std::move(found));
  g_last_error = ERROR_SUCCESS;
  return h;
}

BOOL FindNextFileA(HANDLE find, WIN32_FIND_DATAA* data) {
  const auto it = finds().find(id_of(find));
  if (it == finds().end() || data == nullptr) return fail(ERROR_INVALID_HANDLE);
  FindState& st = it->second;
  if (st.next >= st.entries.size()) return fail(ERROR_NO_MORE_FILES);
  *data = st.entries[st.next++];
  return succeed();
}

BOOL FindClose(HANDLE find) {
  if (finds().erase(id_of(find)) == 0) return fail(ERROR_INVALID_HANDLE);
  return succeed();
}

DWORD GetLastError() { return g_last_error; }

HANDLE CreateFileA(const char* path, DWORD access, DWORD /*share*/, void* /*security*/, DWORD creation,
                   DWORD /*attributes*/, HANDLE /*template_file*/) {
  if (path == nullptr) {
    g_last_error = ERROR_INVALID_NAME;
    return INVALID_HANDLE_VALUE;
  }
  const fs::path p = to_path(path);
  if (!windows_name_ok(p.string())) {
    g_last_error = ERROR_INVALID_NAME;
    return INVALID_HANDLE_VALUE;
  }
  std::error_code ec;
  // A link at the name is never opened through for a change: CREATE_ALWAYS
  // replaces it by a new file, the other creations and writes fail on it.
  if (creation == CREATE_ALWAYS && fs::is_symlink(fs::symlink_status(p, ec))) fs::remove(p, ec);
  const fs::file_status st = fs::status(p, ec);
  const bool existed = fs::exists(st);
  if (fs::is_directory(st)) {
    g_last_error = ERROR_ACCESS_DENIED;
    return INVALID_HANDLE_VALUE;
  }
  int flags = O_CLOEXEC;
  const bool reading = (access & GENERIC_READ) != 0, writing = (access & GENERIC_WRITE) != 0;
  flags |= (reading && writing) ? O_RDWR : writing ? O_WRONLY : O_RDONLY;
  if (writing || creation != OPEN_EXISTING) flags |= O_NOFOLLOW;
  switch (creation) {
    case CREATE_NEW: flags |= O_CREAT | O_EXCL; break;
    case CREATE_ALWAYS: flags |= O_CREAT | O_TRUNC; break;
    case OPEN_EXISTING: break;
    case OPEN_ALWAYS: flags |= O_CREAT; break;
    default: g_last_error = ERROR_INVALID_NAME; return INVALID_HANDLE_VALUE;
  }
  const int fd = ::open(p.c_str(), flags, 0644);
  if (fd < 0) {
    g_last_error = error_of(std::error_code(errno, std::generic_category()), p);
    return INVALID_HANDLE_VALUE;
  }
  std::intptr_t id = 0;
  HANDLE h = new_handle_id(id);
  files().emplace(id, fd);
  // Windows reports an existing file that was opened or replaced this way.
  const bool reports_existing = existed && (creation == CREATE_ALWAYS || creation == OPEN_ALWAYS);
  g_last_error = reports_existing ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS;
  return h;
}

BOOL CloseHandle(HANDLE handle) {
  const auto it = files().find(id_of(handle));
  if (it == files().end()) return fail(ERROR_INVALID_HANDLE);
  const int fd = it->second;
  files().erase(it);
  if (::close(fd) != 0) return fail(ERROR_INVALID_HANDLE);
  return succeed();
}

namespace plat {

bool file_write_whole(const char* game_path, const void* data, std::size_t size) {
  if (file_fault_now(game_path)) return false;
  std::FILE* f = open_file(game_path, "wb");
  if (f == nullptr) return false;
  const bool written = block_write(f, data, size);
  return std::fclose(f) == 0 && written;
}

bool path_rename(const char* from, const char* to) {
  if (file_fault_now(to)) return false;
  file_change(to, false);
  std::error_code ec;
  fs::rename(to_path(from), to_path(to), ec);
  return !ec;
}

bool path_replace(const char* from, const char* to) {
  if (file_fault_now(to)) return false;
  file_change(to, false);
  const fs::path source = to_path(from), target = to_path(to);
  std::error_code ec;
  struct stat old {};
  if (::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
      ::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
    file_change(from, false);
    fs::remove(source, ec);  // if it stays, the next write of the temporary makes a new file
    return true;
  }
  // No file at `to` (a folder there fails as a rename fails), or a file
  // system without the swap.
  fs::rename(source, target, ec);
  return !ec;
}

bool file_link(const char* from, const char* to) {
  if (file_fault_now(to) || file_change(to, true)) return false;
  const fs::path source = to_path(from), target = to_path(to);
  std::error_code ec;
  fs::create_hard_link(source, target, ec);
  if (!ec) return true;
  if (fs::exists(fs::symlink_status(target, ec))) return false;
  // A file system without hard links: a copy holds the same bytes.
  ec.clear();
  if (fs::copy_file(source, target, ec) && !ec) return true;
  fs::remove(target, ec);
  return false;
}

bool file_cut(const char* game_path, std::int64_t length) {
  const std::string host = host_path(game_path);
  std::error_code ec;
  if (length < 0) return fs::remove(host, ec) && !ec;
  const int fd = ::open(host.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const bool cut = ::ftruncate(fd, static_cast<off_t>(length)) == 0;
  return ::close(fd) == 0 && cut;
}

bool file_same(const char* a, const char* b) {
  std::error_code ec;
  return fs::equivalent(to_path(a), to_path(b), ec) && !ec;
}

bool path_through_link(const char* game_path) {
  fs::path at;
  std::error_code ec;
  for (const fs::path& part : fs::path(host_path(game_path))) {
    const bool first = at.empty();
    at /= part;
    if (!first && fs::is_symlink(fs::symlink_status(at, ec))) return true;
  }
  return false;
}

void reset_file_fault_state() { file_faults() = FileFaults{}; }

namespace test {

void fail_file_operation(int n) { file_faults() = FileFaults{0, n, {}}; }
void fail_file_operation_at(const std::string& path_end) { file_faults() = FileFaults{0, -1, path_end}; }
int file_operations() { return file_faults().count; }

void kill_at_change(const std::string& end, int k, int signal) {
  EnvFaults& f = env_faults();
  f.kill = ChangePoint{true, end, std::max(1, k), 0};
  f.kill_signal = signal;
}
long file_changes() { return env_faults().changes; }

}  // namespace test
}  // namespace plat
