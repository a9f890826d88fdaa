#include "bout/driver/bout_result.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include "bout/engine/bout.h"
#include "model/saturate.h"
#include "model/saved.h"
#include "model/settings.h"
#include "model/world.h"
#include "world/derived_lists.h"

namespace {

constexpr int kMakuutiLastClass = 4;  // classes 0-4 count in makuuti_win / makuuti_lost
constexpr std::int32_t kKinboshiBonus = 300;
constexpr int kPowerZeroPenalty = 10;  // stamina lost for a charge of TatiaiPower 0

RikisiRecord& rec(int slot) { return rikisi_table[static_cast<std::size_t>(slot)]; }
std::size_t day_index() { return static_cast<std::size_t>(std::clamp(day - 11, 0, kBashoDays - 1)); }

// The top-rank counters of the winner by the two classes (a table of who
// counts what: kinboshi for classes 4-9 over a yokoduna, the win counters for
// classes 2-9 over a yokoduna or an oozeki).
struct TopRankRule {
  int winner_low, winner_high;  // winner's classes
  int loser_class;
  std::int32_t RikisiRecord::*counter;
  std::int32_t bonus;  // to houshoukin
};
constexpr TopRankRule kTopRankRules[] = {
    {4, 9, banduke_class::yokoduna, &RikisiRecord::kinbosisuu, kKinboshiBonus},
    {2, 9, banduke_class::yokoduna, &RikisiRecord::win_yokoduna, 0},
    {2, 9, banduke_class::oozeki, &RikisiRecord::win_oozeki, 0},
};

void stamina_floor(RikisiRecord& r) { r.nouryoku.sutamina = std::max(r.nouryoku.sutamina, staminaminsettei); }

void stamina_spend(RikisiRecord& r, std::int32_t power) {
  const std::int64_t steps = bout_steps;
  std::int64_t s = r.sousaflag == 1 ? steps * 3 / 2 : steps;
  if (power == 0) s += kPowerZeroPenalty;
  r.nouryoku.sutamina =
      static_cast<std::int32_t>(std::max<std::int64_t>(std::int64_t{r.nouryoku.sutamina} - s, INT32_MIN));
  stamina_floor(r);
}

void kimarite_copy(RikisiRecord& r, std::size_t d) { kimarite_tag_copy(r.kimarite[d]); }

// One side of a result: the makuuti count, the streak it extends (with the
// longest one) and the one it ends, the career total and the day's mark.
struct ResultSide {
  std::int32_t RikisiRecord::*makuuti;
  std::int32_t RikisiRecord::*streak;
  std::int32_t RikisiRecord::*longest;
  std::int32_t RikisiRecord::*ended;
  std::int32_t RikisiRecord::*total;
  std::array<std::int8_t, kBashoDays> RikisiRecord::*flag;
};
constexpr ResultSide kWin = {&RikisiRecord::makuuti_win, &RikisiRecord::now_renshou, &RikisiRecord::renshou,
                             &RikisiRecord::now_renpai,  &RikisiRecord::wintotal,    &RikisiRecord::winflag};
constexpr ResultSide kLoss = {&RikisiRecord::makuuti_lost, &RikisiRecord::now_renpai, &RikisiRecord::renpai,
                              &RikisiRecord::now_renshou,  &RikisiRecord::losttotal,  &RikisiRecord::lostflag};

void side_count(RikisiRecord& r, const ResultSide& side, std::size_t d) {
  if (r.banduke_nameid <= kMakuutiLastClass) saturating_add(r.*side.makuuti, 1);
  saturating_add(r.*side.streak, 1);
  r.*side.longest = std::max(r.*side.longest, r.*side.streak);
  r.*side.ended = 0;
  saturating_add(r.*side.total, 1);
  (r.*side.flag)[d] = 1;
}

}  // namespace

void bout_result_write(int a, int b, int r) {
  const std::size_t d = day_index();
  const int winner = r == 1 ? a : b;
  const int loser = r == 1 ? b : a;
  RikisiRecord& w = rec(winner);
  RikisiRecord& l = rec(loser);
  const std::int32_t time = bout_time();
  rec(a).time[d] = time;
  rec(b).time[d] = time;
  stamina_spend(rec(a), bout_context.tatiai_power_a);
  stamina_spend(rec(b), bout_context.tatiai_power_b);

  side_count(w, kWin, d);
  side_count(l, kLoss, d);

  saturating_add(w.aite_win[static_cast<std::size_t>(loser)], 1);
  saturating_add(l.aite_lost[static_cast<std::size_t>(winner)], 1);
  aite_pair_met_changed(winner, loser);
  kimarite_copy(w, d);
  kimarite_copy(l, d);

  for (const TopRankRule& t : kTopRankRules) {
    if (w.banduke_nameid < t.winner_low || w.banduke_nameid > t.winner_high || l.banduke_nameid != t.loser_class)
      continue;
    saturating_add(w.*t.counter, 1);
    saturating_add(houshoukin[static_cast<std::size_t>(winner)], t.bonus);
  }
}

void bout_default_win_write(int a) {
  const std::size_t d = day_index();
  RikisiRecord& w = rec(a);
  w.time[d] = 0;
  stamina_floor(w);
  side_count(w, kWin, d);
  kimarite_copy(w, d);
}
