// Withdrawals (kyuujou): wrestlers who sit out a tournament, some decided
// before it starts, some after each of its days from a run of losses. Both
// decisions set kyuujou_flag and the slot's kyuujou_riyuu (reason text) and
// keep each division's number of withdrawn wrestlers below the pool limit.
// The callers test kyuujousettei and rebuild kyuujou_list afterwards.
//
// Pools: rank classes 0-4 (yokoduna to maegasira) share one pool; each of the
// classes 5-9 is a pool of its own. A wrestler whose rank class is outside
// 0-9 belongs to no pool and never withdraws.
#pragma once

#include <array>
#include <cstdint>

#include "model/shell.h"  // the fast-forward state
#include "ui/stepped_value.h"

// True when a season screen is drawn and waited on: not fast-forwarding, or
// the fast-forward target (year and month) has been reached.
bool season_screen_shown();

// ---- the withdrawal decisions ----------------------------------------------------
inline constexpr int kKyuujouPools = 6;
// Pool of a rank class: 0 for classes 0-4, 1-5 for classes 5-9, -1 for none.
int kyuujou_pool_of(int rank_class);

// How each setting of kyuujoushousaisettei steps on the settings screen, by
// index, and the range kyuujou_setting keeps it in: the pool limit (0) by 1
// below 100 and by 10 from 100, 0-200; the per-mille chances (1, 20) the
// same way, 0-1000; the day indexes and the least losses (2-11) by 1, 0-15,
// a step up from 14 wrapping to 0; the percents (12-19) by 1, 0-100. Every
// value wraps at its bounds.
inline constexpr StepRule kKyuujouPoolRule{0, 200, 1, true, 100, 10};
inline constexpr StepRule kKyuujouPerMilleRule{0, 1000, 1, true, 100, 10};
inline constexpr StepRule kKyuujouDayRule{0, 15, 1, true, INT32_MAX, 1, 14};
inline constexpr StepRule kKyuujouPercentRule{0, 100, 1, true};
// clang-format off
inline constexpr std::array<StepRule, 21> kKyuujouSettingRules = {{
    kKyuujouPoolRule,    kKyuujouPerMilleRule, kKyuujouDayRule,     kKyuujouDayRule,     kKyuujouDayRule,
    kKyuujouDayRule,     kKyuujouDayRule,      kKyuujouDayRule,     kKyuujouDayRule,     kKyuujouDayRule,
    kKyuujouDayRule,     kKyuujouDayRule,      kKyuujouPercentRule, kKyuujouPercentRule, kKyuujouPercentRule,
    kKyuujouPercentRule, kKyuujouPercentRule,  kKyuujouPercentRule, kKyuujouPercentRule, kKyuujouPercentRule,
    kKyuujouPerMilleRule,
}};
// clang-format on

// Setting `index` (0-20) of kyuujoushousaisettei, clamped to its range in
// kKyuujouSettingRules. 0 for an index outside 0-20.
std::int32_t kyuujou_setting(int index);

// Before a tournament: clears every kyuujou_flag, then walks the slots in
// order; a wrestler whose pool is open withdraws with the per-mille chance
// of setting 1 and takes a reason (rarely one of the two personal reasons,
// else one of the eighteen injuries). Shows nothing.
void kyuujou_before_basho_decide();

// After a tournament day, `day` being the coming day (12-25): tries the
// yokoduna, oozeki, upper-rank and general rules on every wrestler not yet
// withdrawn whose pool is open; a withdrawal takes an injury reason and is
// announced unless the season is fast-forwarding past this point. Returns 1
// when done (nothing happens before the third day or after the last), 0 when
// the window went during an announcement (game_state is then 1 and the
// remaining wrestlers are not examined).
std::int32_t kyuujou_during_basho_decide();
