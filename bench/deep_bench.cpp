// The network at its full 1024 hidden units and at the game's default 64: one
// forward pass, and one forward pass with its training step taken together
// and apart, on each instruction set the processor offers (first argument: 0
// the baseline, 1 AVX2, 2 AVX-512; second: the hidden units), and a whole
// bout's training on the widest at both sizes. Then the kernels' exponential
// over 1024 values on each set beside std::exp, after checking it against
// std::exp's bits over four million values (a mismatch fails the run; the
// share left to std::exp is the counter "library").
#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "ai/deep.h"
#include "ai/deep_kernels.h"
#include "ai/deep_log.h"
#include "ai/mt.h"
#include "bout/engine/bout.h"
#include "model/world.h"

namespace {

void network_make(int units = kDeepHiddenMax) {
  world_state_reset();
  deepAIsettei = {0.001, units, 1};
  mt_seed(7u);
  deep_init_weights();
  for (int i = 0; i < kDeepInputs; ++i) deep_x[static_cast<std::size_t>(i)] = (i % 5) * 0.2;
  deep_t = {};
  deep_t[12] = 1.0;
}

// Selects the path of the benchmark's argument; false (the run skipped) when
// the processor lacks it.
bool path_use(benchmark::State& state) {
  if (deep_path_use(kDeepPaths[state.range(0)])) return true;
  state.SkipWithError("the processor lacks this instruction set");
  return false;
}

// Runs `pass` as the timed loop on the path and at the hidden units of the
// benchmark's arguments, after `prepare`; the widest path is selected again
// afterwards.
template <class Prepare, class Pass>
void on_path(benchmark::State& state, Prepare prepare, Pass pass) {
  network_make(static_cast<int>(state.range(1)));
  if (path_use(state)) {
    prepare();
    for (auto _ : state) {
      pass();
      benchmark::ClobberMemory();
    }
  }
  deep_path_use(deep_path_best());
}
void every_path(benchmark::internal::Benchmark* b) {
  b->ArgsProduct({{0, 1, 2}, {kDeepHiddenMax, kDeepUnitsDefault}})->Unit(benchmark::kMicrosecond);
}

void BM_DeepForward(benchmark::State& state) {
  on_path(
      state, [] {}, [] { deep_forward_run(); });
}
BENCHMARK(BM_DeepForward)->Apply(every_path);

// A forward pass and its training step as a bout's training runs them: each
// step taken together with the next example's forward pass (here on the same
// inputs).
void BM_DeepForwardAndTrain(benchmark::State& state) {
  std::array<double, kDeepInputs> x;
  on_path(
      state,
      [&] {
        x = deep_x;
        deep_forward_run();
      },
      [&] { deep_backprop_then_forward(false, false, x); });
}
BENCHMARK(BM_DeepForwardAndTrain)->Apply(every_path);

// The same two passes called apart (the forward pass, then the training step
// alone), as a bout's first and last examples run them.
void BM_DeepForwardThenTrain(benchmark::State& state) {
  on_path(
      state, [] {},
      [] {
        deep_forward_run();
        deep_backprop_run(false, false);
      });
}
BENCHMARK(BM_DeepForwardThenTrain)->Apply(every_path);

// A bout of 60 steps, half of them the winner's: the charge and up to 30
// examples (argument: the hidden units).
void BM_DeepTrainBout(benchmark::State& state) {
  network_make(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    deep_log_reset();
    for (int s = 1; s <= 60; ++s) {
      deep_log_advance();
      acting_rikisi = s % 2 == 0 ? 3 : 4;
      other_rikisi = s % 2 == 0 ? 4 : 3;
      bout_context.phase = kKumiai;
      bout_context.ring_pos = s % 7 - 3;
      bout_context.balance_self = s % 10;
      deep_log_step_state();
      deep_log_step_action(4 + s % 18);
    }
    deep_log.win_side = 1;
    deep_log.train_rikisi = 3;
    deep_log.lose_rikisi = 4;
    state.ResumeTiming();
    deep_train_bout();
  }
}
BENCHMARK(BM_DeepTrainBout)->Arg(kDeepHiddenMax)->Arg(kDeepUnitsDefault)->Unit(benchmark::kMicrosecond);

std::vector<double> exp_values(std::size_t count, std::uint64_t seed) {
  std::mt19937_64 bits{seed};
  std::vector<double> x(count);
  for (double& v : x) v = -500.0 + 1000.0 * static_cast<double>(bits() >> 11) * 0x1p-53;
  return x;
}

void BM_DeepExponentials(benchmark::State& state) {
  if (!path_use(state)) return;
  {
    const std::vector<double> x = exp_values(4'000'000, 99u);
    std::vector<double> out(x.size());
    const int library = deep_kernels->exponentials(x.data(), static_cast<int>(x.size()), out.data());
    for (std::size_t i = 0; i < x.size(); ++i) {
      if (std::bit_cast<std::uint64_t>(out[i]) != std::bit_cast<std::uint64_t>(std::exp(x[i]))) {
        state.SkipWithError("a result differs from std::exp's");
        deep_path_use(deep_path_best());
        return;
      }
    }
    state.counters["library"] = static_cast<double>(library) / static_cast<double>(x.size());
  }
  const std::vector<double> x = exp_values(kDeepHiddenMax, 5u);
  std::vector<double> out(x.size());
  for (auto _ : state) {
    deep_kernels->exponentials(x.data(), kDeepHiddenMax, out.data());
    benchmark::DoNotOptimize(out.data());
  }
  deep_path_use(deep_path_best());
}
BENCHMARK(BM_DeepExponentials)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_LibraryExponentials(benchmark::State& state) {
  const std::vector<double> x = exp_values(kDeepHiddenMax, 5u);
  std::vector<double> out(x.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < x.size(); ++i) out[i] = std::exp(x[i]);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_LibraryExponentials)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
