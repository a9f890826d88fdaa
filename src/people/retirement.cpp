/*
 * Decides which wrestlers retire in a renewal pass and carries each retirement through to the
 * point where a recruit takes the slot. The loop walks the slots upward, reduces each record to a
 * few facts and tests them against an ordered rule table. A hit runs the effects, which need the
 * slot's old record and names, and only then is the recruit made. sindesi_count is both the list
 * index and the loop's cap, so it is zeroed before the first slot. A nonzero result from any step
 * ends the pass at once, and what was already applied stays.
 */
#include "people/retirement.h"

#include <cstdio>
#include <string>

#include "model/heya.h"
#include "model/keiko_plan.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/world.h"
#include "people/elder_rows.h"
#include "people/recruit.h"
#include "people/renewal.h"
#include "people/retire_archive.h"
#include "platform/cp932.h"
#include "ui/frame.h"
#include "ui/present.h"

namespace {

using F = RetireFacts;
using V = RetireSettings;

constexpr int kNoticeEntry = 11082;      // the processing notice
constexpr int kOwnEmptiedEntry = 11084;  // the player's stable lost its last wrestler (two lines)
constexpr int kRetireLineFail = 11086;   // the event log's failure pair for the retirement line

// Effect 5: the retirement line of a wrestler who reached jyuuryou, its
// category's completion (or the bare line end) after it, in one append, so
// the line is never left open.
int retirement_line_write(int slot) {
  const RikisiRecord& r = rikisi_table[static_cast<std::size_t>(slot)];
  // Rank classes grow downward from 0, so this leaves out makusita and everything below. Returning
  // kEventWritten lets the caller go on as if a line had been logged.
  if (r.saikoui_nameid >= banduke_class::makusita) return kEventWritten;
  // The format is converted once and kept. No trail byte of a CP932 character equals the percent
  // sign, so snprintf sees only the real conversions.
  static const std::string kLine = plat::cp932_from_utf8("%s部屋の%s(%d才、最高位%s)が引退");
  static const std::string kCateALineText =
      plat::cp932_from_utf8(" Ａカテ要件クリア 人望%d 空き株%d(うち所有者あり%d)\n");
  static const std::string kCateBLineText =
      plat::cp932_from_utf8(" Ｂカテ要件クリア 人望%d 空き株%d(うち所有者あり%d)\n");
  // A wrestler without a valid stable gets an empty name here, which also keeps the index inside
  // heya_name.
  const std::string heya = heya_id_valid(r.heyaID) ? text_of(heya_name[static_cast<std::size_t>(r.heyaID)]) : "";
  const char* best = rank_class_name(r.saikoui_nameid);
  char part[256];
  std::snprintf(part, sizeof part, kLine.c_str(), heya.c_str(),
                text_of(sikona_table[static_cast<std::size_t>(slot)]).c_str(), static_cast<int>(r.age), best);
  // Copied out because the buffer is filled again below with the category text.
  const std::string line = part;

  const int category = name_category(slot);
  if (category != kCateA && category != kCateB) return event_line(line + "\n", kRetireLineFail, -1);
  const VacantStocks c = vacant_stocks_count();
  std::snprintf(part, sizeof part, (category == kCateA ? kCateALineText : kCateBLineText).c_str(),
                static_cast<int>(houshoukin[static_cast<std::size_t>(slot)]), c.vacant, c.reserved);
  return event_line(line + part, kRetireLineFail, -1);
}

// Effect 2 for the player's stable outside own-wrestler mode.
int own_emptied_notice() {
  // With the season screen hidden there is nothing to draw or wait for, and the pass goes on.
  if (!season_screen_shown()) return 0;
  ClearDrawScreen();
  ui_frame_draw();
  DrawString(187, 369, ui(kOwnEmptiedEntry), colour_text());
  DrawString(187, 385, ui(kOwnEmptiedEntry + 1), colour_text());
  strip_wait_line_draw();
  present_frame();
  wait_input_release_press();
  return window_gone_check() ? -1 : 0;
}

}  // namespace

RetireFacts retire_facts_of(const RikisiRecord& r) {
  RetireFacts f{};
  f.age = r.age;
  // Strictly above: at rouka_age 30 a wrestler aged 30 is not yet in decline, one aged 31 is.
  f.decline = r.age > r.rouka_age;
  f.now = r.banduke_nameid;
  f.best = r.saikoui_nameid;
  // A day marked both ways counts as a win only, as basho_days_of reads it.
  const BashoDays days = basho_days_of(r, {});
  f.w = days.wins;
  f.l = days.losses;
  f.w1 = r.hist_win[1];
  f.l1 = r.hist_lost[1];
  return f;
}

// ([n] of the rules is value n of retiresettei2.)
const std::array<RetireRule, 17> kRetireRules = {{
    {"R1", [](const F& f, const V&) { return f.age >= 41; }},
    {"R2", [](const F& f, const V&) { return f.age > 23 && f.now == 9; }},
    {"R3", [](const F& f, const V&) { return f.age > 28 && f.now > 6 && f.l > f.w; }},
    {"R4", [](const F& f, const V&) { return f.age > 29 && f.now == 6 && f.l > f.w; }},
    {"R5", [](const F& f, const V&) { return f.age > 34 && f.l > f.w && f.l1 > f.w1; }},
    {"Y1", [](const F& f, const V& v) { return f.best == 0 && f.decline && f.l >= v[0] && f.l1 >= v[0]; }},
    {"Y2", [](const F& f, const V& v) { return f.best == 0 && f.decline && f.l >= v[1]; }},
    {"Y3", [](const F& f, const V& v) { return f.now == 0 && f.l >= v[2]; }},
    {"O1",
     [](const F& f, const V& v) { return f.best == 1 && f.decline && f.now >= v[3] && f.w <= v[6] && f.w1 <= v[6]; }},
    {"O2", [](const F& f, const V& v) { return f.best == 1 && f.decline && f.now >= v[4] && f.w <= v[7]; }},
    {"O3", [](const F& f, const V& v) { return f.best == 1 && f.now >= v[5] && f.w <= v[8]; }},
    {"S2", [](const F& f, const V&) { return f.best == 2 && f.decline && f.now > 3 && f.l > f.w; }},
    {"S3", [](const F& f, const V&) { return f.best == 3 && f.decline && f.now > 4 && f.l > f.w; }},
    {"S4", [](const F& f, const V&) { return f.best == 4 && f.decline && f.now > 4 && f.l > f.w; }},
    {"S5", [](const F& f, const V&) { return f.best == 5 && f.decline && f.now > 5 && f.l > f.w; }},
    {"S6", [](const F& f, const V&) { return f.best == 6 && f.decline && f.now > 6 && f.l > f.w; }},
    {"S7", [](const F& f, const V&) { return f.best >= 7 && f.best <= 9 && f.decline && f.l > f.w; }},
}};

// Table order decides which rule is reported: a wrestler aged 41 with banduke_nameid 9 meets both
// R1 and R2, and the result is 0. The loop below uses only the sign.
int retire_rule_first(const RikisiRecord& r) {
  const RetireFacts f = retire_facts_of(r);
  for (std::size_t i = 0; i < kRetireRules.size(); ++i) {
    if (kRetireRules[i].holds(f, retiresettei2)) return static_cast<int>(i);
  }
  return -1;
}

int retire_effects_apply(int slot, int& mark) {
  const auto s = static_cast<std::size_t>(slot);
  RikisiRecord& r = rikisi_table[s];
  // Counted and listed.
  sindesi_list[static_cast<std::size_t>(sindesi_count++)] = slot;
  r.sindesi_flag = 1;

  // The last member of his stable.
  const int heya = r.heyaID;
  // Tested before the count is lowered further down, so 1 means that he is the last one.
  if (heya_id_valid(heya) && heya_member_count[static_cast<std::size_t>(heya)] == 1) {
    if (heya == own_heya) {
      if (play_mode() == kPlayModeOwnWrestler) {
        // The career card sets game_state to quit, so the pass stops here, before any archive or
        // log line is written.
        rikisi_career_card_show(slot);
        return -1;
      }
      if (own_emptied_notice() != 0) return -1;
      mark = kLastMemberOwn;
    } else {
      mark = kLastMemberCom;
    }
  }

  // His hometown row and his place in the stable are free.
  if (r.hometown_no >= 0 && r.hometown_no < kHometownCount)
    hometown_use_count[static_cast<std::size_t>(r.hometown_no)] = 0;
  // The count is checked again so that it cannot fall below zero.
  if (heya_id_valid(heya) && heya_member_count[static_cast<std::size_t>(heya)] > 0) {
    --heya_member_count[static_cast<std::size_t>(heya)];
  }

  // Archives, the retirement line, the elder name and the card.
  if (retire_archives_write(slot) != 0) return -1;
  // heyaID is still his old stable, which the line names. The line goes before the elder name is
  // taken, so its vacancy figures are those from before that step.
  if (retirement_line_write(slot) != kEventWritten) return -1;
  if (retire_tosiyori_name_take(slot) != 0) return -1;
  retire_card_show(slot);
  // The card returns nothing, so a window closed while it was up shows only in game_state.
  return game_state == kGameStateQuit ? -1 : 0;
}

int retire_loop_run() {
  if (season_screen_shown()) {
    ClearDrawScreen();
    DrawString(100, 100, ui(kNoticeEntry), colour_text());
    present_frame();
  }
  sindesi_count = 0;
  const KeikoPlanWriteBatch plan_writes;  // every recruit clears his row: one write for the pass
  for (int slot = 0; slot < kRikisiCount; ++slot) {
    // Checked before the rules: once the sixteenth retirement is done, the remaining higher slots
    // are not tested in this pass.
    if (sindesi_count >= kRetireCap) break;
    // Reset for each slot, so a last-member mark reaches only the recruit who replaces that
    // wrestler.
    int mark = kLastMemberNone;
    if (retire_rule_first(rikisi_table[static_cast<std::size_t>(slot)]) < 0) continue;
    if (retire_effects_apply(slot, mark) != 0) return -1;
    // The slot number then moves on, so the new recruit is not tested against the rules in the
    // same pass.
    if (recruit_make(slot, mark) != 0) return -1;
  }
  return 0;
}
