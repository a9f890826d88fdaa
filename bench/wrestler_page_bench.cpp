// The wrestler page, headless: rikisi_page_draw in each record view (the
// running tournament's tally and the portrait included) against a results
// file of 180 tournaments (74.5 MB), the day-by-day view of the newest and
// of the oldest tournament, and the head-to-head view's fifteen reads.
// Target: at most 5 ms a draw, the oldest block as fast as the newest.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/field_table.h"
#include "model/record_files.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "screens/wrestlers/rikisi_page.h"
#include "ui/assets.h"
#include "ui/frame.h"
#include "bench_support.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTournaments = 180;
constexpr int kW = 30;    // the page's wrestler
constexpr int kOpp = 40;  // the opponent of his head-to-head view

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// data/rikisibetukiroku.dat: 180 blocks of 708 records, every slot held by
// its wrestler now, the page's wrestler meeting kOpp on day 3 of each.
void results_write() {
  std::string block(static_cast<std::size_t>(kBashoResultTournamentBytes), '\0');
  for (int s = 0; s < kRikisiCount; ++s) {
    BashoResultBlock r{};
    for (int d = 0; d < kBashoDays; ++d) {
      r.rikisiID[d] = rikisi_table[at(s)].rikisiID;
      r.aite[d] = (s + d + 1) % kRikisiCount;
      r.aite_id[d] = rikisi_table[at(r.aite[d])].rikisiID;
      std::memcpy(r.aite_sikona[d], "Wakatakaxx", 10);
      r.winflag[d] = d % 2 == 0;
      r.lostflag[d] = d % 2;
      std::memcpy(r.kimarite[d], "Yorikiri", 8);
      r.time[d] = 20;
    }
    if (s == kW) {
      r.aite[2] = kOpp;
      r.aite_id[2] = rikisi_table[kOpp].rikisiID;
    }
    fields_write(basho_result_block_fields(), &r,
                 reinterpret_cast<std::uint8_t*>(block.data() + std::size_t{kBashoResultBlockBytes} * at(s)));
  }
  std::ofstream out("data/rikisibetukiroku.dat", std::ios::binary);
  for (int t = 0; t < kTournaments; ++t) out << block;
}

bool world_make() {
  setenv("SORELUND_HEADLESS", "1", 1);
  plat::test::reset();
  world_reset_all();
  DxLib_Init();
  langmode = 0;
  if (ui_text_load() != 0) return false;
  ui_text_tables_copy();
  fonts_create();
  click_tables_fill();
  game_state = kGameStateRunning;
  year = 31;
  month = 5;
  day = 18;
  basho_count = kTournaments;
  for (int s = 0; s < kRikisiCount; ++s) {
    RikisiRecord& r = rikisi_table[at(s)];
    r.rikisiID = 5000 + s;
    r.sikona_no = s;
    r.heyaID = static_cast<std::int8_t>(s % 50);
    banduke_order[at(s)] = s;
    text_field_set(sikona_table[at(s)], "Wakatakaxx");
    for (int h = 0; h < kHistBasho; ++h) r.hist_touzai[at(h)] = 1;
    for (int d = 0; d < kBashoDays; ++d) {
      r.aite[at(d)] = (s + d + 1) % kRikisiCount;
      r.winflag[at(d)] = d < 7 && d % 2 == 0;
      r.lostflag[at(d)] = d < 7 && d % 2 == 1;
    }
    r.nouryoku.sinchou = 185;
    r.nouryoku.taijuu = 150;
  }
  rikisi_table[kW].heyaID = 0;
  history_last_page[kW] = 9;
  aite_select[kW] = kOpp;
  selected_rikisi = kW;
  portrait_on = 1;
  results_write();
  return true;
}

// Views 0 (newest), 0 (oldest), 1, 2, 3, 4.
constexpr std::array<int, 6> kView = {0, 0, 1, 2, 3, 4};
constexpr std::array<int, 6> kPick = {1, kTournaments, 0, 0, 0, 0};

void BM_RikisiPageDraw(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  fs::copy(fs::path(SORELUND_BUILD_DIR) / "supplied" / "rikisigraph", "rikisigraph", fs::copy_options::recursive);
  if (!world_make()) {
    state.SkipWithError("the text table did not load");
    return;
  }
  const std::size_t v = static_cast<std::size_t>(state.range(0));
  rikisi_page_tab = kView[v];
  history_pick = kPick[v];
  history_page[kW] = 9;
  for (auto _ : state) {
    ui_frame_draw();
    rikisi_page_draw(kW);
  }
  if (game_state != kGameStateRunning) state.SkipWithError("the page ended the game");
  DxLib_End();
}
BENCHMARK(BM_RikisiPageDraw)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
