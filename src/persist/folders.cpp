/*
 * Empties the world's data and save-slot folders without following links out of the game's files.
 * The public clear functions pick a path and end in folder_clear, which first asks folder_own to
 * settle any link and then lists and deletes the entries. Both report by return value only.
 */
#include "persist/folders.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "model/file_io.h"
#include "model/paths.h"
#include "model/shell.h"
#include "platform/win_files.h"

namespace {

inline constexpr std::int32_t kSlotFolderFirst = 1;
inline constexpr std::int32_t kSlotFolderLast = 5;

// Lists every entry of `folder` and deletes it. The window is pumped before
// each entry and after each delete.
std::int32_t folder_clear(std::string_view folder) {
  const std::string path(folder);
  switch (folder_own(path)) {
    case FolderOwn::refused: return 0;
    // The new folder was made without a `carried` filter, so it holds nothing to delete.
    case FolderOwn::replaced: return 1;  // empty
    case FolderOwn::kept: break;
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
      // Read before FindClose, which may change the last error; only ERROR_NO_MORE_FILES means the
      // listing reached its end.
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

FolderOwn folder_own(const std::string& folder, const std::function<bool(const std::string& name)>& carried) {
  namespace fs = std::filesystem;
  if (!plat::path_through_link(folder.c_str())) return FolderOwn::kept;
  std::error_code ec;
  const fs::path host = plat::host_path(folder.c_str());
  if (!fs::is_symlink(fs::symlink_status(host, ec))) return FolderOwn::refused;  // a link above it
  // The link's own target text is kept so that the same link can be made again if the replacement
  // fails.
  const fs::path link = fs::read_symlink(host, ec);
  if (ec) return FolderOwn::refused;
  // What is carried over is listed, and where it lies found, before the link goes.
  std::vector<std::string> names;
  if (carried) {
    for (const std::string& name : folder_files(folder)) {
      if (carried(name)) names.push_back(name);
    }
  }
  const fs::path target = fs::canonical(host, ec);
  // A link that leads nowhere can still be replaced as long as no file has to be copied from it.
  if (!names.empty() && ec) return FolderOwn::refused;
  // remove takes away the link itself, not the folder it points to. The path is then tested again,
  // because another link may lie above it.
  if (!fs::remove(host, ec) || plat::path_through_link(folder.c_str())) return FolderOwn::refused;
  const bool made = fs::create_directory(host, ec) && !ec;
  bool whole = made;
  for (std::size_t i = 0; whole && i < names.size(); ++i) {
    const fs::path to = plat::host_path(path_join(folder, names[i]).c_str());
    whole = fs::copy_file(target / to.filename(), to, ec) && !ec;
  }
  if (whole) return FolderOwn::replaced;
  // Removed only if this call made the folder, and the link returns only when its name is free.
  if (made) fs::remove_all(host, ec);
  if (!fs::exists(fs::symlink_status(host, ec))) fs::create_symlink(link, host, ec);
  return FolderOwn::refused;
}

std::int32_t data_csv_folder_clear() { return folder_clear(paths.data_csv_folder); }
std::int32_t data_dat_folder_clear() { return folder_clear(paths.data_dat_folder); }
std::int32_t save_slot_dat_folder_clear(std::int32_t slot_folder) {
  return slot_folder_clear(slot_folder, paths.slot_dat_folder);
}
std::int32_t save_slot_csv_folder_clear(std::int32_t slot_folder) {
  return slot_folder_clear(slot_folder, paths.slot_csv_folder);
}
