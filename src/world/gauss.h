// Whole numbers from a normal distribution, cut off to 0..max by drawing again.
#pragma once

#include <cstdint>

inline constexpr std::int32_t kGaussTryLimit = 1000000;  // tries after the first

// One try of the draw: the integer part (rounded down, for results of 0 or
// more) of mean + sigma * z, z normal by Box-Muller from two GetRand(32766)
// draws (u1 first). Kept as a double: a spread from a hand-edited file may
// put it beyond any integer.
double gauss_draw(std::int32_t mean, std::int32_t sigma);

// A value in 0..max: the integer part (rounded down) of a normal variate with
// the given mean and spread, drawn again while it falls outside. Each try
// costs two GetRand draws. 0 when the player gives up (Esc held after the
// first 1000 tries), when the window is gone (game_state is then 1) and after
// 1,000,001 rejected tries.
std::int32_t gauss_int_generate(std::int32_t max, std::int32_t mean, std::int32_t sigma);
