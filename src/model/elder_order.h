// The order every list of elders is shown in: by the year the holder took
// his name, earliest first, when shuumeijunsettei is 1, otherwise by
// popularity (jinbou), highest first; rows with equal keys in row order.
#pragma once

#include <array>
#include <cstdint>

#include "model/heya.h"
#include "model/world_sizes.h"

using TosiyoriOrder = std::array<std::int32_t, kTosiyoriCount>;
// The 400 row numbers of `rows` in that order.
TosiyoriOrder tosiyori_display_order(const std::array<TosiyoriRecord, kTosiyoriCount>& rows);
