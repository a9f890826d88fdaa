// The elder stages of one renewal pass (stocks, retirements at the age limit,
// period-limited names, purchases, nominations) and its history rows, on a
// whole new world where a dozen elders have reached 65 and a hundred
// wrestlers meet an elder-name category: with stock prices off, and with
// prices on and every stable poorer than the price, so that each try of a
// purchase writes its cannot-afford line.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/heya.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "people/elder_rows.h"
#include "people/renewal.h"
#include "platform/test_support.h"
#include "support/generated_world.h"
#include "bench_support.h"
#include "full_memory_world.h"

namespace {

// The tables the stages change, kept to start every round alike.
struct ElderWorld {
  std::array<TosiyoriRecord, kTosiyoriCount> tosiyori;
  std::array<ItimonRecord, kItimonCount> itimon;
  std::array<HeyaRecord, kHeyaCount> heya;
  std::array<std::array<char, 12>, kHeyaCount> names;
  void keep() {
    tosiyori = tosiyori_table;
    itimon = itimon_table;
    heya = heya_table;
    names = heya_name;
  }
  void restore() const {
    tosiyori_table = tosiyori;
    itimon_table = itimon;
    heya_table = heya;
    heya_name = names;
    tosiyori_history_mark.fill(0);
  }
};

bool world_make() {
  if (!bench_support::short_memory_world_found(65)) return false;
  // A dozen elders at the age limit, spread over the rows.
  int aged = 0;
  for (int row = 0; row < kTosiyoriCount && aged < 12; row += 7) {
    TosiyoriRecord& t = tosiyori_table[static_cast<std::size_t>(row)];
    if (heya_id_valid(t.heyaID) && (row < kTosiyoriStockEnd || (row >= 200 && row < 300))) {
      t.age = 65;
      ++aged;
    }
  }
  // A hundred wrestlers with a long top-division career, past their decline.
  for (int k = 0; k < 100; ++k) {
    const auto s = static_cast<std::size_t>(7 * k);
    makuuti_basho[s] = 70;
    rikisi_table[s].age = rikisi_table[s].rouka_age + 1;
  }
  // Fast-forwarding: the events are written, not shown.
  bench_support::fast_forward_years_ahead(100);
  return aged == 12;
}

void elder_stages_bench(benchmark::State& state, bool prices_on) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  if (!world_make()) {
    state.SkipWithError("the new world did not complete");
    return;
  }
  game_mode[kGameModeTosiyoriKabuPriceDisplay] = prices_on ? 1 : 0;
  if (prices_on) {
    for (HeyaRecord& h : heya_table) h.points = -1;
  }
  ElderWorld start;
  start.keep();
  for (auto _ : state) {
    state.PauseTiming();
    start.restore();
    std::filesystem::remove("data/eventlog.txt");
    state.ResumeTiming();
    if (tosiyori_stages_run() != 0 || tosiyori_history_rows_write() != 0) {
      state.SkipWithError("the stages ended the pass");
      break;
    }
  }
  // The event lines of the last round.
  std::ifstream log("data/eventlog.txt", std::ios::binary);
  state.counters["event lines"] =
      static_cast<double>(std::count(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>(), '\n'));
}

void BM_ElderStagesPricesOff(benchmark::State& state) { elder_stages_bench(state, false); }
void BM_ElderStagesEveryStablePoorer(benchmark::State& state) { elder_stages_bench(state, true); }
BENCHMARK(BM_ElderStagesPricesOff)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ElderStagesEveryStablePoorer)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
