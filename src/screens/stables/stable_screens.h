// The stables tab, the player's own-stable tab, the two lists and the post
// editor of an elder row.
#pragma once

#include <cstdint>

void heya_tab_run();
void own_heya_tab_run();
void heya_list_run();
void tosiyori_list_run();
// The post editor of elder row `row` (a plain page for now).
void tosiyori_post_edit(std::int32_t row);
