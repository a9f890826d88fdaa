// The stable screens, headless: the elder-stock list's picture of a stock
// whose history file holds 5,000 rows (read whole at the first draw and kept
// while its length stays, its last page shown), and the stables tab's
// picture of a stable with a master, twenty other elders and twenty
// wrestlers. Target: each under 5 ms.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <fstream>
#include <string>

#include "model/archive_records.h"
#include "model/field_table.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/stables/heya_tab.h"
#include "screens/stables/links.h"
#include "screens/stables/tosiyori_list.h"
#include "ui/assets.h"
#include "ui/frame.h"
#include "ui/present.h"
#include "world/derived_lists.h"
#include "bench_support.h"

namespace {

constexpr int kHistoryRows = 5000;

void history_make() {
  std::string bytes(kHistoryRows * kHyojiTosiyoriRowBytes, '\0');
  for (int n = 0; n < kHistoryRows; ++n) {
    HyojiTosiyoriRow h{};
    h.year = 1 + n / 6;
    h.month = n % 6 * 2 + 1;
    h.heyaID = static_cast<std::int8_t>(n % 3 == 0 ? -1 : 3);
    h.sisyou_flag = static_cast<std::uint8_t>(n % 2);
    h.keishousha_rikisi = n % 4 == 0 ? 5 : -1;
    h.keishousha_tosiyoriID = -1;
    text_field_set(h.geneki_sikona, "Wakatakaxx");
    text_field_set(h.keishousha_sikona, "Wakatakaxx");
    text_field_set(h.itimon_name, "Takanohana");
    text_field_set(h.heya_name, "Takanohana");
    fields_write(hyoji_tosiyori_row_fields(), &h,
                 reinterpret_cast<std::uint8_t*>(bytes.data() + static_cast<std::size_t>(n) * kHyojiTosiyoriRowBytes));
  }
  std::ofstream("data/dat/hyoji_tosiyori3.dat", std::ios::binary) << bytes;
}

bool world_make() {
  if (!bench_support::headless_world_start()) return false;
  for (int h = 0; h < kHeyaCount; ++h) text_field_set(heya_name[static_cast<std::size_t>(h)], "Takanohana");
  for (int f = 0; f < kItimonCount; ++f) itimon_table[static_cast<std::size_t>(f)].omo_heyaID = -1;
  text_field_set(itimon_table[2].itimon_name, "Takanohana");
  itimon_table[2].omo_heyaID = 3;
  for (int r = 0; r < kTosiyoriCount; ++r) {
    TosiyoriRecord& t = tosiyori_table[static_cast<std::size_t>(r)];
    t.heyaID = static_cast<std::int8_t>(r < 21 ? 3 : r < 300 ? r % kHeyaCount : -1);
    t.itimonID = 2;
    t.sisyou_flag = r == 0 ? 1 : 0;
    t.jinbou = r * 7 % 101;
    t.keishousha_rikisi = -1;
    t.keishousha_tosiyoriID = -1;
    t.cate = static_cast<std::int8_t>(1 + r % 6);
    text_field_set(t.tosiyori_name, "Wakamatsux");
    text_field_set(t.geneki_sikona, "Wakatakaxx");
  }
  for (int s = 0; s < kRikisiCount; ++s) {
    RikisiRecord& r = rikisi_table[static_cast<std::size_t>(s)];
    r.heyaID = static_cast<std::int8_t>(s < 20 ? 3 : s % kHeyaCount == 3 ? 4 : s % kHeyaCount);
    r.banduke_jun = s;
    r.sikona_no = s;
    banduke_order[static_cast<std::size_t>(s)] = s;
    text_field_set(sikona_table[static_cast<std::size_t>(s)], "Wakatakaxx");
  }
  heya_member_count_rebuild();
  heya_members_rebuild();
  history_make();
  return true;
}

void BM_TosiyoriListPicture(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  if (!world_make()) {
    state.SkipWithError("the text table did not load");
    return;
  }
  tosiyori_list_open(3);
  tosiyori_history_page = kHistoryRows / 15;  // the last page: every row read first
  for (auto _ : state) {
    tosiyori_kabu_history_show(3);
    present_frame();
  }
  if (game_state != kGameStateRunning) state.SkipWithError("the picture ended the game");
  DxLib_End();
}
BENCHMARK(BM_TosiyoriListPicture)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_HeyaTabPicture(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  if (!world_make()) {
    state.SkipWithError("the text table did not load");
    return;
  }
  heya_tab_open(3);
  heya_panel_page = 1;
  for (auto _ : state) {
    // The tab's picture: the frame, the grid and the panel, as each redraw makes it.
    screen_id = ScreenId::heya_tab;
    plat::test::queue_click(40, 12);  // back to the system tab after the first picture
    heya_tab_run();
  }
  if (game_state != kGameStateRunning) state.SkipWithError("the tab ended the game");
  DxLib_End();
}
BENCHMARK(BM_HeyaTabPicture)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
