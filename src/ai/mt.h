// The network's own MT19937 generator (used only for its initial weights).
#pragma once

#include <cstdint>

void mt_seed(std::uint32_t seed);
std::uint32_t mt_generate_u32();
double mt_generate_real();  // uniform in the open interval (0, 1)
// The open-interval conversion of one output: (u + 0.5) / 2^32.
double mt_real_from_u32(std::uint32_t u);
