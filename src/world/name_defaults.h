// The built-in ring-name fragment lists and the hometown labels, generated at
// build time from assets/names.
#pragma once

#include <array>

// The front and back fragment defaults: 100 distinct single kanji, CP932.
extern const std::array<const char*, 100> kFragmentDefaults;
// The middle fragment defaults: 2724 place names of one to four double-byte characters, CP932, north to south.
extern const std::array<const char*, 2724> kMidDefaults;
// The short labels of the English hometown table: an English row that begins
// with kHometownLabelPrefixes[i] (a group's name and the space after it) is
// labelled kHometownLabels[i] (at most 6 ASCII characters). One entry for each
// of the 53 groups.
extern const std::array<const char*, 53> kHometownLabelPrefixes;
extern const std::array<const char*, 53> kHometownLabels;
