// The population of a new world: 708 wrestlers with bodies, abilities, styles
// and a simulated youth, the first ranking list from quick bouts, the hometown
// table, every wrestler's stable and hometown, and the player's first wrestler.
#pragma once

#include <array>
#include <cstdint>

#include "model/rikisi.h"
#include "model/world_sizes.h"

// Creates the wrestler of one slot (0..707), his simulated youth included.
// Expects the calendar at the new world's date (year 1, month 1).
void rikisi_generate(int slot);

// With max mode (maxmodesettei 1 and play_mode 0) every current value that
// has a potential is raised to it.
void rikisi_maxmode_apply();

// Every slot meets every slot (itself included) in a quick bout; the scores
// order the first ranking list (stable: equal scores keep slot order).
void banduke_first_make();
// Slot at each place of the list banduke_first_make made last.
const std::array<std::int32_t, kRikisiCount>& banduke_first_order();

// Reads the hometown table (data/hometownstring.dat, in English mode then
// data/hometownstring_eng.csv) and its 53 groups, and clears the use and
// member counts. A missing or malformed table shows its message and returns
// 0 with game_state set to quit; 1 otherwise.
int hometown_table_load();

// Places every wrestler in a computer stable (1..53) with a hometown and his
// own ring-name row, by the scheme sikonasettei names (0, 1, anything else 2).
// Returns early (game_state quit) when the window goes during a retry.
void heya_hometown_assign();

// Moves the youngest-eligible wrestler of the lowest division into the
// player's stable (the first under 19 from the top, else the top one).
void own_first_rikisi_pick();

// The six steps above in order, checking the window between them. 0 when the
// population is complete; -1 when the window went or the hometown table ended
// the program (game_state is then quit).
int rikisi_world_generate();

// ---- the searches that place a wrestler (world creation and recruits) -------------
inline constexpr int kFirstComHeya = 1;  // the computer's stables are 1..53
inline constexpr int kLastComHeya = kHeyaCount - 1;
inline constexpr int kHeyaRedrawLimit = 100000;  // stable draws before the fallback
// First and one-past-last row of hometown group g (0..52), kept inside the table.
struct HometownGroupRows {
  int s0, s1;
};
HometownGroupRows hometown_group_rows(int g);
// From row r, the first row of group g with a use count of 0, going forward
// and wrapping; -1 after one lap without one.
int hometown_group_free_row(int g, int r);
// Stable s has fewer than 20 members.
bool heya_has_room(int s);
// One mark per stable 0..53.
using HeyaMarks = std::array<bool, kHeyaCount>;
// The stables a wrestler may be placed in: each has a name and at least one
// elder row. A stable without either has closed, and a draw that names it
// fails like a draw of a full stable.
HeyaMarks heya_open_marks();
// The fallback after too many redraws: the first computer stable with room
// among those `allowed` (every one when null), else the least full of them
// (which 708 wrestlers in 38 or more stables of 20 cannot reach); with no
// computer stable allowed, the same over all of them.
int heya_first_with_room(const HeyaMarks* allowed = nullptr);

// The histories of a new wrestler: no tournaments (side, rank class and
// number -1), no results or titles, no recent bouts (time -1, no marks, no
// technique), no opponents (-1).
void rikisi_histories_clear(RikisiRecord& r);

// Tactic defaults of a new wrestler: K-set opening 0, the reserved words
// 2, 3, 4, every K-set action seme with use limit 1, and the charge candidates
// of his style's group.
void rikisi_tactic_defaults(RikisiRecord& r);
