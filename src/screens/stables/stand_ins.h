// Screens the own-stable tab opens that show a plain page naming themselves:
// the two AI tools.
#pragma once

#include <cstdint>

// The AI training screen and the learned-score viewer.
void ai_keiko_run();
void ai_score_browse();
