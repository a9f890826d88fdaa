// Sums of abilities, settings and counters are formed in 64 bits and brought
// back into 32 bits here, so they saturate instead of wrapping.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/world_sizes.h"

inline std::int32_t saturate_i32(std::int64_t v) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

inline void saturating_add(std::int32_t& v, std::int64_t d) { v = saturate_i32(std::int64_t{v} + d); }

// Appends decimal digit `digit` (0-9) to a digit run that saturates at the
// int32 maximum instead of overflowing.
inline void digit_push(std::int64_t& value, int digit) {
  value = std::min<std::int64_t>(value * 10 + digit, std::numeric_limits<std::int32_t>::max());
}

// A lifetime count (tournaments, retirements, ...) raised by one and held at
// kLifetimeCountMax, the most a save holds.
inline void lifetime_count_add(std::int32_t& v) {
  v = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{v} + 1, kLifetimeCountMax));
}

// The serial `next` holds, given out; `next` moves on as a lifetime count.
inline std::int32_t serial_take(std::int32_t& next) {
  const std::int32_t serial = next;
  lifetime_count_add(next);
  return serial;
}
