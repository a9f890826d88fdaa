// The progress panel and the fast forward's status screen: the full-screen
// pictures that stand while practice series run and that a fast-forwarded
// bout shows when Esc is held. Both show how far the calendar and the fast
// forward have come and one view of the world: on a tournament's first day
// (the panel only) the tournament just ended, its champion and prizes; with
// heya_view_flag 1 the running standings of the own stable and of the top
// twenty; otherwise, from the third month of the first year, the review of
// the previous tournament beside the top ten now (bout/driver/progress_views.h).
#pragma once

// Draws and presents the panel; nothing on the first day of a new world. It
// waits only after the message of a yearly file that is missing or short,
// and goes on without that line. The window gone leaves game_state 1.
void progress_panel_draw();

// The status screen with its prompt: 0 leaves the picture and the fast
// forward goes on, 1 ends the fast forward, 2 switches the view and asks
// again. The bout goes on afterwards; the window gone leaves game_state 1.
void fast_forward_status_screen();
