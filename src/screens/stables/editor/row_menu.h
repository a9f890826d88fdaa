// The manual editor's menu of one elder row (rows 0-105 and 200-399 of a
// world without a managed stable) and its four field edits: category,
// popularity, age and the holder's ring name. A field edit changes that one
// field and rebuilds the derived counts; it writes no history row and no
// event-log line.
#pragma once

#include <cstdint>

// Draws the menu of `row`, waits for one choice and runs it; returns when the
// chosen operation returns, at once on back, or with game_state 1 when the
// window is gone. The caller draws its own screen again.
void tosiyori_row_menu_run(std::int32_t row);

// The field edits. A cancelled entry changes nothing and skips the recount.
// cate: 1-3 for a stock row (0-105), 4 at once for a one-generation name
// (200-299), 5-6 otherwise.
void tosiyori_category_edit(std::int32_t row);
// jinbou, -9,999,999 to 9,999,999.
void tosiyori_value_edit_signed(std::int32_t row);
// age, 0 to 999,999.
void tosiyori_value_edit_unsigned(std::int32_t row);
// geneki_sikona (and tosiyori_name for rows 200 and above), at most 10 bytes,
// never empty. 0 when a name was set; -1 when cancelled or the window closed.
std::int32_t tosiyori_holder_rename(std::int32_t row);
