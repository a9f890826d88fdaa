// Recording files written by hand for the readers' tests: days of bout
// summaries and step recordings appended to numbered data files with their
// index entries, as the day's append writes them, and the damage a test
// wants done to them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <filesystem>

#include "bout/driver/recording.h"
#include "model/shell.h"
#include "support/screen_fixture.h"
#include "support/working_folder.h"
#include "ui/assets.h"

namespace recording_files {

struct Bout {
  VideoBoutSummary summary;
  VideoBoutHeader header;  // step_count as it is to be written
  std::vector<VideoStepRecord> steps;
  bool recorded = true;  // has a step recording
};

// A bout of id_a against id_b on `day` of (year, month): the first wrestler
// won by "Oshidasi" in `steps` steps, each step acted by alternating sides
// with ring position s % 9 - 4 and event s % 22 (the first one the charge).
inline Bout bout_of(std::int32_t year, int month, int day, std::int32_t id_a, std::int32_t id_b, int steps) {
  Bout b{};
  VideoBoutSummary& s = b.summary;
  s.year = year;
  s.month = static_cast<std::uint8_t>(month);
  s.day = static_cast<std::uint8_t>(day);
  s.id_a = id_a;
  s.id_b = id_b;
  s.kimarite = {'O', 's', 'h', 'i', 'd', 'a', 's', 'i', 0};
  s.time = static_cast<std::uint8_t>(steps);
  s.result = 1;
  // clang-format off
  b.header = {year, static_cast<std::uint8_t>(month), static_cast<std::uint8_t>(day),
              static_cast<std::uint8_t>(steps), id_a, id_b, 180, 175, 150, 140, 90, 60};
  // clang-format on
  for (int i = 0; i < steps; ++i) {
    VideoStepRecord st{};
    st.actor_id = i % 2 == 0 ? id_a : id_b;
    st.ring_pos = static_cast<std::int8_t>(i % 9 - 4);
    st.balance_self = 10;
    st.balance_opp = 8;
    st.event = static_cast<std::uint8_t>(i == 0 ? 116 : i % 22);
    b.steps.push_back(st);
  }
  return b;
}

class Writer {
 public:
  explicit Writer(testing_support::WorkingFolder& folder) : folder_(folder) {}

  // Appends one day to both families in data file `file_no` and its two
  // index entries (the day's bouts must share its date).
  void day(int file_no, std::int32_t year, int month, int day, const std::vector<Bout>& bouts) {
    std::string summaries, recordings;
    for (const Bout& b : bouts) {
      summaries += record(video_bout_summary_fields(), &b.summary, kVideoBoutSummaryBytes);
      if (!b.recorded) continue;
      recordings += record(video_bout_header_fields(), &b.header, kVideoBoutHeaderBytes);
      for (const VideoStepRecord& st : b.steps)
        recordings += record(video_step_record_fields(), &st, kVideoStepRecordBytes);
    }
    append("v", file_no, "v_index.dat", year, month, day, summaries);
    append("video", file_no, "video_index.dat", year, month, day, recordings);
  }

 private:
  static std::string record(std::span<const FieldDesc> fields, const void* rec, std::size_t size) {
    std::string out(size, '\0');
    fields_write(fields, rec, reinterpret_cast<std::uint8_t*>(out.data()));
    return out;
  }
  void append(const std::string& stem, int file_no, const std::string& index, std::int32_t year, int month, int day,
              const std::string& data) {
    const std::string data_rel = "data/dat/" + stem + std::to_string(file_no) + ".dat";
    folder_.write_file(data_rel, (folder_.exists(data_rel) ? folder_.read_file(data_rel) : "") + data);
    const VideoIndexEntry e{year, static_cast<std::uint8_t>(month), static_cast<std::uint8_t>(day),
                            static_cast<std::uint8_t>(file_no), static_cast<std::int32_t>(data.size())};
    const std::string index_rel = "data/dat/" + index;
    folder_.write_file(index_rel, (folder_.exists(index_rel) ? folder_.read_file(index_rel) : "") +
                                      record(video_index_entry_fields(), &e, kVideoIndexEntryBytes));
  }
  testing_support::WorkingFolder& folder_;
};

// The readers' screen tests: a running world with the button tables and
// fonts, and recordings of one bout written afresh.
class ReaderTest : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    game_state = kGameStateRunning;
    click_tables_fill();
    fonts_create();
  }
  // The recordings hold only bout `b`, on its own date, in data file 1.
  void write(const Bout& b) {
    std::filesystem::remove_all(folder / "data/dat");
    Writer(folder).day(1, b.summary.year, b.summary.month, b.summary.day, {b});
  }
};

}  // namespace recording_files
