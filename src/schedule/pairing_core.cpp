/*
 * Tries candidate positions in list order and records the outcome in torikumi_genan;
 * aite_day_write then turns one day's positions into slots, so it has to follow that day's
 * searches.
 */
#include "schedule/pairing_core.h"

#include "model/shell.h"

namespace torikumi {

int scan(int p, int d, Candidates list, const ScanLimit& limit, Path path, ScanWay way) {
  const int n = static_cast<int>(list.size());
  for (int k = 0; k < n; ++k) {
    if (way.pump_each && window_gone_check()) return kScanGone;
    const int q = list[way.backward ? n - 1 - k : k];
    if (qualifies(p, d, q, limit, path)) return q;
  }
  return -1;
}

int rationed_scan(int p, int d, Candidates list, ScanLimit band, Path path, ScanWay way) {
  // Pass 1 admits cross-division counts 0 and 1, pass 2 also 2, so a late candidate with count 1
  // is taken before an early one with count 3.
  for (band.pass = 1; band.pass <= kRationPasses; ++band.pass) {
    const int q = scan(p, d, list, band, path, way);
    // Testing against -1 lets kScanGone (-2) end the passes too.
    if (q != -1) return q;
  }
  return -1;
}

void search_by_rank(int p, int d, Path path) {
  const int own = division_of(p);
  int q = scan(p, d, division_block(own), {}, path);
  if (q >= 0) {
    pair(p, d, q, false);
    return;
  }
  for (int div = own + 1; div < kDivisions; ++div) {
    q = rationed_scan(p, d, division_block(div), {}, path);
    if (q >= 0) {
      pair(p, d, q, true);
      return;
    }
  }
  // The 999 fills the cell, so searchable turns it down from then on.
  unpaired_mark(p, d);
}

void aite_day_write(int d) {
  for (int p = 0; p < kRikisiCount; ++p) {
    if (!slot_ok(p)) continue;
    const std::int32_t cell = torikumi_genan[p][d];
    std::int32_t& entry = rikisi_table[banduke_order[p]].aite[d];
    if (cell == kUnpaired) {
      entry = kUnpaired;
    } else if (rikisi_slot_valid(cell) && slot_ok(cell)) {
      entry = banduke_order[cell];
    } else {
      entry = kNoEntry;
    }
  }
}

}  // namespace torikumi
