// A full tournament day on a generated world: fight over 354 bouts (every
// division paired by neighbours, nothing shown) with the two score tables
// held, the network switched off and on at 64 hidden units; and the end of
// the day apart (the network's weights saved, the day's recordings appended,
// the opponents-met lists rebuilt). Run headless in a temporary folder
// holding a synthetic hometown table of 53 regions.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ai/deep.h"
#include "ai/learned_scores.h"
#include "bout/driver/day_lists.h"
#include "bout/driver/fight.h"
#include "bout/driver/recording.h"
#include "model/learning.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/situation_index.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "world/derived_lists.h"
#include "world/generation.h"
#include "bench_support.h"

namespace fs = std::filesystem;

namespace {

using Records = std::array<RikisiRecord, kRikisiCount>;

// The settings start-up gives, the charge patterns, six styles, a generated
// world on its first ranking list, one wrestler in four learning, and every
// division paired by neighbours on the first day. False when generation failed.
bool world_make(int hidden_units) {
  bench_support::learning_world_start(true);
  DxLib_Init();
  tatiaisettei = {7, 79, 7};
  blsettei = kBlsetteiDefault;
  bout_rand_range = {3, 20, 80, 40, 3, 3};
  gyakutensettei = {10, 10, 100};
  AIwazarandomritu = {1, 2, 3, 4, 5, 6, 7};
  AIhyoka_updownkakuritu[0].fill(100);
  AIhyoka_updownkakuritu[1].fill(100);
  staminaminsettei = kStaminaminDefault;
  nagehandan = 99;
  deepAIsettei = {kDeepRateDefault, hidden_units == 0 ? kDeepUnitsDefault : hidden_units, hidden_units == 0 ? 0 : 1};
  deep_init_weights();
  for (int p = 0; p < kTatiaiPatternCount; ++p) {
    tatiai_pattern_table.power[static_cast<std::size_t>(p)] = p % 4;
    tatiai_pattern_table.nerai[static_cast<std::size_t>(p)] = p / 4;
  }
  auto& blocks = waza_pattern_table.blocks;
  for (std::size_t s = 0; s < 24; ++s) {
    blocks[0][s] = {1, 2, 1, static_cast<std::int32_t>(1 + s % 2), 1};
    blocks[1][s] = {999, 999, 999, 999, 999};
    blocks[2][s] = {3, 1, 3, 1, 3};
    blocks[3][s] = {999, 999, 999, 999, 999};
    blocks[4][s] = {8, static_cast<std::int32_t>(4 + s % 4), static_cast<std::int32_t>(14 + s % 8), 10, 8};
    blocks[5][s] = {999, 999, 999, 999, 999};
  }
  year = 1;
  month = 1;
  plat::test::seed_rand(7);
  if (rikisi_world_generate() != 0) return false;
  banduke_order_rebuild();
  heya_members_rebuild();
  fast_forward_mode = kFastForwardOff;
  day = 12;
  game_state = kGameStateRunning;
  for (int p = 0; p < kRikisiCount; ++p) {
    const int w = banduke_order[static_cast<std::size_t>(p)];
    RikisiRecord& r = rikisi_table[static_cast<std::size_t>(w)];
    r.kansenflag = 0;
    r.aite[1] = banduke_order[static_cast<std::size_t>(p ^ 1)];
    sakusen_record_defaults(sakusen_table[static_cast<std::size_t>(w)]);
    sakusen_table[static_cast<std::size_t>(w)].mode = p % 4 == 0 ? sakusen_mode::gakushuu : sakusen_mode::kitei;
  }
  return true;
}

// Argument: the network's hidden units, 0 with the network off.
void BM_FightDay(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::hometowns);
  if (!world_make(static_cast<int>(state.range(0)))) {
    state.SkipWithError("generation did not complete");
    return;
  }
  const auto start = std::make_unique<Records>(rikisi_table);
  double bouts = 0;
  for (auto _ : state) {
    state.PauseTiming();
    rikisi_table = *start;
    state.ResumeTiming();
    fight();
    bouts += day_record_count;
    if (game_state != kGameStateRunning) {
      state.SkipWithError("the day did not complete");
      break;
    }
  }
  state.counters["bouts"] = bouts / static_cast<double>(state.iterations());
  learning_state_reset();
}
BENCHMARK(BM_FightDay)->Arg(0)->Arg(64)->Unit(benchmark::kMillisecond);

// The end of a full day: the weights, the four recording files, the lists.
void BM_DayEnd(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::hometowns);
  if (!world_make(0)) {
    state.SkipWithError("generation did not complete");
    return;
  }
  videokirokusettei = 4;
  fight();
  for (auto _ : state) {
    deep_save();
    bout_video_day_append();
    aite_lists_rebuild();
  }
  state.counters["bouts"] = day_record_count;
  learning_state_reset();
}
BENCHMARK(BM_DayEnd)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
