// Emptying a world folder before a world's files are copied or generated
// into it: every file directly in the folder is deleted; subfolders and files
// that cannot be deleted stay without a report.
//
// Each returns 1 when the folder was listed to its end or could not be listed
// at all (a missing folder is not created), 0 when the listing stopped on an
// error or the window is gone (game_state is then 1).
#pragma once

#include <cstdint>

std::int32_t data_csv_folder_clear();  // data/csv
std::int32_t data_dat_folder_clear();  // data/dat
// Slot folder number 1-5 (save/save<n>/...); any other number does nothing and gives 1.
std::int32_t save_slot_dat_folder_clear(std::int32_t slot_folder);
std::int32_t save_slot_csv_folder_clear(std::int32_t slot_folder);
