// The committed world: what the working folder holds at the last save.
//
// The working save (data/save.dat) and the learning tables are written when
// the world is saved, but the rest of the world's files change during play:
// the archives, recordings, record and history files, the event log and the
// CSV histories grow, and the network's weights, the training plan, the
// record tables and the yearly cut's files are rewritten. A commit therefore
// keeps beside the save, in data/commit/, a manifest of every one of those
// files with its length and a hard link to each (under its own path below
// data/commit/). Since nothing changes a file's bytes in place but appends
// and cuts back to an earlier length, and every rewrite makes a new file
// (platform/win_files.h), the committed bytes stay in data/commit/ whatever
// play does later. The folder is one member of the save's journaled set
// (model/file_set.h): the save, the learning tables and the manifest are
// committed in one step.
//
// At start-up, and again when the saved world is continued, the working
// folder is brought back to the commit: each file cut back to its committed
// length or put back from its link, and the world's files made since
// removed. So a world that ends any other way than by saving (Ctrl+C, a
// kill, a crash, a full disk) continues from its save with the files that go
// with it; so does a saved world while a new world is made, until the new
// world's first save replaces the save and its commit.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "model/file_set.h"

// The world's files in the working folder as they stand now, by game path in
// a fixed order: every file of data/dat and data/csv; the files directly in
// data/ that a save slot keeps, the network's weights and the yearly cut's
// scratch copy; the learning tables in aidata/now; the network's statistics
// deep_history.csv.
std::vector<std::string> working_set_files();

// Writes `files` (data/save.dat and the learning tables written with it) and
// commits them with the manifest of the world's files, as one set, storing a
// memory mode the start changed (memory_mode_change_store) before the
// commit: 0; -1 nothing committed (a file could not be written); -2
// committed, not all put in place (file_failure_last names the file), completed
// at the next start. A world folder that is a link is first replaced by a
// folder of the game's own holding copies of the world's files it led to
// (persist/folders.h), so that neither the commit nor the world shares a
// file with what the link leads to.
int working_set_commit(std::span<const FileSetFile> files, void (*progress)() = nullptr);

// The members a commit's journal can name, for the recovery at start-up.
std::vector<std::string> working_set_members();

// Results of working_set_restore.
inline constexpr int kRestored = 1;
inline constexpr int kNoCommit = 0;  // no manifest, or one that belongs to no save in place: nothing done
// A committed file is missing or shorter, or the manifest or the save's
// journal is not the game's (a line it cannot read, a path the commit cannot
// hold): nothing changed.
inline constexpr int kCommitDamaged = -1;
inline constexpr int kRestoreFailed = -2;  // a file could not be put back; the next start tries again
// A save committed but not all put in place waits for the next start to
// complete it: its files are not yet one commit's, and nothing changed.
inline constexpr int kCommitPending = -3;
// Brings the world's files back to the commit of data/save.dat. Nothing is
// done while a save's journal waits to be completed (kCommitPending, with the
// file not yet put in place in `damaged`). Every path the manifest
// names must be one the commit holds: a member of the save's set or a bare
// name in one of the world's folders (never an absolute path, a ".." or a
// folder below), and no committed file may lie through a link. With
// kCommitDamaged, `damaged` (may be nullptr) receives the game path of the
// file at fault. A world folder that is a link is replaced by an empty folder
// of the game's own, which the committed files then fill; nothing the link
// leads to is removed or changed.
int working_set_restore(std::string* damaged = nullptr);

// data/save.dat has a commit in place that stands behind it: a whole one,
// so that a restore would bring its world's files back whatever was written
// since, one waiting to be completed, or one Continue refuses as damaged, so
// that the save is never continued over other files. Each keeps the save
// while a new world is made.
bool working_set_held();

// Removes the commit (a new world replaces a saved one that has none whole).
void working_set_forget();
