// The next ranking list after a tournament on a generated world (708
// generated wrestlers on their first list, random results), fast-forwarding
// so that nothing waits, with the archive write; and, beside it, a list that
// drives the fifteen guarded passes and the make-koshi phase 2 to their
// bounds. Run headless in a temporary folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "schedule/banduke_next.h"
#include "schedule/banduke_work.h"
#include "world/derived_lists.h"
#include "world/generation.h"
#include "bench_support.h"

namespace fs = std::filesystem;

namespace {

struct Folder : bench_support::Folder {
  void archives_empty() const {
    for (const char* f : {"data/dat/bandukekiroku.dat", "data/dat/tosiyori.dat", "data/dat/shozoku.dat"}) {
      std::ofstream(dir() / f, std::ios::binary | std::ios::trunc);
    }
  }
};

// The generated world, kept to start every iteration from.
std::unique_ptr<std::array<RikisiRecord, kRikisiCount>> generated;

void world_make() {
  plat::test::reset();
  shell_state_reset();
  world_state_reset();
  DxLib_Init();
  year = 1;
  month = 1;
  plat::test::seed_rand(11);
  for (int s = 0; s < kRikisiCount; ++s) rikisi_generate(s);
  banduke_first_make();
  for (int s = 0; s < kRikisiCount; ++s) {
    rikisi_table[s].heyaID = static_cast<std::int8_t>(s % kHeyaCount);
    rikisi_table[s].sikona_no = s;
  }
  banduke_order_rebuild();
  heya_members_rebuild();
  generated = std::make_unique<std::array<RikisiRecord, kRikisiCount>>(rikisi_table);
  shousinsettei = kShousinsetteiDefault;
  shousinsettei2 = kShousinsettei2Default;
  memoryfusokuflag = 1;
  game_state = kGameStateRunning;
  year = 3;
  month = 5;
  fast_forward_mode = kFastForwardOn;
  fast_forward_year = 100;
  fast_forward_month = 1;
}

// A tournament's results: sekitori fight fifteen days, the others seven.
void tournament_play(std::mt19937& g) {
  rikisi_table = *generated;
  for (RikisiRecord& r : rikisi_table) {
    const int days = r.banduke_jun < kSekitoriEnd ? kBashoDays : 7;
    for (int d = 0; d < days; ++d) (g() % 2 == 0 ? r.winflag : r.lostflag)[d] = 1;
    if (r.banduke_nameid == 1) r.oozeki_yuushou[0] = static_cast<std::int8_t>(g() % 3);
  }
  tukedasi_rikisi = -1;
}

void BM_BandukeNextMake(benchmark::State& state) {
  Folder folder;
  world_make();
  std::mt19937 g(5);
  for (auto _ : state) {
    state.PauseTiming();
    tournament_play(g);
    folder.archives_empty();
    state.ResumeTiming();
    promotion_lists_clear();
    banduke_next_make();
    if (game_state != kGameStateRunning) {
      state.SkipWithError("the list was not completed");
      break;
    }
  }
  DxLib_End();
}
BENCHMARK(BM_BandukeNextMake)->Unit(benchmark::kMillisecond);

// Every lower band reversed and every wrestler winning, so each guarded pass
// makes more than 100 moves; the make-koshi phase 2 is given one more old
// jyuuryou than the sekitori can hold, so it repeats up to its bound.
void bounds_list_make() {
  BandukeWork& w = banduke_work;
  rikisi_table = *generated;
  banduke_work_prepare(w);
  banduke_scores_sort(w);
  for (int p = 0; p < kRikisiCount; ++p) w.list[static_cast<std::size_t>(p)] = w.old_at[static_cast<std::size_t>(p)];
  w.placed = kRikisiCount;
  w.y = w.y0;
  w.o = w.o0;
  w.s = w.s0;
  for (int d = 1; d < 6; ++d) std::reverse(w.list.begin() + kDivisionStart[d], w.list.begin() + kDivisionStart[d + 1]);
  for (int s = 0; s < kRikisiCount; ++s) {
    w.wins[static_cast<std::size_t>(s)] = w.old_pos[static_cast<std::size_t>(s)] < kSekitoriEnd ? 8 : 4;
    w.losses[static_cast<std::size_t>(s)] = w.old_pos[static_cast<std::size_t>(s)] < kSekitoriEnd ? 7 : 3;
  }
  banduke_final_number(w);
}

void BM_BandukeBounds(benchmark::State& state) {
  Folder folder;
  world_make();
  BandukeWork& w = banduke_work;
  for (auto _ : state) {
    state.PauseTiming();
    bounds_list_make();
    for (int i = 0; i < 20; ++i) plat::test::queue_key_press(KEY_INPUT_SPACE);
    state.ResumeTiming();
    banduke_guarded_passes(w);
    state.PauseTiming();
    // The phase-2 state: the wrestler at 68 counted as an old jyuuryou with 8 wins.
    const std::int32_t extra = w.list[kSekitoriEnd];
    w.old_class[static_cast<std::size_t>(extra)] = banduke_class::jyuuryou;
    w.old_pos[static_cast<std::size_t>(extra)] = 60;
    w.wins[static_cast<std::size_t>(extra)] = 8;
    std::ofstream("data/makekosibandukesisuu.csv", std::ios::trunc) << "\n\n\n\n\n5\n\n0\n";
    state.ResumeTiming();
    if (!makekosi_limits_apply(w)) {
      state.SkipWithError("the make-koshi limits did not complete");
      break;
    }
  }
  state.counters["phase2_repetitions"] = makekosi_phase2_repetitions;
  DxLib_End();
}
BENCHMARK(BM_BandukeBounds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
