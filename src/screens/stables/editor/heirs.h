// The heir submenu of an elder row: reserve an elder or an active wrestler
// to take the row next, or release the reservation it carries.
#pragma once

#include <cstdint>

// The submenu of row `row` (0-399); returns to the row menu's caller.
void tosiyori_kabu_release(std::int32_t row);
