// The retired-wrestler archive screens, headless, on synthetic archives of
// 1k, 5k and 20k retirees: the opening (the archive read once, both derived
// lists written), a redraw of the detail screen after a click, a find by id,
// a search's first page and its jump to the last page, and a profile page
// (and, for the record, the profile's own opening); and at 20k with results
// archives of 300 and 600 tournaments: a draw of side view 2, a redraw of
// tabs 2-5, the opponents build of a 15-year career, and the export's file.
// Targets: the opening under 500 ms at 20k; each of the others under 10 ms
// at 20k and within 1.5 times its figure at 1k; view 2 and the tabs under
// 10 ms, the opponents build under 50 ms, each within 1.5 times between 300
// and 600 tournaments; the export under 20 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "model/field_table.h"
#include "model/record_files.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "persist/user_sets.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "platform/win_files.h"
#include "screens/wrestlers/retired/retire_detail.h"
#include "screens/wrestlers/retired/retire_index.h"
#include "screens/wrestlers/retired/retire_list.h"
#include "screens/wrestlers/retired/retire_pages.h"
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
    testing_support::Retiree w{
        testing_support::retired_row(i, static_cast<std::int8_t>(i % 54), nameid, static_cast<std::int8_t>(i % 19 + 1),
                                     10 + i / 100),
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
BENCHMARK(BM_RetiredProfilePage)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(10);

// The profile's opening, for the record: the archive read up to his record.
void BM_RetiredProfileOpening(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  if (!opened(state)) return;
  for (auto _ : state) profile_session_seconds(0);
  DxLib_End();
}
BENCHMARK(BM_RetiredProfileOpening)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond)->Iterations(10);

// ---- the detail pages on a results archive ------------------------------------------------
constexpr int kRetirees = 20000;
constexpr int kCareerBasho = 90;  // 15 years
constexpr int kShownSlot = 100;

// The 20k archive, its newest wrestler's career the last 90 of `basho`
// tournaments, and the results archive of every tournament: 708 rows each,
// every slot fighting retired opponents.
bool results_world_make(int basho) {
  if (!bench_support::headless_world_start()) return false;
  const int last = basho - 1;
  const std::int32_t retire_year = 1 + last / 6, retire_month = 1 + 2 * (last % 6);
  const int first = last - kCareerBasho + 1;
  year = retire_year + 1;
  month = 1;
  std::vector<testing_support::Retiree> all;
  all.reserve(kRetirees);
  for (int i = 1; i <= kRetirees; ++i) {
    testing_support::Retiree w{
        testing_support::retired_row(i, static_cast<std::int8_t>(i % 54), 7, 3, retire_year), {}, true};
    all.push_back(w);
  }
  RetireRikisiRecord& shown = all.back().row;
  shown.nyuumon_year = 1 + first / 6;
  shown.nyuumon_month = static_cast<std::int8_t>(1 + 2 * (first % 6));
  shown.retire_year = retire_year;
  shown.retire_month = retire_month;
  testing_support::retired_archive_write(all, {5000, 5000, 10000});
  testing_support::results_archive_write({});
  std::FILE* out = plat::open_file("data\\dat\\r_rikisibetu.dat", "wb");
  if (out == nullptr) return false;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(kRikisibetuBlockBytes));
  for (int b = 0; b < basho; ++b) {
    std::vector<RikisibetuEntry> rows = testing_support::results_block(1 + b / 6, 1 + 2 * (b % 6));
    for (int s = 0; s < kRikisiCount; ++s) {
      RikisibetuEntry& r = rows[static_cast<std::size_t>(s)];
      r.rikisiID = s == kShownSlot && b >= first ? kRetirees : 100000 + s;
      for (int d = 0; d < 15; ++d) {
        const std::int32_t opponent = 1 + (b * 131 + s * 17 + d * 7919) % (kRetirees - 1);
        testing_support::results_bout(r, d, opponent, 700, (d + s) % 2 == 0);
      }
    }
    for (int s = 0; s < kRikisiCount; ++s)
      fields_write(rikisibetu_entry_fields(), &rows[static_cast<std::size_t>(s)],
                   bytes.data() + static_cast<std::size_t>(s) * kRikisibetuEntryBytes);
    if (std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) {
      std::fclose(out);
      return false;
    }
  }
  return std::fclose(out) == 0;
}

// The all-list's newest wrestler shown once on `tab` and `view` (his rows read).
bool results_opened(benchmark::State& state, int tab, int view) {
  if (!results_world_make(static_cast<int>(state.range(0)))) {
    state.SkipWithError("the archives could not be made");
    return false;
  }
  if (retirerikisi_derived_build(7) != 1) {
    state.SkipWithError("the build failed");
    return false;
  }
  retire_list_mode = 0;
  retire_detail_tab = tab;
  retire_side_view = view;
  retire_detail_reuse = 0;
  retire_h2h_opponent = 1;
  const bool ok = retirerikisi_detail_show((retire_count - 1) * kRow, 0, 0) == 1;
  retire_detail_reuse = 1;
  return ok;
}

void BM_RetiredView2Draw(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  if (!results_opened(state, 0, 2)) return;
  for (auto _ : state) retirerikisi_detail_show((retire_count - 1) * kRow, 0, 0);
  if (game_state != kGameStateRunning) state.SkipWithError("the draw failed");
  DxLib_End();
}
BENCHMARK(BM_RetiredView2Draw)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond)->Iterations(50);

void BM_RetiredTabsRedraw(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  if (!results_opened(state, 3, 0)) return;
  int tab = 2;
  for (auto _ : state) {
    retire_detail_tab = tab;
    tab = tab == 5 ? 2 : tab + 1;
    retirerikisi_detail_show((retire_count - 1) * kRow, 0, 0);
  }
  if (game_state != kGameStateRunning) state.SkipWithError("the draw failed");
  DxLib_End();
}
BENCHMARK(BM_RetiredTabsRedraw)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond)->Iterations(40);

// The opponents page for a wrestler shown anew: his rows read, the table built, the scratch file written.
void BM_RetiredOpponentsBuild(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  if (!results_opened(state, 3, 0)) return;
  for (auto _ : state) {
    retire_detail_reuse = 0;
    retirerikisi_detail_show((retire_count - 1) * kRow, 0, 0);
  }
  if (retire_taisen_count == 0) state.SkipWithError("no opponents");
  DxLib_End();
}
BENCHMARK(BM_RetiredOpponentsBuild)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond)->Iterations(10);

// The export's file: the values at his peak and the file written through its temporary.
void BM_RetiredExport(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  if (!results_opened(state, 1, 0)) return;
  for (auto _ : state) {
    const auto bytes = retired_export_bytes(retire_kiroku_record, retire_kiroku_extra);
    if (user_rikisi_bytes_write("bench", bytes.data()) != user_file_ok) state.SkipWithError("not written");
  }
  DxLib_End();
}
BENCHMARK(BM_RetiredExport)->Arg(300)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
