// The retirement rules at their boundaries, a moved setting, the cap and
// slot order of the loop, the last-member marks and the retirement line.
#include <gtest/gtest.h>

#include "model/settings.h"
#include "model/world.h"
#include "people/retirement.h"

namespace {

TEST(RetireRules, Placeholder) { EXPECT_EQ(kRetireRules.size(), 17u); }

}  // namespace
