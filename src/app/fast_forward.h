// Fast forward: the player skips ahead by a number of years, to a day of the
// running (or the next) tournament, or to the next tournament. The menu
// records the target and switches fast_forward_mode to 2; the season then
// runs without showing its screens until the target is reached.
#pragma once

// The menu. Opens only while a world is running and no fast forward is
// under way (one whose target is reached is ended first). Leaves
// fast_forward_mode 2 when a fast forward was started.
void fast_forward_menu_run();
// Draws the menu and presents it; game_state becomes 1 when the window is gone.
void fast_forward_menu_draw();

// The system tab's name for the menu.
inline void fast_forward_run() { fast_forward_menu_run(); }
