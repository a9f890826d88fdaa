// The stepped-value rule: steps, wrapping at the bounds, and values that do
// not wrap.
#include "ui/stepped_value.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(SteppedValue, StepsWrapAtTheBoundsOrStopThere) {
  struct Case {
    StepRule rule;
    std::int32_t value;
    bool up;
    std::int32_t expected;
  };
  const StepRule stamina{10, 80, 1, true};      // 10-80, left +1, right -1, wrapping
  const StepRule percent{5, 100, 5, true};      // 5-100 in steps of 5
  const StepRule page{0, 33, 1, false};         // a page: never past either end
  const StepRule coarse{0, 200, 1, true, 100, 10};  // by 1 below 100, by 10 above
  const StepRule early{0, 15, 1, true, INT32_MAX, 1, 14};  // up wraps from 14; down wraps to 15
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
  for (const Case& c : cases) {
    EXPECT_EQ(step_apply(c.rule, c.value, c.up), c.expected)
        << c.rule.low << ".." << c.rule.high << " step " << c.rule.step << " from " << c.value << (c.up ? " up" : " down");
  }
}

}  // namespace
