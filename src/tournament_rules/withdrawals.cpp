#include "tournament_rules/withdrawals.h"

#include <algorithm>
#include <array>

#include "model/saved.h"
#include "model/settings.h"
#include "model/shell.h"
#include "model/text_field.h"
#include "model/ui_text.h"
#include "model/world.h"
#include "platform/format.h"
#include "platform/kit.h"
#include "ui/palette.h"
#include "ui/present.h"

bool season_screen_shown() { return fast_forward_mode != kFastForwardOn || fast_forward_target_reached(); }

namespace {

// Reason texts: 0 and 1 the two personal reasons of a withdrawal before the
// tournament, 2-19 the eighteen injuries.
inline constexpr int kReasonFamily = 0;
inline constexpr int kReasonIllness = 1;
inline constexpr int kReasonInjuryFirst = 2;
inline constexpr int kReasonInjuryCount = 18;
inline constexpr std::size_t kReasonTextBytes = 18;

inline constexpr int kSetPoolLimit = 0;
inline constexpr int kSetBeforeChance = 1;

// Copies reason text `index` into the slot's kyuujou_riyuu, cut whole to 18 bytes.
void reason_set(int slot, int index) {
  text_field_set(kyuujou_riyuu[slot], text_of(kyuujou_riyuu_text[index]), kReasonTextBytes);
}

int injury_draw() { return kReasonInjuryFirst + GetRand(kReasonInjuryCount - 1); }

// The one way a wrestler withdraws: flagged, counted in his pool, reason given.
void withdraw(int slot, int pool, int reason, std::array<std::int32_t, kKyuujouPools>& pool_count) {
  kyuujou_flag[slot] = 1;
  ++pool_count[pool];
  reason_set(slot, reason);
}

bool pool_open(int pool, const std::array<std::int32_t, kKyuujouPools>& pool_count) {
  return pool >= 0 && pool_count[pool] < kyuujou_setting(kSetPoolLimit);
}

// ---- the rules of a running tournament -------------------------------------------
enum class Extra { none, more_losses_than_wins, losses_at_least_setting7 };

// One withdrawal rule, its conditions in the order they are tested: rank
// classes, first day index (a number, or a setting when t_min_setting >= 0),
// last day index (a setting; -1 none), the kadoban exclusion, the roll, the
// losing run, the extra condition. `entry` is the first of its three texts.
struct Rule {
  int class_low, class_high;
  int t_min, t_min_setting;
  int t_max_setting;
  bool skip_kadoban;
  int roll_bound, roll_setting;
  int losing_run;
  Extra extra;
  int entry;
};
// clang-format off
inline constexpr std::array<Rule, 9> kRules = {{
    {0, 0, 4, -1, 2, false, 99, 12, 4, Extra::none, 9979},                       // yokoduna 1
    {0, 0, 3, -1, 3, false, 99, 13, 3, Extra::none, 9982},                       // yokoduna 2
    {0, 0, 0, 5, 4, false, 99, 14, 1, Extra::more_losses_than_wins, 9985},       // yokoduna 3
    {0, 0, 6, -1, 6, false, 99, 15, 1, Extra::losses_at_least_setting7, 9988},   // yokoduna 4
    {1, 1, 4, -1, 8, true, 99, 16, 4, Extra::none, 9991},                        // oozeki 1
    {1, 1, 3, -1, 9, true, 99, 17, 3, Extra::none, 9994},                        // oozeki 2
    {0, 5, 3, -1, 10, false, 99, 18, 3, Extra::none, 9997},                      // upper ranks 1
    {0, 5, 4, -1, 11, false, 99, 19, 4, Extra::none, 10000},                     // upper ranks 2
    {0, 9, 1, -1, -1, false, 999, 20, 1, Extra::none, 10003},                    // everybody
}};
// clang-format on
inline constexpr int kSetLeastLosses = 7;

// Lost on each of the k days before day index t.
bool lost_last(const RikisiRecord& r, int t, int k) {
  if (k > t) return false;
  for (int d = t - k; d < t; ++d)
    if (r.lostflag[d] != 1) return false;
  return true;
}

bool rule_fires(const Rule& rule, const RikisiRecord& r, int t, int wins, int losses) {
  if (r.banduke_nameid < rule.class_low || r.banduke_nameid > rule.class_high) return false;
  const int t_min = rule.t_min_setting >= 0 ? kyuujou_setting(rule.t_min_setting) : rule.t_min;
  if (t < t_min) return false;
  if (rule.t_max_setting >= 0 && t > kyuujou_setting(rule.t_max_setting)) return false;
  if (rule.skip_kadoban && r.kadoban == 1) return false;
  if (GetRand(rule.roll_bound) >= kyuujou_setting(rule.roll_setting)) return false;
  if (!lost_last(r, t, rule.losing_run)) return false;
  switch (rule.extra) {
    case Extra::none: return true;
    case Extra::more_losses_than_wins: return losses > wins;
    case Extra::losses_at_least_setting7: return losses >= kyuujou_setting(kSetLeastLosses);
  }
  return false;
}

// The announcement of a withdrawal on the kit's notice, waited on, then its
// last line shown in the place of the line above the first while the day
// goes on (the two pictures at one margin); false when the window is gone.
bool announce(int slot, int entry) {
  const RikisiRecord& r = rikisi_table[slot];
  const unsigned grey = colour_text();
  const char* stable = r.heyaID >= 0 && r.heyaID < kHeyaCount ? heya_name[r.heyaID].data() : "";
  notice_page({{ui(entry + 1), 250, 240, grey},
               {format_checked(ui(entry), {FormatArg(stable), FormatArg(sikona_table[slot].data()),
                                           FormatArg(kyuujou_riyuu[slot].data())}),
                0, 369, grey}});
  notice_page_shown({{ui(entry + 2), 0, 240, grey}});
  return !window_gone_check();
}

}  // namespace

int kyuujou_pool_of(int rank_class) {
  if (rank_class < 0 || rank_class > banduke_class::jonokuti) return -1;
  return rank_class <= banduke_class::maegasira ? 0 : rank_class - banduke_class::maegasira;
}

std::int32_t kyuujou_setting(int index) {
  if (index < 0 || index >= static_cast<int>(kKyuujouSettingRules.size())) return 0;
  const StepRule& rule = kKyuujouSettingRules[static_cast<std::size_t>(index)];
  return std::clamp(kyuujoushousaisettei[static_cast<std::size_t>(index)], rule.low, rule.high);
}

void kyuujou_before_basho_decide() {
  kyuujou_flag.fill(0);
  std::array<std::int32_t, kKyuujouPools> pool_count{};
  for (int s = 0; s < kRikisiCount; ++s) {
    const int pool = kyuujou_pool_of(rikisi_table[s].banduke_nameid);
    if (!pool_open(pool, pool_count)) continue;
    if (GetRand(999) >= kyuujou_setting(kSetBeforeChance)) continue;
    int reason = kReasonFamily;
    if (GetRand(999) != 0) reason = GetRand(199) != 0 ? injury_draw() : kReasonIllness;
    withdraw(s, pool, reason, pool_count);
  }
}

std::int32_t kyuujou_during_basho_decide() {
  const int t = day - 11;
  if (t < 2 || t > kBashoDays) return 1;

  std::array<std::int32_t, kKyuujouPools> pool_count{};
  for (int s = 0; s < kRikisiCount; ++s) {
    const int pool = kyuujou_pool_of(rikisi_table[s].banduke_nameid);
    if (pool >= 0 && kyuujou_flag[s] == 1) ++pool_count[pool];
  }

  for (int s = 0; s < kRikisiCount; ++s) {
    const RikisiRecord& r = rikisi_table[s];
    const int pool = kyuujou_pool_of(r.banduke_nameid);
    if (!pool_open(pool, pool_count) || kyuujou_flag[s] == 1) continue;
    int wins = 0, losses = 0;
    for (int d = 0; d < t; ++d) {
      wins += r.winflag[d] == 1;
      losses += r.lostflag[d] == 1;
    }
    for (const Rule& rule : kRules) {
      if (!rule_fires(rule, r, t, wins, losses)) continue;
      withdraw(s, pool, injury_draw(), pool_count);
      if (season_screen_shown() && !announce(s, rule.entry)) return 0;
      break;
    }
  }
  return 1;
}
