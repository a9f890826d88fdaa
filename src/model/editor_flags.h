// Flags the tactic editors read, set also by the loads of user files below
// them (so declared here, at the bottom of the layers).
#pragma once

#include <cstdint>

// 1 once a wrestler's tactics have been changed since the editor last saw them.
extern std::int32_t sakusen_edited;
