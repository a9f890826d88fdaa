#include "persist/user_files.h"

// Stand-ins: each changes nothing and returns.
void user_rikisi_file_save(std::int32_t) {}
void user_sakusen_k_file_save(std::int32_t) {}
void user_sakusen_s_file_save(std::int32_t) {}
void user_rikisi_file_load(std::int32_t) {}
void user_sakusen_k_file_load(std::int32_t) {}
void user_sakusen_s_file_load(std::int32_t) {}
void user_rikisi_file_delete() {}
void user_sakusen_k_file_delete() {}
void user_sakusen_s_file_delete() {}
