// The system tab: the hub outside the running season, from which a world is
// created, continued, saved or loaded and every option is reached.
#pragma once

#include <cstdint>

// Clears the screen, draws the whole tab and presents it. 0 when the window
// is gone (game_state is then 1), else 1.
std::int32_t system_tab_draw();
// Draws the tab once and waits for one choice, carries it out and returns
// to the dispatcher (which runs the tab again while screen_id stays at the system tab).
void system_tab_run();

// The champions tournament's period: the prompt, then the new value into
// tournament_year_settei and data/tournament_year_settei.dat. A cancelled or
// closed prompt changes nothing; a file that cannot be written ends the
// program (game_state 1) with the new value kept in memory.
void tournament_period_edit();
