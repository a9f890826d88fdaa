// The banzuke tab (screen 4): the current ranking list or an archived one,
// a page at a time, with division jumps, the row-size modes, the two list
// buttons, and a click on a wrestler of the current list that opens the
// own-stable tab on him.
#pragma once

// Runs the tab until another screen is chosen (screen_id set) or the window
// is gone (game_state 1).
void banduke_tab_run();
