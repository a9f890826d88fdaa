// The wrestler CSV exchange: the two export files made from the world, and
// the import's whole work (read, check, scratch table, apply) from them, in a
// temporary working folder.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/world.h"
#include "persist/wrestler_csv.h"
#include "support/saved_world.h"
#include "world/derived_lists.h"

namespace {

namespace fs = std::filesystem;

// A world the save's checks accept, every wrestler with a ring name.
void world_make() {
  world_state_reset();
  testing_support::consistent_world();
  for (int s = 0; s < kRikisiCount; ++s) {
    auto& name = sikona_table[static_cast<std::size_t>(s)];
    std::snprintf(name.data(), name.size(), "R%d", s);
  }
  banduke_order_rebuild();
}

void BM_WrestlerCsvExport(benchmark::State& state) {
  world_make();
  for (auto _ : state) {
    std::string names = wrestler_csv_names_text();
    std::string data = wrestler_csv_data_text();
    benchmark::DoNotOptimize(names.data());
    benchmark::DoNotOptimize(data.data());
  }
}
BENCHMARK(BM_WrestlerCsvExport)->Unit(benchmark::kMillisecond);

void BM_WrestlerCsvImport(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / ("csv_bench_" + std::to_string(getpid()));
  fs::create_directories(folder / "input");
  const fs::path previous = fs::current_path();
  fs::current_path(folder);
  world_make();
  std::ofstream(folder / "input/namestring_rikisi.csv", std::ios::binary) << wrestler_csv_names_text();
  std::ofstream(folder / "input/rikisiuwagakidata.csv", std::ios::binary) << wrestler_csv_data_text();
  bool names = false, data = false;
  for (auto _ : state) {
    if (wrestler_csv_import_apply(names, data) != kCsvImportApplied || !names || !data) {
      state.SkipWithError("import refused");
      break;
    }
  }
  fs::current_path(previous);
  fs::remove_all(folder);
}
BENCHMARK(BM_WrestlerCsvImport)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
