// Flags the tactic and parameter editors read, set also by the loads of user
// files below them (so declared here, at the bottom of the layers).
#pragma once

#include <array>
#include <cstdint>

// 1 once a wrestler's tactics have been changed since the editor last saw them.
extern std::int32_t sakusen_edited;
// 1 once the parameter editor's wrestler has been changed since it opened.
extern std::int32_t edited_flag;
// 1 once a user wrestler file has been loaded into the parameter editor's
// wrestler since it opened.
extern std::int32_t rikisi_file_loaded;

// The S-set editor's view, kept for the whole run: the page of ten slots
// (0-9) and the list shown (0 the apart list, 1 the engaged list).
extern std::int32_t s_edit_page;
extern std::int32_t s_edit_list;
// Its delete and insert modes: 0 off, 1 choosing a slot, 100 + slot chosen.
extern std::int32_t s_edit_delete_state;
extern std::int32_t s_edit_insert_state;
// The last check of the engaged list: a code per slot (0 none) and 1 when
// every slot passed; zeroed each time the editor opens.
extern std::array<std::uint8_t, 100> s_check_code;
extern std::uint8_t s_check_ok;
