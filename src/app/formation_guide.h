// The arm-formation guide: six pages that explain the four arm formations of
// a bout (migiyotsu, hidariyotsu, ryouuwate, morozasi) with a diagram of both
// wrestlers' arms. It sets nothing a bout reads: the grips it writes into the
// display copies of the bout state are replaced whenever a bout is drawn.
#pragma once

#include <cstdint>

inline constexpr int kYotsuGuidePages = 6;

// The page shown, 0-5; kept for the rest of the run, not saved.
extern std::int32_t yotsu_guide_page;

// Runs the guide until Back (or the window is gone, which sets game_state 1).
void yotsu_guide_run();
// Draws the current page and presents it. 0 when the window is gone (then
// game_state is 1), else 1.
int yotsu_guide_draw();
