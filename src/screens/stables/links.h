// What the six screens of the stables' loop share (the stables tab, the
// faction list, the elder-stock list, the own-stable tab and the manual
// editor's two choosers, below): the state each keeps between visits, the
// links by which one opens another on an item (the target's state set first,
// then screen_id), and the drawing helpers of their elder lines.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/heya.h"
#include "model/ui_text.h"
#include "platform/kit.h"

// ---- screen state (not saved; 0 at program start) --------------------------------------
extern std::int32_t heya_panel_page;        // stables tab: page of the other elders' lines, 0-39
extern std::int32_t itimon_list_page;       // faction list: grid page 0-1
extern std::int32_t itimon_list_pos;        // its slot 0-39
extern std::int32_t selected_itimon;        // the faction shown, 40 page + slot
extern std::int32_t itimon_member_page;     // page of its member lines, 0-39
extern std::int32_t tosiyori_list_row;      // elder-stock list: the selected row 0-399
extern std::int32_t tosiyori_list_page;     // its list page 0-9
extern std::int32_t tosiyori_list_pos;      // its slot 0-39
extern std::int32_t tosiyori_history_page;  // history page of a stock, 0-1000

// ---- links -----------------------------------------------------------------------------
// The stables tab on stable `heya` (page, slot and selection).
void heya_tab_open(int heya);
// The faction list on faction `itimon`.
void heya_list_open(int itimon);
// The elder-stock list on elder row `row`.
void tosiyori_list_open(int row);
// The own-stable tab on wrestler `rikisi`: the browser on his place in the
// banzuke list; a successor link shows him with the elder view (3).
void own_heya_tab_open(int rikisi, bool successor);

// The manual editors are offered: a world without a managed stable and
// without the edit lock.
bool editors_offered();
// The first row in row order with this stable that is its master; -1 none.
int heya_master_row(int heya);
// The elder's post 1-10 (a director).
inline bool tosiyori_director(const TosiyoriRecord& t) {
  const int post = post_of(t.riji_flag);
  return post >= kPostChairman && post <= kPostDirectorLast;
}
// The successor mark of an elder line by category: entry first + cate - 1
// for cate 1-4, first + 4 for 5 and above; 0 (nothing) otherwise.
int cate_mark_entry(int first, std::int8_t cate);

// The page buttons of a panel's line list, beside its page label at
// (200,350): a left click on the previous one lowers `page` while above 0,
// on the next one raises it while below `last`. True when either was
// clicked (the picture is drawn again).
bool line_page_clicked(std::int32_t& page, std::int32_t last);

// The ranks of a stable's right column: wrestler n of `slots` (valid slots)
// at the top-left corner of button_table_b rectangle 2n in `colour`, in font
// handle `font` (-1: the present font size), the text `make` builds from his
// rank; the column ends `inset` pixels left of rectangle 1, where the ring
// names begin, and takes one form for every row (rank_column_fitted).
void rank_column_draw(const std::vector<std::int32_t>& slots, int inset, int font, unsigned colour,
                      const std::function<std::string(std::int32_t slot, const char* rank)>& make);

// Text in the 12-pixel font: an entry, or a format entry with its arguments.
void small_text(int x, int y, unsigned colour, int entry);
template <class... Args>
void small_format(int x, int y, unsigned colour, int entry, const Args&... args) {
  DrawFormatStringToHandle(x, y, colour, font_small, ui(entry), args...);
}

// ---- the loop of six screens -----------------------------------------------------------
// The stables tab, the faction list, the elder-stock list, the own-stable tab,
// the manual editor's faction change and its stable chooser of an elder.
enum class ScreenAnswer { none, redraw, leave };
// After a press: a tab other than `own_tab` (-1: any) stores its screen,
// Enter or keypad Enter the proceed tab; true when one did.
bool tab_or_enter_chosen(int own_tab);
// Shows the picture, then after each new press asks `input`: a redraw shows
// it again with a pause of `pause_ms` (before the picture when
// `pause_first`), and the loop returns when `input` leaves, when a screen it
// opened chose another top screen, or when the window is gone.
void screen_loop(ScreenAnswer (*input)(), void (*show)(), int pause_ms, bool pause_first);
