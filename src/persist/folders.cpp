#include "persist/folders.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "model/shell.h"
#include "platform/win_files.h"

namespace {

inline constexpr std::int32_t kSlotFolderFirst = 1;
inline constexpr std::int32_t kSlotFolderLast = 5;

// Lists `pattern` and deletes each entry at `prefix` + its name. The window
// is pumped before each entry and after each delete.
std::int32_t folder_clear(const char* pattern, const char* prefix) {
  WIN32_FIND_DATAA entry{};
  HANDLE find = FindFirstFileA(pattern, &entry);
  if (find == INVALID_HANDLE_VALUE) return 1;
  for (;;) {
    if (window_gone_check()) {
      FindClose(find);
      return 0;
    }
    if (std::strcmp(entry.cFileName, ".") != 0 && std::strcmp(entry.cFileName, "..") != 0) {
      const std::string path = std::string(prefix) + entry.cFileName;
      DeleteFileA(path.c_str());  // a subfolder or a held file simply stays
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

std::int32_t slot_folder_clear(std::int32_t slot_folder, const char* kind) {
  if (slot_folder < kSlotFolderFirst || slot_folder > kSlotFolderLast) return 1;
  char pattern[40];
  char prefix[40];
  std::snprintf(pattern, sizeof pattern, "save\\save%d\\%s\\*.*", slot_folder, kind);
  std::snprintf(prefix, sizeof prefix, "save/save%d/%s/", slot_folder, kind);
  return folder_clear(pattern, prefix);
}

}  // namespace

std::int32_t data_csv_folder_clear() { return folder_clear("data\\csv\\*.*", "data/csv/"); }
std::int32_t data_dat_folder_clear() { return folder_clear("data\\dat\\*.*", "data/dat/"); }
std::int32_t save_slot_dat_folder_clear(std::int32_t slot_folder) { return slot_folder_clear(slot_folder, "dat"); }
std::int32_t save_slot_csv_folder_clear(std::int32_t slot_folder) { return slot_folder_clear(slot_folder, "csv"); }
