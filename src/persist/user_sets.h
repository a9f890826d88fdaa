// The user files: a wrestler's K set in user_sakusen_k/k_<name>.qvk (132
// bytes), his S set in user_sakusen_s/s_<name>.qvs (2,837 bytes, or the older
// 2,637 without the use limits) and his abilities in user_rikisi/r_<name>.qvr
// (280 bytes, persist/user_rikisi_file.h). Names are given without prefix and
// extension. Each operation returns a UserFileResult.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::size_t kUserKFileBytes = 132;
inline constexpr std::size_t kUserSFileBytes = 2837;
inline constexpr std::size_t kUserSLegacyBytes = 2637;  // ends before the use limits

// The wrestler file shares the sets' places, name checks and whole-file writes.
enum UserSetKind : int { user_set_k = 0, user_set_s = 1, user_set_rikisi = 2 };

// Where a kind's files lie and how they are named.
struct UserSetPlace {
  const char* folder;
  const char* prefix;     // two bytes
  const char* extension;  // with its dot
};
const UserSetPlace& user_set_place(UserSetKind kind);

enum UserFileResult : int {
  user_file_ok = 0,
  user_file_bad_name = -1,      // the name was refused (shown by check_file_name on a save)
  user_file_cannot_write = -2,  // the folder cannot be made or the file not written; an old file stays whole
  user_file_no_file = -3,       // no such file, or no folder
  user_file_cannot_open = -4,   // unreadable, of the wrong size or holding values out of range
  user_file_refused = -5,       // not a regular file, or over kUserFileMaxBytes: not read (file_failure_last)
};

// The kind's folder joined to prefix + name + extension.
std::string user_set_path(UserSetKind kind, std::string_view name);
// The kind's folder, made when missing: 1 it was there, 2 it was made, 0 it
// is neither found nor made (a plain file may bear its name).
int user_set_folder_ready(UserSetKind kind);
// True when the file of the name is there (the file system is asked).
bool user_set_exists(UserSetKind kind, const char* name);

// A save checks the typed name (prefix added) with check_file_name, makes the
// folder when missing and replaces the file whole.
int user_set_k_save(int slot, const char* name);
int user_set_s_save(int slot, const char* name);
// A load checks the whole file first; a refused file changes nothing and sets
// no flag. The set's name is terminated within its 32 bytes, cut between
// characters. The K-set load switches the wrestler to the K set; both set
// sakusen_edited.
int user_set_k_load(int slot, const char* name);
int user_set_s_load(int slot, const char* name);
int user_set_delete(UserSetKind kind, const char* name);
// The wrestler file, saved and loaded the same way; the load sets edited_flag
// and rikisi_file_loaded.
int user_rikisi_save(int slot, const char* name);
// The wrestler file of the given 280 bytes, saved the same way.
int user_rikisi_bytes_write(const char* name, const std::uint8_t* bytes);
int user_rikisi_load(int slot, const char* name);
