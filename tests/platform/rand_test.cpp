// GetRand: bounds, seeding, the scripted source and the bound record.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <vector>

#include "platform/core.h"
#include "platform/kit.h"
#include "platform/test_support.h"

namespace {

namespace t = plat::test;

// Checks GetRand against each source it can draw from: a seed set by the test, a seed read from
// the environment at the first draw after a state reset, and a script of values that is used up
// before the generator is asked again. The generator, the script and the record of bounds are
// shared state, so t::reset() runs on both sides of each test. The environment variable outlives
// that reset and is removed separately, or it could seed a later test.
class Rand : public ::testing::Test {
 protected:
  void SetUp() override { t::reset(); }
  void TearDown() override {
    unsetenv("SORELUND_SEED");
    t::reset();
  }
};

std::vector<int> draws(const std::vector<int>& bounds) {
  std::vector<int> out;
  for (int n : bounds) out.push_back(GetRand(n));
  return out;
}

TEST_F(Rand, NonPositiveBoundsGiveZero) {
  t::seed_rand(1);
  for (int n : {0, -1, -100, INT_MIN}) {
    for (int i = 0; i < 50; ++i) ASSERT_EQ(GetRand(n), 0) << n;
  }
}

TEST_F(Rand, DrawsCoverTheWholeInclusiveRangeEvenly) {
  t::seed_rand(2);
  struct Case {
    int n;
    int draws;
  };
  // The draws give each value an expected count of 2000, 10000 and 2000. With 2000 expected the
  // standard deviation is about 45, so the 10% margin of 200 is wide, and the fixed seed makes the
  // outcome repeatable.
  for (const Case c : {Case{1, 4000}, Case{5, 60000}, Case{36, 74000}}) {
    // The bound is inclusive, so n = 5 needs six counters.
    std::vector<int> counts(static_cast<std::size_t>(c.n) + 1, 0);
    for (int i = 0; i < c.draws; ++i) {
      const int v = GetRand(c.n);
      ASSERT_GE(v, 0);
      ASSERT_LE(v, c.n);
      ++counts[static_cast<std::size_t>(v)];
    }
    const double expected = static_cast<double>(c.draws) / (c.n + 1);
    for (std::size_t v = 0; v < counts.size(); ++v) {
      EXPECT_NEAR(counts[v], expected, expected * 0.1) << "n=" << c.n << " value " << v;
    }
  }
}

TEST_F(Rand, LargeBoundsReachTheUpperHalf) {
  t::seed_rand(3);
  bool upper = false;
  for (int i = 0; i < 200; ++i) {
    // With this bound n + 1 does not fit in an int. A generator giving only 15 or 16 bits would
    // never pass the halfway mark, while an even one misses it 200 times in a row with a chance of
    // 2^-200.
    const int v = GetRand(INT_MAX);
    ASSERT_GE(v, 0);
    upper = upper || v > INT_MAX / 2;
  }
  EXPECT_TRUE(upper);
}

TEST_F(Rand, SeedDeterminesTheSequence) {
  const std::vector<int> bounds = {10, 0, 99, 1, 65535, -3, 7, 1000000};
  t::seed_rand(42);
  const std::vector<int> a = draws(bounds);
  t::seed_rand(42);
  EXPECT_EQ(draws(bounds), a);
  t::seed_rand(43);
  EXPECT_NE(draws(bounds), a);

  // A draw with n <= 0 still takes one value from the generator.
  t::seed_rand(7);
  GetRand(0);
  const int after_zero = GetRand(1000000);
  t::seed_rand(7);
  GetRand(5);
  EXPECT_EQ(GetRand(1000000), after_zero);
}

TEST_F(Rand, EnvironmentSeedIsUsedAtFirstDraw) {
  const std::vector<int> bounds = {100, 100, 100, 100, 100, 100};
  t::seed_rand(12345);
  const std::vector<int> seeded = draws(bounds);
  setenv("SORELUND_SEED", "12345", 1);
  // Makes the next draw count as the first again, which is when the variable is read.
  plat::reset_rand_state();
  EXPECT_EQ(draws(bounds), seeded);
  setenv("SORELUND_SEED", "not a number", 1);
  plat::reset_rand_state();
  // Text that is no number must still lead to a repeatable sequence: the second run after a reset
  // has to match this one.
  const std::vector<int> text = draws(bounds);
  plat::reset_rand_state();
  EXPECT_EQ(draws(bounds), text);
}

TEST_F(Rand, ScriptedValuesComeAsGivenThenTheGenerator) {
  t::seed_rand(9);
  t::script_rand({3, 0, 99, 5});
  EXPECT_EQ(t::scripted_left(), 4);
  EXPECT_EQ(GetRand(5), 3);
  EXPECT_EQ(GetRand(1), 0);
  EXPECT_EQ(GetRand(2), 99);  // as given, even outside the bound
  EXPECT_EQ(GetRand(0), 5);
  EXPECT_EQ(t::scripted_left(), 0);
  // The script did not consume the generator.
  const int next = GetRand(1000000);
  t::seed_rand(9);
  EXPECT_EQ(GetRand(1000000), next);
  // Scripted and generated draws are both recorded, with the bound as passed. Scripting alone
  // switched the recording on, and seed_rand in between did not clear it.
  EXPECT_EQ(t::rand_bounds(), (std::vector<int>{5, 1, 2, 0, 1000000, 1000000}));
  t::clear_rand_record();
  EXPECT_TRUE(t::rand_bounds().empty());
}

TEST_F(Rand, BoundsAreRecordedOnlyWhenAsked) {
  GetRand(4);
  EXPECT_TRUE(t::rand_bounds().empty());
  t::record_rand_bounds(true);
  GetRand(4);
  GetRand(-2);
  // Stops the recording but keeps what was recorded, so the bound 8 below is absent while 4 and -2
  // remain.
  t::record_rand_bounds(false);
  GetRand(8);
  EXPECT_EQ(t::rand_bounds(), (std::vector<int>{4, -2}));
  t::reset();
  EXPECT_TRUE(t::rand_bounds().empty());
  t::script_rand({1});
  EXPECT_EQ(t::scripted_left(), 1);
  t::reset();
  EXPECT_EQ(t::scripted_left(), 0);
}

}  // namespace
