// The charge-pattern and style tables (data/tatiaipattern.dat,
// data/wazapattern.dat and their English twins) from assets/names/patterns.tsv.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tool {

inline constexpr int tatiai_patterns = 20;
inline constexpr int tatiai_name_bytes = 31;
inline constexpr int tatiai_file_bytes = 780;
inline constexpr int style_rows = 100;
inline constexpr int styles_used = 24;
inline constexpr int style_slots = 5;
inline constexpr int style_phases = 3;
inline constexpr int style_name_bytes = 32;
inline constexpr int waza_file_bytes = 15200;
inline constexpr int unlimited_uses = 999;

struct PatternFiles {
  std::string tatiai_jpn, tatiai_eng, waza_jpn, waza_eng;  // the four file images
};

// Parses the "[tachiai]" and "[styles]" sections (see the source's header)
// and builds the four images. Every one of the 20 patterns and 24 styles must
// be given once; actions must fit their phase and limits be 1-10 or 999.
// Errors carry file:line.
bool pattern_files_build(std::string_view content, const std::string& name, PatternFiles& out,
                         std::vector<std::string>& errors);

}  // namespace tool
