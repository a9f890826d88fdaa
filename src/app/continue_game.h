// Continuing the saved world from the system tab when no game is running:
// the world's files are brought back to the save's commit
// (persist/working_set.h), the training plan, the working save and the
// learning tables of this run's memory mode are read, the memory mode the
// world was saved with is reconciled with this run's, the indexes derived
// from the wrestler records are rebuilt, and the dispatcher is sent into the
// season.
#pragma once

// Leaves screen_id at the season (with fast_forward_mode 1 and
// fast_forward_day 99) after a successful load; at the system tab after a file that is missing or refused
// (the world tables unchanged); game_state 1 when the window is gone. The
// loaded game_state decides where the season resumes.
void saved_game_continue();
// The refusal of a save by one of its files, missing or damaged: the line
// before the file's name, then (kContinueFileFault + 1, + 2) what the player
// can do.
inline constexpr int kContinueFileFault = 14970;

// The memory-mode reconciliation (persist/world_load.h) with the continue
// entry's notices.
void continue_memory_modes_reconcile();
