// The two heir choosers of an elder row: an elder chosen on the elder-stock
// list's picture, or an active wrestler chosen with the wrestler browser's
// controls, reserved to take the row next. Each reservation clears the other
// kind, and is logged, recounted and recorded in the stock's history.
#pragma once

#include <cstdint>

// The elder chooser for row `row` (0-399), moving the elder-stock list's
// place; returns after back, a refusal, a cancelled warning or the
// reservation.
void tosiyori_kabu_reserve_for_tosiyori(std::int32_t row);
// The wrestler chooser for row `row`, moving the wrestler browser's state;
// returns likewise.
void tosiyori_kabu_reserve_for_rikisi(std::int32_t row);
