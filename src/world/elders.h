// The association of a new world: the 400 elder rows with their names and
// holders, read from two user-editable CSV files (written with defaults when
// missing), and the factions whose heads those files name.
#pragma once

// Builds the elders and factions of a new world; also clears the career
// counters of every wrestler. Returns 0 when done; -1 when the window is gone
// or an elder-name table is missing (game_state is then 1).
int tosiyori_init();

// heya_tosiyori_count (elder rows 0-399 per stable) and heya_with_tosiyori_count,
// counted from the elder rows.
void heya_tosiyori_counts_make();

// A wrestler's elder-name category: the first of A, B, C whose cateyouken
// test he passes, or none.
inline constexpr int kCateNone = 0, kCateA = 1, kCateB = 2, kCateC = 3;
int name_category(int slot);
bool name_category_a(int slot);
bool name_category_b(int slot);  // the B test alone, whatever A gives
