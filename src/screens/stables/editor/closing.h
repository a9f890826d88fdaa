// Closing a stable, succession and vacating an elder row.
#pragma once

#include <cstdint>

// Stable `old_heya` closes: its master row `row` goes to `new_heya` (the same
// stable when he retires) and its wrestlers are placed elsewhere.
void heya_close(std::int32_t row, std::int32_t new_heya, std::int32_t old_heya);
// Row `successor` takes over from the retiring row `retiring`, after a confirmation.
void heya_succeed(std::int32_t retiring, std::int32_t successor);
// The row menu's vacating of held row `row`.
void tosiyori_kabu_vacate(std::int32_t row);
