#include "ai/mt.h"

#include <random>

namespace {
// std::mt19937 is the standard MT19937 with the standard seeding of its
// 624-word state, so its outputs match every other MT19937.
std::mt19937 generator(5489u);
}  // namespace

void mt_seed(std::uint32_t seed) { generator.seed(seed); }
std::uint32_t mt_generate_u32() { return static_cast<std::uint32_t>(generator()); }
double mt_generate_real() { return (static_cast<double>(mt_generate_u32()) + 0.5) * (1.0 / 4294967296.0); }
