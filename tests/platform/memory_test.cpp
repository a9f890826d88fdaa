// Large zero-filled allocations and planned allocation failures.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "platform/core.h"
#include "platform/memory.h"
#include "platform/test_support.h"

namespace {

class Memory : public ::testing::Test {
 protected:
  void SetUp() override { plat::reset_alloc_state(); }
  void TearDown() override { plat::reset_alloc_state(); }
};

TEST_F(Memory, LargeAndSmallBlocksReadAsZero) {
  for (std::size_t bytes : {std::size_t{1000}, std::size_t{400} << 20}) {
    auto* p = static_cast<unsigned char*>(plat::alloc_zeroed(bytes));
    ASSERT_NE(p, nullptr) << bytes;
    const std::size_t stride = bytes > 4096 ? 65521 : 1;
    for (std::size_t i = 0; i < bytes; i += stride) ASSERT_EQ(p[i], 0) << i;
    EXPECT_EQ(p[bytes - 1], 0);
    std::memset(p + bytes / 2, 0x5A, 64);
    EXPECT_EQ(p[bytes / 2 + 63], 0x5A);
    plat::free_zeroed(p, bytes);
  }
}

TEST_F(Memory, PlannedAllocationsFail) {
  plat::test::fail_allocations(1, 2);
  const std::size_t sizes[] = {64, std::size_t{8} << 20, 64, std::size_t{8} << 20};
  const bool expect_ok[] = {true, false, false, true};
  for (int i = 0; i < 4; ++i) {
    void* p = plat::alloc_zeroed(sizes[i]);
    EXPECT_EQ(p != nullptr, expect_ok[i]) << "allocation " << i;
    plat::free_zeroed(p, sizes[i]);
  }
  plat::test::fail_allocations(0, 1);
  EXPECT_EQ(plat::alloc_zeroed(64), nullptr);
  plat::reset_alloc_state();
  void* p = plat::alloc_zeroed(64);
  EXPECT_NE(p, nullptr);
  plat::free_zeroed(p, 64);
}

}  // namespace
