// The live bout: one engine step in a typical grapple, and one whole silent
// bout_run between two generated wrestlers (charge, exchanges, end), with the
// two score tables held so the learning wrestler and the action log do their
// full work.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "ai/learned_scores.h"
#include "bout/driver/bout_run.h"
#include "bout/engine/bout.h"
#include "model/learning.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/situation_index.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/test_support.h"

namespace {

constexpr int kA = 10;
constexpr int kB = 11;

std::uint32_t lcg = 2024u;
int next_value(int lo, int hi) {
  lcg = lcg * 1664525u + 1013904223u;
  return lo + static_cast<int>((lcg >> 8) % static_cast<std::uint32_t>(hi - lo + 1));
}

void world_make() {
  plat::test::reset();
  shell_state_reset();
  world_state_reset();
  learning_state_reset();
  memoryfusokuflag = 0;
  learning_table_take(kScoreTables[0]);
  learning_table_take(kScoreTables[1]);
  ai_index_table_build();
  DxLib_Init();
  fast_forward_mode = 1;
  tatiaisettei = {7, 79, 7};
  bout_rand_range = {3, 20, 80, 40, 3, 3};
  gyakutensettei = {10, 10, 100};
  nagehandan = 99;
  for (int p = 0; p < kTatiaiPatternCount; ++p) {
    tatiai_pattern_table.power[static_cast<std::size_t>(p)] = p % 4;
    tatiai_pattern_table.nerai[static_cast<std::size_t>(p)] = p / 4;
  }
  for (std::size_t s = 0; s < 24; ++s) {
    waza_pattern_table.blocks[0][s] = {1, 2, 1, 2, 1};
    waza_pattern_table.blocks[1][s] = {2, 1, 2, 1, 999};
    waza_pattern_table.blocks[4][s] = {8, 4, 14, 5, 19};
    waza_pattern_table.blocks[5][s] = {3, 1, 1, 1, 999};
  }
  for (int w : {kA, kB}) {
    RikisiRecord& r = rikisi_table[static_cast<std::size_t>(w)];
    for (const NouryokuColumn& c : nouryoku_csv_columns) r.nouryoku.*c.value = next_value(20, 90);
    r.nouryoku.sinchou = next_value(170, 195);
    r.nouryoku.taijuu = next_value(100, 190);
    r.nouryoku.binnshousei = next_value(30, 80);
    r.nouryoku.sutamina = next_value(120, 220);
    r.heyaID = static_cast<std::int8_t>(w);
    r.banduke_nameid = 4;
    r.sakusen = w % 24;
    r.tatiai_kitei = {next_value(0, 19), next_value(0, 19), next_value(0, 19), next_value(0, 19), 0};
    r.k_waza = {8, 4, 14, 10, 20};
    r.k_waza_limit = {999, 2, 1, 1, 1};
    sakusen_record_defaults(sakusen_table[static_cast<std::size_t>(w)]);
  }
  sakusen_table[kA].mode = sakusen_mode::kitei;
  sakusen_table[kB].mode = sakusen_mode::gakushuu;
}

// Wrestler a against b in a right-hand grapple, a acting.
void grapple() {
  BoutContext& c = bout_context;
  c = BoutContext{};
  c.phase = kKumiai;
  c.ring_pos = 1;
  c.balance_self = 8;
  c.balance_opp = 7;
  c.joutai_self = c.joutai_opp = 1;
  c.muki_self = c.muki_opp = 1;
  c.migite_self = kSasi;
  c.hidarite_self = kUwate;
  c.migite_opp = kSasi;
  c.hidarite_opp = kSoto;
  c.stamina_self = c.stamina_opp = 120;
  acting_side = 1;
  acting_rikisi = kA;
  other_rikisi = kB;
}

void BM_BoutStepGrapple(benchmark::State& state) {
  world_make();
  for (auto _ : state) {
    grapple();
    benchmark::DoNotOptimize(bout_step(kSeme, kA, kB));
  }
}
BENCHMARK(BM_BoutStepGrapple)->Unit(benchmark::kNanosecond);

void BM_BoutRunSilent(benchmark::State& state) {
  world_make();
  std::int64_t exchanges = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(bout_run(kA, kB));
    exchanges += bout_steps;
  }
  state.counters["exchanges"] = benchmark::Counter(static_cast<double>(exchanges), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BoutRunSilent)->Unit(benchmark::kMicrosecond);

// The same bout shown with the message wait at 1 ms and no input but the
// Enter that leaves the intro: the difference to the silent bout is the
// drawing and presenting of its frames (frames: presents per bout).
void BM_BoutRunShown(benchmark::State& state) {
  world_make();
  rikisi_table[kA].kansenflag = 1;
  auto_advance_wait_ms = 1;
  bgm_on = 0;
  plat::test::set_close_when_dry(false);
  bool intro = false;
  plat::test::add_present_hook([&intro](const std::uint32_t*) {
    if (!intro) return;
    intro = false;
    plat::test::queue_quick_key_press(KEY_INPUT_RETURN);
  });
  const int presents_before = plat::test::present_count();
  for (auto _ : state) {
    intro = true;
    benchmark::DoNotOptimize(bout_run(kA, kB));
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(plat::test::present_count() - presents_before),
                                                benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BoutRunShown)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
