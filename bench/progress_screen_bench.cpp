// The fast-forward progress screen of a tournament's first day on a whole new
// world: the review data read from the end of the ranking-list archive (the
// previous list, its results and the running list) and the review page drawn
// and presented, headless.
#include <benchmark/benchmark.h>

#include "bout/driver/prev_banduke.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "schedule/archive.h"
#include "season/game_main.h"
#include "season/progress_screen.h"
#include "support/generated_world.h"
#include "bench_support.h"
#include "full_memory_world.h"

namespace {

// A new world whose archive ends as on a first day of the withdrawal-aware
// path: a list, its results and the running list after them.
bool world_make() {
  if (!bench_support::short_memory_world_found(12)) return false;
  game_state = kGameStateRunning;
  if (banduke_result_trailer_append(-1, -1, -1, -1) != 1 || banduke_archive_write() != 1) return false;
  bench_support::fast_forward_years_ahead(50);
  year = 2;
  month = 3;
  day = 11;
  kyuujousettei = 1;
  tournament_held_flag = 0;
  return game_state == kGameStateRunning;
}

void BM_ProgressScreenFirstDay(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  if (!world_make()) {
    state.SkipWithError("the new world did not complete");
    return;
  }
  for (auto _ : state) {
    fast_forward_progress_show();
    if (!prev_banduke_loaded || game_state != kGameStateRunning) {
      state.SkipWithError("the review data was not read");
      break;
    }
  }
}
BENCHMARK(BM_ProgressScreenFirstDay)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
