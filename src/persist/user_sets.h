// The user tactic-set files: a wrestler's K set in user_sakusen_k/k_<name>.qvk
// (132 bytes) and his S set in user_sakusen_s/s_<name>.qvs (2,837 bytes, or
// the older 2,637 without the use limits). Names are given without prefix and
// extension. Each operation returns a UserFileResult.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::size_t kUserKFileBytes = 132;
inline constexpr std::size_t kUserSFileBytes = 2837;
inline constexpr std::size_t kUserSLegacyBytes = 2637;  // ends before the use limits

enum UserSetKind : int { user_set_k = 0, user_set_s = 1 };

enum UserFileResult : int {
  user_file_ok = 0,
  user_file_bad_name = -1,      // the name was refused (shown by check_file_name on a save)
  user_file_cannot_write = -2,  // the folder cannot be made or the file not written; an old file stays whole
  user_file_no_file = -3,       // no such file, or no folder
  user_file_cannot_open = -4,   // unreadable, of the wrong size or holding values out of range
};

// The kind's folder joined to prefix + name + extension.
std::string user_set_path(UserSetKind kind, std::string_view name);

// A save checks the typed name (prefix added) with check_file_name, makes the
// folder when missing and replaces the file whole.
int user_set_k_save(int slot, const char* name);
int user_set_s_save(int slot, const char* name);
// A load checks the whole file first; a refused file changes nothing and sets
// no flag. The K-set load switches the wrestler to the K set; both set
// sakusen_edited.
int user_set_k_load(int slot, const char* name);
int user_set_s_load(int slot, const char* name);
int user_set_delete(UserSetKind kind, const char* name);
