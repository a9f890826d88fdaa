// The next ranking list after a tournament on a generated world (708
// generated wrestlers on their first list, random results), fast-forwarding
// so that nothing waits, with the archive write; and, beside it, a list that
// drives the fifteen guarded passes and the make-koshi phase 2 to their
// bounds. Then the banzuke tab's pictures on that list: archived pictures of
// an archive of 600 tournaments (in one file and in several numbered ones),
// graded (the rebuild included) and uniform, at index 1 and 600, and the
// current picture with its tally. Run headless in a temporary folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/archive_records.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "schedule/archive.h"
#include "schedule/banduke_next.h"
#include "schedule/banduke_work.h"
#include "screens/wrestlers/banzuke/banduke_archived.h"
#include "screens/wrestlers/banzuke/banduke_current.h"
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

// ---- the banzuke tab's pictures -----------------------------------------------------------
constexpr int kArchivedTournaments = 600;

// The generated first list laid out uniform, drawn with the supplied
// Japanese text table.
void list_world_make() {
  world_make();
  langmode = 0;
  if (ui_text_load() != 0) std::fprintf(stderr, "no text table\n");
  ui_text_tables_copy();
  rikisi_table = *generated;
  banduke_layout_build();
  for (int s = 0; s < kRikisiCount; ++s) std::snprintf(sikona_table[s].data(), sikona_table[s].size(), "R%d", s);
}

// The stored block of the list in force and a trailer of random results with
// a champion and three prize winners.
std::vector<std::uint8_t> pair_bytes() {
  auto b = std::make_unique<BandukeBlock>();
  b->layout = banduke_layout;
  for (int s = 0; s < kRikisiCount; ++s) {
    const RikisiRecord& r = rikisi_table[s];
    b->banduke_nameid[s] = r.banduke_nameid;
    b->banduke_suuji[s] = r.banduke_suuji;
    b->banduke_jun[s] = r.banduke_jun;
    b->age[s] = r.age;
    b->sikona[s] = sikona_table[s];
    b->hometown[s] = hometown_label[s];
    b->heya_name[s] = heya_name[static_cast<std::size_t>(r.heyaID)];
  }
  b->last_page = banduke_last_page;
  b->division_page = banduke_division_page;
  auto t = std::make_unique<BandukeTrailer>();
  std::mt19937 g(3);
  for (int s = 0; s < kRikisiCount; ++s) {
    t->wins[s] = static_cast<std::int32_t>(g() % 16);
    t->losses[s] = static_cast<std::int32_t>(g() % (16 - t->wins[s]));
  }
  t->yuushou = banduke_order[0];
  t->shukunshou = banduke_order[4];
  t->kantoushou = banduke_order[4];
  t->ginoushou = banduke_order[9];
  std::vector<std::uint8_t> bytes(kBandukeBlockBytes + kBandukeTrailerBytes);
  fields_write(banduke_block_fields(), b.get(), bytes.data());
  fields_write(banduke_trailer_fields(), t.get(), bytes.data() + kBandukeBlockBytes);
  return bytes;
}

// 600 block-and-trailer pairs and the current block, `per_file` pairs to a
// file (the current block in the newest one).
void archive_write(int per_file) {
  const std::vector<std::uint8_t> pair = pair_bytes();
  const auto path = [](int n) {
    return fs::path("data/dat") /
           (n == 1 ? std::string("bandukekiroku.dat") : "bandukekiroku" + std::to_string(n) + ".dat");
  };
  for (int n = 1; n <= kArchivedTournaments; ++n) fs::remove(path(n));
  std::ofstream out;
  for (int t = 0; t < kArchivedTournaments; ++t) {
    if (t % per_file == 0) {
      out.close();
      out.open(path(t / per_file + 1), std::ios::binary | std::ios::trunc);
    }
    out.write(reinterpret_cast<const char*>(pair.data()), static_cast<std::streamsize>(pair.size()));
  }
  out.write(reinterpret_cast<const char*>(pair.data()), static_cast<std::streamsize>(kBandukeBlockBytes));
  basho_count = kArchivedTournaments;
}

// Args: display mode (0 graded, 1 uniform), index, pairs a file.
void BM_BandukeArchivedPicture(benchmark::State& state) {
  bench_support::Folder folder(bench_support::Holds::supplied);
  list_world_make();
  archive_write(static_cast<int>(state.range(2)));
  kyuujousettei = 1;  // the path that archives a list after every tournament
  game_mode[kGameModeBandukeView] = static_cast<std::int32_t>(state.range(0));
  banduke_archive_pick = static_cast<std::int32_t>(state.range(1));
  banduke_archive_scroll = 0;
  for (auto _ : state) {
    banduke_archived_draw();
    if (game_state != kGameStateRunning || banduke_archive_row_count == 0) {
      state.SkipWithError("the archived list was not drawn");
      break;
    }
  }
  DxLib_End();
}
BENCHMARK(BM_BandukeArchivedPicture)
    ->ArgNames({"uniform", "index", "per_file"})
    ->Args({0, 1, kArchivedTournaments})
    ->Args({0, kArchivedTournaments, kArchivedTournaments})
    ->Args({1, 1, kArchivedTournaments})
    ->Args({1, kArchivedTournaments, kArchivedTournaments})
    ->Args({0, 1, 100})
    ->Args({0, kArchivedTournaments, 100})
    ->Unit(benchmark::kMillisecond);

void BM_BandukeCurrentPicture(benchmark::State& state) {
  bench_support::Folder folder(bench_support::Holds::supplied);
  list_world_make();
  std::mt19937 g(9);
  tournament_play(g);
  day = 25;
  game_mode[kGameModeBandukeView] = 1;
  banduke_scroll = 0;
  for (auto _ : state) {
    if (!banduke_current_draw()) {
      state.SkipWithError("the current list was not drawn");
      break;
    }
  }
  DxLib_End();
}
BENCHMARK(BM_BandukeCurrentPicture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
