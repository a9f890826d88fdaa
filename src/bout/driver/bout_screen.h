// The bout screen and the two wrestler side panels. Neither clears nor
// presents the screen: callers clear, draw, add their own lines and present.
#pragma once

// The bout screen of a (left) against b (right): the frame without tabs, the
// season line, the day's running order, both wrestlers' lines, the arena and
// the stamina lines. A bout that is not shown draws only the stamina lines.
void bout_screen_draw(int a, int b);

// The side panel of wrestler `slot` at horizontal offset `x` (negative: the
// first wrestler's panel with the meetings strip; zero or more: the second's).
void bout_rikisi_panel_draw(int slot, int x);
// The same against `opponent`, with this tournament's meeting (play-offs and
// the champions tournament).
void bout_rikisi_panel_draw_vs(int slot, int x, int opponent);

// The grip diagram of the display copies, seen from above: each arm in a grip
// at its outer or inner place, and the head of a wrestler with both arms in
// one. `y_shift` moves it down from its place in the bout screen's arena.
void bout_grip_diagram_draw(int y_shift);
