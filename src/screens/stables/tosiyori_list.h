// The elder-stock list (screen 12): the 400 elder rows, 40 a page, with the
// selected row's holder, stable, faction, category, post and nominated
// successor, the history of a named stock 15 rows a page, and the market of
// the stocks in the message strip; links to the faction list, the stables
// tab, the holder's profile and the successor's page; the stock rename, and
// in a world without a managed stable the row menu.
#pragma once

#include <cstdint>

// The whole picture of the list for elder row `row` into the back buffer
// (the caller presents it).
// A named stock's history file is read once and kept while the row and the
// file's length stay the same (an appended row shows at once).
void tosiyori_kabu_history_show(std::int32_t row);
// Drops the kept history file, so the next picture reads it anew, and the
// record of files already reported missing: called on entering a screen that
// shows it, since a save loaded elsewhere may have replaced the file.
void tosiyori_history_forget();
// The texts of an elder row's detail lines at (187,24)-(637,86): the title
// (row number, elder name), the heir (his ring name) or the row he is heir of
// (its name), the holder's caption and line (ring name, age) or vacancy, the
// faction caption and name as head or member, the stable caption and name as
// master or not, the category line (first of six, with jinbou) and the
// director's title; lower_post (first of four) and no_post 0 draw nothing.
struct TosiyoriDetailTexts {
  int title, heir, heir_of, holder_caption, vacant, holder, holder_plain;
  int head_faction, head_faction_name, faction, faction_name;
  int stable_caption, master_stable, stable, cate, director, lower_post, no_post;
  bool links;  // holder, heir, faction and stable green, a director in the warning colour; else grey
};
void tosiyori_details_draw(std::int32_t row, const TosiyoriDetailTexts& texts);
// After a press, the list's navigation: the history page arrows, then the
// list's page arrows, its 40 slots and the arrow keys, which move
// tosiyori_history_page or the list's place and tosiyori_list_row. True when
// one of them answered.
bool tosiyori_list_navigate();
// The screen loop; returns with screen_id set, or with game_state 1.
void tosiyori_list_run();
// The name entry of named stock `row` (0-105): the new elder name, carried
// to the stable when its holder is the master and on to the faction when the
// stable heads it.
void tosiyori_kabu_rename(std::int32_t row);
