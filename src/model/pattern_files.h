// The supplied charge-pattern and style files (data\tatiaipattern.dat,
// data\wazapattern.dat and their English twins), each a plain struct in its
// stored layout with a field table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "model/field_table.h"
#include "model/saved.h"

// The charge patterns; the loader checks the ranges.
struct TatiaiPatternFile {
  std::array<std::int32_t, kTatiaiPatternCount> nerai;  // 0 TatiaiNerai 0-4 of each pattern
  std::array<std::int32_t, kTatiaiPatternCount> power;  // 80 TatiaiPower 0-3
  std::array<std::array<char, kTatiaiPatternNameBytes>, kTatiaiPatternCount> names;  // 160
};
inline constexpr std::size_t kTatiaiPatternFileBytes = 780;
static_assert(sizeof(TatiaiPatternFile) == kTatiaiPatternFileBytes);
static_assert(offsetof(TatiaiPatternFile, power) == 80);
static_assert(offsetof(TatiaiPatternFile, names) == 160);

// The style file holds the style table as it is kept: per phase the action
// block, then its limit block, then the style names.
inline constexpr std::size_t kWazaPatternFileBytes = 15200;
static_assert(sizeof(WazaPatternTable) == kWazaPatternFileBytes);
static_assert(offsetof(WazaPatternTable, names) == 12000);

std::span<const FieldDesc> tatiai_pattern_file_fields();
std::span<const FieldDesc> waza_pattern_file_fields();
