// The own-stable tab: the wrestler page of selected_rikisi inside the
// wrestler browser, with the player's tools for that wrestler around it (the
// training grid, renaming, the AI tools, the withdrawal and membership
// histories, the bout offer, the wrestler and tactic editors and the tactic
// mode switch), and its ways out: the faction list, the elder-stock list,
// the stables tab at his stable, the other tabs and Enter. Every way out but
// a closed window makes the hand-operated wrestlers watched and writes the
// training plan.
#pragma once

#include <cstdint>

// The two AI tools the tab opens. Tests put routines of their own in place
// of them.
struct OwnHeyaTools {
  int (*ai_keiko)(std::int32_t rikisi);   // the AI training screen
  int (*ai_scores)(std::int32_t rikisi);  // the learned-score viewer
};
extern OwnHeyaTools own_heya_tools;

// Runs the tab until it is left (screen_id set to the next screen, the plan
// written) or the window is gone (game_state 1, nothing written).
void own_heya_tab_run();
