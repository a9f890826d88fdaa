// The retired-wrestler lookups of one January pass against a synthetic
// archive of a hundred years (10,000 career records over five numbered
// files), and one January pass with a director election: the posts and
// judges and the history rows, on a whole new world, screens skipped.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/field_table.h"
#include "model/heya.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/world.h"
#include "people/elder_rows.h"
#include "people/renewal.h"
#include "people/retire_archive.h"
#include "platform/test_support.h"
#include "support/generated_world.h"
#include "bench_support.h"

namespace {

constexpr int kArchiveRecords = 10'000;
constexpr int kArchiveFiles = 5;
constexpr int kLookupsPerElder = 8;  // the rules and passes that may ask for one elder

bool world_make() {
  plat::test::reset();
  shell_state_reset();
  world_state_reset();
  settings_state_reset();
  if (!testing_support::new_world_inputs_load()) return false;
  memoryfusokuflag = 1;
  plat::test::start();
  plat::test::seed_rand(118);
  return testing_support::new_world_founded();
}

// Ids 0..9999 in the archive, newest last; every seated elder wrestled in this world.
void archive_make() {
  std::string one(kRetireRikisiRecordBytes, '\0');
  for (int f = 0; f < kArchiveFiles; ++f) {
    std::string path = retire_family_path(RetireFamily::rikisi, f + 1);
    for (char& ch : path) ch = ch == '\\' ? '/' : ch;
    std::ofstream out(path, std::ios::binary);
    for (int k = f; k < kArchiveRecords; k += kArchiveFiles) {
      RetireRikisiRecord rec{};
      rec.rikisiID = k;
      rec.age = 30 + k % 8;
      rec.saikoui_nameid = static_cast<std::int8_t>(k % 10);
      rec.saikoui_suuji = static_cast<std::int8_t>(1 + k % 17);
      fields_write(retire_rikisi_fields(), &rec, reinterpret_cast<std::uint8_t*>(one.data()));
      out << one;
    }
  }
  int n = 0;
  for (TosiyoriRecord& t : tosiyori_table) {
    if (heya_id_valid(t.heyaID)) t.geneki_rikisiID = (n++ * 37) % kArchiveRecords;
  }
}

void BM_RetireLookupJanuaryPass(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  if (!world_make()) {
    state.SkipWithError("the new world did not complete");
    return;
  }
  archive_make();
  std::int64_t found = 0;
  for (auto _ : state) {
    retirerikisi_index_clear();  // a new pass reads the archive again
    for (int k = 0; k < kLookupsPerElder; ++k) {
      for (const TosiyoriRecord& t : tosiyori_table) {
        if (heya_id_valid(t.heyaID)) found += retirerikisi_lookup(t.geneki_rikisiID).found ? 1 : 0;
      }
    }
  }
  benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_RetireLookupJanuaryPass)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_JanuaryPassWithElection(benchmark::State& state) {
  const bench_support::Folder folder(bench_support::Holds::supplied);
  if (!world_make()) {
    state.SkipWithError("the new world did not complete");
    return;
  }
  archive_make();
  year = 3;
  month = 1;
  fast_forward_mode = kFastForwardOn;
  fast_forward_year = 99;
  const auto elders = tosiyori_table;
  for (auto _ : state) {
    state.PauseTiming();
    tosiyori_table = elders;
    tosiyori_history_mark.fill(0);
    for (int row = 0; row < kTosiyoriStockEnd; row += 3) tosiyori_mark(row);
    state.ResumeTiming();
    if (riji_posts_run() != 0 || tosiyori_history_rows_write() != 0) {
      state.SkipWithError("the stages ended the pass");
      break;
    }
  }
}
BENCHMARK(BM_JanuaryPassWithElection)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
