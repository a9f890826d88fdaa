// The retired-wrestler archive screens, headless, on synthetic archives of
// 1k, 5k and 20k retirees: the opening (the archive read once, both derived
// lists written), a redraw of the detail screen after a click, a find by id,
// a search's first page and its jump to the last page, and a profile page
// (and, for the record, the profile's own opening).
// Targets: the opening under 500 ms at 20k; each of the others under 10 ms
// at 20k and within 1.5 times its figure at 1k.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "model/saved.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/wrestlers/retired/retire_detail.h"
#include "screens/wrestlers/retired/retire_index.h"
#include "screens/wrestlers/retired/retire_list.h"
#include "screens/wrestlers/retired/retire_profile.h"
#include "screens/wrestlers/retired/retire_search.h"
#include "support/retired_archive.h"
#include "ui/assets.h"
#include "bench_support.h"

namespace {

namespace t = plat::test;
constexpr int kRow = 1205;

// `count` retirees of every stable, one in four a sekitori, each with two
// absence rows; the archive and its absences split as the game would at a
// smaller file limit (5,000 records a file).
bool world_make(int count) {
  if (!bench_support::headless_world_start()) return false;
  year = 200;
  month = 7;
  std::vector<testing_support::Retiree> all;
  all.reserve(static_cast<std::size_t>(count));
  for (int i = 1; i <= count; ++i) {
    const auto nameid = static_cast<std::int8_t>(i % 4 == 0 ? i % 6 : 6 + i % 4);
    testing_support::Retiree w{testing_support::retired_row(i, static_cast<std::int8_t>(i % 54), nameid,
                                                            static_cast<std::int8_t>(i % 19 + 1), 10 + i / 100),
                               {testing_support::absence_row(i, nameid, 3), testing_support::absence_row(i, nameid, 15)},
                               true};
    all.push_back(w);
  }
  testing_support::retired_archive_write(all, {5000, 5000, 10000});
  return true;
}

void BM_RetiredOpening(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  if (!world_make(static_cast<int>(state.range(0)))) {
    state.SkipWithError("the text table did not load");
    return;
  }
  for (auto _ : state) {
    if (retirerikisi_derived_build(7) != 1) state.SkipWithError("the build failed");
    retire_list_mode = 2;
    retirerikisi_detail_show((retire_count - 1) * kRow, 0, 0);
  }
  DxLib_End();
}
BENCHMARK(BM_RetiredOpening)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(5);

// The screen after an opening, for the cases below.
bool opened(benchmark::State& state) {
  if (!world_make(static_cast<int>(state.range(0)))) {
    state.SkipWithError("the text table did not load");
    return false;
  }
  if (retirerikisi_derived_build(7) != 1) {
    state.SkipWithError("the build failed");
    return false;
  }
  retire_list_mode = 0;
  retire_detail_tab = 0;
  retire_side_view = 1;
  return retirerikisi_detail_show((retire_count - 1) * kRow, 0, 0) == 1;
}

// A redraw after a click: the all-list's last wrestler on tab 0 and tab 1 in turn.
void BM_RetiredRedraw(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  if (!opened(state)) return;
  int tab = 0;
  for (auto _ : state) {
    retire_detail_tab = tab;
    tab = 1 - tab;
    retirerikisi_detail_show((retire_count - 1) * kRow, 0, 0);
  }
  if (game_state != kGameStateRunning) state.SkipWithError("the draw failed");
  DxLib_End();
}
BENCHMARK(BM_RetiredRedraw)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond)->Iterations(100);

void BM_RetiredFind(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  if (!opened(state)) return;
  std::int32_t id = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(retirerikisi_find(id, -1));
    id = id % retire_count + 7;
  }
  DxLib_End();
}
BENCHMARK(BM_RetiredFind)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond)->Iterations(1000);

// A whole ring-name search that lists every wrestler: the menu, the entry,
// the first page, and with `jump` the jump to the last page; then back.
void search_run(benchmark::State& state, bool jump) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  if (!opened(state)) return;
  for (auto _ : state) {
    t::queue_click(200, 405);
    t::queue_wait(300);
    t::queue_text("");
    t::queue_wait(300);
    if (jump) {
      t::queue_click(580, 455);
      t::queue_wait(300);
      t::queue_text("9999");
      t::queue_wait(300);
    }
    t::queue_click(300, 455);
    if (retirerikisi_search(0) != 0) state.SkipWithError("the search did not go back");
  }
  DxLib_End();
}
void BM_RetiredSearchPage(benchmark::State& state) { search_run(state, false); }
void BM_RetiredSearchLastPage(benchmark::State& state) { search_run(state, true); }
BENCHMARK(BM_RetiredSearchPage)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK(BM_RetiredSearchLastPage)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond)->Iterations(20);

// A profile page turned: the profile of the archive's newest wrestler opened
// (his record and absences found once) with 1 and with 11 page turns; the
// difference over 10 is the time of one page.
double profile_session_seconds(int turns) {
  for (int i = 0; i < turns; ++i) {
    t::queue_click(i % 2 == 0 ? 628 : 610, 70);  // on and back
    t::queue_wait(300);
  }
  t::queue_click(100, 35);
  retirerikisi_profile_page = 0;
  const auto start = std::chrono::steady_clock::now();
  retirerikisi_profile_show(retire_count);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
void BM_RetiredProfilePage(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  if (!opened(state)) return;
  for (auto _ : state) {
    const double one = profile_session_seconds(1);
    const double eleven = profile_session_seconds(11);
    state.SetIterationTime(std::max(0.0, eleven - one) / 10);
  }
  if (game_state != kGameStateRunning) state.SkipWithError("the profile ended the game");
  DxLib_End();
}
BENCHMARK(BM_RetiredProfilePage)->Arg(1000)->Arg(5000)->Arg(20000)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(10);

// The profile's opening, for the record: the archive read up to his record.
void BM_RetiredProfileOpening(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  if (!opened(state)) return;
  for (auto _ : state) profile_session_seconds(0);
  DxLib_End();
}
BENCHMARK(BM_RetiredProfileOpening)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
