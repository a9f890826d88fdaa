// Fast-forwarded years of the season cycle from a new world made with the
// default settings: full memory mode (both score tables and the per-opponent
// counters held, practice bouts fought) and the network on, the progress
// screen drawn on each day's hub. A run ends as the player's would: the
// target's pre-tournament newspaper waits for input, the window closes and
// game_main returns.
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
//   other     the rest: the hub and its progress screen, the results steps
//             (nothing drawn while fast-forwarding), the balance files, the
//             newspapers, the title race, keikoryou_shori
#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "platform/test_support.h"
#include "season/game_main.h"
#include "full_memory_world.h"

namespace bench_support {

enum SeasonPart { kOther, kPractice, kBouts, kPairing, kRecords, kRenewal, kFiles, kRanking, kGrowth, kSeasonParts };
inline constexpr std::array<const char*, kSeasonParts> kSeasonPartNames = {
    "other", "practice", "bouts", "pairing", "records", "renewal", "files", "ranking", "growth"};

// The second month step of a pass: where a year that rolled is closed.
inline constexpr const char* kSecondMonthStep = "月更新処理その2後通過\n";
// After the day's practice and offers, just before the first day's newspaper.
inline constexpr const char* kBeforeNewspaper = "日ごとループ内成長型AI成長用稽古後通過\n";

// The part each trace literal opens; literals not listed open "other".
struct SeasonOpens {
  const char* literal;
  SeasonPart part;
};
inline constexpr std::array<SeasonOpens, 14> kSeasonOpens = {{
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

// The time of a run by part, and by calendar year; with the kit's call
// timing on (plat::test::time_kit_calls), also its presents, waits and pumps
// by part.
struct SeasonSplit {
  using Clock = std::chrono::steady_clock;
  std::array<double, kSeasonParts> seconds{};
  std::array<double, kSeasonParts> cpu_part{};  // the game thread's processor time by part
  std::array<plat::test::KitTimes, kSeasonParts> kit{};
  SeasonPart open = kOther;
  Clock::time_point since;
  plat::test::KitTimes kit_since{};
  std::int32_t lap_year = 0;
  Clock::time_point lap_since;
  std::vector<double> years;
  // The processor time of the game's thread over the run: on a loaded
  // machine it moves far less than the time on the clock.
  double cpu_seconds = 0;
  double cpu_lap_since = 0;
  double cpu_part_since = 0;
  std::vector<double> cpu_years;

  static double thread_cpu_now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  }

  void start() {
    cpu_lap_since = thread_cpu_now();
    cpu_seconds = -cpu_lap_since;
    cpu_years.clear();
    seconds.fill(0);
    cpu_part.fill(0);
    cpu_part_since = cpu_lap_since;
    kit.fill({});
    open = kOther;
    since = lap_since = Clock::now();
    kit_since = plat::test::kit_times();
    lap_year = year;
    years.clear();
  }
  // Closes the open part (and the year, when the calendar has rolled).
  void pass(const char* literal) {
    const Clock::time_point now = Clock::now();
    seconds[open] += std::chrono::duration<double>(now - since).count();
    const double cpu_now = thread_cpu_now();
    cpu_part[open] += cpu_now - cpu_part_since;
    cpu_part_since = cpu_now;
    const plat::test::KitTimes k = plat::test::kit_times();
    plat::test::KitTimes& part = kit[open];
    part.present_ms += k.present_ms - kit_since.present_ms;
    part.wait_ms += k.wait_ms - kit_since.wait_ms;
    part.poll_ms += k.poll_ms - kit_since.poll_ms;
    part.presents += k.presents - kit_since.presents;
    part.waits += k.waits - kit_since.waits;
    part.polls += k.polls - kit_since.polls;
    kit_since = k;
    since = now;
    open = kOther;
    for (const SeasonOpens& o : kSeasonOpens) {
      if (std::strcmp(o.literal, literal) == 0) open = o.part;
    }
    if (year != lap_year && std::strcmp(literal, kSecondMonthStep) == 0) {
      years.push_back(std::chrono::duration<double>(now - lap_since).count());
      lap_since = now;
      const double cpu = thread_cpu_now();
      cpu_years.push_back(cpu - cpu_lap_since);
      cpu_lap_since = cpu;
      lap_year = year;
    }
  }
  // Closes the run; what follows the last year's roll (growth, the draft,
  // the first day up to its newspaper) counts to that year.
  void finish() {
    pass("");
    const double cpu = thread_cpu_now();
    cpu_seconds += cpu;
    const double tail = std::chrono::duration<double>(since - lap_since).count();
    if (years.empty()) {
      years.push_back(tail);
      cpu_years.push_back(cpu - cpu_lap_since);
    } else {
      years.back() += tail;
      cpu_years.back() += cpu - cpu_lap_since;
    }
  }
  double total() const {
    double sum = 0;
    for (double y : years) sum += y;
    return sum;
  }
  // The kit's calls of the whole run.
  plat::test::KitTimes kit_total() const {
    plat::test::KitTimes sum;
    for (const plat::test::KitTimes& k : kit) {
      sum.present_ms += k.present_ms;
      sum.wait_ms += k.wait_ms;
      sum.poll_ms += k.poll_ms;
      sum.presents += k.presents;
      sum.waits += k.waits;
      sum.polls += k.polls;
    }
    return sum;
  }
  // The parts as counters, in milliseconds.
  void count_parts(benchmark::State& state) const {
    for (int p = 0; p < kSeasonParts; ++p) state.counters[kSeasonPartNames[p]] = seconds[p] * 1e3;
    state.counters["thread_cpu"] = cpu_seconds * 1e3;
  }
  // A table of the parts with the kit's calls in each, under `title`.
  void print_parts(const char* title) const {
    std::fprintf(stderr, "%s: %.1f ms (the game thread's processor time %.1f ms)\n%-9s %9s %9s %18s %18s %20s\n", title,
                 total() * 1e3, cpu_seconds * 1e3, "part", "ms", "cpu ms", "present ms (n)", "waits ms (n)",
                 "polling ms (n)");
    for (int p = 0; p < kSeasonParts; ++p) {
      const plat::test::KitTimes& k = kit[p];
      std::fprintf(stderr, "%-9s %9.1f %9.1f %9.1f (%6ld) %9.1f (%6ld) %10.1f (%7ld)\n", kSeasonPartNames[p],
                   seconds[p] * 1e3, cpu_part[p] * 1e3, k.present_ms, k.presents, k.wait_ms, k.waits, k.poll_ms,
                   k.polls);
    }
    std::fflush(stderr);
  }
};

inline SeasonSplit season_split;

// Practice asks the keyboard whether Esc is held, and the headless kit's empty
// queue would close the window there: the window closes only from the
// target's newspaper on, which waits for the input that never comes.
inline void season_split_observe(const char* utf8) {
  season_split.pass(utf8);
  if (fast_forward_target_reached() && std::strcmp(utf8, kBeforeNewspaper) == 0) plat::test::close_window();
}

// A new world founded headless with the supplied settings, as start-up
// prepares it: the memory files' defaults (full memory mode), the bout random
// ranges, the tuning CSVs, fresh network weights. False when a step failed
// or the settings leave the network off.
inline bool season_world_make() { return full_memory_world_found(20240611) && deepAIsettei.deep_on == kDeepOnDefault; }

// Runs `years` fast-forwarded years of game_main on the world made, as the
// fast-forward menu's year choice starts them, timed by season_split; false
// (with the reason on `state`) when the run went astray.
inline bool season_years_run(benchmark::State& state, int years) {
  const std::int32_t target_year = year + years;
  const std::int32_t target_month = month;
  fast_forward_years_ahead(years);
  plat::test::set_close_when_dry(false);
  season_trace_observer = season_split_observe;
  season_split.start();
  game_main();
  season_split.finish();
  season_trace_observer = nullptr;
  if (game_state != kGameStateQuit || year != target_year || month != target_month) {
    state.SkipWithError(("the run ended at year " + std::to_string(year) + " month " + std::to_string(month) +
                         ", game_state " + std::to_string(game_state))
                            .c_str());
    return false;
  }
  return true;
}

// A new world made (season_world_make), then `years` of it run
// (season_years_run); false, with the reason on `state`, when either failed.
inline bool season_world_years_run(benchmark::State& state, int years) {
  if (!season_world_make()) {
    state.SkipWithError("the new world did not complete");
    return false;
  }
  return season_years_run(state, years);
}

}  // namespace bench_support
