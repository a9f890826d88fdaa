// The built-in ring-name fragment lists and the hometown labels, generated at
// build time from assets/names.
#pragma once

#include <array>

// The front and back fragment defaults: 100 distinct single kanji, CP932.
extern const std::array<const char*, 100> kFragmentDefaults;
// The middle fragment defaults: 2724 place names of one to four double-byte characters, CP932, north to south.
extern const std::array<const char*, 2724> kMidDefaults;
// The short hometown labels, CP932: a hometown row that begins with
// kHometownLabelPrefixes[i] (a group's name in either language, with the
// space that follows it where the row has one) is labelled kHometownLabels[i]
// (at most 6 bytes). Two entries for each of the 53 groups.
extern const std::array<const char*, 106> kHometownLabelPrefixes;
extern const std::array<const char*, 106> kHometownLabels;
