// The tactic name entry: the name of the K set (mode kset) or of the S set
// (any other mode) of one wrestler, typed on a bare frame.
#pragma once

#include <cstdint>

inline constexpr int kSakusenNameTextBytes = 30;  // the stored name's text, a NUL after it

// Esc leaves the name and sakusen_edited as they were; a confirmed empty
// text starts the entry again with the stored name; a name taken (confirmed,
// or what was typed when the entry failed, when not empty) is stored and sets
// sakusen_edited. The window gone: game_state 1, nothing stored.
void sakusen_name_edit(std::int32_t rikisi);
