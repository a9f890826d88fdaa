// What the two loads of a saved world share (continuing the working save and
// loading a save slot): the learning tables this run's memory mode holds with their files, the
// memory-mode reconciliation with its notices, the small fixes a loaded
// world gets and the rebuild of its derived lists.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "ui/settings_frame.h"

// A notice of the loads and saves: text entries (grey unless given an ink)
// on the kit's notice (notice_page), presented (on the display before this
// returns when nothing is waited for: the game works on under it), then
// (with `wait`) a press.
struct NoticeLine {
  ScreenText text;
  const char* path = nullptr;  // set: the entry is a format whose %s shows this game path (data/...)
};
void notice_show(std::initializer_list<NoticeLine> lines, bool wait);

// The file at the game path holds exactly `bytes`.
bool file_has_size(const char* path, std::size_t bytes);
// One read of the whole file into `dst`; false when it is missing, of another
// size or cannot be read.
bool file_read_exact(const char* path, void* dst, std::size_t bytes);

// ---- the learning tables --------------------------------------------------------------
struct HeldLearningTable {
  void* table;
  std::size_t bytes;
  const char* file;  // its name under aidata/now/ and aidata/sN/
};
// The tables this run's memory mode holds, in the order of their files: none
// in memory-short mode, the two score tables, with the extension also the
// four per-opponent tables. A table the memory plan did not allocate is left out.
std::vector<HeldLearningTable> held_learning_tables();
// Every held table's file is in `folder` with its size; else false, with the
// first file that is not in `missing` when given.
bool learning_files_present(const char* folder, std::string* missing = nullptr);
// Every held table read from its file in `folder`; false at the first that
// fails, that file in `unread` when given.
bool learning_tables_read(const char* folder, std::string* unread = nullptr);

// ---- the memory modes ------------------------------------------------------------------
// The text entries of the reconciliation's notices: four three-line notices
// (running memory-short with a save of (1,1), (0,1), (0,0); running normal
// with a save of (0,1)) and the first entries of the two five-line notices
// of a mode this run holds and the save lacks.
struct MemoryNotices {
  std::array<std::array<int, 3>, 4> modes;
  int fusoku_gap;    // entries fusoku_gap .. + 4
  int kakuchou_gap;  // entries kakuchou_gap .. + 4
};
// The notices from this run's flags and the saved ones
// (memoryfusokuflag_saved, memorykakuchouflag_saved, which it adjusts); in
// memory-short mode every learned tactic becomes the default one.
void memory_modes_reconcile(const MemoryNotices& notices);

// itimon_serial_next raised to the first serial a loaded world may give (54).
void itimon_serial_floor();

// The lists derived from the wrestler records rebuilt (stable counts, ranking
// order, stable members, the watched, reincarnated and absent lists), with a
// window test after each of the last three, then the saved screen state
// clamped, and what the last tournament left only in memory put back from
// the world's files (its prize winners, the promotions the list marks, the
// champions-tournament mark; the
// progress views read their review again). False when the window is gone
// (game_state 1).
bool loaded_lists_rebuild();
