// The network's inner loops, one set per instruction set, the widest one the
// processor offers chosen once at start-up. Every set gives the same bits: a
// vector lane carries one sum through the same rounded multiplies and adds,
// in the same order, as the loop written one value at a time; nothing is
// fused or reassociated.
#pragma once

#include <array>
#include <cstdint>

#include "ai/deep.h"

using DeepOutRow = std::array<double, kDeepOutputs>;
static_assert(sizeof(DeepOutRow) == kDeepOutputs * sizeof(double));

// What update_and_sums does with a row: update it, add it to the sums, or both.
inline constexpr std::uint8_t kDeepRowUpdate = 1;
inline constexpr std::uint8_t kDeepRowSum = 2;

struct DeepKernels {
  // h[j] = bias[j] + xs[0] * rows[0][j] + ... + xs[row_count-1] * rows[row_count-1][j]
  // for j < n, the terms added in that order.
  void (*hidden_sums)(const double* bias, const double* const* rows, const double* xs, int row_count, int n, double* h);
  // v[j] = 0 below -500, 1 above 500, sigmoid(v[j]) between, for j < n.
  void (*activations)(double* v, int n);
  // sum[k] = b_out[k] + h[0] * w_out[0][k] + ... + h[n-1] * w_out[n-1][k].
  void (*output_sums)(const double* b_out, const DeepOutRow* w_out, const double* h, int n, double* sum);
  // d[j] = (1 - h[j]) * h[j] * (e[0] * w_out[j][0] + ... + e[28] * w_out[j][28])
  // on the row as it was, then w_out[j][k] += (rate * h[j]) * e[k].
  void (*hidden_deltas)(DeepOutRow* w_out, const double* e, const double* h, double rate, int n, double* d);
  // rows[r][j] += (rate * xs[r]) * d[j] for r < row_count and b_hidden[j] +=
  // rate * d[j], for j < n.
  void (*input_updates)(double* const* rows, const double* xs, int row_count, double* b_hidden, double rate,
                        const double* d, int n);
  // The training step's input_updates and the next forward pass's
  // hidden_sums in one pass over the rows: b_hidden[j] += rate * d[j] and h[j]
  // = b_hidden[j], then for the rows r of row_count, in input order, as
  // kinds[r] says: rows[r][j] += steps[r] * d[j] (steps[r] being rate times
  // the step's input) and h[j] += xs[r] * rows[r][j], for j < n. Null on the
  // sets of 16 vector registers, whose blocks would hold too few units to
  // gain from the single pass: the two run apart there.
  void (*update_and_sums)(double* const* rows, const double* steps, const double* xs, const std::uint8_t* kinds,
                          int row_count, double* b_hidden, double rate, const double* d, int n, double* h);
  // d[0 .. n-1] all finite.
  bool (*all_finite)(const double* d, int n);
  // w[0 .. n-1] holds a -0.0 or a NaN.
  bool (*zero_sensitive)(const double* w, int n);
  // out[j] = std::exp(x[j]) for j < n, each x[j] in [-500, 500] (out may be
  // x); the count of values left to std::exp itself (the activations take
  // their exponentials the same way).
  int (*exponentials)(const double* x, int n, double* out);
};

// The set in use.
extern const DeepKernels* deep_kernels;

enum class DeepPath { baseline, avx2, avx512 };  // 2, 4 and 8 doubles to a vector
inline constexpr DeepPath kDeepPaths[] = {DeepPath::baseline, DeepPath::avx2, DeepPath::avx512};

// "baseline", "avx2" or "avx512".
const char* deep_path_name(DeepPath path);
bool deep_path_supported(DeepPath path);
// The widest path the processor supports (the one start-up selects).
DeepPath deep_path_best();
// Selects a path the processor supports; false, and nothing changes, for one
// it does not. Tests and benchmarks compare the paths through it.
bool deep_path_use(DeepPath path);
DeepPath deep_path_in_use();
