// The stables tab, the player's own-stable tab and the two lists.
#pragma once

#include <cstdint>

void heya_tab_run();
void own_heya_tab_run();
void heya_list_run();
void tosiyori_list_run();
