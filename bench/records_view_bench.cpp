// The records views, headless: each category of the records tab drawn from
// files grown over 100 years (600 tournaments), and the directors browser
// redrawing a past view read from the end of a 600-record elder archive.
// Target: each draw under 10 ms, within one 17 ms present interval.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/archive_records.h"
#include "model/field_table.h"
#include "model/paths.h"
#include "model/record_files.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "schedule/banduke_next.h"
#include "screens/records/kiroku_tab.h"
#include "screens/records/tosiyori_history.h"
#include "ui/assets.h"
#include "bench_support.h"

namespace {

namespace fs = std::filesystem;

// Six tournaments a year give 600 in all. The prize rows, the elder archive's length and the
// world's counters all derive from these two constants, so they grow together.
constexpr int kYears = 100;
constexpr int kTournaments = 6 * kYears;

// Packs the rows back to back with no header, row i starting at byte i * bytes. The field table
// must describe R and fit within that size. The buffer starts zeroed, so a byte that no field
// covers is written as 0, and an older file at the path is replaced.
template <class R>
void rows_write(const char* path, std::span<const FieldDesc> fields, std::size_t bytes, const std::vector<R>& rows) {
  std::string out(bytes * rows.size(), '\0');
  for (std::size_t i = 0; i < rows.size(); ++i)
    fields_write(fields, &rows[i], reinterpret_cast<std::uint8_t*>(out.data() + i * bytes));
  std::ofstream(fs::path(path), std::ios::binary) << out;
}

// The record files of 100 years, and the world's counters for them.
void files_make() {
  // Rows run oldest first, six to a year in the odd months: t = 0 is year 1 month 1, t = 599 is
  // year 100 month 11. Every seventh row has -1 wins, the others 12 to 15.
  std::vector<RekidaiPrizeEntry> prizes(kTournaments);
  for (int t = 0; t < kTournaments; ++t) {
    RekidaiPrizeEntry& e = prizes[static_cast<std::size_t>(t)];
    e.year = t / 6 + 1;
    e.month = t % 6 * 2 + 1;
    e.wins = t % 7 == 0 ? -1 : 12 + t % 4;
    e.losses = 15 - e.wins;
    e.banduke_nameid = static_cast<std::int8_t>(t % 5);
    text_field_set(e.sikona, "Wakatakaxx");
    text_field_set(e.heya_name, "Takanohana");
  }
  for (const char* f : {"data/rekidai_yuushourikisi.dat", "data/rekidai_shukunshourikisi.dat",
                        "data/rekidai_kantoushourikisi.dat", "data/rekidai_ginoushourikisi.dat"})
    rows_write(f, rekidai_prize_entry_fields(), kRekidaiPrizeEntryBytes, prizes);
  std::vector<RekidaiYokodunaEntry> yoko(100);
  for (int i = 0; i < 100; ++i) {
    yoko[static_cast<std::size_t>(i)] = {i + 1, 1 + 2 * (i % 6), i + 1, {}, i, {}};
    text_field_set(yoko[static_cast<std::size_t>(i)].sikona, "Wakatakaxx");
  }
  rows_write("data/rekidai_yokoduna.dat", rekidai_yokoduna_fields(), kRekidaiYokodunaEntryBytes, yoko);
  // Raw filler of 25 whole records, the same number that tournament_count is given below.
  std::ofstream("data/rekidai_yuushourikisi_tournament.dat", std::ios::binary)
      << std::string(static_cast<std::size_t>(kTournamentRecordBytes) * 25, 'a');
  std::vector<RekidaiSaitashouEntry> yearly(kYears - 1);
  for (int y = 0; y < kYears - 1; ++y) yearly[static_cast<std::size_t>(y)] = {y + 1, 70, {}, 25, {}, 0};
  rows_write("data/rekidai_saitashourikisi.dat", rekidai_saitashou_entry_fields(), kRekidaiSaitashouEntryBytes, yearly);
  std::vector<SaitashouTopEntry> top(100, SaitashouTopEntry{50, 80, {}, 25, {}, 7});
  rows_write("data/rekidai100_saitashourikisi.dat", saitashou_top_entry_fields(), kSaitashouTopEntryBytes, top);
  std::vector<KirokuEntry> kiroku(100);
  // Values fall with ties in threes: entries 0 to 2 hold 500, entry 99 holds 467.
  for (int i = 0; i < 100; ++i) kiroku[static_cast<std::size_t>(i)].value = 500 - i / 3;
  for (const char* f : kKirokuFiles)
    rows_write((std::string("data/") + f).c_str(), kiroku_entry_fields(), kKirokuEntryBytes, kiroku);
  // These counters must agree with the rows just written: 600 prize rows, 100 yokoduna rows and 25
  // tournament records. The date is the January after the last prize row.
  yuushou_total = kTournaments;
  yokoduna_number = 100;
  tournament_count = 25;
  year = kYears + 1;
  month = 1;

  // The elder archive: 600 records, the last one written.
  TosiyoriSnapshot snap{};
  snap.year = kYears;
  snap.month = 11;
  // itimonID stays within 0 to 5, the six groups that get an omo_heyaID below; the remaining
  // groups get -1. Since 37 shares no factor with 1000, jinbou scatters without repeating over the
  // first 1000 elders: 27 gives 999, 28 gives 36.
  for (int r = 0; r < kTosiyoriCount; ++r) {
    TosiyoriRecord& e = snap.tosiyori[static_cast<std::size_t>(r)];
    e.heyaID = static_cast<std::int8_t>(r % kHeyaCount);
    e.itimonID = static_cast<std::int8_t>(r % 6);
    e.riji_flag = static_cast<std::uint8_t>(r % 15);
    e.jinbou = r * 37 % 1000;
    e.keishousha_rikisi = -1;
    text_field_set(e.tosiyori_name, "Kasugano");
  }
  for (int f = 0; f < 6; ++f) snap.itimon[static_cast<std::size_t>(f)].omo_heyaID = static_cast<std::int8_t>(f);
  for (int f = 6; f < kItimonCount; ++f) snap.itimon[static_cast<std::size_t>(f)].omo_heyaID = -1;
  // The live tables hold the same elders and groups as the archived record.
  tosiyori_table = snap.tosiyori;
  itimon_table = snap.itimon;
  std::string bytes(kTosiyoriSnapshotBytes, '\0');
  fields_write(tosiyori_snapshot_fields(), &snap, reinterpret_cast<std::uint8_t*>(bytes.data()));
  { std::ofstream out("data/dat/tosiyori.dat", std::ios::binary); }
  // The file must exist before it can be resized, hence the empty one made just above. Growing it
  // to 599 records fills them with zeros, and the append then puts the real snapshot at index 599,
  // the 600th and last.
  fs::resize_file("data/dat/tosiyori.dat", static_cast<std::uintmax_t>(kTournaments - 1) * kTosiyoriSnapshotBytes);
  std::ofstream("data/dat/tosiyori.dat", std::ios::binary | std::ios::app) << bytes;
}

// The files go to relative paths, so the caller's Folder must already be in place. Nothing is
// written when the start fails.
bool world_make() {
  if (!bench_support::headless_world_start()) return false;
  files_make();
  return true;
}

// The benchmark's argument is an index into this list, not the category id itself: argument 8
// draws category 18. A longer list needs the DenseRange below widened too, as its upper end is
// inclusive.
constexpr std::array<int, 19> kCategoryIds = {0, 1, 2, 3, 4, 5, 6, 7, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38};

void BM_RecordsCategoryDraw(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  if (!world_make()) {
    state.SkipWithError("the text table did not load");
    return;
  }
  kiroku_category = kCategoryIds[static_cast<std::size_t>(state.range(0))];
  kiroku_page = {33, 33, 33, 33, 16};  // the last pages: the deepest seeks
  for (auto _ : state) kiroku_page_draw();
  // Checked once after the loop, so a failure shows up only if game_state is still off
  // kGameStateRunning after the last draw.
  if (game_state != kGameStateRunning) state.SkipWithError("the draw failed");
  DxLib_End();
}
BENCHMARK(BM_RecordsCategoryDraw)->DenseRange(0, 18)->Unit(benchmark::kMicrosecond)->Iterations(100);

// One past view of the directors browser, each iteration: the live view,
// the previous tournament read from the archive's last record, back.
void BM_DirectorsPastRedraw(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  if (!world_make()) {
    state.SkipWithError("the text table did not load");
    return;
  }
  for (auto _ : state) {
    // The browser takes its input from this queue, so each iteration queues its own three clicks
    // before the call. Queueing them falls inside the measured time.
    plat::test::queue_click(494, 18);
    plat::test::queue_click(128, 470);
    plat::test::queue_click(40, 18);
    tosiyori_history_browse_b();
  }
  if (game_state != kGameStateRunning) state.SkipWithError("the browser ended the game");
  DxLib_End();
}
BENCHMARK(BM_DirectorsPastRedraw)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
