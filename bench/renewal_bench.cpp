// One renewal pass on a whole new world in full memory mode (both score
// tables and the per-opponent counters held): twenty wrestlers past every
// limit, so that the pass reaches its cap of sixteen retirements and
// recruits.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "model/learning.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/world.h"
#include "people/renewal.h"
#include "platform/test_support.h"
#include "support/generated_world.h"

namespace fs = std::filesystem;

namespace {

fs::path make_folder() {
  std::string templ = (fs::temp_directory_path() / "sorelund-bench-XXXXXX").string();
  fs::path dir = mkdtemp(templ.data());
  for (const char* d : {"data", "lang"}) {
    fs::copy(fs::path(SORELUND_BUILD_DIR) / "supplied" / d, dir / d, fs::copy_options::recursive);
  }
  for (const char* d : {"data/dat", "data/csv", "data/heyabetu", "input", "output"}) fs::create_directories(dir / d);
  return dir;
}

// A new world in full memory mode: both score tables and the per-opponent
// counters held.
bool world_make() {
  plat::test::reset();
  shell_state_reset();
  world_state_reset();
  settings_state_reset();
  learning_state_reset();
  if (!testing_support::new_world_inputs_load()) return false;
  memoryfusokuflag = 0;
  memorykakuchouflag = 1;
  for (const auto& ref : kScoreTables) {
    if (!learning_table_take(ref)) return false;
  }
  for (const auto& ref : kExtensionTables) {
    if (!learning_table_take(ref)) return false;
  }
  plat::test::start();
  return testing_support::new_world_founded();
}

void BM_RenewalPassAtTheCap(benchmark::State& state) {
  const fs::path home = fs::current_path();
  const fs::path dir = make_folder();
  fs::current_path(dir);
  if (!world_make()) state.SkipWithError("the new world did not complete");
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
  fs::current_path(home);
  fs::remove_all(dir);
}
BENCHMARK(BM_RenewalPassAtTheCap)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
