// The wrestler browser: the controls around the wrestler page that move its
// state (the list of the left panel with its pages, rows, search and keys,
// the watch buttons, the side panel's views, rows and arrows). The own-stable
// tab, the AI tools' wrestler picker and the elder editor's wrestler chooser
// run the same controls, each offering the parts it shows.
#pragma once

// The parts of the browser a screen offers.
struct BrowserParts {
  bool watch_buttons;  // watch on / watch off
  bool side_panel;     // the view tabs and the views' rows, arrows and buttons
};

// After a press: tests the offered controls, the side panel's first, then
// the left panel's and the keys; the first that applies acts. An effect that
// changes something calls `draw` (the caller's whole picture into the back
// buffer), presents and pauses 200 ms. 1 when a control acted, 0 when none
// applied, -1 when the window is gone (game_state 1).
int rikisi_browser_input(const BrowserParts& parts, void (*draw)());

// Every wrestler operated by hand (sousaflag 1) gets kansenflag 1: the
// rule that such a wrestler is watched. The browser runs it before it
// rebuilds the watch list on the switch to that list; screens that leave
// the browser run it too. (The watch and reincarnation lists themselves are
// rebuilt by kansen_list_rebuild and rinne_list_rebuild, world/derived_lists.h.)
void kansen_sousa_restore();

// Moves the remembered place of list `mode` (RikisiListMode) onto an entry
// and selects the wrestler there: the own-stable list goes back to its first
// row when its place is past its end, the other lists to their last entry
// (page 0, row 0 when empty). False, with selected_rikisi unchanged, when
// the list is empty or the mode out of range.
bool rikisi_list_place_select(int mode);
// The own-stable list shown while the selected wrestler is of another
// stable: the ranking list takes its place, on his page with his row chosen,
// so that the list shown holds the wrestler shown.
void rikisi_list_selected_follow();
