// The world's folders as the game's own, and their emptying before a world's
// files are copied or generated into them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What folder_own found.
enum class FolderOwn : std::uint8_t {
  kept,      // no link on its path below the first level: as it was (a missing folder is not made)
  replaced,  // a link stood at its name: a folder of the game's own is there now
  refused,   // it lies through a link above it, or the link could not be replaced
};
// A world folder below the first level (data/dat, aidata/now ...) that is a
// link leads out of the game's own files: the link itself is removed and a
// folder made in its place, holding copies of the files of the link's folder
// that `carried` (may be empty: none) takes by name. Nothing the link leads to
// is removed or changed. Should a copy fail, the link is put back as it was.
FolderOwn folder_own(const std::string& folder, const std::function<bool(const std::string& name)>& carried = {});

// Emptying a world folder: every file directly in the folder is deleted;
// subfolders and files that cannot be deleted stay without a report. A
// folder that is a link is replaced by an empty one (folder_own); one that
// lies through a link is left.
//
// Each returns 1 when the folder was listed to its end or could not be listed
// at all (a missing folder is not created), 0 when the listing stopped on an
// error, the folder lies through a link or the window is gone (game_state is
// then 1).
std::int32_t data_csv_folder_clear();  // data/csv
std::int32_t data_dat_folder_clear();  // data/dat
// Slot folder number 1-5 (save/save<n>/...); any other number does nothing and gives 1.
std::int32_t save_slot_dat_folder_clear(std::int32_t slot_folder);
std::int32_t save_slot_csv_folder_clear(std::int32_t slot_folder);
