// The kernels' exponential: its constants against exact arithmetic (128-bit
// floating point), and its results against std::exp's bits on every
// instruction set, with the share it leaves to std::exp.
#include "ai/deep_exp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <random>
#include <vector>

#include "ai/deep_kernels.h"

namespace {

using Quad = __float128;
using namespace deep_exp;

Quad quad_abs(Quad q) { return q < 0 ? -q : q; }

// ln 2 = sum over k >= 1 of 1 / (k 2^k); 140 terms leave less than 2^-140.
Quad ln2_quad() {
  Quad sum = 0;
  Quad power = 1;
  for (int k = 1; k <= 140; ++k) {
    power /= 2;
    sum += power / k;
  }
  return sum;
}

TEST(DeepExpConstants, Ln2AndItsStepsAreExact) {
  const Quad ln2 = ln2_quad();
  EXPECT_TRUE(quad_abs(Quad(kLn2Hi) + Quad(kLn2Lo) - ln2) < std::ldexp(1.0, -106));
  EXPECT_EQ(std::bit_cast<std::uint64_t>(kStepHi) & ((std::uint64_t{1} << 18) - 1), 0u);
  EXPECT_TRUE(quad_abs(Quad(kStepHi) + Quad(kStepLo) - ln2 / kTable) < std::ldexp(1.0, -97));
  // The largest k of |x| <= 500 times the first part is exact.
  const double k = std::nearbyint(500.0 * kInvStep) + 1.0;
  EXPECT_LT(k, 262144.0);
  EXPECT_TRUE(Quad(k * kStepHi) == Quad(k) * Quad(kStepHi));
}

// (hi + lo)^N = 2^i, through eight squarings in 128 bits: within 2^-89 of it
// means within 2^-97 of 2^(i/N) before.
TEST(DeepExpConstants, TableHoldsThePowersOfTwo) {
  for (int i = 0; i < kTable; ++i) {
    SCOPED_TRACE(i);
    const Pair p = kPowers[static_cast<std::size_t>(i)];
    EXPECT_LE(std::fabs(p.lo), std::ldexp(1.0, -53) * p.hi);
    Quad y = Quad(p.hi) + Quad(p.lo);
    for (int b = 0; b < kTableBits; ++b) y = y * y;
    EXPECT_TRUE(quad_abs(y / Quad(std::ldexp(1.0, i)) - 1) < std::ldexp(1.0, -89));
  }
}

class DeepExpPaths : public ::testing::TestWithParam<DeepPath> {
 protected:
  void SetUp() override {
    if (!deep_path_use(GetParam())) GTEST_SKIP() << "the processor lacks this instruction set";
  }
  void TearDown() override { deep_path_use(deep_path_best()); }
};

constexpr int kSpreadFirst = 10;
constexpr int kSpread = 100000;

// 200,000 values over [-500, 500], near 0, near the ends of the table's
// steps, and a few special ones.
std::vector<double> exp_inputs() {
  std::mt19937_64 bits{7281u};
  const auto uniform = [&](double lo, double hi) {
    return lo + (hi - lo) * static_cast<double>(bits() >> 11) * 0x1p-53;
  };
  std::vector<double> x = {0.0, -0.0, 1.0, -1.0, 500.0, -500.0, 0x1p-1074, -0x1p-60, 0x1p-30, 1e-300};
  for (int i = 0; i < kSpread; ++i) x.push_back(uniform(-500.0, 500.0));
  for (int i = 0; i < 40000; ++i) x.push_back(uniform(-1.0, 1.0) * std::ldexp(1.0, -(i % 60)));
  for (int i = 0; i < 40000; ++i) x.push_back(uniform(-20.0, 20.0));
  // k ln 2 / N and the values half a step from it, where k changes.
  for (int i = 0; x.size() < 200000; ++i) {
    const double k = std::floor(uniform(-184000.0, 184000.0));
    const double at = (k + (i % 2 == 0 ? 0.0 : 0.5)) * (kStepHi + kStepLo);
    x.push_back(i % 4 < 2 ? at : std::nextafter(at, i % 4 == 2 ? -1000.0 : 1000.0));
  }
  return x;
}

TEST_P(DeepExpPaths, TheLibrarysBitsAndFewLeftToIt) {
  const std::vector<double> x = exp_inputs();
  std::vector<double> out(x.size());
  // In pieces of several lengths, so that every vector tail is taken too.
  std::size_t at = 0;
  int library = 0;
  for (int piece = 1; at < x.size(); piece = piece % 37 + 1) {
    const int n = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(piece), x.size() - at));
    library += deep_kernels->exponentials(x.data() + at, n, out.data() + at);
    at += static_cast<std::size_t>(n);
  }
  int wrong = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (std::bit_cast<std::uint64_t>(out[i]) == std::bit_cast<std::uint64_t>(std::exp(x[i]))) continue;
    if (++wrong <= 5) ADD_FAILURE() << std::hexfloat << "exp(" << x[i] << ") gave " << out[i];
  }
  EXPECT_EQ(wrong, 0);
  std::cout << library << " of " << x.size() << " left to std::exp\n";
  // At most 5% of values spread over the range (the values at 0, at the
  // steps' ends and those of results near 1 are more often left).
  std::vector<double> spread(x.begin() + kSpreadFirst, x.begin() + kSpreadFirst + kSpread);
  const int spread_library = deep_kernels->exponentials(spread.data(), kSpread, spread.data());
  EXPECT_LT(spread_library, kSpread / 20) << spread_library << " of " << kSpread;
  // In place.
  std::vector<double> again = x;
  deep_kernels->exponentials(again.data(), static_cast<int>(again.size()), again.data());
  EXPECT_EQ(std::memcmp(again.data(), out.data(), out.size() * sizeof(double)), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryInstructionSet, DeepExpPaths, ::testing::ValuesIn(kDeepPaths),
                         [](const ::testing::TestParamInfo<DeepPath>& path) { return deep_path_name(path.param); });

}  // namespace
