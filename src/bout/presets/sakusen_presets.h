// The 17 built-in tactics (types 3 to 19) that a computer-run wrestler can
// adopt for one bout, and their application to his tactic record and limit row.
#pragma once

#include <cstdint>

#include "model/rikisi.h"

inline constexpr int kPresetFirst = 3;  // osizumou
inline constexpr int kPresetLast = 19;  // morozasi_kihon
inline constexpr int kPresetCount = kPresetLast - kPresetFirst + 1;

// The adaptation choice the bout driver hands to the application; only
// preset_type is read.
struct BoutDecision {
  std::int32_t preset_type;
};

// The six ability comparisons of one application, each strict (a tie fails).
struct PresetComparisons {
  bool opp_konjou_low;   // opp konjou < 50: the pushing opening list
  bool migiuwate_ok;     // right outer grip attempts
  bool hidariuwate_ok;   // left outer grip attempts
  bool migisitate_ok;    // right inner grip attempts
  bool hidarisitate_ok;  // left inner grip attempts
  bool self_taller;      // with an outer grip attempt's own comparison
};
PresetComparisons preset_comparisons(const RikisiRecord& self, const RikisiRecord& opp);

// Applies decision.preset_type to wrestler `self` against `opp`: one GetRand(1)
// first, always; then, for a type 3..19 and two slots in range, the preset's
// rules are written into self's sakusen_table record and sakusen_limit_table
// row. Only the preset's own bytes change; opp is only read.
void sakusen_preset_apply_a(const BoutDecision& decision, int self, int opp);
// The same with the wrestlers in the driver's order when its second wrestler
// adapts: writes `self` (the third argument), reads `opp`.
void sakusen_preset_apply_b(const BoutDecision& decision, int opp, int self);

// The charge plan of a wrestler adapted to `preset_type`: the base of the
// type's tachiai group (0, 4, 8, 12, 16) plus `offset` (0..3), kept in 0..19.
// A type outside 3..19 counts as the nearest of them.
int preset_tatiai_pattern(int preset_type, int offset);
