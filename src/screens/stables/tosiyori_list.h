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
void tosiyori_kabu_history_show(std::int32_t row);
// The screen loop; returns with screen_id set, or with game_state 1.
void tosiyori_list_run();
// The name entry of named stock `row` (0-105): the new elder name, carried
// to the stable when its holder is the master and on to the faction when the
// stable heads it.
void tosiyori_kabu_rename(std::int32_t row);
