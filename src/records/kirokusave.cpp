#include "records/kirokusave.h"

#include <algorithm>

#include "model/file_io.h"
#include "model/paths.h"
#include "model/saturate.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/world.h"
#include "model/world_reset.h"
#include "records/record_io.h"
#include "ui/palette.h"
#include "ui/present.h"

namespace {

inline constexpr int kMessageFirst = 4739;  // table k: read 4739 + 4k, write 4741 + 4k

using Value = std::int64_t (*)(const RikisiRecord&);
// The value of each table, in the order of kKirokuFiles.
constexpr std::array<Value, kKirokuTables> kValues = {{
    [](const RikisiRecord& r) -> std::int64_t { return r.yuushoukaisuu; },
    [](const RikisiRecord& r) -> std::int64_t { return std::int64_t{r.makuuti_win} + r.makuuti_lost; },
    [](const RikisiRecord& r) -> std::int64_t { return r.makuuti_win; },
    [](const RikisiRecord& r) -> std::int64_t { return r.kinbosisuu; },
    [](const RikisiRecord& r) -> std::int64_t { return r.shukunshousuu; },
    [](const RikisiRecord& r) -> std::int64_t { return r.kantoushousuu; },
    [](const RikisiRecord& r) -> std::int64_t { return r.ginoushousuu; },
    [](const RikisiRecord& r) -> std::int64_t { return std::int64_t{r.wintotal} + r.losttotal; },
    [](const RikisiRecord& r) -> std::int64_t { return r.wintotal; },
    [](const RikisiRecord& r) -> std::int64_t { return r.renshou; },
    [](const RikisiRecord& r) -> std::int64_t { return r.renpai; },
}};
static_assert(kValues.size() == kKirokuFiles.size());

KirokuEntry empty_entry() {
  KirokuEntry e{};
  text_field_set(e.sikona, kRecordNone);
  text_field_set(e.heya_name, kRecordNone);
  return e;
}

// Removes place j: the places behind move up and the spare is empty again.
void remove_at(KirokuTable& t, int j) {
  std::copy(t.begin() + j + 1, t.end(), t.begin() + j);
  t[kKirokuEntries] = empty_entry();
}

std::string table_path(int k) { return path_join(paths.data_folder, kKirokuFiles[k]); }

// A short file leaves the rest empty.
bool table_read(int k, KirokuTable& t) {
  return record_file_read(table_path(k).c_str(), kiroku_entry_fields(), kKirokuEntryBytes,
                          std::span<KirokuEntry>(t.data(), kKirokuEntries));
}

// The tables this start has found missing and told the player about.
std::array<bool, kKirokuTables> missing_told{};
[[maybe_unused]] const bool registered = world_reset_register([] { missing_told.fill(false); });

// Table k, begun again empty (the pass then writes it) when its file is
// missing, with its read message once per start. False when the file is there
// but cannot be read (after its message), or the window went.
bool table_take(int k, KirokuTable& t) {
  if (table_read(k, t)) return true;
  const int message = kMessageFirst + 4 * k;
  if (file_exists(table_path(k))) {
    message_pair(message, message + 1, colour_text());
    return false;
  }
  kiroku_table_clear(t);
  if (!missing_told[static_cast<std::size_t>(k)]) {
    missing_told[static_cast<std::size_t>(k)] = true;
    message_pair(message, message + 1, colour_text());
  }
  return !window_gone_check();
}

bool table_write(int k, const KirokuTable& t) {
  return record_file_replace(table_path(k).c_str(), kiroku_entry_fields(), kKirokuEntryBytes,
                             std::span<const KirokuEntry>(t.data(), kKirokuEntries));
}

}  // namespace

std::int32_t kiroku_value(int table, const RikisiRecord& r) { return saturate_i32(kValues[table](r)); }

void kiroku_table_clear(KirokuTable& t) { t.fill(empty_entry()); }

void kiroku_duplicates_remove(KirokuTable& t, bool keep_window_fresh) {
  for (int i = 0; i < kKirokuEntries - 1; ++i) {
    if (keep_window_fresh) refresh_if_stale();
    for (int j = i + 1; j < kKirokuEntries; ++j) {
      // Each removal brings a new entry to j; the bound keeps a table of
      // one id from looping past its length.
      for (int guard = j; guard < kKirokuEntries && t[j].rikisiID == t[i].rikisiID && t[j].value != 0; ++guard) {
        remove_at(t, j);
      }
    }
  }
}

void kiroku_table_merge(KirokuTable& t, int table) {
  for (int n = 0; n < kRikisiCount; ++n) {
    const std::int32_t s = banduke_order[n];
    if (!rikisi_slot_valid(s)) continue;
    const RikisiRecord& r = rikisi_table[s];
    const std::int32_t v = kiroku_value(table, r);
    for (int p = 0; p < kKirokuEntries; ++p) {
      if (v > t[p].value) {
        std::copy_backward(t.begin() + p, t.end() - 1, t.end());
        KirokuEntry& e = t[p];
        e.rikisiID = r.rikisiID;
        e.slot = s;
        e.sikona = sikona_table[s];
        e.value = v;
        e.flag = 0;
        e.heya_name = record_heya_name(r.heyaID);
        e.year = year;
        e.month = month;
        for (int q = p + 1; q < kKirokuEntries; ++q) {
          if (t[q].rikisiID == r.rikisiID) {
            remove_at(t, q);
            break;
          }
        }
        break;
      }
      if (t[p].rikisiID == r.rikisiID) break;
    }
  }
}

void kirokusave() {
  if (window_gone_check()) return;
  static KirokuTable table;  // the routine's own work table
  for (int k = 0; k < kKirokuTables; ++k) {
    kiroku_table_clear(table);
    if (!table_take(k, table) || window_gone_check()) return;
    kiroku_duplicates_remove(table, k == 0);
    kiroku_table_merge(table, k);
    if (window_gone_check()) return;
    if (!table_write(k, table)) {
      message_pair(kMessageFirst + 4 * k + 2, kMessageFirst + 4 * k + 3, colour_text());
      return;
    }
    if (window_gone_check()) return;
  }
}
