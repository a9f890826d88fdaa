// Waiting for the player to pick one of several rectangles.
#pragma once

#include <initializer_list>
#include <span>

#include "ui/frame.h"

// The two answers under a page's green line at (187, 449): the first (yes,
// go on) and the second (no, back).
inline constexpr UiRect kAnswerFirst{187, 449, 331, 465};
inline constexpr UiRect kAnswerSecond{347, 449, 475, 465};

// Waits for presses until one lands in one of `rects` (either button; the
// first in order wins): its index, or -1 when the window is gone (game_state
// is then 1). Presses elsewhere are ignored.
int ui_choose(std::span<const UiRect> rects);
inline int ui_choose(std::initializer_list<UiRect> rects) { return ui_choose(std::span(rects.begin(), rects.size())); }

// A page's question: text entry `entry` (its two answers) at (187, 449) in
// the choice green under what the caller drew, the page presented, then
// ui_choose over kAnswerFirst and kAnswerSecond: 0 the first, 1 the second,
// -1 when the window is gone.
int ui_answers_choose(int entry);
