// The readers of the bout recordings: the summary page of one fought bout
// and its step-by-step replay. A bout is named by the two wrestlers'
// rikisiIDs (in either order) and its tournament, so it can be looked at long
// after both have retired. Both only read; a bout that cannot be found gives
// its message, and every value read from the files is checked before use.
#pragma once

#include <cstdint>

// The summary page of the bout of first_id and second_id in the tournament
// (basho_year, basho_month), found through v_index.dat: the date, technique,
// time and winner, how each side was run, the charge, the formation, the per-side
// counts and belt grips, and a hand diagram; its replay button opens
// bout_video_replay, after which the page is drawn again. The recording's
// first wrestler stands on the left, whichever order the ids come in; the two
// names are printed for first_id and second_id. Returns after the back
// button or a failure message, or with game_state 1 when the window went.
void past_bout_show(std::int32_t first_id, std::int32_t second_id, std::int32_t basho_year, std::int32_t basho_month,
                    const char* first_name, const char* second_name);

// The replay of the same bout, found through video_index.dat, one recorded
// step at a time in the live bout's arena: forward with a left click in the
// bout area, Right, Enter or keypad Enter; back with a right click, Left or
// Tab (with Shift held, as fast as the screen is drawn; else once every
// 150 ms); Space or the left panel's lower buttons switch the two-second
// auto-advance. The names are those of first_id and second_id: ring name,
// charge aim and charge power. Returns after the back button or a failure
// message, or with game_state 1 when the window went.
void bout_video_replay(std::int32_t first_id, std::int32_t second_id, std::int32_t basho_year, std::int32_t basho_month,
                       const char* first_name, const char* second_name, const char* kimarite, const char* first_aim,
                       const char* second_aim, const char* first_power, const char* second_power);
