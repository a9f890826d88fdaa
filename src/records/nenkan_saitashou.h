// The most makuuti wins of the calendar year: the year's list of the best
// 100 (data\temp_saitashourikisi.dat) after every tournament, and at the
// year's end the top ten shown, the year's leader appended to
// data\rekidai_saitashourikisi.dat and the year's totals merged into the
// all-time list data\rekidai100_saitashourikisi.dat (model/record_files.h).
#pragma once

#include <array>
#include <cstdint>

#include "model/record_files.h"
#include "model/world_sizes.h"

using SaitashouList = std::array<SaitashouTopEntry, kSaitashouEntries>;

// Each slot's makuuti wins of the year so far: this tournament's (when he
// ranks in makuuti now) and those of the year's earlier tournaments he
// fought in makuuti.
void saitashou_year_wins(std::array<std::int32_t, kRikisiCount>& wins);
// The slots by wins, most first; equal wins keep slot order. False when the
// window went (it is pumped once per pass).
bool saitashou_order(const std::array<std::int32_t, kRikisiCount>& wins, std::array<std::int32_t, kRikisiCount>& order);

// Runs once after each tournament, before the histories take it. A file
// failure shows its message and ends the routine with game_state 1 (what was
// written before stays); so does the window gone at a check.
void nenkansaitashouhyoji();
