// The current view of the banzuke tab: the ranking list in force with every
// wrestler's wins, losses and absences of the running tournament.
#pragma once

// Counts the running tournament, runs the layout check on banduke_layout
// (rebuilding it when the display mode asks), draws page banduke_scroll and
// presents it, then pauses 200 ms. False when the window went (game_state
// is then 1 and nothing is presented).
bool banduke_current_draw();
