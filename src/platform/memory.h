// Large zero-filled allocations (the learning tables). Pages are not touched
// until used; a big block is on transparent huge pages where the system
// offers them; a test can make chosen allocations fail.
#pragma once

#include <cstddef>

namespace plat {
void* alloc_zeroed(std::size_t bytes);  // nullptr on failure
void free_zeroed(void* p, std::size_t bytes);
// The system's transparent-huge-page setting (the text of
// /sys/kernel/mm/transparent_hugepage/enabled, the chosen value in brackets)
// gives huge pages to a mapping that asks: "always" or "madvise".
bool huge_page_setting_offers(const char* setting);
}  // namespace plat
