// The two elder-name history browsers: who held the association's posts, now
// or at a past tournament read from the elder-table archive. The directors
// browser shows the ten directors, every elder grouped by post and the
// directors per faction; the judges browser the flagged elders grouped by
// post and the judges per faction. Both change nothing.
#pragma once

#include <cstdint>
#include <string>

// Time navigation of a shown tournament (year, month): each returns the new
// date; `live` is set when the live table is shown again. A date "before
// now" is one before the current year and month.
struct ShownDate {
  std::int32_t year, month;
  bool live;
};
ShownDate history_previous_basho(std::int32_t y, std::int32_t m);
ShownDate history_next_basho(std::int32_t y, std::int32_t m);
ShownDate history_previous_term(std::int32_t y, std::int32_t m);
// Unchanged when the next term is not before now.
ShownDate history_next_term(std::int32_t y, std::int32_t m);

// The elder-archive file that holds the snapshot of shown (year, month),
// counted from 0 (data/dat/tosiyori.dat), and the record's place in it.
struct SnapshotPlace {
  std::int64_t record;  // tournaments since year 1 month 1
  std::int32_t file;
  std::int64_t offset;  // bytes from the file's start
};
SnapshotPlace tosiyori_snapshot_place(std::int32_t y, std::int32_t m);
std::string tosiyori_snapshot_path(std::int32_t file);

// The browsers; without a world a notice, then the system tab.
void tosiyori_history_browse();
void tosiyori_history_browse_b();
