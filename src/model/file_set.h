// Files replaced as one unit: after any interruption the next start sees the
// old set whole or the new set whole, never a mix.
//
// Every file is first written whole to its temporary name (<path>.tmp). Then
// a journal naming the files is written (through its own temporary and a
// rename): that rename commits the set. Then each temporary is renamed over
// its file and the journal is removed. At start-up, file_set_recover
// completes a committed set (the journal is there) or removes the
// temporaries of one that was never committed.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>

struct FileSetFile {
  std::string path;  // game path
  const void* data;
  std::size_t size;
};

// 0 when every file was replaced. -1 when a file could not be written or the
// set could not be committed: every file is as it was and no temporary is
// left. -2 when the set was committed but a rename failed: the journal stays
// and the next start completes the set.
// `progress` (may be nullptr) is called after each piece of work, e.g. to keep
// the window's picture fresh.
int file_set_write(const char* journal, std::span<const FileSetFile> files, void (*progress)() = nullptr);

// At start-up, before any file of the set is read: completes the set the
// journal names, or, without a journal, removes the temporaries of `paths`
// (every file a set of this journal can hold).
void file_set_recover(const char* journal, std::span<const std::string> paths);

// Called after each piece of work (a chunk of a temporary, the journal, a
// rename): a test stops the process at each point in turn. Empty in the game.
extern std::function<void(int step)> file_set_step_hook;
