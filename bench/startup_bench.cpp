// Time from program start to the title, headless (the virtual clock skips the
// opening page's pause), on a first start (empty working folder apart from the
// supplied files) and on a second start (every created file already there).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/startup.h"
#include "model/shell.h"
#include "platform/test_support.h"

namespace fs = std::filesystem;

namespace {

fs::path make_folder() {
  std::string templ = (fs::temp_directory_path() / "sorelund-bench-XXXXXX").string();
  fs::path dir = mkdtemp(templ.data());
  fs::copy(fs::path(SORELUND_BUILD_DIR) / "supplied", dir, fs::copy_options::recursive);
  for (const char* d : {"data/dat", "data/csv", "data/heyabetu", "aidata/now", "kaiwadata", "input", "output"}) {
    fs::create_directories(dir / d);
  }
  for (int n = 1; n <= 5; ++n) {
    fs::create_directories(dir / ("save/save" + std::to_string(n) + "/dat"));
    fs::create_directories(dir / ("save/save" + std::to_string(n) + "/csv"));
    fs::create_directories(dir / ("aidata/s" + std::to_string(n)));
  }
  return dir;
}

// The title's wait finds no input and the run ends there.
void start_once() {
  plat::test::reset();
  shell_state_reset();
  benchmark::DoNotOptimize(WinMain(nullptr, nullptr, nullptr, 0));
}

void BM_StartToTitleFirstStart(benchmark::State& state) {
  const fs::path home = fs::current_path();
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path dir = make_folder();
    fs::current_path(dir);
    state.ResumeTiming();
    start_once();
    state.PauseTiming();
    fs::current_path(home);
    fs::remove_all(dir);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToTitleFirstStart)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartToTitleSecondStart(benchmark::State& state) {
  const fs::path home = fs::current_path();
  const fs::path dir = make_folder();
  fs::current_path(dir);
  start_once();
  for (auto _ : state) start_once();
  fs::current_path(home);
  fs::remove_all(dir);
}
BENCHMARK(BM_StartToTitleSecondStart)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
