// The settings screens' heavy paths, headless: the distribution preview of
// the default height pair (target: under 50 ms), a preview whose every draw
// is rejected (1,000,001 tries; target: under 2 s), and one pass of the
// balance sheet's picture (clear, draw, present; target: under 2 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/settings/balance_sheet.h"
#include "screens/settings/random_mode.h"
#include "ui/assets.h"
#include "bench_support.h"

namespace {

// A headless kit on the supplied Japanese texts with the fonts and click tables.
void kit_start() {
  setenv("SORELUND_HEADLESS", "1", 1);
  plat::test::reset();
  shell_state_reset();
  DxLib_Init();
  ui_text_load();
  fonts_create();
  click_tables_fill();
  plat::test::set_close_when_dry(false);
  game_state = kGameStateRunning;
}

// One preview; its back button is clicked once the picture is up.
void preview(int type, std::int32_t offset, std::int32_t spread) {
  plat::test::queue_wait(1);
  plat::test::queue_click(50, 470);
  gauss_preview_draw(type, offset, spread);
  plat::test::clear_drawn_text();
}

void BM_PreviewDefaultHeight(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  kit_start();
  for (auto _ : state) preview(0, 9, 8);
  if (gauss_preview_stats.accepted != kPreviewDraws) state.SkipWithError("not every draw accepted");
  DxLib_End();
}
BENCHMARK(BM_PreviewDefaultHeight)->Unit(benchmark::kMillisecond);

void BM_PreviewEveryDrawRejected(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  kit_start();
  for (auto _ : state) preview(0, 330, 8);
  if (gauss_preview_stats.tries != kPreviewTryLimit + 1) state.SkipWithError("sampling did not run out");
  DxLib_End();
}
BENCHMARK(BM_PreviewEveryDrawRejected)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BalanceSheetPass(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  kit_start();
  blsettei = kBlsetteiDefault;
  sheet_changed = 1;
  blsettei_cursor.code = 0;
  blsettei_cursor_set();
  const int handle = MakeKeyInput(3, 0, 1, 1);
  for (auto _ : state) {
    blsettei_screen_draw(handle, 586, 301);
    plat::test::clear_drawn_text();
  }
  DeleteKeyInput(handle);
  DxLib_End();
}
BENCHMARK(BM_BalanceSheetPass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
