// The stepped-value rule: steps, wrapping at the bounds, and values that do
// not wrap.
#include "ui/stepped_value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>

namespace {

TEST(SteppedValue, StepsWrapAtTheBoundsOrStopThere) {
  struct Case {
    StepRule rule;
    std::int32_t value;
    bool up;
    std::int32_t expected;
  };
  const StepRule stamina{10, 80, 1, true};                 // 10-80, left +1, right -1, wrapping
  const StepRule percent{5, 100, 5, true};                 // 5-100 in steps of 5
  const StepRule page{0, 33, 1, false};                    // a page: never past either end
  const StepRule coarse{0, 200, 1, true, 100, 10};         // by 1 below 100, by 10 above
  const StepRule early{0, 15, 1, true, INT32_MAX, 1, 14};  // up wraps from 14; down wraps to 15
  // clang-format off
  const Case cases[] = {
      {stamina, 50, true, 51},   {stamina, 50, false, 49},
      {stamina, 80, true, 10},   {stamina, 10, false, 80},   // at a bound: to the other end
      {stamina, 95, true, 10},   {stamina, 3, false, 80},    // a value from a file beyond a bound
      {stamina, 3, true, 4},     {stamina, 95, false, 94},   // ... is stepped by the same comparisons
      {percent, 95, true, 100},  {percent, 100, true, 5},    {percent, 5, false, 100},
      {percent, 98, true, 103},                              // the step is taken whole below the bound
      {page, 32, true, 33},      {page, 33, true, 33},       {page, 0, false, 0},
      {page, 40, false, 33},     {page, -3, true, 0},        // kept within the bounds
      {coarse, 99, true, 100},   {coarse, 100, true, 110},   {coarse, 110, false, 100},
      {coarse, 100, false, 99},  {coarse, 200, true, 0},     {coarse, 0, false, 200},
      {early, 13, true, 14},     {early, 14, true, 0},       {early, 15, true, 0},
      {early, 0, false, 15},     {early, 15, false, 14},
      {StepRule{INT32_MIN, INT32_MAX, 1000, true}, INT32_MAX - 5, false, INT32_MAX - 1005},
      {StepRule{0, INT32_MAX, INT32_MAX, true}, INT32_MAX - 1, true, INT32_MAX},  // no overflow
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(step_apply(c.rule, c.value, c.up), c.expected)
        << c.rule.low << ".." << c.rule.high << " step " << c.rule.step << " from " << c.value
        << (c.up ? " up" : " down");
  }
}

TEST(SteppedValue, TablesAndGroups) {
  // 1, 2, ..., 10, 999, 1 up and the reverse down; a value between the runs
  // goes by the same comparisons.
  const StepTable cycle{{{{10, 1, 0}, {999, 0, 999}, {0, 0, 1}}}, {{{10, 0, 10}, {1, -1, 0}, {0, 0, 999}}}};
  const std::int32_t up[][2] = {{1, 2}, {9, 10}, {10, 999}, {500, 999}, {999, 1}, {5000, 1}, {-3, -2}};
  const std::int32_t down[][2] = {{999, 10}, {500, 10}, {10, 9}, {2, 1}, {1, 999}, {-3, 999}};
  for (const auto& c : up) EXPECT_EQ(step_table_apply(cycle, c[0], true), c[1]) << c[0];
  for (const auto& c : down) EXPECT_EQ(step_table_apply(cycle, c[0], false), c[1]) << c[0];

  // A group of five stepped by its first value, 0..16 by 4, none above 19.
  const StepRule first{0, 16, 4, true};
  struct Case {
    std::array<std::int32_t, 5> from;
    bool up;
    std::array<std::int32_t, 5> to;
  };
  const Case cases[] = {
      {{0, 1, 2, 3, 4}, true, {4, 5, 6, 7, 8}},      {{12, 13, 14, 15, 16}, true, {16, 17, 18, 19, 19}},
      {{16, 17, 18, 19, 19}, true, {0, 1, 2, 3, 4}}, {{0, 1, 2, 3, 4}, false, {16, 17, 18, 19, 19}},
      {{4, 5, 6, 7, 8}, false, {0, 1, 2, 3, 4}},     {{2, 9, 0, 7, 30}, true, {6, 13, 4, 11, 19}},
      {{2, 9, 0, 7, 30}, false, {0, 5, 0, 3, 19}},   {{40, 0, 0, 0, 0}, true, {0, 1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    std::array<std::int32_t, 5> run = c.from;
    step_group(run, first, 19, c.up);
    EXPECT_EQ(run, c.to) << c.from[0] << (c.up ? " up" : " down");
    std::array<std::uint8_t, 5> bytes{};
    std::copy(c.from.begin(), c.from.end(), bytes.begin());
    step_group(bytes, first, 19, c.up);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), c.to.begin())) << c.from[0];
  }
}

}  // namespace
