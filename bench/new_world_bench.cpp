// A whole new world, headless with scripted input in English mode: from the
// confirmation through the founding to the first draft schedule. Once in
// memory-short mode (no learning tables), once with the two score tables of
// normal mode filled as well.
#include <benchmark/benchmark.h>

#include "model/learning.h"
#include "model/settings.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/world.h"
#include "newworld/new_world.h"
#include "platform/test_support.h"
#include "support/generated_world.h"
#include "bench_support.h"

namespace {

void new_world_run(benchmark::State& state, bool with_tables) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  plat::test::reset();
  shell_state_reset();
  world_state_reset();
  settings_state_reset();
  learning_state_reset();
  if (!testing_support::new_world_inputs_load()) {
    state.SkipWithError("start-up pieces failed");
  } else {
    memoryfusokuflag = with_tables ? 0 : 1;
    bool held = true;
    if (with_tables) {
      for (const auto& ref : kScoreTables) held = held && learning_table_take(ref);
    }
    if (!held) state.SkipWithError("the score tables cannot be allocated");
    for (auto _ : state) {
      if (!held) break;
      state.PauseTiming();
      plat::test::start();
      testing_support::new_world_answers_queue();
      state.ResumeTiming();
      new_game_start();
      if (game_state != kGameStateRunning) state.SkipWithError("the new world did not complete");
    }
  }
  learning_state_reset();
}

void BM_NewWorldMemoryShort(benchmark::State& state) { new_world_run(state, false); }
BENCHMARK(BM_NewWorldMemoryShort)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_NewWorldWithScoreTables(benchmark::State& state) { new_world_run(state, true); }
BENCHMARK(BM_NewWorldWithScoreTables)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
