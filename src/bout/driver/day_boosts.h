// A tournament bout's raised abilities: both records are copied aside, their
// current abilities raised for the day, and the copies put back after the
// bout and its learning, so the world's records only ever hold the values
// the raise started from.
#pragma once

#include <array>
#include <cstdint>

#include "model/rikisi.h"

// One of the 37 current values a bout raises, with what each stage does to
// it: the rank-class percentage (stage 1), the balance-settings pair whose
// numerator and denominator scale it (stage 3, slots 2 pair and 2 pair + 1),
// and the training-plan entry added plan_times times (stage 4; 0 for none).
struct BoutBoostRow {
  std::int32_t NouryokuBlock::*value;
  bool percent;
  int pair;
  int plan_times;
  int plan_entry;
};
inline constexpr int kBoostedValues = 37;
extern const std::array<BoutBoostRow, kBoostedValues> bout_boost_rows;

// Raise: rikisi_bout_copy[0] and [1] take records a and b, then the current
// abilities of a and of b go through the four stages: the percentage of
// mahou_table by rank class, the charge bonus of intiki_table for classes
// 0-3 with a tournament at komusubi or above behind them, the blsettei
// ratios, and five times the keiko_plan row (the stamina loses five times
// entry 37). Products in 64 bits, truncated toward zero, held to 32 bits;
// the two tables are used within 1-1000 and 0-1000. Only current values
// change: the bases of agility and stamina are not derived again.
void bout_abilities_raise(int a, int b);
// Restore: records a and b back from rikisi_bout_copy, whole.
void bout_abilities_restore(int a, int b);
// The pair for a bout nobody watches or steers: only the abilities of a and
// b are put aside and back (an unseen bout changes nothing else of either
// record), and rikisi_bout_copy, which only the bout screen reads, is left
// as it was.
void bout_abilities_raise_unseen(int a, int b);
void bout_abilities_restore_unseen(int a, int b);
