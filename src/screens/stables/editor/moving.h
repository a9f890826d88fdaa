// Moving an elder to another stable and founding a stable.
#pragma once

#include <cstdint>

// The stable chooser of held row `row`.
void tosiyori_heya_move_choose(std::int32_t row);
