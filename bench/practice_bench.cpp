// Practice bouts in a world of 708 varied wrestlers with the two score tables
// held: one practice bout with its learning, and a tournament day's practice
// series of twenty wrestlers with ten bouts each against their opponents.
// Then, on a generated world in full memory mode: an AI training series of
// 1000 bouts with its panel, a tournament day on which every wrestler
// practises his most (500 bouts) against his opponent, and the export of a
// pair's learned scores.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "ai/learned_scores.h"
#include "bout/driver/practice.h"
#include "model/learning.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/situation_index.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/settings/ai/ai_tools.h"
#include "bench_support.h"
#include "full_memory_world.h"

namespace {

constexpr int kDayWrestlers = 20;
constexpr int kDayBouts = 10;

std::uint32_t lcg = 12345u;
int next_value(int lo, int hi) {
  lcg = lcg * 1664525u + 1013904223u;
  return lo + static_cast<int>((lcg >> 8) % static_cast<std::uint32_t>(hi - lo + 1));
}

// The settings start-up gives, the charge patterns and six fighting styles.
void tables_fill() {
  tatiaisettei = {7, 79, 7};
  blsettei.fill(0);
  for (int i = 0; i < 74; ++i) blsettei[static_cast<std::size_t>(i)] = 100;
  bout_rand_range = {3, 20, 80, 40, 3, 3};
  gyakutensettei = {10, 10, 100};
  AIwazarandomritu = {1, 2, 3, 4, 5, 6, 7};
  AIhyoka_updownkakuritu[0].fill(100);
  AIhyoka_updownkakuritu[1].fill(100);
  for (int p = 0; p < kTatiaiPatternCount; ++p) {
    tatiai_pattern_table.power[static_cast<std::size_t>(p)] = p % 4;
    tatiai_pattern_table.nerai[static_cast<std::size_t>(p)] = p / 4;
  }
  auto& blocks = waza_pattern_table.blocks;
  for (std::size_t s = 0; s < 6; ++s) {
    blocks[0][s] = {1, 2, 1, static_cast<std::int32_t>(1 + s % 2), 1};
    blocks[1][s] = {999, 999, 999, 999, 999};
    blocks[4][s] = {8, static_cast<std::int32_t>(4 + s % 4), static_cast<std::int32_t>(14 + s), 10, 8};
    blocks[5][s] = {3, 1, 2, 1, 999};
  }
}

// 708 wrestlers of varied abilities, ranks and styles; about one in four
// learns, the rest fight by their style; the day's pairs meet their neighbours.
void world_make() {
  bench_support::learning_world_start(true);
  tables_fill();
  DxLib_Init();
  fast_forward_mode = 1;
  fast_forward_day = 99;
  day = 13;
  for (int w = 0; w < kRikisiCount; ++w) {
    RikisiRecord& r = rikisi_table[static_cast<std::size_t>(w)];
    for (const NouryokuColumn& c : nouryoku_csv_columns) r.nouryoku.*c.value = next_value(20, 90);
    r.nouryoku.sinchou = next_value(170, 195);
    r.nouryoku.taijuu = next_value(100, 190);
    r.nouryoku.sutamina = next_value(60, 120);
    r.banduke_jun = w;
    r.banduke_nameid = static_cast<std::int8_t>(w * 10 / kRikisiCount);
    r.sakusen = next_value(0, 5);
    r.tatiai_kitei = {next_value(0, 19), next_value(0, 19), next_value(0, 19), next_value(0, 19), 0};
    for (auto& row : r.hist_aite) row.fill(-1);
    r.aite[2] = w ^ 1;
    sakusen_table[static_cast<std::size_t>(w)].mode =
        next_value(0, 3) == 0 ? sakusen_mode::gakushuu : sakusen_mode::kitei;
  }
}

void BM_PracticeBout(benchmark::State& state) {
  world_make();
  int a = 0;
  double steps = 0;
  for (auto _ : state) {
    keiko_bout_run(a, a + 1);
    steps += bout_steps;
    a = (a + 2) % (kRikisiCount - 1);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["first_wins"] = static_cast<double>(keiko_win_count) / n;
  state.counters["exchanges"] = steps / n;
  learning_state_reset();
}
BENCHMARK(BM_PracticeBout)->Unit(benchmark::kMicrosecond);

void BM_PracticeDay(benchmark::State& state) {
  world_make();
  for (int w = 0; w < kDayWrestlers; ++w) {
    rikisi_table[static_cast<std::size_t>(w * 30)].ai_keiko_count = static_cast<std::int8_t>(kDayBouts);
  }
  for (auto _ : state) keiko_day_run();
  state.counters["bouts"] = kDayWrestlers * kDayBouts;
  learning_state_reset();
}
BENCHMARK(BM_PracticeDay)->Unit(benchmark::kMillisecond);

// A generated world in full memory mode on a tournament day, every wrestler
// paired with a neighbour; false (the benchmark skipped) when it failed.
bool generated_day_world(benchmark::State& state) {
  if (!bench_support::full_memory_world_found(20241216)) {
    state.SkipWithError("the new world did not complete");
    return false;
  }
  day = 13;
  for (int w = 0; w < kRikisiCount; ++w) {
    const int o = (w ^ 1) < kRikisiCount ? (w ^ 1) : w - 1;
    rikisi_table[static_cast<std::size_t>(w)].aite[2] = o;
  }
  game_state = kGameStateRunning;
  return true;
}

void BM_AiTrainingSeries(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  if (!generated_day_world(state)) return;
  const int a = banduke_order[0];
  const int p = banduke_order[1];
  int bouts = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game_state = kGameStateRunning;
    plat::test::queue_click(620, 470);  // the report's press
    state.ResumeTiming();
    bouts = ai_keiko_series(a, p, 1000);
    if (bouts != 1000 || game_state != kGameStateRunning) {
      state.SkipWithError("the series did not complete");
      break;
    }
  }
  state.counters["bouts"] = bouts;
  learning_state_reset();
}
BENCHMARK(BM_AiTrainingSeries)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PracticeDayAtMost(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  if (!generated_day_world(state)) return;
  for (RikisiRecord& r : rikisi_table) r.ai_keiko_count = 101;  // 500 bouts
  int bouts = 0;
  for (int w = 0; w < kRikisiCount; ++w) bouts += keiko_day_count(w);
  for (auto _ : state) {
    game_state = kGameStateRunning;
    keiko_day_run();
  }
  state.counters["bouts"] = bouts;
  learning_state_reset();
}
BENCHMARK(BM_PracticeDayAtMost)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ScoreCsvExport(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  if (!generated_day_world(state)) return;
  const int a = banduke_order[0];
  const int p = banduke_order[1];
  for (auto _ : state) {
    if (!ai_score_csv_write(a, p)) {
      state.SkipWithError("the export failed");
      break;
    }
  }
  learning_state_reset();
}
BENCHMARK(BM_ScoreCsvExport)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
