// Flags the tactic and parameter editors read, set also by the loads of user
// files below them (so declared here, at the bottom of the layers).
#pragma once

#include <cstdint>

// 1 once a wrestler's tactics have been changed since the editor last saw them.
extern std::int32_t sakusen_edited;
// 1 once the parameter editor's wrestler has been changed since it opened.
extern std::int32_t edited_flag;
// 1 once a user wrestler file has been loaded into the parameter editor's
// wrestler since it opened.
extern std::int32_t rikisi_file_loaded;
