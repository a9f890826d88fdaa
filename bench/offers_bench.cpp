// One tournament day's bout-arrangement offers between the computer stables,
// fast-forwarded, on a whole new world: the favourites of the first day,
// then a day of requests and answers on the first day's card.
#include <benchmark/benchmark.h>

#include "model/saved.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/test_support.h"
#include "season/offers.h"
#include "support/generated_world.h"
#include "bench_support.h"
#include "full_memory_world.h"

namespace {

bool world_make() {
  if (!bench_support::short_memory_world_found(12)) return false;
  bench_support::fast_forward_years_ahead(50);
  day = 11;
  bout_offer_day_run();  // the favourites
  return game_state == kGameStateRunning;
}

void BM_OfferDay(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  if (!world_make()) {
    state.SkipWithError("the new world did not complete");
    return;
  }
  day = 12;
  for (auto _ : state) bout_offer_day_run();
}
BENCHMARK(BM_OfferDay)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
