// The readers' lookup of a bout in the recordings: a tournament whose days
// went to two data files is found whole, either order of the ids finds the
// bout, and damaged files give "not found", never a read past the file.
#include <filesystem>
#include <functional>

#include "bout/driver/recording.h"
#include "model/shell.h"
#include "support/screen_fixture.h"
#include "recording_files.h"

namespace {

namespace fs = std::filesystem;
using recording_files::Bout;
using recording_files::bout_of;

constexpr std::int32_t kYear = 7;
constexpr int kMonth = 5;

class Lookup : public testing_support::ScreenTest {
 protected:
  // The tournament of (kYear, kMonth) between an earlier and a later one:
  // days 11 and 12 in file 1 after the earlier tournament's day, day 13 in
  // file 2, then the later tournament in file 2. Bout (100 + d, 200 + d) on
  // day d has d - 7 steps; day 12 also has an unrecorded bout (300, 301).
  void SetUp() override {
    ScreenTest::SetUp();
    game_state = kGameStateRunning;
    fs::remove_all(folder / "data/dat");  // a restart writes them afresh
    recording_files::Writer w(folder);
    w.day(1, kYear, kMonth - 2, 11, {bout_of(kYear, kMonth - 2, 11, 101, 201, 3)});
    w.day(1, kYear, kMonth, 11, {bout_of(kYear, kMonth, 11, 5, 6, 2), bout_of(kYear, kMonth, 11, 111, 211, 4)});
    Bout unrecorded = bout_of(kYear, kMonth, 12, 300, 301, 2);
    unrecorded.recorded = false;
    w.day(1, kYear, kMonth, 12, {unrecorded, bout_of(kYear, kMonth, 12, 112, 212, 5)});
    w.day(2, kYear, kMonth, 13, {bout_of(kYear, kMonth, 13, 113, 213, 6)});
    w.day(2, kYear, kMonth + 2, 11, {bout_of(kYear, kMonth + 2, 11, 113, 213, 9)});
  }
  static int summary(std::int32_t a, std::int32_t b, VideoBoutSummary* out = nullptr) {
    VideoBoutSummary s{};
    const int r = video_summary_find(kYear, kMonth, a, b, s);
    if (out != nullptr) *out = s;
    return r;
  }
  static int recording(std::int32_t a, std::int32_t b, VideoRecording* out = nullptr) {
    VideoRecording rec{};
    const int r = video_recording_find(kYear, kMonth, a, b, rec);
    if (out != nullptr) *out = rec;
    return r;
  }
  void cut(const std::string& rel, std::uintmax_t by) {
    fs::resize_file(folder / rel, fs::file_size(folder / rel) - by);
  }
  // Overwrites byte `at` of a file.
  void poke(const std::string& rel, std::size_t at, std::uint8_t value) {
    std::string bytes = folder.read_file(rel);
    bytes[at] = static_cast<char>(value);
    folder.write_file(rel, bytes);
  }
};

TEST_F(Lookup, EveryDayIsReadFromItsOwnFileInEitherOrder) {
  for (int d = 11; d <= 13; ++d) {
    SCOPED_TRACE(d);
    for (const bool swapped : {false, true}) {
      const std::int32_t a = 100 + d, b = 200 + d;
      VideoBoutSummary s{};
      ASSERT_EQ(swapped ? summary(b, a, &s) : summary(a, b, &s), kVideoFound);
      EXPECT_EQ(s.id_a, a);  // as recorded, whichever order was asked
      EXPECT_EQ(s.day, d);
      EXPECT_EQ(s.time, d - 7);
      VideoRecording rec{};
      ASSERT_EQ(swapped ? recording(b, a, &rec) : recording(a, b, &rec), kVideoFound);
      EXPECT_EQ(rec.header.id_a, a);
      ASSERT_EQ(rec.header.step_count, d - 7);
      const Bout want = bout_of(kYear, kMonth, d, a, b, d - 7);
      for (int i = 0; i < d - 7; ++i) {
        EXPECT_EQ(rec.steps[i].actor_id, want.steps[i].actor_id);
        EXPECT_EQ(rec.steps[i].ring_pos, want.steps[i].ring_pos);
        EXPECT_EQ(rec.steps[i].event, want.steps[i].event);
      }
    }
  }
  // The earlier and the later tournament's bouts are not this one's.
  EXPECT_EQ(summary(101, 201), kVideoNotFound);
  VideoRecording later{};
  ASSERT_EQ(video_recording_find(kYear, kMonth + 2, 213, 113, later), kVideoFound);
  EXPECT_EQ(later.header.step_count, 9);
  // A bout fought but not recorded has a summary only; a tournament with no
  // day in the index, and wrestlers who never met, are not found.
  EXPECT_EQ(summary(301, 300), kVideoFound);
  EXPECT_EQ(recording(301, 300), kVideoNotFound);
  VideoBoutSummary none{};
  EXPECT_EQ(video_summary_find(kYear - 1, kMonth, 111, 211, none), kVideoNoTournament);
  EXPECT_EQ(summary(111, 212), kVideoNotFound);
}

TEST_F(Lookup, DamagedFilesAreNotFound) {
  constexpr std::size_t kEntry = kVideoIndexEntryBytes;
  // Day 12's recorded bout in video1.dat: after the three bouts of 3, 2 and 4 steps before it.
  const std::size_t day12_video = 3 * kVideoBoutHeaderBytes + (3 + 2 + 4) * kVideoStepRecordBytes;
  const auto both = [](const char* first, const char* second, const std::function<void(const char*)>& f) {
    f(first);
    f(second);
  };
  const auto removed = [this](const char* rel) { fs::remove(folder / rel); };
  const auto cut_entry = [this](const char* rel) { cut(rel, kVideoIndexEntryBytes + 5); };
  const auto cut_data = [this](const char* rel) { cut(rel, 3); };
  struct Case {
    const char* what;
    std::function<void()> damage;
    std::int32_t a, b;
    int summary, recording;
  };
  const Case cases[] = {
      {"no index files", [&] { both("data/dat/v_index.dat", "data/dat/video_index.dat", removed); }, 111, 211,
       kVideoNoIndex, kVideoNoIndex},
      {"the index cut inside the last day of the tournament",
       [&] { both("data/dat/v_index.dat", "data/dat/video_index.dat", cut_entry); }, 113, 213, kVideoNotFound,
       kVideoNotFound},
      {"... the earlier days stay found", [&] { both("data/dat/v_index.dat", "data/dat/video_index.dat", cut_entry); },
       112, 212, kVideoFound, kVideoFound},
      {"the data cut inside the day", [&] { both("data/dat/v1.dat", "data/dat/video1.dat", cut_data); }, 112, 212,
       kVideoNotFound, kVideoNotFound},
      {"... the day before stays found", [&] { both("data/dat/v1.dat", "data/dat/video1.dat", cut_data); }, 111, 211,
       kVideoFound, kVideoFound},
      {"a data file missing", [&] { both("data/dat/v2.dat", "data/dat/video2.dat", removed); }, 113, 213, kVideoNoData,
       kVideoNoData},
      {"step count 0", [&] { poke("data/dat/video1.dat", day12_video + 6, 0); }, 112, 212, kVideoFound, kVideoNotFound},
      {"step count 120", [&] { poke("data/dat/video1.dat", day12_video + 6, 120); }, 112, 212, kVideoFound,
       kVideoNotFound},
      {"a step count past the day's block", [&] { poke("data/dat/video1.dat", day12_video + 6, 99); }, 112, 212,
       kVideoFound, kVideoNotFound},
      {"a record of another day than its entry's",
       [&] {
         poke("data/dat/v1.dat", 3 * kVideoBoutSummaryBytes + 5, 14);  // the first bout of day 12
       },
       112, 212, kVideoNotFound, kVideoFound},
      {"an entry's bytes past the file's end", [&] { poke("data/dat/v_index.dat", 3 * kEntry + 7 + 1, 0x7f); }, 113,
       213, kVideoNotFound, kVideoFound},
      {"negative bytes", [&] { poke("data/dat/v_index.dat", 3 * kEntry + 7 + 3, 0xff); }, 113, 213, kVideoNotFound,
       kVideoFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart_program();
    c.damage();
    EXPECT_EQ(summary(c.a, c.b), c.summary);
    EXPECT_EQ(recording(c.b, c.a), c.recording);
  }
}

TEST_F(Lookup, AGoneWindowEndsTheLookup) {
  plat::test::set_window_gone_after_polls(1);
  EXPECT_EQ(summary(111, 211), kVideoWindowGone);
  EXPECT_EQ(game_state, kGameStateQuit);
}

}  // namespace
