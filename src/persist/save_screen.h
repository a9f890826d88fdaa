// The system tab's save-and-end entry: after a confirmation it commits the
// working save, the learning tables the memory mode holds and the manifest of
// the world's other files as one set (persist/working_set.h), then ends the
// program. Without a running game the same entry ends the program at once.
#pragma once

// The confirmation, then the save. Ends with screen_id at the season (back
// to it), a plain return (back to the system tab), screen_id at the system
// tab after a file that cannot be written, or game_state 1 (the program ends:
// saved, or on a failure said with a failure status where the working
// folder's lock is no longer this copy's, nothing written, or where the save
// was committed but a file could not be put in place, the next start then
// completing it).
void save_dat_write();

// At start-up, before the save is read: completes a save whose files were
// committed but not all put in place, or removes what an interrupted save
// left (save-and-end commits its files as one set). False when a committed
// save could still not be completed: nothing is removed, and the file that
// could not be put in place is noted (file_failure_last).
bool save_files_recover();
