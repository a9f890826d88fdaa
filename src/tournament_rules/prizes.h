// The three special-prize winners of the last tournament: wrestler slots, -1
// when the prize went to nobody. -1 in a new program and after a world reset;
// a saved world loaded takes them from its archive (persist/world_load.h).
#pragma once

#include <cstdint>

extern std::int32_t shukunshou_rikisi;  // outstanding performance
extern std::int32_t kantoushou_rikisi;  // fighting spirit
extern std::int32_t ginoushou_rikisi;   // technique
