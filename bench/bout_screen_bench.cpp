// One bout frame: the bout screen of a shown bout with its pictures, and the
// wrestler panel view (both side panels, the first with its meetings strip
// read from a results file of fifteen tournaments and both portraits loaded
// and released), on the headless kit with the supplied pictures and texts.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bout/driver/bout_screen.h"
#include "bout/driver/fight.h"
#include "bout/driver/practice.h"
#include "bout/engine/bout.h"
#include "model/record_files.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "ui/assets.h"
#include "bench_support.h"

namespace {

// The panels' setup relies on these two being neighbours with the even slot first, because the
// day's bouts pair slot 2k with 2k + 1.
constexpr int kA = 200, kB = 201;
std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Expects `dir` to be the working folder already, since the portraits further down are loaded by
// relative path.
void world_make(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  const fs::path supplied = fs::path(SORELUND_BUILD_DIR) / "supplied";
  fs::copy(supplied / "graph", dir / "graph", fs::copy_options::recursive);
  fs::create_directories(dir / "rikisigraph");
  for (int s : {kA, kB}) {
    const std::string name = "rikisi" + std::to_string(s) + ".png";
    fs::copy_file(supplied / "rikisigraph" / name, dir / "rikisigraph" / name);
  }
  // Resets the shell and world state, so it has to come before every setting and record filled in
  // below.
  bench_support::learning_world_start(false);
  DxLib_Init();
  langmode = 1;
  ui_text_load();
  fonts_create();
  assets_load();
  click_tables_fill();
  game_state = kGameStateRunning;
  year = 3;
  month = 5;
  day = 20;
  basho_count = 15;
  portrait_on = 1;
  // 354 bouts use each of the 708 slots once: the last, k = 353, pairs 706 with 707.
  day_bout_count = 354;
  for (int k = 0; k < day_bout_count; ++k) {
    day_bout_a[at(k)] = 2 * k;
    day_bout_b[at(k)] = 2 * k + 1;
  }
  // Bout 100 pairs slots 200 and 201, so the index agrees with the two wrestlers drawn.
  day_bout_index = kA / 2;
  for (int s = 0; s < kRikisiCount; ++s) {
    RikisiRecord& r = rikisi_table[at(s)];
    // Kept different from the slot number (slot 200 gets 300); the results file below stores both
    // kinds.
    r.rikisiID = 100 + s;
    r.sikona_no = s;
    r.banduke_nameid = 6;
    r.nouryoku.sinchou = 185;
    r.nouryoku.taijuu = 150;
    r.nouryoku.baransu = 70;
  }
  rikisi_table[at(kA)].kansenflag = 1;
  rikisi_table[at(kA)].aite[9] = kB;
  // Taken once the records are complete, so the copies include the watch flag and the opponent set
  // just above.
  rikisi_bout_copy[0] = rikisi_table[at(kA)];
  rikisi_bout_copy[1] = rikisi_table[at(kB)];
  acting_rikisi = kA;
  other_rikisi = kB;
  BoutContext& c = bout_context;
  c.phase = kKumiai;
  c.joutai_self = 1;
  c.balance_self = c.balance_opp = 8;
  c.migite_self = kSitate;
  c.hidarite_self = kUwate;
  c.migite_opp = kUwate;
  c.hidarite_opp = kSasi;
  c.stamina_self = 300;
  c.stamina_opp = 250;
  // The file names are written out, so they must change together with kA and kB.
  asset_handle[52] = LoadGraph("rikisigraph\\rikisi200.png");
  asset_handle[53] = LoadGraph("rikisigraph\\rikisi201.png");

  // Fifteen tournaments in which the two met on one day of each.
  BashoResultBlock blk{};
  // Zero is a valid slot, so the zeroed block needs -1 on the days without this opponent.
  for (int j = 0; j < kBashoDays; ++j) {
    blk.rikisiID[j] = rikisi_table[at(kA)].rikisiID;
    blk.aite[j] = -1;
    blk.aite_id[j] = -1;
  }
  blk.aite[4] = kB;
  blk.aite_id[4] = rikisi_table[at(kB)].rikisiID;
  blk.winflag[4] = 1;
  // Only kA's block is filled, at block offset 200; all the other wrestlers' bytes stay zero.
  std::string tournament(static_cast<std::size_t>(kBashoResultTournamentBytes), '\0');
  fields_write(basho_result_block_fields(), &blk,
               reinterpret_cast<std::uint8_t*>(tournament.data()) + std::size_t{kBashoResultBlockBytes} * at(kA));
  std::ofstream out(dir / "data" / "rikisibetukiroku.dat", std::ios::binary);
  // As many tournaments as `basho_count` says have been held.
  for (int i = 0; i < 15; ++i) out << tournament;
}

void BM_BoutFrame(benchmark::State& state) {
  bench_support::Folder folder;
  world_make(folder.dir());
  for (auto _ : state) {
    ClearDrawScreen();
    bout_screen_draw(kA, kB);
    ClearDrawScreen();
    DrawBox(0, 0, 639, 479, GetColor(0, 0, 0), 1);
    bout_rikisi_panel_draw(kA, -187);
    bout_rikisi_panel_draw(kB, 172);
    SetFontSize(16);
  }
  // Runs while the scratch folder still exists; `folder` is removed only when the function
  // returns.
  DxLib_End();
}
BENCHMARK(BM_BoutFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
