// Files replaced as one unit: after any interruption the next start sees the
// old set whole or the new set whole, never a mix.
//
// Every member is first put whole at its temporary name (<path>.tmp): a file
// written from memory, or a file or a folder the caller has made there. Then
// a journal naming the members is written (through its own temporary and a
// rename): that rename commits the set. Then each temporary is renamed over
// its member (a folder replaces the old folder whole) and the journal is
// removed. At start-up, file_set_recover completes a committed set (the
// journal is there) or removes the temporaries of one that was never
// committed.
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

// The temporary of a member (a game path): <path>.tmp.
std::string file_set_temp(const std::string& path);

// Writes every file's temporary. False when one could not be written: every
// temporary of `files` is then removed.
// `progress` (may be nullptr) is called after each piece of work, e.g. to keep
// the window's picture fresh.
bool file_set_stage(std::span<const FileSetFile> files, void (*progress)() = nullptr);

// Commits the members `paths` whose temporaries are in place. 0 when every
// member was replaced. -1 when the journal could not be written: every member
// is as it was and no temporary is left. -2 when the set was committed but a
// rename failed: the journal stays, the member that could not be put in place
// is noted (file_failure_note), and the next start completes the set.
int file_set_commit(const char* journal, std::span<const std::string> paths, void (*progress)() = nullptr);

// One piece of a caller's own work on the temporaries between the two:
// the step hook and the last progress given hear of it.
void file_set_step();

// Removes the temporaries of `paths` (files or folders).
void file_set_discard(std::span<const std::string> paths);

// The journal names only members of `paths`, or is not there. A journal that
// names any other path (one outside the working folder, say) is not this
// set's: nothing it names is renamed or removed.
bool file_set_journal_fits(const char* journal, std::span<const std::string> paths);

// The first member the journal names whose temporary is still there: the
// file a committed set could not yet put in place ("" when none, or no
// journal).
std::string file_set_pending(const char* journal);

// At start-up, before any file of the set is read: completes the set the
// journal names, or, without a journal, removes the temporaries of `paths`
// (every member a set of this journal can hold). A journal that does not
// fit `paths` leaves every file as it is. False when a committed set could
// not be completed: its journal and the temporaries left stay, nothing is
// removed, and the member that could not be put in place is noted
// (file_failure_note).
bool file_set_recover(const char* journal, std::span<const std::string> paths);

// Called after each piece of work (a chunk of a temporary, the journal, a
// rename): a test stops the process at each point in turn. Empty in the game.
extern std::function<void(int step)> file_set_step_hook;
