// The top-level screen loop: runs the screen `screen_id` names until
// `game_state` says quit.
#pragma once

// The message that ends a season which has stopped moving (and the entry after it).
inline constexpr int kSeasonStalledMessage = 4787;

// A season call that changes neither the calendar, the day nor game_state
// and takes no press of the player has made no progress; two such calls in a
// row show kSeasonStalledMessage and end the game (game_state 1) instead of
// entering the season again and again.
void screen_dispatch();
