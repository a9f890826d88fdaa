#include "model/file_set.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "model/file_io.h"
#include "platform/block_io.h"
#include "platform/win_files.h"

std::function<void(int step)> file_set_step_hook;

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kChunkBytes = std::size_t{16} << 20;

std::string host(const std::string& game_path) { return plat::host_path(game_path.c_str()); }

// The pieces of work done so far on the set, and who hears of each.
struct Steps {
  int done = 0;
  void (*progress)() = nullptr;
};
Steps steps;

void step_done() {
  if (file_set_step_hook) file_set_step_hook(steps.done);
  if (steps.progress != nullptr) steps.progress();
  ++steps.done;
}

bool temp_write(const FileSetFile& f) {
  std::FILE* out = plat::open_file(file_set_temp(f.path).c_str(), "wb");
  if (out == nullptr) return false;
  const auto* bytes = static_cast<const unsigned char*>(f.data);
  bool written = true;
  for (std::size_t at = 0; written && at < f.size; at += kChunkBytes) {
    const std::size_t n = std::min(kChunkBytes, f.size - at);
    written = plat::block_write(out, bytes + at, n);
    if (written) step_done();
  }
  return std::fclose(out) == 0 && written;
}

// The journal's lines: one game path each.
std::vector<std::string> journal_read(const char* journal) {
  std::vector<std::uint8_t> bytes;
  std::vector<std::string> lines;
  if (!file_read_all(journal, bytes)) return lines;
  std::string line;
  for (const std::uint8_t b : bytes) {
    if (b != '\n') {
      line.push_back(static_cast<char>(b));
    } else if (!line.empty()) {
      lines.push_back(line);
      line.clear();
    }
  }
  return lines;
}

// Renames every temporary that is still there over its member (a folder
// first removes the old folder); true when all went, else the first member
// that could not be put in place is noted (file_failure_note).
bool temps_commit(std::span<const std::string> paths) {
  bool all = true;
  for (const std::string& p : paths) {
    std::error_code ec;
    const std::string temp = file_set_temp(p);
    const auto st = fs::symlink_status(host(temp), ec);
    if (!fs::exists(st)) continue;  // renamed before an interruption
    if (fs::is_directory(st)) fs::remove_all(host(p), ec);
    if (!plat::path_rename(temp.c_str(), p.c_str())) {
      if (all) file_failure_note(p);
      all = false;
    }
    step_done();
  }
  return all;
}

void journal_remove(const char* journal) {
  std::error_code ec;
  fs::remove(host(journal), ec);
}

// A file that a rename can replace: absent, or a file (not a folder).
bool replaceable(const std::string& game_path) {
  std::error_code ec;
  const auto st = fs::status(host(game_path), ec);
  return !fs::exists(st) || fs::is_regular_file(st);
}

std::vector<std::string> paths_of(std::span<const FileSetFile> files) {
  std::vector<std::string> paths;
  for (const FileSetFile& f : files) paths.push_back(f.path);
  return paths;
}

}  // namespace

std::string file_set_temp(const std::string& path) { return path + ".tmp"; }

bool file_set_stage(std::span<const FileSetFile> files, void (*progress)()) {
  steps = {0, progress};
  const auto blocked =
      std::find_if(files.begin(), files.end(), [](const FileSetFile& f) { return !replaceable(f.path); });
  bool ok = blocked == files.end();
  if (!ok) file_failure_note(blocked->path);
  for (std::size_t i = 0; ok && i < files.size(); ++i) {
    ok = temp_write(files[i]);
    if (!ok) file_failure_note(files[i].path);
  }
  if (!ok) file_set_discard(paths_of(files));
  return ok;
}

void file_set_step() { step_done(); }

int file_set_commit(const char* journal, std::span<const std::string> paths, void (*progress)()) {
  steps.progress = progress;
  std::string list;
  for (const std::string& p : paths) list += p + "\n";
  if (file_write_replace(journal, list.data(), list.size()) != 0) {
    file_set_discard(paths);
    return -1;
  }
  step_done();
  if (!temps_commit(paths)) return -2;
  journal_remove(journal);
  return 0;
}

void file_set_discard(std::span<const std::string> paths) {
  std::error_code ec;
  for (const std::string& p : paths) fs::remove_all(host(file_set_temp(p)), ec);
}

bool file_set_journal_fits(const char* journal, std::span<const std::string> paths) {
  const std::vector<std::string> named = journal_read(journal);
  return std::all_of(named.begin(), named.end(),
                     [&](const std::string& p) { return std::find(paths.begin(), paths.end(), p) != paths.end(); });
}

std::string file_set_pending(const char* journal) {
  for (const std::string& p : journal_read(journal)) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(host(file_set_temp(p)), ec))) return p;
  }
  return {};
}

bool file_set_recover(const char* journal, std::span<const std::string> paths) {
  if (!file_set_journal_fits(journal, paths)) return true;
  std::error_code ec;
  fs::remove(host(journal) + ".tmp", ec);  // a journal never committed
  const std::vector<std::string> committed = journal_read(journal);
  steps = {};
  // A committed set whose renames cannot all be done yet stays for the next start.
  if (!committed.empty() && !temps_commit(committed)) return false;
  journal_remove(journal);
  file_set_discard(paths);
  return true;
}
