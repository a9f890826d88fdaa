/*
 * Builds and takes apart the game's path strings. These functions work on text alone and never
 * touch the disk.
 */
#include "model/paths.h"

#include <algorithm>
#include <string>

#include "platform/cp932.h"

std::string path_join(std::string_view folder, std::string_view name) {
  std::string path(folder);
  path += '\\';
  path += name;
  return path;
}

std::string numbered_path(std::string_view format, int n) {
  std::string path(format);
  // Replaces the first %d and nothing else: save\save%d with 3 gives save\save3, and a format
  // without one comes back unchanged.
  const std::size_t at = path.find("%d");
  if (at != std::string::npos) path.replace(at, 2, std::to_string(n));
  return path;
}

std::string_view path_name(std::string_view path) {
  const std::size_t sep = path.find_last_of("\\/");
  // A path ending in a separator gives an empty name.
  return sep == std::string_view::npos ? path : path.substr(sep + 1);
}

std::string path_shown(std::string_view path) {
  std::string shown(path);
  std::replace(shown.begin(), shown.end(), '\\', '/');
  return shown;
}

bool path_is_bare_name(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto b = static_cast<unsigned char>(name[i]);
    if (plat::cp932_lead(b)) {
      // Together with the loop's own step, this passes over both bytes of the character.
      ++i;  // a trail byte of 0x5C is not a separator
    } else if (b == '\\' || b == '/') {
      return false;
    }
  }
  return true;
}
