// The records after a tournament, headless and fast-forwarding: the four
// steps of one post-tournament pass with the CSV history off and on, and the
// yearly cut of a full results file (with the peak memory of the process).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/paths.h"
#include "model/record_files.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "persist/csv_history.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "platform/win_files.h"
#include "records/bashokousin.h"
#include "records/kirokusave.h"
#include "records/nenkan_saitashou.h"
#include "records/result_archives.h"
#include "bench_support.h"

namespace {

namespace fs = std::filesystem;

// A scratch working folder with data/csv, current while it lives.
struct Scratch : bench_support::Folder {
  Scratch() { fs::create_directories(dir() / "data" / "csv"); }
};

void kit_start() {
  setenv("SORELUND_HEADLESS", "1", 1);
  plat::test::reset();
  world_reset_all();
  DxLib_Init();
}

// A ranked world of 708 with a tournament in its day fields: neighbours on
// the list meet, the higher one winning two days in three.
void world_with_tournament() {
  for (int p = 0; p < kRikisiCount; ++p) {
    RikisiRecord& r = rikisi_table[p];
    r.rikisiID = p;
    r.sikona_no = p;
    r.banduke_jun = p;
    r.banduke_nameid =
        static_cast<std::int8_t>(p < 40 ? p * 5 / 40 : 5 + (p >= 68) + (p >= 188) + (p >= 388) + (p >= 628));
    r.heyaID = static_cast<std::int8_t>(p % kHeyaCount);
    r.hist_touzai.fill(-1);
    banduke_order[p] = p;
    char name[12];
    std::snprintf(name, sizeof name, "R%d", p);
    text_field_set(sikona_table[p], name);
    const int other = p ^ 1;
    for (int d = 0; d < kBashoDays; ++d) {
      const bool won = ((p / 2 + d) % 3 != 0) == (p % 2 == 0);
      r.aite[d] = other;
      r.winflag[d] = won ? 1 : 0;
      r.lostflag[d] = won ? 0 : 1;
      text_field_set(r.kimarite[d], "k");
    }
  }
  for (int h = 0; h < kHeyaCount; ++h) heya_member_count[h] = 0;
  yuushou_rikisi = {0, 40, 68, 188, 388, 628};
  game_state = kGameStateRunning;
  year = 2;
  month = 3;
  fast_forward_mode = kFastForwardOn;
  fast_forward_year = 9999;
  fast_forward_month = 1;
}

void BM_PostTournamentPass(benchmark::State& state) {
  Scratch scratch;
  kit_start();
  for (const char* f : kKirokuFiles) kiroku_placeholder_file_write(path_join(paths.data_folder, f).c_str());
  std::ofstream(plat::host_path(paths.temp_saitashourikisi_dat)).close();  // the year list as a new world leaves it
  world_with_tournament();
  csvsettei = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    // Each pass starts from the tournament's files as they stood: the archives only grow.
    fs::remove(plat::host_path(paths.rikisibetukiroku_dat));
    fs::remove_all("data/csv");
    fs::create_directories("data/csv");
    fs::remove("data/dat/r_rikisibetu.dat");
    state.ResumeTiming();
    nenkansaitashouhyoji();
    bashokousin();
    csvsave();
    kirokusave();
    if (game_state != kGameStateRunning) {
      state.SkipWithError("the pass did not complete");
      break;
    }
  }
  DxLib_End();
}
// Argument: csvsettei (0 off, 1 on).
BENCHMARK(BM_PostTournamentPass)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_YearlyCut(benchmark::State& state) {
  Scratch scratch;
  kit_start();
  game_state = kGameStateRunning;
  const std::uint64_t full = std::uint64_t{185} * kBashoResultTournamentBytes;
  for (auto _ : state) {
    state.PauseTiming();
    {
      std::ofstream out("data/rikisibetukiroku.dat", std::ios::binary | std::ios::trunc);
      const std::string chunk(1 << 20, '\x5a');
      for (std::uint64_t at = 0; at < full; at += chunk.size()) {
        out.write(chunk.data(), static_cast<std::streamsize>(std::min<std::uint64_t>(chunk.size(), full - at)));
      }
    }
    state.ResumeTiming();
    if (!rikisibetukiroku_cut()) {
      state.SkipWithError("the cut failed");
      break;
    }
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  DxLib_End();
}
BENCHMARK(BM_YearlyCut)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
BENCHMARK_MAIN();
