// Large zero-filled allocations (the learning tables). Pages are not touched
// until used; a test can make chosen allocations fail.
#pragma once

#include <cstddef>

namespace plat {
void* alloc_zeroed(std::size_t bytes);  // nullptr on failure
void free_zeroed(void* p, std::size_t bytes);
}  // namespace plat
