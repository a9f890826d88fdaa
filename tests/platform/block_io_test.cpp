// Large blocks between memory and an open file: the bytes land where the
// stream stands, the stream follows them, and a short file is a failed read,
// whether the block goes direct (aligned memory and position) or not.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/block_io.h"
#include "platform/memory.h"
#include "platform/win_files.h"
#include "support/working_folder.h"

namespace {

using testing_support::WorkingFolder;

struct Layout {
  const char* name;
  std::size_t size;
  std::size_t memory_offset;  // from a page-aligned block
  std::string header;         // written through the stream before the block
};

// Aligned memory sits in a large allocation (page-aligned); a block of 4 MB
// and a ragged tail goes direct where the position allows.
const Layout kLayouts[] = {
    {"aligned at the file's start", (std::size_t{4} << 20) + 1000, 0, ""},
    {"aligned after a header", (std::size_t{4} << 20) + 1000, 0, "header"},
    {"unaligned memory", (std::size_t{2} << 20) + 7, 1, ""},
    {"small", 5000, 0, "h"},
};

class BlockIo : public ::testing::Test {
 protected:
  WorkingFolder folder;
};

TEST_F(BlockIo, BlocksRoundTripAndTheStreamFollows) {
  for (const Layout& c : kLayouts) {
    SCOPED_TRACE(c.name);
    const std::size_t bytes = c.size + c.memory_offset;
    auto* out_block = static_cast<unsigned char*>(plat::alloc_zeroed(bytes));
    auto* in_block = static_cast<unsigned char*>(plat::alloc_zeroed(bytes + 16));
    ASSERT_NE(out_block, nullptr);
    ASSERT_NE(in_block, nullptr);
    unsigned char* out = out_block + c.memory_offset;
    for (std::size_t i = 0; i < c.size; ++i) out[i] = static_cast<unsigned char>(i * 131 + i / 4096);

    std::FILE* f = plat::open_file("data\\block.dat", "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(c.header.c_str(), f);
    EXPECT_TRUE(plat::block_write(f, out, c.size));
    std::fputs("END", f);
    ASSERT_EQ(std::fclose(f), 0);

    const std::string file = folder.read_file("data/block.dat");
    ASSERT_EQ(file.size(), c.header.size() + c.size + 3);
    EXPECT_EQ(file.substr(0, c.header.size()), c.header);
    EXPECT_EQ(std::memcmp(file.data() + c.header.size(), out, c.size), 0);
    EXPECT_EQ(file.substr(file.size() - 3), "END");

    f = plat::open_file("data\\block.dat", "rb");
    ASSERT_NE(f, nullptr);
    char header[16] = {};
    ASSERT_EQ(std::fread(header, 1, c.header.size(), f), c.header.size());
    unsigned char* in = in_block + c.memory_offset;
    EXPECT_TRUE(plat::block_read(f, in, c.size));
    EXPECT_EQ(std::memcmp(in, out, c.size), 0);
    char end[4] = {};
    EXPECT_EQ(std::fread(end, 1, 3, f), 3u);
    EXPECT_STREQ(end, "END");
    // Past the end: the read is short.
    ASSERT_EQ(std::fseek(f, static_cast<long>(c.header.size()), SEEK_SET), 0);
    EXPECT_FALSE(plat::block_read(f, in, c.size + 4));
    std::fclose(f);

    plat::free_zeroed(out_block, bytes);
    plat::free_zeroed(in_block, bytes + 16);
  }
}

}  // namespace
