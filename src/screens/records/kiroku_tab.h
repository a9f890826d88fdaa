// The records tab: 19 record categories chosen on the left panel, each read
// afresh from its file at every draw and shown a page at a time; links to the
// stable list and the elder-stock list. The tab writes no file.
#pragma once

#include <array>
#include <cstdint>

// Page of the yearly most-wins list and of each top-100 table (in the order
// of kKirokuFiles, the yearly-wins top table last); 0 at start-up, not saved.
extern std::int32_t saitashou_kiroku_page;
extern std::array<std::int32_t, 11> kiroku100_page;

// Runs the tab until the player leaves it: screen_id names the next screen
// (unchanged when the window went, game_state then 1).
void kiroku_tab_run();
// Draws the whole screen of kiroku_category and presents it. A file that
// cannot be opened is reported (its two lines, a press) and the category is
// drawn without its body.
void kiroku_page_draw();
