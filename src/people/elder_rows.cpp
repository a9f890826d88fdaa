/*
 * Holds the row-level operations on tosiyori_table from which the elder stages are built. A row
 * stands for a name, and a person moves by having his fields copied into another row and, where
 * the operation or its caller does so, his old row emptied. The searches only read the table and
 * answer with a row or -1; the caller then lowers the stable count, marks history and moves the
 * person, in an order that matters because emptying a row erases its stable and bearer. The
 * settings readers at the end fill warikomi and karikabu_rate.
 */
#include "people/elder_rows.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <numeric>

#include "model/paths.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/settings_files.h"
#include "model/shell.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "people/renewal.h"
#include "platform/kit.h"
#include "schedule/archive.h"
#include "ui/present.h"

std::array<std::int32_t, kRikisiCount> popularity_order{};
std::array<std::int32_t, kTosiyoriCount> jinbou_order{};
WarikomiSettings warikomi{};
std::int32_t karikabu_rate = 0;

namespace {

constexpr int kCsvLineChars = 300;

TosiyoriRecord& row_of(int row) { return tosiyori_table[static_cast<std::size_t>(row)]; }

// Both orders go back to 0, 1, 2 and so on, so they hold valid indices even before the first sort.
void elder_rows_reset() {
  std::iota(popularity_order.begin(), popularity_order.end(), 0);
  std::iota(jinbou_order.begin(), jinbou_order.end(), 0);
  warikomi = {};
  karikabu_rate = 0;
}
// Initialising this constant is what registers the reset; its value is not read here.
[[maybe_unused]] const bool registered = world_reset_register(&elder_rows_reset);

// The reader picks values by line index counted from 0, so the numbers must stay at indices 1 and
// 3.
constexpr std::array kWarikomiLines = {
    "現役力士一門内株取得に一門外優勝力士を割り込ませるか、(1だと割り込み)",
    "0",
    "現役力士一門内株取得に人望で一門外力士を割込み(下の値以上だと割り込み)",
    "10000",
};
// The value sits at index 1; the default 100 means 100/10, a 10% chance.
constexpr std::array kKarikabuLines = {
    "x/10%の確率で現役力士株取得に優先して一門内借株主取得処理を行う、x=0～1000",
    "100",
    "なお、この処理は一人取得すると終了します",
};

// Reads a digits-only settings CSV line by line into `take(line, value)`.
template <class Take>
int digits_csv_read(const char* path, const std::string& default_text, Take take) {
  std::FILE* f = nullptr;
  if (!settings_csv_open_or_end(path, default_text, f)) return -1;
  std::int64_t value = 0;
  for (int line = 0; digit_line_read(f, kCsvLineChars, value); ++line) take(line, value);
  std::fclose(f);
  // Checked after the file is closed, so -1 here still leaves the values already taken in place.
  return window_gone_check() ? -1 : 0;
}

// Caps the upper end only: 5000000000 becomes 2147483647.
std::int32_t clamp32(std::int64_t v) { return static_cast<std::int32_t>(std::min<std::int64_t>(v, INT32_MAX)); }

}  // namespace

// ---- orders ----------------------------------------------------------------------------
void popularity_order_make() {
  std::iota(popularity_order.begin(), popularity_order.end(), 0);
  std::stable_sort(popularity_order.begin(), popularity_order.end(), [](std::int32_t a, std::int32_t b) {
    return houshoukin[static_cast<std::size_t>(a)] > houshoukin[static_cast<std::size_t>(b)];
  });
}

// The order is a snapshot: later changes to jinbou don't move a row until the next rebuild. Vacant
// rows stay in the list, so callers filter them out. Restarting from row order makes ties
// independent of the previous sort.
void jinbou_order_rebuild() {
  std::iota(jinbou_order.begin(), jinbou_order.end(), 0);
  std::stable_sort(jinbou_order.begin(), jinbou_order.end(),
                   [](std::int32_t a, std::int32_t b) { return row_of(a).jinbou > row_of(b).jinbou; });
}

// The count is kept apart from the table, and neither vacating nor a takeover adjusts it. Pass the
// heyaID before the row is vacated, since -1 does nothing.
void heya_tosiyori_count_drop(int heya) {
  if (heya_id_valid(heya)) --heya_tosiyori_count[static_cast<std::size_t>(heya)];
}

// ---- factions ----------------------------------------------------------------------------
bool heya_faction(int heya, std::int32_t& itimon) {
  // Without this check a heya of -1 would match the first vacant row.
  if (!heya_id_valid(heya)) return false;
  for (const TosiyoriRecord& t : tosiyori_table) {
    if (t.heyaID == heya) {
      itimon = t.itimonID;
      return true;
    }
  }
  return false;
}

std::int32_t rikisi_faction(int slot) {
  std::int32_t itimon = 0;
  if (rikisi_slot_valid(slot)) heya_faction(rikisi_table[static_cast<std::size_t>(slot)].heyaID, itimon);
  return itimon;
}

ItimonRecord* faction_record(int itimon) {
  return itimon >= 0 && itimon < kItimonCount ? &itimon_table[static_cast<std::size_t>(itimon)] : nullptr;
}

// ---- named stocks ------------------------------------------------------------------------
bool tosiyori_borne(int row) { return tosiyori_row_valid(row) && heya_id_valid(row_of(row).heyaID); }

// `slot` must be a real wrestler: -1 would match the first stock that has no holder.
int stock_held_by(int slot, int except) {
  for (int row = 0; row < kTosiyoriStockEnd; ++row) {
    if (row != except && row_of(row).keishousha_rikisi == slot) return row;
  }
  return -1;
}

// Vacating keeps the successor fields, so a vacated stock with someone lined up is rentable, not
// free.
bool stock_free(int row) {
  const TosiyoriRecord& t = row_of(row);
  return t.heyaID == -1 && t.keishousha_rikisi == -1 && t.keishousha_tosiyoriID == -1;
}

bool stock_rentable(int row) {
  const TosiyoriRecord& t = row_of(row);
  return t.heyaID == -1 && t.sisyou_flag == 0 && tosiyori_lined_up(t);
}

int stock_free_first(bool any, int itimon) {
  for (int x = 0; x < kTosiyoriStockEnd; ++x) {
    if (stock_free(x) && (any || row_of(x).itimonID == itimon)) return x;
  }
  return -1;
}

int stock_rentable_first() {
  for (int x = 0; x < kTosiyoriStockEnd; ++x) {
    if (stock_rentable(x)) return x;
  }
  return -1;
}

int faction_master_best(int itimon, int except, std::int32_t floor) {
  int best = -1;
  std::int32_t best_jinbou = floor;
  for (int r = 0; r < kTosiyoriCount; ++r) {
    const TosiyoriRecord& t = row_of(r);
    if (r == except || t.itimonID != itimon || t.sisyou_flag != 1 || !tosiyori_borne(r)) continue;
    // The strict comparison lets the lower row win ties and shuts out a jinbou equal to `floor`:
    // with rows 4 and 9 both at 30, row 4 stays.
    if (t.jinbou > best_jinbou) {
      best = r;
      best_jinbou = t.jinbou;
    }
  }
  return best;
}

VacantStocks vacant_stocks_count() {
  VacantStocks c;
  for (int row = 0; row < kTosiyoriStockEnd; ++row) {
    const TosiyoriRecord& t = row_of(row);
    if (t.heyaID != -1) continue;
    ++c.vacant;
    // Reserved stocks are counted in both fields, so vacant minus reserved gives the free ones.
    if (tosiyori_lined_up(t)) ++c.reserved;
  }
  return c;
}

bool named_successor_elder(int row, int rows_end) {
  for (int m = 0; m < rows_end; ++m) {
    if (row_of(m).keishousha_tosiyoriID == row) return true;
  }
  return false;
}

bool stale_successor_clear(int row) {
  TosiyoriRecord& t = row_of(row);
  // An out-of-range row also counts as not borne and is cleared; keishousha_rikisi is left alone.
  if (t.keishousha_tosiyoriID == -1 || tosiyori_borne(t.keishousha_tosiyoriID)) return false;
  t.keishousha_tosiyoriID = -1;
  tosiyori_mark(row);
  return true;
}

// ---- history marks ------------------------------------------------------------------------
void tosiyori_mark(int row) {
  if (tosiyori_row_valid(row)) tosiyori_history_mark[static_cast<std::size_t>(row)] = 1;
}
// Matches the current heyaID, so call it before rows are vacated or moved, or they are missed.
void tosiyori_mark_heya(int heya) {
  if (!heya_id_valid(heya)) return;
  for (int row = 0; row < kTosiyoriCount; ++row) {
    if (row_of(row).heyaID == heya) tosiyori_mark(row);
  }
}
void tosiyori_mark_faction(int itimon) {
  for (int row = 0; row < kTosiyoriCount; ++row) {
    if (row_of(row).itimonID == itimon) tosiyori_mark(row);
  }
}

int tosiyori_history_rows_write() {
  for (int row = 0; row < kTosiyoriStockEnd; ++row) {
    // Marks on rows past the named stocks produce no output here, and the marks are not reset.
    if (tosiyori_history_mark[static_cast<std::size_t>(row)] == 0) continue;
    hyoji_tosiyori_row_append(row);
    if (window_gone_check()) return -1;
  }
  return 0;
}

// ---- record operations ---------------------------------------------------------------------
void tosiyori_vacate(int v) {
  TosiyoriRecord& t = row_of(v);
  t.heyaID = -1;
  t.age = 0;
  t.cate = 0;
  t.shuuninnen = 0;
  t.geneki_rikisiID = -1;
  t.geneki_sikona.fill('\0');
  t.sisyou_flag = 0;
  t.jinbou = 0;
  t.riji_flag = 0;
  // A named stock keeps its name for the next bearer, while a one-generation or period-limited
  // name goes with its bearer. Callers needing that name afterwards must copy it first.
  if (v >= kTosiyoriIchidaiStart) t.tosiyori_name.fill('\0');
}

void tosiyori_clear(int v) {
  tosiyori_vacate(v);
  row_of(v).keishousha_rikisi = -1;
  row_of(v).keishousha_tosiyoriID = -1;
}

namespace {
// The person of row `from` in row `x`: age, ring name, rikisiID, popularity.
void person_copy(TosiyoriRecord& x, const TosiyoriRecord& from) {
  // cate, riji_flag and the stable are left out because the two operations using this copy treat
  // them differently.
  x.age = from.age;
  x.geneki_rikisiID = from.geneki_rikisiID;
  x.geneki_sikona = from.geneki_sikona;
  x.jinbou = from.jinbou;
}
}  // namespace

// `x` and `y` must differ, since the last step empties `y`. sisyou_flag and the successor fields
// of `x` are not touched, so callers set them when a master is replaced.
void tosiyori_takeover(int x, int y) {
  TosiyoriRecord& to = row_of(x);
  const TosiyoriRecord& from = row_of(y);
  person_copy(to, from);
  // Categories below 4 carry over and the rest become 1: an elder of cate 2 stays 2, one of cate 5
  // becomes 1.
  to.cate = static_cast<std::int8_t>(from.cate < 4 ? from.cate : 1);
  to.shuuninnen = year;
  to.riji_flag = from.riji_flag;
  tosiyori_vacate(y);
}

void tosiyori_move_into(int x, int from_row, ElderMove how) {
  TosiyoriRecord& to = row_of(x);
  const TosiyoriRecord& from = row_of(from_row);
  person_copy(to, from);
  to.cate = static_cast<std::int8_t>(how.cate < 0 ? from.cate : how.cate);
  to.shuuninnen = year;
  std::int32_t itimon = to.itimonID;
  // The faction is looked up before `x` receives the stable's id. Otherwise `x`, often a lower row
  // than the others, could be the first match and return its own old faction.
  if (heya_faction(from.heyaID, itimon)) to.itimonID = static_cast<std::int8_t>(itimon);
  to.heyaID = from.heyaID;
  to.sisyou_flag = 0;
  to.riji_flag = how.carry_riji ? from.riji_flag : 0;
  // A rental leaves the holder or successor in place, so the row still counts as lined up while
  // borne.
  if (!how.keep_successors) {
    to.keishousha_rikisi = -1;
    to.keishousha_tosiyoriID = -1;
  }
}

// ---- the cut-in settings files ---------------------------------------------------------------
std::string warikomisisuu_default_text() { return settings_lines_text(kWarikomiLines); }
std::string warikomisisuu_karikabu_default_text() { return settings_lines_text(kKarikabuLines); }

int warikomisisuu_read() {
  // Zeroed first, so a file that can't be opened leaves both values 0.
  warikomi = {};
  return digits_csv_read(paths.warikomisisuu_csv, warikomisisuu_default_text(), [](int line, std::int64_t v) {
    if (line == 1) warikomi.yuushou = clamp32(v);
    if (line == 3) warikomi.jinbou = clamp32(v);
  });
}

int warikomisisuu_karikabu_read() {
  karikabu_rate = 0;
  return digits_csv_read(paths.warikomisisuu_karikabu_csv, warikomisisuu_karikabu_default_text(),
                         [](int line, std::int64_t v) {
                           if (line == 1) karikabu_rate = clamp32(v);
                         });
}

int digits_csv_lines_read(const char* path, const std::string& default_text, std::span<std::int32_t> line_values) {
  std::fill(line_values.begin(), line_values.end(), 0);
  return digits_csv_read(path, default_text, [&](int line, std::int64_t v) {
    // Lines beyond the span are read but dropped.
    if (line >= 0 && static_cast<std::size_t>(line) < line_values.size()) {
      line_values[static_cast<std::size_t>(line)] = clamp32(v);
    }
  });
}
