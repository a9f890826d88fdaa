// The page layout of a ranking list as the banzuke views draw it: the two
// row-size modes and their units, the check each view runs before a
// picture, the rebuild that re-places a layout in its own order with the
// units of the mode in force, and the fonts and division of a cell's page.
// The current view passes banduke_layout with its bounds, the archived view
// its copy of a stored layout.
#pragma once

#include <array>
#include <cstdint>

#include "model/world.h"
#include "model/world_sizes.h"

// banduke_display_mode (game_mode[kGameModeBandukeView]): 0 graded units by
// rank class, 1 the uniform unit 16. The English interface is always 1.
inline constexpr std::int32_t kBandukeGraded = 0;
inline constexpr std::int32_t kBandukeUniform = 1;

// Row unit of each rank class (yokoduna .. jonokuti) in the graded mode.
inline constexpr std::array<int, 10> kBandukeGradedUnits = {24, 22, 18, 17, 16, 14, 12, 11, 10, 9};

// Bounds from a save or an archive are clamped to this before a walk, so a
// damaged one cannot make it all but endless.
inline constexpr std::int32_t kBandukePageBound = kRikisiCount - 1;

// A stored rank class 0-9, or -1 for a value out of range (never placed, never drawn).
int banduke_class_checked(std::int32_t nameid);

// The display mode in force: in English set to 1 first; any value but 1 counts as graded.
std::int32_t banduke_display_mode_checked();

// Re-places `layout` in the order its old cells show the wrestlers: for
// each pass of the layout's rules (schedule/archive.h) the old pages of its
// division (makuuti 0 .. D1 - 1, jyuuryou D1 .. D2 - 1, ..., jonokuti D5 ..
// L, the old bounds clamped to 0-707) are visited row by row, east before
// west, and each wrestler met is offered to the pass. A slot whose old cell
// no pass visits, or whose class is out of range, keeps its old cell. The
// new bounds are stored at the end. Tests the window once for each old page
// visited; false when it is gone (game_state 1, layout partly re-placed,
// bounds unchanged).
bool banduke_layout_rebuild(BandukeLayout& layout, std::array<std::int32_t, 5>& division_page, std::int32_t& last_page,
                            const std::array<std::int8_t, kRikisiCount>& rank_class, const std::array<int, 10>& units);

// The check before every picture, in the mode banduke_display_mode_checked
// gives: mode 1 rebuilds a layout in which some unit is not 16, mode 0 one in
// which every unit is 16 (as the banzuke maker and the archive leave it),
// each with the units of its mode. False when the window went during a
// rebuild.
bool banduke_layout_check(BandukeLayout& layout, std::array<std::int32_t, 5>& division_page, std::int32_t& last_page,
                          const std::array<std::int8_t, kRikisiCount>& rank_class);

// The division (0 makuuti .. 5 jonokuti) of page `page` by the bounds.
int banduke_page_division(std::int32_t page, const std::array<std::int32_t, 5>& division_page);

// Fonts of a cell's name line and record line (the record line also takes
// the archived view's marks): uniform 16 and 12; graded, for classes 0-3
// the cell's unit and unit * 3 / 4, for classes 4-9 the unit of the page's
// division class (maegasira on makuuti pages) and that * 3 / 4.
struct BandukeCellFonts {
  int name;
  int record;
};
BandukeCellFonts banduke_cell_fonts(int rank_class, std::int32_t unit, std::int32_t page,
                                    const std::array<std::int32_t, 5>& division_page, std::int32_t mode);
