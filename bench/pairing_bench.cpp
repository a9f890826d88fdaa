// One evening's pairing in mid-tournament, both paths, with the top-rank
// challenge on: an evening before an upper-only day, one before a
// lower-division day and the last evening. Headless in a temporary folder
// (the plain last evening writes its two files there); the plain path's
// pumps and 1 ms pauses (on the virtual clock) are counted, not timed.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <utility>

#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/test_support.h"
#include "schedule/draft.h"
#include "schedule/pairing.h"

namespace fs = std::filesystem;

namespace {

// Rank class of each division's first place, and the first place numbered 1.
struct DivisionRanks {
  int first;
  int nameid;
  int number_one;  // -1: no numbers
};
constexpr std::array<DivisionRanks, 10> kRanks = {{{0, 0, -1},
                                                   {2, 1, -1},
                                                   {4, 2, -1},
                                                   {6, 3, -1},
                                                   {8, 4, 8},
                                                   {40, 5, 40},
                                                   {68, 6, 68},
                                                   {188, 7, 188},
                                                   {388, 8, 388},
                                                   {628, 9, 628}}};

// A seeded world: shuffled slots ranked by place, stables 1..53, a few
// withdrawn before the tournament.
void world_make(std::uint32_t seed) {
  world_state_reset();
  std::mt19937 rng(seed);
  for (int p = 0; p < kRikisiCount; ++p) banduke_order[p] = p;
  for (int i = kRikisiCount - 1; i > 0; --i) std::swap(banduke_order[i], banduke_order[rng() % (i + 1)]);
  for (int p = 0; p < kRikisiCount; ++p) {
    const DivisionRanks* row = &kRanks.front();
    for (const DivisionRanks& r : kRanks) {
      if (p >= r.first) row = &r;
    }
    RikisiRecord& r = rikisi_table[banduke_order[p]];
    r.banduke_jun = p;
    r.banduke_nameid = static_cast<std::int8_t>(row->nameid);
    r.banduke_suuji = static_cast<std::int8_t>(row->number_one < 0 ? 0 : (p - row->number_one) / 2 + 1);
    r.heyaID = static_cast<std::int8_t>(1 + rng() % (kHeyaCount - 1));
    if (rng() % 40 == 0) kyuujou_flag[banduke_order[p]] = 1;
  }
  warisettei = 1;
  warihenshousaisettei = kWarihenshousaiDefault;
}

// Day index d's results by a coin, a 999 a win.
void results_write(int d, std::mt19937& rng) {
  for (int s = 0; s < kRikisiCount; ++s) {
    const std::int32_t t = rikisi_table[s].aite[d];
    if (t == 999) rikisi_table[s].winflag[d] = 1;
    if (t <= s || t >= kRikisiCount) continue;
    const int won = static_cast<int>(rng() % 2);
    rikisi_table[s].winflag[d] = rikisi_table[t].lostflag[d] = static_cast<std::int8_t>(won);
    rikisi_table[s].lostflag[d] = rikisi_table[t].winflag[d] = static_cast<std::int8_t>(1 - won);
  }
}

// What an evening changes, to run it again from the same state.
struct EveningState {
  std::array<std::array<std::int32_t, kBashoDays>, kRikisiCount> aite;
  decltype(torikumi_genan) genan;
  decltype(torikumi_work_a) work_a;
  decltype(torikumi_work_b) work_b;
  decltype(torikumi_top_count) top_count;
  void take() {
    for (int s = 0; s < kRikisiCount; ++s) aite[s] = rikisi_table[s].aite;
    genan = torikumi_genan;
    work_a = torikumi_work_a;
    work_b = torikumi_work_b;
    top_count = torikumi_top_count;
  }
  void put() const {
    for (int s = 0; s < kRikisiCount; ++s) rikisi_table[s].aite = aite[s];
    torikumi_genan = genan;
    torikumi_work_a = work_a;
    torikumi_work_b = work_b;
    torikumi_top_count = top_count;
  }
};

// The tournament of the path up to the evening before day index d.
void tournament_until(int d, bool plain) {
  world_make(7);
  std::mt19937 rng(7);
  day = 11;
  plain ? torikumi_plan_next() : torikumi_plan_next_kyuujou();
  for (int e = 1; e < d; ++e) {
    results_write(e - 1, rng);
    day = 11 + e;
    plain ? torikumi_day_make() : torikumi_day_make_kyuujou();
  }
  results_write(d - 1, rng);
  day = 11 + d;
}

class Folder {
 public:
  Folder() : home_(fs::current_path()) {
    std::string templ = (fs::temp_directory_path() / "sorelund-bench-XXXXXX").string();
    dir_ = mkdtemp(templ.data());
    fs::current_path(dir_);
  }
  ~Folder() {
    fs::current_path(home_);
    fs::remove_all(dir_);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

 private:
  fs::path home_;
  fs::path dir_;
};

// range(0): the day index scheduled; range(1): 1 for the plain path.
void BM_Evening(benchmark::State& state) {
  const Folder folder;
  shell_state_reset();
  plat::test::start();
  const int d = static_cast<int>(state.range(0));
  const bool plain = state.range(1) == 1;
  tournament_until(d, plain);
  EveningState start;
  start.take();
  std::int64_t pumps = 0;
  std::int64_t pauses = 0;
  for (auto _ : state) {
    state.PauseTiming();
    start.put();
    const int polls = plat::test::poll_count();
    const int clock = plat::test::virtual_now();
    state.ResumeTiming();
    plain ? torikumi_day_make() : torikumi_day_make_kyuujou();
    state.PauseTiming();
    pumps += plat::test::poll_count() - polls;
    pauses += plat::test::virtual_now() - clock;
    state.ResumeTiming();
  }
  if (game_state == kGameStateQuit) state.SkipWithError("the evening ended the game");
  state.counters["pumps"] = benchmark::Counter(static_cast<double>(pumps), benchmark::Counter::kAvgIterations);
  state.counters["pauses_ms"] = benchmark::Counter(static_cast<double>(pauses), benchmark::Counter::kAvgIterations);
}
// Day indices 4 (an upper-only day), 6 (a lower-division day), 14 (the last evening).
BENCHMARK(BM_Evening)
    ->ArgNames({"day_index", "plain"})
    ->ArgsProduct({{4, 6, 14}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
