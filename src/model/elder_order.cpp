/*
 * Sorts row numbers rather than the elder records, so the caller's table stays as it is and each
 * result entry indexes it.
 */
#include "model/elder_order.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

#include "model/settings.h"

TosiyoriOrder tosiyori_display_order(const std::array<TosiyoriRecord, kTosiyoriCount>& rows) {
  TosiyoriOrder order{};
  // Starting from 0, 1, 2 matters: the stable sorts below leave tied rows in this order.
  std::iota(order.begin(), order.end(), 0);
  const auto row = [&](std::int32_t r) -> const TosiyoriRecord& { return rows[static_cast<std::size_t>(r)]; };
  if (shuumeijunsettei == 1) {
    std::stable_sort(order.begin(), order.end(),
                     [&](std::int32_t a, std::int32_t b) { return row(a).shuuninnen < row(b).shuuninnen; });
  } else {
    std::stable_sort(order.begin(), order.end(),
                     [&](std::int32_t a, std::int32_t b) { return row(a).jinbou > row(b).jinbou; });
  }
  return order;
}
