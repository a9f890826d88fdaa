#include "schedule/draft.h"

#include <array>
#include <cstdint>

#include "model/shell.h"
#include "model/world.h"
#include "platform/kit.h"
#include "schedule/pairing_core.h"

namespace {

using namespace torikumi;

// Day indices the top twenty search, in order: the last day backwards to the
// eighth, then the first seven. Everyone else searches the first day only.
inline constexpr std::array<int, kBashoDays> kTopDayOrder = {14, 13, 12, 11, 10, 9, 8, 7, 0, 1, 2, 3, 4, 5, 6};
inline constexpr int kTopBandQuietDays = 8;  // the plain draft pumps nothing for days 14..7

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
      search_by_rank(p, d, path);
      const bool pumps = !top || i >= kTopBandQuietDays;
      if (path == Path::plain && pumps && plain_pump_after(p)) return false;
    }
  }
  return true;
}

}  // namespace

void torikumi_plan_next_kyuujou() {
  records_clear();
  for (int p = 0; p < kRikisiCount; ++p) position_clear(p);
  if (window_gone_check()) return;
  initiators_run(Path::kyuujou);
  for (int d = 0; d < kBashoDays; ++d) aite_day_write(d);
}

void torikumi_plan_next() {
  records_clear();
  for (int p = 0; p < kRikisiCount; ++p) {
    if (window_gone_check()) return;
    position_clear(p);
  }
  if (window_gone_check()) return;
  if (!initiators_run(Path::plain)) return;
  for (int d = 0; d < kBashoDays; ++d) aite_day_write(d);
}
