/*
 * Prices an elder stock from the points of the stables that elder names are attached to, marking
 * each such stable first so that one with several names is counted once.
 */
#include "people/elder_stock.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "model/heya.h"
#include "model/shell.h"
#include "model/world.h"
#include "people/elder_rows.h"

namespace {
constexpr std::int64_t kStablePointsCap = 10000;
constexpr std::int32_t kUnreservedPrice = 500;
}  // namespace

std::int32_t tosiyori_kabu_price_calc() {
  const VacantStocks stocks = vacant_stocks_count();
  if (window_gone_check()) return 0;

  std::array<bool, kHeyaCount> bears{};
  for (const TosiyoriRecord& t : tosiyori_table) {
    // A heyaID that names no stable is skipped, as it would index outside bears.
    if (heya_id_valid(t.heyaID)) bears[static_cast<std::size_t>(t.heyaID)] = true;
  }
  std::int64_t sum = 0;
  for (int h = 0; h < kHeyaCount; ++h) {
    if (bears[static_cast<std::size_t>(h)])
      sum += std::min<std::int64_t>(heya_table[static_cast<std::size_t>(h)].points, kStablePointsCap);
  }
  if (window_gone_check()) return 0;

  // Integer division drops the remainder: forty stables at the cap sum to 400,000, and 400,000 /
  // 106 gives 3773.
  std::int32_t price = static_cast<std::int32_t>(sum / kTosiyoriStockEnd);
  if (stocks.reserved < stocks.vacant && month > 1) price = kUnreservedPrice;
  if (game_mode[kGameModeTosiyoriKabuPriceDisplay] == 0) return 0;
  return window_gone_check() ? 0 : price;
}
