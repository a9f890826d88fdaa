// Waiting for the player to pick one of several rectangles.
#pragma once

#include <initializer_list>
#include <span>

#include "ui/frame.h"

// Waits for presses until one lands in one of `rects` (either button; the
// first in order wins): its index, or -1 when the window is gone (game_state
// is then 1). Presses elsewhere are ignored.
int ui_choose(std::span<const UiRect> rects);
inline int ui_choose(std::initializer_list<UiRect> rects) { return ui_choose(std::span(rects.begin(), rects.size())); }
