// The bout screen and the two wrestler side panels. Neither clears nor
// presents the screen: callers clear, draw, add their own lines and present.
#pragma once

#include <cstdint>

// The bout screen of a (left) against b (right): the frame without tabs, the
// season line, the day's running order, both wrestlers' lines, the arena and
// the stamina lines. A bout that is not shown draws only the stamina lines.
void bout_screen_draw(int a, int b);
// The same, whole, whatever the viewing filters show now: the intro of a
// bout shown at its start stays on the screen after the filters changed.
void bout_view_draw(int a, int b);

// What the arena shows of one side: his height and weight (the sizes of his
// pictures), the balance base of his off-balance test (baransu, compared as
// baransu / 10 + 1 with his balance), and his display copies.
struct ArenaSide {
  std::int32_t sinchou, taijuu, baransu;
  std::int32_t joutai, balance, migite, hidarite;
};
// The arena of a bout: the left and right side, the ring position seen from
// the left, the phase, the side drawn startled (disp_side) and the two
// portraits (picture handles, -1 none).
struct ArenaView {
  ArenaSide left, right;
  std::int32_t ring_pos, phase, disp_side;
  int portrait_left, portrait_right;
};
// The arena box with the portraits, the two figures, the arms and the heads.
// The live bout draws it from the bout state, the replay from a recorded step.
void bout_arena_draw(const ArenaView& view);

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
