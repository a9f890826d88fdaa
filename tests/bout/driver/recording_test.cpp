// The day's recordings: the control codes a day leaves, which bouts get their
// steps recorded, the capture's step cap, the rollover to the next data file,
// and a family whose index cannot be opened or whose data cannot be written.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "bout/driver/day_lists.h"
#include "bout/driver/recording.h"
#include "bout/engine/bout.h"
#include "platform/kit.h"
#include "day_fixture.h"

namespace day_test {
namespace {

namespace fs = std::filesystem;

// A missing file counts as 0 bytes, so a size check alone cannot tell an absent file from an empty
// one. A test that needs the difference asks folder.exists.
std::uintmax_t size_of(const testing_support::WorkingFolder& folder, const std::string& rel) {
  return folder.exists(rel) ? fs::file_size(folder / rel) : 0;
}

// Drives the recorder in its order of use on day 12 of a small world: bout_video_day_begin starts
// the day, bout_video_bout_begin starts a bout under its index, bout_video_step_record adds steps
// and bout_video_day_append writes the day out. An append feeds two families of files: step data
// in video<n>.dat with video_index.dat, and bout summaries in v<n>.dat with v_index.dat. The tests
// judge it by the sizes and bytes left in the working folder.
class Recording : public DayTest {
 protected:
  void SetUp() override {
    DayTest::SetUp();
    small_world();
    day = 12;
    bout_video_day_begin();
  }
  // n captured bouts of slots 2k (first) and 2k + 1, each with `steps` steps.
  static void capture(int n, int steps) {
    for (int k = 0; k < n; ++k) {
      bout_video_bout_begin(k, 2 * k, 2 * k + 1);
      // bout_video_step_record takes no bout index, so day_record_count has to name the current
      // bout before its first step.
      day_record_count = k;
      for (int s = 0; s < steps; ++s) bout_video_step_record(0);
    }
    // The append takes this as the number of bouts in the day, so it must end one above the last
    // index.
    day_record_count = n;
  }
  std::uintmax_t size(const std::string& rel) const { return size_of(folder, rel); }
  std::vector<std::uint8_t> bytes(const std::string& rel) const {
    const std::string s = folder.read_file(rel);
    return {s.begin(), s.end()};
  }
  // Decodes the entry at the very end of an index file, the one added by the latest append. The
  // file must hold at least one whole entry, because the start is found by stepping back from the
  // end.
  VideoIndexEntry last_entry(const std::string& rel) const {
    const auto b = bytes(rel);
    VideoIndexEntry e{};
    fields_read(video_index_entry_fields(), &e, b.data() + b.size() - kVideoIndexEntryBytes);
    return e;
  }
};

TEST_F(Recording, ControlCodesAfterTheDay) {
  struct Case {
    const char* what;
    std::int8_t mode_a, mode_b;
    std::int32_t ganko_a, ganko_b;  // ganko_rev: 0 never adapts, 101 always
    std::int8_t offer_a, offer_b;
    int code_a, code_b;  // -1: a built-in preset 3-19
  };
  // Slot 60 with kitei gives 30 + 60 % 24 = 42. The last row also sets ganko_b to 101, yet expects
  // 1, so an offer takes precedence over the code of an adapted side.
  const Case cases[] = {
      {"the default mode by style, a K set", sakusen_mode::kitei, sakusen_mode::kset, 0, 0, 0, 0, 30 + 60 % 24, 99},
      {"the network, an adapted side", sakusen_mode::deep, sakusen_mode::kitei, 0, 101, 0, 0, 96, -1},
      {"an offer marks its side only", sakusen_mode::deep, sakusen_mode::sset, 0, 0, 1, 0, 1, 99},
      {"an offer on the second side keeps the first's code", sakusen_mode::kitei, sakusen_mode::kitei, 0, 101, 0, 1,
       30 + 60 % 24, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a fresh program, as the checks below read index 0 and expect a single
    // recorded bout.
    restart_program();
    pair(60, 61, 1);
    sakusen_table[60].mode = c.mode_a;
    sakusen_table[61].mode = c.mode_b;
    rec(60).nouryoku.ganko_rev = c.ganko_a;
    rec(61).nouryoku.ganko_rev = c.ganko_b;
    rec(60).offer_today = c.offer_a;
    rec(61).offer_today = c.offer_b;
    fight();
    ASSERT_EQ(day_record_count, 1);
    // The preset picked for an adapted side is not fixed, so -1 accepts the whole range 3 to 19;
    // other codes must match exactly.
    const auto code_ok = [](int want, int got) { return want == -1 ? got >= 3 && got <= 19 : got == want; };
    EXPECT_TRUE(code_ok(c.code_a, day_offer_a[0])) << static_cast<int>(day_offer_a[0]);
    EXPECT_TRUE(code_ok(c.code_b, day_offer_b[0])) << static_cast<int>(day_offer_b[0]);
    // The marks last for one bout: they are cleared on both sides, whichever side carried one.
    EXPECT_EQ(rec(60).offer_today, 0);
    EXPECT_EQ(rec(61).offer_today, 0);
  }
}

TEST_F(Recording, WhichBoutsAreRecorded) {
  struct Case {
    int heya_a, class_a, heya_b, class_b;
    std::uint8_t setting;
    std::uint8_t flag;
  };
  // The rows fit one rule: a bout is recorded when either side's class is at most the setting, or
  // either side's heyaID is 0. With setting 4, class 4 against 9 is recorded, while 5 against 6 is
  // not.
  const Case cases[] = {
      {3, 0, 4, 8, 0, 1},                      // a yokoduna against a jonidan man, setting 0
      {3, 8, 4, 0, 0, 1},                      // either side counts
      {3, 1, 4, 5, 0, 0}, {0, 9, 4, 9, 0, 1},  // the player's wrestler, first or second
      {3, 9, 0, 9, 0, 1}, {3, 4, 4, 9, 4, 1},  // setting 4: every top-division bout
      {3, 5, 4, 6, 4, 0}, {3, 9, 4, 9, 9, 1},  // setting 9: every bout
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.class_a) + "/" + std::to_string(c.class_b) + " setting " + std::to_string(c.setting));
    rec(10).heyaID = static_cast<std::int8_t>(c.heya_a);
    rec(10).banduke_nameid = static_cast<std::int8_t>(c.class_a);
    rec(11).heyaID = static_cast<std::int8_t>(c.heya_b);
    rec(11).banduke_nameid = static_cast<std::int8_t>(c.class_b);
    videokirokusettei = c.setting;
    // Index 5 is reused for every row, so a row expecting 0 after a 1 also shows that the flag is
    // written both ways and not just raised.
    bout_video_bout_begin(5, 10, 11);
    EXPECT_EQ(video_record_flag[5], c.flag);
  }
}

TEST_F(Recording, TheCaptureKeepsNinetyNineStepsAndTheirEvents) {
  videokirokusettei = 9;
  bout_video_bout_begin(0, 20, 21);
  day_record_count = 0;
  // The second wrestler acts, so an actor_id wrongly taken from the first side would show below.
  acting_rikisi = 21;
  // Position and technique change with s, which lets a stored step be traced back to its number.
  // Step 99 has technique 11 and position 2; step 120 would have 10 and -2, so overwriting the
  // last place would be noticed.
  for (int s = 1; s <= 120; ++s) {
    bout_context.ring_pos = s % 5 - 2;
    chosen_waza = s % 22;
    bout_video_step_record(s == 1 ? 116 : 0);
  }
  EXPECT_EQ(video_step_count[0], kVideoStepsKept);
  day_record_count = 1;
  ASSERT_TRUE(bout_video_day_append());
  // Fatal on purpose: the reads below index into the file by fixed offsets and rely on this
  // length.
  ASSERT_EQ(size("data/dat/video1.dat"), kVideoBoutHeaderBytes + kVideoStepsKept * kVideoStepRecordBytes);
  const auto b = bytes("data/dat/video1.dat");
  VideoBoutHeader h{};
  fields_read(video_bout_header_fields(), &h, b.data());
  EXPECT_EQ(h.step_count, 99);
  EXPECT_EQ(h.id_a, rec(20).rikisiID);
  EXPECT_EQ(h.day, 12);
  EXPECT_EQ(h.balance_base_b, 90);
  const auto step = [&](int i) {
    VideoStepRecord r{};
    fields_read(video_step_record_fields(), &r, b.data() + kVideoBoutHeaderBytes + i * kVideoStepRecordBytes);
    return r;
  };
  // A nonzero event argument is stored in place of the technique, which was 1 at this step. With 0
  // the technique itself is stored, as in the next step, where it is 2.
  EXPECT_EQ(step(0).event, 116);
  EXPECT_EQ(step(0).actor_id, rec(21).rikisiID);
  EXPECT_EQ(step(1).event, 2);
  EXPECT_EQ(step(98).event, 99 % 22);  // the 99th step; the later ones are not written
  EXPECT_EQ(step(98).ring_pos, 99 % 5 - 2);
}

TEST_F(Recording, AFullFileSendsTheDayToTheNextNumber) {
  folder.write_file("data/dat/video1.dat", "");
  // A file exactly at the limit counts as full, while one a byte below it still takes the day.
  fs::resize_file(folder / "data/dat/video1.dat", rolling_file_limit);  // sparse
  folder.write_file("data/dat/v1.dat", "");
  fs::resize_file(folder / "data/dat/v1.dat", rolling_file_limit - 1);
  videokirokusettei = 9;
  capture(3, 4);
  ASSERT_TRUE(bout_video_day_append());
  EXPECT_EQ(size("data/dat/video1.dat"), static_cast<std::uintmax_t>(rolling_file_limit));
  const std::uintmax_t video = 3 * (kVideoBoutHeaderBytes + 4 * kVideoStepRecordBytes);
  EXPECT_EQ(size("data/dat/video2.dat"), video);
  EXPECT_EQ(last_entry("data/dat/video_index.dat").file_no, 2);
  EXPECT_EQ(last_entry("data/dat/video_index.dat").bytes, static_cast<std::int32_t>(video));
  // The limit is tested before writing, not against the result, so the day's three summaries stay
  // together in v1.dat and carry it past the limit.
  EXPECT_EQ(size("data/dat/v1.dat"), rolling_file_limit - 1 + 3 * kVideoBoutSummaryBytes);
  EXPECT_EQ(last_entry("data/dat/v_index.dat").file_no, 1);
  EXPECT_FALSE(folder.exists("data/dat/v2.dat"));
}

TEST_F(Recording, EveryNumberFullLeavesTheDayUnrecordedAndSaysSo) {
  for (int n = 1; n <= kVideoFileLast; ++n) {
    const std::string rel = "data/dat/v" + std::to_string(n) + ".dat";
    folder.write_file(rel, "");
    fs::resize_file(folder / rel, rolling_file_limit);  // sparse
  }
  // One filler entry stands in the index beforehand, so an unchanged size means that no entry was
  // added for a day without data.
  folder.write_file("data/dat/v_index.dat", std::string(kVideoIndexEntryBytes, 'i'));
  videokirokusettei = 9;
  capture(3, 4);
  // Queued ahead of the append, which holds its notice on the screen until a key is pressed.
  testing_support::press(KEY_INPUT_RETURN);
  ASSERT_TRUE(bout_video_day_append());
  EXPECT_TRUE(testing_support::message_pair_shown(13862));
  EXPECT_EQ(size("data/dat/v_index.dat"), kVideoIndexEntryBytes);
  EXPECT_EQ(size("data/dat/v255.dat"), static_cast<std::uintmax_t>(rolling_file_limit));
  EXPECT_FALSE(folder.exists("data/dat/v256.dat"));
  EXPECT_EQ(size("data/dat/video1.dat"),
            3 * (kVideoBoutHeaderBytes + 4 * kVideoStepRecordBytes));  // the other family goes on
}

TEST_F(Recording, AnIndexThatCannotBeOpenedLeavesItsFamilyUnchanged) {
  // A directory under the file's name makes opening it for writing fail.
  fs::create_directory(folder / "data/dat/video_index.dat");
  folder.write_file("data/dat/video1.dat", "old");
  videokirokusettei = 9;
  capture(2, 3);
  testing_support::press(KEY_INPUT_RETURN);  // past the notice
  ASSERT_TRUE(bout_video_day_append());
  EXPECT_EQ(folder.read_file("data/dat/video1.dat"), "old");
  EXPECT_TRUE(fs::is_directory(folder / "data/dat/video_index.dat"));
  EXPECT_EQ(size("data/dat/v1.dat"), 2 * kVideoBoutSummaryBytes);  // the other family goes on
  EXPECT_EQ(size("data/dat/v_index.dat"), kVideoIndexEntryBytes);
}

// A recording file that cannot be written is said, with the file, on
// standard error and in a page held until a press, the first time in a
// run only; the days go on, and the other family is written.
TEST_F(Recording, AFileThatCannotBeWrittenIsSaidOnceAndTheDaysGoOn) {
  struct Case {
    const char* blocked;
    const char* other_family;  // an index of the family still written
  };
  const Case cases[] = {
      {"data/dat/video1.dat", "data/dat/v_index.dat"},
      {"data/dat/video_index.dat", "data/dat/v_index.dat"},
      {"data/dat/v1.dat", "data/dat/video_index.dat"},
      {"data/dat/v_index.dat", "data/dat/video_index.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocked);
    // The notice is given once in a run, so without a new run the later cases would find it
    // already spent.
    SetUp();  // a new run
    testing_support::set_entry(13876, "E13876 %s");
    for (const char* f :
         {"data/dat/video1.dat", "data/dat/video_index.dat", "data/dat/v1.dat", "data/dat/v_index.dat"}) {
      // Clears what the previous case left, including the directory that blocked a file, and
      // remove_all accepts a path that does not exist.
      fs::remove_all(folder / f);
    }
    fs::create_directory(folder / c.blocked);
    videokirokusettei = 9;
    for (int d = 0; d < 2; ++d) {
      day = 11 + d;
      bout_video_day_begin();
      capture(2, 3);
      // Drops the first day's notice from the drawn text, or the search below would find it again
      // on the second day.
      plat::test::clear_drawn_text();
      if (d == 0) testing_support::press(KEY_INPUT_RETURN);  // the first day's notice only
      testing::internal::CaptureStderr();
      ASSERT_TRUE(bout_video_day_append());
      const std::string said = testing::internal::GetCapturedStderr();
      EXPECT_EQ(said, d == 0 ? "E13893\nE13876 " + std::string(c.blocked) + "\nE13894\nE13895\n" : "");
      EXPECT_EQ(testing_support::find_drawn("E13893") != nullptr, d == 0);
    }
    EXPECT_TRUE(fs::is_directory(folder / c.blocked));
    // One entry for each of the two days: the failure in one family costs the other nothing.
    EXPECT_EQ(size(c.other_family), 2 * kVideoIndexEntryBytes);
  }
}

TEST_F(Recording, AFailedWriteCutsTheDataBackAndWritesNoEntry) {
  constexpr std::uintmax_t kLimit = 1u << 20;
  constexpr std::uintmax_t kBefore = kLimit - 100;  // the day's summaries pass the limit
  folder.write_file("data/dat/v1.dat", std::string(kBefore, 'x'));
  folder.write_file("data/dat/v_index.dat", std::string(kVideoIndexEntryBytes, 'i'));
  capture(4, 2);
  testing_support::press(KEY_INPUT_RETURN);  // past the notice
  // The size limit applies to a whole process and a lowered hard limit cannot normally be raised
  // again, so the append runs in a child. The captured bouts and the queued key press are made
  // before the fork because the child works on a copy of them.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // By default, passing the limit kills the process with this signal. Ignored, it lets the write
    // fail with an error that the append can handle.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{kLimit, kLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
    const bool ok = bout_video_day_append();
    // Leaves without running the exit handlers copied from the parent. The result travels in the
    // exit status, since a failed expectation in the child would not reach the parent's test.
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // Up to 100 bytes could still be written below the limit, so the original size shows that a
  // partly written day was cut off again.
  EXPECT_EQ(size("data/dat/v1.dat"), kBefore);
  EXPECT_EQ(size("data/dat/v_index.dat"), kVideoIndexEntryBytes);
  EXPECT_EQ(size("data/dat/video_index.dat"), kVideoIndexEntryBytes);  // the step family fitted
}

}  // namespace
}  // namespace day_test
