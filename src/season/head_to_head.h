// The head-to-head picture of two wrestlers who meet today (profiles, ranks,
// records, favours, tactics and their meetings in the last fifteen
// tournaments) and the player's own request screen built on it.
#pragma once

#include <cstdint>

// The replay a right click on a meeting row opens: past_bout_show; tests set their own.
using HeadToHeadReplay = void (*)(std::int32_t first_id, std::int32_t second_id, std::int32_t year, std::int32_t month,
                                  const char* first_name, const char* second_name);
extern HeadToHeadReplay head_to_head_replay;

// The picture of slots a and b, the player's wrestler on the right whichever
// order they come in. Does not present; game_state 1 when the window went.
void head_to_head_draw(std::int32_t a, std::int32_t b);

// After a press on the picture of a and b: a right click on meeting row k
// replays the bout of the tournament k + 1 back (none before year 1) and
// returns 1; else 0.
std::int32_t head_to_head_replay_click(std::int32_t a, std::int32_t b);

// The player's request for his wrestler a against b, his opponent of the day.
void head_to_head_show(std::int32_t a, std::int32_t b);
