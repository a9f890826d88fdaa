/*
 * Finds one bout in a family's day-by-day files and decodes its record for the caller. Both public
 * finders pass tournament_scan their paths, a block size limit and a RecordScan, which is the only
 * part that knows the record layout. The scan turns the index into day blocks with offsets, loads
 * one block at a time through DataFile, and walks it record by record. The RecordScan drives that
 * walk through `used`, so it must set the record's length before it turns down a valid record of
 * another pair.
 */
#include <cstddef>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "bout/driver/recording.h"
#include "model/le.h"
#include "model/paths.h"
#include "model/shell.h"
#include "platform/win_files.h"

namespace {

// The longest block a day can append: every wrestler in a fought bout, each
// bout with its longest record.
constexpr std::int64_t kMostBouts = kRikisiCount;
// This limit and the next are checked before a block is buffered, so a damaged byte count in the
// index cannot cause a huge allocation.
constexpr std::int64_t kSummaryBlockMost = kMostBouts * kVideoBoutSummaryBytes;
// One recording takes at most 39 + 99 * 16 = 1623 bytes.
constexpr std::int64_t kRecordingBlockMost =
    kMostBouts * (kVideoBoutHeaderBytes + kVideoStepsKept * kVideoStepRecordBytes);

// The size of an open file; -1 when it cannot be told.
std::int64_t size_of(std::FILE* f) {
  if (std::fseek(f, 0, SEEK_END) != 0) return -1;
  return std::ftell(f);
}

// The seek makes the read independent of where size_of left the file, which is at its end. A short
// read counts as a failure, though `out` has been resized by then.
bool bytes_read(std::FILE* f, std::int64_t offset, std::vector<std::uint8_t>& out, std::int64_t count) {
  out.resize(static_cast<std::size_t>(count));
  return std::fseek(f, static_cast<long>(offset), SEEK_SET) == 0 &&
         std::fread(out.data(), 1, out.size(), f) == out.size();
}

// The whole file; false when it cannot be opened or read.
bool whole_file_read(const char* path, std::vector<std::uint8_t>& out) {
  std::FILE* f = plat::open_file(path, "rb");
  if (f == nullptr) return false;
  const std::int64_t size = size_of(f);
  // An empty file reads as success with no bytes, so an empty index leads to kVideoNoTournament
  // and not to kVideoNoIndex.
  const bool read = size >= 0 && bytes_read(f, 0, out, size);
  std::fclose(f);
  return read;
}

struct DayBlock {
  VideoIndexEntry entry;
  std::int64_t offset;  // in data file entry.file_no
};

// The tournament's days in index order, each with its offset in its file.
std::vector<DayBlock> tournament_days(const std::vector<std::uint8_t>& index, std::int32_t year, std::int32_t month) {
  std::vector<DayBlock> days;
  std::int64_t running = 0;
  // No file_no can be -1, so the first entry starts its file at offset 0.
  int previous_file = -1;
  // A partial entry at the end of the index is ignored.
  for (std::size_t at = 0; at + kVideoIndexEntryBytes <= index.size(); at += kVideoIndexEntryBytes) {
    VideoIndexEntry e{};
    fields_read(video_index_entry_fields(), &e, index.data() + at);
    // The running total is the end of this day's block, so the block starts e.bytes earlier.
    // Entries of 100 and 50 bytes in file 1, then 30 in file 2, give ends 100, 150, 30 and offsets
    // 0, 100, 0. Days of other tournaments must be added too, as their bytes lie in between.
    running = e.file_no == previous_file ? running + e.bytes : e.bytes;
    previous_file = e.file_no;
    if (e.year == year && e.month == month) days.push_back({e, running - e.bytes});
  }
  return days;
}

// The data files of one family, opened as the days ask for them.
class DataFile {
 public:
  explicit DataFile(const char* format) : format_(format) {}
  ~DataFile() { close(); }
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;
  // File n open, with its size; false when it cannot be opened.
  bool open(int n) {
    // Consecutive days mostly share a file, so the open one is kept until another number is asked
    // for. A file that failed to open is tried again.
    if (n == number_ && file_ != nullptr) return true;
    close();
    number_ = n;
    file_ = plat::open_file(numbered_path(format_, n).c_str(), "rb");
    size_ = file_ == nullptr ? -1 : size_of(file_);
    return size_ >= 0;
  }
  // The day's block, when the whole of it lies in the file.
  bool block_read(const DayBlock& d, std::int64_t most, std::vector<std::uint8_t>& out) {
    const std::int64_t bytes = d.entry.bytes;
    // Subtracting also covers a block longer than the file: the right side turns negative and any
    // offset exceeds it. With 150 bytes in the file, offset 100 and 50 bytes pass, 51 do not. A
    // size_ of -1 refuses every block.
    if (bytes < 0 || bytes > most || d.offset < 0 || d.offset > size_ - bytes) return false;
    return bytes_read(file_, d.offset, out, bytes);
  }

 private:
  void close() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
  }
  const char* format_;
  std::FILE* file_ = nullptr;
  int number_ = -1;
  std::int64_t size_ = -1;
};

// True when the block's record at the front is the wanted bout; `used` is
// set to the record's length, 0 when it fails its checks.
using RecordScan =
    std::function<bool(std::span<const std::uint8_t> rest, const VideoIndexEntry& day, std::size_t& used)>;

int tournament_scan(const char* index_path, const char* data_format, std::int64_t block_most, std::int32_t year,
                    std::int32_t month, const RecordScan& scan) {
  if (window_gone_check()) return kVideoWindowGone;
  std::vector<std::uint8_t> index;
  if (!whole_file_read(index_path, index)) return kVideoNoIndex;
  const std::vector<DayBlock> days = tournament_days(index, year, month);
  if (days.empty()) return kVideoNoTournament;
  DataFile file(data_format);
  // A missing data file does not end the search, since a later day may lie in another file. It
  // only changes the final answer from not found to no data.
  bool unopened = false;
  std::vector<std::uint8_t> block;
  for (const DayBlock& d : days) {
    if (window_gone_check()) return kVideoWindowGone;
    if (!file.open(d.entry.file_no)) {
      unopened = true;
      continue;
    }
    if (!file.block_read(d, block_most, block)) continue;
    std::span<const std::uint8_t> rest(block);
    while (!rest.empty()) {
      std::size_t used = 0;
      if (scan(rest, d.entry, used)) return kVideoFound;
      // Without a trusted length the start of the next record is unknown, so the rest of this day
      // is given up and the next day is tried.
      if (used == 0) break;
      rest = rest.subspan(used);
    }
  }
  return unopened ? kVideoNoData : kVideoNotFound;
}

using S = VideoBoutSummary;
using H = VideoBoutHeader;

bool of_day(std::int32_t year, std::uint8_t month, std::uint8_t day, const VideoIndexEntry& e) {
  return year == e.year && month == e.month && day == e.day;
}

bool pair_is(std::int32_t a, std::int32_t b, std::int32_t id_a, std::int32_t id_b) {
  return (a == id_a && b == id_b) || (a == id_b && b == id_a);
}

}  // namespace

int video_summary_find(std::int32_t year, std::int32_t month, std::int32_t id_a, std::int32_t id_b,
                       VideoBoutSummary& found) {
  return tournament_scan(
      paths.v_index_dat, paths.v_n_dat, kSummaryBlockMost, year, month,
      [&](std::span<const std::uint8_t> rest, const VideoIndexEntry& day, std::size_t& used) {
        if (rest.size() < kVideoBoutSummaryBytes) return false;
        const std::uint8_t* r = rest.data();
        // The fields are tested in the raw bytes, and the whole record is decoded only for the
        // wanted pair. Returning here leaves `used` at 0, which ends the block.
        if (!of_day(le::i32(r + offsetof(S, year)), r[offsetof(S, month)], r[offsetof(S, day)], day)) {
          return false;
        }
        // Set before the pair test, so that a bout of another pair is stepped over.
        used = kVideoBoutSummaryBytes;
        if (!pair_is(le::i32(r + offsetof(S, id_a)), le::i32(r + offsetof(S, id_b)), id_a, id_b)) {
          return false;
        }
        VideoBoutSummary s{};
        fields_read(video_bout_summary_fields(), &s, r);
        // `found` is written on a match only; after any other result it holds what the caller put
        // there.
        found = s;
        return true;
      });
}

int video_recording_find(std::int32_t year, std::int32_t month, std::int32_t id_a, std::int32_t id_b,
                         VideoRecording& found) {
  return tournament_scan(
      paths.video_index_dat, paths.video_n_dat, kRecordingBlockMost, year, month,
      [&](std::span<const std::uint8_t> rest, const VideoIndexEntry& day, std::size_t& used) {
        if (rest.size() < kVideoBoutHeaderBytes) return false;
        const std::uint8_t* r = rest.data();
        const int steps = r[offsetof(H, step_count)];
        // The length follows from the header's own step count: 3 steps make 39 + 3 * 16 = 87
        // bytes.
        const std::size_t length = kVideoBoutHeaderBytes + static_cast<std::size_t>(steps) * kVideoStepRecordBytes;
        // The count is checked before it is used: at most 99 steps fit the 100 slots of
        // found.steps, and the length check keeps both the decoding and the next subspan inside
        // the block.
        if (!of_day(le::i32(r + offsetof(H, year)), r[offsetof(H, month)], r[offsetof(H, day)], day) || steps < 1 ||
            steps > kVideoStepsKept || length > rest.size()) {
          return false;
        }
        used = length;
        if (!pair_is(le::i32(r + offsetof(H, id_a)), le::i32(r + offsetof(H, id_b)), id_a, id_b)) return false;
        VideoBoutHeader h{};
        fields_read(video_bout_header_fields(), &h, r);
        found.header = h;
        // Slots from step_count on are not cleared, so a reader must stop at the header's count.
        for (std::size_t s = 0; s < h.step_count; ++s) {
          fields_read(video_step_record_fields(), &found.steps[s],
                      rest.data() + kVideoBoutHeaderBytes + s * kVideoStepRecordBytes);
        }
        return true;
      });
}
