// A fast-forwarded year in a real window beside the same year headless, from
// the same new world (see season_split.h): the window is the SDL backend's,
// full screen as a new player gets it, on SDL's offscreen video driver (and
// the dummy audio driver) unless the environment names others, so it runs
// without a display. Each row has the year split by part and the time spent
// in the kit's presents, waits and message pumps (inside those parts); the
// window row has its year over the headless one, with and without the waits,
// and fails when the two runs made different worlds.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <string>

#include "model/learning.h"
#include "platform/test_support.h"
#include "support/world_digest.h"
#include "bench_support.h"
#include "season_split.h"

namespace {

using bench_support::season_split;

double headless_year = 0;
testing_support::WorldImage headless_world;

void BM_Year(benchmark::State& state, bool window) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const bench_support::Folder folder(bench_support::Holds::supplied);
  for (auto _ : state) {
    if (!bench_support::season_world_make()) {
      state.SkipWithError("the new world did not complete");
      break;
    }
    if (window && !plat::test::use_window_backend()) {
      state.SkipWithError("SDL video cannot start here");
      break;
    }
    plat::test::time_kit_calls(true);
    if (!bench_support::season_years_run(state, 1)) break;
    const plat::test::KitTimes kit = season_split.kit_total();
    const double total = season_split.total();
    state.SetIterationTime(total);
    season_split.count_parts(state);
    season_split.print_parts(window ? "window year" : "headless year");
    state.counters["present"] = kit.present_ms;
    state.counters["waits"] = kit.wait_ms;
    state.counters["polling"] = kit.poll_ms;
    state.counters["presents"] = static_cast<double>(kit.presents);
    state.counters["polls"] = static_cast<double>(kit.polls);
    if (!window) {
      headless_year = total;
      headless_world = testing_support::world_image();
    } else if (headless_year > 0) {
      // Waits are real in the window and cost nothing on the headless
      // virtual clock: the figure without them is what the window adds.
      const double bare = total - kit.wait_ms / 1e3;
      state.counters["x_headless"] = total / headless_year;
      state.counters["x_headless_without_waits"] = bare / headless_year;
      std::fprintf(stderr, "window year / headless year: %.2f; without the waits: %.2f\n", total / headless_year,
                   bare / headless_year);
      const std::string difference =
          testing_support::world_image_difference(headless_world, testing_support::world_image());
      if (!headless_world.empty() && !difference.empty())
        state.SkipWithError(("the worlds differ: " + difference).c_str());
    }
  }
  plat::test::reset();
  learning_state_reset();
}
BENCHMARK_CAPTURE(BM_Year, headless, false)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Year, window, true)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
