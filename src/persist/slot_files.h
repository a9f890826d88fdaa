// The files of the five save slots: their names in save/savename.dat, the
// copy list that carries the record files, archives, recordings and CSV
// histories between data/ and a slot (the same list serves the save and the
// load), and the swap that puts a newly written slot in place of the old one.
//
// Both directions stage what they write. A slot save is written whole into
// staging folders beside the slot (save/saveN.new, aidata/sN.new). Only then
// is the new name written into a journal (save/saveN.swap), the old folders
// renamed aside (.old), the staged folders renamed in, the name written into
// save/savename.dat, the journal removed and the old folders deleted. A
// failure anywhere leaves the old slot and its name whole; a swap cut short
// by the end of the program is finished (or its staging removed) by
// slot_files_recover, which every slot routine and start-up run first. So a
// slot is always wholly old or wholly new.
//
// A slot load copies the slot's files into data/load.new and its learning
// tables into aidata/now.new. Only when every copy has succeeded are they put
// in place: every file of data/dat and data/csv and each plain file and
// table replaced is moved aside into data/load.old or aidata/now.old, the
// staged files renamed in, and what was moved aside deleted. A failure before
// the last rename undoes the renames made, leaving the working files as they
// were. A working folder that is a link (data/dat, data/csv, aidata/now) is
// first replaced by a folder of the game's own (persist/folders.h), holding
// copies of the files the load keeps there: nothing the link leads to is
// moved, removed or written.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "model/settings_files.h"  // kSaveSlots

inline constexpr int kSlotNameBytes = 21;  // a name of 1-20 bytes and its terminator
// The names of slots 1-5 as save/savename.dat holds them, in memory for the whole run.
extern std::array<std::array<char, kSlotNameBytes>, kSaveSlots> save_slot_names;

// save/savename.dat (105 bytes) into save_slot_names; every name is kept
// terminated. A missing file is created with five empty names. 0, or -1 when
// the file is there but cannot be read or is shorter (the names stay as they
// were).
int save_slot_names_read();
// save_slot_names written whole to save/savename.dat through a temporary
// file; 0, or -1 (the old file stays whole).
int save_slot_names_write();

// ---- the copy list ------------------------------------------------------------------
enum class SlotCopyKind : std::uint8_t {
  single,    // one file, passed over when missing
  numbered,  // first, first + 1, ... up to the first missing number (at most kSlotFamilyLast)
  indexed,   // every number first..last, each passed over when missing
};
inline constexpr int kSlotFamilyLast = 1000;  // the highest number any family is written under

struct SlotCopy {
  int step;          // 0-19: the progress entry of the save (4666 + step) and of the load (4611 + step)
  const char* file;  // its path below data/ and below the slot folder; %d for a family
  SlotCopyKind kind;
  int first, last;  // the numbers of a family (last only for indexed)
};
inline constexpr int kSlotCopySteps = 20;
inline constexpr int kSlotSaveStepEntry = 4666;
inline constexpr int kSlotLoadStepEntry = 4611;
// Every row in copy order.
std::span<const SlotCopy> slot_copy_list();

// Results of a copy run.
inline constexpr int kCopyDone = 0;
inline constexpr int kCopyFailed = -1;  // a copy whose source is there failed
inline constexpr int kCopyGone = -2;    // the window is gone (game_state 1)

// Copies every row of the list from the folder `from` to the folder `to`
// (game paths), overwriting; a missing source is passed over (and ends a
// numbered family). `step_begin` (may be nullptr) is called before each
// step's first row, and false from it stops the run as a window gone; the
// window is checked after every copy that succeeded. The run stops at the
// first copy that fails while its source is there.
int slot_copy_run(const std::string& from, const std::string& to, bool (*step_begin)(int step));

// ---- the slot's manifest --------------------------------------------------------------
// Every file of the slot folder but save.dat, by its path below the folder
// with its length (persist/manifest.h), in save/saveN/manifest.txt: written
// into the staging folder once every copy is there, so that a load knows
// each file the slot must hold. False when it cannot be written.
bool slot_stage_manifest_write(int n);
// Slot n's copies checked against its manifest before a load: "" when every
// file is there, a plain file of its length; else the game path of the first
// at fault (the manifest itself when it is missing or not the game's, the
// folder of the file when that folder is gone).
std::string slot_copies_fault(int n);

// ---- the folders of slot n (1-5) -----------------------------------------------------
std::string slot_folder(int n);               // save\saveN
std::string slot_stage_folder(int n);         // save\saveN.new
std::string aidata_slot_folder(int n);        // aidata\sN
std::string aidata_slot_stage_folder(int n);  // aidata\sN.new

// Empty staging folders for slot n (save/saveN.new with dat and csv,
// aidata/sN.new), whatever an earlier attempt left removed first; false
// when they cannot be made.
bool slot_stage_begin(int n);
// Removes slot n's staging folders.
void slot_stage_discard(int n);

// Results of the swap.
inline constexpr int kSwapDone = 0;
inline constexpr int kSwapFailed = -1;       // nothing changed: the old slot and its name are whole
inline constexpr int kSwapOldKept = -2;      // the new slot is in place; its old csv folder could not be removed
inline constexpr int kSwapOldDatKept = -3;   // the same for the old dat folder (or the rest of the old folders)
inline constexpr int kSwapNamesFailed = -4;  // nothing changed: save/savename.dat could not be written
// Puts the staged slot n in place under `name` (NUL-terminated, at most 20
// bytes): journal, folders, save/savename.dat, then the old folders
// removed. On a failure before the name is written every step is undone:
// kSwapNamesFailed when save/savename.dat could not be written, else
// kSwapFailed.
int slot_stage_commit(int n, const std::array<char, kSlotNameBytes>& name);

// ---- a load's staging (paths.load_stage_folder, paths.aidata_now_stage_folder) ----------
// Empty staging folders for a load (data/load.new with dat and csv,
// aidata/now.new) and the folders the replaced files wait in; false when
// they cannot be made. The copy list goes below data/load.new as below
// data/, the learning tables into aidata/now.new.
bool load_stage_begin();
// Removes a load's staging.
void load_stage_discard();
// Puts the staged load in place: every file of data/dat and data/csv is
// replaced by the staged ones, each plain file and learning table staged
// replaces its working one, and the replaced files are deleted. kSwapFailed
// when a rename fails (every one made undone, the staging removed: the
// working files as before); kSwapOldKept or kSwapOldDatKept when the replaced
// files of data/csv or of data/dat (or the others) could not all be deleted;
// else kSwapDone.
int load_stage_commit();

// Finishes a swap the journal shows was under way and removes what an
// unfinished slot save left, for every slot; puts back what an interrupted
// load had moved aside (never out of a link nor into one) and removes its
// staging.
void slot_files_recover();
