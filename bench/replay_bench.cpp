// The readers of the bout recordings after 100 simulated years: looking up
// and opening the last bout of day 15 of the newest tournament, its summary
// and its step recording, through indexes of 9,000 days each. The older days
// stand in sparse data files of their full size; the newest tournament's
// days are written in full.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bout/driver/recording.h"
#include "model/shell.h"
#include "model/world_reset.h"
#include "platform/kit.h"
#include "platform/test_support.h"
#include "bench_support.h"

namespace {

namespace fs = std::filesystem;

constexpr int kYears = 100;
constexpr int kBoutsPerDay = 354;    // every wrestler in a bout
constexpr int kRecordedPerDay = 30;  // the top division and the player's stable
constexpr int kStepsPerBout = 40;
constexpr std::int32_t kLastYear = kYears, kLastMonth = 11;
constexpr std::int32_t kWantedA = 9001, kWantedB = 9002;

template <class R>
void put(std::string& out, std::span<const FieldDesc> fields, const R& rec) {
  const std::size_t at = out.size();
  out.resize(at + sizeof(R));
  fields_write(fields, &rec, reinterpret_cast<std::uint8_t*>(out.data()) + at);
}

// One family: its index, and its data file 1 with the older days left sparse.
struct Family {
  std::string index, newest;
  std::int64_t older_bytes = 0;
  void day(std::int32_t y, int m, int d, const std::string& block, bool newest_day) {
    put(index, video_index_entry_fields(),
        VideoIndexEntry{y, static_cast<std::uint8_t>(m), static_cast<std::uint8_t>(d), 1,
                        static_cast<std::int32_t>(block.size())});
    if (newest_day) {
      newest += block;
    } else {
      older_bytes += static_cast<std::int64_t>(block.size());
    }
  }
  void write(const char* index_name, const char* data_name) const {
    std::ofstream(fs::path("data/dat") / index_name, std::ios::binary) << index;
    const fs::path data = fs::path("data/dat") / data_name;
    std::ofstream(data, std::ios::binary).close();
    fs::resize_file(data, static_cast<std::uintmax_t>(older_bytes));
    std::ofstream(data, std::ios::binary | std::ios::app) << newest;
  }
};

// The blocks of one day: the wanted pair last of all on day 25 of the newest tournament.
void day_blocks(std::int32_t y, int m, int d, std::string& summaries, std::string& recordings) {
  const bool wanted_day = y == kLastYear && m == kLastMonth && d == 25;
  for (int k = 0; k < kBoutsPerDay; ++k) {
    const bool wanted = wanted_day && k == kBoutsPerDay - 1;
    VideoBoutSummary s{};
    s.year = y;
    s.month = static_cast<std::uint8_t>(m);
    s.day = static_cast<std::uint8_t>(d);
    s.id_a = wanted ? kWantedA : 2 * k;
    s.id_b = wanted ? kWantedB : 2 * k + 1;
    s.result = 1;
    put(summaries, video_bout_summary_fields(), s);
    if (k < kBoutsPerDay - kRecordedPerDay) continue;
    const VideoBoutHeader h{y, s.month, s.day, kStepsPerBout, s.id_a, s.id_b, 180, 180, 150, 150, 90, 90};
    put(recordings, video_bout_header_fields(), h);
    for (int st = 0; st < kStepsPerBout; ++st) {
      VideoStepRecord r{};
      r.actor_id = s.id_a;
      r.event = static_cast<std::uint8_t>(st % 22);
      put(recordings, video_step_record_fields(), r);
    }
  }
}

void BM_DayFifteenBoutAfterAHundredYears(benchmark::State& state) {
  setenv("SORELUND_HEADLESS", "1", 1);
  bench_support::Folder folder;
  plat::test::reset();
  world_reset_all();
  DxLib_Init();
  game_state = kGameStateRunning;
  Family summaries, recordings;
  std::string older_summaries, older_recordings;  // every older day's blocks are alike in size
  day_blocks(1, 1, 11, older_summaries, older_recordings);
  for (std::int32_t y = 1; y <= kYears; ++y) {
    for (int m = 1; m <= 11; m += 2) {
      const bool newest = y == kLastYear && m == kLastMonth;
      for (int d = 11; d <= 25; ++d) {
        std::string s, r;
        if (newest) day_blocks(y, m, d, s, r);
        summaries.day(y, m, d, newest ? s : older_summaries, newest);
        recordings.day(y, m, d, newest ? r : older_recordings, newest);
      }
    }
  }
  summaries.write("v_index.dat", "v1.dat");
  recordings.write("video_index.dat", "video1.dat");
  state.counters["index_entries"] = static_cast<double>(summaries.index.size() / kVideoIndexEntryBytes);
  for (auto _ : state) {
    VideoBoutSummary s{};
    VideoRecording rec{};
    if (video_summary_find(kLastYear, kLastMonth, kWantedB, kWantedA, s) != kVideoFound ||
        video_recording_find(kLastYear, kLastMonth, kWantedB, kWantedA, rec) != kVideoFound) {
      state.SkipWithError("the bout was not found");
      break;
    }
    benchmark::DoNotOptimize(rec.steps[kStepsPerBout - 1].event);
  }
  DxLib_End();
}
BENCHMARK(BM_DayFifteenBoutAfterAHundredYears)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
