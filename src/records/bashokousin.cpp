/*
 * Turns a finished tournament, still held in the running fields of rikisi_table, into lasting
 * records. The day counts are made first and feed the appended rows and the histories; the history
 * pages, record holders and technique rates follow from the updated table, then the stables' money
 * is settled, and the tournament count and archives come last. A step that finds the window gone
 * ends the run there without undoing earlier steps, so a second run would push the same tournament
 * again.
 */
#include "records/bashokousin.h"

#include <algorithm>
#include <array>
#include <memory>

#include "model/saturate.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/kit.h"
#include "records/heya_accounts.h"
#include "records/kirokusave.h"
#include "records/result_archives.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/present.h"
#include "ui/prompts.h"

namespace {

inline constexpr int kProgressEntry = 3395;
inline constexpr int kProgressX = 187;
inline constexpr int kProgressY = 369;
inline constexpr int kYuushouPrize = 3000;
inline constexpr int kHistoryPageRows = 18;

// The three tests share yokoduna as their lower bound, so the ranges nest and one class can pass
// several: a komusubi raises all three career counters in history_push.
bool is_sanyaku(int c) { return c >= banduke_class::yokoduna && c <= banduke_class::komusubi; }
bool is_makuuti(int c) { return c >= banduke_class::yokoduna && c <= banduke_class::maegasira; }
bool is_sekitori(int c) { return c >= banduke_class::yokoduna && c <= banduke_class::jyuuryou; }

// The top-100 table (kKirokuFiles order) whose career value each record
// category tracks, in the categories' order.
constexpr std::array<int, kRecordKindCount> kRecordTable = {9, 10, 3, 6, 5, 4, 0, 7, 8, 1, 2};

// The histories of one slot move one place towards the old end and entry 0
// takes the tournament just ended.
void history_push(int s, const BashoCounts& c, std::int32_t champion) {
  RikisiRecord& r = rikisi_table[s];
  binnshousei_na_max[s] = std::max(binnshousei_na_max[s], r.nouryoku.binnshousei_na);
  sutamina_na_max[s] = std::max(sutamina_na_max[s], r.nouryoku.sutamina_na);
  for (auto* h : {&r.hist_yuushou, &r.hist_touzai, &r.hist_nameid, &r.hist_suuji, &r.hist_win, &r.hist_lost}) {
    // Source and target overlap, so the copy must run from the back; a forward copy would spread
    // entry 0 over the whole history. The oldest entry drops out.
    std::copy_backward(h->begin(), h->end() - 1, h->end());
  }
  r.hist_touzai[0] = r.touzai;
  r.hist_nameid[0] = r.banduke_nameid;
  r.hist_suuji[0] = r.banduke_suuji;
  r.hist_win[0] = static_cast<std::int8_t>(c.wins[s]);
  r.hist_lost[0] = static_cast<std::int8_t>(c.losses[s]);
  std::copy_backward(r.recent_time.begin(), r.recent_time.end() - 1, r.recent_time.end());
  std::copy_backward(r.recent_kimarite.begin(), r.recent_kimarite.end() - 1, r.recent_kimarite.end());
  std::copy_backward(r.recent_winflag.begin(), r.recent_winflag.end() - 1, r.recent_winflag.end());
  std::copy_backward(r.recent_lostflag.begin(), r.recent_lostflag.end() - 1, r.recent_lostflag.end());
  std::copy_backward(r.hist_aite.begin(), r.hist_aite.end() - 1, r.hist_aite.end());
  r.recent_time[0] = r.time;
  r.recent_winflag[0] = r.winflag;
  r.recent_lostflag[0] = r.lostflag;
  r.recent_kimarite[0] = r.kimarite;
  r.hist_aite[0] = r.aite;

  const int cls = r.banduke_nameid;
  if (is_sanyaku(cls)) saturating_add(sanyaku_basho[s], 1);
  if (is_makuuti(cls)) saturating_add(makuuti_basho[s], 1);
  if (is_sekitori(cls)) saturating_add(sekitori_basho[s], 1);
  if (s == champion) {
    // Both branches must write entry 0, because the shift above leaves the previous tournament's
    // mark standing there.
    r.hist_yuushou[0] = 1;
    saturating_add(r.yuushoukaisuu, 1);
    saturating_add(houshoukin[s], kYuushouPrize);
  } else {
    r.hist_yuushou[0] = 0;
  }
  if (cls == banduke_class::sekiwake || cls == banduke_class::komusubi) {
    r.sanyaku_win[0] = static_cast<std::int8_t>(r.sanyaku_win[0] + c.wins[s]);
  }
  // Tested for any rank and after the wins are added, so a tournament below the limit wipes its
  // own wins too. Two sekiwake tournaments of 9 and 11 wins that both reach the limit leave 20.
  if (c.wins[s] < shousinsettei[0]) r.sanyaku_win.fill(0);
}

void history_last_page_update() {
  for (int s = 0; s < kRikisiCount; ++s) {
    const auto& touzai = rikisi_table[s].hist_touzai;
    const auto unfilled = std::find(touzai.begin(), touzai.end(), std::int8_t{-1});
    // A history without a -1 is full and keeps the page number it had.
    if (unfilled == touzai.end()) continue;
    // The last filled entry decides the page: 18 filled entries give 17 / 18 = 0, 19 give 18 / 18
    // = 1. An empty history gives -1 / 18, which truncates to 0.
    history_last_page[s] = static_cast<std::int32_t>(unfilled - touzai.begin() - 1) / kHistoryPageRows;
  }
}

void record_holders_update() {
  for (int p = 0; p < kRikisiCount; ++p) {
    const std::int32_t s = banduke_order[p];
    if (!rikisi_slot_valid(s)) continue;
    const RikisiRecord& r = rikisi_table[s];
    for (int k = 0; k < kRecordKindCount; ++k) {
      const std::int32_t v = kiroku_value(kRecordTable[k], r);
      RecordHolder& h = record_holders[k];
      // Only a higher value takes a record. A tie leaves the present holder, and among equal
      // newcomers the one earlier in banduke_order gets it.
      if (v <= h.value) continue;
      h.value = v;
      h.year = year;
      h.month = month;
      h.sikona = ring_name_of(r);
      h.heya = heya_name_of(r.heyaID);
    }
  }
}

void kimarite_statistics_update(int s) {
  RikisiRecord& r = rikisi_table[s];
  // Cleared before the test, so a wrestler without wins shows zero rates and no share of a zero
  // total is taken.
  r.kimarite_rate.fill(0);
  if (r.wintotal == 0) return;
  // The counts run on from tournament to tournament while winflag holds just this one's days, so a
  // second call would count the same wins twice.
  for (int d = 0; d < kBashoDays; ++d) {
    if (r.winflag[d] == 1) ++r.kimarite_count[kimarite_class(r.kimarite[d].data(), kKimariteBytes)];
  }
  for (int k = 0; k < kKimariteClasses; ++k) r.kimarite_rate[k] = percent_calc(r.kimarite_count[k], r.wintotal);
}

void progress_notice_draw() {
  ClearDrawScreen();
  ui_frame_draw();
  DrawString(kProgressX, kProgressY, ui(kProgressEntry), colour_text());
  present_frame();
}

}  // namespace

void basho_counts_make(BashoCounts& c) {
  for (int s = 0; s < kRikisiCount; ++s) {
    const BashoDays d = basho_days_of(rikisi_table[s], kyuujou_day[s]);
    c.wins[s] = d.wins;
    c.losses[s] = d.losses;
    c.absences[s] = d.absences;
  }
}

void bashokousin() {
  if (window_gone_check()) return;
  auto counts = std::make_unique<BashoCounts>();
  basho_counts_make(*counts);
  // Comes before the histories move, so a failure here leaves them as they were.
  if (!kyuujou_rows_append(*counts)) return;

  if (window_gone_check()) return;
  const std::int32_t champion = yuushou_rikisi[0];
  for (int s = 0; s < kRikisiCount; ++s) {
    history_push(s, *counts, champion);
    // A stop here leaves the slots up to s pushed and the later ones not.
    if (window_gone_check()) return;
  }
  history_last_page_update();

  if (window_gone_check()) return;
  record_holders_update();

  for (int s = 0; s < kRikisiCount; ++s) {
    kimarite_statistics_update(s);
    if (window_gone_check()) return;
  }

  if (!heya_accounts_settle()) return;

  if (window_gone_check()) return;
  // Presented without waiting for a press; the run goes straight on to the count and the archives.
  progress_notice_draw();
  if (window_gone_check()) return;

  // The count is raised before the archives are written, so it stays raised if writing them fails.
  lifetime_count_add(basho_count);
  basho_result_archives_write();
}
