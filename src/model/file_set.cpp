#include "model/file_set.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "model/file_io.h"
#include "platform/win_files.h"

std::function<void(int step)> file_set_step_hook;

namespace {

constexpr std::size_t kChunkBytes = std::size_t{16} << 20;

std::string temp_of(const std::string& game_path) { return plat::host_path(game_path.c_str()) + ".tmp"; }

// The pieces of work done so far, and who hears of each.
struct Steps {
  int done = 0;
  void (*progress)() = nullptr;
};

void step_done(Steps& steps) {
  if (file_set_step_hook) file_set_step_hook(steps.done);
  if (steps.progress != nullptr) steps.progress();
  ++steps.done;
}

bool temp_write(const FileSetFile& f, Steps& steps) {
  std::FILE* out = std::fopen(temp_of(f.path).c_str(), "wb");
  if (out == nullptr) return false;
  const auto* bytes = static_cast<const unsigned char*>(f.data);
  bool written = true;
  for (std::size_t at = 0; written && at < f.size; at += kChunkBytes) {
    const std::size_t n = std::min(kChunkBytes, f.size - at);
    written = std::fwrite(bytes + at, 1, n, out) == n;
    if (written) step_done(steps);
  }
  return std::fclose(out) == 0 && written;
}

void temps_remove(std::span<const FileSetFile> files) {
  std::error_code ec;
  for (const FileSetFile& f : files) std::filesystem::remove(temp_of(f.path), ec);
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

// Renames every temporary that is still there over its file; true when all went.
bool temps_commit(const std::vector<std::string>& paths, Steps& steps) {
  bool all = true;
  for (const std::string& p : paths) {
    std::error_code ec;
    const std::string temp = temp_of(p);
    if (!std::filesystem::exists(temp, ec)) continue;  // renamed before an interruption
    std::filesystem::rename(temp, plat::host_path(p.c_str()), ec);
    if (ec) all = false;
    step_done(steps);
  }
  return all;
}

void journal_remove(const char* journal) {
  std::error_code ec;
  std::filesystem::remove(plat::host_path(journal), ec);
}

// A file that a rename can replace: absent, or a file (not a folder).
bool replaceable(const std::string& game_path) {
  std::error_code ec;
  const auto st = std::filesystem::status(plat::host_path(game_path.c_str()), ec);
  return !std::filesystem::exists(st) || std::filesystem::is_regular_file(st);
}

}  // namespace

int file_set_write(const char* journal, std::span<const FileSetFile> files, void (*progress)()) {
  for (const FileSetFile& f : files) {
    if (!replaceable(f.path)) return -1;
  }
  Steps steps{0, progress};
  std::string list;
  std::vector<std::string> paths;
  for (const FileSetFile& f : files) {
    if (!temp_write(f, steps)) {
      temps_remove(files);
      return -1;
    }
    list += f.path + "\n";
    paths.push_back(f.path);
  }
  if (file_write_replace(journal, list.data(), list.size()) != 0) {
    temps_remove(files);
    return -1;
  }
  step_done(steps);
  if (!temps_commit(paths, steps)) return -2;
  journal_remove(journal);
  return 0;
}

void file_set_recover(const char* journal, std::span<const std::string> paths) {
  std::error_code ec;
  std::filesystem::remove(plat::host_path(journal) + ".tmp", ec);  // a journal never committed
  const std::vector<std::string> committed = journal_read(journal);
  Steps steps;
  // A committed set whose renames cannot all be done yet stays for the next start.
  if (!committed.empty() && !temps_commit(committed, steps)) return;
  journal_remove(journal);
  for (const std::string& p : paths) std::filesystem::remove(temp_of(p), ec);
}
