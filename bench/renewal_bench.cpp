// One renewal pass on a whole new world in full memory mode (both score
// tables and the per-opponent counters held): twenty wrestlers past every
// limit, so that the pass reaches its cap of sixteen retirements and
// recruits.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "ai/learned_scores.h"
#include "model/learning.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/world.h"
#include "people/renewal.h"
#include "platform/test_support.h"
#include "support/generated_world.h"
#include "bench_support.h"
#include "full_memory_world.h"

namespace fs = std::filesystem;

namespace {

// A new world in full memory mode: both score tables and the per-opponent
// counters held.
bool world_make() {
  if (!bench_support::full_memory_inputs_load()) return false;
  plat::test::start();
  return testing_support::new_world_founded();
}

void BM_RenewalPassAtTheCap(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  if (!world_make()) state.SkipWithError("the new world did not complete");
  // Fast-forwarding far ahead: the pass's events are logged, none waits for a press.
  fast_forward_mode = kFastForwardOn;
  fast_forward_year = INT32_MAX;
  int round = 0;
  for (auto _ : state) {
    if (game_state != kGameStateRunning) break;
    state.PauseTiming();
    // The player's own wrestler stays: his retirement would wait for the player.
    for (int k = 0; k < 20; ++k) {
      RikisiRecord& r = rikisi_table[static_cast<std::size_t>((round * 20 + 35 * k) % kRikisiCount)];
      if (r.heyaID != own_heya) r.age = 41;
    }
    ++round;
    state.ResumeTiming();
    retirenew();
    if (sindesi_count != 16) state.SkipWithError("the pass did not reach its cap");
  }
  learning_state_reset();
}
BENCHMARK(BM_RenewalPassAtTheCap)->Unit(benchmark::kMillisecond)->Iterations(10);

// The learning tables' part of a pass at the cap: sixteen slots reset as
// for recruits, half of them reincarnations (whose score records stay).
void BM_SixteenSlotResets(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  if (!world_make()) state.SkipWithError("the new world did not complete");
  int round = 0;
  for (auto _ : state) {
    for (int k = 0; k < 16; ++k) learning_slot_reset((round * 16 + 43 * k) % kRikisiCount, k % 2 == 1);
    ++round;
  }
  learning_state_reset();
}
BENCHMARK(BM_SixteenSlotResets)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
