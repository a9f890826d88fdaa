// A manifest of files: one line a file, its length in bytes, a space and its
// game path below the manifest's root. The commit of the working save and
// every save slot keep one; the same reader and the same check stand behind
// Continue and a slot load, so both refuse a damaged file before anything
// changes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct ManifestEntry {
  std::string path;     // below the root
  std::int64_t length;  // bytes when written
};

std::string manifest_text(const std::vector<ManifestEntry>& entries);

enum class ManifestRead { none, bad, read };
// The manifest file read into `out`: none when it cannot be read, bad when a
// line is not "<digits> <path>" or names a path `can_hold` refuses.
ManifestRead manifest_read(const std::string& file, const std::function<bool(const std::string&)>& can_hold,
                           std::vector<ManifestEntry>& out);

// The first entry whose file below `root` is not whole: missing, not a plain
// file, reached through a link, shorter than its length (and with `exact`,
// longer). Its path below the root, or "" when every one is whole.
std::string manifest_fault(const std::string& root, const std::vector<ManifestEntry>& entries, bool exact);
