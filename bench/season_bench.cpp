// Fast-forwarded years of the season cycle, headless, from a new world made
// with the default settings: full memory mode (both score tables and the
// per-opponent counters held, practice bouts fought) and the network on. A
// run ends as the player's would: the target's pre-tournament newspaper
// waits for input, the empty queue closes the window and game_main returns.
//
// The season's trace points split the time. Each literal opens a part that
// lasts until the next literal; the bug.txt line season_trace writes after
// telling the observer falls to the part it opens.
//   practice  the day's practice and practice bouts (稽古前 .. 稽古後); with
//             the default settings no wrestler has a practice count
//   bouts     fight (fight前 .. fight後)
//   pairing   the next day's withdrawals and bouts (yuushouarasoihyoji後 ..
//             当日の取組後) and the next tournament's draft (COM稽古..後 ..
//             次場所の取組後)
//   records   the yearly awards, the tournament's records, the CSV history
//             and kirokusave (bashogosinbun後 .. kirokusave後)
//   renewal   retirements and recruits (keikoryou_shori後 .. retirenew後)
//   files     the ranking notice and both months' event-log lines
//             (次場所番付作成後 .. 月更新処理後, トーナメント後 .. 月更新処理その2後)
//   ranking   the next ranking list: its making, the debutant's practice
//             with the maegasira and the archive append, which no trace point
//             parts (sindesi後 .. 次場所番付作成後)
//   growth    the COM training, the withdrawals and the CSV snapshot (off by
//             default) (月更新処理その2後 .. COM稽古後)
//   other     the rest: the hub and results steps (nothing drawn while
//             fast-forwarding), the balance files, the newspapers, the title
//             race, keikoryou_shori
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ai/deep.h"
#include "ai/mt.h"
#include "model/learning.h"
#include "model/settings.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/test_support.h"
#include "season/cycle/game_main.h"
#include "support/generated_world.h"
#include "bench_support.h"
#include "full_memory_world.h"

namespace {

using Clock = std::chrono::steady_clock;

enum Part { kOther, kPractice, kBouts, kPairing, kRecords, kRenewal, kFiles, kRanking, kGrowth, kParts };
constexpr std::array<const char*, kParts> kPartNames = {"other",   "practice", "bouts",   "pairing", "records",
                                                        "renewal", "files",    "ranking", "growth"};

// The second month step of a pass: where a year that rolled is closed.
constexpr const char* kSecondMonthStep = "月更新処理その2後通過\n";

// The part each trace literal opens; literals not listed open "other".
struct Opens {
  const char* literal;
  Part part;
};
constexpr std::array<Opens, 14> kOpens = {{
    {"日ごとループ内成長型AI成長用稽古前通過\n", kPractice},
    {"日ごとループ内fight前\n", kBouts},
    {"日ごとループ内yuushouarasoihyoji後\n", kPairing},
    {"COM稽古ルーチンの呼び出しと休場決定処理後通過\n", kPairing},
    {"bashogosinbun呼び出し後通過\n", kRecords},
    {"nenkansaitashouhyoji呼び出し後通過\n", kRecords},
    {"bashokousin呼び出し後通過\n", kRecords},
    {"csvsave呼び出し後通過\n", kRecords},
    {"keikoryou_shori呼び出し後通過\n", kRenewal},
    {"sindesi呼び出し後通過\n", kRanking},
    {"次場所番付作成ルーチン呼び出し後通過\n", kFiles},
    {"bandukeosirase後通過\n", kFiles},
    {"トーナメント後通過\n", kFiles},
    {kSecondMonthStep, kGrowth},
}};

// The time of a run by part, and by calendar year.
struct Split {
  std::array<double, kParts> seconds{};
  Part open = kOther;
  Clock::time_point since;
  std::int32_t lap_year = 0;
  Clock::time_point lap_since;
  std::vector<double> years;

  void start() {
    seconds.fill(0);
    open = kOther;
    since = lap_since = Clock::now();
    lap_year = year;
    years.clear();
  }
  // Closes the open part (and the year, when the calendar has rolled).
  void pass(const char* literal) {
    const Clock::time_point now = Clock::now();
    seconds[open] += std::chrono::duration<double>(now - since).count();
    since = now;
    open = kOther;
    for (const Opens& o : kOpens) {
      if (std::strcmp(o.literal, literal) == 0) open = o.part;
    }
    if (year != lap_year && std::strcmp(literal, kSecondMonthStep) == 0) {
      years.push_back(std::chrono::duration<double>(now - lap_since).count());
      lap_since = now;
      lap_year = year;
    }
  }
  // Closes the run; what follows the last year's roll (growth, the draft,
  // the first day up to its newspaper) counts to that year.
  void finish() {
    pass("");
    const double tail = std::chrono::duration<double>(since - lap_since).count();
    if (years.empty()) {
      years.push_back(tail);
    } else {
      years.back() += tail;
    }
  }
  double total() const {
    double sum = 0;
    for (double y : years) sum += y;
    return sum;
  }
};

// After the day's practice and offers, just before the first day's newspaper.
constexpr const char* kBeforeNewspaper = "日ごとループ内成長型AI成長用稽古後通過\n";

Split split;
// Practice asks the keyboard whether Esc is held, and an empty queue would
// close the window there: the window closes when dry only from the target's
// newspaper on, which waits for the input that never comes.
void split_observe(const char* utf8) {
  split.pass(utf8);
  if (fast_forward_target_reached() && std::strcmp(utf8, kBeforeNewspaper) == 0) plat::test::set_close_when_dry(true);
}

// A new world founded headless with the supplied settings, as start-up
// prepares it: the memory files' defaults (full memory mode), the bout random
// ranges, the tuning CSVs, fresh network weights. False when a step failed
// or the settings leave the network off.
bool world_make() {
  return bench_support::full_memory_world_found(20240611) && deepAIsettei.deep_on == kDeepOnDefault;
}

// What the fast-forward menu does on a year choice: the target `years` on,
// in the same month.
void fast_forward_years(int years) { bench_support::fast_forward_years_ahead(years); }

// A run of `years` fast-forwarded years; false (with the reason on `state`)
// when the world or the run went astray.
bool years_run(benchmark::State& state, int years) {
  if (!world_make()) {
    state.SkipWithError("the new world did not complete");
    return false;
  }
  const std::int32_t target_year = year + years;
  const std::int32_t target_month = month;
  fast_forward_years(years);
  plat::test::set_close_when_dry(false);
  season_trace_observer = split_observe;
  split.start();
  game_main();
  split.finish();
  season_trace_observer = nullptr;
  if (game_state != kGameStateQuit || year != target_year || month != target_month) {
    state.SkipWithError(("the run ended at year " + std::to_string(year) + " month " + std::to_string(month) +
                         ", game_state " + std::to_string(game_state))
                            .c_str());
    return false;
  }
  return true;
}

// One year; the counters are its parts in milliseconds. The time is the
// run's alone, without the founding.
void BM_FastForwardYear(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  for (auto _ : state) {
    if (!years_run(state, 1)) break;
    state.SetIterationTime(split.total());
    for (int p = 0; p < kParts; ++p) state.counters[kPartNames[p]] = split.seconds[p] * 1e3;
  }
  learning_state_reset();
}
BENCHMARK(BM_FastForwardYear)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Ten years in one run; the counters are each year in milliseconds and the
// tenth year over the first.
void BM_FastForwardTenYears(benchmark::State& state) {
  constexpr int kYears = 10;
  const bench_support::Folder folder(bench_support::Holds::supplied);
  for (auto _ : state) {
    if (!years_run(state, kYears)) break;
    if (split.years.size() != kYears) {
      state.SkipWithError("the years were not counted");
      break;
    }
    for (int y = 0; y < kYears; ++y) {
      state.counters["year" + std::string(y + 1 < 10 ? "0" : "") + std::to_string(y + 1)] = split.years[y] * 1e3;
    }
    state.SetIterationTime(split.total());
    state.counters["tenth/first"] = split.years[kYears - 1] / split.years[0];
  }
  learning_state_reset();
}
BENCHMARK(BM_FastForwardTenYears)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
