#include "persist/working_set.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>

#include "model/file_io.h"
#include "model/learning.h"
#include "model/paths.h"
#include "model/settings_files.h"
#include "persist/folders.h"
#include "persist/manifest.h"
#include "persist/slot_files.h"
#include "platform/win_files.h"

namespace {

namespace fs = std::filesystem;

std::string host(const std::string& game_path) { return plat::host_path(game_path.c_str()); }

// ---- the world's files ---------------------------------------------------------------
// A folder of the world's files: all of them, or those of the names given.
struct Scope {
  std::string folder;              // "." the working folder
  std::vector<std::string> names;  // empty: every file

  // A file of the folder is one of the world's; with `temporaries` also the
  // temporary a write of a named file leaves beside it (its name and a suffix).
  bool takes(const std::string& name, bool temporaries = false) const {
    return names.empty() || std::any_of(names.begin(), names.end(), [&](const std::string& n) {
             return name == n || (temporaries && name.size() > n.size() && name.starts_with(n + "."));
           });
  }
};

// The world's files directly in data/: those a save slot keeps (its plain
// files), the network's weights and the scratch copy of the yearly cut.
std::vector<std::string> data_file_names() {
  std::vector<std::string> names;
  for (const SlotCopy& c : slot_copy_list()) {
    if (c.kind == SlotCopyKind::single && std::strchr(c.file, '\\') == nullptr) names.emplace_back(c.file);
  }
  names.emplace_back(path_name(paths.deep_dat));
  names.emplace_back(path_name(paths.temp_rikisibetukiroku_dat));
  return names;
}

std::vector<std::string> learning_file_names() {
  std::vector<std::string> names;
  for (const auto& ref : kScoreTables) names.emplace_back(ref.file);
  for (const auto& ref : kExtensionTables) names.emplace_back(ref.file);
  return names;
}

const std::vector<Scope>& scopes() {
  static const std::vector<Scope> list = {
      {paths.data_dat_folder, {}},
      {paths.data_csv_folder, {}},
      {paths.data_folder, data_file_names()},
      {paths.aidata_now_folder, learning_file_names()},
      {".", {std::string(paths.deep_history_csv)}},
  };
  return list;
}

void folders_make(const std::string& game_path) {
  std::error_code ec;
  fs::create_directories(host(game_path), ec);
}

std::string in_folder(const std::string& folder, const std::string& name) {
  return folder == "." ? name : path_join(folder, name);
}

// The files every scope takes.
std::vector<std::string> scope_files(bool temporaries) {
  std::vector<std::string> out;
  for (const Scope& s : scopes()) {
    for (const std::string& name : folder_files(s.folder)) {
      if (s.takes(name, temporaries)) out.push_back(in_folder(s.folder, name));
    }
  }
  return out;
}

// Every scope's folder the game's own before the world's files in it are
// committed or brought back (a link at its name leads out of the working
// folder: persist/folders.h), a missing one made; with `carried` the
// world's files a link's folder held are copied into the folder made in its
// place. False when one lies through a link or cannot be made.
bool scope_folders_own(bool carried) {
  for (const Scope& s : scopes()) {
    const auto takes = [&s](const std::string& name) { return s.takes(name); };
    if (folder_own(s.folder, carried ? std::function<bool(const std::string&)>(takes) : nullptr) ==
        FolderOwn::refused) {
      file_failure_note(s.folder);
      return false;
    }
    folders_make(s.folder);
  }
  return true;
}

// ---- the manifest ------------------------------------------------------------------------
using Entry = ManifestEntry;

std::string link_of(const std::string& commit, const std::string& path) { return path_join(commit, path); }
std::string manifest_of(const std::string& commit) { return path_join(commit, paths.commit_manifest_name); }

// A path the commit can hold: a member of the save's set (the save, a
// learning table) or a bare name in the folder of a scope, one of its names
// where it lists them.
bool commit_can_hold(const std::string& path) {
  for (const std::string& m : working_set_members()) {
    if (path == m && m != paths.commit_folder) return true;
  }
  return std::any_of(scopes().begin(), scopes().end(), [&](const Scope& s) {
    std::string_view name = path;
    if (s.folder != ".") {
      const std::string prefix = s.folder + '\\';
      if (!name.starts_with(prefix)) return false;
      name.remove_prefix(prefix.size());
    }
    return path_is_bare_name(name) &&
           (s.names.empty() || std::find(s.names.begin(), s.names.end(), name) != s.names.end());
  });
}

// The commit's folder staged: each file linked from `source` (the file
// itself, or a set member's temporary) and the manifest of their lengths.
bool commit_stage(const std::vector<Entry>& entries, const std::vector<std::string>& sources) {
  const std::string stage = file_set_temp(paths.commit_folder);
  std::error_code ec;
  fs::remove_all(host(stage), ec);
  for (const Scope& s : scopes()) folders_make(s.folder == "." ? stage : link_of(stage, s.folder));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!plat::file_link(sources[i].c_str(), link_of(stage, entries[i].path).c_str())) {
      file_failure_note(link_of(stage, entries[i].path));
      return false;
    }
    file_set_step();
  }
  const std::string text = manifest_text(entries);
  if (plat::file_write_whole(manifest_of(stage).c_str(), text.data(), text.size())) return true;
  file_failure_note(manifest_of(stage));
  return false;
}

// The two files hold the same bytes: one file under two names, or (where the
// file system has no hard links) equal copies.
bool same_bytes(const std::string& a, const std::string& b) {
  if (plat::file_same(a.c_str(), b.c_str())) return true;
  const std::int64_t n = file_length(a);
  if (n < 0 || n != file_length(b)) return false;
  std::vector<std::uint8_t> x, y;
  return file_read_all(a.c_str(), x) && file_read_all(b.c_str(), y) && x == y;
}

}  // namespace

std::vector<std::string> working_set_files() { return scope_files(false); }

std::vector<std::string> working_set_members() {
  std::vector<std::string> members = {paths.save_dat};
  for (const std::string& name : learning_file_names()) members.push_back(path_join(paths.aidata_now_folder, name));
  members.emplace_back(paths.commit_folder);
  return members;
}

int working_set_commit(std::span<const FileSetFile> files, void (*progress)()) {
  std::vector<std::string> members;
  for (const FileSetFile& f : files) members.push_back(f.path);
  if (!scope_folders_own(true) || !file_set_stage(files, progress)) return -1;
  // Every world file as it stands, a member by its new bytes.
  std::vector<Entry> entries;
  std::vector<std::string> sources;
  auto add = [&](const std::string& path, const std::string& source) {
    entries.push_back({path, file_length(source)});
    sources.push_back(source);
  };
  for (const std::string& p : working_set_files()) {
    add(p, std::find(members.begin(), members.end(), p) == members.end() ? p : file_set_temp(p));
  }
  for (const std::string& m : members) {
    if (std::none_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.path == m; })) {
      add(m, file_set_temp(m));
    }
  }
  members.emplace_back(paths.commit_folder);
  const auto unmeasured = std::find_if(entries.begin(), entries.end(), [](const Entry& e) { return e.length < 0; });
  const bool measured = unmeasured == entries.end();
  if (!measured) file_failure_note(unmeasured->path);
  // A memory mode the start changed is the save's from here on.
  if (!measured || !commit_stage(entries, sources) || memory_mode_change_store() != 0) {
    file_set_discard(members);
    return -1;
  }
  return file_set_commit(paths.save_journal, members, progress);
}

namespace {

// The commit of the save in place, checked whole before anything changes:
// kRestored with its entries when it can be restored, else kNoCommit or
// kCommitDamaged (with the file at fault in `damaged`).
int commit_check(std::vector<Entry>& entries, std::string* damaged) {
  auto refused = [damaged](const std::string& at) {
    if (damaged != nullptr) *damaged = at;
    return kCommitDamaged;
  };
  if (file_exists(paths.save_journal)) {
    // A journal that names what the set cannot hold is never completed; one
    // that fits is completed by a start, and until then its files are not
    // one commit's.
    if (!file_set_journal_fits(paths.save_journal, working_set_members())) return refused(paths.save_journal);
    const std::string pending = file_set_pending(paths.save_journal);
    if (pending.empty()) return kNoCommit;  // every file in place: the next start removes the journal
    if (damaged != nullptr) *damaged = pending;
    return kCommitPending;
  }
  switch (manifest_read(manifest_of(paths.commit_folder), commit_can_hold, entries)) {
    case ManifestRead::none: return kNoCommit;
    case ManifestRead::bad: return refused(manifest_of(paths.commit_folder));
    case ManifestRead::read: break;
  }
  // The commit is the save's own: a save made since without one (or none at
  // all) is continued as it stands.
  const auto save =
      std::find_if(entries.begin(), entries.end(), [](const Entry& e) { return e.path == paths.save_dat; });
  if (save == entries.end() || !same_bytes(paths.save_dat, link_of(paths.commit_folder, save->path))) return kNoCommit;
  // Every committed file is there, none through a link (a commit reached
  // through one is none of the game's: a file linked from it into the world
  // and cut back would change what the link leads to).
  if (const std::string fault = manifest_fault(paths.commit_folder, entries, false); !fault.empty()) {
    return refused(fault);
  }
  return kRestored;
}

}  // namespace

bool working_set_held() {
  std::vector<Entry> entries;
  return commit_check(entries, nullptr) != kNoCommit;
}

int working_set_restore(std::string* damaged) {
  std::vector<Entry> entries;
  if (const int checked = commit_check(entries, damaged); checked != kRestored) return checked;
  // A scope folder that is a link goes as a link: the committed files are
  // put back into the folder made in its place.
  if (!scope_folders_own(false)) return kRestoreFailed;
  std::set<std::string> committed;
  for (const Entry& e : entries) {
    committed.insert(e.path);
    const std::string link = link_of(paths.commit_folder, e.path);
    if (!plat::file_same(e.path.c_str(), link.c_str())) {
      // Replaced or removed since: the committed file goes back in its place.
      std::error_code ec;
      fs::remove(host(e.path), ec);
      if (!plat::file_link(link.c_str(), e.path.c_str())) return kRestoreFailed;
    }
    if (file_length(e.path) != e.length) file_cut_back(e.path, e.length);
  }
  // The world's files made since the commit go.
  for (const std::string& p : scope_files(true)) {
    if (committed.count(p) == 0) file_cut_back(p, -1);
  }
  return kRestored;
}

void working_set_forget() {
  std::error_code ec;
  fs::remove_all(host(paths.commit_folder), ec);
  fs::remove_all(host(file_set_temp(paths.commit_folder)), ec);
}
