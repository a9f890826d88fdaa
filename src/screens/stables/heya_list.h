// The faction list (screen 11): the grid of the 54 faction slots and the
// page of the one selected — name and counts, founding, directors, the head
// stable's master and every stable of the faction with its elders, 10 lines
// a page — with links to the elder-stock list, the stables tab, the elders'
// profiles and nominated successors.
#pragma once

#include <cstdint>

// The page of faction `itimon` into the back buffer, not presented. Mode 0
// draws its links green; mode 1 grey (the background of the faction change).
void heya_list_draw(int mode, std::int32_t itimon);
// The last member page that holds a line of the faction drawn last (0 when
// it has none): the forward page area goes no further, and a page past it
// (kept from another faction) is drawn as this one.
std::int32_t itimon_member_page_last();
// The screen loop; returns with screen_id set, or with game_state 1.
void heya_list_run();
