// The player's own files of a wrestler's abilities (user_rikisi), K set
// (user_sakusen_k) and S set (user_sakusen_s), as the editors offer them:
// each operation lists the kind's files, asks for a name or a pick, confirms
// and reports on screen. The files lie in the kind's folder under the working
// folder (made when missing); the current folder is never changed. A closed
// window ends an operation at once with game_state 1.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "persist/user_rikisi_file.h"

// Save the wrestler in slot `rikisi` (0-707) to a file of the kind.
void user_rikisi_file_save(std::int32_t rikisi);
void user_sakusen_k_file_save(std::int32_t rikisi);
void user_sakusen_s_file_save(std::int32_t rikisi);
// The retired-wrestler export: a wrestler file of the given bytes saved
// through the save screens with the export's own texts, the name entry
// starting with `first_name`.
void retired_wrestler_file_save(std::string_view first_name,
                                const std::array<std::uint8_t, kUserRikisiFileBytes>& bytes);
// Load a file of the kind into the wrestler in slot `rikisi`.
void user_rikisi_file_load(std::int32_t rikisi);
void user_sakusen_k_file_load(std::int32_t rikisi);
void user_sakusen_s_file_load(std::int32_t rikisi);
// Delete a file of the kind.
void user_rikisi_file_delete();
void user_sakusen_k_file_delete();
void user_sakusen_s_file_delete();
