// The working save image: writing it from the world, checking it and loading
// it back (the file system left out).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "model/world.h"
#include "persist/save_file.h"
#include "support/saved_world.h"

namespace {

// A world the save's checks accept.
void world_make() {
  world_state_reset();
  testing_support::consistent_world();
}

void BM_SaveImageWrite(benchmark::State& state) {
  world_make();
  std::vector<std::uint8_t> image;
  for (auto _ : state) {
    save_image_write(image);
    benchmark::DoNotOptimize(image.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kSaveFileBytes));
}
BENCHMARK(BM_SaveImageWrite)->Unit(benchmark::kMillisecond);

void BM_SaveImageCheckApply(benchmark::State& state) {
  world_make();
  std::vector<std::uint8_t> image;
  save_image_write(image);
  for (auto _ : state) {
    if (save_image_check(image.data(), image.size()) != 0) state.SkipWithError("image refused");
    save_image_apply(image.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kSaveFileBytes));
}
BENCHMARK(BM_SaveImageCheckApply)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
