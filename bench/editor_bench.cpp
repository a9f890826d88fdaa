// One pass of the parameter editor's input cycle: the sheet drawn with its
// cursor, bounds line and number entry, and presented, headless, on the
// supplied Japanese texts. The cycle polls every 1 ms, so a pass must stay
// well under 2 ms for the editor to answer at once.
#include <benchmark/benchmark.h>

#include "model/heya.h"
#include "model/rikisi.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/wrestlers/editor/param_editor.h"
#include "screens/wrestlers/editor/param_sheet.h"
#include "ui/assets.h"
#include "ui/key_entry.h"
#include "bench_support.h"

namespace {

constexpr int kSlot = 0;

bool editor_ready() {
  plat::test::reset();
  world_reset_all();
  if (DxLib_Init() != 0) return false;
  langmode = 0;
  if (ui_text_load() != 0) return false;
  ui_text_tables_copy();
  fonts_create();
  click_tables_fill();
  RikisiRecord& r = rikisi_table[kSlot];
  for (const NouryokuColumn& c : nouryoku_csv_columns) {
    r.nouryoku.*c.value = 45;
    if (c.senzai != nullptr) r.nouryoku.*c.senzai = 70;
  }
  r.nouryoku.sinchou = 185;
  r.nouryoku.sinchou_senzai = 190;
  r.nouryoku.taijuu = 150;
  r.nouryoku.taijuu_senzai = 170;
  binnshousei_derive(r.nouryoku);
  r.age = 25;
  r.rouka_age = 31;
  text_field_set(sikona_table[kSlot], "Wakataka");
  text_field_set(heya_name[kSlot], "Sorelund");
  text_field_set(hometown_table[0], "Hokkaido");
  game_state = kGameStateRunning;
  param_code = 125;
  rikisi_param_cursor_set(kSlot);
  return true;
}

void BM_EditorInputPass(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  if (!editor_ready()) {
    state.SkipWithError("the kit or the text table did not start");
    return;
  }
  int handle = key_entry_make({3, false, true, 586, 301}, "");
  for (auto _ : state) param_sheet_pass_draw(kSlot, 586, 301, handle);
  key_entry_delete(handle);
  DxLib_End();
}
BENCHMARK(BM_EditorInputPass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
