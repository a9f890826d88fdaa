// The screens with a text or number entry left alone for a second in a real
// window (SDL's offscreen video driver unless the environment names
// another), beside the plain input wait the other screens use: the share of
// that second the game's thread spent on the processor (cpu_percent) and its
// presents. A SIGTERM ends the second: the kit takes it as the window gone.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <functional>
#include <string>

#include "model/settings.h"
#include "model/shell.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/settings/balance_sheet.h"
#include "ui/name_input.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/prompts.h"
#include "bench_support.h"

namespace {

constexpr int kIdleMs = 1000;

double thread_cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// `screen` run in the window until the SIGTERM a timer sends after kIdleMs.
void idle_second(benchmark::State& state, const std::function<void()>& screen) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const bench_support::Folder folder(bench_support::Holds::supplied);
  for (auto _ : state) {
    if (!bench_support::headless_world_start()) {
      state.SkipWithError("the text table did not load");
      break;
    }
    if (!plat::test::use_window_backend()) {
      state.SkipWithError("SDL video cannot start here");
      break;
    }
    const int presents = plat::test::present_count();
    timer_t timer{};
    sigevent ev{};
    ev.sigev_notify = SIGEV_SIGNAL;
    ev.sigev_signo = SIGTERM;
    itimerspec at{};
    at.it_value.tv_sec = kIdleMs / 1000;
    timer_create(CLOCK_MONOTONIC, &ev, &timer);
    const auto since = std::chrono::steady_clock::now();
    const double cpu_since = thread_cpu_seconds();
    timer_settime(timer, 0, &at, nullptr);
    screen();
    const double cpu = thread_cpu_seconds() - cpu_since;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
    timer_delete(timer);
    state.SetIterationTime(wall);
    state.counters["cpu_percent"] = 100 * cpu / wall;
    state.counters["presents"] = plat::test::present_count() - presents;
    plat::test::reset();
  }
}

void BM_InputWait(benchmark::State& state) {
  idle_second(state, [] {
    ClearDrawScreen();
    DrawString(187, 369, "waiting", colour_text());
    present_frame();
    wait_input_release_press();
  });
}
BENCHMARK(BM_InputWait)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BalanceSheet(benchmark::State& state) {
  idle_second(state, [] {
    blsettei = kBlsetteiDefault;
    blsettei_edit();
  });
}
BENCHMARK(BM_BalanceSheet)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NameEntry(benchmark::State& state) {
  idle_second(state, [] {
    std::string typed;
    name_entry(typed, 10, "", 300, 200, [] {
      ClearDrawScreen();
      DrawString(187, 369, "a name", colour_text());
    });
  });
}
BENCHMARK(BM_NameEntry)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NumberPrompt(benchmark::State& state) {
  idle_second(state, [] { prompt_number(); });
}
BENCHMARK(BM_NumberPrompt)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
