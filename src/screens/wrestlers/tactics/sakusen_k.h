// The K-set editor: a wrestler's K-set name, tachiai group, opening style and
// five actions with their use limits, changed in place, with apply, undo,
// the leave confirmation and the user K-set files.
#pragma once

#include <cstdint>

#include "ui/stepped_value.h"

// The steps of an action (4..21 round) and of a use limit (1, ..., 10, 999).
inline constexpr StepRule kKWazaStep{4, 21, 1, true};
inline constexpr StepTable kKLimitCycle{{{{10, 1, 0}, {999, 0, 999}, {0, 0, 1}}},
                                        {{{10, 0, 10}, {1, -1, 0}, {0, 0, 999}}}};

// The editor's picture, presented; game_state 1 when the window is gone.
void sakusen_k_draw(std::int32_t rikisi);
// The editor's loop; returns when the player leaves or the window is gone.
void sakusen_k_edit(std::int32_t rikisi);
