#include "ai/mt.h"

#include <random>

#include "model/world_reset.h"

namespace {
// std::mt19937 is the published MT19937 with its standard seeding
// (multiplier 1812433253); default-constructed it is seeded with 5489, as an
// unseeded generator must be.
constexpr std::uint32_t kUnseeded = 5489u;
std::mt19937 generator(kUnseeded);
void generator_program_start() { generator.seed(kUnseeded); }
[[maybe_unused]] const bool registered = world_reset_register(&generator_program_start);
}  // namespace

void mt_seed(std::uint32_t seed) { generator.seed(seed); }
std::uint32_t mt_generate_u32() { return static_cast<std::uint32_t>(generator()); }
double mt_real_from_u32(std::uint32_t u) { return (static_cast<double>(u) + 0.5) / 4294967296.0; }
double mt_generate_real() { return mt_real_from_u32(mt_generate_u32()); }
