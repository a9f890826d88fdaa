/*
 * Writes and reads the "<length> <path>" lines of a manifest and compares its entries with the
 * files on disk. manifest_read stops at the first bad line, and manifest_fault at the first file
 * that does not fit.
 */
#include "persist/manifest.h"

#include <cstdint>
#include <string_view>
#include <utility>

#include "model/file_io.h"
#include "model/paths.h"
#include "platform/win_files.h"

std::string manifest_text(const std::vector<ManifestEntry>& entries) {
  std::string text;
  for (const ManifestEntry& e : entries) text += std::to_string(e.length) + ' ' + e.path + '\n';
  return text;
}

namespace {

// Far above the manifest of a world of centuries (a line a file, some ten
// thousand files): a larger one is none of the game's and is not read.
constexpr std::uint64_t kManifestBytesMax = std::uint64_t{16} << 20;

}  // namespace

ManifestRead manifest_read(const std::string& file, const std::function<bool(const std::string&)>& can_hold,
                           std::vector<ManifestEntry>& out) {
  std::vector<std::uint8_t> bytes;
  switch (file_read_within(file.c_str(), kManifestBytesMax, bytes)) {
    case file_read_ok: break;
    case file_read_refused: return ManifestRead::bad;
    default: return ManifestRead::none;
  }
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    // A last line without its newline is refused, which catches a manifest cut off in the middle
    // of a line.
    if (end == std::string_view::npos) return ManifestRead::bad;
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    // The first space splits the line, so the path itself may contain spaces.
    const std::size_t space = line.find(' ');
    if (space == 0 || space == std::string_view::npos || space + 1 == line.size()) return ManifestRead::bad;
    std::int64_t length = 0;
    for (const char c : line.substr(0, space)) {
      // Checked before multiplying: a length of at most (INT64_MAX - 9) / 10 still fits after
      // times ten plus nine. "120" runs through 1, 12 and 120.
      if (c < '0' || c > '9' || length > (INT64_MAX - 9) / 10) return ManifestRead::bad;
      length = length * 10 + (c - '0');
    }
    std::string path(line.substr(space + 1));
    if (!can_hold(path)) return ManifestRead::bad;
    // Entries read before a bad line stay in `out`, so it counts only when the result is read.
    out.push_back({std::move(path), length});
  }
  return ManifestRead::read;
}

std::string manifest_fault(const std::string& root, const std::vector<ManifestEntry>& entries, bool exact) {
  for (const ManifestEntry& e : entries) {
    const std::string file = path_join(root, e.path);
    const std::int64_t length = file_length(file);
    if (plat::path_through_link(file.c_str()) || !file_exists(file) || length < e.length ||
        (exact && length != e.length)) {
      return e.path;
    }
  }
  return "";
}
