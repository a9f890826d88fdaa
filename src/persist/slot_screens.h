// The two save-slot screens of the system tab. Saving writes the running
// world into one of the five slots under a name the player types, as one
// unit (persist/slot_files.h): the world as save.dat, the learning tables
// this run holds and copies of the record files, archives, recordings and
// CSV histories of data/; the working save and its files stay as they are,
// and the season goes on. Loading checks the slot's files and stages their
// copies; only when every copy has succeeded does it put them in place of the
// files in data/ and aidata/now/ and replace the running world with the
// slot's, then brings the world up to date (persist/slot_updates.h), commits
// it as the working save (persist/working_set.h) and resumes the season at
// the screen the save recorded.
#pragma once

#include <cstdint>

// The slot-save screen. Leaves screen_id at the season after a save or the
// left panel's way back; at the system tab after a cancelled name or a save
// that could not be written (the old slot and its name then whole); after
// the list's back row unchanged, or the system tab when the slot names could
// not be read; game_state 1 when the window is gone. Names that cannot be
// read close no slot: the list shows the names held.
void slot_save_run();
// Reads save/savename.dat and draws the save's slot list (not presented)
// with the names held: when the file cannot be read, those of the last read
// (none before one succeeds), and screen_id the system tab.
void slot_save_list_draw();

// The slot-load screen. Leaves screen_id at the season after a load (the
// loaded game_state decides where it resumes) or the left panel's way back;
// at the system tab after the confirmation's back row or a slot refused (a
// notice shown; nothing of the running world or of its files changed); after
// the list's back row unchanged, or the system tab when the slot names could
// not be read; game_state 1 when the window is gone. Names that cannot be
// read close no slot: the list shows the names held.
void slot_load_run();
// Reads save/savename.dat and draws and presents the load's slot list, as
// slot_save_list_draw draws it. 1; 0 when the window is gone (game_state 1).
std::int32_t slot_load_list_draw();
// Draws and presents the confirmation of slot `slot` (0-4); game_state 1
// when the window is gone.
void slot_load_confirm_draw(std::int32_t slot);
