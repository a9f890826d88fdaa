// The five record views of the wrestler page's right panel, one routine per
// view, for the page's wrestler slot: 0 the tournament day by day (the
// running one, or the one history_pick tournaments back read from
// data/rikisibetukiroku.dat), 1 the career table, 2 the head-to-head record
// against aite_select over the last fifteen tournaments, 3 career figures
// with the elder-name class, 4 the winning techniques. A results file that
// is missing, short or holds another holder's record shows no bout rows.
#pragma once

#include <cstdint>

// View 0; for a past tournament it fills panel_basho_bouts.
void record_view_days_draw(std::int32_t rikisi);
// View 1, page history_page[rikisi] (none outside 0..history_last_page).
void record_view_career_draw(std::int32_t rikisi);
// Views 2 and 3 test the window; false (game_state 1) when it is gone.
bool record_view_head_to_head_draw(std::int32_t rikisi);
bool record_view_figures_draw(std::int32_t rikisi);
// View 4.
void record_view_techniques_draw(std::int32_t rikisi);

// The view of rikisi_page_tab (nothing outside 0-4); false when the window went.
bool record_view_draw(std::int32_t rikisi);
