// The next tournament's draft schedule on a full synthetic list (both paths).
#include <benchmark/benchmark.h>

#include "model/shell.h"
#include "model/world.h"
#include "schedule/draft.h"

namespace {

void world_make() {
  world_state_reset();
  for (int p = 0; p < kRikisiCount; ++p) {
    // The list runs backwards, place 0 holding the last table row, so a place and a row index are
    // not interchangeable here.
    banduke_order[p] = kRikisiCount - 1 - p;
    rikisi_table[banduke_order[p]].heyaID = static_cast<std::int8_t>(p % kHeyaCount);
  }
  // Places 0, 37, 74 and so on are flagged through the order table, which the loop above must have
  // filled first.
  for (int p = 0; p < kRikisiCount; p += 37) kyuujou_flag[banduke_order[p]] = 1;
}

void BM_DraftKyuujou(benchmark::State& state) {
  world_make();
  for (auto _ : state) torikumi_plan_next_kyuujou();
}
BENCHMARK(BM_DraftKyuujou)->Unit(benchmark::kMillisecond);

// Starts from the same world, flags included, built once outside the timed loop.
void BM_DraftPlain(benchmark::State& state) {
  world_make();
  for (auto _ : state) torikumi_plan_next();
}
BENCHMARK(BM_DraftPlain)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
