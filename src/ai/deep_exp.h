// The constants of the network kernels' exponential (deep_lanes.inc): exp(x)
// = 2^(k/N) * exp(r) with k the integer nearest x * N / ln 2 and r = x - k *
// ln 2 / N, a table of 2^(i/N) for i < N as pairs of doubles, and ln 2 / N in
// two parts of which the first times any |k| < 2^18 is exact. The table is
// worked out here at compile time in arithmetic of two doubles to a value.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace deep_exp {

inline constexpr int kTableBits = 8;
inline constexpr int kTable = 1 << kTableBits;  // N

// The double nearest ln 2, and ln 2 less it (to about 2^-108).
inline constexpr double kLn2Hi = 0x1.62e42fefa39efp-1;
inline constexpr double kLn2Lo = 0x1.abc9e3b39803fp-56;

// ln 2 / N with its last 18 bits cleared: 35 significant bits, so that k *
// kStepHi is exact for |k| < 2^18 (|x| <= 500 gives |k| <= 184,665).
inline constexpr double kStepHi =
    std::bit_cast<double>(std::bit_cast<std::uint64_t>(kLn2Hi / kTable) & ~((std::uint64_t{1} << 18) - 1));
// ln 2 / N - kStepHi: the cleared bits (exact) plus the rest of ln 2 / N.
inline constexpr double kStepLo = (kLn2Hi / kTable - kStepHi) + kLn2Lo / kTable;
inline constexpr double kInvStep = kTable / kLn2Hi;  // N / ln 2, rounded

// A value as the unevaluated sum hi + lo, |lo| <= half an ulp of hi.
struct Pair {
  double hi, lo;
};

namespace detail {
constexpr Pair fast_two_sum(double a, double b) {  // exact when |a| >= |b|
  const double s = a + b;
  return {s, b - (s - a)};
}
// a = hi + lo with each part of at most 26 significant bits.
constexpr Pair split(double a) {
  const double c = 134217729.0 * a;  // 2^27 + 1
  const double hi = c - (c - a);
  return {hi, a - hi};
}
constexpr Pair two_product(double a, double b) {  // a * b exactly
  const double p = a * b;
  const Pair x = split(a);
  const Pair y = split(b);
  return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}
constexpr Pair multiply(Pair a, Pair b) {
  const Pair p = two_product(a.hi, b.hi);
  return fast_two_sum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}
// The square root of a in [1, 2]: Newton's steps in doubles, then one in
// two doubles.
constexpr Pair square_root(Pair a) {
  double y = 1.25;
  for (int i = 0; i < 8; ++i) y = 0.5 * (y + a.hi / y);
  const Pair yy = two_product(y, y);
  const double rest = ((a.hi - yy.hi) - yy.lo) + a.lo;
  return fast_two_sum(y, rest / (2.0 * y));
}

constexpr std::array<Pair, kTable> powers() {
  // roots[b] = 2^(2^b / N), from sqrt(2) down.
  std::array<Pair, kTableBits> roots{};
  Pair r{2.0, 0.0};
  for (int b = kTableBits - 1; b >= 0; --b) roots[static_cast<std::size_t>(b)] = r = square_root(r);
  std::array<Pair, kTable> t{};
  for (int i = 0; i < kTable; ++i) {
    Pair p{1.0, 0.0};
    for (int b = 0; b < kTableBits; ++b)
      if ((i >> b & 1) != 0) p = multiply(p, roots[static_cast<std::size_t>(b)]);
    t[static_cast<std::size_t>(i)] = p;
  }
  return t;
}
}  // namespace detail

// kPowers[i] = 2^(i/N) to within 2^-97 of it (tests/ai/deep_exp_test.cpp
// checks each against exact arithmetic).
inline constexpr std::array<Pair, kTable> kPowers = detail::powers();

}  // namespace deep_exp
