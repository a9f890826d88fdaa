#include "schedule/draft.h"

#include <array>
#include <cstdint>

#include "model/shell.h"
#include "model/world.h"
#include "platform/kit.h"

namespace {

inline constexpr std::int32_t kNoEntry = -1;
inline constexpr std::int32_t kUnpaired = 999;
inline constexpr int kLowerStart = 68;  // makusita and below fight at most seven days
inline constexpr int kLowerMaxDays = 7;
inline constexpr int kRationPasses = 14;
inline constexpr int kDivisions = 6;

// Day indices the top twenty search, in order: the last day backwards to the
// eighth, then the first seven. Everyone else searches the first day only.
inline constexpr std::array<int, kBashoDays> kTopDayOrder = {14, 13, 12, 11, 10, 9, 8, 7, 0, 1, 2, 3, 4, 5, 6};
inline constexpr int kTopBandEnd = 20;
inline constexpr int kTopBandQuietDays = 8;  // the plain draft pumps nothing for days 14..7

enum class Path { kyuujou, plain };

int division_of(int pos) {
  int div = 0;
  while (div + 1 < kDivisions && pos >= kDivisionStart[div + 1]) ++div;
  return div;
}

// A position whose slot is out of range is treated as absent, never paired.
bool slot_ok(int pos) { return rikisi_slot_valid(banduke_order[pos]); }

bool takes_part(int pos, Path path) {
  if (!slot_ok(pos)) return false;
  return path == Path::plain || kyuujou_flag[banduke_order[pos]] != 1;
}

std::int8_t heya_at(int pos) { return rikisi_table[banduke_order[pos]].heyaID; }

bool below_day_limit(int pos) { return pos < kLowerStart || torikumi_work_b[pos] < kLowerMaxDays; }

// Whether a search is made for cell (p, d).
bool searchable(int p, int d, Path path) {
  return torikumi_genan[p][d] == kNoEntry && takes_part(p, path) && below_day_limit(p);
}

// pass 0 is a plain scan; passes 1..14 admit cross-division counts up to the pass.
bool qualifies(int p, int d, int q, int pass, Path path) {
  for (std::int32_t met : torikumi_genan[p]) {
    if (met == q) return false;
  }
  if (!takes_part(q, path)) return false;
  if (heya_at(q) == heya_at(p)) return false;  // also excludes p himself
  if (torikumi_genan[q][d] != kNoEntry) return false;
  if (!below_day_limit(q)) return false;
  return pass == 0 || torikumi_work_a[q] <= pass;
}

int scan(int p, int d, int div, int pass, Path path) {
  for (int q = kDivisionStart[div]; q < kDivisionStart[div + 1]; ++q) {
    if (qualifies(p, d, q, pass, path)) return q;
  }
  return -1;
}

void pair(int p, int d, int q, bool rationed) {
  torikumi_genan[p][d] = q;
  torikumi_genan[q][d] = p;
  if (rationed) ++torikumi_work_a[q];
  if (q >= kLowerStart) ++torikumi_work_b[q];
  if (p >= kLowerStart) ++torikumi_work_b[p];
}

// One search of cell (p, d), which must be searchable: the own division
// first, then each lower division by rationed passes; 999 when nobody fits.
void search(int p, int d, Path path) {
  const int own = division_of(p);
  int q = scan(p, d, own, 0, path);
  if (q >= 0) {
    pair(p, d, q, false);
    return;
  }
  // Nothing the passes test of p itself changes while p searches, so the
  // cell, flag and count tests made before the search hold for every pass.
  for (int div = own + 1; div < kDivisions; ++div) {
    for (int pass = 1; pass <= kRationPasses; ++pass) {
      q = scan(p, d, div, pass, path);
      if (q >= 0) {
        pair(p, d, q, true);
        return;
      }
    }
  }
  torikumi_genan[p][d] = kUnpaired;
  if (p >= kLowerStart) ++torikumi_work_b[p];
}

void records_clear() {
  for (RikisiRecord& r : rikisi_table) {
    r.aite.fill(kNoEntry);
    r.torikumi_no.fill(kNoEntry);
  }
}

void position_clear(int pos) {
  torikumi_genan[pos].fill(kNoEntry);
  torikumi_work_a[pos] = 0;
  torikumi_work_b[pos] = 0;
}

// The plain draft's pump after a searched cell: plus a 1 ms pause from
// jyuuryou down. True when the window is gone.
bool plain_pump_after(int p) {
  if (window_gone_check()) return true;
  if (p >= kDivisionStart[1]) Sleep(1);
  return false;
}

// Runs the initiators; false when the plain draft saw the window gone.
bool initiators_run(Path path) {
  for (int p = 0; p < kRikisiCount; ++p) {
    const bool top = p < kTopBandEnd;
    const int days = top ? kBashoDays : 1;
    for (int i = 0; i < days; ++i) {
      const int d = top ? kTopDayOrder[i] : 0;
      if (!searchable(p, d, path)) continue;
      search(p, d, path);
      const bool pumps = !top || i >= kTopBandQuietDays;
      if (path == Path::plain && pumps && plain_pump_after(p)) return false;
    }
  }
  return true;
}

void aite_write() {
  for (int p = 0; p < kRikisiCount; ++p) {
    if (!slot_ok(p)) continue;
    RikisiRecord& r = rikisi_table[banduke_order[p]];
    for (int d = 0; d < kBashoDays; ++d) {
      const std::int32_t cell = torikumi_genan[p][d];
      if (cell == kUnpaired) {
        r.aite[d] = kUnpaired;
      } else if (rikisi_slot_valid(cell) && slot_ok(cell)) {
        r.aite[d] = banduke_order[cell];
      } else {
        r.aite[d] = kNoEntry;
      }
    }
  }
}

}  // namespace

void torikumi_plan_next_kyuujou() {
  records_clear();
  for (int p = 0; p < kRikisiCount; ++p) position_clear(p);
  if (window_gone_check()) return;
  initiators_run(Path::kyuujou);
  aite_write();
}

void torikumi_plan_next() {
  records_clear();
  for (int p = 0; p < kRikisiCount; ++p) {
    if (window_gone_check()) return;
    position_clear(p);
  }
  if (window_gone_check()) return;
  if (!initiators_run(Path::plain)) return;
  aite_write();
}
