// The two screens of the withdrawal rules: the settings screen, where the
// player steps the 21 numbers of kyuujoushousaisettei and which writes
// data/kyuujoushousaisettei.dat when he leaves it, and a wrestler's
// withdrawal history, fifteen rows a page from data/dat/kyuujou<slot>.dat.
#pragma once

#include <cstdint>

// ---- the settings screen ---------------------------------------------------------
// Draws the whole settings page and presents it; game_state 1 when the
// window is gone.
void kyuujoushousaisettei_draw();
// The settings screen: a left click on a value steps it up, a right click
// down (kKyuujouSettingRules); the defaults button puts all 21 back. Leaving
// writes the file through its settings-file entry (game_state 1 when it
// cannot be written). The window gone: returns with game_state 1, the file
// not written.
void kyuujoushousaisettei_edit();

// ---- the history screen ----------------------------------------------------------
inline constexpr int kKyuujouPageRows = 15;
inline constexpr std::int32_t kKyuujouLastPage = 99;

// Draws page kyuujou_page of slot `slot`'s history and presents it. False
// when the history file cannot be opened (the page then has no rows).
bool kyuujou_history_draw(int slot);
// The history screen of wrestler slot `slot` (0-707), at kyuujou_page as the
// last history screen left it; the arrows turn the page within 0-99. A
// missing history file is reported by its message, then the page is shown
// empty. Returns when the player leaves, or with game_state 1 when the
// window is gone; at once for a slot outside 0-707.
void kyuujou_history_show(int slot);
