// The built-in ring-name fragment lists and the hometown labels, generated at
// build time from assets/names.
#pragma once

#include <array>
#include <cstddef>

// The front and back fragment defaults: 100 distinct single kanji, CP932.
extern const std::array<const char*, 100> kFragmentDefaults;
// The middle fragment defaults: 2724 ring-name fragments of one to three kanji, CP932, one for each hometown row
// in its order.
extern const std::array<const char*, 2724> kMidDefaults;
// The short labels of the hometown tables: a row that begins with
// kHometownLabelPrefixes[i] is labelled kHometownLabels[i] (at most 6 bytes),
// a short form of kHometownLabelGroups[i]. One English entry for each of the
// 53 groups (its name and the space after it: "Saitama " is "Saita."), then
// one Japanese entry for each of the 6 countries (its name and "・":
// "モンゴル・" is "蒙古"); a Japanese prefecture row is labelled by its
// first six bytes.
inline constexpr std::size_t kHometownLabelCount = 53 + 6;
extern const std::array<const char*, kHometownLabelCount> kHometownLabelPrefixes;
extern const std::array<const char*, kHometownLabelCount> kHometownLabels;
extern const std::array<const char*, kHometownLabelCount> kHometownLabelGroups;
