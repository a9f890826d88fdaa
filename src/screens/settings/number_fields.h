// The stepped fields of the number settings screens, each table in the
// order its screen tests them.
#pragma once

#include <array>

#include "ui/stepped_field.h"

extern const std::array<StepField, 1> kStaminaminFields;
extern const std::array<StepField, 3> kWarihenshousaiFields;
// shousinsettei3, shousinsettei2 (wins now, tournaments, total wins), the
// mark rule, the four oozeki rows, oozeki keeps, kadoban, run keeping.
extern const std::array<StepField, 24> kShousinFields;
extern const std::array<StepField, 3> kGyakutenFields;
extern const std::array<StepField, 3> kTatiaiFields;
extern const std::array<StepField, 9> kRetiresettei2Fields;

// A charge share's upper bound: what the other two leave of 100, at least 0.
std::int32_t tatiai_share_bound(int k);
