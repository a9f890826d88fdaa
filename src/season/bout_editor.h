// The day bout editor, opened from the hub's whole bout list: the player
// takes wrestlers out of today's bouts, parks them and puts them into empty
// places, where nobody may meet a stablemate or a wrestler he has already met
// in this tournament. The pairing is written back into today's aite only
// when the player confirms a complete pairing without a repeated bout.
#pragma once

#include <array>
#include <cstdint>

#include "model/world_sizes.h"

inline constexpr int kParkingPlaces = 20;

// The day's bouts from the top bout (index 0) down, as the hub's pair list
// has them: the first wrestler and the second (kNoOpponent when the first's
// opponent is absent); -1 while the wrestler of a place is taken out.
extern std::array<std::int32_t, kRikisiCount> torikumi_edit_first;
extern std::array<std::int32_t, kRikisiCount> torikumi_edit_second;
extern std::int32_t torikumi_edit_count;
// The wrestler taken out and not yet placed (-1 none).
extern std::int32_t torikumi_edit_hand;
// The parking places, shown in the left column of button_table_a (rectangle
// 2k; rectangle 2k + 1 shows the parked wrestler's wins and losses); -1 empty.
extern std::array<std::int32_t, kParkingPlaces> torikumi_edit_parked;
// The page shown, 20 bouts a page, page 0 the top bouts.
extern std::int32_t torikumi_edit_page;

// The editor, on the hub's page (day_list_page). Returns after a valid
// confirmation, today's aite of every wrestler in a bout written and nothing
// else changed; or with game_state 1 when the window went, the pairing left
// as it was.
void day_torikumi_list_show();
// Draws and presents the editor's screen from the edit lists; game_state 1
// when the window went.
void day_torikumi_list_draw();
