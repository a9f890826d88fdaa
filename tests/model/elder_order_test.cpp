// The elder display order: by the year taken or by popularity, ties in row order.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/elder_order.h"
#include "model/settings.h"
#include "model/world.h"
#include "model/world_reset.h"

namespace {

TEST(ElderOrder, KeysAndTies) {
  world_reset_all();
  struct Case {
    std::uint8_t setting;
    std::vector<std::int32_t> want;  // the first rows of the order
  };
  // Rows 0-4: shuuninnen 5, 3, 5, 3, 1; jinbou 10, 20, 20, 10, 30; the rest 0 / 0.
  const std::int32_t years[] = {5, 3, 5, 3, 1};
  const std::int32_t jinbou[] = {10, 20, 20, 10, 30};
  for (int r = 0; r < kTosiyoriCount; ++r) {
    tosiyori_table[r].shuuninnen = r < 5 ? years[r] : 0;
    tosiyori_table[r].jinbou = r < 5 ? jinbou[r] : 0;
  }
  const Case cases[] = {
      {1, {5, 6, 7}},           // year 0 first, in row order
      {0, {4, 1, 2, 0, 3, 5}},  // popularity down, ties in row order
  };
  for (const Case& c : cases) {
    shuumeijunsettei = c.setting;
    const TosiyoriOrder order = tosiyori_display_order(tosiyori_table);
    for (std::size_t i = 0; i < c.want.size(); ++i) EXPECT_EQ(order[i], c.want[i]) << int{c.setting} << " at " << i;
  }
  shuumeijunsettei = 1;
  const TosiyoriOrder by_year = tosiyori_display_order(tosiyori_table);
  // After the 395 rows of year 0: 4 (1), then 1 and 3 (3), then 0 and 2 (5).
  const std::vector<std::int32_t> tail = {4, 1, 3, 0, 2};
  for (std::size_t i = 0; i < tail.size(); ++i) EXPECT_EQ(by_year[395 + i], tail[i]);
  world_reset_all();
}

}  // namespace
