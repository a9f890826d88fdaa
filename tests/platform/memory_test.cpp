// Large zero-filled allocations and planned allocation failures.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/core.h"
#include "platform/memory.h"
#include "platform/test_support.h"

namespace {

// Exercises the zero-filled allocator: what fresh blocks contain, where large ones start, how the
// huge-page setting is parsed, and failures planned by position. The allocator's state is shared
// by the whole process, so the fixture resets it before and after each test; a failure plan left
// over would otherwise hit the next test. Each block goes back to free_zeroed with the size it was
// requested with.
class Memory : public ::testing::Test {
 protected:
  void SetUp() override { plat::reset_alloc_state(); }
  void TearDown() override { plat::reset_alloc_state(); }
};

TEST_F(Memory, LargeAndSmallBlocksReadAsZero) {
  for (std::size_t bytes : {std::size_t{1000}, std::size_t{400} << 20}) {
    auto* p = static_cast<unsigned char*>(plat::alloc_zeroed(bytes));
    ASSERT_NE(p, nullptr) << bytes;
    // The 400 MiB block is only sampled, about 6400 reads. 65521 is not a multiple of the page
    // size, so the offset within a page shifts from one sample to the next. The last byte gets its
    // own check because the stride may step past it.
    const std::size_t stride = bytes > 4096 ? 65521 : 1;
    for (std::size_t i = 0; i < bytes; i += stride) ASSERT_EQ(p[i], 0) << i;
    EXPECT_EQ(p[bytes - 1], 0);
    std::memset(p + bytes / 2, 0x5A, 64);
    EXPECT_EQ(p[bytes / 2 + 63], 0x5A);
    plat::free_zeroed(p, bytes);
  }
}

// A large block starts on a huge-page boundary (where huge pages and direct
// transfers can serve it) and owns its last byte; freeing one leaves the
// others whole.
TEST_F(Memory, LargeBlocksAreAlignedAndFreedAlone) {
  constexpr std::size_t kHuge = std::size_t{2} << 20;
  // None of these is a multiple of 2 MiB, so blocks simply laid end to end would fail the
  // alignment check.
  const std::size_t sizes[] = {(std::size_t{3} << 20) + 5, std::size_t{1} << 20, (std::size_t{5} << 20) - 1};
  unsigned char* blocks[3] = {};
  for (int i = 0; i < 3; ++i) {
    blocks[i] = static_cast<unsigned char*>(plat::alloc_zeroed(sizes[i]));
    ASSERT_NE(blocks[i], nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks[i]) % kHuge, 0u) << i;
    blocks[i][0] = 1;
    blocks[i][sizes[i] - 1] = 2;
  }
  // The middle block goes first, while its neighbours still hold marks in their first and last
  // bytes.
  plat::free_zeroed(blocks[1], sizes[1]);
  for (int i : {0, 2}) {
    EXPECT_EQ(blocks[i][0], 1);
    EXPECT_EQ(blocks[i][sizes[i] - 1], 2);
    plat::free_zeroed(blocks[i], sizes[i]);
  }
}

// The chosen value of the system's setting is the bracketed one.
TEST_F(Memory, HugePagesWhereTheSettingOffersThem) {
  const struct {
    const char* setting;
    bool offered;
  } cases[] = {
      {"always [madvise] never\n", true},
      {"[always] madvise never\n", true},
      {"always madvise [never]\n", false},
      {"", false},
      {nullptr, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plat::huge_page_setting_offers(c.setting), c.offered) << (c.setting ? c.setting : "none");
  }
}

TEST_F(Memory, PlannedAllocationsFail) {
  // Lets one allocation through, then fails two: calls 0 and 3 succeed, 1 and 2 fail. Small and
  // large sizes alternate, so both kinds must count in the same sequence.
  plat::test::fail_allocations(1, 2);
  const std::size_t sizes[] = {64, std::size_t{8} << 20, 64, std::size_t{8} << 20};
  const bool expect_ok[] = {true, false, false, true};
  for (int i = 0; i < 4; ++i) {
    void* p = plat::alloc_zeroed(sizes[i]);
    EXPECT_EQ(p != nullptr, expect_ok[i]) << "allocation " << i;
    // Runs for the failed allocations too, so free_zeroed must accept null with a nonzero size.
    plat::free_zeroed(p, sizes[i]);
  }
  // The count starts from this call, not from the four allocations already made.
  plat::test::fail_allocations(0, 1);
  EXPECT_EQ(plat::alloc_zeroed(64), nullptr);
  plat::reset_alloc_state();
  void* p = plat::alloc_zeroed(64);
  EXPECT_NE(p, nullptr);
  plat::free_zeroed(p, 64);
}

}  // namespace
