// Instant bout result used to seed a new world's first ranking list: each side
// is scored against the other as the best of its attack options, no bout steps.
#pragma once

#include <cstdint>

#include "model/rikisi.h"

// Score of wrestler x attacking y: the best of the 17 attack options
// (closed options count as kQuickBoutClosed). Computed in 64 bits so values
// read from files cannot overflow; in range it equals the 32-bit result.
inline constexpr std::int64_t kQuickBoutClosed = -99999;
std::int64_t bout_quick_score(const NouryokuBlock& x, const NouryokuBlock& y);

// 1 when slot a scores higher than slot b, 2 when b does, 0 on equal scores
// (and for a slot outside 0..707). Reads rikisi_table only.
std::int32_t bout_quick_decide(std::int32_t a, std::int32_t b);
