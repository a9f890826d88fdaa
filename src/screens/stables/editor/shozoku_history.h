// The membership history of one wrestler: from the membership and elder
// snapshots of each tournament, one line for his entry and for every move
// to another stable, renaming of his stable and change of its faction.
#pragma once

#include <cstdint>

// The history of wrestler slot `rikisi`; returns on the back button, or with
// game_state 1 when the window is gone.
void shozoku_history_show(std::int32_t rikisi);
