// The wrestler searches: a wrestler of all 708 (rikisi_search) or one the
// selected wrestler has met (rikisi_opponent_search), picked by ring name,
// stable, hometown or wrestler number, with the wrestler page behind the
// prompts. Neither changes any world data.
#pragma once

#include <cstdint>

// The chosen wrestler's slot; selected_rikisi when nothing is chosen.
std::int32_t rikisi_search();
// The chosen opponent's slot; aite_select[selected_rikisi] when nothing is chosen.
std::int32_t rikisi_opponent_search();
