// The user wrestler file user_rikisi/r_<name>.qvr: a wrestler's 70 ability
// values as little-endian signed 32-bit integers, 280 bytes, no header. The
// position table and the writer serve every writer of the format (the user
// wrestler files and the retired wrestlers' export); the check serves the load.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/rikisi.h"

inline constexpr int kUserRikisiValues = 70;
inline constexpr std::size_t kUserRikisiFileBytes = 280;
// The position that holds the larger of nebari and its potential.
inline constexpr int kUserRikisiNebariPotential = 60;

using NouryokuMember = std::int32_t NouryokuBlock::*;

// One position of the file: the value it carries, and the range a loaded
// value must lie in (the editor's top plus the stable bonus; kUserRikisiNoFloor
// for the stamina values that ageing takes below 0).
struct UserRikisiPosition {
  NouryokuMember value;
  std::int32_t top;
  std::int32_t floor;
};
inline constexpr std::int32_t kUserRikisiNoFloor = INT32_MIN;

// Positions 0-36: the current values in the order of the ability columns, the
// derived agility and stamina among them, ganko in its stored form; 37-69: the
// potentials in the same order, agility and stamina as their bases, the four
// single values left out.
extern const std::array<UserRikisiPosition, kUserRikisiValues> user_rikisi_positions;

// The file of a wrestler's abilities.
std::array<std::uint8_t, kUserRikisiFileBytes> user_rikisi_file_bytes(const NouryokuBlock& n);
// True when `bytes` is a whole file whose values a wrestler of this world can
// hold: each within its position's range, every top raised by `bonus` (the
// largest stable bonus of the world).
bool user_rikisi_file_valid(const std::uint8_t* bytes, std::size_t size, std::int32_t bonus);
// Puts a checked file's values into `n`, each as it stands.
void user_rikisi_file_apply(const std::uint8_t* bytes, NouryokuBlock& n);
