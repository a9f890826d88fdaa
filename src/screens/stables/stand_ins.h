// Screens the own-stable tab opens that show a plain page naming themselves:
// the membership history and the two AI tools.
#pragma once

#include <cstdint>

// The stables wrestler `rikisi` has belonged to.
void shozoku_history_show(std::int32_t rikisi);
// The AI training screen and the learned-score viewer.
void ai_keiko_run();
void ai_score_browse();
