// One pass of the parameter editor's input cycle: the sheet drawn with its
// cursor, bounds line and number entry, and presented, headless, on the
// supplied Japanese texts. The cycle polls every 1 ms, so a pass must stay
// well under 2 ms for the editor to answer at once.
// The membership history of a 30-year career in a 100-year archive: under
// 50 ms from the back button's press to the next.
// Closing a stable of 20 wrestlers (its event lines, the transfers with
// temp_dat.dat and the transfer list): under 20 ms, the two presses included.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "model/le.h"

#include "model/heya.h"
#include "model/rikisi.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "people/stable_counts.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/stables/editor/closing.h"
#include "screens/stables/editor/shozoku_history.h"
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

constexpr std::size_t kShozokuBytes = 3548;
constexpr std::size_t kTosiyoriBytes = 41376;
constexpr int kArchiveYears = 100;
constexpr int kEntryYear = 50;
constexpr int kCareerYears = 30;
constexpr std::int32_t kCareerId = 5000;

// 600 tournaments of both archives; the wrestler moves to another stable
// every third year of his career, one elder row in each stable.
void archives_write() {
  std::ofstream members("data/dat/shozoku.dat", std::ios::binary);
  std::ofstream elders("data/dat/tosiyori.dat", std::ios::binary);
  std::string m(kShozokuBytes, '\0'), t(kTosiyoriBytes, '\0');
  auto* mp = reinterpret_cast<std::uint8_t*>(m.data());
  auto* tp = reinterpret_cast<std::uint8_t*>(t.data());
  const std::size_t heya = 8 + 400 * 64 + 54 * 28;
  for (int r = 0; r < kTosiyoriCount; ++r) {
    le::put_i8(tp + 8 + 64 * r + 12, static_cast<std::int8_t>(r < kHeyaCount ? r : -1));
    le::put_i8(tp + 8 + 64 * r + 13, static_cast<std::int8_t>(r < kHeyaCount ? r % 10 : -1));
  }
  for (int h = 0; h < kHeyaCount; ++h) le::put_i32(tp + heya + 252 * h + 240, 200 + h);
  for (int i = 0; i < 6 * kArchiveYears; ++i) {
    const int y = i / 6 + 1;
    for (auto* p : {mp, tp}) {
      le::put_i32(p, y);
      le::put_i32(p + 4, 2 * (i % 6) + 1);
    }
    for (int s = 0; s < kRikisiCount; ++s) {
      le::put_i32(mp + 8 + 5 * s, s);
      le::put_i8(mp + 8 + 5 * s + 4, static_cast<std::int8_t>(s % kHeyaCount));
    }
    if (y >= kEntryYear && y < kEntryYear + kCareerYears) {
      le::put_i32(mp + 8 + 5 * 700, kCareerId);
      le::put_i8(mp + 8 + 5 * 700 + 4, static_cast<std::int8_t>((y - kEntryYear) / 3));
    }
    members.write(m.data(), static_cast<std::streamsize>(m.size()));
    elders.write(t.data(), static_cast<std::streamsize>(t.size()));
  }
}

void BM_MembershipHistory(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  if (!editor_ready()) {
    state.SkipWithError("the kit or the text table did not start");
    return;
  }
  archives_write();
  rikisi_table[kSlot].rikisiID = kCareerId;
  rikisi_table[kSlot].nyuumon_year = kEntryYear;
  rikisi_table[kSlot].nyuumon_month = 1;
  year = kArchiveYears;
  month = 11;
  const auto back = [] {
    plat::test::queue_click((button_table_a.left[0] + button_table_a.right[0]) / 2,
                            (button_table_a.top[0] + button_table_a.bottom[0]) / 2, MOUSE_INPUT_LEFT);
  };
  for (auto _ : state) {
    back();
    shozoku_history_show(kSlot);
  }
  DxLib_End();
}
BENCHMARK(BM_MembershipHistory)->Unit(benchmark::kMillisecond);

// 41 stables with a master each, all of one faction; stable 5 holds the 20
// best wrestlers, stables 6-40 share 400 more.
constexpr int kClosedHeya = 5;
void closure_world() {
  for (int r = 0; r < kTosiyoriCount; ++r) {
    TosiyoriRecord& t = tosiyori_table[static_cast<std::size_t>(r)];
    t = TosiyoriRecord{};
    t.heyaID = -1;
    t.itimonID = -1;
    t.geneki_rikisiID = -1;
    t.keishousha_rikisi = -1;
    t.keishousha_tosiyoriID = -1;
    if (r < 41) {
      t.heyaID = static_cast<std::int8_t>(r);
      t.itimonID = 1;
      t.sisyou_flag = 1;
      t.age = 60;
      t.cate = 1;
      text_field_set(t.tosiyori_name, "Toshi" + std::to_string(r));
    }
  }
  for (int h = 0; h < kHeyaCount; ++h)
    text_field_set(heya_name[static_cast<std::size_t>(h)], "Heya" + std::to_string(h));
  text_field_set(itimon_table[1].itimon_name, "Ichimon");
  itimon_table[1].omo_heyaID = 1;
  for (int s = 0; s < kRikisiCount; ++s) {
    RikisiRecord& r = rikisi_table[static_cast<std::size_t>(s)];
    r.heyaID = static_cast<std::int8_t>(s < 20 ? kClosedHeya : s < 420 ? 6 + (s - 20) % 35 : -1);
    r.banduke_jun = s;
    r.banduke_nameid = static_cast<std::int8_t>(s < 4 ? s : 5);
    r.banduke_suuji = s;
    r.sikona_no = s;
    banduke_order[static_cast<std::size_t>(s)] = s;
    text_field_set(sikona_table[static_cast<std::size_t>(s)], "Rikishi" + std::to_string(s));
  }
  heya_tosiyori_recount();
}

void BM_StableClosure(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  if (!editor_ready()) {
    state.SkipWithError("the kit or the text table did not start");
    return;
  }
  const auto press = [] { plat::test::queue_click(300, 300, MOUSE_INPUT_LEFT); };
  for (auto _ : state) {
    state.PauseTiming();
    closure_world();
    state.ResumeTiming();
    press();  // the result
    press();  // the transfer list
    heya_close(kClosedHeya, kClosedHeya, kClosedHeya);
  }
  DxLib_End();
}
BENCHMARK(BM_StableClosure)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
