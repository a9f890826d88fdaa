// Fast-forwarded years of the season cycle, headless, split by part (see
// season_split.h): one year, and ten years in one run.
#include <benchmark/benchmark.h>

#include <string>

#include "model/learning.h"
#include "bench_support.h"
#include "season_split.h"

namespace {

using bench_support::season_split;

// One year; the counters are its parts in milliseconds. The time is the
// run's alone, without the founding.
void BM_FastForwardYear(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  for (auto _ : state) {
    if (!bench_support::season_world_years_run(state, 1)) break;
    state.SetIterationTime(season_split.total());
    season_split.count_parts(state);
  }
  learning_state_reset();
}
BENCHMARK(BM_FastForwardYear)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Ten years in one run; the counters are each year in milliseconds and the
// tenth year over the first, on the clock and in the game thread's processor
// time.
void BM_FastForwardTenYears(benchmark::State& state) {
  constexpr int kYears = 10;
  const bench_support::Folder folder(bench_support::Holds::supplied);
  for (auto _ : state) {
    if (!bench_support::season_world_years_run(state, kYears)) break;
    const std::vector<double>& years = season_split.years;
    if (years.size() != kYears) {
      state.SkipWithError("the years were not counted");
      break;
    }
    for (int y = 0; y < kYears; ++y) {
      state.counters["year" + std::string(y + 1 < 10 ? "0" : "") + std::to_string(y + 1)] = years[y] * 1e3;
    }
    state.SetIterationTime(season_split.total());
    state.counters["tenth/first"] = years[kYears - 1] / years[0];
    const std::vector<double>& cpu = season_split.cpu_years;
    state.counters["tenth/first_cpu"] = cpu[kYears - 1] / cpu[0];
    state.counters["thread_cpu"] = season_split.cpu_seconds * 1e3;
  }
  learning_state_reset();
}
BENCHMARK(BM_FastForwardTenYears)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
