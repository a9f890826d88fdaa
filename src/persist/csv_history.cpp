/*
 * Saves one tournament's results and tables as CSV rows. csvsave first rewrites a day-by-day file
 * for the current tournament alone, then deletes the history files of the periods after the
 * current one, and last appends this tournament's rows to each history family of the current
 * period. Each family pairs a path with a row builder that turns a row number into one line of
 * text from the global tables and the current year and month. The appending looks for no earlier
 * rows, so a second call for the same tournament would add them again.
 */
#include "persist/csv_history.h"

#include <array>
#include <memory>
#include <string>

#include "model/paths.h"
#include "model/record_files.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/world.h"
#include "persist/csv_snapshot.h"
#include "platform/win_files.h"
#include "tournament_rules/prizes.h"
#include "ui/present.h"

namespace {

// Nineteen columns that must stay in step with taisen_temp_row: nine for the wrestler and date,
// six for the opponent, four for the result.
const char* const kTaisenTempHeader =
    "所属部屋,四股名,力士ID,番付nameid,番付,番付数字,年,月,日目,相手所属部屋,相手四股名,相手ID,番付nameid,番付,"
    "番付数字,勝ちなら1,負けなら1,決まり手,所要時間";

// Running wins and losses over days 0..d of the tournament, by slot.
struct RunningCounts {
  // Indexed by slot, then by day from 0, with day d itself included.
  std::array<std::array<std::int32_t, kBashoDays>, kRikisiCount> wins;
  std::array<std::array<std::int32_t, kBashoDays>, kRikisiCount> losses;
};
// The row builders are plain function pointers taking only a row number, so taisen_new_row gets
// the counts through this pointer. csvsave owns the table and sets the pointer just for the append
// loop; it is null otherwise.
RunningCounts* running = nullptr;

// Only a flag equal to 1 counts. A win, a loss and a win on the first three days give wins 1, 1, 2
// and losses 0, 1, 1.
void running_make(RunningCounts& c) {
  for (int s = 0; s < kRikisiCount; ++s) {
    std::int32_t w = 0, l = 0;
    for (int d = 0; d < kBashoDays; ++d) {
      w += rikisi_table[s].winflag[d] == 1 ? 1 : 0;
      l += rikisi_table[s].lostflag[d] == 1 ? 1 : 0;
      c.wins[s][d] = w;
      c.losses[s][d] = l;
    }
  }
}

// The opponent's slot, or -1 with the code in `code` when the day has none.
std::int32_t opponent_of(const RikisiRecord& r, int d, std::int32_t& code) {
  const std::int32_t a = r.aite[d];
  if (a == kAiteAbsent) {
    code = kAiteAbsentId;
    return -1;
  }
  // Set even when a valid slot is returned, so callers must test the slot before they use the
  // code.
  code = kAiteNone;
  return rikisi_slot_valid(a) ? a : -1;
}

void rank_text(std::string& line, int rank_class) {
  if (rank_class >= 0 && rank_class < 10) {
    csv_field_text(line, banduke_name[rank_class]);
  } else {
    // An unknown rank still takes up its column, empty, so the columns after it keep their places.
    line += ',';
  }
}
void day_tail(std::string& line, const RikisiRecord& r, int d) {
  csv_field(line, r.winflag[d]);
  csv_field(line, r.lostflag[d]);
  csv_field_text(line, r.kimarite[d]);
  csv_field(line, r.time[d]);
}
void head(std::string& line, const RikisiRecord& r) {
  csv_field(line, r.rikisiID);
  csv_field(line, year);
  csv_field(line, month);
}

// Rows of the day files: row = slot * 15 + day index.
std::string taisen_temp_row(int row) {
  // With 15 days, row 32 is slot 2 and day index 2, written as day 3.
  const int s = row / kBashoDays, d = row % kBashoDays;
  const RikisiRecord& r = rikisi_table[s];
  std::string line;
  csv_heya_field(line, r.heyaID);
  csv_field_text(line, sikona_table[s]);
  csv_field(line, r.rikisiID);
  csv_field(line, r.banduke_nameid);
  rank_text(line, r.banduke_nameid);
  csv_field(line, r.banduke_suuji);
  csv_field(line, year);
  csv_field(line, month);
  csv_field(line, d + 1);
  std::int32_t code = 0;
  const std::int32_t o = opponent_of(r, d, code);
  if (o >= 0) {
    const RikisiRecord& a = rikisi_table[o];
    csv_heya_field(line, a.heyaID);
    // The opponent's name goes through his sikona_no, falling back to his slot when that number is
    // out of range; the row's own wrestler is looked up by slot directly.
    csv_field_text(line, sikona_table[rikisi_slot_valid(a.sikona_no) ? a.sikona_no : o]);
    csv_field(line, a.rikisiID);
    csv_field(line, a.banduke_nameid);
    rank_text(line, a.banduke_nameid);
    csv_field(line, a.banduke_suuji);
  } else {
    // The code fills all six opponent columns, so the result columns stay aligned with the header.
    for (int k = 0; k < 6; ++k) csv_field(line, code);
  }
  day_tail(line, r, d);
  csv_line_end(line);
  return line;
}

// The columns taisen and taisen_new share: the wrestler, the date, the day,
// the opponent's id or code and the day's result. Returns the opponent's
// slot (-1 with `code` when there is none).
std::int32_t bout_columns(std::string& line, int s, int d, std::int32_t& code) {
  const RikisiRecord& r = rikisi_table[s];
  head(line, r);
  csv_field(line, d + 1);
  const std::int32_t o = opponent_of(r, d, code);
  csv_field(line, o >= 0 ? rikisi_table[o].rikisiID : code);
  day_tail(line, r, d);
  return o;
}

std::string taisen_new_row(int row) {
  const int s = row / kBashoDays, d = row % kBashoDays;
  std::string line;
  std::int32_t code = 0;
  const std::int32_t o = bout_columns(line, s, d, code);
  csv_field(line, running->wins[s][d]);
  csv_field(line, running->losses[s][d]);
  // The standings before the bout, 0 on the first day. A wrestler who wins on day 3 after a win
  // and a loss gets 2 and 1 above, then 1 and 1 here.
  csv_field(line, d > 0 ? running->wins[s][d - 1] : 0);
  csv_field(line, d > 0 ? running->losses[s][d - 1] : 0);
  if (o >= 0) {
    csv_field(line, d > 0 ? running->wins[o][d - 1] : 0);
    csv_field(line, d > 0 ? running->losses[o][d - 1] : 0);
  } else {
    csv_field(line, code);
    csv_field(line, code);
  }
  csv_line_end(line);
  return line;
}

std::string taisen_row(int row) {
  std::string line;
  std::int32_t code = 0;
  bout_columns(line, row / kBashoDays, row % kBashoDays, code);
  csv_line_end(line);
  return line;
}

std::string nouryoku_row(int s) {
  const RikisiRecord& r = rikisi_table[s];
  std::string line;
  head(line, r);
  csv_field(line, r.age);
  // Removes the separator left after the age before the ability columns are joined on.
  line.pop_back();
  csv_ability_columns_append(line, r.nouryoku, false);
  csv_line_end(line);
  return line;
}

std::string banduke_row(int s) {
  const RikisiRecord& r = rikisi_table[s];
  std::string line;
  head(line, r);
  csv_field(line, r.banduke_nameid);
  rank_text(line, r.banduke_nameid);
  csv_field(line, r.banduke_suuji);
  csv_line_end(line);
  return line;
}

std::string sikona_row(int s) {
  std::string line;
  head(line, rikisi_table[s]);
  csv_field_text(line, sikona_table[s]);
  csv_line_end(line);
  return line;
}

std::string shozoku_row(int s) {
  std::string line;
  head(line, rikisi_table[s]);
  csv_field(line, rikisi_table[s].heyaID);
  csv_line_end(line);
  return line;
}

// An empty or invalid prize slot becomes -1, which keeps the prize columns in place.
std::int32_t id_of_slot(std::int32_t s) { return rikisi_slot_valid(s) ? rikisi_table[s].rikisiID : -1; }

std::string prize_row(int) {
  std::string line;
  csv_field(line, year);
  csv_field(line, month);
  for (std::int32_t s : yuushou_rikisi) csv_field(line, id_of_slot(s));
  for (std::int32_t s : {kantoushou_rikisi, shukunshou_rikisi, ginoushou_rikisi}) csv_field(line, id_of_slot(s));
  csv_line_end(line);
  return line;
}

std::string heyadata_row(int h) {
  std::string line;
  csv_field(line, h);
  csv_field(line, year);
  csv_field(line, month);
  csv_field_text(line, heya_name[h]);
  csv_line_end(line);
  return line;
}

// Fixes the marks argument so that the function fits Family's one-argument row pointer.
std::string tosiyori_row(int row) { return csv_tosiyori_row(row, kCsvHistoryTosiyoriMarks); }

// One history family: its plain file, its rows and its message pair.
struct Family {
  // The path used for period 1, from which the numbered paths of later periods are built.
  const char* plain;
  int rows;
  std::string (*row)(int);
  int message;
};
// In the order they are appended.
const std::array<Family, 10> kFamilies = {{
    {paths.itimon_csv, kItimonCount, csv_itimon_row, 4712},
    {paths.tosiyori_csv, kTosiyoriCount, tosiyori_row, 4714},
    {paths.taisen_new_csv, kRikisiCount* kBashoDays, taisen_new_row, 4723},
    {paths.taisen_csv, kRikisiCount* kBashoDays, taisen_row, 4725},
    {paths.nouryoku_csv, kRikisiCount, nouryoku_row, 4727},
    {paths.banduke_csv, kRikisiCount, banduke_row, 4729},
    {paths.sikona_csv, kRikisiCount, sikona_row, 4731},
    {paths.shozoku_csv, kRikisiCount, shozoku_row, 4733},
    {paths.prize_csv, 1, prize_row, 4735},
    {paths.heyadata_csv, kHeyaCount, heyadata_row, 4737},
}};
// The order of the deletion pass.
// clang-format off
const std::array<const char*, 10> kDeletionOrder = {
    paths.taisen_new_csv, paths.taisen_csv, paths.nouryoku_csv,
    paths.banduke_csv,    paths.sikona_csv, paths.shozoku_csv,
    paths.prize_csv,      paths.heyadata_csv, paths.tosiyori_csv,
    paths.itimon_csv,
};
// clang-format on

}  // namespace

// Years count from 1: years 1 to kCsvYearsPerFile give period 1, and the next year starts period
// 2.
int csv_period(std::int32_t y) { return (y - 1) / kCsvYearsPerFile + 1; }

std::string csv_period_path(const char* plain, int n) {
  std::string p = plain;
  if (n <= 1) return p;
  // The number goes before the extension: for period 3, "x.csv" becomes "x3.csv".
  const std::string::size_type dot = p.rfind(".csv");
  return p.substr(0, dot) + std::to_string(n) + ".csv";
}

void csvsave() {
  if (csvsettei != 1) return;
  if (window_gone_check()) return;
  // Opened with "wb", so it holds only the latest tournament. If it fails, the history files are
  // neither deleted nor extended.
  if (!csv_file_write(paths.taisen_temp_csv, "wb", kTaisenTempHeader, kRikisiCount * kBashoDays, taisen_temp_row,
                      4710)) {
    return;
  }
  if (window_gone_check()) return;
  const int n = csv_period(year);
  // Starts at n + 1, so the current period keeps its earlier tournaments. Rows already in a later
  // period's file would otherwise stay ahead of those appended once the game reaches that period.
  for (int k = n + 1; k <= n + kCsvDeletedPeriods; ++k) {
    for (const char* plain : kDeletionOrder) DeleteFileA(csv_period_path(plain, k).c_str());
    refresh_if_stale();
  }
  if (window_gone_check()) return;
  auto counts = std::make_unique<RunningCounts>();
  running_make(*counts);
  running = counts.get();
  for (const Family& f : kFamilies) {
    const bool written = csv_file_write(csv_period_path(f.plain, n).c_str(), "ab", nullptr, f.rows, f.row, f.message);
    // A break, not a return, so that the pointer is still reset below. Families already appended
    // keep their new rows.
    if (!written || window_gone_check()) break;
  }
  // Must be cleared before counts frees the table at the end of the function.
  running = nullptr;
}
