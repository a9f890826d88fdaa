// A plain page: the frame with its seven tabs and, in the main area, the name
// of the screen it stands for.
#pragma once

// Draws the page with text entry `caption` and waits for a press. A press on
// a tab stores that tab's screen in screen_id and Esc stores the system tab;
// then, as after any other press, it returns to its caller. game_state 1
// when the window is gone.
void plain_page_run(int caption);
