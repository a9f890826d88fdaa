#include "persist/folders.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/paths.h"
#include "model/shell.h"
#include "platform/win_files.h"

namespace {

inline constexpr std::int32_t kSlotFolderFirst = 1;
inline constexpr std::int32_t kSlotFolderLast = 5;

// Lists every entry of `folder` and deletes it. The window is pumped before
// each entry and after each delete. A folder that is a link leads out of the
// game's own files: the link itself goes and an empty folder takes its
// place; one that lies through a link is left (0); nothing such a link leads
// to is deleted or made.
std::int32_t folder_clear(std::string_view folder) {
  const std::string path(folder);
  if (plat::path_through_link(path.c_str())) {
    std::error_code ec;
    const std::string host = plat::host_path(path.c_str());
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(host, ec))) return 0;  // a link above it
    std::filesystem::remove(host, ec);
    if (plat::path_through_link(path.c_str())) return 0;
    std::filesystem::create_directory(host, ec);
    return std::filesystem::is_directory(std::filesystem::symlink_status(host, ec)) ? 1 : 0;
  }
  WIN32_FIND_DATAA entry{};
  HANDLE find = FindFirstFileA(path_join(folder, "*.*").c_str(), &entry);
  if (find == INVALID_HANDLE_VALUE) return 1;
  for (;;) {
    if (window_gone_check()) {
      FindClose(find);
      return 0;
    }
    if (std::strcmp(entry.cFileName, ".") != 0 && std::strcmp(entry.cFileName, "..") != 0) {
      DeleteFileA(path_join(folder, entry.cFileName).c_str());  // a subfolder or a held file simply stays
      if (window_gone_check()) {
        FindClose(find);
        return 0;
      }
    }
    if (FindNextFileA(find, &entry) == FALSE) {
      const DWORD error = GetLastError();
      FindClose(find);
      return error == ERROR_NO_MORE_FILES ? 1 : 0;
    }
  }
}

std::int32_t slot_folder_clear(std::int32_t slot_folder, const char* family) {
  if (slot_folder < kSlotFolderFirst || slot_folder > kSlotFolderLast) return 1;
  return folder_clear(numbered_path(family, slot_folder));
}

}  // namespace

std::int32_t data_csv_folder_clear() { return folder_clear(paths.data_csv_folder); }
std::int32_t data_dat_folder_clear() { return folder_clear(paths.data_dat_folder); }
std::int32_t save_slot_dat_folder_clear(std::int32_t slot_folder) {
  return slot_folder_clear(slot_folder, paths.slot_dat_folder);
}
std::int32_t save_slot_csv_folder_clear(std::int32_t slot_folder) {
  return slot_folder_clear(slot_folder, paths.slot_csv_folder);
}
