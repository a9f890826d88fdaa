/*
 * Holds the editors' shared state, zero at program start; nothing here resets it between editor
 * visits.
 */
#include "model/editor_flags.h"

std::int32_t sakusen_edited = 0;
std::int32_t edited_flag = 0;
std::int32_t rikisi_file_loaded = 0;
std::int32_t s_edit_page = 0;
std::int32_t s_edit_list = 0;
std::int32_t s_edit_delete_state = 0;
std::int32_t s_edit_insert_state = 0;
std::array<std::uint8_t, 100> s_check_code{};
std::uint8_t s_check_ok = 0;
