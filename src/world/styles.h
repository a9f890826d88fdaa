// Styles: the picker on which the player chooses a style and a growth kind
// for a wrestler of his own stable, and the initialisation of a wrestler from
// that choice (style, charge candidates, decline age and fresh potentials).
#pragma once

#include <cstdint>

struct RikisiRecord;

// The picker's choice (zero at program start, not saved).
extern std::int32_t growth_pick_random;  // 1: the random row was chosen
extern std::int32_t growth_pick_kind;    // growth kind, 1 or 3 (0 before any pick)
extern std::int32_t growth_pick_type;    // chosen style 3..19; 0 random or none

inline constexpr int kStyleCount = 24;  // styles 0..23 in use

// Charge-candidate group of a style: 0 up to 3, 1 for 4-8, 2 for 9-13, 3 for
// 14-18, 4 from 19 on. The group's patterns are 4g .. 4g + 3.
int style_group(std::int32_t style);
// The charge candidates of the wrestler's own style: his group's four
// patterns, then pattern 4.
void tatiai_kitei_of_style(RikisiRecord& r);
// The style's name from the style table ("" outside its rows).
const char* style_name(std::int32_t style);

// Runs the picker until the player leaves it (or the window goes, which sets
// game_state to 1); the choice is left in the three globals.
void growth_type_pick();
// Draws the picker from the three globals and presents it.
void growth_type_pick_draw();

// Applies the last choice to slot `rikisi` (0..707; others are ignored):
// records it by slot, sets style, charge candidates and decline age, and
// (unless random mode or the random row) draws 27 potentials of his style.
void rikisi_init_from_type(int rikisi);
// Resets the three picker globals to their program-start values.
void growth_pick_reset();
