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

namespace fs = std::filesystem;

namespace {

// 2724 rows of 28 bytes: group 0 has 72 rows, groups 1-52 have 51 each.
std::string hometown_dat() {
  std::string bytes(static_cast<std::size_t>(kHometownCount) * kHometownBytes, '\0');
  std::size_t row = 0;
  for (int g = 0; g < kHometownGroups; ++g) {
    const int rows = g == 0 ? kHometownCount - 52 * 51 : 51;
    for (int i = 0; i < rows; ++i, ++row) {
      char name[kHometownBytes];
      std::snprintf(name, sizeof name, "g%02d-%d", g, i);
      bytes.replace(row * kHometownBytes, std::char_traits<char>::length(name), name);
    }
  }
  return bytes;
}

void BM_RikisiWorldGenerate(benchmark::State& state) {
  const fs::path home = fs::current_path();
  std::string templ = (fs::temp_directory_path() / "sorelund-bench-XXXXXX").string();
  const fs::path dir = mkdtemp(templ.data());
  fs::create_directories(dir / "data");
  std::ofstream(dir / "data" / "hometownstring.dat", std::ios::binary) << hometown_dat();
  fs::current_path(dir);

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
  fs::current_path(home);
  fs::remove_all(dir);
}
// Argument: randommodesettei (0 by style, 2 normal draws).
BENCHMARK(BM_RikisiWorldGenerate)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
