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

#include "model/world_sizes.h"

// ---- globals without a home module yet ---------------------------------------------
// The own-stable tab's training grid (saved in data/dat/training.dat; move to
// model/world.h when the own-stable tab lands).
inline constexpr int kKeikoPlanCols = 200;
extern std::array<std::array<std::int32_t, kKeikoPlanCols>, kRikisiCount> keiko_plan;
// Its file: the 708 rows of 200 little-endian integers, nothing else.
inline constexpr std::size_t kKeikoPlanBytes = std::size_t{kRikisiCount} * kKeikoPlanCols * 4;
// The promotions of the current ranking list (not saved; move to the ranking
// list's module when it lands): only the first *_count entries are valid.
extern std::array<std::int32_t, kRikisiCount> shoushin_list;
extern std::int32_t shoushin_count;
extern std::array<std::int32_t, kRikisiCount> ozeki_list;
extern std::int32_t ozeki_count;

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

// The confirmation page: the frame, the title, the two choices, the way back
// to a running game and the warning; presented, then the window checked
// (game_state 1 when it is gone).
void world_create_progress_draw();

// ---- pieces other routines share --------------------------------------------------
// The catalogue part of every training item (gain, price, upkeep and the four
// text lines from the interface text of the current language) as a new world
// sets it; the owned counts are left as they are.
void keiko_item_catalogue_set();

// One wrestler's training amounts as a new world and a recruit start them:
// the fifty amounts 1 and the fifty bytes after them 5.
void keikoryou_row_defaults(int slot);

