// The per-stable settings of a world without a managed stable: the stable's
// money in steps of 100, its part in bout-arrangement offers (also for all
// stables at once), its control mode for the wrestlers made later, and the
// tactic mode of all its present wrestlers at once. Changes go into the
// world tables in memory only.
#pragma once

#include <cstdint>

// Draws and presents the settings of stable `heya`; game_state 1 when the
// window is gone.
void heya_settei_draw(std::int32_t heya);
// The screen loop; returns on its back button or when the window is gone.
void heya_settei_edit(std::int32_t heya);
