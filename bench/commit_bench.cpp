// The committed world on a folder laid out as after 100 simulated years: the
// commit at save-and-end through its screen (in full memory mode, the six
// learning tables written with it; in memory-short mode the save alone, to
// show the commit's own part) and the restore at Continue
// after a stretch of play that appended to every archive, rewrote the files
// rewritten during play and made new numbered files. The large archives are
// sparse files of their full size: neither the commit nor the restore reads
// their bytes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/file_io.h"
#include "model/keiko_plan.h"
#include "model/learning.h"
#include "model/record_files.h"
#include "model/shell.h"
#include "model/world_sizes.h"
#include "persist/save_screen.h"
#include "persist/working_set.h"
#include "platform/test_support.h"
#include "support/saved_world.h"
#include "ui/assets.h"
#include "bench_support.h"

namespace {

namespace fs = std::filesystem;

constexpr int kYears = 100;
constexpr std::int64_t kTournaments = 6 * kYears;

void sized(const fs::path& p, std::int64_t bytes) {
  std::ofstream(p, std::ios::binary).close();
  fs::resize_file(p, static_cast<std::uintmax_t>(bytes));
}

// data/, data/dat, data/csv and aidata/now as a 100-year world leaves them.
void hundred_years_lay_out() {
  fs::create_directories("data/csv");
  fs::create_directories("aidata/now");
  // A withdrawal history per wrestler slot and per named elder stock.
  for (int s = 1; s <= kRikisiCount; ++s) sized("data/dat/kyuujou" + std::to_string(s) + ".dat", 400);
  for (int s = 1; s <= 105; ++s) sized("data/dat/hyoji_tosiyori" + std::to_string(s) + ".dat", 2000);
  // The numbered archives of retired wrestlers, lists and elders.
  for (const char* family : {"retirerikisi", "r_kiroku", "r_rikisibetu", "bandukekiroku", "tosiyori", "r_kyuujou",
                             "retirerikisi_jiheya", "retirerikisi_saikoui"}) {
    for (int n = 1; n <= 12; ++n) sized("data/dat/" + std::string(family) + std::to_string(n) + ".dat", 4 << 20);
  }
  // Bout recordings and summaries with their indexes.
  for (const char* name : {"video1.dat", "v1.dat"}) sized(fs::path("data/dat") / name, std::int64_t{1} << 30);
  for (const char* name : {"video_index.dat", "v_index.dat"}) sized(fs::path("data/dat") / name, 9000 * 16);
  sized("data/dat/training.dat", static_cast<std::int64_t>(kKeikoPlanBytes));
  // The results of every tournament and the record files.
  sized("data/rikisibetukiroku.dat", kTournaments * kRikisibetuBlockBytes);
  for (const char* name :
       {"rekidai_yuushourikisi.dat", "rekidai_saitashourikisi.dat", "rekidai100_saitashourikisi.dat",
        "temp_saitashourikisi.dat", "rekidai_ginoushourikisi.dat", "rekidai_kantoushourikisi.dat",
        "rekidai_shukunshourikisi.dat", "rekidai_yokoduna.dat", "rekidai_yuushourikisi_tournament.dat",
        "kiroku_renshou.dat", "kiroku_renpai.dat", "eventlog.txt", "deep.dat"}) {
    sized(fs::path("data") / name, 200'000);
  }
  for (const char* name : {"taisen.csv", "taisen_new.csv", "nouryoku.csv", "banduke.csv", "sikona.csv", "shozoku.csv",
                           "prize.csv", "heyadata.csv", "tosiyori.csv", "itimon.csv"}) {
    sized(fs::path("data/csv") / name, 50 << 20);
  }
}

// The world's files after a stretch of play: every file grown, the rewritten
// ones replaced by new files, two new numbered archives.
void play_on() {
  for (const std::string& p : working_set_files()) {
    if (p.find("aidata") != std::string::npos) continue;
    file_append_checked(p, "more bytes", 10);
  }
  for (const char* p : {"data\\deep.dat", "data\\dat\\training.dat", "data\\kiroku_renshou.dat"}) {
    const std::string bytes(1000, 'n');
    file_write_replace(p, bytes.data(), bytes.size());
  }
  sized("data/dat/retirerikisi13.dat", 100);
  sized("data/dat/r_kiroku13.dat", 100);
}

// The folder, a world the save's checks accept and, in full memory mode, the
// six tables held (memory-short mode holds none).
class HundredYears {
 public:
  explicit HundredYears(bool tables) {
    plat::test::start();
    click_tables_fill();
    fonts_create();
    learning_state_reset();
    world_state_reset();
    testing_support::consistent_world();
    memoryfusokuflag = tables ? 0 : 1;
    memorykakuchouflag = tables ? 1 : 0;
    if (tables) {
      for (const auto& ref : kScoreTables) ok_ = learning_table_take(ref) && ok_;
      for (const auto& ref : kExtensionTables) ok_ = learning_table_take(ref) && ok_;
    }
    hundred_years_lay_out();
  }
  ~HundredYears() { learning_tables_release(); }
  bool ok() const { return ok_; }

 private:
  bench_support::Folder folder_;
  bool ok_ = true;
};

// Save-and-end through its screen: true when the game ends saved.
bool save_and_end() {
  game_state = kGameStateRunning;
  plat::test::queue_click(300, 82);  // confirm
  save_dat_write();
  return game_state == kGameStateQuit;
}

void commit_run(benchmark::State& state, bool tables) {
  HundredYears world(tables);
  if (!world.ok()) state.SkipWithError("the learning tables could not be held");
  for (auto _ : state) {
    if (!save_and_end()) state.SkipWithError("the save failed");
  }
  state.counters["files"] = static_cast<double>(working_set_files().size());
}

void BM_CommitAtSaveAndEnd(benchmark::State& state) { commit_run(state, true); }
BENCHMARK(BM_CommitAtSaveAndEnd)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CommitInMemoryShortMode(benchmark::State& state) { commit_run(state, false); }
BENCHMARK(BM_CommitInMemoryShortMode)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RestoreAtContinue(benchmark::State& state) {
  HundredYears world(true);
  if (!world.ok() || !save_and_end()) state.SkipWithError("the world could not be saved");
  for (auto _ : state) {
    state.PauseTiming();
    play_on();
    state.ResumeTiming();
    if (working_set_restore() != kRestored) state.SkipWithError("the restore failed");
  }
  state.counters["files"] = static_cast<double>(working_set_files().size());
}
BENCHMARK(BM_RestoreAtContinue)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
