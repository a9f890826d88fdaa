// The population of a new world: 708 wrestlers with their simulated youth,
// 501,264 quick bouts for the first ranking list, the hometown table, the
// stables and the player's first wrestler. Run headless in a temporary folder
// holding a synthetic hometown table of 53 regions.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/test_support.h"
#include "world/generation.h"
#include "bench_support.h"

namespace fs = std::filesystem;

namespace {

void BM_RikisiWorldGenerate(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::hometowns);

  plat::test::reset();
  shell_state_reset();
  randommodesettei = static_cast<std::int32_t>(state.range(0));
  std::uint64_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    world_state_reset();
    year = 1;
    month = 1;
    plat::test::seed_rand(seed++);
    state.ResumeTiming();
    if (rikisi_world_generate() != 0) {
      state.SkipWithError("generation did not complete");
      break;
    }
  }
  randommodesettei = 0;
}
// Argument: randommodesettei (0 by style, 2 normal draws).
BENCHMARK(BM_RikisiWorldGenerate)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
