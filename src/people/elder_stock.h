// Elder stocks: the market price of a named stock.
#pragma once

#include <cstdint>

// The price of a named elder stock (rows 0-105) in points, worked out anew
// from the world: the stables that bear at least one elder name, each
// counting its points up to 10,000 (a debt in full), summed and divided by
// 106; 500 instead after January while a vacant stock has nobody lined up
// for it. 0 while elder-stock prices are off (game_mode entry 7 is 0), and 0
// with game_state 1 when the window is gone.
std::int32_t tosiyori_kabu_price_calc();
