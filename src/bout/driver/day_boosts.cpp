/*
 * Raises the current abilities of a bout's two wrestlers in place and puts them back afterwards.
 * One table, bout_boost_rows, says which values each stage touches, and raise walks it once for
 * the percentages and once for the training plan, with the charge bonus and the ratio scaling in
 * between. The shown and unseen pairs of functions share raise but keep separate stores, each deep
 * enough for a single bout. So every raise needs its own matching restore, with a and b in the
 * same order, before the next raise of that kind.
 */
#include "bout/driver/day_boosts.h"

#include <algorithm>
#include <cstddef>

#include "bout/driver/practice.h"
#include "model/saturate.h"
#include "model/settings.h"
#include "model/world.h"
#include "tournament_rules/day_tables.h"

using N = NouryokuBlock;

// value, 1. percentage, 3. ratio pair, 4. plan (times, entry).
constexpr std::array<BoutBoostRow, kBoostedValues> bout_boost_rows = {{
    {&N::sinchou, false, 0, 5, 0},
    {&N::taijuu, false, 1, 5, 1},
    {&N::sekkyokusei, false, 2, 5, 2},
    {&N::binnshousei, false, 3, 5, 3},
    {&N::tossinnryoku, true, 4, 5, 4},
    {&N::kerutikara, true, 5, 5, 5},
    {&N::migiwanryoku, true, 6, 5, 6},
    {&N::hidariwanryoku, true, 7, 5, 7},
    {&N::baransu, true, 8, 5, 8},
    {&N::tatiaijutu, true, 9, 5, 9},
    {&N::tuki, true, 10, 5, 10},
    {&N::migiwakikatasa, true, 11, 5, 11},
    {&N::hidariwakikatasa, true, 12, 5, 12},
    {&N::ategai, true, 13, 5, 13},
    {&N::migikaesi, true, 14, 5, 14},
    {&N::hidarikaesi, true, 15, 5, 15},
    {&N::migisibori, true, 16, 5, 16},
    {&N::hidarisibori, true, 17, 5, 17},
    {&N::migikakaekomi, true, 18, 5, 18},
    {&N::hidarikakaekomi, true, 19, 5, 19},
    {&N::hikituke, true, 20, 5, 20},
    {&N::migiakuryoku, true, 21, 5, 21},
    {&N::hidariakuryoku, true, 22, 5, 22},
    {&N::sutamina, false, 23, -5, 37},
    {&N::konjou, true, 24, 5, 24},
    {&N::nebari, true, 25, 5, 25},
    {&N::asihakobi, true, 34, 5, 26},
    {&N::juunansei, true, 35, 5, 27},
    {&N::ganko_rev, false, 36, 0, 0},
    {&N::migiuwatenage, true, 26, 5, 29},
    {&N::hidariuwatenage, true, 27, 5, 30},
    {&N::migisitatenage, true, 28, 5, 31},
    {&N::hidarisitatenage, true, 29, 5, 32},
    {&N::migikotenage, true, 30, 5, 33},
    {&N::hidarikotenage, true, 31, 5, 34},
    {&N::migisukuinage, true, 32, 5, 35},
    {&N::hidarisukuinage, true, 33, 5, 36},
}};

namespace {

constexpr std::int32_t kTableMin = 1, kTableMax = 1000;  // mahou_table
constexpr std::int32_t kBonusMin = 0;                    // intiki_table, up to kTableMax
constexpr int kTopClassLast = 3;                         // komusubi

// Runs at compile time, so a wrong row stops the build. There are as many rows as pairs, so 37
// distinct pairs in range also prove that no pair is left out.
constexpr bool rows_sound() {
  int percent = 0;
  std::array<bool, kBoostedValues> pairs{};
  for (const BoutBoostRow& r : bout_boost_rows) {
    percent += r.percent ? 1 : 0;
    // The range tests come first in the condition, so a bad pair number is rejected before it can
    // index pairs.
    if (r.pair < 0 || r.pair >= kBoostedValues || pairs[static_cast<std::size_t>(r.pair)]) return false;
    pairs[static_cast<std::size_t>(r.pair)] = true;
    if (r.plan_entry < 0 || r.plan_entry > 37 || r.plan_entry == 23 || r.plan_entry == 28) return false;
  }
  return percent == 31;
}
static_assert(rows_sound(), "31 percentages, each ratio pair once, plan entries 23 and 28 unused");

// The order of the stages decides the result. The charge bonus comes after the percentage and so
// is not multiplied by it, but before the ratios, which do scale it; the plan amounts come last
// and are added at full size.
void raise(int slot) {
  const auto w = static_cast<std::size_t>(slot);
  RikisiRecord& r = rikisi_table[w];
  const auto& plan = keiko_plan[w];
  N& n = r.nouryoku;
  const int rank_class = r.banduke_nameid;
  // A rank class outside mahou_table has no percentage, and its abilities go on to the later
  // stages unchanged.
  if (rank_class >= 0 && rank_class < kMahouClasses) {
    // The lower limit of 1 keeps a zero or negative setting from wiping out or reversing an
    // ability.
    const std::int64_t pct = std::clamp(mahou_table[static_cast<std::size_t>(rank_class)], kTableMin, kTableMax);
    for (const BoutBoostRow& row : bout_boost_rows) {
      // A value of 333 at 110 percent becomes 36630 / 100 = 366, the remainder dropped.
      if (row.percent) n.*row.value = saturate_i32(std::int64_t{n.*row.value} * pct / 100);
    }
  }
  if (rank_class >= 0 && rank_class <= kTopClassLast && sanyaku_basho[w] >= 1) {
    saturating_add(n.tatiaijutu, std::clamp(intiki_table[static_cast<std::size_t>(rank_class)], kBonusMin, kTableMax));
  }
  keiko_abilities_scale(r);
  for (const BoutBoostRow& row : bout_boost_rows) {
    if (row.plan_times != 0) {
      // With a plan entry of 4, an ordinary row gains 20 and the stamina row, whose plan_times is
      // -5, loses 20.
      saturating_add(n.*row.value, std::int64_t{row.plan_times} * plan[static_cast<std::size_t>(row.plan_entry)]);
    }
  }
}

}  // namespace

void bout_abilities_raise(int a, int b) {
  rikisi_bout_copy[0] = rikisi_table[static_cast<std::size_t>(a)];
  rikisi_bout_copy[1] = rikisi_table[static_cast<std::size_t>(b)];
  raise(a);
  raise(b);
}

// The whole record goes back, so anything written to either record since the raise is lost.
// Results meant to last must be written after this call.
void bout_abilities_restore(int a, int b) {
  rikisi_table[static_cast<std::size_t>(a)] = rikisi_bout_copy[0];
  rikisi_table[static_cast<std::size_t>(b)] = rikisi_bout_copy[1];
}

namespace {
std::array<NouryokuBlock, 2> unseen_abilities{};
}  // namespace

void bout_abilities_raise_unseen(int a, int b) {
  unseen_abilities[0] = rikisi_table[static_cast<std::size_t>(a)].nouryoku;
  unseen_abilities[1] = rikisi_table[static_cast<std::size_t>(b)].nouryoku;
  raise(a);
  raise(b);
}

// Fields outside the ability block keep whatever the bout wrote to them, unlike after
// bout_abilities_restore.
void bout_abilities_restore_unseen(int a, int b) {
  rikisi_table[static_cast<std::size_t>(a)].nouryoku = unseen_abilities[0];
  rikisi_table[static_cast<std::size_t>(b)].nouryoku = unseen_abilities[1];
}
