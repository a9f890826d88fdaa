// A whole new world, headless with scripted input in English mode: from the
// confirmation through the founding to the first draft schedule. Once in
// memory-short mode (no learning tables), once with the two score tables of
// normal mode filled as well.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "model/learning.h"
#include "model/settings.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/situation_index.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/test_support.h"
#include "ui/assets.h"
#include "world/name_tables.h"
#include "world/new/new_world.h"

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

// What start-up prepares before a new world can be made, in English mode.
bool startup_pieces_load() {
  plat::test::reset();
  shell_state_reset();
  world_state_reset();
  settings_state_reset();
  learning_state_reset();
  langmode = 1;
  if (ui_text_load() != 0 || sikona_eng_load() != 0) return false;
  ui_text_tables_copy();
  if (settings_files_load() != 0) return false;
  if (namestring_heyabetu_build() != 0 || namestring_csv_defaults_write() != 0 || namestring_dat_build() != 0 ||
      namestring_riji_build() != 0) {
    return false;
  }
  ai_index_table_build();
  return true;
}

// The player's answers: confirm, read the explanation, keep the offers, type
// the stable's and the first wrestler's names, close the certificate.
void answers_queue() {
  plat::test::start();
  fonts_create();
  click_tables_fill();
  game_state = kGameStateNoWorld;
  plat::test::queue_click(300, 82);
  plat::test::queue_key_press(28);
  plat::test::queue_click(400, 457);
  plat::test::queue_click(400, 457);
  plat::test::queue_click(450, 470);
  plat::test::queue_text("Sorelund");
  plat::test::queue_click(450, 470);
  plat::test::queue_text("Hoshiumi");
  plat::test::queue_click(300, 300);
}

void new_world_run(benchmark::State& state, bool with_tables) {
  const fs::path home = fs::current_path();
  const fs::path dir = make_folder();
  fs::current_path(dir);
  if (!startup_pieces_load()) {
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
      answers_queue();
      state.ResumeTiming();
      new_game_start();
      if (game_state != kGameStateRunning) state.SkipWithError("the new world did not complete");
    }
  }
  learning_state_reset();
  fs::current_path(home);
  fs::remove_all(dir);
}

void BM_NewWorldMemoryShort(benchmark::State& state) { new_world_run(state, false); }
BENCHMARK(BM_NewWorldMemoryShort)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_NewWorldWithScoreTables(benchmark::State& state) { new_world_run(state, true); }
BENCHMARK(BM_NewWorldWithScoreTables)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
