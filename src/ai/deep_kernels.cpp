// The kernel sets: deep_lanes.inc compiled for 2 doubles (any x86-64), and,
// in their own target regions, for 4 (AVX2) and 8 (AVX-512F); the processor's
// features pick one at start-up. This file is compiled with
// -ffp-contract=off (CMakeLists.txt): with the wider instruction sets the
// compiler could otherwise fuse a multiply and its add into one differently
// rounded instruction. It is optimised in every build, so that the tests run
// the code the game runs.
#include "ai/deep_kernels.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "ai/deep_exp.h"

namespace deep_lanes2 {
constexpr int kLanes = 2;
#include "ai/deep_lanes.inc"
}  // namespace deep_lanes2

#if defined(__x86_64__)
#define SORELUND_DEEP_WIDE 1
#pragma GCC push_options
#pragma GCC target("avx2")
namespace deep_lanes4 {
constexpr int kLanes = 4;
#include "ai/deep_lanes.inc"
}  // namespace deep_lanes4
#pragma GCC pop_options

#pragma GCC push_options
#pragma GCC target("avx512f")
namespace deep_lanes8 {
constexpr int kLanes = 8;
#include "ai/deep_lanes.inc"
}  // namespace deep_lanes8
#pragma GCC pop_options
#endif

namespace {
#define SORELUND_DEEP_SET(ns, fused)                                                                     \
  DeepKernels {                                                                                          \
    &ns::hidden_sums, &ns::activations, &ns::output_sums, &ns::hidden_deltas, &ns::input_updates, fused, \
        &ns::all_finite, &ns::zero_sensitive, &ns::exponentials                                          \
  }
constexpr DeepKernels kLanes2 = SORELUND_DEEP_SET(deep_lanes2, nullptr);
#ifdef SORELUND_DEEP_WIDE
constexpr DeepKernels kLanes4 = SORELUND_DEEP_SET(deep_lanes4, nullptr);
constexpr DeepKernels kLanes8 = SORELUND_DEEP_SET(deep_lanes8, &deep_lanes8::update_and_sums<>);
#endif
#undef SORELUND_DEEP_SET

const DeepKernels* set_of(DeepPath path) {
#ifdef SORELUND_DEEP_WIDE
  if (path == DeepPath::avx2) return &kLanes4;
  if (path == DeepPath::avx512) return &kLanes8;
#endif
  return path == DeepPath::baseline ? &kLanes2 : nullptr;
}
}  // namespace

// Constant-initialised, so a pass run before the choice below uses the
// baseline set.
const DeepKernels* deep_kernels = &kLanes2;

const char* deep_path_name(DeepPath path) {
  switch (path) {
    case DeepPath::avx2: return "avx2";
    case DeepPath::avx512: return "avx512";
    default: return "baseline";
  }
}

bool deep_path_supported(DeepPath path) {
  if (set_of(path) == nullptr) return false;
#ifdef SORELUND_DEEP_WIDE
  __builtin_cpu_init();  // also when called from a static initialiser
  if (path == DeepPath::avx2) return __builtin_cpu_supports("avx2");
  if (path == DeepPath::avx512) return __builtin_cpu_supports("avx512f");
#endif
  return true;
}

DeepPath deep_path_best() {
  DeepPath best = DeepPath::baseline;
  for (DeepPath path : kDeepPaths)
    if (deep_path_supported(path)) best = path;
  return best;
}

bool deep_path_use(DeepPath path) {
  if (!deep_path_supported(path)) return false;
  deep_kernels = set_of(path);
  return true;
}

DeepPath deep_path_in_use() {
  for (DeepPath path : kDeepPaths)
    if (set_of(path) == deep_kernels) return path;
  return DeepPath::baseline;
}

namespace {
[[maybe_unused]] const bool chosen = deep_path_use(deep_path_best());
}  // namespace
