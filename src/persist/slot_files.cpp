#include "persist/slot_files.h"

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "model/field_table.h"
#include "model/file_io.h"
#include "model/paths.h"
#include "model/shell.h"
#include "model/world_reset.h"
#include "platform/win_files.h"
#include "ui/present.h"

std::array<std::array<char, kSlotNameBytes>, kSaveSlots> save_slot_names{};

namespace {

namespace fs = std::filesystem;

void save_slot_names_program_start() { save_slot_names = {}; }
[[maybe_unused]] const bool registered = world_reset_register(&save_slot_names_program_start);

constexpr std::size_t kNamesBytes = std::size_t{kSlotNameBytes} * kSaveSlots;
static_assert(sizeof save_slot_names == kNamesBytes && kNamesBytes == 105);

// ---- the copy list, in the order of its steps ---------------------------------------
// Step 18 holds the 37 plain files; the families count from 2 but the
// recordings (video, v), which count from 1.
using K = SlotCopyKind;
constexpr std::array<SlotCopy, 63> kCopyList = {{
    // step file                                       kind        first last
    {0,  "dat\\r_kyuujou%d.dat",                    K::numbered, 2, 0},
    {0,  "dat\\bandukekiroku%d.dat",                K::numbered, 2, 0},
    {1,  "dat\\retirerikisi%d.dat",                 K::numbered, 2, 0},
    {2,  "dat\\video%d.dat",                        K::numbered, 1, 0},
    {2,  "dat\\video_index.dat",                    K::single,   0, 0},
    {3,  "dat\\v%d.dat",                            K::numbered, 1, 0},
    {3,  "dat\\v_index.dat",                        K::single,   0, 0},
    {4,  "dat\\training.dat",                       K::single,   0, 0},
    {4,  "dat\\shozoku.dat",                        K::single,   0, 0},
    {5,  "dat\\r_kiroku%d.dat",                     K::numbered, 2, 0},
    {6,  "dat\\tosiyori%d.dat",                     K::numbered, 2, 0},
    {7,  "dat\\r_rikisibetu%d.dat",                 K::numbered, 2, 0},
    {8,  "csv\\taisen_new%d.csv",                   K::numbered, 2, 0},
    {9,  "csv\\taisen%d.csv",                       K::numbered, 2, 0},
    {10, "csv\\nouryoku%d.csv",                     K::numbered, 2, 0},
    {11, "csv\\banduke%d.csv",                      K::numbered, 2, 0},
    {12, "csv\\sikona%d.csv",                       K::numbered, 2, 0},
    {13, "csv\\prize%d.csv",                        K::numbered, 2, 0},
    {14, "csv\\heyadata%d.csv",                     K::numbered, 2, 0},
    {15, "csv\\shozoku%d.csv",                      K::numbered, 2, 0},
    {16, "csv\\tosiyori%d.csv",                     K::numbered, 2, 0},
    {17, "csv\\itimon%d.csv",                       K::numbered, 2, 0},
    {18, "rekidai_ginoushourikisi.dat",             K::single,   0, 0},
    {18, "rekidai_kantoushourikisi.dat",            K::single,   0, 0},
    {18, "rekidai_shukunshourikisi.dat",            K::single,   0, 0},
    {18, "rekidai_yuushourikisi.dat",               K::single,   0, 0},
    {18, "rekidai_saitashourikisi.dat",             K::single,   0, 0},
    {18, "rekidai100_saitashourikisi.dat",          K::single,   0, 0},
    {18, "temp_saitashourikisi.dat",                K::single,   0, 0},
    {18, "rekidai_yuushourikisi_tournament.dat",    K::single,   0, 0},
    {18, "rekidai_yokoduna.dat",                    K::single,   0, 0},
    {18, "rikisibetukiroku.dat",                    K::single,   0, 0},
    {18, "dat\\bandukekiroku.dat",                  K::single,   0, 0},
    {18, "dat\\retirerikisi.dat",                   K::single,   0, 0},
    {18, "dat\\r_kiroku.dat",                       K::single,   0, 0},
    {18, "dat\\tosiyori.dat",                       K::single,   0, 0},
    {18, "dat\\r_rikisibetu.dat",                   K::single,   0, 0},
    {18, "csv\\nouryoku.csv",                       K::single,   0, 0},
    {18, "csv\\banduke.csv",                        K::single,   0, 0},
    {18, "csv\\heyadata.csv",                       K::single,   0, 0},
    {18, "csv\\prize.csv",                          K::single,   0, 0},
    {18, "csv\\shozoku.csv",                        K::single,   0, 0},
    {18, "csv\\sikona.csv",                         K::single,   0, 0},
    {18, "csv\\taisen_new.csv",                     K::single,   0, 0},
    {18, "csv\\taisen.csv",                         K::single,   0, 0},
    {18, "csv\\tosiyori.csv",                       K::single,   0, 0},
    {18, "csv\\itimon.csv",                         K::single,   0, 0},
    {18, "eventlog.txt",                            K::single,   0, 0},
    {18, "kiroku_yuushoukaisuu.dat",                K::single,   0, 0},
    {18, "makuutitotal.dat",                        K::single,   0, 0},
    {18, "makuuti_win.dat",                         K::single,   0, 0},
    {18, "kinbosisuu.dat",                          K::single,   0, 0},
    {18, "shukunshousuu.dat",                       K::single,   0, 0},
    {18, "kantoushousuu.dat",                       K::single,   0, 0},
    {18, "ginoushousuu.dat",                        K::single,   0, 0},
    {18, "totaltotal.dat",                          K::single,   0, 0},
    {18, "wintotal.dat",                            K::single,   0, 0},
    {18, "kiroku_renshou.dat",                      K::single,   0, 0},
    {18, "kiroku_renpai.dat",                       K::single,   0, 0},
    {19, "dat\\hyoji_tosiyori%d.dat",               K::indexed,  0, 105},
    {19, "dat\\kyuujou%d.dat",                      K::indexed,  0, 707},
    {19, "dat\\r_kyuujou.dat",                      K::single,   0, 0},
    {19, "dat\\r_kyuujou_index.dat",                K::single,   0, 0},
}};
static_assert(kCopyList.back().step == kSlotCopySteps - 1);

bool exists(const std::string& game_path) {
  std::error_code ec;
  return fs::exists(plat::host_path(game_path.c_str()), ec);
}

// One copy: 1 copied, 0 the source is missing, -1 it failed with the source there.
int copy_one(const std::string& from, const std::string& to) {
  if (CopyFileA(from.c_str(), to.c_str(), FALSE) != FALSE) return 1;
  return exists(from) ? -1 : 0;
}

bool remove_tree(const std::string& game_path) {
  std::error_code ec;
  fs::remove_all(plat::host_path(game_path.c_str()), ec);
  return !ec && !exists(game_path);
}

std::string slot_path(const char* format, int n) { return numbered_path(format, n); }
std::string journal_path(int n) { return slot_path(paths.slot_journal, n); }

// The two folder pairs of a slot: the live folder, its staged and its old copy.
struct SlotFolders {
  std::string live, stage, old;
};
std::array<SlotFolders, 2> slot_folders(int n) {
  return {{{slot_path(paths.slot_folder, n), slot_path(paths.slot_stage_folder, n), slot_path(paths.slot_old_folder, n)},
           {slot_path(paths.aidata_slot_folder, n), slot_path(paths.aidata_slot_stage_folder, n),
            slot_path(paths.aidata_slot_old_folder, n)}}};
}

// The old folders removed: csv first, then dat, then the rest.
int old_folders_remove(int n) {
  const std::array<SlotFolders, 2> f = slot_folders(n);
  if (!exists(f[0].old) && !exists(f[1].old)) return kSwapDone;
  if (!remove_tree(path_join(f[0].old, "csv"))) return kSwapOldKept;
  if (!remove_tree(path_join(f[0].old, "dat")) || !remove_tree(f[0].old) || !remove_tree(f[1].old)) {
    return kSwapOldDatKept;
  }
  return kSwapDone;
}

// The staged folders renamed in, each live one moved aside first. Where a
// rename fails, the ones done are undone.
bool folders_swap(int n) {
  const std::array<SlotFolders, 2> f = slot_folders(n);
  std::vector<std::pair<std::string, std::string>> done;  // renames made, to undo
  auto rename = [&](const std::string& from, const std::string& to) {
    if (!plat::path_rename(from.c_str(), to.c_str())) return false;
    done.emplace_back(from, to);
    return true;
  };
  bool ok = true;
  for (const SlotFolders& s : f) {
    if (!ok) break;
    if (!exists(s.stage)) continue;  // swapped in before an interruption
    if (exists(s.live) && !rename(s.live, s.old)) ok = false;
    if (ok && !rename(s.stage, s.live)) ok = false;
  }
  if (ok) return true;
  for (auto it = done.rbegin(); it != done.rend(); ++it) plat::path_rename(it->second.c_str(), it->first.c_str());
  return false;
}

void name_set(int n, const std::array<char, kSlotNameBytes>& name) {
  // The name and its terminator; the bytes after it keep what they held.
  auto& slot = save_slot_names[static_cast<std::size_t>(n - 1)];
  const std::size_t len = ::strnlen(name.data(), kSlotNameBytes - 1);
  std::memcpy(slot.data(), name.data(), len);
  slot[len] = '\0';
}

}  // namespace

int save_slot_names_read() {
  std::vector<std::uint8_t> bytes;
  if (!file_read_all(paths.savename_dat, bytes)) return -1;
  std::memcpy(save_slot_names.data(), bytes.data(), std::min(bytes.size(), kNamesBytes));
  for (auto& name : save_slot_names) text_terminate(name.data(), name.size());
  return 0;
}

int save_slot_names_write() { return file_write_replace(paths.savename_dat, save_slot_names.data(), kNamesBytes); }

std::span<const SlotCopy> slot_copy_list() { return kCopyList; }

int slot_copy_run(const std::string& from, const std::string& to, bool (*step_begin)(int step), bool strict) {
  int step = -1;
  for (const SlotCopy& row : kCopyList) {
    if (row.step != step) {
      step = row.step;
      if (step_begin != nullptr && !step_begin(step)) return kCopyGone;
      refresh_if_stale();
    }
    auto copy = [&](const std::string& file) {
      const int r = copy_one(path_join(from, file), path_join(to, file));
      if (r == -1 && strict) return kCopyFailed;
      if (r == 1 && window_gone_check()) return kCopyGone;
      refresh_if_stale();
      return r == 1 ? 1 : 0;
    };
    switch (row.kind) {
      case K::single: {
        const int r = copy(row.file);
        if (r < 0) return r;
        break;
      }
      case K::numbered:
        for (int k = row.first; k <= kSlotFamilyLast; ++k) {
          const int r = copy(numbered_path(row.file, k));
          if (r < 0) return r;
          if (r == 0) break;  // the first missing number ends the family
        }
        break;
      case K::indexed:
        for (int k = row.first; k <= row.last; ++k) {
          const int r = copy(numbered_path(row.file, k));
          if (r < 0) return r;
        }
        break;
    }
  }
  return kCopyDone;
}

std::string slot_folder(int n) { return slot_path(paths.slot_folder, n); }
std::string slot_stage_folder(int n) { return slot_path(paths.slot_stage_folder, n); }
std::string aidata_slot_folder(int n) { return slot_path(paths.aidata_slot_folder, n); }
std::string aidata_slot_stage_folder(int n) { return slot_path(paths.aidata_slot_stage_folder, n); }

bool slot_stage_begin(int n) {
  slot_stage_discard(n);
  std::error_code ec;
  for (const std::string& folder : {path_join(slot_stage_folder(n), "dat"), path_join(slot_stage_folder(n), "csv"),
                                    aidata_slot_stage_folder(n)}) {
    fs::create_directories(plat::host_path(folder.c_str()), ec);
    if (ec) return false;
  }
  return true;
}

void slot_stage_discard(int n) {
  remove_tree(slot_stage_folder(n));
  remove_tree(aidata_slot_stage_folder(n));
}

int slot_stage_commit(int n, const std::array<char, kSlotNameBytes>& name) {
  // The journal holds the new name: a swap cut short is finished from it.
  if (file_write_replace(journal_path(n).c_str(), name.data(), name.size()) != 0) {
    slot_stage_discard(n);
    return kSwapFailed;
  }
  const auto old_name = save_slot_names[static_cast<std::size_t>(n - 1)];
  bool ok = folders_swap(n);
  if (ok) {
    name_set(n, name);
    if (save_slot_names_write() != 0) {
      save_slot_names[static_cast<std::size_t>(n - 1)] = old_name;
      // Back to the old folders: the staged ones return to staging.
      for (const SlotFolders& s : slot_folders(n)) {
        plat::path_rename(s.live.c_str(), s.stage.c_str());
        if (exists(s.old)) plat::path_rename(s.old.c_str(), s.live.c_str());
      }
      ok = false;
    }
  }
  std::error_code ec;
  fs::remove(plat::host_path(journal_path(n).c_str()), ec);
  if (!ok) {
    slot_stage_discard(n);
    return kSwapFailed;
  }
  return old_folders_remove(n);
}

void slot_files_recover() {
  for (int n = 1; n <= kSaveSlots; ++n) {
    std::vector<std::uint8_t> journal;
    if (file_read_all(journal_path(n).c_str(), journal) && journal.size() == kSlotNameBytes) {
      // The save was complete: its swap is finished.
      std::array<char, kSlotNameBytes> name{};
      std::memcpy(name.data(), journal.data(), name.size());
      text_terminate(name.data(), name.size());
      if (!folders_swap(n)) continue;  // tried again by the next slot routine
      save_slot_names_read();
      name_set(n, name);
      if (save_slot_names_write() != 0) continue;
    } else {
      // A save never completed: its staging goes; an old folder whose live
      // folder is gone goes back in its place.
      slot_stage_discard(n);
      for (const SlotFolders& s : slot_folders(n)) {
        if (exists(s.old) && !exists(s.live)) plat::path_rename(s.old.c_str(), s.live.c_str());
      }
    }
    std::error_code ec;
    fs::remove(plat::host_path(journal_path(n).c_str()), ec);
    fs::remove(plat::host_path((journal_path(n) + ".tmp").c_str()), ec);
    old_folders_remove(n);
  }
}
