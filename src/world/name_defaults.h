// The built-in ring-name fragment lists, generated at build time from assets/names.
#pragma once

#include <array>

// The front and back fragment defaults: 100 distinct single kanji, CP932.
extern const std::array<const char*, 100> kFragmentDefaults;
// The middle fragment defaults: 2724 place names of one to four double-byte characters, CP932, north to south.
extern const std::array<const char*, 2724> kMidDefaults;
