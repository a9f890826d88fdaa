// The elder-stock price option: whether stocks cost money in this world
// (game_mode entry 7), with the current price while a world is loaded.
#pragma once

// Returns when its back button is pressed, or with game_state 1 when the
// window is gone.
void tosiyori_kabu_price_option_edit();
