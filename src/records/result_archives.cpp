/*
 * Stores a finished tournament in its archives. basho_result_archives_write composes one block per
 * slot from the day fields, appends them to the picked numbered file and to the single results
 * file, trims that one in the year's first month, and last puts the trailer into the newest
 * ranking-list file. kyuujou_rows_append stands apart and takes its absence counts from the
 * caller. A step that fails returns false and stops those behind it, while earlier appends stay.
 */
#include "records/result_archives.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "model/file_io.h"
#include "model/paths.h"
#include "model/saved.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "platform/win_files.h"
#include "records/record_io.h"
#include "schedule/archive.h"
#include "tournament_rules/prizes.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/prompts.h"

namespace {

namespace fs = std::filesystem;

inline constexpr int kFileFailedEntry = 4818;  // "%s" names the file
inline constexpr int kAbsentOpponentEntry = 3396;
inline constexpr std::size_t kAbsentOpponentBytes = 10;
inline constexpr int kResultsOpenFailed = 4828;
inline constexpr int kCutCopyFailed = 4830;
inline constexpr int kCutWriteFailed = 4832;
inline constexpr int kTrailerFirstFailed = 4834;
inline constexpr int kTrailerNumberedFailed = 4836;
inline constexpr std::size_t kCutChunkBytes = std::size_t{4} << 20;

// The absence writer's message: the file's path in entry 4818 and what the
// player can do, a press, and the end of the game.
void file_failed(const std::string& path) {
  message_line_with_file(kFileFailedEntry, path, {kWriteRemedyFirst, kWriteRemedyFirst + 1}, true, colour_text());
}

// The bytes appended to the file at `path`; false after file_failed when they are not.
bool appended(const std::string& path, std::span<const std::uint8_t> bytes) {
  if (file_append_checked(path, bytes.data(), bytes.size()) == 0) return true;
  file_failed(path);
  return false;
}

template <class R>
void record_put(std::span<const FieldDesc> fields, const R& rec, std::vector<std::uint8_t>& out, std::size_t at) {
  fields_write(fields, &rec, out.data() + at);
}

// Every slot's block of the tournament, composed once for both archives.
struct Blocks {
  std::array<BashoResultBlock, kRikisiCount> block;
};

// Builds the rows of all slots in memory and appends them in one call, so a tournament is not
// split between two numbered files. The pick comes first because it can report the window gone, as
// 0, before anything is composed.
bool rikisibetu_append(const Blocks& b) {
  if (window_gone_check()) return false;
  const int n = rikisibetu_archive_pick();
  if (n == 0) return false;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(kRikisibetuBlockBytes));
  for (int s = 0; s < kRikisiCount; ++s) {
    RikisibetuEntry e;
    e.rikisiID = rikisi_table[s].rikisiID;
    e.year = year;
    e.month = month;
    std::memcpy(&e.block, &b.block[s], sizeof e.block);
    record_put(rikisibetu_entry_fields(), e, bytes, std::size_t{kRikisibetuEntryBytes} * s);
  }
  refresh_if_stale();
  const std::string path = rikisibetu_archive_path(n);
  if (!appended(path, bytes)) return false;
  refresh_if_stale();
  return true;
}

// The place of a block tells its slot: slot s of the file's tournament t, both from 0, starts at t
// * kBashoResultTournamentBytes + s * kBashoResultBlockBytes. A partial append would shift what
// follows.
bool results_append(const Blocks& b) {
  if (window_gone_check()) return false;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(kBashoResultTournamentBytes));
  for (int s = 0; s < kRikisiCount; ++s) {
    record_put(basho_result_block_fields(), b.block[s], bytes, std::size_t{kBashoResultBlockBytes} * s);
  }
  if (file_append_checked(paths.rikisibetukiroku_dat, bytes.data(), bytes.size()) != 0) {
    message_pair_file_end(kResultsOpenFailed, paths.rikisibetukiroku_dat);
    return false;
  }
  if (window_gone_check()) return false;
  refresh_if_stale();
  return true;
}

bool trailer_append() {
  if (window_gone_check()) return false;
  // The newest file ends with the list this tournament was fought on, so the results belong
  // directly behind it.
  const std::int32_t newest = banduke_archive_newest();
  if (newest < 0) return false;
  const std::string path = banduke_archive_path(newest);
  // Must be read before the append: it is the length the file is cut back to on failure.
  const std::int64_t old_length = file_length(path);
  refresh_if_stale();
  const std::int32_t done =
      banduke_result_trailer_append(yuushou_rikisi[0], shukunshou_rikisi, kantoushou_rikisi, ginoushou_rikisi);
  // 0 means the window went during the probe, with nothing written and no message due; a negative
  // value is a failed append.
  if (done == 0) return false;
  if (done < 0) {
    file_cut_back(path, old_length);
    message_pair_file_end(newest == 1 ? kTrailerFirstFailed : kTrailerNumberedFailed, path);
    return false;
  }
  refresh_if_stale();
  return true;
}

// Streams `count` bytes from `in` at its position to `out`; false on a short
// read or a failed write.
bool stream_copy(std::FILE* in, std::FILE* out, std::uint64_t count) {
  std::vector<std::uint8_t> buf(kCutChunkBytes);
  while (count > 0) {
    // The last chunk may be smaller: 10 MiB go as 4, 4 and 2.
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(count, buf.size()));
    if (std::fread(buf.data(), 1, n, in) != n) return false;
    if (std::fwrite(buf.data(), 1, n, out) != n) return false;
    count -= n;
    refresh_if_stale();
  }
  return true;
}

}  // namespace

std::string rikisibetu_archive_path(int n) {
  return n <= 1 ? std::string(paths.r_rikisibetu_dat) : numbered_path(paths.r_rikisibetu_n_dat, n);
}

int rikisibetu_archive_pick() {
  // A negative pick means the window went. File numbers start at 1, which leaves 0 free to report
  // that.
  const int n = numbered_file_pick(rikisibetu_archive_path, kRikisibetuFiles, rolling_file_limit, kRikisibetuFiles);
  return n < 0 ? 0 : n;
}

void basho_result_block_make(int s, BashoResultBlock& b) {
  // Clears padding as well, since rikisibetu_append copies the block as raw bytes.
  std::memset(&b, 0, sizeof b);
  const RikisiRecord& r = rikisi_table[s];
  std::array<char, 12> name{};
  for (int d = 0; d < kBashoDays; ++d) {
    const std::int32_t a = r.aite[d];
    // His own id is repeated on each day, also on days without an opponent.
    b.rikisiID[d] = r.rikisiID;
    if (a == kAiteAbsent) {
      b.aite[d] = kAiteAbsent;
      b.aite_id[d] = kAiteAbsentId;
      text_field_set(name, text_field_view(ui(kAbsentOpponentEntry), kUiTextBytes), kAbsentOpponentBytes);
    } else if (rikisi_slot_valid(a)) {
      b.aite[d] = a;
      b.aite_id[d] = rikisi_table[a].rikisiID;
      // The opponent's ring name is found through his sikona_no; if that is not a valid slot, his
      // own slot a is used instead.
      const std::int32_t row = rikisi_table[a].sikona_no;
      name = sikona_table[rikisi_slot_valid(row) ? row : a];
    } else {
      b.aite[d] = kAiteNone;
      b.aite_id[d] = kAiteNone;
      text_field_set(name, kRecordNone);
    }
    std::memcpy(b.aite_sikona[d], name.data(), name.size());
    b.winflag[d] = r.winflag[d];
    b.lostflag[d] = r.lostflag[d];
    std::memcpy(b.kimarite[d], r.kimarite[d].data(), kKimariteBytes);
    b.time[d] = r.time[d];
  }
}

// The files are numbered by slot, not by rikisiID, so the id in the row is what ties it to a
// wrestler. After a failure the rows of lower slots stay written.
bool kyuujou_rows_append(const BashoCounts& counts) {
  std::array<std::uint8_t, kKyuujouEntryBytes> bytes{};
  for (int s = 0; s < kRikisiCount; ++s) {
    if (counts.absences[s] <= 0) continue;
    const RikisiRecord& r = rikisi_table[s];
    KyuujouEntry e{};
    e.rikisiID = r.rikisiID;
    e.year = year;
    e.month = month;
    e.banduke_nameid = r.banduke_nameid;
    e.banduke_suuji = r.banduke_suuji;
    e.kyuujou_days = counts.absences[s];
    std::memcpy(e.kyuujou_riyuu, kyuujou_riyuu[s].data(), kKyuujouRiyuuFieldBytes);
    fields_write(kyuujou_entry_fields(), &e, bytes.data());
    const std::string path = numbered_path(paths.kyuujou_n_dat, s);
    if (!appended(path, bytes)) return false;
    refresh_if_stale();
  }
  return true;
}

bool rikisibetukiroku_cut() {
  constexpr std::uint64_t kept = std::uint64_t{kResultsKeptBasho} * kBashoResultTournamentBytes;
  const std::int64_t size = file_length(paths.rikisibetukiroku_dat);
  // A negative length, as when there is no file to measure, means nothing to cut. The division
  // ignores a partial tournament, so 180 and a half count as 180.
  if (size < 0 || static_cast<std::uint64_t>(size) / kBashoResultTournamentBytes <= kResultsKeptBasho) return true;
  // FALSE lets the copy replace the one left by an earlier cut.
  if (CopyFileA(paths.rikisibetukiroku_dat, paths.temp_rikisibetukiroku_dat, FALSE) == FALSE) {
    message_pair_file_end(kCutCopyFailed, paths.temp_rikisibetukiroku_dat);
    return false;
  }
  std::FILE* in = plat::open_file(paths.temp_rikisibetukiroku_dat, "rb");
  if (in == nullptr) {
    message_pair_file_end(kCutCopyFailed, paths.temp_rikisibetukiroku_dat);
    return false;
  }
  const std::string temp = std::string(paths.rikisibetukiroku_dat) + ".tmp";
  std::FILE* out = plat::open_file(temp.c_str(), "wb");
  if (out == nullptr) {
    std::fclose(in);
    message_pair_file_end(kCutWriteFailed, paths.rikisibetukiroku_dat);
    return false;
  }
  // The start is counted from the end: with 186 tournaments the first six are skipped. It falls on
  // a tournament boundary only because the file holds whole tournaments.
  const bool positioned = std::fseek(in, static_cast<long>(static_cast<std::uint64_t>(size) - kept), SEEK_SET) == 0;
  const bool copied = positioned && stream_copy(in, out, kept);
  std::fclose(in);
  // Closing flushes the last buffered bytes, so its result counts like that of a write. Both files
  // are closed before the rename, which Windows can refuse for an open file.
  const bool closed = std::fclose(out) == 0;
  std::error_code ec;
  const std::string host_temp = plat::host_path(temp.c_str());
  // The results file is untouched up to this rename, so a failure before it costs only the
  // temporary file.
  if (copied && closed) fs::rename(host_temp, plat::host_path(paths.rikisibetukiroku_dat), ec);
  if (!copied || !closed || ec) {
    fs::remove(host_temp, ec);
    message_pair_file_end(kCutWriteFailed, paths.rikisibetukiroku_dat);
    return false;
  }
  return true;
}

bool basho_result_archives_write() {
  auto blocks = std::make_unique<Blocks>();
  for (int s = 0; s < kRikisiCount; ++s) basho_result_block_make(s, blocks->block[s]);
  if (!rikisibetu_append(*blocks)) return false;
  if (!results_append(*blocks)) return false;
  // The cut follows the append, so the new tournament is among the 180 kept. With six tournaments
  // a year, a file cut to 180 has 186 at the next cut and loses six.
  if (year >= kResultsCutFromYear && month < 3 && !rikisibetukiroku_cut()) return false;
  return trailer_append();
}
