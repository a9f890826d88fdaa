// The fast-forward progress screen. While a fast forward runs, the hub draws
// it in place of its own picture and lets the day go on. It shows how far the
// fast forward has come and one of two pages, chosen by heya_view_flag: 1 the
// running tournament's standings of the own stable and of the top twenty;
// otherwise the review of the previous tournament (its top ten and results,
// the own leading wrestler, the champion and the three prizes, the champions-
// tournament or yearly most-wins winner) beside the present top ten.
//
// On a tournament's first day (but the very first of a world) it loads the
// review data of bout/driver/prev_banduke.h: the last champions-tournament
// winner after a champions tournament, and, on the withdrawal-aware path
// (kyuujousettei 1), the previous ranking list with its results from the end
// of the ranking-list archive. In January from year 2 it reads the last
// yearly most-wins row on every day.
#pragma once

#include <cstdint>

// The previous ranking-list block and its result trailer begin this far
// before the end of the archive (the running tournament's block follows
// them), and are this long.
inline constexpr std::int32_t kReviewFromEnd = 86440;
inline constexpr std::int32_t kReviewBytes = 46060;

// Draws and presents the screen; no wait. A file that fails shows its
// message, waits for a press and leaves its data out; the window gone leaves
// game_state 1.
void fast_forward_progress_show();
