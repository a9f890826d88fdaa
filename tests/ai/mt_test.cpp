// The network's MT19937 generator against the published reference sequence.
#include <gtest/gtest.h>

#include <cstdint>

#include "ai/mt.h"

namespace {

constexpr std::uint32_t kReference5489[] = {3499211612u, 581869302u, 3890346734u, 3586334585u, 545404204u};

TEST(Mt19937, SeedGivesThePublishedSequence) {
  mt_seed(5489u);
  for (std::uint32_t expected : kReference5489) EXPECT_EQ(mt_generate_u32(), expected);
  // Seeding again restarts the sequence after the five draws above; the loop then discards 9999
  // outputs, so the next draw is the 10000th.
  mt_seed(5489u);
  for (int i = 1; i < 10000; ++i) mt_generate_u32();
  EXPECT_EQ(mt_generate_u32(), 4123659995u);  // the 10000th output
}

TEST(Mt19937, RealsStayInsideTheOpenInterval) {
  // Both ends fit (u + 0.5) / 2^32: input 0 lands half a step above 0, and 4294967295 lands half a
  // step below 1.
  EXPECT_DOUBLE_EQ(mt_real_from_u32(0), 0.5 / 4294967296.0);
  EXPECT_DOUBLE_EQ(mt_real_from_u32(0xFFFFFFFFu), 1.0 - 0.5 / 4294967296.0);
  EXPECT_LT(mt_real_from_u32(0xFFFFFFFFu), 1.0);
  mt_seed(1u);
  for (int i = 0; i < 1000; ++i) {
    const double r = mt_generate_real();
    ASSERT_GT(r, 0.0);
    ASSERT_LT(r, 1.0);
  }
}

}  // namespace
