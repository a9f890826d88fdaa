// The manual editor's faction operations: a stable's faction change (a
// merge of its whole faction, a move of the stable, or a new faction in an
// empty slot), making a stable the head of its faction, and dissolving a
// faction. Each change is followed by the recount, the history rows of the
// changed stocks, an event line and a result.
#pragma once

#include <cstdint>

// The faction-change screen of stable `heya`: the faction grid and the
// target's page; returns after a change, a cancel, the back button, or with
// game_state 1.
void itimon_edit(std::int32_t heya);
// The stable's faction takes it as head and its name as the faction name,
// after a confirmation. Nothing happens for a stable whose first elder row
// carries no faction.
void itimon_rename_on_leader_change(std::int32_t heya);
// Some faction has stable `heya` as its head.
bool heads_a_faction(std::int32_t heya);
// Logs and shows the end of faction `itimon`, then empties its slot. No
// recount: the caller does that with its own change.
void itimon_dissolve(std::int32_t itimon);
