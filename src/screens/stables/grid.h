// The left panel's grids of the stables and factions (54 slots) and of the
// elder rows (400): 40 slots of button_table_a a page, even slots in the
// left column and odd ones in the right, moved by the panel's arrows, a click
// on a slot and the arrow keys.
#pragma once

#include <cstdint>
#include <string>

#include "model/world_sizes.h"

struct SlotGrid {
  std::int32_t count;  // entries in all; page p shows 40 p .. 40 p + 39
};
inline constexpr int kGridSlots = 40;
inline constexpr SlotGrid kHeyaGrid{kHeyaCount};
inline constexpr SlotGrid kTosiyoriGrid{kTosiyoriCount};

inline std::int32_t grid_entry(std::int32_t page, std::int32_t pos) { return kGridSlots * page + pos; }
std::int32_t grid_last_page(const SlotGrid& grid);

// After a press: the previous arrow while a page lies before, the next one
// while a page lies after, each to slot 0 of that page; else a click on a
// slot that holds an entry. True when the place changed or a slot was chosen.
bool grid_arrows_or_slot(const SlotGrid& grid, std::int32_t& page, std::int32_t& pos);
// After a press: the arrow keys held. Up and Down move a line of two slots,
// crossing to the neighbouring page from the top and bottom lines; Right
// from an even slot, Left from an odd one; never onto a slot without an
// entry. True when the place changed.
bool grid_keys(const SlotGrid& grid, std::int32_t& page, std::int32_t& pos);

// The left panel filled, the grid's lit slot and its black entry labels: `label(entry, slot)` draws the
// label of each slot holding an entry.
void grid_draw(const SlotGrid& grid, std::int32_t page, std::int32_t pos, void (*label)(std::int32_t entry, int slot));

// A slot's label (CP932) in black at the slot's top-left corner in the font
// of `size` pixels, smaller where it would not end a half-width space before
// the right slot's label (a left slot) or inside the panel (a right one).
void grid_label_draw(int slot, int size, const std::string& text);
