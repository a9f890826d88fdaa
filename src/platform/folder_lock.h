// One running game to a working folder: advisory locks on the folder itself
// and on a file of it, taken before the game reads or writes anything and
// held to the end of the process; the system lets them go however the
// process ends. Removing or replacing the file cannot undo the folder's
// lock; the file is kept for the tools that look for it.
#pragma once

#include <string>

namespace plat {

// The lock's file, in the working folder. It holds nothing: only its lock
// counts.
inline constexpr const char* kFolderLockFile = "sorelund-sumo.lock";

enum class FolderLock {
  taken,       // this process holds the folder's lock
  in_use,      // another process holds it
  unwritable,  // its file can be neither made nor opened for writing (errno says why)
};

// Takes the lock of the current folder, making its file when missing (a
// link, a pipe or another non-file at its name is replaced by the file; a
// folder there is left, the folder's own lock then counting alone). A
// process holds the lock of one folder at a time: taking the lock of another
// lets go of the first, and taking the same folder's again keeps it.
FolderLock folder_lock_take();

// The lock this process took is still its own: the folder at the path the
// lock was taken in is the folder locked (it was not moved or replaced), or,
// where the file system keeps no lock on a folder, the file at the lock
// file's name is the one locked (it was not removed or replaced). A lock
// file gone while the folder's lock holds is made again. True too while no
// lock was taken, or where the file system keeps none.
bool folder_lock_held();

// The working folder as the system gives it: the bytes of its absolute path,
// as they are (not converted).
std::string working_folder_host();

}  // namespace plat
