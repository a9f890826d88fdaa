// One champions tournament of 512 wrestlers and 511 bouts, fast-forwarded
// and headless, on a whole new world in full memory mode with the network
// on, as the season runs it in August.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "ai/deep.h"
#include "ai/mt.h"
#include "model/learning.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/test_support.h"
#include "season/champions_tournament.h"
#include "support/generated_world.h"
#include "bench_support.h"
#include "full_memory_world.h"

namespace {

void BM_ChampionsTournament(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  if (!bench_support::full_memory_world_found(20240611)) {
    state.SkipWithError("the new world did not complete");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    // August of a tournament year, fast-forwarding far ahead: no screen waits.
    month = 8;
    year = std::max(1, tournament_year_settei) * 10;
    bench_support::fast_forward_years_ahead(50);
    game_state = kGameStateRunning;
    const std::int32_t before = tournament_count;
    state.ResumeTiming();
    tournament_run();
    if (tournament_count != before + 1) {
      state.SkipWithError("the tournament did not complete");
      break;
    }
  }
  learning_state_reset();
}
BENCHMARK(BM_ChampionsTournament)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
