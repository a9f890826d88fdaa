// Large blocks between memory and an open file with no copy in between:
// where the file system allows it, the bytes go straight from memory to the
// disk and back (direct I/O, the page cache left out), else through the
// file's ordinary reads and writes. Used for the learning tables, which are
// read and written whole.
#pragma once

#include <cstddef>
#include <cstdio>

namespace plat {
// Writes `size` bytes of `data` at the position of `f` (open for writing,
// not appending) and moves the position past them; false on a failed or
// short write. Aligned memory at an aligned position goes direct in whole
// blocks, the rest through ordinary writes.
bool block_write(std::FILE* f, const void* data, std::size_t size);
// Reads `size` bytes at the position of `f` into `data` and moves the
// position past them; false on a failed or short read. Direct on the same
// terms as block_write.
bool block_read(std::FILE* f, void* data, std::size_t size);
}  // namespace plat
