// The past-tournament pickers: the player types a year, then the number
// (1-6) of a tournament within it, the tournaments of months 1, 3, ..., 11.
// Three screens of one design differ only in their texts and their result.
// A year out of range is refused and asked again; a tournament not yet held
// is refused and the picker returns its result for no choice, as it does for
// a 0 at either step and when the window is gone (game_state is then 1).
#pragma once

#include <cstdint>

// For the banzuke tab: how many tournaments (two-month steps) the chosen one
// lies before the current month, counted so that in any month the last
// tournament held is 1 and the current ranking list 0; the tab's current
// archive index (banduke_archive_pick) for no choice.
std::int32_t past_basho_pick_archive();
// For the elder-name history browsers: year * 12 + month of the chosen
// tournament; 0 for no choice.
std::int32_t past_basho_pick();
// For the retired-wrestler list: as past_basho_pick, without the line of the
// current date.
std::int32_t past_basho_pick_retire();
