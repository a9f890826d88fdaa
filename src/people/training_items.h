// The player's stable after a tournament: the training-item shop (facilities
// that raise the stable's training capacity, supplements that raise its
// wrestlers' potentials), the training-amount screen that shares the
// capacity among nine abilities of each wrestler, and the snapshot of the
// shown abilities the rise and fall colours compare with. keikoryou_shori
// (people/own_stable.h) runs the whole step.
#pragma once

#include <cstdint>

#include "ui/stepped_value.h"

// ---- the catalogue's layout --------------------------------------------------------------
inline constexpr int kFacilityFirst = 0;     // facility rows 0-10 (shop page 0)
inline constexpr int kSupplementFirst = 20;  // supplement rows 20-30 (shop page 1)
inline constexpr int kShopRows = 11;
inline constexpr int kKeikoryouTotal = 49;  // keikoryou entry holding the nine amounts' sum
inline constexpr int kAmountRows = 9;
inline constexpr int kPotentialCap = 99;
inline constexpr int kHikitukeCap = 199;  // hikituke's potential runs from 100

// ---- screen state kept between visits while the program runs ----------------------------
extern std::int32_t keiko_item_page;    // shop page 0 facilities, 1 supplements
extern std::int32_t keiko_view;         // amount screen: 0 amounts, 1 abilities
extern std::int32_t keiko_member_page;  // 0 members 0-9, 1 members 10-19; 0 at each entry

// ---- the shop ---------------------------------------------------------------------------------
// Draws shop page keiko_item_page (not presented).
void keiko_item_list_draw();
// Buys one facility (page 0) or supplement units (page 1) of catalogue row
// `row`, with the refusal or the confirmation screens; a row outside both
// ranges does nothing. 0; -1 when the window went (game_state 1).
int keiko_item_buy(int row);
// Sells one owned facility of row `row` after its confirmation (nothing for
// another row). 0; -1 when the window went.
int keiko_item_sell(int row);
// The refund of one facility of row `row`: a third of its price, rounded
// down; row 5 refunds its price + 2. 0 for a row that is no facility.
std::int32_t keiko_item_refund(int row);
// The shop loop. 0 when left; -1 when the window went.
int keiko_shop_run();

// ---- the amounts ------------------------------------------------------------------------------
// The sum of the nine trained amounts of `slot`, stored in his keikoryou_total.
std::int32_t keikoryou_total_recompute(int slot);
// The keikoryou entry of amount row r (0-8), in the screen's row order.
int keikoryou_row_column(int r);
// The step rule of amount row r of `slot`: 0 up to the amount plus the
// room left under the capacity, wrapping. A left click (up) raises by 1
// below the capacity and goes back to 0 at it; a right click lowers by 1
// and at 0 fills all the room left.
// The screen steps a clicked row with the kit's stepped value.
StepRule keikoryou_row_rule(int slot, int r);
// Draws the amount screen for `slot` in view keiko_view (not presented).
void keikoryou_page_draw(int slot);
// The amount screen: over-capacity totals cleared, then the loop. 0 when
// left; -1 when the window went.
int keikoryou_screen_run();
