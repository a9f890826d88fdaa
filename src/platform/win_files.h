// The Windows file calls the game makes, on std::filesystem. Paths are the
// game's CP932 paths relative to the working folder, with '\' or '/' as the
// separator.
#pragma once

#include <cstdint>
#include <string>

using BOOL = int;
using DWORD = std::uint32_t;
using HANDLE = void*;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;
inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1));
inline constexpr DWORD ERROR_SUCCESS = 0;
inline constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
inline constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
inline constexpr DWORD ERROR_ACCESS_DENIED = 5;
inline constexpr DWORD ERROR_INVALID_HANDLE = 6;
inline constexpr DWORD ERROR_DISK_FULL = 112;
inline constexpr DWORD ERROR_NO_MORE_FILES = 18;
inline constexpr DWORD ERROR_FILE_EXISTS = 80;
inline constexpr DWORD ERROR_INVALID_NAME = 123;
inline constexpr DWORD ERROR_ALREADY_EXISTS = 183;

inline constexpr DWORD GENERIC_READ = 0x80000000u;
inline constexpr DWORD GENERIC_WRITE = 0x40000000u;
inline constexpr DWORD CREATE_NEW = 1;
inline constexpr DWORD CREATE_ALWAYS = 2;
inline constexpr DWORD OPEN_EXISTING = 3;
inline constexpr DWORD OPEN_ALWAYS = 4;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
inline constexpr int MAX_PATH = 260;

struct WIN32_FIND_DATAA {
  DWORD dwFileAttributes;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
  char cFileName[MAX_PATH];  // CP932
};

// The copy is a new file put in place of the target when it is whole (a
// hard link to the old target keeps its bytes).
BOOL CopyFileA(const char* existing, const char* target, BOOL fail_if_exists);
BOOL DeleteFileA(const char* path);
BOOL CreateDirectoryA(const char* path, void* security);
DWORD GetCurrentDirectoryA(DWORD size, char* buffer);
BOOL SetCurrentDirectoryA(const char* path);
// Pattern: a folder plus a name with '*' and '?' wildcards ("data\\csv\\*.*").
HANDLE FindFirstFileA(const char* pattern, WIN32_FIND_DATAA* data);
BOOL FindNextFileA(HANDLE find, WIN32_FIND_DATAA* data);
BOOL FindClose(HANDLE find);
DWORD GetLastError();
HANDLE CreateFileA(const char* path, DWORD access, DWORD share, void* security, DWORD creation, DWORD attributes,
                   HANDLE template_file);
BOOL CloseHandle(HANDLE handle);

namespace plat {
// The host path (UTF-8, '/' separators) of a game path (CP932, '\' or '/').
std::string host_path(const char* game_path);
}  // namespace plat

#include <cstddef>
#include <cstdio>
namespace plat {
// fopen on a game path (the path converted as host_path does). A mode that
// writes from the start ("w...") makes a new file: the old one (or a link
// standing at the name) is unlinked first, so a hard link to it keeps its
// bytes. Nothing changes a file's bytes in place but appends and cuts back
// to an earlier length. No mode that writes follows a link at the name: an
// append to a link fails as an open does, and what it leads to stays as it is.
std::FILE* open_file(const char* game_path, const char* mode);
// How an open for reading ended. Only a regular file is opened: a FIFO, a
// device or a socket is refused without waiting on it, a folder too.
enum class ReadOpen { opened, missing, folder, not_a_file, too_large, failed };
inline constexpr std::uint64_t kNoReadBound = ~std::uint64_t{0};
// Opens the regular file at the game path for reading ("rb"), refusing one
// of more than `max_bytes` bytes before anything is read: every read of a
// file (open_file's reading modes among them) goes through here. nullptr
// unless `result` is ReadOpen::opened.
std::FILE* open_file_within(const char* game_path, std::uint64_t max_bytes, ReadOpen& result);
// Writes `size` bytes as the whole file at the game path (a new file),
// checking the write and the close; false on a failure, the file then
// partly written.
bool file_write_whole(const char* game_path, const void* data, std::size_t size);
// Renames a file or a folder (game paths) over an absent name or a file; false when it fails.
bool path_rename(const char* from, const char* to);
// Puts the whole new file `from` in place of `to` (game paths), as
// path_rename does, and removes the file `to` named before; false when it
// fails. Where a file stood at `to`, the two names are swapped and the old
// file removed after (a change of `from`): a rename over a file makes the
// file system write the new file's blocks out before it, a swap does not, so
// a power cut soon after can find the new file empty. Should the program end
// between the two, `from` names the old file.
bool path_replace(const char* from, const char* to);
// Makes the absent `to` a second name of the file `from` (a hard link), or,
// on a file system without hard links, a copy of it; false when neither can be made.
bool file_link(const char* from, const char* to);
// Cuts the file at the game path back to `length` bytes, or removes it
// (length < 0; a link is removed as a link); never through a link standing
// at the name. False when it fails.
bool file_cut(const char* game_path, std::int64_t length);
// The two game paths name one file (a hard link of it, or the same path).
bool file_same(const char* a, const char* b);
// A link stands at the game path or at a folder on it below the first (a
// top folder such as save/ or aidata/ may be a link the player made to
// another disk). What lies through such a link is none of the game's own:
// nothing is moved out of it or removed below it.
bool path_through_link(const char* game_path);
}  // namespace plat
