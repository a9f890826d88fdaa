// A new world: after the player confirms, every world table, counter and
// learning table is reset, the data folders are emptied and every record,
// archive and CSV history file is recreated; the player founds his stable
// while the 708 wrestlers are generated, the elders and factions are made,
// the computer stables are named after their masters and their wrestlers get
// ring names, and the first ranking-list archive and draft schedule are
// written. The world then stands at day 11 of month 1 of year 1.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/world.h"  // keiko_plan and its file, the promotion lists

// Share of stables (percent) that take part in bout-arrangement offers.
inline constexpr int kOfferHeyaPercent = 80;

// ---- the routine -----------------------------------------------------------------------
// Builds a new world after a confirmation. Declining changes nothing; with a
// game running, the left panel's first two buttons return to it (screen_id
// the season). On confirming, screen_id becomes the season and every input file the sequence
// needs is checked before anything is reset or deleted: a missing one shows
// its message and ends the program (game_state 1) with the old world whole.
// Ends with game_state 2 when the world is complete, 1 when the window went
// or a file could not be written.
void new_game_start();
