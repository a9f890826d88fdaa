// Large zero-filled allocations. Big blocks are anonymous mappings reserved
// without backing, so their pages stay untouched (and cost nothing) until used;
// small ones come from calloc. Where the system offers transparent huge pages
// a big block is aligned to them and asks for them: a table read or written
// whole then takes one fault per 2 MB in place of one per 4 KB page.
#include "platform/memory.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/core.h"
#include "platform/test_support.h"

namespace {

constexpr std::size_t kMapThreshold = std::size_t{1} << 20;
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr const char* kHugePageSetting = "/sys/kernel/mm/transparent_hugepage/enabled";

struct AllocState {
  std::int64_t counter = 0;  // allocations since the last fail_allocations
  std::int64_t fail_first = 0;
  std::int64_t fail_count = 0;
};

AllocState& state() {
  static AllocState st;
  return st;
}

bool mapped(std::size_t bytes) { return bytes >= kMapThreshold; }

// A mapped block's length: whole huge pages, so the block's last bytes can be
// on one too.
std::size_t mapped_length(std::size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

// Read once: the setting file never changes while the program runs.
bool huge_pages_offered() {
  static const bool offered = [] {
    std::FILE* f = std::fopen(kHugePageSetting, "r");
    if (f == nullptr) return false;
    char text[128] = {};
    const std::size_t n = std::fread(text, 1, sizeof text - 1, f);
    std::fclose(f);
    text[n] = '\0';
    return plat::huge_page_setting_offers(text);
  }();
  return offered;
}

// An anonymous mapping of `length` (whole huge pages) starting on a huge-page
// boundary: a larger mapping with the slack on both sides given back.
void* aligned_map(std::size_t length) {
  const std::size_t reserved = length + kHugePage;
  void* p = mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  const auto at = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t start = (at + kHugePage - 1) / kHugePage * kHugePage;
  const std::size_t head = start - at;
  if (head > 0) munmap(p, head);
  if (const std::size_t tail = reserved - head - length; tail > 0) {
    munmap(reinterpret_cast<void*>(start + length), tail);
  }
  return reinterpret_cast<void*>(start);
}

}  // namespace

namespace plat {

bool huge_page_setting_offers(const char* setting) {
  // The chosen value is the bracketed one: "always [madvise] never".
  return setting != nullptr &&
         (std::strstr(setting, "[always]") != nullptr || std::strstr(setting, "[madvise]") != nullptr);
}

void* alloc_zeroed(std::size_t bytes) {
  AllocState& st = state();
  const std::int64_t number = st.counter++;
  if (number >= st.fail_first && number - st.fail_first < st.fail_count) return nullptr;
  if (!mapped(bytes)) return std::calloc(bytes == 0 ? 1 : bytes, 1);
  const std::size_t length = mapped_length(bytes);
  void* p = aligned_map(length);
  // Only advice: where it is refused the block stays on ordinary pages.
  if (p != nullptr && huge_pages_offered()) madvise(p, length, MADV_HUGEPAGE);
  return p;
}

void free_zeroed(void* p, std::size_t bytes) {
  if (p == nullptr) return;
  if (mapped(bytes)) {
    munmap(p, mapped_length(bytes));
  } else {
    std::free(p);
  }
}

void reset_alloc_state() { state() = AllocState{}; }

namespace test {

void fail_allocations(int first, int count) {
  AllocState& st = state();
  st.counter = 0;
  st.fail_first = first < 0 ? 0 : first;
  st.fail_count = count < 0 ? 0 : count;
}

}  // namespace test
}  // namespace plat
