// The AI tools of a wrestler: the three editors of the learning parameters,
// the AI training screen (practice series against a chosen partner, the
// wrestler's practice count and score threshold) and the learned-score
// viewer with its CSV export; and the wrestler picker they choose the
// second wrestler with.
#pragma once

#include <cstdint>

// The second wrestler of the tools: the training screen's last partner and
// the viewer's opponent are this one slot.
extern std::int32_t ai_aite;
// The viewer's view (0-4) and group (0-4); kept between visits.
extern std::uint8_t ai_view_mode;
extern std::int32_t ai_view_yotsu;

// ---- the learning parameters (each file written on leaving) --------------------------
// The up and down chances by rank gap (data/AIhyoka_updownkakuritu.dat).
int aihyoka_updownkakuritu_edit();
// The random-action rates by net losses (data/AIwazarandomritu.dat).
int aiwazarandomritu_edit();
// The lowest first score of the arm-lock and beltless throws (data/AIkotesukui.dat).
int aikotesukui_edit();

// ---- the picker ------------------------------------------------------------------------
// The second wrestler for `rikisi`'s tool (mode 0 the practice partner, 1 the
// viewer's opponent), chosen on the wrestler page with the browser's lists
// and side panel (no watch buttons); the candidate is selected_rikisi, from
// where the caller left it. A slot 0-707 other than `rikisi` (picking him is
// refused and the picker stays), or -1 when the player goes back or the
// window is gone (game_state 1). The browser's state stays where the player
// left it.
std::int32_t rikisi_pick(std::int32_t rikisi, std::int32_t mode);

// ---- the AI training screen --------------------------------------------------------------
// The screen of wrestler `rikisi`; 0 when the player leaves (or game_state 1).
int ai_keiko_run(std::int32_t rikisi);
// A series of up to `n` practice bouts of `a` against `p` as the screen runs
// it after the choice: the dates and partners, the message, the counts, the
// panel, the since-training counters of both cleared, the bouts, the done
// marks and the report. The bouts run; 0 when the window went before the first.
int ai_keiko_series(std::int32_t a, std::int32_t p, int n);

// ---- the learned-score viewer -------------------------------------------------------------
// The AI data screen of wrestler `rikisi`; 0 when the player leaves (or game_state 1).
int ai_score_browse(std::int32_t rikisi);
// Copies the viewer's label tables from the text table, as every entry does.
void ai_score_labels_load();
// Draws and presents the viewer's page of wrestler `w` as it stands.
void ai_score_page_draw(std::int32_t w);
// The learned scores of record (w, o) as output/ai_<w>_<o>.csv (CP932, CR LF),
// written whole or not at all: true when written.
bool ai_score_csv_write(std::int32_t w, std::int32_t o);
