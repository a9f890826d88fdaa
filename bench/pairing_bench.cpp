// One evening's pairing in mid-tournament, both paths, with the top-rank
// challenge on: an evening before an upper-only day, one before a
// lower-division day and the last evening. Headless in a temporary folder
// (the plain last evening writes its two files there); the plain path's
// pumps and 1 ms pauses (on the virtual clock) are counted, not timed.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/test_support.h"
#include "schedule/pairing.h"
// The generated worlds of the pairing tests.
#include "../tests/schedule/pairing_world.h"
#include "bench_support.h"

namespace fs = std::filesystem;

namespace {

using namespace pairing_testing;

// The tournament of the path up to the evening before day index d, on a
// generated world with a few wrestlers withdrawn, the challenge on.
void tournament_until(int d, bool plain) {
  world_state_reset();
  world_generate(7);
  warisettei = 1;
  warihenshousaisettei = kWarihenshousaiDefault;
  const std::vector<Withdrawal> withdrawals = {{11, 3}, {11, 33}, {11, 90}, {11, 401}, {13, 12}, {15, 250}};
  const Variant variant = plain ? Variant::plain : Variant::kyuujou;
  const auto evening = plain ? torikumi_day_make : torikumi_day_make_kyuujou;
  tournament_run(
      7, withdrawals, variant, evening, [](int, const AiteTable&) {}, d - 1);
  results_write(d - 1, 7);
  day = 11 + d;
}

// range(0): the day index scheduled; range(1): 1 for the plain path.
void BM_Evening(benchmark::State& state) {
  const bench_support::Folder folder;
  shell_state_reset();
  plat::test::start();
  const int d = static_cast<int>(state.range(0));
  const bool plain = state.range(1) == 1;
  tournament_until(d, plain);
  const PairingState start = PairingState::take();
  std::int64_t pumps = 0;
  std::int64_t pauses = 0;
  for (auto _ : state) {
    state.PauseTiming();
    start.put();
    const int polls = plat::test::poll_count();
    const int clock = plat::test::virtual_now();
    state.ResumeTiming();
    plain ? torikumi_day_make() : torikumi_day_make_kyuujou();
    state.PauseTiming();
    pumps += plat::test::poll_count() - polls;
    pauses += plat::test::virtual_now() - clock;
    state.ResumeTiming();
  }
  if (game_state == kGameStateQuit) state.SkipWithError("the evening ended the game");
  state.counters["pumps"] = benchmark::Counter(static_cast<double>(pumps), benchmark::Counter::kAvgIterations);
  state.counters["pauses_ms"] = benchmark::Counter(static_cast<double>(pauses), benchmark::Counter::kAvgIterations);
}
// Day indices 4 (an upper-only day), 6 (a lower-division day), 14 (the last evening).
BENCHMARK(BM_Evening)
    ->ArgNames({"day_index", "plain"})
    ->ArgsProduct({{4, 6, 14}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
