// The stables tab (screen 2): the grid of the 54 stables and the panel of
// the one selected — founding, money and counts, faction, master and the
// other elders, the wrestlers in the right column — with links to the
// faction list, the elder-stock list, the elders' profiles and the wrestlers'
// pages, and in a world without a managed stable the per-stable settings and
// the faction operations.
#pragma once

#include <cstdint>

// The stable panel of `heya` into the back buffer, not presented: its lines,
// the left panel's arrows and page label and the active tab. The caller
// draws the frame, the grid and the message strip.
void heya_info_panel_draw(std::int32_t heya);
// The panel of `heya` pages its other elders: more than one page of them,
// or a page above the first is shown. Its page buttons answer only then.
bool heya_info_panel_paged(std::int32_t heya);
// The screen loop; returns with screen_id set, or with game_state 1.
void heya_tab_run();
