#include "persist/slot_files.h"

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "model/field_table.h"
#include "model/file_io.h"
#include "model/paths.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/world_reset.h"
#include "persist/folders.h"
#include "persist/manifest.h"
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
// clang-format off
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
// clang-format on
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

// Removes the file or folder at the path and everything below a folder; a
// link there or inside is removed as a link, never descended through.
bool remove_tree(const std::string& game_path) {
  std::error_code ec;
  fs::remove_all(plat::host_path(game_path.c_str()), ec);
  return !ec && !exists(game_path);
}

// Removes the folders `roots` whole, then makes `folders`; false when one
// cannot be made.
bool folders_fresh(std::initializer_list<std::string> roots, std::initializer_list<std::string> folders) {
  for (const std::string& root : roots) remove_tree(root);
  std::error_code ec;
  for (const std::string& folder : folders) {
    fs::create_directories(plat::host_path(folder.c_str()), ec);
    if (ec) return false;
  }
  return true;
}

// ---- sets put in place together --------------------------------------------------------
// One file or folder of a set: its new version at `stage` ("" when the live
// one only goes); while the set goes in, the one in use at `live` waits at `old`.
struct StagedPath {
  std::string live, stage, old;
};

// Every path of the set put in place, in order: the live one moved to its old
// place when it is there, then the staged one renamed in. A path whose stage
// is missing is passed over (it went in before an interruption). When a
// rename fails, the renames made are undone: false, the live paths as before.
bool set_swap(std::span<const StagedPath> set) {
  std::vector<std::pair<const std::string*, const std::string*>> done;  // renames made, to undo
  auto rename = [&](const std::string& from, const std::string& to) {
    if (!plat::path_rename(from.c_str(), to.c_str())) return false;
    done.emplace_back(&from, &to);
    refresh_if_stale();
    return true;
  };
  bool ok = true;
  for (const StagedPath& p : set) {
    if (!p.stage.empty() && !exists(p.stage)) continue;
    ok = (!exists(p.live) || rename(p.live, p.old)) && (p.stage.empty() || rename(p.stage, p.live));
    if (!ok) break;
  }
  if (ok) return true;
  for (auto it = done.rbegin(); it != done.rend(); ++it) plat::path_rename(it->second->c_str(), it->first->c_str());
  return false;
}

// A swap undone, the last path first: each staged path back to its stage and
// its old one back in place.
void set_unswap(std::span<const StagedPath> set) {
  for (auto it = set.rbegin(); it != set.rend(); ++it) {
    if (!it->stage.empty()) plat::path_rename(it->live.c_str(), it->stage.c_str());
    if (exists(it->old)) plat::path_rename(it->old.c_str(), it->live.c_str());
  }
}

// The old places a swap left removed: `old_root`'s csv folder first, then
// its dat folder, then the rest of it and the folder `also`. An old place
// that is a link goes as a link.
int olds_remove(const std::string& old_root, const std::string& also) {
  if (!exists(old_root) && !exists(also)) return kSwapDone;
  if (!plat::path_through_link(old_root.c_str())) {
    if (!remove_tree(path_join(old_root, "csv"))) return kSwapOldKept;
    if (!remove_tree(path_join(old_root, "dat"))) return kSwapOldDatKept;
  }
  if (!remove_tree(old_root) || !remove_tree(also)) return kSwapOldDatKept;
  return kSwapDone;
}

// ---- a slot's folders ------------------------------------------------------------------
std::string slot_path(const char* format, int n) { return numbered_path(format, n); }
std::string journal_path(int n) { return slot_path(paths.slot_journal, n); }

// The two folders of a slot, swapped whole.
std::array<StagedPath, 2> slot_folders(int n) {
  return {
      {{slot_path(paths.slot_folder, n), slot_path(paths.slot_stage_folder, n), slot_path(paths.slot_old_folder, n)},
       {slot_path(paths.aidata_slot_folder, n), slot_path(paths.aidata_slot_stage_folder, n),
        slot_path(paths.aidata_slot_old_folder, n)}}};
}
bool folders_swap(int n) { return set_swap(slot_folders(n)); }
int old_folders_remove(int n) {
  const std::array<StagedPath, 2> f = slot_folders(n);
  return olds_remove(f[0].old, f[1].old);
}

// ---- a load's set ------------------------------------------------------------------------
// A working folder a load fills from its staging, its replaced files waiting
// at `old`; one it `empties` loses every other file too.
struct LoadFolder {
  std::string live, stage, old;
  bool empties;
};

// data/dat and data/csv emptied and filled from their staging, then the
// plain files and the learning tables.
std::vector<LoadFolder> load_folders() {
  std::vector<LoadFolder> folders;
  for (const char* sub : {"dat", "csv"}) {
    folders.push_back({path_join(paths.data_folder, sub), path_join(paths.load_stage_folder, sub),
                       path_join(paths.load_old_folder, sub), true});
  }
  folders.push_back({paths.data_folder, paths.load_stage_folder, paths.load_old_folder, false});
  folders.push_back({paths.aidata_now_folder, paths.aidata_now_stage_folder, paths.aidata_now_old_folder, false});
  return folders;
}

// Every working folder of the load the game's own before anything is moved
// out of it: one that is a link (persist/folders.h) goes as a link, and the
// folder made in its place holds copies of the files the load keeps (those
// of a folder it does not empty that are not staged). False when one lies
// through a link or cannot be replaced.
bool load_folders_own() {
  for (const LoadFolder& f : load_folders()) {
    const auto kept = [&f](const std::string& name) { return !exists(path_join(f.stage, name)); };
    if (folder_own(f.live, f.empties ? nullptr : std::function<bool(const std::string&)>(kept)) == FolderOwn::refused) {
      return false;
    }
  }
  return true;
}

// What a staged load puts in place: the staged files of each folder replace
// the live ones, and an emptied folder's other files go.
std::vector<StagedPath> load_set() {
  std::vector<StagedPath> set;
  for (const LoadFolder& f : load_folders()) {
    const std::set<std::string> staged = folder_files(f.stage);
    for (const std::string& n : staged) {
      set.push_back({path_join(f.live, n), path_join(f.stage, n), path_join(f.old, n)});
    }
    if (!f.empties) continue;
    for (const std::string& n : folder_files(f.live)) {
      if (staged.count(n) == 0) set.push_back({path_join(f.live, n), "", path_join(f.old, n)});
    }
  }
  return set;
}

// What an interrupted load left: each file it had moved aside goes back
// where its working file is missing, then its folders are removed.
void load_leftovers_clear() {
  for (const LoadFolder& f : load_folders()) {
    // Nothing is moved out of a link nor into one: it goes with the staging.
    if (plat::path_through_link(f.old.c_str()) || plat::path_through_link(f.live.c_str())) continue;
    for (const std::string& name : folder_files(f.old)) {
      const std::string to = path_join(f.live, name);
      if (!exists(to)) plat::path_rename(path_join(f.old, name).c_str(), to.c_str());
    }
  }
  load_stage_discard();
}

// ---- the slot's manifest ----------------------------------------------------------------
constexpr const char* kManifestName = "manifest.txt";
constexpr const char* kSlotSaveName = "save.dat";  // checked by its own rules, not by the manifest
constexpr std::array<const char*, 2> kSlotSubfolders = {"dat", "csv"};

// A path a slot's manifest can hold: a bare name in the slot folder or in
// one of its two subfolders.
bool slot_can_hold(const std::string& path) {
  std::string_view name = path;
  for (const char* sub : kSlotSubfolders) {
    const std::string prefix = std::string(sub) + '\\';
    if (name.starts_with(prefix)) {
      name.remove_prefix(prefix.size());
      break;
    }
  }
  return path_is_bare_name(name) && name != kManifestName && name != kSlotSaveName;
}

void name_set(int n, const std::array<char, kSlotNameBytes>& name) {
  // The name and its terminator; the bytes after it keep what they held.
  auto& slot = save_slot_names[static_cast<std::size_t>(n - 1)];
  const std::size_t len = text_field_view(name.data(), kSlotNameBytes - 1).size();
  std::memcpy(slot.data(), name.data(), len);
  slot[len] = '\0';
}

}  // namespace

int save_slot_names_read() {
  if (!exists(paths.savename_dat)) {
    // A fresh working folder: five empty names, written for the next reader.
    save_slot_names = {};
    save_slot_names_write();
    return 0;
  }
  std::vector<std::uint8_t> bytes;
  if (!file_read_all(paths.savename_dat, bytes) || bytes.size() < kNamesBytes) return -1;
  std::memcpy(save_slot_names.data(), bytes.data(), kNamesBytes);
  for (auto& name : save_slot_names) text_terminate(name.data(), name.size());
  return 0;
}

int save_slot_names_write() { return file_write_replace(paths.savename_dat, save_slot_names.data(), kNamesBytes); }

std::span<const SlotCopy> slot_copy_list() { return kCopyList; }

int slot_copy_run(const std::string& from, const std::string& to, bool (*step_begin)(int step)) {
  int step = -1;
  for (const SlotCopy& row : kCopyList) {
    if (row.step != step) {
      step = row.step;
      if (step_begin != nullptr && !step_begin(step)) return kCopyGone;
      refresh_if_stale();
    }
    auto copy = [&](const std::string& file) {
      const int r = copy_one(path_join(from, file), path_join(to, file));
      if (r == -1) return kCopyFailed;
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

bool slot_stage_manifest_write(int n) {
  const std::string stage = slot_stage_folder(n);
  std::vector<ManifestEntry> entries;
  auto add_folder = [&](const std::string& below) {
    for (const std::string& name : folder_files(below.empty() ? stage : path_join(stage, below))) {
      const std::string path = below.empty() ? name : path_join(below, name);
      if (!slot_can_hold(path)) continue;
      const std::int64_t length = file_length(path_join(stage, path));
      if (length < 0) return false;
      entries.push_back({path, length});
    }
    return true;
  };
  if (!add_folder("")) return false;
  for (const char* sub : kSlotSubfolders) {
    if (!add_folder(sub)) return false;
  }
  const std::string text = manifest_text(entries);
  return plat::file_write_whole(path_join(stage, kManifestName).c_str(), text.data(), text.size());
}

std::string slot_copies_fault(int n) {
  const std::string folder = slot_folder(n);
  const std::string manifest = path_join(folder, kManifestName);
  std::vector<ManifestEntry> entries;
  if (plat::path_through_link(manifest.c_str()) ||
      manifest_read(manifest, slot_can_hold, entries) != ManifestRead::read) {
    return manifest;
  }
  const std::string fault = manifest_fault(folder, entries, true);
  if (fault.empty()) return "";
  for (const char* sub : kSlotSubfolders) {
    const std::string below = path_join(folder, sub);
    std::error_code ec;
    if (fault.starts_with(std::string(sub) + '\\') && !fs::is_directory(plat::host_path(below.c_str()), ec)) {
      return below;
    }
  }
  return path_join(folder, fault);
}

std::string slot_folder(int n) { return slot_path(paths.slot_folder, n); }
std::string slot_stage_folder(int n) { return slot_path(paths.slot_stage_folder, n); }
std::string aidata_slot_folder(int n) { return slot_path(paths.aidata_slot_folder, n); }
std::string aidata_slot_stage_folder(int n) { return slot_path(paths.aidata_slot_stage_folder, n); }

bool slot_stage_begin(int n) {
  return folders_fresh(
      {slot_stage_folder(n), aidata_slot_stage_folder(n)},
      {path_join(slot_stage_folder(n), "dat"), path_join(slot_stage_folder(n), "csv"), aidata_slot_stage_folder(n)});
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
  int failed = folders_swap(n) ? kSwapDone : kSwapFailed;
  if (failed == kSwapDone) {
    name_set(n, name);
    if (save_slot_names_write() != 0) {
      save_slot_names[static_cast<std::size_t>(n - 1)] = old_name;
      set_unswap(slot_folders(n));  // the staged folders back to staging, the old ones in place
      failed = kSwapNamesFailed;
    }
  }
  std::error_code ec;
  fs::remove(plat::host_path(journal_path(n).c_str()), ec);
  if (failed != kSwapDone) {
    slot_stage_discard(n);
    return failed;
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
      for (const StagedPath& s : slot_folders(n)) {
        if (!plat::path_through_link(s.old.c_str()) && exists(s.old) && !exists(s.live)) {
          plat::path_rename(s.old.c_str(), s.live.c_str());
        }
      }
    }
    std::error_code ec;
    fs::remove(plat::host_path(journal_path(n).c_str()), ec);
    fs::remove(plat::host_path((journal_path(n) + ".tmp").c_str()), ec);
    old_folders_remove(n);
  }
  load_leftovers_clear();
}

bool load_stage_begin() {
  load_leftovers_clear();
  // The working folders too: the staged files are renamed into them.
  const std::string stage = paths.load_stage_folder, old = paths.load_old_folder;
  return folders_fresh({}, {paths.data_dat_folder, paths.data_csv_folder, paths.aidata_now_folder,
                            path_join(stage, "dat"), path_join(stage, "csv"), path_join(old, "dat"),
                            path_join(old, "csv"), paths.aidata_now_stage_folder, paths.aidata_now_old_folder});
}

void load_stage_discard() {
  for (const char* folder :
       {paths.load_stage_folder, paths.load_old_folder, paths.aidata_now_stage_folder, paths.aidata_now_old_folder}) {
    remove_tree(folder);
  }
}

int load_stage_commit() {
  if (!load_folders_own() || !set_swap(load_set())) {
    load_leftovers_clear();  // whatever an undo could not move back goes back now
    return kSwapFailed;
  }
  remove_tree(paths.load_stage_folder);
  remove_tree(paths.aidata_now_stage_folder);
  return olds_remove(paths.load_old_folder, paths.aidata_now_old_folder);
}
