#include "model/editor_flags.h"

std::int32_t sakusen_edited = 0;
std::int32_t edited_flag = 0;
std::int32_t rikisi_file_loaded = 0;
