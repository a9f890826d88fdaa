// One running game to a working folder: an advisory lock on a file of the
// folder, taken before the game reads or writes anything and held to the end
// of the process; the system lets it go however the process ends.
#pragma once

namespace plat {

// The lock's file, in the working folder. It holds nothing: only its lock
// counts.
inline constexpr const char* kFolderLockFile = "sorelund-sumo.lock";

enum class FolderLock {
  taken,       // this process holds the folder's lock
  in_use,      // another process holds it
  unwritable,  // its file can be neither made nor opened for writing (errno says why)
};

// Takes the lock of the current folder, making its file when missing. A
// process holds the lock of one folder at a time: taking the lock of another
// lets go of the first, and taking the same folder's again keeps it.
FolderLock folder_lock_take();

}  // namespace plat
